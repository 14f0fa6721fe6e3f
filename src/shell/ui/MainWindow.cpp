// The main window: its creation (menu bars by mode, toolbars, status strip), its commands by
// handler name, and its closing. The view windows, the modes and the status strip have files of
// their own (MainWindowViews.cpp, MainWindowModes.cpp, MainWindowStatus.cpp).
#include "shell/ui/MainWindow.h"
#include "shell/ui/MainWindowParts.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolTip>

#include <clocale>

#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "core/Paths.h"
#include "core/TextIds.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/TitleFitting.h"
#include "shell/MenuCheckMarks.h"
#include "shell/MenuTables.h"
#include "shell/SessionClose.h"
#include "shell/Settings.h"
#include "shell/ShellTexts.h"
#include "shell/StartupSettings.h"
#include "shell/StatusTexts.h"
#include "shell/ToolbarHints.h"
#include "shell/ViewState.h"
#include "shell/ui/MainMenus.h"
#include "shell/ui/ModelViewControl.h"
#include "shell/ui/QtTextTranslator.h"
#include "shell/ui/ToolbarIcons.h"
#include "shell/ui/ViewWindow.h"
#include "shell/ui/WindowInstall.h"

namespace quorvat {

using mainwindow::ModeButton;
using mainwindow::ModeButtons;
using mainwindow::ShownTableProperty;

namespace {

constexpr int FormFontPixels = 12;
constexpr int HintFontPixels = 11;
constexpr int AnimationDesignInterval = 200;  // ms, until the settings give the period

// Shown, the window enables every menu item and button by the rules of the commands installed
// since its creation.
class EnablingWhenShown : public QObject {
 public:
  explicit EnablingWhenShown(MainWindow* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) window_->ApplyEnabling();
    return false;
  }

 private:
  MainWindow* window_;
};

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

  // The folders first: the settings files read below live in the work folder. What the start
  // sets in the model passes the door unannounced: nothing shows the model yet.
  program_->edit().ChangeUnannouncedUntilWhole([](Model& model) {
    model.ProgramFolder = ResolveProgramFolder();
    model.WorkFolder = ResolveWorkFolder();
  });

  mdi_ = new QMdiArea(this);
  mdi_->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(mdi_);
  connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
    if (auto* window = qobject_cast<ViewWindow*>(sub)) {
      ChangeViewStateCallerRepaints(program_->edit(),
                                    [n = window->ViewNumber()](Model& model) { model.ActiveView = n; });
    }
  });

  BuildMenuBars();
  BuildToolbars();
  BuildStatusStrip();
  InstallWindowCommands(*program_);
  installEventFilter(new EnablingWhenShown(this));
  // The one place that follows changes of the model: enabling, the edit toolbar, the views.
  program_->changes().Listen([this](ModelChanges) {
    ShowModifiedMark();
    // In model mode the label names the case the load commands and dialogs work on, whatever
    // changed it.
    if (mode_ == ShellMode::Model) SetCurrentLoadCaseText(QString::fromStdString(LabelOfCurrentLoadCase(model_)));
    ApplyEnabling();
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
  ShowEditToolbar(false);
  program_->edit().ChangeUnannouncedUntilWhole([this](Model& model) {
    ResetModel(model);
    model.ShowForceDiagram = false;
    model.ShowDisplacement = false;
    model.ShowDesignResults = false;
    model.ShowReactions = false;
    ReadMaterialLibraries(model.ConcreteLibrary, model.ConcreteLibrary356, model.SteelLibrary, reporter_);
  });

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
      // The opening enables submenus; then the submenus with a rule and every item that runs a
      // command follow their rules (the one enabling of each), and the items of the model's own
      // settings show them.
      if (!handler.isEmpty()) program_->commands().RunMenuOpening(handler.toStdString());
      ShowModelCheckMarks(menu->actions());
      EnableMenusByRules(menu->actions());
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
  progressLater_ = new QTimer(this);
  progressLater_->setSingleShot(true);
  connect(progressLater_, &QTimer::timeout, this, [this] {
    if (progressPending_ < 0) return;
    progressBar_->setValue(progressPending_);
    progressPending_ = -1;
    progressShown_.start();
  });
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

QAction* MainWindow::Action(const QString& name) const { return findChild<QAction*>(name); }

QMenu* MainWindow::Menu(const QString& name) const { return findChild<QMenu*>(name); }


// ---------------------------------------------------------------------------------------------
// Closing (`FormClose`).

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
