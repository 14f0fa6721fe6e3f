// The run: file names from Quorvat.sys, the choice of drawings, the order of work, progress, and
// what happens when something cannot be read, drawn or written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>

#include "DrawgenTestSupport.h"
#include "RecordingPasses.h"
#include "common/JournalAttacks.h"
#include "common/KilledRun.h"
#include "common/RecordingReporter.h"
#include "common/StoppedWriter.h"
#include "common/TestHome.h"
#include "drawgen/DrawingRun.h"

using namespace quorvat::drawgen;
using drawgentest::Fixture;
using drawgentest::RecordingPasses;
using drawgentest::Replaced;
namespace fs = std::filesystem;

namespace {

// Progress and messages go into the passes' call list too, so that their order can be checked.
class EventReporter : public qvtest::RecordingReporter {
 public:
  explicit EventReporter(std::vector<std::string>& events) : events_(events) {}
  void SetProgress(int percent) override {
    RecordingReporter::SetProgress(percent);
    events_.push_back("progress " + std::to_string(percent));
  }
  void ShowMessageBox(const std::string& text) override {
    RecordingReporter::ShowMessageBox(text);
    events_.push_back("message " + text);
  }

 private:
  std::vector<std::string>& events_;
};

struct GeneratorRun {
  RecordingPasses passes;
  EventReporter reporter{passes.calls};
  bool ok = false;
};

// The model lives in a folder whose name holds a ".", as engineers name project versions.
fs::path ModelFolder() { return qvtest::TestHome() / "projects" / "Proj.A"; }

void PlaceJob(const std::string& job, const std::string& pathFileName = "Quorvat.sys") {
  fs::create_directories(ModelFolder());
  qvtest::WriteBytes(ModelFolder() / "frame.dlt", job);
  qvtest::WriteBytes(qvtest::TestHome() / pathFileName, (ModelFolder() / "frame.qvm").string() + "\r\n");
}

void RunIn(GeneratorRun& run) { run.ok = RunDrawingGenerator(qvtest::TestHome().string(), run.passes, run.reporter); }

std::string Drawing(const std::string& name) { return qvtest::ReadBytes(ModelFolder() / name); }
bool Exists(const std::string& name) { return fs::exists(ModelFolder() / name); }

// The names in a folder, sorted: what a run left there, temporary files included.
std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The header and tables of a drawing: everything before its BLOCKS section.
std::string HeadOf(const std::string& drawing) { return drawing.substr(0, drawing.find("BLOCKS")); }

std::string BeamsAndColumns(int beams, int columns) {
  // Copies of the fixture's members make a job of any size.
  const std::string fixture = Fixture("beams_and_columns.dlt");
  const size_t beamStart = fixture.find("D1\r\n");
  const size_t columnStart = fixture.find("C1\r\n");
  const size_t secondColumn = fixture.find("C2\r\n");
  std::string job = "Tep tin so lieu ve\r\n" + std::to_string(beams) + "  " + std::to_string(columns) + "  0\r\n";
  for (int i = 0; i < beams; ++i) job += fixture.substr(beamStart, columnStart - beamStart);
  for (int i = 0; i < columns; ++i) job += fixture.substr(secondColumn);
  return job;
}

}  // namespace

TEST(DrawingRun, FilesAreNamedByTheModelsBaseName) {
  const DrawingFileNames names = FileNamesForModel("/data/Proj.A/frame.qvm");
  EXPECT_EQ(names.job, "/data/Proj.A/frame.dlt");
  EXPECT_EQ(names.settings, "/data/Proj.A/frame.tso");
  EXPECT_EQ(names.drawing, "/data/Proj.A/frame.dxf");
  EXPECT_EQ(names.beamDrawing, "/data/Proj.A/frame_dam.dxf");
  EXPECT_EQ(names.columnDrawing, "/data/Proj.A/frame_cot.dxf");
  EXPECT_EQ(FileNamesForModel("/data/jobs/frame").drawing, "/data/jobs/frame.dxf");
  EXPECT_EQ(FileNamesForModel("/data/jobs/frame.v2.QVM").job, "/data/jobs/frame.v2.dlt");
}

TEST(DrawingRun, BeamsOnlyJobGivesOneBeamDrawing) {
  PlaceJob(Fixture("beams_only.dlt"));
  GeneratorRun run;
  RunIn(run);
  ASSERT_TRUE(run.ok);
  EXPECT_TRUE(run.reporter.messages.empty());
  const std::string drawing = Drawing("frame.dxf");
  EXPECT_EQ(drawing.rfind("0\r\nSECTION\r\n2\r\nHEADER\r\n", 0), 0u);
  EXPECT_NE(drawing.find("  0\r\nSECTION\r\n  2\r\nTABLES\r\n"), std::string::npos);
  EXPECT_TRUE(drawing.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
  EXPECT_FALSE(Exists("frame_dam.dxf"));
  EXPECT_FALSE(Exists("frame_cot.dxf"));
  // Beam bar lists for both beams, before any drawing pass.
  const auto lists = run.passes.CallsStartingWith("BuildBeamBarList");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[1], "BuildBeamBarList 2 E beams=2 columns=0");
  EXPECT_TRUE(run.passes.CallsStartingWith("MarkColumnBars").empty());
  // With 2 beams each ramp has 25 steps; positions above 100 show as a full bar.
  EXPECT_EQ(run.reporter.progress.front(), 0);
  EXPECT_EQ(run.reporter.progress[1], 10);
  EXPECT_EQ(run.reporter.progress.back(), 100);
  for (int p : run.reporter.progress) EXPECT_LE(p, 100);
}

TEST(DrawingRun, PathFileIsFoundWithoutRegardToCase) {
  PlaceJob(Fixture("beams_only.dlt"), "quorvat.sys");
  GeneratorRun run;
  RunIn(run);
  EXPECT_TRUE(run.ok);
  EXPECT_TRUE(Exists("frame.dxf"));
}

TEST(DrawingRun, SeparateDrawingsOfBeamsAndColumns) {
  PlaceJob(BeamsAndColumns(3, 2));
  GeneratorRun run;
  RunIn(run);
  ASSERT_TRUE(run.ok) << (run.reporter.messages.empty() ? "" : run.reporter.messages[0]);
  ASSERT_TRUE(Exists("frame_dam.dxf"));
  ASSERT_TRUE(Exists("frame_cot.dxf"));
  EXPECT_FALSE(Exists("frame.dxf"));
  EXPECT_EQ(HeadOf(Drawing("frame_dam.dxf")), HeadOf(Drawing("frame_cot.dxf")));

  // The beam drawing sees no columns, the column drawing no beams.
  for (const auto& call : run.passes.CallsStartingWith("DrawBeam")) EXPECT_NE(call.find("columns=0"), std::string::npos);
  for (const auto& call : run.passes.CallsStartingWith("DrawColumn")) EXPECT_NE(call.find("beams=0"), std::string::npos);
  EXPECT_EQ(run.passes.CallsStartingWith("BuildColumnBarList").size(), 2u);
  EXPECT_EQ(run.passes.CallsStartingWith("MarkColumnBars 2 E beams=0 columns=2").size(), 1u);

  // 25/3 gives 8 steps before the beams' BLOCKS; 25/2 = 12.5 gives 12 for the columns.
  const auto& events = run.passes.calls;
  std::vector<std::string> beforeBlocks;
  for (const auto& e : events) {
    if (e.rfind("DrawBeamStirrupDims", 0) == 0) break;
    if (e.rfind("progress", 0) == 0) beforeBlocks.push_back(e);
  }
  EXPECT_EQ(beforeBlocks, (std::vector<std::string>{"progress 0", "progress 10", "progress 20", "progress 30",
                                                    "progress 40", "progress 50", "progress 60", "progress 70",
                                                    "progress 80"}));
  EXPECT_EQ(run.reporter.progress.size(), 1u + 8 + 8 + 12 + 12 + 1);
  EXPECT_EQ(run.reporter.progress.back(), 100);
}

TEST(DrawingRun, DimensionsAreNumberedFromZeroInEachPassOfEachDrawing) {
  PlaceJob(BeamsAndColumns(2, 1));
  GeneratorRun run;
  RunIn(run);
  ASSERT_TRUE(run.ok);
  std::vector<std::string> blocks, entities;
  for (const auto& call : run.passes.calls) {
    const size_t counter = call.find("counter=");
    if (counter == std::string::npos) continue;
    const std::string name = call.substr(0, call.find(' ')) + " " + call.substr(counter);
    (call.find(" B ") != std::string::npos ? blocks : entities).push_back(name);
  }
  // The same sets with the same counts in both passes: beams 0..7, then the column drawing from 0 again.
  EXPECT_EQ(blocks, entities);
  const std::vector<std::string> expected = {
      "DrawBeamStirrupDims counter=0",  "DrawBeamAxisDims counter=1",     "DrawBeamSectionDims counter=2",
      "DrawBeamCutOffDims counter=3",   "DrawBeamStirrupDims counter=4",  "DrawBeamAxisDims counter=5",
      "DrawBeamSectionDims counter=6",  "DrawBeamCutOffDims counter=7",   "DrawColumnStirrupDims counter=0",
      "DrawColumnStoreyDims counter=1", "DrawColumnSectionDims counter=2"};
  EXPECT_EQ(blocks, expected);
}

TEST(DrawingRun, CombinedDrawing) {
  std::string job = Replaced(BeamsAndColumns(2, 1), "2  1  0\r\n", "2  1  1\r\nKHUNG 2\r\n");
  PlaceJob(job);
  GeneratorRun run;
  RunIn(run);
  ASSERT_TRUE(run.ok) << (run.reporter.messages.empty() ? "" : run.reporter.messages[0]);
  EXPECT_TRUE(Exists("frame.dxf"));
  EXPECT_FALSE(Exists("frame_dam.dxf"));
  EXPECT_TRUE(run.passes.CallsStartingWith("BuildBeamBarList").empty());
  EXPECT_TRUE(run.passes.CallsStartingWith("BuildColumnBarList").empty());
  EXPECT_EQ(run.passes.CallsStartingWith("MarkColumnBars").size(), 1u);
  EXPECT_EQ(run.passes.CallsStartingWith("BuildCombinedBarList").size(), 1u);
  EXPECT_EQ(run.passes.CallsStartingWith("PrepareColumns").size(), 1u);
  EXPECT_TRUE(run.passes.CallsStartingWith("DrawBeamTitle").empty());
  EXPECT_TRUE(run.passes.CallsStartingWith("DrawColumnTitle").empty());
  // Each beam's cut numbers go on from where the previous beam's stopped.
  const auto cutNumbers = run.passes.CallsStartingWith("DrawCombinedBeamCutNumbers");
  ASSERT_EQ(cutNumbers.size(), 2u);
  EXPECT_NE(cutNumbers[0].find("from=0"), std::string::npos);
  EXPECT_NE(cutNumbers[1].find("from=3"), std::string::npos);
  // Two section dimensions of beams (2 cuts) and one of the column cut, in both passes alike.
  EXPECT_EQ(run.passes.CallsStartingWith("DrawCombinedBeamSectionDims").size(), 4u);
  EXPECT_EQ(run.passes.CallsStartingWith("DrawCombinedColumnSectionDims").size(), 2u);
  EXPECT_EQ(run.passes.CallsStartingWith("DrawCombinedSchedule").size(), 1u);
}

TEST(DrawingRun, NothingToDrawWritesNothingAndSaysNothing) {
  for (const std::string& job : {std::string("Tep tin so lieu ve\r\n0  0  0\r\n")}) {
    PlaceJob(job);
    GeneratorRun run;
    RunIn(run);
    EXPECT_TRUE(run.ok);
    EXPECT_TRUE(run.reporter.messages.empty());
    EXPECT_FALSE(Exists("frame.dxf"));
    EXPECT_EQ(run.reporter.progress.back(), 100);
  }
}

TEST(DrawingRun, RefusalsLeaveNoDrawing) {
  struct Case {
    const char* what;
    std::string job;
    std::string expected;
  };
  const Case cases[] = {
      {"unknown output mode", Replaced(BeamsAndColumns(1, 1), "1  1  0", "1  1  2"), "kiểu xuất bản vẽ 2"},
      {"zero stirrup spacing", Replaced(Fixture("beams_only.dlt"), "200.000     1.650", "  0.000     1.650"),
       "frame.dlt, dòng 29, dầm D2, dòng cốt đai 2 có khoảng cách 0 mm"},
      // The last line, cut after its first numbers, names no span of the beam.
      {"file ends inside a beam", Fixture("beams_only.dlt").substr(0, 400), "frame.dlt, dòng 9, dầm D1, dòng thép 2 nằm ngoài"},
  };
  for (const auto& c : cases) {
    PlaceJob(c.job);
    GeneratorRun run;
    RunIn(run);
    EXPECT_FALSE(run.ok) << c.what;
    ASSERT_FALSE(run.reporter.messages.empty()) << c.what;
    EXPECT_NE(run.reporter.messages.back().find(c.expected), std::string::npos) << run.reporter.messages.back();
    for (const char* name : {"frame.dxf", "frame_dam.dxf", "frame_cot.dxf"}) EXPECT_FALSE(Exists(name)) << c.what;
  }
}

TEST(DrawingRun, MissingPathFileOrJobIsReported) {
  {
    GeneratorRun run;
    RunIn(run);
    EXPECT_FALSE(run.ok);
    ASSERT_EQ(run.reporter.messages.size(), 1u);
    EXPECT_NE(run.reporter.messages[0].find("Quorvat.sys"), std::string::npos);
  }
  {
    qvtest::WriteBytes(qvtest::TestHome() / "Quorvat.sys", (ModelFolder() / "none.qvm").string() + "\r\n");
    GeneratorRun run;
    RunIn(run);
    EXPECT_FALSE(run.ok);
    ASSERT_EQ(run.reporter.messages.size(), 1u);
    EXPECT_NE(run.reporter.messages[0].find("none.dlt"), std::string::npos);
  }
}

// The drawings of one job are written all or none: a stop in the column drawing leaves the beam
// drawing of an earlier run as it was too, and no new file or temporary file.
TEST(DrawingRun, AStopInAColumnDrawingWritesNoDrawingOfTheJob) {
  PlaceJob(BeamsAndColumns(1, 2));
  for (const char* name : {"frame_dam.dxf", "frame_cot.dxf"}) qvtest::WriteBytes(ModelFolder() / name, "old");
  GeneratorRun run;
  run.passes.onCall = [](const std::string& name, DrawContext& context, int column) {
    if (name == "DrawColumnBars" && column == 2) context.Stop("Cột không bố trí được thép");
  };
  RunIn(run);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.reporter.messages, (std::vector<std::string>{"Cột không bố trí được thép"}));
  EXPECT_EQ(Drawing("frame_dam.dxf"), "old");
  EXPECT_EQ(Drawing("frame_cot.dxf"), "old");
  EXPECT_EQ(FilesIn(ModelFolder()), (std::vector<std::string>{"frame.dlt", "frame_cot.dxf", "frame_dam.dxf"}));
  // Nothing of the column drawing runs after the stop.
  EXPECT_TRUE(run.passes.CallsStartingWith("DrawColumnBarCallouts 2").empty());
  EXPECT_TRUE(run.passes.CallsStartingWith("DrawColumnSchedule").empty());
}

// Each drawing goes to its temporary file as it is drawn, held from the start: another run's start
// meanwhile (which removes the temporary files no run holds) takes neither the finished beam
// drawing's nor the column drawing's being drawn, and the run writes the drawings an undisturbed
// run writes.
TEST(DrawingRun, ADrawingGoesToDiskAsItIsDrawnAndNoOtherRunTakesIt) {
  PlaceJob(BeamsAndColumns(1, 2));
  GeneratorRun undisturbed;
  RunIn(undisturbed);
  ASSERT_TRUE(undisturbed.ok);
  const std::string beams = Drawing("frame_dam.dxf");
  const std::string columns = Drawing("frame_cot.dxf");

  const DrawingFileNames names = FileNamesForModel((ModelFolder() / "frame.qvm").string());
  std::vector<std::string> seen;
  GeneratorRun run;
  run.passes.onCall = [&](const std::string& name, DrawContext&, int column) {
    if (name != "DrawColumnBars" || column != 2) return;
    qvtest::RecordingReporter other;
    EXPECT_TRUE(SettleEarlierDrawingRun(names, other));
    seen = qvtest::HiddenFilesIn(ModelFolder());
    std::sort(seen.begin(), seen.end());
  };
  RunIn(run);
  EXPECT_TRUE(run.ok);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].starts_with(".frame_cot.dxf.")) << seen[0];
  EXPECT_TRUE(seen[1].starts_with(".frame_dam.dxf.")) << seen[1];
  EXPECT_EQ(Drawing("frame_dam.dxf"), beams);
  EXPECT_EQ(Drawing("frame_cot.dxf"), columns);
  EXPECT_EQ(FilesIn(ModelFolder()), (std::vector<std::string>{"frame.dlt", "frame_cot.dxf", "frame_dam.dxf"}));
}

// When the second drawing cannot be put in place, the first one, already renamed over its old
// file, is taken back and the old file put back.
TEST(DrawingRun, ADrawingThatCannotBePutInPlaceTakesTheOthersBack) {
  PlaceJob(BeamsAndColumns(1, 1));
  qvtest::WriteBytes(ModelFolder() / "frame_dam.dxf", "old");
  fs::create_directories(ModelFolder() / "frame_cot.dxf");  // a drawing cannot replace a folder
  GeneratorRun run;
  RunIn(run);
  EXPECT_FALSE(run.ok);
  ASSERT_EQ(run.reporter.messages.size(), 1u);
  EXPECT_NE(run.reporter.messages[0].find("frame_cot.dxf"), std::string::npos) << run.reporter.messages[0];
  EXPECT_EQ(Drawing("frame_dam.dxf"), "old");
  EXPECT_EQ(FilesIn(ModelFolder()), (std::vector<std::string>{"frame.dlt", "frame_cot.dxf", "frame_dam.dxf"}));
}

// A job beyond one drawing's 100 beams or columns is drawn in parts of at most 100, in the order of
// the file, each part a drawing of its own; the parts an earlier, larger job left go.
TEST(DrawingRun, JobsBeyondOneDrawingAreDrawnInParts) {
  struct Case {
    int beams, columns;
    std::vector<std::string> files;        // the drawings, besides the job
    std::vector<std::string> beamParts;    // beams per beam drawing, as its schedule sees them
    std::vector<std::string> columnParts;
  };
  const Case cases[] = {
      {150, 0, {"frame.dxf", "frame_dam2.dxf"}, {"beams=100", "beams=50"}, {}},
      {0, 101, {"frame.dxf", "frame_cot2.dxf"}, {}, {"columns=100", "columns=1"}},
      {201, 100, {"frame_cot.dxf", "frame_dam.dxf", "frame_dam2.dxf", "frame_dam3.dxf"},
       {"beams=100", "beams=100", "beams=1"}, {"columns=100"}},
  };
  for (const auto& c : cases) {
    fs::remove_all(ModelFolder());
    std::string job = BeamsAndColumns(c.beams, c.columns);
    PlaceJob(job);
    // Parts of an earlier job: gone after this one, while a file of another name stays.
    // So does the drawing of another model whose name looks like a part.
    for (const char* name : {"frame_dam4.dxf", "frame_cot3.dxf", "frame_damX.dxf", "frame_cot7.dxf", "frame_cot7.QVM"}) {
      qvtest::WriteBytes(ModelFolder() / name, "old");
    }
    GeneratorRun run;
    RunIn(run);
    ASSERT_TRUE(run.ok) << c.beams << " " << (run.reporter.messages.empty() ? "" : run.reporter.messages[0]);
    std::vector<std::string> expected = c.files;
    expected.push_back("frame.dlt");
    expected.push_back("frame_damX.dxf");
    expected.push_back("frame_cot7.dxf");
    expected.push_back("frame_cot7.QVM");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FilesIn(ModelFolder()), expected) << c.beams;
    std::vector<std::string> beamParts, columnParts;
    for (const auto& call : run.passes.CallsStartingWith("DrawBeamSchedule")) {
      beamParts.push_back(call.substr(call.find("beams="), call.find(' ', call.find("beams=")) - call.find("beams=")));
    }
    for (const auto& call : run.passes.CallsStartingWith("DrawColumnSchedule")) {
      columnParts.push_back(call.substr(call.find("columns=")));
    }
    EXPECT_EQ(beamParts, c.beamParts) << c.beams;
    EXPECT_EQ(columnParts, c.columnParts) << c.beams;
    for (int p : run.reporter.progress) EXPECT_LE(p, 100);
    EXPECT_EQ(run.reporter.progress.back(), 100);
  }
  EXPECT_EQ(PartDrawingName(FileNamesForModel("/p/frame.qvm"), MemberKind::Beam, false, 1), "/p/frame.dxf");
  EXPECT_EQ(PartDrawingName(FileNamesForModel("/p/frame.qvm"), MemberKind::Column, true, 1), "/p/frame_cot.dxf");
  EXPECT_EQ(PartDrawingName(FileNamesForModel("/p/frame.qvm"), MemberKind::Column, false, 12), "/p/frame_cot12.dxf");
}

// The combined drawing holds every member with their shared sections and schedule in one
// drawing: beyond 100 of a kind it is refused, and nothing is written.
TEST(DrawingRun, ACombinedDrawingBeyondOneDrawingIsRefused) {
  PlaceJob(Replaced(BeamsAndColumns(101, 1), "101  1  0\r\n", "101  1  1\r\nKHUNG 1\r\n"));
  GeneratorRun run;
  RunIn(run);
  EXPECT_FALSE(run.ok);
  ASSERT_EQ(run.reporter.messages.size(), 1u);
  EXPECT_NE(run.reporter.messages[0].find("101"), std::string::npos) << run.reporter.messages[0];
  EXPECT_EQ(FilesIn(ModelFolder()), std::vector<std::string>{"frame.dlt"});
}

TEST(DrawingRun, ADrawingWithANumberThatIsNotFiniteIsNeverWritten) {
  PlaceJob(Fixture("beams_only.dlt"));
  GeneratorRun run;
  run.passes.onCall = [](const std::string& name, DrawContext& context, int) {
    if (name == "DrawBeamOutline") quorvat::ViewDxfLine(context.file, "0", 0, 0, std::nan(""), 1);
  };
  RunIn(run);
  EXPECT_FALSE(run.ok);
  ASSERT_EQ(run.reporter.messages.size(), 1u);
  EXPECT_NE(run.reporter.messages[0].find("không được ghi"), std::string::npos);
  EXPECT_EQ(FilesIn(ModelFolder()), std::vector<std::string>{"frame.dlt"});  // nor its temporary file
}

TEST(DrawingRun, AFailedWriteIsReportedAndLeavesNoFile) {
  PlaceJob(Fixture("beams_only.dlt"));
  fs::create_directories(ModelFolder() / "frame.dxf");  // the drawing cannot replace a folder
  GeneratorRun run;
  RunIn(run);
  EXPECT_FALSE(run.ok);
  ASSERT_EQ(run.reporter.messages.size(), 1u);
  EXPECT_EQ(run.reporter.messages[0].rfind("Có lỗi khi ghi tệp tin ", 0), 0u);
  EXPECT_TRUE(fs::is_directory(ModelFolder() / "frame.dxf"));
  size_t files = 0;
  for (const auto& entry : fs::directory_iterator(ModelFolder())) files += entry.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1u);  // the job file only: no temporary file left behind
}

// Damaged jobs fail and leave the drawings of an earlier run as they were (the main program sees
// the failure; none of them passes for a new drawing). A job that writes its drawings removes the
// model's drawings of another kind that it did not write.
TEST(DrawingRun, DamagedJobsFailAndOnlyANewDrawingReplacesTheOldOnes) {
  const std::string beams = Fixture("beams_only.dlt");
  struct Case {
    const char* what;
    std::string job;
    std::string expected;  // a fragment of the last message
  };
  const Case cases[] = {
      {"empty", "", "dòng 2"},
      {"title only", "Tep tin so lieu ve\r\n", "dòng 2"},
      {"CR only", "\r\r\r\r", "dòng 2"},
      {"junk", "\x7f\x45\x4c\x46\x02\x01\x01", "dòng 2"},
      {"letter after a number", Replaced(beams, "        16    1    2     4.700", "        16    1    2     4.700Q"),
       "Có ký tự lạ"},
      {"cut inside a beam", beams.substr(0, 400), "dòng 9, dầm D1, dòng thép 2 nằm ngoài"},
      {"cut after a line", beams.substr(0, beams.find("        16    1")), "kết thúc"},
      {"a span running back", Replaced(beams, "     0.000     4.000     6.000", "     6.000     4.000     0.000"),
       "chạy ngược"},
  };
  for (const auto& c : cases) {
    PlaceJob(c.job);
    for (const char* name : {"frame.dxf", "frame_dam.dxf"}) qvtest::WriteBytes(ModelFolder() / name, "old");
    GeneratorRun run;
    RunIn(run);
    EXPECT_FALSE(run.ok) << c.what;
    ASSERT_FALSE(run.reporter.messages.empty()) << c.what;
    EXPECT_NE(run.reporter.messages.back().find(c.expected), std::string::npos) << run.reporter.messages.back();
    EXPECT_EQ(Drawing("frame.dxf"), "old") << c.what;
    EXPECT_EQ(Drawing("frame_dam.dxf"), "old") << c.what;
  }
  PlaceJob(beams);
  GeneratorRun run;
  RunIn(run);
  ASSERT_TRUE(run.ok);
  EXPECT_NE(Drawing("frame.dxf"), "old");
  EXPECT_FALSE(Exists("frame_dam.dxf"));  // of an earlier job of beams and columns
}

// Two models in one folder, "frame" and "frame_dam": a run of one never removes the other's
// drawings or the temporary files its journal still needs. Where the names themselves collide (a
// job of both kinds of "frame" writes frame_dam.dxf), the run says whose drawing it replaced.
TEST(DrawingRun, TwoModelsInOneFolderKeepTheirDrawings) {
  fs::remove_all(ModelFolder());
  PlaceJob(Fixture("beams_only.dlt"));
  qvtest::WriteBytes(ModelFolder() / "frame.qvm", "model");
  qvtest::WriteBytes(ModelFolder() / "frame_dam.qvm", "model");
  // frame_dam's drawings, and the set a killed run of frame_dam left half in place.
  qvtest::WriteBytes(ModelFolder() / "frame_dam.dxf", "of frame_dam");
  qvtest::WriteBytes(ModelFolder() / "frame_dam_dam2.dxf", "of frame_dam");
  qvtest::WriteBytes(ModelFolder() / ".frame_dam.dxf.Ab12Cd", "new of frame_dam");
  qvtest::WriteBytes(ModelFolder() / "frame_dam.dxj",
                     "QVTDXF DRAWING SET 1\r\nR\t.frame_dam.dxf.Ab12Cd\tframe_dam.dxf\r\nEND\r\n");

  GeneratorRun beamsOnly;
  RunIn(beamsOnly);
  ASSERT_TRUE(beamsOnly.ok) << beamsOnly.reporter.messages[0];
  EXPECT_TRUE(beamsOnly.reporter.messages.empty()) << beamsOnly.reporter.messages[0];
  EXPECT_TRUE(Exists("frame.dxf"));
  EXPECT_EQ(Drawing("frame_dam.dxf"), "of frame_dam");
  EXPECT_EQ(Drawing("frame_dam_dam2.dxf"), "of frame_dam");
  EXPECT_TRUE(Exists(".frame_dam.dxf.Ab12Cd"));

  // frame_dam's next run completes its own set.
  qvtest::RecordingReporter settle;
  ASSERT_TRUE(SettleEarlierDrawingRun(FileNamesForModel((ModelFolder() / "frame_dam.qvm").string()), settle));
  EXPECT_EQ(Drawing("frame_dam.dxf"), "new of frame_dam");
  EXPECT_FALSE(Exists(".frame_dam.dxf.Ab12Cd"));

  PlaceJob(BeamsAndColumns(1, 1));
  GeneratorRun bothKinds;
  RunIn(bothKinds);
  ASSERT_TRUE(bothKinds.ok) << bothKinds.reporter.messages[0];
  EXPECT_NE(Drawing("frame_dam.dxf"), "new of frame_dam");
  EXPECT_TRUE(Exists("frame_cot.dxf"));
  EXPECT_EQ(Drawing("frame_dam_dam2.dxf"), "of frame_dam");
  ASSERT_EQ(bothKinds.reporter.messages.size(), 1u);
  const std::string& said = bothKinds.reporter.messages[0];
  EXPECT_NE(said.find("frame_dam.dxf của mô hình frame_dam.qvm"), std::string::npos) << said;
  EXPECT_EQ(said.find("frame_cot"), std::string::npos) << said;  // no model of that name
}

// Every journal that no run of the generator leaves is refused by the next run with the reason,
// before any file is touched, and nothing of another file is quoted; the job is not drawn.
TEST(DrawingRun, ARunActsOnlyOnAJournalOfItsOwnDrawings) {
  const fs::path outside = ModelFolder().parent_path() / "outside";
  for (const qvtest::JournalAttack& attack :
       qvtest::JournalAttacks("QVTDXF DRAWING SET 1", "frame.dxj", "frame_dam.dxf", "frame.dxf", "frame2.dxf")) {
    fs::remove_all(ModelFolder());
    fs::remove_all(outside);
    fs::create_directories(outside);
    qvtest::WriteBytes(outside / "victim", qvtest::OutsideSecret);
    PlaceJob(Fixture("beams_only.dlt"));
    qvtest::WriteBytes(ModelFolder() / "frame.dxf", "old");
    qvtest::WriteBytes(ModelFolder() / "frame_dam.dxf", "old");
    attack.place(ModelFolder(), outside);
    const std::vector<std::string> before = qvtest::FolderSnapshot(ModelFolder());
    const std::vector<std::string> outsideBefore = qvtest::FolderSnapshot(outside);
    GeneratorRun run;
    RunIn(run);
    EXPECT_FALSE(run.ok) << attack.what;
    ASSERT_EQ(run.reporter.messages.size(), 1u) << attack.what;
    const std::string& said = run.reporter.messages[0];
    const std::string expected =
        attack.foreign ? "không phải là nhật ký ghi bản vẽ của chương trình (" : "Không hoàn tất được bộ bản vẽ";
    EXPECT_NE(said.find(expected), std::string::npos) << attack.what << ": " << said;
    EXPECT_NE(said.find(attack.names), std::string::npos) << attack.what << ": " << said;
    EXPECT_EQ(said.find("secret"), std::string::npos) << attack.what << ": " << said;
    EXPECT_EQ(qvtest::FolderSnapshot(ModelFolder()), before) << attack.what;
    EXPECT_EQ(qvtest::FolderSnapshot(outside), outsideBefore) << attack.what;
  }
}

// A run putting its drawings in place and another run of the same model at once: the other never
// takes the live run's temporary files for left-over ones nor carries out its journal under it; a
// run whose temporary file another program removed fails and says so, leaving the earlier set.
TEST(DrawingRun, TwoRunsAtOnceLeaveOneWholeSet) {
  const DrawingFileNames names = FileNamesForModel((ModelFolder() / "frame.qvm").string());
  const struct {
    const char* what;
    int stage;
    bool removeTemporary;
    const char* seen;  // frame_dam.dxf as the other run finds it
    bool written;
  } cases[] = {
      {"settling while the temporary files are written", 0, false, "old", true},
      {"settling while the journal stands", 1, false, "new", true},
      {"a temporary file removed under the run", 0, true, "old", false},
  };
  for (const auto& c : cases) {
    fs::remove_all(ModelFolder());
    fs::create_directories(ModelFolder());
    for (const char* name : {"frame_dam.dxf", "frame_cot.dxf", "frame_dam2.dxf"}) qvtest::WriteBytes(ModelFolder() / name, "old");
    qvtest::StoppedWriter writer(c.stage, c.stage == 0, [&names] {
      qvtest::RecordingReporter reporter;
      const std::vector<FinishedDrawing> drawings = {{names.beamDrawing, "new"}, {names.columnDrawing, "new"}};
      if (WriteDrawingSet(drawings, names, reporter)) return 0;
      return !reporter.messages.empty() && reporter.messages[0].find(".frame_dam.dxf.") != std::string::npos ? 1 : 3;
    });
    ASSERT_TRUE(writer.Reached()) << c.what;
    if (c.removeTemporary) {
      for (const std::string& name : FilesIn(ModelFolder()))
        if (name.starts_with(".frame_dam.dxf.")) fs::remove(ModelFolder() / name);
    }
    qvtest::RecordingReporter other;
    EXPECT_TRUE(SettleEarlierDrawingRun(names, other)) << c.what;
    EXPECT_TRUE(other.messages.empty()) << c.what << ": " << other.messages.front();
    EXPECT_EQ(Drawing("frame_dam.dxf"), c.seen) << c.what;
    if (c.stage == 0) {
      EXPECT_EQ(qvtest::HiddenFilesIn(ModelFolder()).size(), c.removeTemporary ? 1u : 2u) << c.what;
    }
    EXPECT_EQ(writer.Finish(), c.written ? 0 : 1) << c.what;
    ASSERT_TRUE(SettleEarlierDrawingRun(names, other)) << c.what;
    const char* now = c.written ? "new" : "old";
    EXPECT_EQ(Drawing("frame_dam.dxf"), now) << c.what;
    EXPECT_EQ(Drawing("frame_cot.dxf"), now) << c.what;
    EXPECT_EQ(Exists("frame_dam2.dxf"), !c.written) << c.what;
    EXPECT_EQ(qvtest::HiddenFilesIn(ModelFolder()), std::vector<std::string>{}) << c.what;
    EXPECT_FALSE(Exists("frame.dxj")) << c.what;
  }
}

// A journal of model "frame" beside models "frame_dam" and "frame_dam2": the settling acts only on
// the names the run itself may write, by the writer's rule. Another model's drawing is never
// removed, and is replaced only from a journal that recorded the temporary file it wrote for it,
// which is said as the writer says it; a journal carried out is said either way.
TEST(DrawingRun, ASettlingNeverRemovesAnotherModelsDrawing) {
  const auto journalOf = [](const std::vector<std::string>& steps) {
    std::string text = "QVTDXF DRAWING SET 1\r\n";
    for (const std::string& step : steps) text += step + "\r\n";
    return text + "END\r\n";
  };
  const struct {
    const char* what;
    std::function<std::string()> place;  // the temporary files; gives the journal
    bool carriedOut;
    const char* frameDam;   // frame_dam.dxf afterwards
    const char* frameDam2;  // frame_dam2.dxf afterwards
    std::vector<std::string> said;  // parts of the one message
  } cases[] = {
      {"another model's drawing removed", [&] { return journalOf({"D\tframe_dam.dxf"}); }, false, "of frame_dam",
       "of frame_dam2", {"không phải là nhật ký ghi bản vẽ", "frame_dam.dxf"}},
      {"another model's part drawing removed", [&] { return journalOf({"D\tframe_dam2.dxf\t-"}); }, false,
       "of frame_dam", "of frame_dam2", {"không phải là nhật ký ghi bản vẽ", "frame_dam2.dxf"}},
      {"another model's drawing replaced by an earlier version's journal",
       [&] {
         qvtest::WriteBytes(ModelFolder() / ".frame_dam.dxf.abc123", "planted");
         return journalOf({"R\t.frame_dam.dxf.abc123\tframe_dam.dxf"});
       },
       false, "of frame_dam", "of frame_dam2", {"không phải là nhật ký ghi bản vẽ", "frame_dam.dxf"}},
      {"another model's drawing replaced from a journal that recorded it",
       [&] {
         qvtest::WriteBytes(ModelFolder() / ".frame_dam.dxf.abc123", "new of frame");
         return journalOf({qvtest::RecordedStep(ModelFolder(), "frame_dam.dxf")});
       },
       true, "new of frame", "of frame_dam2", {"đã được hoàn tất", "frame_dam.dxf của mô hình frame_dam.qvm"}},
      {"the model's own drawing replaced",
       [&] {
         qvtest::WriteBytes(ModelFolder() / ".frame.dxf.abc123", "new of frame");
         return journalOf({qvtest::RecordedStep(ModelFolder(), "frame.dxf"), "D\tframe_cot.dxf\t-"});
       },
       true, "of frame_dam", "of frame_dam2", {"đã được hoàn tất"}},
  };
  for (const auto& c : cases) {
    fs::remove_all(ModelFolder());
    PlaceJob(Fixture("beams_only.dlt"));
    for (const char* model : {"frame.qvm", "frame_dam.qvm", "frame_dam2.qvm"}) qvtest::WriteBytes(ModelFolder() / model, "model");
    qvtest::WriteBytes(ModelFolder() / "frame.dxf", "old");
    qvtest::WriteBytes(ModelFolder() / "frame_dam.dxf", "of frame_dam");
    qvtest::WriteBytes(ModelFolder() / "frame_dam2.dxf", "of frame_dam2");
    qvtest::WriteBytes(ModelFolder() / "frame.dxj", c.place());
    const std::vector<std::string> before = qvtest::FolderSnapshot(ModelFolder());
    GeneratorRun run;
    RunIn(run);
    EXPECT_EQ(run.ok, c.carriedOut) << c.what;
    ASSERT_EQ(run.reporter.messages.size(), 1u) << c.what;
    for (const std::string& part : c.said) EXPECT_NE(run.reporter.messages[0].find(part), std::string::npos) << c.what << ": " << run.reporter.messages[0];
    EXPECT_EQ(Drawing("frame_dam.dxf"), c.frameDam) << c.what;
    EXPECT_EQ(Drawing("frame_dam2.dxf"), c.frameDam2) << c.what;
    EXPECT_EQ(Exists("frame.dxj"), !c.carriedOut) << c.what;
    if (!c.carriedOut) {
      EXPECT_EQ(qvtest::FolderSnapshot(ModelFolder()), before) << c.what;
    } else {
      EXPECT_EQ(qvtest::HiddenFilesIn(ModelFolder()), std::vector<std::string>{}) << c.what;
      EXPECT_NE(Drawing("frame.dxf"), "old") << c.what;  // the run then drew its job
    }
  }
}
