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
#include "shell/ViewState.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/ViewWindow.h"
#include "view/RenderContext.h"
#include "view/SelectionCommands.h"
#include "view/ViewLevels.h"
#include "view/ViewRegionLogic.h"
#include "view/ViewSelection.h"
#include "view/ViewTexts.h"
#include "view/ui/AddByMouseInstall.h"
#include "view/ui/DisplayDialog.h"
#include "view/ui/TGraph3D.h"
#include "view/ui/ViewRegionDialog.h"

namespace quorvat {

namespace {

// The margin the zoom-all command leaves around the model, in pixels.
constexpr int ZoomAllMargin = 20;

// Shows the next level up or down of the plane the view-region dialog chose.
void StepShownLevel(ProgramContext& program, bool up) {
  std::optional<std::string> level;
  program.edit().ApplyAlways(ChangeDisplay, [&](Model& model) { level = StepLevel(model, model.ActiveView, up); });
  if (level) {
    if (ViewWindow* front = program.window().FrontViewWindow()) {
      front->setWindowTitle(UiText(LevelCaptionOf(program.model().ViewPlane)) + QString::fromStdString(*level));
    }
  }
}

// Everything shown again in the active view and fitted; the caption keeps its plane. The level
// buttons follow their commands' rule (a level shown) from the edit's announcement.
void ShowWholeModel(ProgramContext& program) {
  CommandWindow& window = program.window();
  program.edit().ApplyAlways(ChangeDisplay, [](Model& model) {
    for (std::string& range : model.ViewRange) range.clear();
    model.TrackState = 0;
    ShowEverything(model, model.ActiveView);
  });
  if (ModelViewControl* view = window.ActiveViewControl()) {
    view->ZoomExtents(ZoomAllMargin);
    view->Redraw();
  }
}

// The region dialog shows its choice itself on OK; the view turns to the plane it names.
void ChooseViewRegion(ProgramContext& program, TfrmView& dialog) {
  RunDialogCommand(program, {ChangeDisplay, 0, false, {}}, [&dialog] { dialog.exec(); });
  CommandWindow& window = program.window();
  switch (program.model().ViewPlane) {
    case 1: window.SetViewXY(); break;
    case 2: window.SetViewXZ(); break;
    case 3: window.SetViewYZ(); break;
    default: break;
  }
}

void ChooseDisplay(ProgramContext& program) {
  CommandWindow& window = program.window();
  RunDialogCommand(program, {ChangeDisplay, 0, false, {}}, [&] {
    TfrmThamSo dialog(program.model(), program.edit(), window.DialogParent());
    dialog.exec();
  });
  window.ShowEditToolbar(program.model().DisplayFlags.ShowToolbar);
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
    const ViewCamera camera = CameraOf(view);
    const TMouseControl mode = view.Navigation().Mode();
    program.edit().ApplyAlways(ChangeSelection, [&](Model& model) { SelectInView(model, camera, mode, down, up); });
  };
  // The element queried is the views' own state; its form opens once it is set.
  navigation.DoubleClick = [&program, &view](int x, int y) {
    const std::optional<QueryHit> hit = QueryAt(view.model(), CameraOf(view), view.Navigation().Mode(), {x, y});
    if (!hit) return;
    ChangeViewStateCallerRepaints(program.edit(),
                                  [element = hit->element](Model& model) { model.QueriedElement = element; });
    OpenQueryForm(hit->form);
  };
}

// A selection command's change of the flags, announced as a selection change.
void ChangeSelectionBy(ProgramContext& program, const std::function<void(Model&)>& change) {
  program.edit().ApplyAlways(ChangeSelection, change);
}

// Starts a pick mode in the views with its status text, after unselecting the kinds it does not pick.
void StartPickMode(ProgramContext& program, int statusText, TMouseControl mode) {
  program.window().SetStatusText(UiText(statusText));
  ChangeSelectionBy(program, [mode](Model& model) {
    ClearForPickMode(model, mode);
    model.TrackState = 0;
  });
  program.window().SetMouseMode(mode);
}

void InstallSelectionCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  ProgramContext* p = &program;
  CommandWindow* w = &program.window();
  // The same handler serves the Select menu of all three menu bars; its submenus follow the
  // selection, its items their commands' rules.
  commands.RegisterMenuOpening("MnChonClick", [] {});
  commands.SetMenuEnabling("MnChonNut", [](const CommandState& state) { return SelectMenuOpening(state.model).Joints; });
  commands.SetMenuEnabling("MnChonPTThanh", [](const CommandState& state) { return SelectMenuOpening(state.model).Members; });
  commands.SetMenuEnabling("MnChonPTTam", [](const CommandState& state) { return SelectMenuOpening(state.model).Plates; });
  // The window's own Unselect follows Previous Selection's rule.
  commands.SetEnabling("UnSelectClick", [](const CommandState& state) { return SelectMenuOpening(state.model).Previous; });
  // Drawing mode picks members alone.
  commands.Register("MnChonnutDiemClick", [p] { StartPickMode(*p, TextId::SelectJointStatus, mcSelectPoi); },
                    [](const CommandState& state) { return !(state.model.ResultsLocked && state.mode == ShellMode::Drawing); },
                    ChangeSelection);
  commands.Register("MnChonPTThanhDiemClick", [p] {
    // In the drawing mode the same command picks whole straight member lines for detailing.
    if (p->mode() == ShellMode::Drawing) {
      StartPickMode(*p, TextId::SelectFrameStatus, mcSelectCKien);
    } else {
      StartPickMode(*p, TextId::SelectMemberStatus, mcSelectFra);
    }
  }, {}, ChangeSelection);
  commands.Register("MnChonPTTamDiemClick", [p] { StartPickMode(*p, TextId::SelectPlateStatus, mcSelectShe); },
                    {}, ChangeSelection);
  const std::pair<const char*, Axis> parallels[] = {
      {"MnChonPTThanhXClick", Axis::X}, {"MnChonPTThanhYClick", Axis::Y}, {"MnChonPTThanhZClick", Axis::Z}};
  for (const auto& [handler, axis] : parallels) {
    commands.Register(
        handler,
        [p, w, axis = axis] {
          w->SetStatusText(UiText(TextId::SelectMemberStatus));
          ChangeSelectionBy(*p, [axis](Model& model) { SelectParallelMembers(model, axis); });
        },
        {}, ChangeSelection);
  }
  commands.Register(
      "AllNutClick",
      [p, w] {
        w->SetStatusText(UiText(TextId::SelectJointStatus));
        ChangeSelectionBy(*p, SelectAllJoints);
      },
      [](const CommandState& state) { return SelectMenuOpening(state.model).Joints; }, ChangeSelection);
  commands.Register(
      "AllThanhClick",
      [p, w] {
        w->SetStatusText(UiText(TextId::SelectMemberStatus));
        ChangeSelectionBy(*p, SelectAllMembers);
      },
      [](const CommandState& state) { return SelectMenuOpening(state.model).Members; }, ChangeSelection);
  commands.Register("MnSelectPreClick", [p] { ChangeSelectionBy(*p, RestorePreviousSelection); },
                    [](const CommandState& state) { return SelectMenuOpening(state.model).Previous; }, ChangeSelection);
}

}  // namespace

void SetQueryFormOpener(QueryFormOpener opener) { QueryForms() = std::move(opener); }

void SetQueryFormOpener(QueryForm form, std::function<void()> opener) { SingleQueryForms()[form] = std::move(opener); }

void InstallViewCommands(ProgramContext& programContext) {
  ProgramContext* program = &programContext;
  CommandWindow& window = programContext.window();
  // One drawing state for both views, living as long as the factory that hands it to them.
  auto context = std::make_shared<RenderContext>();
  auto resultReporter = std::make_shared<AfterPaintReporter>(*program, *window.DialogParent());
  InstallAddByMouseCommands(programContext);
  auto picks = MakePickSequences(programContext);
  window.SetModelViewFactory(
      [context, program, resultReporter, picks](const Model&, int slot, QWidget* parent) -> ModelViewControl* {
    auto* view = new TGraph3D(program->edit(), slot, *context, parent);
    view->ResultState().reporter = resultReporter.get();
    view->ResultState().readSlabLoads = ReadSlabLoadsQuietly;
    ConnectSelection(*program, *view);
    ConnectPicks(picks, *view);
    return view;
  });

  // The view-region dialog lives as long as the main window and keeps its choices between uses.
  auto* region = new TfrmView(programContext.model(), programContext.edit(), window.DialogParent());
  CommandRegistry& commands = program->commands();
  commands.Register("BtZoomUpClick", [program] { StepShownLevel(*program, true); }, LevelShown);
  commands.Register("BtZoomDownClick", [program] { StepShownLevel(*program, false); }, LevelShown);
  commands.Register("MnXemToanboClick", [program] { ShowWholeModel(*program); });
  commands.Register("VungNhinClick", [program, region] { ChooseViewRegion(*program, *region); });
  commands.Register("BtThamsoClick", [program] { ChooseDisplay(*program); }, NeedsModel);
  // The main window's plane and 3D views show the model by level through these.
  programContext.services().offerPlaneByLevel = OfferPlaneByLevel;
  programContext.services().showWholeView = ShowEverything;
  InstallSelectionCommands(*program);
}

}  // namespace quorvat
