// The view subsystem's part of the main program.
#include "view/ui/ViewInstall.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <map>
#include <memory>
#include <optional>

#include "core/ui/FormTranslation.h"
#include "modelfile/SlabExchange.h"
#include "shell/MenuTables.h"
#include "shell/PlaneViews.h"
#include "shell/ProgramContext.h"
#include "shell/ViewLevels.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MenuItems.h"
#include "shell/ui/ViewWindow.h"
#include "view/RenderContext.h"
#include "view/SelectionCommands.h"
#include "view/ViewSelection.h"
#include "view/ui/AddByMouseInstall.h"
#include "view/ui/DisplayDialog.h"
#include "view/ui/TGraph3D.h"
#include "view/ui/ViewRegionDialog.h"

namespace quorvat {

namespace {

// The margin the zoom-all command leaves around the model, in pixels.
constexpr int ZoomAllMargin = 20;

// Status texts of the selection pick modes.
constexpr int SelectJointStatus = 1226;
constexpr int SelectFrameStatus = 1227;
constexpr int SelectFrameElementStatus = 1228;
constexpr int SelectPlateStatus = 1229;

void EnableLevelButtons(MainWindow& window, bool enabled) {
  for (const char* name : {"BtZoomUp", "BtZoomDown"}) {
    if (QAction* button = window.Action(QString::fromLatin1(name))) button->setEnabled(enabled);
  }
}

// Shows the next level up or down of the plane the view-region dialog chose.
void StepShownLevel(MainWindow& window, bool up) {
  Model& model = window.ModelPastTheDoor();
  const std::optional<std::string> level = StepLevel(model, model.ActiveView, up);
  if (level) {
    if (ViewWindow* front = window.FrontViewWindow()) {
      front->setWindowTitle(UiText(LevelCaptionOf(model.ViewPlane)) + QString::fromStdString(*level));
    }
  }
  window.Redraw();
}

// Everything shown again in the active view and fitted; the caption keeps its plane.
void ShowWholeModel(MainWindow& window) {
  Model& model = window.ModelPastTheDoor();
  for (std::string& range : model.ViewRange) range.clear();
  EnableLevelButtons(window, false);
  model.TrackState = 0;
  ShowEverything(model, model.ActiveView);
  if (ModelViewControl* view = window.ActiveViewControl()) {
    view->ZoomExtents(ZoomAllMargin);
    view->Redraw();
  }
}

void ChooseViewRegion(MainWindow& window, TfrmView& dialog) {
  dialog.exec();
  switch (window.model().ViewPlane) {
    case 1: window.SetViewXY(); break;
    case 2: window.SetViewXZ(); break;
    case 3: window.SetViewYZ(); break;
    default: break;
  }
}

void ChooseDisplay(MainWindow& window) {
  TfrmThamSo dialog(window.ModelPastTheDoor(), &window);
  dialog.exec();
  window.ShowEditToolbar(window.model().DisplayFlags.ShowToolbar);
  window.Redraw();
}

// The camera of a view at the control's present size.
ViewCamera CameraOf(TGraph3D& view) {
  ViewCamera camera = view.Camera();
  camera.UpdateScale(view.width(), view.height());
  return camera;
}

// The result layers' reporter: a missing result file is found while a view paints, so its message
// is shown once the paint is over; progress goes to the main window at once.
class AfterPaintReporter : public Reporter {
 public:
  // `owner` (the main window) holds the program context; a message still waiting when it goes is dropped.
  AfterPaintReporter(ProgramContext& program, QObject& owner) : program_(program), owner_(owner) {}
  void ShowMessageBox(const std::string& text) override {
    ProgramContext* program = &program_;
    QTimer::singleShot(0, &owner_, [program, text] { program->reporter().ShowMessageBox(text); });
  }
  bool AskYesNo(const std::string& text) override { return program_.reporter().AskYesNo(text); }
  void SetStatusText(const std::string& text) override { program_.reporter().SetStatusText(text); }
  void SetProgress(int percent) override { program_.reporter().SetProgress(percent); }

 private:
  ProgramContext& program_;
  QObject& owner_;
};

// The member-load layer reads the slab tool's result again on every picture; a fault of the file
// would be reported with each repaint, so this reading reports nothing.
void ReadSlabLoadsQuietly(Model& model) {
  SilentReporter quiet;
  ReadSlabTransferResult(model, quiet);
}

// The forms a double click opens; none until the result forms are installed.
QueryFormOpener& QueryForms() {
  static QueryFormOpener opener;
  return opener;
}

// Forms given one by one; a form given here opens through its own opener, not the one above.
std::map<QueryForm, std::function<void()>>& SingleQueryForms() {
  static std::map<QueryForm, std::function<void()>> openers;
  return openers;
}

void OpenQueryForm(QueryForm form) {
  const auto found = SingleQueryForms().find(form);
  if (found != SingleQueryForms().end() && found->second) {
    found->second();
    return;
  }
  if (QueryForms()) QueryForms()(form);
}

// Selection by click and window and the double click of one view. A selection is no change of the
// model: it is announced so that the edit toolbar and the views follow, and not marked modified.
void ConnectSelection(ProgramContext& program, TGraph3D& view) {
  ViewNavigation& navigation = view.Navigation();
  navigation.Select = [&program, &view](ScreenPixel down, ScreenPixel up) {
    SelectInView(view.model(), CameraOf(view), view.Navigation().Mode(), down, up);
    program.edit().Announce(ChangeSelection);
  };
  navigation.DoubleClick = [&view](int x, int y) {
    DispatchDoubleClick(view.model(), CameraOf(view), view.Navigation().Mode(), {x, y}, OpenQueryForm);
  };
}

// A selection command's change of the flags, announced as a selection change.
void ChangeSelectionBy(ProgramContext& program, const std::function<void(Model&)>& change) {
  program.edit().ApplyAlways(ChangeSelection, change);
}

// Starts a pick mode in the views with its status text, after unselecting the kinds it does not pick.
void StartPickMode(ProgramContext& program, MainWindow& window, int statusText, TMouseControl mode) {
  window.SetStatusText(UiText(statusText));
  ChangeSelectionBy(program, [mode](Model& model) { ClearForPickMode(model, mode); });
  window.ModelPastTheDoor().TrackState = 0;
  window.SetMouseMode(mode);
}

void InstallSelectionCommands(ProgramContext& program, MainWindow& window) {
  CommandRegistry& commands = program.commands();
  ProgramContext* p = &program;
  MainWindow* w = &window;
  // The same handler serves the Select menu of all three menu bars; the submenus it enables are the
  // model-mode menu's. Its items follow their commands' rules.
  commands.RegisterMenuOpening("MnChonClick", [w] {
    const SelectMenuEnabling enabling = SelectMenuOpening(w->model());
    SetItemEnabled(*w, "MnChonNut", enabling.Joints);
    SetItemEnabled(*w, "MnChonPTThanh", enabling.Members);
    SetItemEnabled(*w, "MnChonPTTam", enabling.Plates);
  });
  // The window's own Unselect follows Previous Selection's rule.
  commands.SetEnabling("UnSelectClick", [](const CommandState& state) { return SelectMenuOpening(state.model).Previous; });
  // Drawing mode picks members alone.
  commands.Register("MnChonnutDiemClick", [p, w] { StartPickMode(*p, *w, SelectJointStatus, mcSelectPoi); },
                    [](const CommandState& state) { return !(state.model.ResultsLocked && state.mode == ShellMode::Drawing); },
                    ChangeSelection);
  commands.Register("MnChonPTThanhDiemClick", [p, w] {
    // In the drawing mode the same command picks whole straight member lines for detailing.
    if (w->Mode() == ShellMode::Drawing) {
      StartPickMode(*p, *w, SelectFrameStatus, mcSelectCKien);
    } else {
      StartPickMode(*p, *w, SelectFrameElementStatus, mcSelectFra);
    }
  }, {}, ChangeSelection);
  commands.Register("MnChonPTTamDiemClick", [p, w] { StartPickMode(*p, *w, SelectPlateStatus, mcSelectShe); },
                    {}, ChangeSelection);
  const std::pair<const char*, Axis> parallels[] = {
      {"MnChonPTThanhXClick", Axis::X}, {"MnChonPTThanhYClick", Axis::Y}, {"MnChonPTThanhZClick", Axis::Z}};
  for (const auto& [handler, axis] : parallels) {
    commands.Register(handler, [p, w, axis = axis] {
      w->SetStatusText(UiText(SelectFrameElementStatus));
      ChangeSelectionBy(*p, [axis](Model& model) { SelectParallelMembers(model, axis); });
    }, {}, ChangeSelection);
  }
  commands.Register("AllNutClick", [p, w] {
    w->SetStatusText(UiText(SelectJointStatus));
    ChangeSelectionBy(*p, SelectAllJoints);
  }, [](const CommandState& state) { return SelectMenuOpening(state.model).Joints; }, ChangeSelection);
  commands.Register("AllThanhClick", [p, w] {
    w->SetStatusText(UiText(SelectFrameElementStatus));
    ChangeSelectionBy(*p, SelectAllMembers);
  }, [](const CommandState& state) { return SelectMenuOpening(state.model).Members; }, ChangeSelection);
  commands.Register("MnSelectPreClick", [p] { ChangeSelectionBy(*p, RestorePreviousSelection); },
                    [](const CommandState& state) { return SelectMenuOpening(state.model).Previous; }, ChangeSelection);
}

}  // namespace

void SetQueryFormOpener(QueryFormOpener opener) { QueryForms() = std::move(opener); }

void SetQueryFormOpener(QueryForm form, std::function<void()> opener) { SingleQueryForms()[form] = std::move(opener); }

void InstallViewCommands(ProgramContext& programContext, MainWindow& window) {
  ProgramContext* program = &programContext;
  // One drawing state for both views, living as long as the factory that hands it to them.
  auto context = std::make_shared<RenderContext>();
  auto resultReporter = std::make_shared<AfterPaintReporter>(*program, window);
  auto connectPicks = InstallAddByMouseCommands(programContext, window);
  window.SetModelViewFactory(
      [context, program, resultReporter, connectPicks](Model& model, int slot, QWidget* parent) -> ModelViewControl* {
    auto* view = new TGraph3D(model, slot, *context, parent);
    view->ResultState().reporter = resultReporter.get();
    view->ResultState().readSlabLoads = ReadSlabLoadsQuietly;
    ConnectSelection(*program, *view);
    connectPicks(*view);
    return view;
  });

  // The view-region dialog lives as long as the main window and keeps its choices between uses.
  auto* region = new TfrmView(window.ModelPastTheDoor(), &window);
  region->accepted = [&window] { EnableLevelButtons(window, true); };
  CommandRegistry& commands = program->commands();
  MainWindow* main = &window;
  commands.Register("BtZoomUpClick", [main] { StepShownLevel(*main, true); }, LevelShown);
  commands.Register("BtZoomDownClick", [main] { StepShownLevel(*main, false); }, LevelShown);
  commands.Register("MnXemToanboClick", [main] { ShowWholeModel(*main); });
  commands.Register("VungNhinClick", [main, region] { ChooseViewRegion(*main, *region); });
  commands.Register("BtThamsoClick", [main] { ChooseDisplay(*main); }, NeedsModel);
  InstallSelectionCommands(*program, *main);
}

}  // namespace quorvat
