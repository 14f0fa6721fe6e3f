// The main window: menu bars by mode, toolbars, status strip and the view windows.
#include "shell/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

#include <algorithm>
#include <clocale>
#include <filesystem>

#include "core/Language.h"
#include "shell/MenuCheckMarks.h"
#include "shell/ToolbarHints.h"
#include "core/MaterialLibrary.h"
#include "core/Paths.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/TitleFitting.h"
#include "shell/EditToolbar.h"
#include "shell/ElementDeletion.h"
#include "shell/HelpPages.h"
#include "shell/HelpTexts.h"
#include "shell/ui/HelpWindow.h"
#include "shell/MenuTables.h"
#include "shell/ResultFileCleanup.h"
#include "shell/SessionClose.h"
#include "shell/Settings.h"
#include "shell/StartupSettings.h"
#include "shell/UnitsDialogLogic.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/OptionsDialog.h"
#include "shell/ui/QtTextTranslator.h"
#include "shell/ViewLevels.h"
#include "shell/ViewRegionLogic.h"
#include "shell/ui/ModelViewControl.h"
#include "shell/ui/ToolbarIcons.h"
#include "shell/ui/ViewWindow.h"
#include "shell/ui/WindowsColour.h"
#include "core/TextIds.h"
#include "shell/ShellTexts.h"
#include "shell/StatusTexts.h"
#include "core/ShownTextTranslation.h"

namespace quorvat {

namespace {

constexpr int FormFontPixels = 12;
constexpr int HintFontPixels = 11;
constexpr int ZoomMargin = 20;
// Cascaded windows step by their title bar plus a little, so that each title stays readable.
constexpr int CascadeStepExtra = 4;
// A cascaded window keeps at least this share (percent) of the area, however many windows stack.
constexpr int MinCascadeShare = 50;
constexpr int AnimationDesignInterval = 200;  // ms, until the settings give the period

// The toolbar buttons that stand for a mouse mode: the only buttons that stay pressed, and only
// while their mode is on. Every other button is a plain command button.
struct ModeButton {
  const char* name;
  TMouseControl mode;
};
constexpr ModeButton ModeButtons[] = {
    {"BtZoomPre", mcZoom}, {"BtZoomPan", mcMove}, {"BtZoomRotate", mcRotate}, {"BtZoomWin", mcZoomWin}};

// The results title line: the program's name before the layer shown, set off from the status text.
const char* const ResultsTitlePrefix = "        QUORVAT - ";
// The language table the status strip's texts were last shown in.
const char* const ShownTableProperty = "quorvatShownTable";

// The message shown instead of results that are older than the model file.
QString StaleResultsMessage(const std::vector<std::string>& files) {
  QString text = UiText(TextId::StaleResults);
  for (const std::string& file : files) text += QLatin1Char('\n') + QString::fromStdString(FileNameOf(file));
  return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation (`FormCreate`).

MainWindow::MainWindow(Model& model, QWidget* parent)
    : QMainWindow(parent), model_(model), program_(std::make_unique<ProgramContext>(model, reporter_)) {
  program_->SetWindow(*this);
  setObjectName(QStringLiteral("MainForm"));
  setFont(ProgramSansFont(FormFontPixels));
  QToolTip::setFont(ProgramSansFont(HintFontPixels));
  // The toolbars are shown and hidden by the program's own commands, not by a pop-up of Qt's.
  setContextMenuPolicy(Qt::NoContextMenu);
  // Qt's own texts in the view windows and the file dialog follow the program's language.
  InstallQtTextTranslator();

  // The folders first: the settings files read below live in the work folder.
  model_.ProgramFolder = ResolveProgramFolder();
  model_.WorkFolder = ResolveWorkFolder();

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    if (auto* window = qobject_cast<ViewWindow*>(sub)) model_.ActiveView = window->ViewNumber();
  });

  BuildMenuBars();
  BuildToolbars();
  BuildStatusStrip();
  InstallOwnCommands();
  // The one place that follows changes of the model: enabling, the edit toolbar, the views.
  program_->changes().Listen([this](ModelChanges) {
    ShowModifiedMark();
    // In model mode the label names the case the load commands and dialogs work on, whatever
    // changed it.
    if (mode_ == ShellMode::Model) SetCurrentLoadCaseText(QString::fromStdString(LabelOfCurrentLoadCase(model_)));
    ApplyEnabling();
    KiemtraTool97();
    Redraw();
  });

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(AnimationDesignInterval);
  connect(timer1_, &QTimer::timeout, this, [this] {
    if (HasCommand(QStringLiteral("Timer1Timer"))) RunCommand(QStringLiteral("Timer1Timer"));
  });

  reporter_.SetStatusSink([this](const std::string& text) { SetStatusText(QString::fromStdString(text)); });
  reporter_.SetProgressSink([this](int percent) { SetProgress(percent); });

  // Recent files and the interface language from the settings files.
  RecentFileList recent = RecentFileList::InWorkFolder(model_.WorkFolder);
  recent.Load();
  SetRecentFiles(recent.Files());
  SetCurrentLanguage(StartupLanguage(JoinPath(model_.WorkFolder, QuorvatIniName), CurrentLanguage()));
  CaptureForm(this);
  if (const int table = TableForLanguage(CurrentLanguage()); table != 0) SetLanguage(table);
  setProperty(ShownTableProperty, LoadedTable());
  // Every dialog from here on is at least as wide as its title.
  InstallTitleFitting();

  // Numbers are read and written with "." whatever the user's locale.
  savedLocale_ = QLocale();
  if (const char* numeric = std::setlocale(LC_NUMERIC, nullptr)) savedNumericLocale_ = numeric;
  QLocale c = QLocale::c();
  c.setNumberOptions(QLocale::OmitGroupSeparator);
  QLocale::setDefault(c);
  std::setlocale(LC_NUMERIC, "C");

  SetModelCommandsEnabled(false);
  ResetModel(model_);

  ShowEditToolbar(false);
  model_.ShowForceDiagram = false;
  model_.ShowDisplacement = false;
  model_.ShowDesignResults = false;
  model_.ShowReactions = false;

  ReadMaterialLibraries(model_.ConcreteLibrary, model_.ConcreteLibrary356, model_.SteelLibrary, reporter_);

  ShowMode(ShellMode::Model);
  SetKeptCaption(UiText(TextId::NewModelCaption));
}

MainWindow::~MainWindow() { RestoreNumberFormats(); }

void MainWindow::BuildMenuBars() {
  menuBar()->setObjectName(QStringLiteral("MenuBar"));
  auto onItem = [this](QAction* action, const QString& handler) {
    action->setProperty("handler", handler);
    connect(action, &QAction::triggered, this, [this, handler] { RunCommand(handler); });
  };
  auto onMenu = [this](QMenu* menu, const QString& handler) {
    connect(menu, &QMenu::aboutToShow, this, [this, menu, handler] {
      // The opening enables submenus; then every item that runs a command follows its rule (the
      // one enabling of such an item), and the items of the model's own settings show them.
      if (!handler.isEmpty()) program_->commands().RunMenuOpening(handler.toStdString());
      ShowModelCheckMarks(menu->actions());
      EnableByCommandRules(menu->actions());
    });
  };
  menuBars_[0] = BuildMenus(ModelMenuBarSpec(), this, onItem, onMenu);
  menuBars_[1] = BuildMenus(ResultsMenuBarSpec(), this, onItem, onMenu);
  menuBars_[2] = BuildMenus(DrawingMenuBarSpec(), this, onItem, onMenu);
}

void MainWindow::ShowModelCheckMarks(const QList<QAction*>& actions) {
  std::vector<MenuCheckMark> marks = MenuCheckMarks(model_);
  for (const MenuCheckMark& mark : LanguageCheckMarks(CurrentLanguage())) marks.push_back(mark);
  for (const MenuCheckMark& mark : marks) {
    const QString name = QString::fromStdString(mark.Item);
    for (QAction* action : actions) {
      if (action->objectName() == name && action->isCheckable()) action->setChecked(mark.Checked);
    }
  }
}

void MainWindow::SplitHintsOf(QAction* action) {
  // The language tables give a button's hint as "short|long"; each translation puts the whole
  // text back, so the split is made whenever the action's texts change. A text still carrying
  // its "#id:" is left alone: the translation captures its id from it.
  const auto split = [action] {
    const auto whole = [](const QString& text) {
      return text.contains(QLatin1Char('|')) && !text.startsWith(QLatin1Char('#'));
    };
    const QString hint = whole(action->statusTip()) ? action->statusTip()
                         : whole(action->toolTip()) ? action->toolTip()
                         : whole(action->text())    ? action->text()
                                                    : QString();
    if (hint.isEmpty()) return;
    const HintTexts texts = SplitHint(hint.toStdString());
    action->setToolTip(QString::fromStdString(texts.Tooltip));
    action->setStatusTip(QString::fromStdString(texts.StatusText));
    if (whole(action->text())) action->setText(QString::fromStdString(texts.Tooltip));
  };
  connect(action, &QAction::changed, this, split);
  split();
}

void MainWindow::BuildToolbars() {
  toolbar971_ = new QToolBar(this);
  toolbar971_->setObjectName(QStringLiteral("Toolbar971"));
  toolbar971_->setMovable(false);
  toolbar971_->setIconSize(QSize(24, 24));
  addToolBar(Qt::TopToolBarArea, toolbar971_);
  for (const ButtonSpec& spec : MainToolbarSpec()) {
    const QString name = QString::fromLatin1(spec.name);
    QAction* action = nullptr;
    if (spec.separator) {
      action = toolbar971_->addSeparator();
    } else {
      const QString caption = QString::fromUtf8(spec.caption);
      action = new QAction(ToolbarIcon(name), caption, this);
      action->setToolTip(caption);
      action->setStatusTip(caption);
      SplitHintsOf(action);
      const QString handler = QString::fromLatin1(spec.handler);
      action->setProperty("handler", handler);
      connect(action, &QAction::triggered, this, [this, action, handler] {
        RunCommand(handler);
        // A mode button that a refused command left toggled shows the mode really on again.
        if (action->isCheckable()) {
          const ModelViewControl* view = ActiveViewControl();
          ShowMouseModeButtons(view != nullptr ? view->MouseControl() : mcNone);
        }
      });
      toolbar971_->addAction(action);
    }
    action->setObjectName(name);
    action->setProperty("buttonGroup", static_cast<int>(spec.group));
  }
  for (const ModeButton& button : ModeButtons) Action(QString::fromLatin1(button.name))->setCheckable(true);
  Action(QStringLiteral("BtKhoa"))->setIcon(LockIcon(UnlockedLockImage));
  labelTHT_ = new QLabel(this);
  labelTHT_->setObjectName(QStringLiteral("LabelTHT"));
  labelTHT_->setMinimumWidth(120);
  labelTHT_->setContentsMargins(8, 0, 8, 0);
  toolbar971_->addWidget(labelTHT_);

  tw97_ = new QToolBar(this);
  tw97_->setObjectName(QStringLiteral("Tw97"));
  tw97_->setOrientation(Qt::Vertical);
  tw97_->setIconSize(QSize(24, 24));
  addToolBar(Qt::RightToolBarArea, tw97_);
  for (const EditButtonSpec& spec : EditToolbarSpec()) {
    const QString name = QString::fromLatin1(spec.name);
    const QString caption = QString::fromUtf8(spec.caption);
    auto* action = new QAction(ToolbarIcon(name), caption, this);
    action->setObjectName(name);
    action->setToolTip(caption);
    action->setStatusTip(caption);
    SplitHintsOf(action);
    const QString handler = QString::fromLatin1(spec.handler);
    action->setProperty("handler", handler);
    connect(action, &QAction::triggered, this, [this, handler] { RunCommand(handler); });
    tw97_->addAction(action);
  }
}

void MainWindow::BuildStatusStrip() {
  statusBar()->setObjectName(QStringLiteral("StatusStrip"));
  statusBar_ = new QLabel(this);
  statusBar_->setObjectName(QStringLiteral("StatusBar"));
  statusBar()->addWidget(statusBar_, 1);

  statusBar1_ = new QLabel(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  statusBar1_->setMinimumWidth(260);
  statusBar1_->setStyleSheet(QStringLiteral("color: #008080; font-weight: bold; padding: 0 4px;"));
  statusBar()->addPermanentWidget(statusBar1_);

  panel2_ = new QLabel(this);
  panel2_->setObjectName(QStringLiteral("Panel2"));
  panel2_->setMinimumWidth(90);
  panel2_->setAlignment(Qt::AlignCenter);
  panel2_->setFrameShape(QFrame::StyledPanel);
  statusBar()->addPermanentWidget(panel2_);

  progressBar_ = new QProgressBar(this);
  progressBar_->setObjectName(QStringLiteral("ProgressBar"));
  progressBar_->setRange(0, 100);
  progressBar_->setValue(0);
  progressBar_->setMaximumWidth(160);
  progressBar_->setTextVisible(false);
  statusBar()->addPermanentWidget(progressBar_);
}

void MainWindow::InstallOwnCommands() {
  CommandRegistry& commands = program_->commands();
  const auto add = [&commands](const char* handler, std::function<void()> run, ModelChanges edits = 0) {
    commands.Register(handler, std::move(run), {}, edits);
  };
  add("Bt1CuasoClick", [this] { Bt1CuasoClick(); });
  add("Bt2CuasoClick", [this] { Bt2CuasoClick(); });
  add("CascadeClick", [this] { CascadeViewWindows(); });
  add("TileHorizontallyClick", [this] { TileViewWindows(false); });
  add("TileVerticallyClick", [this] { TileViewWindows(true); });
  add("BtZoomAllClick", [this] { BtZoomAllClick(); });
  add("BtZoom3DClick", [this] { BtZoom3DClick(); });
  add("BtZoomXYClick", [this] { SetViewXY(); });
  add("BtZoomXZClick", [this] { SetViewXZ(); });
  add("BtZoomYZClick", [this] { SetViewYZ(); });
  add("BtZoomRotateClick", [this] { MouseModeButton(TextId::RotateStatus, mcRotate); });
  add("BtZoomPreClick", [this] { MouseModeButton(TextId::ZoomStatus, mcZoom); });
  add("BtZoomPanClick", [this] { MouseModeButton(TextId::PanStatus, mcMove); });
  add("BtZoomWinClick", [this] { MouseModeButton(TextId::ZoomWindowStatus, mcZoomWin); });
  add("ClearMousecontrol", [this] { ClearMousecontrol(); });
  add("RamayInClick", [this] { OutputActiveView(0); });
  add("RabmpClick", [this] { OutputActiveView(1); });
  add("RadxfClick", [this] { OutputActiveView(2); });
  add("UnSelectClick", [this] { UnSelectClick(); }, ChangeSelection);
  add("MnXoaPTThanhClick", [this] { XoaPTThanh(); }, ChangeGeometry);
  add("ViewDeleteKey", [this] {
    // One edit, so that a locked model says so once.
    program_->edit().Apply(ChangeGeometry, [](Model& model) {
      const bool members = quorvat::XoaPTThanh(model);
      const bool plates = quorvat::XoaPTTam(model);
      return members || plates;
    });
  }, ChangeGeometry);
  add("BtKhoaClick", [this] { BtKhoaClick(); }, ChangeLock | ChangeResults);
  add("BtCauhinhClick", [this] { BtCauhinhClick(); }, ChangeDisplay);
  add("MnKQNoilucClick", [this] { MnKQNoilucClick(); });
  add("MnKQBanveClick", [this] { MnKQBanveClick(); });
  add("MnReturnClick", [this] { MnReturnClick(); });
  add("FileExit1Execute", [this] { FileExit1Execute(); });
  add("helpClick", [this] { helpClick(); });
  add("aboutClick", [this] { aboutClick(); });
}

// ---------------------------------------------------------------------------------------------
// Commands.

void MainWindow::SetCommand(const QString& handler, std::function<void()> command) {
  program_->commands().Register(handler.toStdString(), std::move(command));
}

bool MainWindow::HasCommand(const QString& handler) const { return program_->commands().Has(handler.toStdString()); }

void MainWindow::RunCommand(const QString& handler) {
  if (!program_->commands().Run(handler.toStdString())) reporter_.ShowMessageBox(GetText(TextId::UnderConstruction));
  // Saving, opening and some commands change `ModelModified` without announcing a change.
  ShowModifiedMark();
}

void MainWindow::SetMenuOpening(const QString& handler, std::function<void()> opening) {
  program_->commands().RegisterMenuOpening(handler.toStdString(), std::move(opening));
}

void MainWindow::EnableByCommandRules(const QList<QAction*>& actions) {
  const CommandState state = program_->State();
  for (QAction* action : actions) {
    const QString handler = action->property("handler").toString();
    if (handler.isEmpty()) continue;
    const Command* command = program_->commands().Find(handler.toStdString());
    if (command != nullptr && command->enabled) action->setEnabled(command->enabled(state));
  }
}

void MainWindow::EnableSubmenu(const char* name, bool enabled) {
  if (QMenu* menu = Menu(QString::fromLatin1(name))) menu->menuAction()->setEnabled(enabled);
}

QAction* MainWindow::Action(const QString& name) const { return findChild<QAction*>(name); }

QMenu* MainWindow::Menu(const QString& name) const { return findChild<QMenu*>(name); }

void MainWindow::SetNamedEnabled(const QStringList& names, bool enabled) {
  for (const QString& name : names) {
    if (QMenu* menu = Menu(name)) menu->menuAction()->setEnabled(enabled);
    else if (QAction* action = Action(name)) action->setEnabled(enabled);
  }
}

// ---------------------------------------------------------------------------------------------
// Modes and lock.

void MainWindow::ShowMode(ShellMode mode) {
  mode_ = mode;
  program_->SetMode(mode);
  // What the last mode's command said (the results' double-click hints) means nothing here.
  SetStatusText(QString());
  // The title line names the result layer shown; outside results mode there is none.
  if (mode != ShellMode::Results) SetResultsTitle(QString());
  menuBar()->clear();
  const auto& menus = menuBars_[static_cast<std::size_t>(static_cast<int>(mode) - 1)];
  for (QMenu* menu : menus) menuBar()->addMenu(menu);

  const MainToolbarLayout layout = ToolbarLayoutFor(mode);
  for (QAction* action : toolbar971_->actions()) {
    const QVariant group = action->property("buttonGroup");
    if (!group.isValid()) continue;
    switch (static_cast<ButtonGroup>(group.toInt())) {
      case ButtonGroup::Always: break;
      case ButtonGroup::File: action->setVisible(layout.FileButtons); break;
      case ButtonGroup::Print: action->setVisible(layout.PrintButton); break;
      case ButtonGroup::Window: action->setVisible(layout.WindowButtons); break;
      case ButtonGroup::LockRun: action->setVisible(layout.LockAndRun); break;
      case ButtonGroup::Results: action->setVisible(layout.ResultButtons); break;
    }
  }
  KiemtraTool97();
}

void MainWindow::SetModelCommandsEnabled(bool enabled) {
  program_->SetModelOpen(enabled);
  ApplyEnabling();
}

void MainWindow::EnableModelCommands() {
  SetModelCommandsEnabled(true);
  SetCurrentLoadCaseText(QString());
}

void MainWindow::ApplyEnabling() {
  const CommandState state = program_->State();
  for (const NamedEnabling& entry : WindowEnablingTable()) {
    SetNamedEnabled({QString::fromLatin1(entry.name)}, EnabledBy(entry.rule, state));
  }
  // The buttons whose commands carry a rule of their own (menu items are asked when they open).
  EnableByCommandRules(toolbar971_->actions());
  EnableByCommandRules(tw97_->actions());
  const LockPresentation p = LockPresentationFor(model_.ResultsLocked);
  QAction* lockButton = Action(QStringLiteral("BtKhoa"));
  lockButton->setIcon(LockIcon(p.LockImage));
  lockButton->setProperty("lockImage", p.LockImage);
}

void MainWindow::LockAfterRun() {
  program_->lock().LockAfterRun(model_);
  // A pick that would add to the model must not outlive the lock.
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot); view != nullptr && IsModelEditingMouseMode(view->MouseControl())) {
      ClearMousecontrol();
      break;
    }
  }
  program_->edit().Announce(ChangeLock | ChangeResults);
}

void MainWindow::BtKhoaClick() {
  if (program_->lock().Unlock(model_, reporter_)) program_->edit().Announce(ChangeLock | ChangeResults);
}

void MainWindow::MnKQNoilucClick() {
  if (!model_.ResultsLocked) return;
  const std::vector<std::string> stale = program_->lock().StaleResultFiles(model_);
  if (!stale.empty()) {
    reporter_.ShowMessageBox(StaleResultsMessage(stale).toStdString());
    return;
  }
  const int caseCount = model_.LoadCaseCount;
  if (const auto& build = program_->services().buildDisplacementFile) {
    for (int k = 1; k <= caseCount; ++k) build(model_, k, caseCount);
  }
  modelModeLoadCase_ = model_.CurrentLoadCase;
  ShowResultsTitle(TextId::LoadDiagramCaption);
  ShowMode(ShellMode::Results);
  Bt1CuasoClick();
  UnSelectClick();
  SetCurrentLoadCaseText(QString());
  EnterResultsModeState(model_);
  Redraw();
}

void MainWindow::MnKQBanveClick() {
  // The detailing side files were read with the model; reading them again here would throw away
  // the detailing changed since.
  modelModeLoadCase_ = model_.CurrentLoadCase;
  EnterDrawingModeState(model_);
  ShowMode(ShellMode::Drawing);
  Bt1CuasoClick();
  UnSelectClick();
  SetStatusText(UiText(TextId::DrawingModeStatus));
  Redraw();
}

void MainWindow::MnReturnClick() {
  ShowMode(ShellMode::Model);
  ReturnToModelModeState(model_, modelModeLoadCase_);
  SetCurrentLoadCaseText(QString::fromStdString(LabelOfCurrentLoadCase(model_)));
  KiemtraTool97();
  Redraw();
}

void MainWindow::FileExit1Execute() {
  switch (mode_) {
    case ShellMode::Model:
      close();
      return;
    case ShellMode::Results:
      model_.Animate = false;
      MnReturnClick();
      DeleteResultsViewWorkFiles(model_.WorkFolder, model_.LoadCaseCount);
      LeaveResultsModeByExitState(model_);
      KiemtraTool97();
      Redraw();
      return;
    case ShellMode::Drawing:
      model_.Animate = false;
      MnReturnClick();
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// Help and About.

void MainWindow::helpClick() { OpenHelpPage(HelpContents); }

void MainWindow::OpenHelpPage(int context) {
  lastHelpPage_ = HelpPagePath(model_.ProgramFolder, context, CurrentLanguage());
  bool shown = true;
  if (helpBrowser_) {
    shown = helpBrowser_(lastHelpPage_);
  } else if (!IsBatchMode()) {  // no window for scripts
    shown = OpenHelpWindow(lastHelpPage_, this);
  }
  if (shown) return;
  const std::string folder = std::filesystem::path(lastHelpPage_).parent_path().string();
  reporter_.ShowMessageBox(FormatText(TextId::HelpPageMissing, {lastHelpPage_, folder}));
}

void MainWindow::aboutClick() {
  TfrmAbout about(this);
  about.exec();
}

// ---------------------------------------------------------------------------------------------
// View windows.

int MainWindow::ViewWindowCount() const {
  int count = 0;
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (auto* window = qobject_cast<ViewWindow*>(sub); window != nullptr && !window->property("closing").toBool()) ++count;
  }
  return count;
}

ModelViewControl* MainWindow::View(int slot) const {
  if (slot < 1 || slot > 2) return nullptr;
  return views_[static_cast<std::size_t>(slot - 1)].data();
}

ModelViewControl* MainWindow::ActiveViewControl() const {
  if (ModelViewControl* view = View(model_.ActiveView)) return view;
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) return view;
  }
  return nullptr;
}

ViewWindow* MainWindow::FrontViewWindow() const {
  if (auto* active = qobject_cast<ViewWindow*>(mdi_->activeSubWindow())) return active;
  const auto stack = mdi_->subWindowList(QMdiArea::StackingOrder);
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (auto* window = qobject_cast<ViewWindow*>(*it); window != nullptr && !window->property("closing").toBool()) {
      return window;
    }
  }
  return nullptr;
}

ViewWindow* MainWindow::WindowOfSlot(int slot) const {
  ModelViewControl* view = View(slot);
  if (view == nullptr) return nullptr;
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (auto* window = qobject_cast<ViewWindow*>(sub); window != nullptr && window->View() == view) return window;
  }
  return nullptr;
}

ViewWindow* MainWindow::CreateMDIChild(const QString&) {
  auto* window = new ViewWindow(ViewWindowCount() + 1);
  window->SetCaption(TextId::ThreeDCaption);
  connect(window, &ViewWindow::commandRequested, this, [this](const QString& handler) { RunCommand(handler); });
  connect(window, &ViewWindow::buttonClickRequested, this, [this](const QString& button) {
    if (QAction* action = Action(button)) action->trigger();
  });
  connect(window, &ViewWindow::closing, this, [this](ViewWindow* closing) { ViewWindowClosing(closing); });
  mdi_->addSubWindow(window);
  ReadViewWindowSettings(model_, reporter_);
  window->SetBackground(ColorFromWindowsValue(model_.ViewBackground));
  return window;
}

void MainWindow::FreeViewWindows() {
  for (QMdiSubWindow* sub : mdi_->subWindowList()) {
    if (qobject_cast<ViewWindow*>(sub) != nullptr) {
      mdi_->removeSubWindow(sub);
      delete sub;
    }
  }
  views_ = {};
}

void MainWindow::ViewWindowClosing(ViewWindow* window) {
  window->setProperty("closing", true);
  for (auto& view : views_) {
    if (view == window->View()) view.clear();
  }
}

void MainWindow::OpenViewWindows(int count) {
  if (ViewWindowCount() == count) return;
  FreeViewWindows();
  for (int slot = 1; slot <= count; ++slot) {
    ViewWindow* window = CreateMDIChild(QString::number(slot));
    ModelViewControl* view = CreateView(slot, window);
    connect(view, &ModelViewControl::mouseEntered, this, [this](int n) { Active(n); });
    connect(view, &ModelViewControl::mouseLeft, this, [this](int n) { model_.LastMouseView = n; });
    views_[static_cast<std::size_t>(slot - 1)] = view;
    window->SetView(view);
    window->show();
  }
  model_.ActiveView = model_.LastMouseView = count;
  TileViewWindows(true);
  if (count == 1) {
    if (ModelViewControl* view = ActiveViewControl()) view->ZoomExtents(ZoomMargin);
  } else {
    for (int slot = 1; slot <= count; ++slot) View(slot)->ZoomExtents(ZoomMargin);
  }
  ShowModelPlane();
  if (!model_.ModelPlane.empty()) BtZoomAllClick();
}

void MainWindow::SetModelViewFactory(ModelViewFactory factory) { viewFactory_ = std::move(factory); }

ModelViewControl* MainWindow::CreateView(int slot, QWidget* parent) {
  // Without an installed view (a window under test), an empty one keeps the windows working.
  if (viewFactory_) return viewFactory_(model_, slot, parent);
  return new BlankModelView(model_, slot, parent);
}

void MainWindow::Bt1CuasoClick() { OpenViewWindows(1); }

void MainWindow::Bt2CuasoClick() { OpenViewWindows(2); }

QList<QMdiSubWindow*> MainWindow::ArrangedViewWindows() const {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* sub : mdi_->subWindowList(QMdiArea::CreationOrder)) {
    if (!sub->property("closing").toBool() && !sub->isHidden()) windows.push_back(sub);
  }
  return windows;
}

void MainWindow::TileViewWindows(bool sideBySide) {
  const QList<QMdiSubWindow*> windows = ArrangedViewWindows();
  if (windows.isEmpty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = static_cast<int>(windows.size());
  for (int i = 0; i < n; ++i) {
    windows[i]->showNormal();
    if (sideBySide) {
      const int left = area.width() * i / n;
      const int right = area.width() * (i + 1) / n;
      windows[i]->setGeometry(left, 0, right - left, area.height());
    } else {
      const int top = area.height() * i / n;
      const int bottom = area.height() * (i + 1) / n;
      windows[i]->setGeometry(0, top, area.width(), bottom - top);
    }
  }
  FitOpenViews();
}

void MainWindow::CascadeViewWindows() {
  // Qt's own cascade sizes the windows by their size hints, which leaves a view window no more
  // than its title bar; here every window keeps the area less one title-bar step per window
  // behind it, so the stack stays inside the area with each title in reach.
  const QList<QMdiSubWindow*> windows = ArrangedViewWindows();
  if (windows.isEmpty()) return;
  const QRect area = mdi_->viewport()->rect();
  const int n = static_cast<int>(windows.size());
  const int step = windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) +
                   CascadeStepExtra;
  const int width = std::max(area.width() - step * (n - 1), area.width() * MinCascadeShare / 100);
  const int height = std::max(area.height() - step * (n - 1), area.height() * MinCascadeShare / 100);
  for (int i = 0; i < n; ++i) {
    windows[i]->showNormal();
    windows[i]->setGeometry(step * i, step * i, width, height);
    windows[i]->raise();
  }
  mdi_->setActiveSubWindow(windows.back());
  FitOpenViews();
}

void MainWindow::FitOpenViews() {
  // A new window size cuts off or shrinks the frame drawn for the old one.
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) {
      view->ZoomExtents(ZoomMargin);
      view->Redraw();
    }
  }
}

void MainWindow::Redraw() {
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) view->Redraw();
  }
}

void MainWindow::SetMouseMode(TMouseControl mode) {
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) view->SetMouseControl(mode);
  }
  ShowMouseModeButtons(mode);
}

void MainWindow::ShowMouseModeButtons(TMouseControl mode) {
  // A click toggles a checkable button by itself; setting every one here keeps the pressed button
  // the one of the mode now on, also when a button is clicked again or a pick ends the mode.
  for (const ModeButton& button : ModeButtons) {
    Action(QString::fromLatin1(button.name))->setChecked(button.mode == mode);
  }
}

void MainWindow::ClearMousecontrol() {
  model_.TrackState = 0;
  SetMouseMode(mcNone);
  SetStatusText(QString());
}

void MainWindow::Active(int n) {
  if (ViewWindowCount() != 2 || model_.PickCount != 1 || n == model_.LastMouseView) return;
  if (ViewWindow* window = WindowOfSlot(n)) {
    mdi_->setActiveSubWindow(window);
    window->widget()->setFocus();
  }
  model_.ActiveView = n;
}

void MainWindow::MouseModeButton(int statusTextId, TMouseControl mode) {
  SetStatusText(UiText(statusTextId));
  model_.TrackState = 0;
  SetMouseMode(mode);
}

void MainWindow::ApplyPlaneView(ViewDirection direction) {
  // Several frames (or floors) along the plane's normal would lie on each other: the plane is
  // shown by level at once, and the level buttons step through the others.
  const int slot = model_.ActiveView;
  const int plane = direction == ViewDirection::XY ? 1 : direction == ViewDirection::XZ ? 2
                    : direction == ViewDirection::YZ ? 3 : 0;
  const bool slotKnown = slot >= 1 && slot <= 2 && ActiveViewControl() != nullptr;
  if (slotKnown && plane != 0 && OfferPlaneByLevel(model_, slot, plane)) {
    levelOffered_[static_cast<std::size_t>(slot)] = true;
  } else if (slotKnown && plane == 0 && levelOffered_[static_cast<std::size_t>(slot)]) {
    for (std::string& range : model_.ViewRange) range.clear();
    ShowEverything(model_, slot);
    levelOffered_[static_cast<std::size_t>(slot)] = false;
  }
  // The level buttons follow the level shown, whichever mode and however it was chosen.
  ShowLevelButtons();
  const PlaneViewSetting setting = PlaneViewFor(model_, direction);
  if (ViewWindow* front = FrontViewWindow()) {
    front->SetCaption(setting.CaptionTextId, setting.LevelText);
  }
  if (ModelViewControl* view = ActiveViewControl()) {
    view->SetTheta(setting.Theta);
    view->SetPhi(setting.Phi);
    // The fit of the old direction leaves the frame cut off or off-centre in the new one.
    view->ZoomExtents(ZoomMargin);
    view->Redraw();
  }
}

void MainWindow::SetViewXY() { ApplyPlaneView(ViewDirection::XY); }
void MainWindow::SetViewXZ() { ApplyPlaneView(ViewDirection::XZ); }
void MainWindow::SetViewYZ() { ApplyPlaneView(ViewDirection::YZ); }

void MainWindow::BtZoom3DClick() {
  ApplyPlaneView(ViewDirection::ThreeD);
  BtZoomAllClick();
}

void MainWindow::BtZoomAllClick() {
  model_.TrackState = 0;
  if (ModelViewControl* view = ActiveViewControl()) {
    view->ZoomExtents(ZoomMargin);
    view->Redraw();
  }
}

void MainWindow::ResetViewsForModel() {
  // The level shown and the plane of each view belong to the model that was replaced.
  for (std::string& range : model_.ViewRange) range.clear();
  levelOffered_ = {};
  const PlaneViewSetting threeD = PlaneViewFor(model_, ViewDirection::ThreeD);
  for (int slot = 1; slot <= 2; ++slot) {
    ModelViewControl* view = View(slot);
    if (view == nullptr) continue;
    ShowEverything(model_, slot);
    view->SetTheta(threeD.Theta);
    view->SetPhi(threeD.Phi);
    if (ViewWindow* window = WindowOfSlot(slot)) window->SetCaption(threeD.CaptionTextId);
  }
  ShowLevelButtons();
}

void MainWindow::ShowLevelButtons() {
  SetNamedEnabled({QStringLiteral("BtZoomUp"), QStringLiteral("BtZoomDown")},
                  EnabledBy(EnablingRule::LevelShown, program_->State()));
}

void MainWindow::ShowNewModel() {
  ShowEditToolbar(model_.DisplayFlags.ShowToolbar);
  ShowUnitsPanel();
  ResetViewsForModel();
  if (ViewWindowCount() == 0) Bt1CuasoClick();
  else Redraw();
  SetStatusText(QString());
  SetResultsTitle(QString());  // a new model has no results to name
  KiemtraTool97();
}

void MainWindow::BtCauhinhClick() {
  if (ModelViewControl* view = ActiveViewControl()) {
    const ModelViewControl::ColourSet& colours = view->Colours();
    std::copy(colours.begin(), colours.end(), model_.ViewColours.begin());
  }
  model_.ViewColours[ViewBackgroundColourIndex] = model_.ViewBackground;
  RunOptionsCommand(this, model_, reporter_);
  ModelViewControl::ColourSet colours{};
  std::copy_n(model_.ViewColours.begin(), colours.size(), colours.begin());
  model_.ViewBackground = model_.ViewColours[ViewBackgroundColourIndex];
  for (int slot = 1; slot <= 2; ++slot) {
    if (ModelViewControl* view = View(slot)) view->SetColours(colours);
    if (ViewWindow* window = WindowOfSlot(slot)) window->SetBackground(ColorFromWindowsValue(model_.ViewBackground));
  }
  Redraw();
}

void MainWindow::ShowModel() {
  ShowEditToolbar(model_.DisplayFlags.ShowToolbar);
  ShowUnitsPanel();
  ResetViewsForModel();
  const int open = ViewWindowCount();
  if (open == 0) {
    Bt1CuasoClick();
  } else {
    for (int slot = 1; slot <= 2; ++slot) {
      if (ModelViewControl* view = View(slot)) {
        view->ZoomExtents(ZoomMargin);
        view->Redraw();
      }
    }
    model_.ActiveView = model_.LastMouseView = open;
  }
  if (DirectionOfModelPlane(model_.ModelPlane) == ViewDirection::ThreeD) {
    BtZoom3DClick();
  } else {
    ShowModelPlane();
    BtZoomAllClick();
  }
  // The reader makes the first case current: the label says so, as after the load-case dialog.
  SetCurrentLoadCaseText(QString::fromStdString(LabelOfCurrentLoadCase(model_)));
  KiemtraTool97();
}

void MainWindow::ShowModelPlane() {
  const ViewDirection direction = DirectionOfModelPlane(model_.ModelPlane);
  if (direction != ViewDirection::ThreeD) ApplyPlaneView(direction);
}

void MainWindow::OutputActiveView(int target) {
  if (ModelViewControl* view = ActiveViewControl()) view->OutputView(target);
}

// ---------------------------------------------------------------------------------------------
// Edit toolbar, deletion, selection.

void MainWindow::KiemtraTool97() {
  if (!EditToolbarShown()) return;
  const EditToolbarEnabling enabling = ComputeEditToolbarEnabling(model_, mode_ == ShellMode::Drawing);
  for (int button = 1; button <= EditToolbarButtonCount; ++button) {
    const std::optional<bool> enabled = enabling[button];
    if (!enabled) continue;
    if (QAction* action = Action(QStringLiteral("SBt%1").arg(button))) action->setEnabled(*enabled);
  }
}

void MainWindow::ShowEditToolbar(bool shown) { tw97_->setVisible(shown); }

bool MainWindow::EditToolbarShown() const { return !tw97_->isHidden(); }

bool MainWindow::XoaPTThanh() {
  return program_->edit().Apply(ChangeGeometry, [](Model& model) { return quorvat::XoaPTThanh(model); });
}

bool MainWindow::XoaPTTam() {
  return program_->edit().Apply(ChangeGeometry, [](Model& model) { return quorvat::XoaPTTam(model); });
}

void MainWindow::UnSelectClick() { program_->edit().ApplyAlways(ChangeSelection, ClearSelectionFlags); }

// ---------------------------------------------------------------------------------------------
// Status strip, caption, recent files.

void MainWindow::SetStatusText(const QString& text) {
  statusBar_->setText(text);
  // A hint left showing (the mouse gone from under a message box, say) gives way at once.
  if (!text.isEmpty()) statusBar()->clearMessage();
}
QString MainWindow::StatusText() const { return statusBar_->text(); }
void MainWindow::SetResultsTitle(const QString& text) {
  resultsTitleTextId_ = 0;
  statusBar1_->setText(text);
}
void MainWindow::ShowResultsTitle(int textId) {
  resultsTitleTextId_ = textId;
  statusBar1_->setText(QString::fromLatin1(ResultsTitlePrefix) + UiText(textId));
}
QString MainWindow::ResultsTitle() const { return statusBar1_->text(); }
void MainWindow::SetUnitsText(const QString& text) { panel2_->setText(text); }
void MainWindow::ShowUnitsPanel() {
  // The panel text was made in the language of its moment; the factors say what it stands for.
  if (!model_.UnitsPanelText.empty()) {
    model_.UnitsPanelText = UnitsPanelForFactors(model_.ForceFactor, model_.LengthFactor);
  }
  SetUnitsText(QString::fromStdString(model_.UnitsPanelText));
}
void MainWindow::SetProgress(int percent) { progressBar_->setValue(std::clamp(percent, 0, 100)); }
void MainWindow::SetCurrentLoadCaseText(const QString& text) { labelTHT_->setText(text); }
QString MainWindow::CurrentLoadCaseText() const { return labelTHT_->text(); }
void MainWindow::SetKeptCaption(const QString& caption) {
  keptCaption_ = caption;
  ShowModifiedMark();
}

void MainWindow::ShowModifiedMark() {
  const QString title = model_.ModelModified ? keptCaption_ + QStringLiteral(" *") : keptCaption_;
  if (windowTitle() != title) setWindowTitle(title);
}

void MainWindow::SetRecentFiles(const std::vector<std::string>& paths) {
  QMenu* fileMenu = Menu(QStringLiteral("MnTep"));
  for (QAction* action : recentFileActions_) {
    fileMenu->removeAction(action);
    action->deleteLater();
  }
  recentFileActions_.clear();
  QAction* before = Action(QStringLiteral("FileExitItem"));
  int number = 0;
  for (const std::string& path : paths) {
    auto* action = new QAction(QStringLiteral("&%1 %2").arg(++number).arg(QString::fromStdString(path)), this);
    action->setObjectName(QStringLiteral("MRUItem%1").arg(number));
    connect(action, &QAction::triggered, this, [this, path] {
      if (const auto& open = program_->services().openRecentFile) open(path);
      else reporter_.ShowMessageBox(GetText(TextId::UnderConstruction));
    });
    fileMenu->insertAction(before, action);
    recentFileActions_.push_back(action);
  }
  if (!recentFileActions_.empty()) {
    QAction* separator = fileMenu->insertSeparator(before);
    separator->setObjectName(QStringLiteral("MRUEndSeparator"));
    recentFileActions_.push_back(separator);
  }
}

// ---------------------------------------------------------------------------------------------
// Closing (`FormClose`).

bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    // A hint never covers what a command has said (a run's completion, an opened model): it shows
    // only while the status line is empty. Tooltips still give the buttons' short hints.
    if (!static_cast<QStatusTipEvent*>(event)->tip().isEmpty() && !StatusText().isEmpty()) return true;
  }
  if (event->type() == LanguageNotifyEvent::EventType()) {
    ShowUnitsPanel();
    if (resultsTitleTextId_ != 0) ShowResultsTitle(resultsTitleTextId_);
    // The load-case label names the model's current case in the new language (in model mode; the
    // other modes show none).
    if (mode_ == ShellMode::Model) SetCurrentLoadCaseText(QString::fromStdString(LabelOfCurrentLoadCase(model_)));
    // The status line and the results title set as it stands were put together from texts of the
    // table shown before; a text found whole in it (or followed by a number) is shown in the new
    // language.
    const int shownTable = property(ShownTableProperty).toInt();
    if (shownTable != 0 && shownTable != LoadedTable()) {
      std::vector<QLabel*> labels{statusBar_};
      if (resultsTitleTextId_ == 0) labels.push_back(statusBar1_);
      for (QLabel* label : labels) {
        label->setText(QString::fromStdString(TranslateShownText(label->text().toStdString(), shownTable)));
      }
    }
    setProperty(ShownTableProperty, LoadedTable());
  }
  return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // One close sequence: each text-editor window (a report, File > Modify) closes first, asking
  // about its own unsaved text with Cancel; then the model is asked about. Cancel anywhere keeps
  // the program open (an editor already answered has been saved or dropped as the user said).
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == this || !window->isVisible() || !window->inherits("quorvat::TFrmEditText")) continue;
    if (!window->close()) {
      event->ignore();
      return;
    }
  }
  const bool mayClose = CloseSession(model_, reporter_, [this] { RunCommand(QStringLiteral("FileSaveItemClick")); });
  if (!mayClose) {
    event->ignore();
    return;
  }
  RestoreNumberFormats();
  event->accept();
}

void MainWindow::RestoreNumberFormats() {
  if (formatsRestored_) return;
  formatsRestored_ = true;
  QLocale::setDefault(savedLocale_);
  if (!savedNumericLocale_.empty()) std::setlocale(LC_NUMERIC, savedNumericLocale_.c_str());
}

}  // namespace quorvat
