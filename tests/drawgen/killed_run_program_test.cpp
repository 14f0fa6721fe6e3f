// The drawing generator killed while it puts a set of drawings in place: the next run finds the set
// old or new, never mixed, never with a gap, and removes what the killed run left.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "QvtdxfRun.h"
#include "common/KilledRun.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Paths.h"
#include "drawgen/DrawingRun.h"

namespace {

namespace fs = std::filesystem;
using drawgentest::ModelFolder;

// A beam and a column: two drawings, frame_dam.dxf and frame_cot.dxf.
std::string BeamAndColumnJob() {
  const std::string beam = drawgentest::Fixture("d1_one_span_beam.dlt");
  const std::string column = drawgentest::Fixture("c1_two_storey_column.dlt");
  return drawgentest::Replaced(beam, "1  0  0\r\n", "1  1  0\r\n") + column.substr(column.find("C1\r\n"));
}

// The earlier set: the two drawings and a part that the new job no longer has.
void PlaceEarlierSet() {
  for (const char* name : {"frame_dam.dxf", "frame_cot.dxf", "frame_dam2.dxf"})
    qvtest::WriteBytes(ModelFolder() / name, "old");
}

std::string Content(const char* name) {
  return fs::exists(ModelFolder() / name) ? qvtest::ReadBytes(ModelFolder() / name) : "(none)";
}

TEST(KilledDrawingRun, TheNextRunFindsTheSetOldOrNewAndNothingLeftBehind) {
  fs::remove_all(ModelFolder());
  const drawgentest::ProgramRun first = drawgentest::RunOnJob(BeamAndColumnJob());
  ASSERT_EQ(first.status, 0) << first.errors;
  const std::string beam = Content("frame_dam.dxf");
  const std::string column = Content("frame_cot.dxf");
  const std::string program = quorvat::JoinPath(quorvat::ResolveProgramFolder(), "qvtdxf");
  const quorvat::drawgen::DrawingFileNames names =
      quorvat::drawgen::FileNamesForModel((ModelFolder() / "frame.qvm").string());
  int kills = 0;
  for (int k = 1; k < 50; ++k) {
    PlaceEarlierSet();
    const int status = qvtest::RunKilledAtRename(program, qvtest::TestHome().string(), k, {"QUORVAT_BATCH=1"});
    if (status == -2) GTEST_SKIP() << "strace is not installed";
    if (status == 0) break;  // fewer renames than k: the run finished
    ASSERT_EQ(status, -1) << "rename " << k;
    ++kills;
    // What the next run does first.
    qvtest::RecordingReporter reporter;
    ASSERT_TRUE(quorvat::drawgen::SettleEarlierDrawingRun(names, reporter)) << "rename " << k;
    const bool old = Content("frame_dam.dxf") == "old";
    EXPECT_EQ(Content("frame_dam.dxf").size(), old ? 3u : beam.size()) << "rename " << k;
    EXPECT_EQ(Content("frame_cot.dxf").size(), old ? 3u : column.size()) << "rename " << k;
    EXPECT_EQ(Content("frame_cot.dxf") == "old", old) << "rename " << k;
    EXPECT_EQ(Content("frame_dam2.dxf"), old ? "old" : "(none)") << "rename " << k;
    EXPECT_EQ(qvtest::HiddenFilesIn(ModelFolder()), std::vector<std::string>{}) << "rename " << k;
    EXPECT_FALSE(fs::exists(quorvat::drawgen::DrawingJournalName(names))) << "rename " << k;
  }
  // Each of the two drawings comes with a rename; the journal with a renameat2 (which never
  // replaces one), killed there: the old set.
  EXPECT_GE(kills, 2);
  PlaceEarlierSet();
  ASSERT_EQ(qvtest::RunKilledAtRename(program, qvtest::TestHome().string(), 1, {"QUORVAT_BATCH=1"}, "renameat2"), -1);
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(quorvat::drawgen::SettleEarlierDrawingRun(names, reporter));
  EXPECT_EQ(Content("frame_dam.dxf"), "old");
  EXPECT_EQ(Content("frame_dam2.dxf"), "old");
  EXPECT_EQ(qvtest::HiddenFilesIn(ModelFolder()), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(quorvat::drawgen::DrawingJournalName(names)));
}

// Temporary files that a killed run left beside the drawings go with the next run, whatever it
// draws; files of other models, and hidden files of the same pattern the program did not make
// (the engineer's), stay.
TEST(KilledDrawingRun, TemporariesOfAKilledRunGoWithTheNextRun) {
  fs::remove_all(ModelFolder());
  const std::vector<std::string> left = {".frame_dam.dxf.new-a1B2c3", ".frame_cot.dxf.old-Zz9y8x", ".frame.dxf.q1w2e3",
                                         ".frame_dam3.dxf.r4t5y6", ".frame.dxj.a1B2c3"};
  const std::vector<std::string> kept = {".other_dam.dxf.new-a1B2c3", ".frame_dam.dxf.new-toolong1"};
  const std::vector<std::string> engineers = {".frame_dam.dxf.backup", ".frame_cot.dxf.notes1", ".frame.dxf.Old123",
                                              ".frame.dxj.keep01", "frame.txt"};
  fs::create_directories(ModelFolder());
  for (const auto& name : left) ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(ModelFolder() / name, "left"));
  for (const auto& name : kept) ASSERT_TRUE(qvtest::LeaveKilledWritersTemporary(ModelFolder() / name, "kept"));
  for (const auto& name : engineers) qvtest::WriteBytes(ModelFolder() / name, "the engineer's");
  const drawgentest::ProgramRun run = drawgentest::RunOnJob(BeamAndColumnJob());
  ASSERT_EQ(run.status, 0) << run.errors;
  for (const auto& name : left) EXPECT_FALSE(fs::exists(ModelFolder() / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(ModelFolder() / name)) << name;
  for (const auto& name : engineers) EXPECT_EQ(Content(name.c_str()), "the engineer's") << name;
}

// A journal that is not one of ours (a path outside the folder, say) is never carried out; one of
// ours is.
TEST(KilledDrawingRun, AForeignJournalIsRefused) {
  fs::remove_all(ModelFolder());
  fs::create_directories(ModelFolder());
  qvtest::WriteBytes(qvtest::TestHome() / "victim.dxf", "keep");
  qvtest::WriteBytes(ModelFolder() / "frame.dxj", "QVTDXF DRAWING SET 1\r\nD ../victim.dxf\r\nEND\r\n");
  const drawgentest::ProgramRun run = drawgentest::RunOnJob(BeamAndColumnJob());
  EXPECT_NE(run.status, 0);
  EXPECT_NE(run.errors.find("frame.dxj"), std::string::npos) << run.errors;
  EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "victim.dxf"), "keep");

  // One of ours, of a model whose name holds blanks, is carried out.
  const auto names = quorvat::drawgen::FileNamesForModel((ModelFolder() / "my frame.qvm").string());
  qvtest::WriteBytes(ModelFolder() / ".my frame_dam.dxf.abc123", "new");
  qvtest::WriteBytes(ModelFolder() / "my frame_dam.dxf", "old");
  qvtest::WriteBytes(ModelFolder() / "my frame.dxf", "old");
  qvtest::WriteBytes(quorvat::drawgen::DrawingJournalName(names),
                     "QVTDXF DRAWING SET 1\r\nR\t.my frame_dam.dxf.abc123\tmy frame_dam.dxf\r\nD\tmy frame.dxf\r\nEND\r\n");
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(quorvat::drawgen::SettleEarlierDrawingRun(names, reporter));
  EXPECT_EQ(Content("my frame_dam.dxf"), "new");
  EXPECT_EQ(Content("my frame.dxf"), "(none)");
  EXPECT_FALSE(fs::exists(quorvat::drawgen::DrawingJournalName(names)));
}

}  // namespace
