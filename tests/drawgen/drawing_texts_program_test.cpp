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

// The notes of each sheet name the materials of the members drawn on it, from the materials
// section that closes a job: the beams of KHUNG in B20 with CII main bars and CI stirrups, column 1
// in B25 and column 2 in grade 250 by Mác without strengths the library knows. The same job without
// the section (as written before it existed) draws all the same, its notes without materials.
TEST(DrawingTextsProgram, TheNotesNameTheMaterialsOfTheMembersOnTheSheet) {
  const std::string plain = Fixture("khung_frame.dlt");
  const std::string materials =
      "VATLIEU 5\r\n"
      "1 1 B20 115 9 CII 2700 CI 2100 1600\r\n"
      "1 2 B20 115 9 CII 2700 CI 2100 1600\r\n"
      "1 3 B20 115 9 CII 2700 CI 2100 1600\r\n"
      "0 1 B25 145 10.5 CIII 3600 CI 2100 1600\r\n"
      "0 2 250 0 0 - 0 CI 0 0\r\n";
  const std::string concrete20 = "TEXT - Bê tông cấp độ bền B20: Rb = 115 kG/cm2, Rbt = 9 kG/cm2.";
  const std::string main2 = "TEXT - Cốt thép dọc CII: Rs = 2700 kG/cm2.";
  const std::string stirrups = "TEXT - Cốt đai CI: Rs = 2100 kG/cm2, Rsw = 1600 kG/cm2.";
  const std::string concrete25 = "TEXT - Bê tông cấp độ bền B25: Rb = 145 kG/cm2, Rbt = 10.5 kG/cm2.";
  const std::string main3 = "TEXT - Cốt thép dọc CIII: Rs = 3600 kG/cm2.";
  const std::string mac = "TEXT - Bê tông mác 250.";
  const std::string bareStirrups = "TEXT - Cốt đai CI.";

  fs::remove_all(ModelFolder());
  ProgramRun run = RunOnJob(plain + materials);
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto beams = EzdxfTexts(ModelFolder() / "frame_dam.dxf");
  const auto columns = EzdxfTexts(ModelFolder() / "frame_cot.dxf");
  EXPECT_EQ(EzdxfFaults(ModelFolder() / "frame_dam.dxf"), "");
  EXPECT_EQ(EzdxfFaults(ModelFolder() / "frame_cot.dxf"), "");
  // The beam sheet: its three beams' one set of materials, once each, after the notes' title.
  const auto title = std::find(beams.begin(), beams.end(), "TEXT GHI CHÚ:");
  ASSERT_NE(title, beams.end());
  ASSERT_GE(beams.end() - title, 4);
  EXPECT_EQ(std::vector<std::string>(title + 1, title + 4), (std::vector<std::string>{concrete20, main2, stirrups}));
  EXPECT_EQ(std::count(beams.begin(), beams.end(), concrete20), 1);
  EXPECT_FALSE(HasText(beams, concrete25));
  // The column sheet: each grade and group its columns use, a strength the job does not give left out.
  for (const std::string& text : {concrete25, mac, main3, stirrups, bareStirrups}) {
    EXPECT_TRUE(HasText(columns, text)) << text;
  }
  EXPECT_FALSE(HasText(columns, concrete20));
  EXPECT_FALSE(HasTextStartingWith(columns, "TEXT - Cốt thép dọc -"));

  fs::remove_all(ModelFolder());
  run = RunOnJob(plain);
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const char* name : {"frame_dam.dxf", "frame_cot.dxf"}) {
    const auto texts = EzdxfTexts(ModelFolder() / name);
    EXPECT_TRUE(HasText(texts, "TEXT GHI CHÚ:")) << name;
    EXPECT_FALSE(HasTextStartingWith(texts, "TEXT - Bê tông")) << name;
    EXPECT_TRUE(HasTextStartingWith(texts, "TEXT - Nối chồng cốt thép dọc")) << name;
  }
}
