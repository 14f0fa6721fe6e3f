// The main window: creation, view windows, modes and lock, keys and pop-up of a view window,
// the About box and closing.
#include <gtest/gtest.h>

#include <QKeySequence>

#include <QAction>
#include <QLabel>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <deque>
#include <filesystem>
#include <functional>

#include "ProgramInstall.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "shell/HelpPages.h"
#include "shell/HelpTexts.h"
#include "shell/UnitsDialogLogic.h"
#include "shell/ui/AboutBox.h"
#include "common/ModelBuilder.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ModelViewControl.h"
#include "shell/ui/ViewWindow.h"
#include "textedit/ui/EditTextWindow.h"
#include "textedit/ui/LineNumberEditor.h"
#include "textedit/ui/ShowTextFile.h"
#include "shell/ShellTexts.h"
#include "view/ResultCommands.h"

namespace {

using namespace quorvat;
namespace fs = std::filesystem;

// A model view that records what the main window asks of it.
class RecordingView : public ModelViewControl {
 public:
  using ModelViewControl::ModelViewControl;
  // Counts ZoomExtents calls and keeps the last margin, so a test can tell whether a command
  // re-fitted the view; OutputView records each target in call order.
  void ZoomExtents(int margin) override {
    ++zooms;
    lastMargin = margin;
  }
  void OutputView(int target) override { outputs.push_back(target); }
  int zooms = 0;
  int lastMargin = 0;
  std::vector<int> outputs;
};

class MainWindowTest : public ::testing::Test {
 protected:
  // Vietnamese is set before each test because most expectations compare Vietnamese texts. The
  // redirect sends message boxes and questions to the recording reporter, whose preset answers
  // drive the dialogs.
  void SetUp() override {
    SetCurrentLanguage(LanguageVietnamese);
    SetBoxRedirect(&reporter);
  }
  void TearDown() override {
    // The redirect is removed and the language reset, so no test leaves its reporter or language
    // to the tests after it.
    SetBoxRedirect(nullptr);
    SetCurrentLanguage(LanguageVietnamese);
  }
  static void UseRecordingViews(MainWindow& w) {
    // ViewOf uses static_cast to RecordingView, so each test that reads the counters installs this
    // factory before it opens any view window.
    w.SetModelViewFactory([](const Model& model, int slot, QWidget* parent) -> ModelViewControl* {
      return new RecordingView(model, slot, parent);
    });
  }

  // A portal frame of four joints and three members, all selected.
  static void AddPortal(Model& m) {
    qvtest::ModelBuilder(m).Portal(6, 3);
    for (auto& member : m.Members) member.Selected = 1;
  }

  // The portal, named as a file of the test folder, with `loadCases` load cases.
  void AddNamedPortal(MainWindow&, int loadCases) {
    // The fixture's model is the one the window was built on; tests read these changes back
    // through w.model().
    AddPortal(model);
    model.LoadCaseCount = loadCases;
    // Both names point into the test home folder, which is where StaleResultsAreNotShown places
    // portal.c1 beside the model file.
    model.ModelFileName = (qvtest::TestHome() / "portal.QVM").string();
    model.ModelBaseName = (qvtest::TestHome() / "portal").string();
  }

  RecordingView* ViewOf(MainWindow& w, int slot) { return static_cast<RecordingView*>(w.View(slot)); }

  static QStringList BarTitles(MainWindow& w) {
    QStringList titles;
    for (QAction* a : w.menuBar()->actions()) titles << a->text();
    return titles;
  }

  static bool Enabled(MainWindow& w, const char* name) {
    // A name is looked up first as a menu, whose enabled state is that of its menu action, and
    // otherwise as a plain action.
    if (QMenu* menu = w.Menu(QString::fromLatin1(name))) return menu->menuAction()->isEnabled();
    return w.Action(QString::fromLatin1(name))->isEnabled();
  }

  static bool Visible(MainWindow& w, const char* name) { return w.Action(QString::fromLatin1(name))->isVisible(); }

  qvtest::RecordingReporter reporter;
  Model model;
};

TEST_F(MainWindowTest, CreationShowsTheModelBarWithModelCommandsDisabled) {
  MainWindow w(model);
  InstallProgram(w);  // the buttons follow the rules of the installed commands
  UseRecordingViews(w);
  EXPECT_EQ(w.Mode(), ShellMode::Model);
  EXPECT_EQ(BarTitles(w).first(), QStringLiteral("Tệp"));
  // The model-mode bar has 14 menus. The commands listed below stay disabled until
  // EnableModelCommands is called, which later tests do before they expect them on.
  EXPECT_EQ(BarTitles(w).size(), 14);
  for (const char* name : {"FileSaveItem", "MnXem", "MnChon", "MnSodo", "MnTaitrong", "MnKetqua", "MnPhanTich",
                           "BtSave", "Bt1Cuaso", "BtZoomAll", "BtZoomUp", "BtKhoa", "BtTinhToan", "BtInAn"}) {
    EXPECT_FALSE(Enabled(w, name)) << name;
  }
  EXPECT_TRUE(Enabled(w, "FileNewItem"));
  EXPECT_TRUE(Enabled(w, "FileOpenItem"));
  EXPECT_FALSE(w.EditToolbarShown());
  EXPECT_FALSE(Visible(w, "BtSodo"));
  EXPECT_FALSE(Visible(w, "btBdChitiet"));
  EXPECT_TRUE(Visible(w, "BtNew"));
  EXPECT_TRUE(w.Action(QStringLiteral("MnKQBanve"))->isVisible());  // drawing mode is reachable
  EXPECT_EQ(w.KeptCaption(), QStringLiteral("Quorvat - Chương trình phân tích, thiết kế kết cấu hỗn hợp"));
  // The work folder and a non-empty steel library are already set when the window is constructed.
  EXPECT_EQ(w.model().WorkFolder, qvtest::TestHome().string());
  EXPECT_FALSE(w.model().SteelLibrary.empty());
}

TEST_F(MainWindowTest, OneWindowWithOneOpenDoesNothing) {
  MainWindow w(model);
  UseRecordingViews(w);
  // The first click opens the single view window. A second click with that window already open
  // keeps the same control and makes no new ZoomExtents call.
  w.Bt1CuasoClick();
  ASSERT_EQ(w.ViewWindowCount(), 1);
  ModelViewControl* first = w.View(1);
  const int zooms = ViewOf(w, 1)->zooms;
  w.Bt1CuasoClick();
  EXPECT_EQ(w.View(1), first);
  EXPECT_EQ(ViewOf(w, 1)->zooms, zooms);  // no re-fit

  // With two windows, view 2 becomes active, view 1 is fitted with margin 20, and view 2 gets the
  // 3D angles 60/330, the same ones PlaneViewFor gives for ThreeD.
  w.Bt2CuasoClick();
  ASSERT_EQ(w.ViewWindowCount(), 2);
  EXPECT_NE(w.View(1), nullptr);
  EXPECT_NE(w.View(2), nullptr);
  EXPECT_EQ(w.model().ActiveView, 2);
  EXPECT_EQ(ViewOf(w, 1)->lastMargin, 20);
  EXPECT_EQ(w.View(2)->Theta(), 60);
  EXPECT_EQ(w.View(2)->Phi(), 330);

  w.Bt1CuasoClick();  // from two: both freed, one new
  ASSERT_EQ(w.ViewWindowCount(), 1);
  EXPECT_EQ(w.View(2), nullptr);
  EXPECT_EQ(w.model().ActiveView, 1);
}

TEST_F(MainWindowTest, ModelPlaneTurnsTheNewViewAndNamesTheWindow) {
  MainWindow w(model);
  UseRecordingViews(w);
  // ModelPlane is read when the view is created: "XZ" gives theta 90 and phi 0, as PlaneViewFor
  // does for that plane.
  model.ModelPlane = "XZ";
  w.Bt1CuasoClick();
  EXPECT_EQ(w.View(1)->Theta(), 90);
  EXPECT_EQ(w.View(1)->Phi(), 0);
  EXPECT_EQ(w.FrontViewWindow()->windowTitle(), QStringLiteral("Xem XZ"));
  // Index 2 of ViewRange is the XY level, so SetViewXY puts it in the caption and turns phi to
  // 270; BtZoom3DClick then restores the 3D caption and theta 60.
  model.ViewRange[2] = "3.000";
  w.SetViewXY();
  EXPECT_EQ(w.FrontViewWindow()->windowTitle(), QStringLiteral("Xem XY, Z=3.000"));
  EXPECT_EQ(w.View(1)->Phi(), 270);
  w.BtZoom3DClick();
  EXPECT_EQ(w.FrontViewWindow()->windowTitle(), QStringLiteral("Xem 3D"));
  EXPECT_EQ(w.View(1)->Theta(), 60);
}

TEST_F(MainWindowTest, ActiveMovesTheFocusOnlyInTheMiddleOfATwoPointPick) {
  MainWindow w(model);
  UseRecordingViews(w);
  w.Bt2CuasoClick();
  Model& m = model;
  m.ActiveView = 2;
  m.LastMouseView = 2;
  // With 0 or 2 picks, activating view 1 leaves ActiveView at 2; the focus moves only between the
  // first and second point of a pick.
  for (int picks : {0, 2}) {
    m.PickCount = picks;
    w.Active(1);
    EXPECT_EQ(m.ActiveView, 2) << picks;
  }
  m.PickCount = 1;
  // With one pick, activating the view the mouse last left changes nothing, while activating view
  // 1 moves both ActiveView and the MDI area's active subwindow.
  w.Active(2);  // the view the mouse left last: nothing
  EXPECT_EQ(m.ActiveView, 2);
  w.Active(1);
  EXPECT_EQ(m.ActiveView, 1);
  EXPECT_EQ(static_cast<ViewWindow*>(w.mdiArea()->activeSubWindow())->View(), w.View(1));
}

TEST_F(MainWindowTest, TheLockComesFromARunAndUnlockingAsks) {
  MainWindow w(model);
  InstallProgram(w);  // the buttons follow the rules of the installed commands
  UseRecordingViews(w);
  AddNamedPortal(w, 0);
  w.EnableModelCommands();
  w.ShowEditToolbar(true);
  // Enabling is applied again after the model commands are enabled and the edit toolbar shown, so
  // the checks that follow see both changes.
  w.ApplyEnabling();
  EXPECT_TRUE(Enabled(w, "MnSodo"));
  EXPECT_FALSE(Enabled(w, "MnKetqua"));
  EXPECT_FALSE(Enabled(w, "BtKhoa"));  // the lock button alone never locks
  EXPECT_TRUE(Enabled(w, "SBt5"));
  // A click on the lock while unlocked asks nothing and does not lock; only LockAfterRun sets
  // ResultsLocked.
  w.BtKhoaClick();
  EXPECT_FALSE(w.model().ResultsLocked);
  EXPECT_TRUE(reporter.questions.empty());

  // While locked, the model-editing menus and the edit buttons SBt5 and SBt20 are off, the viewing
  // and results menus stay on, and the lock button's lockImage property is 32.
  w.LockAfterRun();
  EXPECT_TRUE(w.model().ResultsLocked);
  for (const char* menu : {"MnSodo", "MnVatlieu", "MnTietdien", "MnDKBien", "MnPTdacbiet", "MnTaitrong", "MnThietke"}) {
    EXPECT_FALSE(Enabled(w, menu)) << menu;
  }
  for (const char* open : {"MnTep", "MnXem", "MnChon", "MnPhanTich", "MnLuachon", "MnKetqua"}) {
    EXPECT_TRUE(Enabled(w, open)) << open;
  }
  EXPECT_EQ(w.Action(QStringLiteral("BtKhoa"))->property("lockImage").toInt(), 32);
  EXPECT_FALSE(Enabled(w, "SBt5"));
  EXPECT_FALSE(Enabled(w, "SBt20"));

  // Answering no leaves the model locked with the same image. Answering yes unlocks it, switches
  // the editing menus back on, turns MnKetqua off and sets lockImage to 31. One question is asked
  // for each click made while locked, two in all.
  reporter.answers = {false};
  w.BtKhoaClick();
  EXPECT_TRUE(w.model().ResultsLocked);
  EXPECT_FALSE(Enabled(w, "MnSodo"));
  EXPECT_TRUE(Enabled(w, "MnKetqua"));
  EXPECT_EQ(w.Action(QStringLiteral("BtKhoa"))->property("lockImage").toInt(), 32);

  reporter.answers = {true};
  w.BtKhoaClick();
  EXPECT_FALSE(w.model().ResultsLocked);
  EXPECT_TRUE(Enabled(w, "MnSodo"));
  EXPECT_FALSE(Enabled(w, "MnKetqua"));
  EXPECT_EQ(w.Action(QStringLiteral("BtKhoa"))->property("lockImage").toInt(), 31);
  EXPECT_TRUE(Enabled(w, "SBt5"));
  EXPECT_EQ(reporter.questions.size(), 2u);
}

TEST_F(MainWindowTest, ResultsModeAndBack) {
  MainWindow w(model);
  InstallProgram(w);  // the buttons follow the rules of the installed commands
  UseRecordingViews(w);
  AddNamedPortal(w, 2);
  w.EnableModelCommands();
  w.ShowEditToolbar(true);
  std::vector<int> built;
  // Each call is recorded as k*10+n. With 2 load cases, entering results yields 12 and 22, that is
  // calls (1,2) and (2,2): one for each case, with n equal to the case count.
  w.program().services().buildDisplacementFile = [&](Model&, int k, int n) { built.push_back(k * 10 + n); };
  w.LockAfterRun();

  w.MnKQNoilucClick();
  EXPECT_EQ(w.Mode(), ShellMode::Results);
  EXPECT_EQ(built, (std::vector<int>{12, 22}));
  EXPECT_EQ(BarTitles(w).first(), QStringLiteral("Tệp"));
  // Results mode has 8 menus. The model toolbar buttons are hidden, print and BtSodo are shown,
  // the title line is set, one view window remains, case 1 is current and no member is selected.
  EXPECT_EQ(BarTitles(w).size(), 8);
  EXPECT_TRUE(BarTitles(w).contains(QStringLiteral("Biểu đồ")));
  EXPECT_FALSE(Visible(w, "BtNew"));
  EXPECT_FALSE(Visible(w, "BtKhoa"));
  EXPECT_FALSE(Visible(w, "Bt1Cuaso"));
  EXPECT_TRUE(Visible(w, "BtInAn"));
  EXPECT_TRUE(Visible(w, "BtSodo"));
  EXPECT_EQ(w.ResultsTitle(), QStringLiteral("        QUORVAT - Sơ đồ tải trọng"));
  EXPECT_EQ(w.ViewWindowCount(), 1);
  EXPECT_EQ(w.model().CurrentLoadCase, 1);
  for (const auto& member : w.model().Members) EXPECT_EQ(member.Selected, 0);

  // A member is selected during results mode, just before the return.
  model.Members[0].Selected = 1;
  w.MnReturnClick();
  EXPECT_EQ(w.Mode(), ShellMode::Model);
  EXPECT_TRUE(w.ResultsTitle().isEmpty());  // the title line follows the mode
  EXPECT_EQ(BarTitles(w).size(), 14);
  // The loads go on in a case of the model: the one current before, else the first.
  EXPECT_EQ(w.model().CurrentLoadCase, 1);
  EXPECT_TRUE(w.model().ShowLoadDiagram);
  EXPECT_TRUE(w.model().ResultsLocked);  // the model stays locked
  EXPECT_TRUE(Visible(w, "BtNew"));
  EXPECT_FALSE(Visible(w, "BtSodo"));

  // Drawing mode from the visible item, and the exit command back from it.
  w.Action(QStringLiteral("MnKQBanve"))->trigger();
  EXPECT_EQ(w.Mode(), ShellMode::Drawing);
  EXPECT_TRUE(BarTitles(w).contains(QStringLiteral("Cấu kiện")));
  EXPECT_FALSE(Visible(w, "BtSodo"));
  EXPECT_FALSE(Enabled(w, "SBt3"));  // joints are not picked in drawing mode while locked
  w.FileExit1Execute();
  EXPECT_EQ(w.Mode(), ShellMode::Model);

  // Leaving results mode by the exit command, and a new model, clear the title line too.
  w.MnKQNoilucClick();
  ASSERT_EQ(w.Mode(), ShellMode::Results);
  ASSERT_FALSE(w.ResultsTitle().isEmpty());
  w.FileExit1Execute();
  EXPECT_EQ(w.Mode(), ShellMode::Model);
  EXPECT_TRUE(w.ResultsTitle().isEmpty());
  w.SetResultsTitle(QStringLiteral("        QUORVAT - Sơ đồ tải trọng"));
  w.ShowNewModel();
  EXPECT_TRUE(w.ResultsTitle().isEmpty());
}

TEST_F(MainWindowTest, StaleResultsAreNotShown) {
  MainWindow w(model);
  UseRecordingViews(w);
  AddNamedPortal(w, 1);
  // The model file is given content so that it has a write time. portal.c1 is backdated one hour
  // before it, and then MnKQNoilucClick stays in model mode and reports one message naming
  // portal.c1.
  qvtest::WriteBytes(w.model().ModelFileName, "x");
  w.EnableModelCommands();
  w.LockAfterRun();
  // A results file that appears older than the model that was analysed.
  const fs::path old = qvtest::TestHome() / "portal.c1";
  qvtest::WriteBytes(old, "old");
  fs::last_write_time(old, fs::last_write_time(w.model().ModelFileName) - std::chrono::hours(1));
  w.MnKQNoilucClick();
  EXPECT_EQ(w.Mode(), ShellMode::Model);
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("portal.c1"), std::string::npos);
}

TEST_F(MainWindowTest, DeleteKeyDeletesOnlyWhileUnlocked) {
  MainWindow w(model);
  UseRecordingViews(w);
  // AddPortal selects all members. Delete pressed while locked changes nothing; unlocked, it
  // removes every member and, with no plate holding them, every joint, and marks the model
  // modified.
  AddPortal(model);
  w.Bt1CuasoClick();
  QWidget* view = w.View(1);
  model.ResultsLocked = true;
  QTest::keyClick(view, Qt::Key_Delete);
  EXPECT_EQ(w.model().Members.size(), 3u);
  EXPECT_FALSE(w.model().ModelModified);

  model.ResultsLocked = false;
  QTest::keyClick(view, Qt::Key_Delete);
  EXPECT_TRUE(w.model().Members.empty());
  EXPECT_TRUE(w.model().Nodes.empty());
  EXPECT_TRUE(w.model().ModelModified);
}

TEST_F(MainWindowTest, ViewWindowKeysAndPopupReachTheMainWindow) {
  MainWindow w(model);
  UseRecordingViews(w);
  w.EnableModelCommands();
  w.Bt2CuasoClick();
  std::vector<QString> ran;
  // SetCommand replaces the command stored under a name. N in view 1 and Shift+T in view 2 run
  // those commands in order, so keys from either view reach the main window's commands.
  w.SetCommand(QStringLiteral("MnChonnutDiemClick"), [&] { ran.push_back(QStringLiteral("joints")); });
  w.SetCommand(QStringLiteral("MnChonPTThanhDiemClick"), [&] { ran.push_back(QStringLiteral("members")); });
  QTest::keyClick(w.View(1), Qt::Key_N);
  QTest::keyClick(w.View(2), Qt::Key_T, Qt::ShiftModifier);
  EXPECT_EQ(ran, (std::vector<QString>{QStringLiteral("joints"), QStringLiteral("members")}));

  // Activating view 2 and choosing "Tất cả" of its pop-up zooms view 2.
  auto* window1 = qobject_cast<ViewWindow*>(w.View(1)->parentWidget());
  auto* window2 = qobject_cast<ViewWindow*>(w.View(2)->parentWidget());
  ASSERT_NE(window1, nullptr);
  ASSERT_NE(window2, nullptr);
  // Window 1 is activated first so that activating window 2 is a real change, and ActiveView
  // follows it to 2.
  w.mdiArea()->setActiveSubWindow(window1);
  w.mdiArea()->setActiveSubWindow(window2);
  EXPECT_EQ(w.model().ActiveView, 2);
  const int zooms1 = ViewOf(w, 1)->zooms;
  const int zooms2 = ViewOf(w, 2)->zooms;
  // The pop-up has 7 items. Item 2 zooms only the view of its own window, which is why view 1's
  // count is unchanged.
  const auto items = window2->PopupMenu()->actions();
  ASSERT_EQ(items.size(), 7);
  EXPECT_EQ(items[2]->text(), QStringLiteral("Tất cả"));
  items[2]->trigger();
  EXPECT_EQ(ViewOf(w, 2)->zooms, zooms2 + 1);
  EXPECT_EQ(ViewOf(w, 1)->zooms, zooms1);

  // Rotate mode is set on both views and a status hint appears; item 0 then resets view 2 to
  // mcNone and clears the status text.
  items[5]->trigger();  // "Xoay"
  EXPECT_EQ(w.View(1)->MouseControl(), mcRotate);
  EXPECT_EQ(w.View(2)->MouseControl(), mcRotate);
  EXPECT_FALSE(w.StatusText().isEmpty());
  items[0]->trigger();  // "Thoát"
  EXPECT_EQ(w.View(2)->MouseControl(), mcNone);
  EXPECT_TRUE(w.StatusText().isEmpty());

  // A maximized view window shows no caption.
  w.show();
  window2->showMaximized();
  EXPECT_TRUE(window2->windowTitle().isEmpty());
  SwitchLanguage(LanguageEnglish);  // an emptied caption stays empty in the other language
  EXPECT_TRUE(window2->windowTitle().isEmpty());
  SwitchLanguage(LanguageVietnamese);
}

TEST_F(MainWindowTest, AClosedViewWindowLeavesTheOtherToTheCommands) {
  MainWindow w(model);
  UseRecordingViews(w);
  w.EnableModelCommands();
  w.Bt2CuasoClick();
  auto* window2 = qobject_cast<ViewWindow*>(w.View(2)->parentWidget());
  // close() deletes the view window later, so posted deferred deletions are processed before the
  // counts are read. After that, commands act on view 1 with no second window.
  window2->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(w.ViewWindowCount(), 1);
  EXPECT_EQ(w.View(2), nullptr);
  EXPECT_EQ(w.ActiveViewControl(), w.View(1));
  w.BtZoomAllClick();  // acts on the view that is left
  w.Redraw();
  w.Bt1CuasoClick();  // one window is open already
  EXPECT_EQ(w.ViewWindowCount(), 1);
}

TEST_F(MainWindowTest, OnlyModeButtonsStayPressedAndOnlyWhileTheirModeIsOn) {
  MainWindow w(model);
  UseRecordingViews(w);
  w.EnableModelCommands();
  w.Bt1CuasoClick();
  const QStringList modeButtons = {"BtZoomPre", "BtZoomPan", "BtZoomRotate", "BtZoomWin"};
  // Across every toolbar, only the four mouse-mode buttons are checkable; every other action is a
  // plain command.
  for (auto* bar : w.findChildren<QToolBar*>()) {
    for (QAction* action : bar->actions()) {
      EXPECT_EQ(action->isCheckable(), modeButtons.contains(action->objectName())) << action->objectName().toStdString();
    }
  }
  const auto pressed = [&w, &modeButtons] {
    QStringList names;
    for (const QString& name : modeButtons) {
      if (w.Action(name)->isChecked()) names << name;
    }
    return names;
  };
  w.Action(QStringLiteral("BtZoomRotate"))->trigger();
  EXPECT_EQ(pressed(), QStringList{"BtZoomRotate"});
  EXPECT_EQ(w.View(1)->MouseControl(), mcRotate);
  w.Action(QStringLiteral("BtZoomPan"))->trigger();
  EXPECT_EQ(pressed(), QStringList{"BtZoomPan"});
  // A second trigger would normally uncheck a checkable action. Here it stays pressed because the
  // pan mode is still on, so the pressed state follows the view's mouse mode, not the click.
  w.Action(QStringLiteral("BtZoomPan"))->trigger();  // clicked again: the mode stays on, so does the button
  EXPECT_EQ(pressed(), QStringList{"BtZoomPan"});
  EXPECT_EQ(w.View(1)->MouseControl(), mcMove);
  w.Action(QStringLiteral("BtZoomAll"))->trigger();  // a command button
  EXPECT_FALSE(w.Action(QStringLiteral("BtZoomAll"))->isChecked());
  // Running ClearMousecontrol as a command releases every mode button.
  w.RunCommand(QStringLiteral("ClearMousecontrol"));  // Esc in a view ends the mode
  EXPECT_TRUE(pressed().isEmpty());
  // With BtZoomWinClick replaced by an empty command, triggering the button leaves it unpressed,
  // because the pressed state comes only from a mode that actually starts.
  w.SetCommand(QStringLiteral("BtZoomWinClick"), [] {});  // a command that does not start its mode
  w.Action(QStringLiteral("BtZoomWin"))->trigger();
  EXPECT_TRUE(pressed().isEmpty());
}

TEST_F(MainWindowTest, CommandsNotYetInstalledSaySo) {
  MainWindow w(model);
  UseRecordingViews(w);
  SwitchLanguage(LanguageEnglish);
  // With no command set under "MnTruonghoptaiClick", the action reports "Underconstruction!" in
  // English. Once SetCommand fills that name, the SBt9 edit button runs the same command once.
  w.Action(QStringLiteral("MnTruonghoptai"))->trigger();
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_EQ(reporter.messages[0], "Underconstruction!");
  int runs = 0;
  w.SetCommand(QStringLiteral("MnTruonghoptaiClick"), [&] { ++runs; });
  w.Action(QStringLiteral("SBt9"))->trigger();  // the edit toolbar's button runs the same command
  EXPECT_EQ(runs, 1);
}

TEST_F(MainWindowTest, LanguageSwitchRetranslatesMenusAndButtons) {
  MainWindow w(model);
  UseRecordingViews(w);
  EXPECT_EQ(w.Menu(QStringLiteral("MnTaitrong"))->title(), QStringLiteral("Tải trọng"));
  SwitchLanguage(LanguageEnglish);
  EXPECT_EQ(w.Menu(QStringLiteral("MnTaitrong"))->title(), QStringLiteral("Load"));
  // Bieudo1 belongs to results mode and is not on the model bar, yet it is retranslated as well.
  EXPECT_EQ(w.Menu(QStringLiteral("Bieudo1"))->title(), QStringLiteral("Diagram"));  // a hidden mode's menu too
  EXPECT_EQ(w.Action(QStringLiteral("BtTinhToan"))->toolTip(), QStringLiteral("Run"));
  EXPECT_EQ(w.Action(QStringLiteral("MnKQBanve"))->text(), QStringLiteral("&Detailing drawings"));
  SwitchLanguage(LanguageVietnamese);
  EXPECT_EQ(w.Action(QStringLiteral("BtTinhToan"))->toolTip(), QStringLiteral("Chạy chương trình"));
}

TEST_F(MainWindowTest, TextsPutTogetherByCodeFollowTheLanguage) {
  MainWindow w(model);
  UseRecordingViews(w);
  AddNamedPortal(w, 1);
  UnitsChoice units;  // tonne and metre: the units whose names the tables hold
  // The default UnitsChoice is applied so that the units panel shows names from the tables.
  ApplyUnitsChoice(units, model);
  w.EnableModelCommands();
  // A new model, the XZ view, the lock and results mode come in this order, so every text the rows
  // read exists before the loop starts.
  w.ShowNewModel();
  w.SetViewXZ();
  w.LockAfterRun();
  w.MnKQNoilucClick();
  ASSERT_EQ(w.Mode(), ShellMode::Results);

  struct Row {
    const char* what;
    std::function<QString()> shown;
    QString vietnamese;
    QString english;
  };
  // Each row reads a text that code puts together. The loop passes through Vietnamese, English and
  // Vietnamese, so the switch back is checked as well as the first switch.
  const Row rows[] = {
      {"view caption", [&] { return w.FrontViewWindow()->windowTitle(); }, QStringLiteral("Xem XZ"),
       QStringLiteral("XZ plane")},
      {"units panel", [&] { return w.findChild<QLabel*>(QStringLiteral("Panel2"))->text(); },
       QStringLiteral("Tấn / Mét"), QStringLiteral("Ton / Met")},
      {"results title", [&] { return w.ResultsTitle(); }, QStringLiteral("        QUORVAT - Sơ đồ tải trọng"),
       QStringLiteral("        QUORVAT - Load Diagram")},
      {"details button", [&] { return w.Action(QStringLiteral("btBdChitiet"))->toolTip(); },
       QStringLiteral("Chi tiết"), QStringLiteral("Details")},
      {"drawing item", [&] { return w.Action(QStringLiteral("MnKQBanve2"))->text(); }, QStringLiteral("&Bản vẽ"),
       QStringLiteral("&Detailing drawings")},
      {"view pop-up", [&] { return w.FrontViewWindow()->PopupMenu()->actions().at(0)->text(); },
       QStringLiteral("Thoát"), QStringLiteral("Exit")},
      {"unlock question",
       [&] {
         // The unlock row clicks the lock and answers no on each pass, which is why the model is
         // still locked after all three passes.
         reporter.answers = {false};
         w.BtKhoaClick();
         return QString::fromStdString(reporter.questions.back());
       },
       QStringLiteral("Tất cả các kết quả tính toán sẽ bị xoá\nBạn có đồng ý không ?"),
       QStringLiteral("All results of the analysis will be deleted\nDo you agree ?")},
  };
  for (int language : {LanguageVietnamese, LanguageEnglish, LanguageVietnamese}) {
    SwitchLanguage(language);
    for (const Row& row : rows) {
      EXPECT_EQ(row.shown(), language == LanguageEnglish ? row.english : row.vietnamese) << row.what << " " << language;
    }
  }
  EXPECT_TRUE(w.model().ResultsLocked);  // every unlock question was answered no
}

// The status strip holds texts set in one language: after a switch, and after switching back, it
// shows them in the language now in force. A text made with a name stays as it was written.
TEST_F(MainWindowTest, StatusStripTextsFollowASwitchBothWays) {
  MainWindow w(model);
  UseRecordingViews(w);
  struct Row {
    const char* what;
    std::function<void()> set;  // run once, in Vietnamese
    std::function<QString()> shown;
    QString vietnamese;
    QString english;
  };
  // Each setter runs once in Vietnamese, and its text is then read after four alternating
  // switches.
  const Row rows[] = {
      {"load-case label",
       [&] {
         model.LoadCaseCount = 1;
         model.CurrentLoadCase = 1;
         // The label is a table text with a number appended, and it is still shown in the language
         // now in force.
         w.SetCurrentLoadCaseText(QString::fromStdString(GetText(13409) + "1"));
       },
       [&] { return w.CurrentLoadCaseText(); }, QStringLiteral(" Trường hợp tải : 1"),
       QStringLiteral(" Static Load Cases : 1")},
      {"zoom hint", [&] { w.SetStatusText(UiText(TextId::ZoomStatus)); }, [&] { return w.StatusText(); },
       QStringLiteral("Hãy nhấp phím trái đồng thời di chuột để thu phóng sơ đồ"),
       QStringLiteral("Double Click and Move mouse to real time zoom")},
      {"results title", [&] { w.SetResultsTitle(UiText(DisplacementTitleText)); },
       [&] { return w.ResultsTitle(); }, QStringLiteral("      QUORVAT - Sơ đồ chuyển vị"),
       QStringLiteral("      QUORVAT - Displacement Diagram")},
  };
  SwitchLanguage(LanguageVietnamese);
  for (const Row& row : rows) {
    row.set();
    for (int language : {LanguageEnglish, LanguageVietnamese, LanguageEnglish, LanguageVietnamese}) {
      SwitchLanguage(language);
      EXPECT_EQ(row.shown(), language == LanguageEnglish ? row.english : row.vietnamese) << row.what << " " << language;
    }
  }
  // A status made with a member's name is no text of the table: it stays.
  w.SetStatusText(QStringLiteral("Thanh 7: tiết diện D30, vật liệu BT"));
  SwitchLanguage(LanguageEnglish);
  EXPECT_EQ(w.StatusText(), QStringLiteral("Thanh 7: tiết diện D30, vật liệu BT"));
  SwitchLanguage(LanguageVietnamese);
}

// A step that moves the progress bar a hundred times in a few milliseconds: the empty and the full
// bar are shown at once, a position between them at most once a frame, and the bar ends on the
// last position given once the window has its events (an earlier one kept back never comes later).
TEST_F(MainWindowTest, TheProgressBarShowsItsEndsAtOnceAndTheLastPositionGiven) {
  MainWindow w(model);
  UseRecordingViews(w);
  auto* bar = w.findChild<QProgressBar*>(QStringLiteral("ProgressBar"));
  ASSERT_NE(bar, nullptr);
  // Position 0 shows at once. Positions 1-57 given in quick succession may be held back, but after
  // 60 ms of events the bar reads 57.
  w.SetProgress(0);
  EXPECT_EQ(bar->value(), 0);
  for (int percent = 1; percent <= 57; ++percent) w.SetProgress(percent);
  QTest::qWait(60);
  EXPECT_EQ(bar->value(), 57);
  for (int percent = 58; percent <= 100; ++percent) w.SetProgress(percent);
  // Position 100 shows at once. Then 40 is followed by 0, which shows at once, and after waiting
  // the held-back 40 never replaces it.
  EXPECT_EQ(bar->value(), 100);
  w.SetProgress(40);
  w.SetProgress(0);
  EXPECT_EQ(bar->value(), 0);
  QTest::qWait(60);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(MainWindowTest, ToolbarHintsSplitIntoTooltipAndStatusTextInEachLanguage) {
  MainWindow w(model);
  UseRecordingViews(w);
  // Returns the tooltip and the status tip of the named action, in that order.
  const auto texts = [&w](const char* name) {
    QAction* action = w.Action(QString::fromLatin1(name));
    return std::make_pair(action->toolTip(), action->statusTip());
  };
  using Texts = std::pair<QString, QString>;
  // In Vietnamese the BtExit tooltip is shorter than its status tip, btBdtkDan has the same text
  // in both, and in English BtExit has "Exit" in both.
  EXPECT_EQ(texts("BtExit"), Texts(QStringLiteral("Thoát"), QStringLiteral("Thoát khỏi chương trình")));
  EXPECT_EQ(texts("btBdtkDan"), Texts(QStringLiteral("Thiết kế dan"), QStringLiteral("Thiết kế dan")));
  SwitchLanguage(LanguageEnglish);
  EXPECT_EQ(texts("BtExit"), Texts(QStringLiteral("Exit"), QStringLiteral("Exit")));
  SwitchLanguage(LanguageVietnamese);
  EXPECT_EQ(texts("BtExit"), Texts(QStringLiteral("Thoát"), QStringLiteral("Thoát khỏi chương trình")));
  // Every QAction of the window is checked, and no tooltip contains a '|' character.
  for (QAction* action : w.findChildren<QAction*>()) {
    EXPECT_FALSE(action->toolTip().contains(QLatin1Char('|'))) << action->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, OpeningAMenuTicksTheModelsOwnSettings) {
  MainWindow w(model);
  UseRecordingViews(w);
  // aboutToShow is emitted by hand to run the tick update. CombinationKind 1 ticks MnTenTHT and
  // ConcreteCode 3 ticks mn356_2005; with 3 and 4 the ticks move to MnNhapTHT and mn356BS, because
  // the model is read again at each opening.
  model.CombinationKind = 1;
  model.ConcreteCode = 3;
  emit w.Menu(QStringLiteral("MnTohop"))->aboutToShow();
  emit w.Menu(QStringLiteral("MnTieuchuanBT"))->aboutToShow();
  EXPECT_TRUE(w.Action(QStringLiteral("MnTenTHT"))->isChecked());
  EXPECT_FALSE(w.Action(QStringLiteral("MnNhapTHT"))->isChecked());
  EXPECT_TRUE(w.Action(QStringLiteral("mn356_2005"))->isChecked());
  EXPECT_FALSE(w.Action(QStringLiteral("MnTCVN5574"))->isChecked());

  // Another model's settings move the ticks at the next opening.
  model.CombinationKind = 3;
  model.ConcreteCode = 4;
  emit w.Menu(QStringLiteral("MnTohop"))->aboutToShow();
  emit w.Menu(QStringLiteral("MnTieuchuanBT"))->aboutToShow();
  EXPECT_FALSE(w.Action(QStringLiteral("MnTenTHT"))->isChecked());
  EXPECT_TRUE(w.Action(QStringLiteral("MnNhapTHT"))->isChecked());
  EXPECT_FALSE(w.Action(QStringLiteral("mn356_2005"))->isChecked());
  EXPECT_TRUE(w.Action(QStringLiteral("mn356BS"))->isChecked());
}

// The keys every desktop program has, beside the ones the menus always had; the current language
// ticked; the title marking unsaved changes.
TEST_F(MainWindowTest, DesktopConventionsKeepTheMenusOwnKeys) {
  MainWindow w(model);
  UseRecordingViews(w);
  const struct {
    const char* item;
    const char* keys;
  } keys[] = {{"FileOpenItem", "Ctrl+O"}, {"FileSaveItem", "Ctrl+S"}, {"AllNut", "Ctrl+N"},
              {"MnSelectPre", "Ctrl+P"},  {"MnChonPTThanhZ", "Ctrl+Z"}};
  // Each listed item must carry exactly its standard key sequence.
  for (const auto& k : keys) {
    EXPECT_EQ(w.Action(QString::fromLatin1(k.item))->shortcut(), QKeySequence(QString::fromLatin1(k.keys))) << k.item;
  }

  for (const int language : {LanguageEnglish, LanguageVietnamese}) {
    SwitchLanguage(language);
    // The language ticks are refreshed on opening, so exactly one of MnAnh and MnVietNam is
    // checked, the one for the current language.
    emit w.Menu(QStringLiteral("MnNgonngu"))->aboutToShow();
    EXPECT_EQ(w.Action(QStringLiteral("MnAnh"))->isChecked(), language == LanguageEnglish);
    EXPECT_EQ(w.Action(QStringLiteral("MnVietNam"))->isChecked(), language == LanguageVietnamese);
  }

  const QString caption = w.KeptCaption();
  EXPECT_EQ(w.windowTitle(), caption);
  // An edit applied through edit() with ChangeLoads and a function that returns true marks the
  // model modified. The title gains " *", while KeptCaption stays the base caption.
  w.program().edit().Apply(ChangeLoads, [](Model&) { return true; });
  ASSERT_TRUE(w.model().ModelModified);
  EXPECT_EQ(w.windowTitle(), caption + QStringLiteral(" *"));
  EXPECT_EQ(w.KeptCaption(), caption);
  // A save clears the flag without announcing a change; the next command shows it.
  model.ModelModified = false;
  w.RunCommand(QStringLiteral("MnXemToanboClick"));
  EXPECT_EQ(w.windowTitle(), caption);
}

TEST_F(MainWindowTest, OutputCommandsGoToTheActiveView) {
  MainWindow w(model);
  UseRecordingViews(w);
  w.EnableModelCommands();
  w.Bt2CuasoClick();
  // With view 1 active, the bmp command sends target 1 and the dxf command target 2, both to view
  // 1 only.
  model.ActiveView = 1;
  w.Action(QStringLiteral("Ratptinbmp1"))->trigger();
  w.Action(QStringLiteral("Ratptindxf1"))->trigger();
  EXPECT_EQ(ViewOf(w, 1)->outputs, (std::vector<int>{1, 2}));
  EXPECT_TRUE(ViewOf(w, 2)->outputs.empty());
}

TEST_F(MainWindowTest, HelpOpensTheIndexPage) {
  MainWindow w(model);
  UseRecordingViews(w);
  w.Action(QStringLiteral("MnHelpContents"))->trigger();
  // Without a browser set, the help page is index.html in a folder whose parent folder is named
  // help, and no message is reported.
  EXPECT_EQ(fs::path(w.LastHelpPage()).filename(), "index.html");
  EXPECT_EQ(fs::path(w.LastHelpPage()).parent_path().parent_path().filename(), "help");
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(MainWindowTest, HelpWithoutThePageSaysWhereThePagesBelong) {
  MainWindow w(model);
  UseRecordingViews(w);
  std::vector<std::string> asked;
  bool browserStarts = true;
  // The browser callback receives LastHelpPage. When it returns false, one HelpPageMissing message
  // is formatted from the page and its folder.
  w.SetHelpBrowser([&](const std::string& page) {
    asked.push_back(page);
    return browserStarts;
  });
  w.Action(QStringLiteral("MnHelpContents"))->trigger();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], w.LastHelpPage());
  EXPECT_TRUE(reporter.messages.empty());

  browserStarts = false;
  w.Action(QStringLiteral("MnHelpContents"))->trigger();
  ASSERT_EQ(reporter.messages.size(), 1u);
  const std::string folder = fs::path(w.LastHelpPage()).parent_path().string();
  EXPECT_EQ(reporter.messages[0], FormatText(TextId::HelpPageMissing, {w.LastHelpPage(), folder}));
  EXPECT_NE(reporter.messages[0].find(folder), std::string::npos);
}

TEST_F(MainWindowTest, ClosingAnUnmodifiedModelAsksNothingAndCleansUp) {
  MainWindow w(model);
  UseRecordingViews(w);
  // Three working files are made in the test home. Closing an unmodified model asks nothing and
  // deletes Quorvat.sys and chuyenvi.c20.
  for (const char* name : {"Quorvat.sys", "Noiluc.tem", "chuyenvi.c20"}) qvtest::WriteBytes(qvtest::TestHome() / name, "x");
  w.show();
  EXPECT_TRUE(w.close());
  EXPECT_TRUE(reporter.questions.empty());
  EXPECT_FALSE(fs::exists(qvtest::TestHome() / "Quorvat.sys"));
  EXPECT_FALSE(fs::exists(qvtest::TestHome() / "chuyenvi.c20"));
}

TEST_F(MainWindowTest, ClosingKeepsTheWindowWhenTheChosenSaveFails) {
  MainWindow w(model);
  UseRecordingViews(w);
  model.ModelModified = true;
  // The empty save command leaves the model modified. Answering yes to saving therefore keeps the
  // window open, and answering no lets it close.
  w.SetCommand(QStringLiteral("FileSaveItemClick"), [] {});  // a save that does not succeed
  reporter.answers = {true};
  w.show();
  EXPECT_FALSE(w.close());
  EXPECT_TRUE(w.isVisible());
  reporter.answers = {false};
  EXPECT_TRUE(w.close());
}

TEST_F(MainWindowTest, EscOnTheExitQuestionKeepsTheProgramAndTheChange) {
  MainWindow w(model);
  UseRecordingViews(w);
  model.ModelModified = true;
  int saves = 0;
  w.SetCommand(QStringLiteral("FileSaveItemClick"), [&] { ++saves; });
  w.show();
  // The program's own question box, answered by the key (the tests run in batch mode, where
  // questions show no window).
  SetBoxRedirect(nullptr);
  // Batch mode is switched off so that the real question box opens, and it is restored afterwards.
  // The zero-delay timer runs inside the modal box's event loop, then presses Escape on the first
  // pass and uses the close box on the second.
  const QByteArray batch = qgetenv("QUORVAT_BATCH");
  qunsetenv("QUORVAT_BATCH");
  for (const bool byCloseBox : {false, true}) {
    QTimer::singleShot(0, [byCloseBox] {
      auto* box = qobject_cast<TfmCDBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      if (byCloseBox) box->close();
      else QTest::keyClick(box, Qt::Key_Escape);
    });
    // On both passes the close is refused, the window stays visible, the model stays modified and
    // the save command is never called.
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.model().ModelModified);
  }
  EXPECT_EQ(saves, 0);
  qputenv("QUORVAT_BATCH", batch);
  SetBoxRedirect(&reporter);
  reporter.answers = {false};
  EXPECT_TRUE(w.close());
}

// One close sequence: every modified text-editor window is asked about first, then the model, each
// with Cancel, and the questions name the files as they are on disk. Cancel anywhere keeps the
// program open and nothing is lost.
TEST_F(MainWindowTest, ClosingAsksEachModifiedEditorThenTheModelAndCancelKeepsAll) {
  using Answer = Reporter::Answer;
  struct Case {
    const char* what;
    // The three-way answers are used in order: the editor's question first, then the model's.
    std::deque<Answer> answers;  // the editor's, then the model's
    bool closes;
    const char* fileAfter;
    bool editorOpen;
  };
  const Case cases[] = {
      {"cancel at the editor", {Answer::Cancel}, false, "old\r\n", true},
      {"editor dropped, cancel at the model", {Answer::No, Answer::Cancel}, false, "old\r\n", false},
      {"editor saved, model dropped", {Answer::Yes, Answer::No}, true, "new\r\n", false},
  };
  SetCurrentLanguage(LanguageEnglish);
  for (const Case& c : cases) {
    MainWindow w(model);
    UseRecordingViews(w);
    AddNamedPortal(w, 1);
    model.ModelModified = true;
    w.show();
    const std::string path = (qvtest::TestHome() / "Report.txt").string();
    qvtest::WriteBytes(path, "old\r\n");
    // The editor window gets its own owner widget. Its whole text is replaced by "new" so that it
    // counts as modified.
    QWidget owner;
    TFrmEditText* editor = ShowTextFile(&owner, path);
    ASSERT_NE(editor, nullptr);
    editor->Editor->selectAll();
    editor->Editor->textCursor().insertText(QStringLiteral("new"));
    reporter.questions.clear();
    reporter.threeWayAnswers = c.answers;

    // Saving the editor with Yes writes "new\r\n", with the line ending the original file had.
    // ModelModified stays true in every case because the model is never saved.
    EXPECT_EQ(w.close(), c.closes) << c.what;
    EXPECT_EQ(w.isVisible(), !c.closes) << c.what;
    EXPECT_EQ(editor->isVisible(), c.editorOpen) << c.what;
    EXPECT_EQ(qvtest::ReadBytes(path), c.fileAfter) << c.what;
    EXPECT_TRUE(w.model().ModelModified) << c.what;  // "no" drops the changes without a save
    ASSERT_EQ(reporter.questions.size(), c.answers.size()) << c.what;
    EXPECT_NE(reporter.questions[0].find("Report.txt"), std::string::npos) << reporter.questions[0];
    if (c.answers.size() > 1) {
      // The model's question is its file name, a newline, then the SaveBeforeClose text.
      EXPECT_EQ(reporter.questions[1], w.model().ModelFileName + "\n" + GetText(TextId::SaveBeforeClose)) << c.what;
    }
    // Whatever is still open is closed with No, so the next case starts with no editor and no
    // window left over.
    if (editor->isVisible()) {
      reporter.threeWayAnswers = {Answer::No};
      editor->close();
    }
    if (w.isVisible()) {
      reporter.threeWayAnswers = {Answer::No};
      EXPECT_TRUE(w.close());
    }
  }
}

TEST(AboutBox, ShowsTheVersionAndClosesWithOne) {
  SetCurrentLanguage(LanguageEnglish);
  // The version passed in appears in the credits line, the credits animate, and the Thanks button
  // ends the dialog with result 1; an empty version leaves the prefix with nothing after it.
  TfrmAbout about(QStringLiteral("1.0.0.0"), nullptr);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
  EXPECT_EQ(about.ThanksButton()->text(), QStringLiteral("&Thanks"));
  EXPECT_TRUE(about.Credits()->Lines().contains(QStringLiteral("Phiên bản 1.0.0.0")));
  EXPECT_TRUE(about.Credits()->Animate());
  about.show();
  about.ThanksButton()->click();
  EXPECT_EQ(about.result(), 1);

  TfrmAbout unversioned(QString(), nullptr);
  EXPECT_TRUE(unversioned.Credits()->Lines().contains(QStringLiteral("Phiên bản ")));
  SetCurrentLanguage(LanguageVietnamese);
}

}  // namespace
