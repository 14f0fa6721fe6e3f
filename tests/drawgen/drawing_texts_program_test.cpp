// The drawings of the qvtdxf program read by an outside reader (ezdxf) as a CAD program shows
// them: Vietnamese texts and the diameter sign without special fonts, the old letter coding when
// Qvt.ini asks for it, large jobs in parts, and names that would break a text refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "DxfTexts.h"
#include "QvtdxfRun.h"

namespace fs = std::filesystem;
using drawgentest::EzdxfFaults;
using drawgentest::EzdxfTexts;
using drawgentest::Fixture;
using drawgentest::ModelFolder;
using drawgentest::ProgramRun;
using drawgentest::RunOnJob;

namespace {

bool HasText(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

bool HasTextStartingWith(const std::vector<std::string>& texts, const std::string& start) {
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(start, 0) == 0; });
}

// A beams-only job of `beams` copies of the fixture's two-span beam D1.
std::string ManyBeams(int beams) {
  const std::string fixture = Fixture("beams_only.dlt");
  const std::string d1 = fixture.substr(fixture.find("D1\r\n"), fixture.find("D2\r\n") - fixture.find("D1\r\n"));
  std::string job = "Tep tin so lieu ve\r\n" + std::to_string(beams) + "  0  0\r\n";
  for (int i = 0; i < beams; ++i) job += d1;
  return job;
}

}  // namespace

// Every text of the fixtures' drawings reads with a stock font: the schedule's Vietnamese heads and
// totals, the diameter sign of callouts and stirrup texts alike, and the file audits clean.
TEST(DrawingTextsProgram, EveryTextOfTheFixturesReadsInUnicode) {
  struct Case {
    const char* job;
    std::vector<std::string> drawings;
  };
  const Case cases[] = {
      {"beams_only.dlt", {"frame.dxf"}},
      {"three_columns.dlt", {"frame.dxf"}},
      {"k1_combined_frame.dlt", {"frame.dxf"}},
      {"khung_frame.dlt", {"frame_dam.dxf", "frame_cot.dxf"}},
  };
  for (const auto& c : cases) {
    fs::remove_all(ModelFolder());
    const ProgramRun run = RunOnJob(Fixture(c.job));
    ASSERT_EQ(run.status, 0) << c.job << ": " << run.errors;
    for (const std::string& name : c.drawings) {
      const fs::path drawing = ModelFolder() / name;
      EXPECT_EQ(EzdxfFaults(drawing), "") << c.job << " " << name;
      EXPECT_EQ(drawgentest::UnreadableTexts(drawing), "") << c.job << " " << name;
      const auto texts = EzdxfTexts(drawing);
      EXPECT_TRUE(HasText(texts, "TEXT BẢNG THỐNG KÊ CỐT THÉP ")) << c.job << " " << name;
      EXPECT_TRUE(HasText(texts, "TEXT HÌNH DẠNG KÍCH THƯỚC")) << c.job << " " << name;
      EXPECT_TRUE(HasTextStartingWith(texts, "TEXT Trọng lượng thép có đường kính <=10 :")) << c.job << " " << name;
    }
  }
  // The beams' callouts and their stirrup dimensions carry the same diameter sign.
  fs::remove_all(ModelFolder());
  ASSERT_EQ(RunOnJob(Fixture("beams_only.dlt")).status, 0);
  const auto texts = EzdxfTexts(ModelFolder() / "frame.dxf");
  EXPECT_TRUE(HasText(texts, "TEXT 2Ø20"));
  EXPECT_TRUE(HasText(texts, "TEXT 1Ø18"));
  EXPECT_TRUE(HasTextStartingWith(texts, "DIMENSION 1980-Ø8a150")) << (texts.empty() ? "" : texts.back());
  EXPECT_FALSE(HasTextStartingWith(texts, "TEXT 2/g"));
}

// An office that draws with the shape fonts keeps their letter coding and fonts through Qvt.ini.
TEST(DrawingTextsProgram, TheShapeFontSettingKeepsTheOldCoding) {
  qvtest::WriteBytes(qvtest::TestHome() / "Qvt.ini", "[Files]\r\nMRU1=/x/y.qvm\r\n[DrawingOptions]\r\nTextCoding=ShapeFont\r\n");
  const ProgramRun run = RunOnJob(Fixture("beams_only.dlt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  const std::string bytes = qvtest::ReadBytes(ModelFolder() / "frame.dxf");
  for (const char* old : {"  1\r\nBA/RNG THO/M/SNG KE/M CO/M/ST THE/SP \r\n", "  1\r\n2/g20\r\n",
                          "  3\r\nromanc\r\n4\r\nvnt\r\n"}) {
    EXPECT_NE(bytes.find(old), std::string::npos) << old;
  }
  EXPECT_EQ(bytes.find("\\U+"), std::string::npos);
  EXPECT_EQ(EzdxfFaults(ModelFolder() / "frame.dxf"), "");
}

// 150 beams go into two drawings of 100 and 50, each a whole drawing that audits clean with its
// own schedule; the beams of the second start again at the top of the sheet.
TEST(DrawingTextsProgram, ABigJobIsDrawnInPartsThatEachReadClean) {
  const ProgramRun run = RunOnJob(ManyBeams(150));
  ASSERT_EQ(run.status, 0) << run.errors;
  const struct {
    const char* name;
    long titles;
  } parts[] = {{"frame.dxf", 100}, {"frame_dam2.dxf", 50}};
  for (const auto& part : parts) {
    const fs::path drawing = ModelFolder() / part.name;
    ASSERT_TRUE(fs::exists(drawing)) << part.name;
    EXPECT_EQ(EzdxfFaults(drawing), "") << part.name;
    const auto texts = EzdxfTexts(drawing);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "TEXT D1"), part.titles) << part.name;  // "%%uD1%%u"
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "TEXT BẢNG THỐNG KÊ CỐT THÉP "), 1) << part.name;
  }
  EXPECT_FALSE(fs::exists(ModelFolder() / "frame_dam3.dxf"));
}

// A NUL in a beam's name (as a damaged job holds it) is refused with its line; nothing is drawn.
TEST(DrawingTextsProgram, ANulInANameIsRefusedWithItsLine) {
  std::string job = Fixture("beams_only.dlt");
  job.replace(job.find("D1\r\n"), 4, std::string("D\0" "1\r\n", 5));
  const ProgramRun run = RunOnJob(job);
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("dòng 3,"), std::string::npos) << run.errors;
  EXPECT_NE(run.errors.find("mã 0"), std::string::npos) << run.errors;
  EXPECT_FALSE(fs::exists(ModelFolder() / "frame.dxf"));
}
