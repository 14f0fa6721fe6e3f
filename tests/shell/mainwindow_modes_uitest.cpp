// The installed program's modes and state as an engineer walks through them: a model reopened
// with its results, drawing mode's status line, level buttons and Save, Export to DXF over
// drawings already there, a button's hint over its command's completion text, New after a plane
// view, and which of the window's changes are announced.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>

#include <chrono>
#include <filesystem>
#include <functional>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/ProgramWindow.h"
#include "common/TestHome.h"
#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "modelfile/ModelFile.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingTexts.h"
#include "shell/UnitsDialogLogic.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/ViewWindow.h"
#include "core/ui/FormTranslation.h"
#include "shell/StatusTexts.h"

namespace {

using namespace quorvat;
namespace fs = std::filesystem;
using qvtest::TestHome;
using qvtest::WriteBytes;

// Two portal frames at y = 0 and y = 6 joined by two beams: an elevation XZ holds two levels.
void AddTwoFrames(Model& m) {
  qvtest::ModelBuilder b(m);
  for (int f = 0; f < 2; ++f) {
    const double y = 6.0 * f;
    const int j = 4 * f;
    b.Joint(j + 1, 0, y, 0);
    b.Joint(j + 2, 0, y, 3);
    b.Joint(j + 3, 6, y, 3);
    b.Joint(j + 4, 6, y, 0);
    b.Member(3 * f + 1, j + 1, j + 2);
    b.Member(3 * f + 2, j + 2, j + 3);
    b.Member(3 * f + 3, j + 4, j + 3);
  }
  b.Member(7, 2, 6);
  b.Member(8, 3, 7);
}

// A one-span beam the drawings show: arranged, and its drawing decided as it stands (Export draws
// only such members, and with none writes nothing).
void AddDrawableBeam(Model& m) {
  TDetailingMember beam;
  beam.Name = "B1";
  beam.Kind = 1;
  beam.Arranged = 1;
  beam.SupportCount = 2;
  beam.SpanCount = 1;
  beam.Supports[1].Position = 6.0;
  TDetailingSpan& span = beam.Spans[0];
  span.SectionB = 0.22;
  span.SectionH = 0.5;
  span.Length = 6.0;
  for (TStirrups& third : span.Stirrups) third = {6, 15.0};
  beam.Decisions = DecideDrawing(m, beam, StanceIndex(m));
  m.DetailingMembers.Add(beam);
}

class ModesTest : public qvtest::ProgramWindowTest {
 protected:
  bool Enabled(const char* name) {
    if (QMenu* menu = window.Menu(QString::fromLatin1(name))) return menu->menuAction()->isEnabled();
    return window.Action(QString::fromLatin1(name))->isEnabled();
  }
  QString FrontTitle() { return window.FrontViewWindow()->windowTitle(); }
  // The model named as a file of the test folder.
  void Name(const char* file) {
    model.ModelFileName = (TestHome() / file).string();
    model.ModelBaseName = (TestHome() / fs::path(file).stem()).string();
  }
};

// ---- a model reopened with its results -------------------------------------------------------

TEST_F(ModesTest, AModelReopenedWithItsResultsOnDiskOpensLockedWithTheResultMenu) {
  Model saved;
  ResetModel(saved);
  AddTwoFrames(saved);
  saved.LoadCaseCount = 1;
  saved.OutputSwitches[1] = true;  // design asked for: the run writes the design results too
  const std::string path = (TestHome() / "frames.QVM").string();
  ASSERT_TRUE(WriteModelFile(saved, path, reporter));
  fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string base = (TestHome() / "frames").string();
  WriteBytes(MemberForceFileName(base, 1), std::string(8 * MemberForceRecordSize, '\0'));
  WriteBytes(JointDisplacementFileName(base, 1), std::string(8 * JointResultRecordSize, '\0'));
  WriteBytes(ReactionFileName(base, 1), std::string(8 * JointResultRecordSize, '\0'));
  WriteBytes(EnvelopeFileName(base, 1), std::string(8 * MemberEnvelopeRecordSize, '\0'));
  WriteBytes(DesignResultFileName(base), "");
  std::vector<std::string> set;
  for (const std::string& file : {MemberForceFileName(base, 1), JointDisplacementFileName(base, 1),
                                  ReactionFileName(base, 1), EnvelopeFileName(base, 1), DesignResultFileName(base)})
    set.push_back(file);
  ASSERT_TRUE(WriteResultSetMark(base, set, IdentifyModelFile(path).value()));  // the run's last step

  window.program().services().openRecentFile(path);
  ASSERT_EQ(model.Members.size(), 8u);
  EXPECT_TRUE(model.ResultsLocked);
  EXPECT_TRUE(Enabled("MnKetqua"));
  EXPECT_FALSE(Enabled("MnSodo"));
  EXPECT_EQ(window.Action(QStringLiteral("BtKhoa"))->property("lockImage").toInt(), LockedLockImage);

  // Displacements older than the model file: not this model's results, the model opens unlocked.
  fs::last_write_time(JointDisplacementFileName(base, 1), fs::file_time_type::clock::now() - std::chrono::hours(2));
  window.program().services().openRecentFile(path);
  EXPECT_FALSE(model.ResultsLocked);
  EXPECT_FALSE(Enabled("MnKetqua"));
  EXPECT_TRUE(Enabled("MnSodo"));
  EXPECT_TRUE(reporter.messages.empty());
}

// ---- drawing mode ----------------------------------------------------------------------------

// The walk: results mode's elevation shows one frame of two, its double-click hint in the status
// line; drawing mode entered from there shows the same frame with the level buttons on and the
// hint gone.
TEST_F(ModesTest, DrawingModeDropsTheResultsHintAndStepsThroughTheFrames) {
  AddTwoFrames(model);
  window.Bt1CuasoClick();
  window.program().services().buildDisplacementFile = [](Model&, int, int) {};
  model.LoadCaseCount = 1;
  window.LockAfterRun();
  window.MnKQNoilucClick();
  ASSERT_EQ(window.Mode(), ShellMode::Results);
  window.SetViewXZ();
  EXPECT_EQ(FrontTitle(), QStringLiteral("XZ plane, Y=0"));
  window.SetStatusText(QStringLiteral("Double click a joint to see its displacements"));

  window.Action(QStringLiteral("MnKQBanve2"))->trigger();
  ASSERT_EQ(window.Mode(), ShellMode::Drawing);
  // The results' hint is gone; the status line says the drawing mode is on.
  EXPECT_EQ(window.StatusText(), UiText(TextId::DrawingModeStatus));
  EXPECT_EQ(FrontTitle(), QStringLiteral("XZ plane, Y=0"));
  EXPECT_TRUE(Enabled("BtZoomUp"));
  EXPECT_TRUE(Enabled("BtZoomDown"));
  window.SetViewXZ();  // the level chosen is kept, and so are the buttons
  EXPECT_TRUE(Enabled("BtZoomUp"));
  window.UnSelectClick();  // any change of the model re-enables the window's commands
  EXPECT_TRUE(Enabled("BtZoomUp"));
  window.RunCommand(QStringLiteral("BtZoomUpClick"));
  EXPECT_TRUE(FrontTitle().startsWith(QStringLiteral("XZ plane, Y=6"))) << FrontTitle().toStdString();

  window.BtZoom3DClick();  // the whole model again: nothing to step through
  EXPECT_FALSE(Enabled("BtZoomUp"));
  EXPECT_FALSE(Enabled("BtZoomDown"));
  window.SetViewXZ();  // offered by level afresh, in drawing mode too
  EXPECT_TRUE(Enabled("BtZoomUp"));
}

// The window's changes of the model go through the edit door: its own view state (the level a
// plane view offers, the end of a pick, the active view) is not announced, for the view it changes
// repaints itself; a lock or mode change is announced once, and none of them marks the model modified.
TEST_F(ModesTest, ViewStateIsUnannouncedAndEachModeChangeAnnouncedOnce) {
  AddTwoFrames(model);
  window.Bt1CuasoClick();
  window.program().services().buildDisplacementFile = [](Model&, int, int) {};
  model.LoadCaseCount = 1;
  model.CurrentLoadCase = 1;
  std::vector<ModelChanges> heard;
  const int ticket = window.program().changes().Listen([&heard](ModelChanges what) { heard.push_back(what); });
  struct Step {
    const char* what;
    std::function<void()> run;
    std::vector<ModelChanges> announced;
  };
  const Step steps[] = {
      {"elevation offered by level", [&] { window.SetViewXZ(); }, {}},
      {"fit", [&] { window.BtZoomAllClick(); }, {}},
      {"pick ended", [&] { window.ClearMousecontrol(); }, {}},
      {"3D: the whole model again", [&] { window.BtZoom3DClick(); }, {}},
      {"lock after a run", [&] { window.LockAfterRun(); }, {ChangeLock | ChangeResults}},
      {"results mode", [&] { window.MnKQNoilucClick(); }, {ChangeSelection, ChangeDisplay}},
      {"back to model mode", [&] { window.MnReturnClick(); }, {ChangeDisplay | ChangeSelection}},
      {"drawing mode", [&] { window.MnKQBanveClick(); }, {ChangeDisplay, ChangeSelection}},
      {"exit drawing mode", [&] { window.FileExit1Execute(); }, {ChangeDisplay | ChangeSelection}},
  };
  for (const Step& step : steps) {
    heard.clear();
    step.run();
    EXPECT_EQ(heard, step.announced) << step.what;
    EXPECT_FALSE(model.ModelModified) << step.what;
  }
  EXPECT_EQ(window.Mode(), ShellMode::Model);
  EXPECT_TRUE(model.ResultsLocked);
  window.program().changes().Forget(ticket);
}

// Ctrl+S is the File menu's Save in both modes that have one; in drawing mode it saves the model
// with its side files, and the title's unsaved mark goes. These frames have no arranged member, so
// no drawing job is written: the message says why, and no empty job takes the place of one.
TEST_F(ModesTest, CtrlSSavesEverythingInModelAndDrawingModes) {
  AddTwoFrames(model);
  Name("saved.QVM");
  EXPECT_EQ(window.Action(QStringLiteral("GhiKQve"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
  window.resize(800, 600);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto modify = [&] { window.program().edit().ApplyAlways(ChangeDetailing, [](Model&) {}); };

  modify();
  ASSERT_TRUE(window.windowTitle().endsWith(QStringLiteral(" *")));
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(model.ModelModified) << "model mode";
  EXPECT_FALSE(window.windowTitle().endsWith(QStringLiteral(" *")));
  EXPECT_TRUE(fs::exists(model.ModelFileName));

  window.RunCommand(QStringLiteral("MnKQBanveClick"));
  ASSERT_EQ(window.Mode(), ShellMode::Drawing);
  fs::remove(model.ModelFileName);
  modify();
  ASSERT_TRUE(window.windowTitle().endsWith(QStringLiteral(" *")));
  QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(model.ModelModified) << "drawing mode";
  EXPECT_FALSE(window.windowTitle().endsWith(QStringLiteral(" *")));
  for (const char* ending : {".QVM", ".dnv", ".dam"}) {
    EXPECT_TRUE(fs::exists(model.ModelBaseName + ending)) << ending;
  }
  EXPECT_FALSE(fs::exists(model.ModelBaseName + ".dlt"));
  EXPECT_NE(window.StatusText().indexOf(QStringLiteral("saved.dam")), -1) << window.StatusText().toStdString();
  EXPECT_EQ(reporter.messages.size(), 1u);
}

// The drawing mode's Save stops with the program's Save: nothing of the drawing job is written
// when the model could not be saved, and the mark stays.
TEST(DrawingModeSave, AFailedModelSaveWritesNoJob) {
  Model model;
  model.ModelFileName = (TestHome() / "m.QVM").string();
  model.ModelBaseName = (TestHome() / "m").string();
  model.ModelModified = true;
  qvtest::RecordingReporter reporter;
  EXPECT_FALSE(SaveModelAndDrawingResults(model, reporter, [](const std::vector<std::string>&) { return false; }));
  EXPECT_FALSE(SaveModelAndDrawingResults(model, reporter, {}));
  EXPECT_FALSE(fs::exists(TestHome() / "m.dlt"));
  EXPECT_TRUE(model.ModelModified);
  EXPECT_TRUE(reporter.statusTexts.empty());
}

// ---- Export to DXF over drawings already there -----------------------------------------------

TEST_F(ModesTest, ExportToDxfKeepsTheDrawingsBesideTheModelWhenTheAnswerIsNo) {
  AddTwoFrames(model);
  AddDrawableBeam(model);
  Name("job.QVM");
  const fs::path beams = TestHome() / "job_dam.dxf";
  WriteBytes(beams, "OLD");
  window.RunCommand(QStringLiteral("MnKQBanveClick"));
  reporter.answers = {false};
  window.RunCommand(QStringLiteral("MnXuatraDXFClick"));
  ASSERT_EQ(reporter.questions.size(), 1u);
  EXPECT_EQ(reporter.questions[0], ReplaceDrawingsQuestion({beams.string()}));
  EXPECT_NE(reporter.questions[0].find("job_dam.dxf"), std::string::npos);
  EXPECT_EQ(qvtest::ReadBytes(beams), "OLD");
  EXPECT_FALSE(fs::exists(TestHome() / "job.dlt")) << "nothing written";
  EXPECT_EQ(window.StatusText().toStdString(), GetText(DrawingText::DrawingsKept));
  EXPECT_TRUE(reporter.messages.empty());
}

TEST(ExportDrawingsAfterAsking, AsksOnlyOverDrawingsThatStand) {
  const struct {
    const char* what;
    std::vector<const char* > drawings;  // beside the model before the export
    std::deque<bool> answers;
    bool started;
    DrawingExportEnd end;
  } cases[] = {
      {"no drawing yet: nothing asked", {}, {}, true, DrawingExportEnd::Drawn},
      {"a beam drawing, yes", {"e_dam.dxf"}, {true}, true, DrawingExportEnd::Drawn},
      {"beams in two parts and columns, no", {"e_dam.dxf", "e_dam2.dxf", "e_cot.dxf"}, {false}, false,
       DrawingExportEnd::Declined},
  };
  for (const auto& c : cases) {
    fs::remove_all(TestHome() / "e");
    fs::create_directories(TestHome() / "e");
    Model model;
    model.WorkFolder = TestHome().string();
    model.ModelFileName = (TestHome() / "e" / "e.QVM").string();
    model.ModelBaseName = (TestHome() / "e" / "e").string();
    for (const char* name : c.drawings) WriteBytes(TestHome() / "e" / name, "OLD");
    AddDrawableBeam(model);
    qvtest::RecordingReporter reporter;
    reporter.answers = c.answers;
    bool started = false;
    const auto start = [&](const RunRequest&) {
      started = true;
      return RunResult{true, true, 0};
    };
    EXPECT_EQ(ExportDrawingsAfterAsking(model, reporter, start), c.end) << c.what;
    EXPECT_EQ(started, c.started) << c.what;
    EXPECT_EQ(reporter.questions.size(), c.drawings.empty() ? 0u : 1u) << c.what;
    for (const char* name : c.drawings) {
      if (!c.started) {
        EXPECT_EQ(qvtest::ReadBytes(TestHome() / "e" / name), "OLD") << c.what;
      }
      if (!reporter.questions.empty()) {
        EXPECT_NE(reporter.questions[0].find(name), std::string::npos) << c.what;
      }
    }
    EXPECT_EQ(fs::exists(TestHome() / "e" / "e.dlt"), c.started) << c.what;
  }
}

// ---- a button's hint over its command's status text ------------------------------------------

TEST_F(ModesTest, AButtonsHintNeverCoversWhatACommandSaid) {
  QAction* run = window.Action(QStringLiteral("BtTinhToan"));
  QAction* zoomAll = window.Action(QStringLiteral("BtZoomAll"));
  ASSERT_FALSE(run->statusTip().isEmpty());
  window.SetCommand(QStringLiteral("MnTinhtoanClick"), [this] { window.SetStatusText(QStringLiteral("Analysis finished")); });
  const auto tip = [this](const QString& text) {
    QStatusTipEvent event(text);
    QApplication::sendEvent(&window, &event);
  };
  tip(run->statusTip());  // the mouse comes to rest on the button
  ASSERT_EQ(window.statusBar()->currentMessage(), run->statusTip());
  run->trigger();
  // The completion takes the place of the hint at once (also when no leave event ever comes, as
  // under a message box that closes).
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
  // Neither the button's own hint nor another's covers it afterwards.
  for (QAction* button : {run, zoomAll}) {
    tip(button->statusTip());
    EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty()) << button->objectName().toStdString();
    tip(QString());
  }
  EXPECT_EQ(window.StatusText(), QStringLiteral("Analysis finished"));

  // With nothing said, hints show; a command that says nothing leaves its button's hint alone.
  window.SetStatusText(QString());
  tip(zoomAll->statusTip());
  EXPECT_EQ(window.statusBar()->currentMessage(), zoomAll->statusTip());
  tip(QString());
  zoomAll->trigger();
  tip(zoomAll->statusTip());
  EXPECT_EQ(window.statusBar()->currentMessage(), zoomAll->statusTip());
}

// ---- New after a plane view ------------------------------------------------------------------

TEST_F(ModesTest, NewStartsInThreeDWithoutTheOldPlane) {
  AddTwoFrames(model);
  window.Bt1CuasoClick();
  window.SetViewXZ();
  ASSERT_EQ(FrontTitle(), QStringLiteral("XZ plane, Y=0"));
  ASSERT_TRUE(Enabled("BtZoomUp"));
  auto* files = window.findChild<FileCommandsUi*>();
  ASSERT_NE(files, nullptr);
  files->SetUnitsChooser([] { return std::optional<UnitsChoice>(UnitsChoice{}); });
  window.RunCommand(QStringLiteral("FileNewItemClick"));
  ASSERT_TRUE(model.Nodes.empty());
  EXPECT_EQ(FrontTitle(), QStringLiteral("3D"));
  EXPECT_EQ(window.View(1)->Theta(), 60);
  EXPECT_EQ(window.View(1)->Phi(), 330);
  for (const std::string& range : model.ViewRange) EXPECT_TRUE(range.empty());
  EXPECT_FALSE(Enabled("BtZoomUp"));
  EXPECT_FALSE(Enabled("BtZoomDown"));
}

}  // namespace
