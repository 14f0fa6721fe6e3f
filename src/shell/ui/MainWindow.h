// The main window (`TMainForm`): menu bars by mode, toolbars, status strip and the view windows.
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/ui/MessageBox.h"
#include "shell/PlaneViews.h"
#include "shell/ProgramContext.h"
#include "shell/ResultLock.h"
#include "shell/ShellModes.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/ModelViewControl.h"
#include "core/MouseControl.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QTimer;
class QToolBar;

namespace quorvat {

class ViewWindow;

// The main window of the program. Its menu items and toolbar buttons run commands by handler
// name ("FileOpenItemClick", "MnTTTTClick", ...) from the program context's registry; the window's
// own commands are installed at creation (`InstallWindowCommands`), every other subsystem installs
// its own. A
// command that nothing has installed yet tells the user so ("Underconstruction!"). The window
// follows the model's change events: it re-enables its commands and repaints the views.
class MainWindow : public QMainWindow, public CommandWindow {
  Q_OBJECT

 public:
  // Runs the window's creation (`FormCreate`) on the program's one model.
  explicit MainWindow(Model& model, QWidget* parent = nullptr);
  ~MainWindow() override;

  const Model& model() const { return model_; }
  Reporter& reporter() { return reporter_; }
  // The program context that every subsystem installs its commands into.
  ProgramContext& program() { return *program_; }
  ResultLock& resultLock() { return program_->lock(); }
  ShellMode Mode() const { return mode_; }

  // ---- commands ------------------------------------------------------------------------------
  // Registers (or replaces) the command of a handler name, always enabled.
  void SetCommand(const QString& handler, std::function<void()> command);
  bool HasCommand(const QString& handler) const;
  // Runs the command of a handler name; without one, says that it is not available yet.
  void RunCommand(const QString& handler);
  // Installs what a menu does when it opens (enabling its items, setting check marks).
  void SetMenuOpening(const QString& handler, std::function<void()> opening);
  // A menu item, toolbar button or separator by its name; a menu by its name.
  QAction* Action(const QString& name) const override;
  QMenu* Menu(const QString& name) const;

  // ---- view windows --------------------------------------------------------------------------
  // The model view of new view windows, installed by the view subsystem.
  void SetModelViewFactory(ModelViewFactory factory) override;
  QMdiArea* mdiArea() const { return mdi_; }
  int ViewWindowCount() const override;
  // The model view of slot 1 or 2, nullptr when that slot holds none.
  ModelViewControl* View(int slot) const override;
  // The view that commands act on: that of `ActiveView`, or the one left open when the user
  // closed the other.
  ModelViewControl* ActiveViewControl() const override;
  // The view window in front.
  ViewWindow* FrontViewWindow() const override;

  // One view window or two (`Bt1CuasoClick`, `Bt2CuasoClick`); nothing when that many are open.
  void Bt1CuasoClick() override;
  void Bt2CuasoClick() override;
  // Repaints every open view.
  void Redraw() override;
  QWidget* DialogParent() override { return this; }
  // Sets the mouse mode of every open view.
  void SetMouseMode(TMouseControl mode) override;
  // A mode button: its status text, `TrackState` 0 and its mouse mode.
  void MouseModeButton(int statusTextId, TMouseControl mode) override;
  // Tiling and cascading give the windows new sizes and fit every open view to its own.
  void TileViewWindows(bool sideBySide) override;
  void CascadeViewWindows() override;
  // `TrackState` 0, no mouse mode, status text cleared.
  void ClearMousecontrol() override;
  // The mouse entered view n: during a two-point pick with two views open it moves the focus to
  // that view's window and makes it the active view.
  void Active(int n);
  // The plane and 3D views of the active view, and the fit of the whole model.
  void SetViewXY() override;
  void SetViewXZ() override;
  void SetViewYZ() override;
  void BtZoom3DClick() override;
  void BtZoomAllClick() override;

  // Shows a model just read or imported: the edit toolbar by its display flag, the views opened
  // or fitted, the model's plane (or 3D) with the whole model in view, the edit toolbar enabled.
  void ShowModel() override;
  // Shows the new, empty model of the New command: the edit toolbar by its flag, the units in the
  // unit panel, a view window opened or repainted, the status cleared, the edit toolbar enabled.
  void ShowNewModel() override;
  // The options command (`BtCauhinhClick`): the dialog starts from the active view's colours and
  // the views' background; OK applies its values in one edit; then every view takes the colours
  // the dialog showed last, whatever its result.
  void BtCauhinhClick() override;

  // ---- edit toolbar, deletion, selection -------------------------------------------------------
  void ShowEditToolbar(bool shown) override;
  bool EditToolbarShown() const;
  // The Unselect command.
  void UnSelectClick() override;

  // ---- status strip, caption, recent files ---------------------------------------------------
  void SetStatusText(const QString& text) override;
  QString StatusText() const;
  void SetResultsTitle(const QString& text) override;  // `StatusBar1`
  // The results title line of a language-table text: "QUORVAT - " and the text, set again when the
  // language is switched.
  void ShowResultsTitle(int textId);
  QString ResultsTitle() const;
  void SetUnitsText(const QString& text);     // `Panel2`
  // The model's units in the language now loaded (nothing while no model has units).
  void ShowUnitsPanel();
  void SetProgress(int percent);
  void SetCurrentLoadCaseText(const QString& text) override;  // `LabelTHT`
  QString CurrentLoadCaseText() const;
  QTimer* AnimationTimer() const override { return timer1_; }
  // The kept caption, shown by the window manager's title bar; while the model has unsaved
  // changes the title adds " *" to it.
  void SetKeptCaption(const QString& caption) override;
  QString KeptCaption() const { return keptCaption_; }
  // Shows or drops the unsaved-changes mark by `ModelModified`.
  void ShowModifiedMark();
  void SetRecentFiles(const std::vector<std::string>& paths) override;
  // Enables the commands that need a model (after New, Open and the imports), or disables them
  // (at creation); the lock state then decides about the model and results menus.
  void SetModelCommandsEnabled(bool enabled);
  // Enables the menus with a rule and every menu item, button and shortcut of a command by its
  // command's rule, on the program's state, and shows the lock on its button.
  void ApplyEnabling();
  // The window's part of making a model current (`CapNhat`): the model commands enabled, the
  // menus and lock button by the lock state, the load-case label emptied.
  void EnableModelCommands() override;

  // ---- modes and lock ------------------------------------------------------------------------
  // Locks the model after a successful analysis run.
  void LockAfterRun() override;
  // The lock button: unlocks after the question, deleting the results; never locks.
  void BtKhoaClick() override;
  void MnKQNoilucClick() override;   // results mode
  void MnKQBanveClick() override;    // drawing mode
  void MnReturnClick() override;     // back to model mode
  void FileExit1Execute() override;  // exit by mode
  // Opens the help page of a help context, in the interface language, in the help window (the
  // index when the context has no page). When the page is missing, says where the pages belong.
  void OpenHelpPage(int context) override;
  std::string LastHelpPage() const { return lastHelpPage_; }
  // What shows a page; true when it is shown. The help window by default.
  void SetHelpBrowser(std::function<bool(const std::string& page)> browser) { helpBrowser_ = std::move(browser); }

 protected:
  // `FormClose`: offers to save, then deletes the files of the session.
  void closeEvent(QCloseEvent* event) override;
  // Sets again the texts that code put together from the language tables.
  bool event(QEvent* event) override;

 private:
  QString keptCaption_;
  void BuildMenuBars();
  // Sets the check marks of the items among `actions` that show a setting of the model.
  void ShowModelCheckMarks(const QList<QAction*>& actions);
  // Keeps a toolbar hint "short|long" split into the tooltip and the status-bar text.
  void SplitHintsOf(QAction* action);
  void BuildToolbars();
  void BuildStatusStrip();
  void ShowMode(ShellMode mode);
  // Enables the menu items and buttons among `actions` whose commands carry an enabling rule.
  void EnableByCommandRules(const QList<QAction*>& actions);
  // Enables the submenus among `actions` that carry a rule of their own.
  void EnableMenusByRules(const QList<QAction*>& actions);
  ModelViewControl* CreateView(int slot, QWidget* parent);
  ViewWindow* CreateMDIChild(const QString& text);
  void OpenViewWindows(int count);
  void FreeViewWindows();
  void ViewWindowClosing(ViewWindow* window);
  ViewWindow* WindowOfSlot(int slot) const;
  void ApplyPlaneView(ViewDirection direction);
  // A new or newly read model: every open view shows it whole in 3D, titled so, no level chosen.
  void ResetViewsForModel();
  // The level buttons enabled exactly while a level or range of a plane is shown.
  void ShowLevelButtons();
  void ShowModelPlane();
  // The animation of results mode off (a mode being left).
  void StopAnimation();
  // No rubber band or pick under way.
  void EndTrack();
  // View `slot` active and the one the mouse was in last.
  void SetActiveView(int slot);
  // The view windows that tiling and cascading arrange: open, shown and not closing.
  QList<QMdiSubWindow*> ArrangedViewWindows() const;
  void FitOpenViews();
  // Mode buttons show pressed exactly while their mouse mode is on.
  void ShowMouseModeButtons(TMouseControl mode);
  void RestoreNumberFormats();

  // The model, to read: the window changes it only through the program context's edit door.
  const Model& model_;
  QtReporter reporter_;
  std::unique_ptr<ProgramContext> program_;
  ModelViewFactory viewFactory_;
  ShellMode mode_ = ShellMode::Model;
  std::string lastHelpPage_;
  int resultsTitleTextId_ = 0;  // the text of the results title line, 0 when set as it stands
  std::function<bool(const std::string& page)> helpBrowser_;
  std::array<std::vector<QMenu*>, 3> menuBars_;  // by mode: model, results, drawing
  std::vector<QAction*> recentFileActions_;

  QMdiArea* mdi_ = nullptr;
  std::array<QPointer<ModelViewControl>, 2> views_;
  QToolBar* toolbar971_ = nullptr;  // main toolbar
  QToolBar* tw97_ = nullptr;        // edit toolbar
  QLabel* statusBar_ = nullptr;     // the running command's status text
  QLabel* statusBar1_ = nullptr;    // title of the shown result layer
  QLabel* panel2_ = nullptr;        // units
  QProgressBar* progressBar_ = nullptr;
  // The bar is drawn again at once when its value changes, even inside a long step that keeps the
  // window from its events; a step that sets a hundred values in a few milliseconds shows them at
  // most this often, the last one when the window next has time.
  QElapsedTimer progressShown_;
  QTimer* progressLater_ = nullptr;
  int progressPending_ = -1;
  QLabel* labelTHT_ = nullptr;      // current load case
  int modelModeLoadCase_ = 0;       // the current load case when results or drawing mode was entered
  QTimer* timer1_ = nullptr;        // the animation

  // Number formats in force before the window set the C forms; restored when it closes.
  QLocale savedLocale_;
  std::string savedNumericLocale_;
  bool formatsRestored_ = false;
  // By view slot: a plane view offered its plane by level (the view's offerPlaneByLevel service);
  // 3D then shows the whole model again.
  std::array<bool, 3> levelOffered_{};
};

}  // namespace quorvat
