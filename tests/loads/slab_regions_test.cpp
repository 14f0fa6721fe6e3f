// Slab-load regions without a window: the list lines, Add, Replace, Modify and Erase on the
// working copy with their refusals, and the slab-load command's run with doubles for the dialog
// and the tool; end to end, the built slab-load tool on a one-panel floor.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/TextIds.h"
#include "loads/LoadTexts.h"
#include "loads/SlabLoadRun.h"
#include "loads/SlabRegionEditor.h"

namespace quorvat {
namespace {

// Field order, as the list line and the ElevationFrom checks read it back: elevation from 0,
// elevation to 3.5, first corner (0,0), second corner (6,4), load 0.45.
const SlabLoadRegion Example{0, 3.5, 0, 0, 6, 4, 0.45};

// Puts n in ElevationFrom so that each region's place in the list can be read back after an erase
// or a replace; the unit square and the load of 1 keep it from being all zero, so Add accepts it.
SlabLoadRegion Numbered(int n) { return {static_cast<double>(n), 0, 0, 0, 1, 1, 1}; }

TEST(SlabRegions, ListLineOfTheExample) {
  // A list line is the 1-based number, then the elevation pair, the two corners and the load, each
  // with two decimals.
  EXPECT_EQ(SlabRegionListLine(1, Example), "  1     0.00,3.50     0.00,0.00     6.00,4.00     0.45");
  // The seven field texts come in the same order as the list line, also with two decimals each.
  EXPECT_EQ(SlabRegionFieldTexts(Example), (std::array<std::string, 7>{"0.00", "3.50", "0.00", "0.00", "6.00", "4.00", "0.45"}));
}

TEST(SlabRegions, OperationsOnTheWorkingCopy) {
  Model model;
  model.LoadCaseCount = 2;
  TSlabRegions work;
  // Each Add returns 0 when accepted; this leaves case 1 holding regions numbered 1 to 5 in order.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(ApplySlabRegion(model, work, 1, SlabRegionOperation::Add, Numbered(n), 0), 0);
  EXPECT_EQ(ApplySlabRegion(model, work, 2, SlabRegionOperation::Add, Example, 0), 0);
  EXPECT_EQ(SlabRegionListLines(work, 1).size(), 5u);
  // Case 2 received only Example, so its list has one line that is numbered 1 again.
  EXPECT_EQ(SlabRegionListLines(work, 2), std::vector<std::string>{SlabRegionListLine(1, Example)})
      << "each case shows its own regions";

  // The index is 1-based: erasing 2 removes the region numbered 2, so numbers 3, 4 and 5 now sit
  // at places 2, 3 and 4.
  EraseSlabRegion(work, 1, 2);
  ASSERT_EQ(work[1].Count(), 4);
  EXPECT_EQ(work[1][2].ElevationFrom, 3) << "the later regions moved up";
  // Modify with index 3 overwrites the third entry, which is number 4 after the erase, and leaves
  // number 5 at place 4.
  ApplySlabRegion(model, work, 1, SlabRegionOperation::Modify, Example, 3);
  EXPECT_EQ(RegionValues(work[1][3]), RegionValues(Example));
  EXPECT_EQ(work[1][4].ElevationFrom, 5);
  // Replace drops every region of case 1 and keeps only the one given; the index argument is 0
  // here as for Add.
  ApplySlabRegion(model, work, 1, SlabRegionOperation::Replace, Numbered(9), 0);
  ASSERT_EQ(work[1].Count(), 1);
  EXPECT_EQ(work[1][1].ElevationFrom, 9);
  // ApplySlabRegion changes only the working copy; the model only supplies the load-case count
  // that it checks.
  EXPECT_TRUE(model.SlabRegions[1].Empty()) << "only the working copy changed";
}

// Only a region whose seven values are all zero is refused; a zero load among other values passes,
// and so do elevations from 7 down to 3 and corners given in reverse, which are stored as entered.
TEST(SlabRegions, Refusals) {
  Model model;
  model.LoadCaseCount = 1;
  const struct {
    const char* name;
    int loadCase;
    SlabLoadRegion region;
    int expected;
  } cases[] = {{"all seven zero", 1, {}, LoadText::LoadAllZero},
               {"a load of 0 with other values", 1, {0, 3, 0, 0, 6, 4, 0}, 0},
               {"corners and elevations as entered", 1, {7, 3, 6, 4, 0, 0, 1}, 0},
               {"no such case", 2, Example, TextId::NoLoadCaseDefined}};
  // Case 2 is refused because the model has one load case; its region is not stored.
  TSlabRegions work;
  for (const auto& c : cases)
    EXPECT_EQ(ApplySlabRegion(model, work, c.loadCase, SlabRegionOperation::Add, c.region, 0), c.expected) << c.name;
  // The two accepted cases are stored in order, so the second one is the region with ElevationFrom
  // 7.
  EXPECT_EQ(work[1].Count(), 2);
  EXPECT_EQ(work[1][2].ElevationFrom, 7);

  Model none;
  TSlabRegions noneWork;
  // A model whose load-case count was never set refuses the Add with the same text as an unknown
  // case.
  EXPECT_EQ(ApplySlabRegion(none, noneWork, 1, SlabRegionOperation::Add, Example, 0), TextId::NoLoadCaseDefined);
  Model full;
  full.LoadCaseCount = 1;
  TSlabRegions fullWork;
  // The list is filled to exactly MaxSlabRegions, so the next Add is refused with SlabRegionsFull
  // and the count stays at the limit.
  for (int n = 0; n < MaxSlabRegions; ++n)
    ASSERT_EQ(ApplySlabRegion(full, fullWork, 1, SlabRegionOperation::Add, Example, 0), 0);
  EXPECT_EQ(ApplySlabRegion(full, fullWork, 1, SlabRegionOperation::Add, Example, 0), TextId::SlabRegionsFull);
  EXPECT_EQ(fullWork[1].Count(), MaxSlabRegions);
}

// The command's run with a scripted dialog and tool.
struct SlabRun {
  Model model;
  qvtest::RecordingReporter reporter;
  ChangeChannel changes;
  // ModelEdit binds to model, reporter and changes, so it is declared after them; members are
  // built in declaration order.
  ModelEdit edit{model, reporter, changes};
  std::vector<std::array<std::string, 4>> shownCorners;
  std::vector<RunRequest> toolRuns;
  int picks = 0;
  // What the edit door told the views: they repaint on each announcement.
  int announcements = 0;
  // Declared after changes so that the listener is registered once the channel exists; each
  // announcement adds one to the count.
  int listening = changes.Listen([this](ModelChanges) { ++announcements; });
  // By default the dialog cancels and the tool returns a default RunResult, which the failure test
  // treats as a tool that could not start.
  std::function<int(TSlabRegions&)> dialog = [](TSlabRegions&) { return SlabDialogCancel; };
  std::function<RunResult(const RunRequest&)> tool = [](const RunRequest&) { return RunResult{}; };

  // English is set so that texts compare with the English ones; the names point into the test
  // home, where the run writes floor.tmp and reads floor.ts.
  SlabRun() {
    SetCurrentLanguage(LanguageEnglish);
    model.LoadCaseCount = 2;
    model.ModelFileName = (qvtest::TestHome() / "floor.gtb").string();
    model.ModelBaseName = (qvtest::TestHome() / "floor").string();
    model.ProgramFolder = ResolveProgramFolder();
    model.WorkFolder = qvtest::TestHome().string();
  }
  // Sets the language back to Vietnamese for the tests that follow.
  ~SlabRun() { SetCurrentLanguage(LanguageVietnamese); }

  // Wraps the scripted dialog and tool so that each call is recorded: the corners shown, the
  // number of picks and each tool request.
  SlabRunSeams Seams() {
    SlabRunSeams seams;
    seams.showDialog = [this](const std::array<std::string, 4>& corners, TSlabRegions& work) {
      shownCorners.push_back(corners);
      return dialog(work);
    };
    seams.pickCorners = [this] { ++picks; };
    seams.runTool = [this](const RunRequest& request) {
      toolRuns.push_back(request);
      return tool(request);
    };
    return seams;
  }
  void Go() { RunSlabLoadTool(edit, reporter, Seams()); }
  // A dialog that adds a region to case 1 and answers `result`.
  void AddThenAnswer(int result) {
    // The region goes into case 1 of the dialog's working copy; the answer then decides whether
    // that copy reaches the model.
    dialog = [this, result](TSlabRegions& work) {
      ApplySlabRegion(model, work, 1, SlabRegionOperation::Add, Example, 0);
      return result;
    };
  }
};

// A result for a tool that started and exited with the given status.
RunResult Exited(int status) {
  RunResult r;
  r.Started = true;
  r.Exited = true;
  r.ExitStatus = status;
  return r;
}

TEST(SlabLoadRun, CancelKeepsNothingGraphKeepsTheRegionsAndPicks) {
  SlabRun run;
  // The picks are shown in the dialog with three decimals, e.g. 6 becomes "6.000".
  run.model.SlabRegionPicks = {0, 0, 6, 4};
  run.AddThenAnswer(SlabDialogCancel);
  run.Go();
  EXPECT_EQ(run.shownCorners.at(0), (std::array<std::string, 4>{"0.000", "0.000", "6.000", "4.000"}));
  EXPECT_TRUE(run.model.SlabRegions[1].Empty());
  EXPECT_FALSE(run.model.ModelModified);

  // Graph keeps the working copy in the model and asks for one pick, but does not run the tool.
  run.AddThenAnswer(SlabDialogGraph);
  run.Go();
  EXPECT_EQ(run.model.SlabRegions[1].Count(), 1);
  EXPECT_EQ(run.picks, 1);
  EXPECT_TRUE(run.model.ModelModified) << "Graph commits the regions";
  EXPECT_TRUE(run.toolRuns.empty());

  // After the pick the run shows the dialog again over the kept regions; a Cancel there drops
  // only what was added since.
  run.model.ModelModified = false;
  int shown = -1;
  // Records how many regions the dialog's copy starts with, then adds one and cancels.
  run.dialog = [&](TSlabRegions& work) {
    shown = work[1].Count();
    ApplySlabRegion(run.model, work, 1, SlabRegionOperation::Add, Example, 0);
    return SlabDialogCancel;
  };
  run.Go();
  EXPECT_EQ(shown, 1) << "the dialog's copy starts from the model's regions";
  EXPECT_EQ(run.model.SlabRegions[1].Count(), 1);
  EXPECT_FALSE(run.model.ModelModified);
  // The status line is cleared, so no result is claimed.
  EXPECT_EQ(run.reporter.statusTexts.back(), "");
}

TEST(SlabLoadRun, NoLoadCaseCopiesNothing) {
  SlabRun run;
  run.model.LoadCaseCount = 0;
  // Adds to work directly, without ApplySlabRegion's checks, and answers OK with a tool that
  // succeeds; with no load case the model still receives nothing.
  run.dialog = [](TSlabRegions& work) {
    work[1].Add(Example);
    return SlabDialogOk;
  };
  run.tool = [](const RunRequest&) { return Exited(0); };
  run.Go();
  EXPECT_TRUE(run.model.SlabRegions[1].Empty());
}

TEST(SlabLoadRun, ToolFailuresAreReportedAndNothingIsRead) {
  const struct {
    const char* name;
    RunResult result;
    bool writesResult;
    int text;
  } cases[] = {{"cannot start", RunResult{}, false, TextId::SlabToolFailed},
               {"exit 1", Exited(1), true, TextId::SlabToolFailed},
               {"success without a result", Exited(0), false, TextId::SlabResultUnreadable}};
  // Three cases: a tool that never starts, an exit status of 1 that leaves a result file behind,
  // and an exit status of 0 with no result file; each case must report exactly one message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SlabRun run;
    run.AddThenAnswer(SlabDialogOk);
    const std::string ts = run.model.ModelBaseName + ".ts";
    run.tool = [&](const RunRequest&) {
      // The file is written only in the exit-1 case, to show that a failing status stops the
      // reading even when a result exists.
      if (c.writesResult) qvtest::WriteBytes(ts, "TAITRONG 1\r\n");
      return c.result;
    };
    run.Go();
    ASSERT_EQ(run.toolRuns.size(), 1u);
    EXPECT_EQ(run.toolRuns[0].CommandWord, "QVTSAN.EXE");
    // The tool gets a single argument: a slash followed by the path of the .tmp file that the run
    // wrote before starting it.
    EXPECT_EQ(run.toolRuns[0].Arguments, std::vector<std::string>{"/" + run.model.ModelBaseName + ".tmp"});
    EXPECT_TRUE(std::filesystem::exists(run.model.ModelBaseName + ".tmp"));
    ASSERT_EQ(run.reporter.messages.size(), 1u);
    // Only the first ten characters are compared, so the test checks which text was used and not
    // what was filled into it.
    EXPECT_EQ(run.reporter.messages[0].substr(0, 10), GetText(c.text).substr(0, 10));
    EXPECT_EQ(run.model.SlabRegions[1].Count(), 1) << "the regions were kept all the same";
    EXPECT_EQ(run.announcements, 1) << "the regions only: a failed reading announces nothing";
    EXPECT_EQ(run.reporter.statusTexts.back(), "") << "no success is claimed";
    // Every case uses the same test-home paths, so the file from the exit-1 case must not be left
    // for the case after it.
    std::filesystem::remove(ts);
  }
}

TEST(SlabLoadRun, UnnamedModelWhoseSaveIsCancelledStops) {
  SlabRun run;
  run.model.ModelFileName.clear();
  run.model.ModelBaseName.clear();
  int saves = 0;
  // The model has no name, so the click calls the save callback; the callback here names nothing,
  // so the run stops before the dialog.
  MnDonTaisanClick(run.edit, run.reporter, run.Seams(), [&saves] { ++saves; });
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(run.shownCorners.empty());
  // A save that names the model goes on to the dialog.
  MnDonTaisanClick(run.edit, run.reporter, run.Seams(), [&run] { run.model.ModelFileName = "x.gtb"; });
  EXPECT_EQ(run.shownCorners.size(), 1u);
}

// Runs the built tool on a floor of one load case and four beams through `corners`, under `region`.
void RunBuiltToolOnFourBeams(SlabRun& run, const std::array<TPoint3, 4>& corners, const SlabLoadRegion& region) {
  run.model.LoadCaseCount = 1;
  for (const TPoint3& c : corners) AddNode(run.model, c.X, c.Y, c.Z);
  // Members join nodes 1-2, 2-3, 3-4 and 4-1, closing the four corners into one panel.
  for (int k = 0; k < 4; ++k) AddMember(run.model, k + 1, (k + 1) % 4 + 1);
  run.dialog = [&run, region](TSlabRegions& work) {
    ApplySlabRegion(run.model, work, 1, SlabRegionOperation::Add, region, 0);
    return SlabDialogOk;
  };
  // This tool double launches the real program through RunProgram instead of returning a scripted
  // result.
  run.tool = [&run](const RunRequest& request) { return RunProgram(request, run.reporter); };
  ::setenv("QUORVAT_BATCH", "1", 1);
  run.Go();
  ::unsetenv("QUORVAT_BATCH");
}

TEST(SlabLoadRun, TheBuiltToolLoadsTheBeamsOfAOnePanelFloor) {
  SlabRun run;
  // A 6 x 4 m rectangle at z 3, with a region from level 3 to level 3 that covers it and a load of
  // -0.5.
  RunBuiltToolOnFourBeams(run, {{{0, 0, 3}, {6, 0, 3}, {6, 4, 3}, {0, 4, 3}}}, {3, 3, 0, 0, 6, 4, -0.5});
  EXPECT_TRUE(run.reporter.messages.empty()) << run.reporter.messages.front();
  // Every one of the four beams must receive at least one slab load in case 1.
  for (const TGraphLine& beam : run.model.Members) EXPECT_GT(beam.SlabLoads.Get(1).Count(), 0) << "beam " << beam.Number;
  EXPECT_TRUE(run.model.ModelModified);
  // The run ends by saying which file the loads came from.
  EXPECT_EQ(run.reporter.statusTexts.back(), FormatText(SlabText::LoadsTransferred, {run.model.ModelBaseName + ".ts"}));
}

// A panel the tool cannot share (a parallelogram of 6 x 4 m) is named after the run with its beams,
// level and the load not placed, and the case's load placed beside q x the region's area.
TEST(SlabLoadRun, ThePanelsTheToolPassedOverAreNamedAfterTheRun) {
  SlabRun run;
  // A parallelogram with a 6 m base and 4 m height, with a region from (0,0) to (7,4) around it.
  RunBuiltToolOnFourBeams(run, {{{0, 0, 3}, {6, 0, 3}, {7, 4, 3}, {1, 4, 3}}}, {3, 3, 0, 0, 7, 4, -0.5});
  ASSERT_EQ(run.reporter.messages.size(), 1u);
  // Worked numbers: the panel's share would be -0.5 x 24 = -12, but it is not placed; the region's
  // q x area is -0.5 x 28 = -14; the difference is 0 - (-14) = 14.
  EXPECT_EQ(run.reporter.messages[0],
            FormatText(SlabText::ToolNotes, {run.model.ModelBaseName + ".osa"}) +
                "\nTHTAI 1 VUNG 1 CAO DO 3 OS 1: DAM 2 3 4 1: KHONG PHAI HINH CHU NHAT, KHONG DON TAI -12"
                "\nTHTAI 1: TAI DA DON 0, Q x DIEN TICH VUNG -14, CHENH LECH 14");
}

}  // namespace
}  // namespace quorvat
