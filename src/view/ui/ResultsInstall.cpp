// The results-mode commands of the main window.
#include "view/ui/ResultsInstall.h"

#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

#include "core/Language.h"
#include "core/TextIds.h"
#include "core/ui/FormTranslation.h"
#include "shell/ProgramContext.h"
#include "shell/ViewState.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"
#include "textedit/ui/ShowTextFile.h"
#include "view/DisplacedShape.h"
#include "view/ResultLayers.h"
#include "view/ResultReports.h"
#include "view/ViewOutput.h"
#include "view/ViewSelection.h"
#include "view/ui/MemberForcePopupDialog.h"
#include "view/ui/ResultChooserDialog.h"
#include "view/ui/ResultReportForm.h"
#include "view/ui/TGraph3D.h"
#include "view/ui/ViewInstall.h"

namespace quorvat {

namespace {

// The opener sits in a function-local static, so it exists on first use. SetResultDetailOpener
// replaces it, and RunDetailCommand tests it for emptiness before calling it.
ResultDetailOpener& DetailOpener() {
  static ResultDetailOpener opener;
  return opener;
}

// The chooser, modal, on the display state as it stands: what Accept chose, nothing on Cancel.
std::optional<TfrmPATai::Choice> Choose(ProgramContext& program, int captionText) {
  // A caption id of 0 gives an empty caption instead of a looked-up text.
  TfrmPATai chooser(program.model(), captionText != 0 ? UiText(captionText) : QString(),
                    program.window().DialogParent());
  // Any exec result other than 1 counts as not accepted, so nothing is chosen.
  if (chooser.exec() != 1) return std::nullopt;
  return chooser.Chosen();
}

// Every chooser-driven command accepts its choice the same way: the chosen row, component row and
// show-values flag go to AcceptChooser.
void Accept(Model& model, const TfrmPATai::Choice& choice) {
  AcceptChooser(model, choice.row, choice.componentRow, choice.showValues);
}

// The chooser shows the layer the diagram will have: it is set (unannounced, as the views' own
// state) before the chooser opens, and Cancel gives the old layers back the same way.
void RunDiagramCommand(ProgramContext& program, ResultDiagram diagram) {
  ModelEdit& edit = program.edit();
  // The pictures shown are taken before BeginDiagramCommand alters the layers, so that
  // ChoiceChangedPictures compares against the state before the command began.
  const ShownBeforeChooser shown = ShownBefore(program.model());
  ResultLayerFlags saved;
  // BeginDiagramCommand answers the layer flags it replaced. They are kept in saved so that
  // EndDiagramCommand can finish the command on Accept or give the old layers back on Cancel.
  ChangeViewStateCallerRepaints(edit, [&](Model& model) { saved = BeginDiagramCommand(model, diagram); });
  const DiagramCommandSpec spec = SpecOf(diagram);
  bool accepted = false;
  // On Cancel the dialog answers an empty change. On Accept it answers a change that accepts the
  // choice, ends the diagram command with true and answers which pictures changed. The flag
  // accepted carries which path was taken out to the code after RunDialogCommand.
  RunDialogCommand(program, {ChangeDisplay, 0, false, {}}, [&]() -> DialogChange {
    const std::optional<TfrmPATai::Choice> choice = Choose(program, spec.captionText);
    if (!choice) return {};
    accepted = true;
    // The choice is copied into the change because the optional it came from is local to the
    // dialog lambda.
    return [&, choice = *choice](Model& model) {
      Accept(model, choice);
      EndDiagramCommand(model, diagram, true, saved);
      return ChoiceChangedPictures(model, shown);
    };
  });
  // On Cancel the layers go back through EndDiagramCommand with false, again as view state, and
  // neither the title nor the status text is touched.
  if (!accepted) {
    ChangeViewStateCallerRepaints(edit, [&](Model& model) { EndDiagramCommand(model, diagram, false, saved); });
    return;
  }
  CommandWindow& window = program.window();
  // The forces' title names the unit their diagram's values are in.
  window.SetResultsTitle(UiText(spec.titleText) + QString::fromStdString(TitleUnit(program.model(), diagram)));
  // A hint id of 0 clears the status text.
  window.SetStatusText(spec.hintText != 0 ? UiText(spec.hintText) : QString());
}

void RunDesignDiagram(ProgramContext& program, const DesignDiagramSpec& spec) {
  // A design diagram has no chooser: its kind is shown at once, and the title ends with the kind's
  // unit suffix.
  program.edit().ApplyAlways(ChangeDisplay, [&spec](Model& model) { ShowDesignDiagram(model, spec.kind); });
  program.window().SetResultsTitle(UiText(spec.titleText) + QString::fromStdString(DesignResultUnitSuffix(spec.kind)));
  program.window().SetStatusText(UiText(DesignHintText));
}

// One tick of the main window's timer: the next frame of the displaced shape in the open views.
// The frame is the views' own state, and the views alone are drawn again.
void AnimationTick(ProgramContext& program, AnimationClock& clock) {
  CommandWindow& window = program.window();
  const Model& model = program.model();
  // The interval is set on every tick, before the checks below, so a changed AnimationPeriod takes
  // effect even while no frame is drawn.
  if (QTimer* timer = window.AnimationTimer()) timer->setInterval(AnimationFrameInterval(model.AnimationPeriod));
  // With animation off, or with no view window open, the tick draws nothing.
  if (!model.Animate || window.ViewWindowCount() == 0) return;
  ChangeViewStateCallerRepaints(program.edit(), [&clock](Model& m) { clock.Tick(m); });
  window.Redraw();
}

void ToggleAnimationCommand(ProgramContext& program, AnimationClock& clock) {
  // The change answers whether anything changed. When ToggleAnimation answers false, the clock is
  // untouched and the command returns at once. The clock starts only when animation has just been
  // turned on.
  const bool toggled = program.edit().Apply(ChangeDisplay, [&clock](Model& model) {
    if (!ToggleAnimation(model)) return false;
    if (model.Animate) clock.Start(model);
    return true;
  });
  if (!toggled) return;
  CommandWindow& window = program.window();
  QTimer* timer = window.AnimationTimer();
  // Turning on starts the timer and draws the first frame at once instead of after a full
  // interval. Turning off stops the timer and puts back the displacement title.
  if (program.model().Animate) {
    window.SetResultsTitle(UiText(AnimationTitleText));
    if (timer != nullptr) timer->start();
    AnimationTick(program, clock);
  } else {
    window.SetResultsTitle(UiText(DisplacementTitleText));
    if (timer != nullptr) timer->stop();
  }
}

// Displacement and reaction details are read at joints and every other detail at members. This
// decides which selection RunDetailCommand counts.
bool DetailOfJoints(ResultDetail detail) {
  return detail == ResultDetail::Displacement || detail == ResultDetail::Reaction;
}

// The component and element a detail's popup reads.
void PrepareDetail(Model& model, ResultDetail detail) {
  // Only the beam design detail sets ForceComponent, to 2. QueriedElement is 0 for every detail,
  // which the opener reads as the selected elements.
  if (detail == ResultDetail::BeamDesign) model.ForceComponent = 2;
  model.QueriedElement = 0;
}

void RunDetailCommand(ProgramContext& program, ResultDetail detail) {
  const Model& model = program.model();
  ModelEdit& edit = program.edit();
  // With no visible selected element of the kind the detail needs, the command does nothing: no
  // chooser and no popup.
  const int shown = DetailOfJoints(detail) ? VisibleSelectedJoints(model) : VisibleSelectedMembers(model);
  if (shown == 0) return;
  if (DetailNeedsChooser(model, detail)) {
    // Only the load case is asked: neither the envelope nor the component is offered.
    const ResultLayerFlags saved = SaveLayerFlags(model);
    const ShownBeforeChooser before = ShownBefore(model);
    ResultLayerFlags caseOnly;
    caseOnly.displacement = true;
    ChangeViewStateCallerRepaints(edit, [&caseOnly](Model& m) { ShowOnlyLayer(m, caseOnly); });
    bool accepted = false;
    RunDialogCommand(program, {ChangeDisplay, 0, false, {}}, [&]() -> DialogChange {
      const std::optional<TfrmPATai::Choice> choice = Choose(program, DetailOptionCaptionText);
      if (!choice) return {};
      accepted = true;
      return [&, choice = *choice](Model& m) {
        Accept(m, choice);
        // PrepareDetail runs after Accept and the restore, so its component and element are the
        // last values written before the popup reads them.
        RestoreLayerFlags(m, saved);
        PrepareDetail(m, detail);
        // The case shown chosen again: the views keep their pictures behind the report.
        return ChoiceChangedPictures(m, before);
      };
    });
    if (!accepted) {
      ChangeViewStateCallerRepaints(edit, [&saved](Model& m) { RestoreLayerFlags(m, saved); });
      return;
    }
  } else {
    // Without a chooser the detail is still prepared as view state, so the popup reads the same
    // component and element either way.
    ChangeViewStateCallerRepaints(edit, [detail](Model& m) { PrepareDetail(m, detail); });
  }
  // With no opener set, the command shows the under-construction message instead.
  if (DetailOpener()) {
    DetailOpener()(detail);
  } else {
    program.reporter().ShowMessageBox(GetText(TextId::UnderConstruction));
  }
}

// A report or popup: it reads the model and changes nothing.
template <typename Show>
void RunViewingDialog(ProgramContext& program, Show&& show) {
  // A default DialogCommand is used because a viewing dialog changes nothing.
  RunDialogCommand(program, DialogCommand{}, std::forward<Show>(show));
}

void ShowReport(ProgramContext& program, ResultReport report) {
  RunViewingDialog(program, [&] {
    // The print file name is taken from the report before the next line moves the report into the
    // form, so this order matters.
    const std::string printFile = PrintFileBesideModel(program.model(), ReportPrintName(program.model(), report));
    TfrmResultReport form(std::move(report), program.window().DialogParent(), printFile);
    form.exec();
  });
}

// The report of a detail command, for the selected elements visible in the active view.
void OpenDetailReport(ProgramContext& program, ResultDetail detail) {
  const Model& model = program.model();
  Reporter& reporter = program.reporter();
  switch (detail) {
    case ResultDetail::Displacement: return ShowReport(program, InCTNut(model, JointReportDisplacements, reporter));
    case ResultDetail::Reaction: return ShowReport(program, InCTNut(model, JointReportReactions, reporter));
    case ResultDetail::InternalForces:
      // MemberForceDetails may answer nothing, and then no form opens.
      if (std::optional<ResultReport> report = MemberForceDetails(model, reporter)) ShowReport(program, std::move(*report));
      return;
    case ResultDetail::BeamDesign: return ShowReport(program, InTKThanh(model, DesignReportBeam, reporter));
    case ResultDetail::ColumnM33: return ShowReport(program, InTKThanh(model, DesignReportColumnAxis3, reporter));
    case ResultDetail::ColumnM22: return ShowReport(program, InTKThanh(model, DesignReportColumnAxis2, reporter));
  }
}

// The result form of a double click on the element QueriedElement names.
void OpenQueryForm(ProgramContext& program, QueryForm form) {
  const Model& model = program.model();
  Reporter& reporter = program.reporter();
  CommandWindow& window = program.window();
  switch (form) {
    case QueryForm::MemberForces: {
      // The popup reads the envelope from the work file; the view writes it from the diagrams it
      // holds, once per set.
      if (auto* view = dynamic_cast<TGraph3D*>(window.ActiveViewControl())) {
        std::string error;
        if (!WriteForceDiagramWorkFile(view->ResultState(), model, &error) && !error.empty()) {
          reporter.SetStatusText(error);
        }
      }
      return RunViewingDialog(program, [&] {
        TfrmQueryThanh1 popup(model, reporter, window.DialogParent());
        popup.exec();
      });
    }
    // The member design form reports whichever design kind the model holds in DesignResultKind.
    case QueryForm::MemberDesign: return ShowReport(program, InTKThanh(model, model.DesignResultKind, reporter));
    case QueryForm::JointDisplacements:
      return ShowReport(program, InCTNut(model, JointReportDisplacements, reporter));
    case QueryForm::JointReactions: return ShowReport(program, InCTNut(model, JointReportReactions, reporter));
    // This case opens nothing here.
    case QueryForm::MemberInformation: return;  // opened through its own opener (the definition library)
  }
}

}  // namespace

// The new opener replaces any earlier one for every later detail command.
void SetResultDetailOpener(ResultDetailOpener opener) { DetailOpener() = std::move(opener); }

void InstallResultCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  // Every command captures this raw pointer, so program must outlive the registered commands.
  ProgramContext* p = &program;
  // The toggle and the timer tick share one clock through these captures, so the clock the toggle
  // starts is the one the tick advances.
  auto clock = std::make_shared<AnimationClock>();
  SetResultDetailOpener([p](ResultDetail detail) { OpenDetailReport(*p, detail); });
  SetQueryFormOpener([p](QueryForm form) { OpenQueryForm(*p, form); });

  const std::pair<const char*, ResultDiagram> diagrams[] = {{"btBdTaiClick", ResultDiagram::Loads},
                                                            {"btBdChuyenViClick", ResultDiagram::Displacement},
                                                            {"btbdPhanLucClick", ResultDiagram::Reaction},
                                                            {"btBdNLThanhClick", ResultDiagram::InternalForces}};
  for (const auto& [handler, diagram] : diagrams) {
    commands.Register(handler, [p, diagram = diagram] { RunDiagramCommand(*p, diagram); }, NeedsResults);
  }
  // The loop indexes designHandlers by DesignDiagrams().size(), so the two must keep the same
  // count and order.
  const char* designHandlers[] = {"btBdtkDamClick", "btBdtkCotClick", "mnBdTKCotM22Click", "btBdtkDanClick"};
  for (std::size_t i = 0; i < DesignDiagrams().size(); ++i) {
    const DesignDiagramSpec spec = DesignDiagrams()[i];
    commands.Register(designHandlers[i], [p, spec] { RunDesignDiagram(*p, spec); }, NeedsResults);
  }
  // The undeformed shape is shown directly, with no chooser and no title change.
  commands.Register("BtsodoClick", [p] { p->edit().ApplyAlways(ChangeDisplay, ShowUndeformedShape); }, NeedsResults);
  commands.Register("BtAnimateClick", [p, clock] { ToggleAnimationCommand(*p, *clock); }, NeedsResults);
  // Unlike the other commands, the timer tick is registered without NeedsResults.
  commands.Register("Timer1Timer", [p, clock] { AnimationTick(*p, *clock); });

  // The submenus of the results menus: the diagrams and reports always, the details of joints and
  // members while some are selected.
  for (const char* menu : {"Bieudo1Click", "Chitiet1Click", "Baocao1Click"}) commands.RegisterMenuOpening(menu, [] {});
  // The diagram and report submenus of joints and members are always enabled.
  for (const char* item : {"mnBdNut", "mnBdThanh", "bcNut", "bcThanh"})
    commands.SetMenuEnabling(item, [](const CommandState&) { return true; });
  // This generic lambda serves both Nodes and Members: it is true when any record has a nonzero
  // Selected.
  const auto anySelected = [](const auto& records) {
    return std::any_of(records.begin(), records.end(), [](const auto& r) { return r.Selected != 0; });
  };
  commands.SetMenuEnabling("ctNut", [anySelected](const CommandState& state) { return anySelected(state.model.Nodes); });
  commands.SetMenuEnabling("ctThanh", [anySelected](const CommandState& state) { return anySelected(state.model.Members); });

  const std::pair<const char*, ResultDetail> details[] = {{"ctChuyenviClick", ResultDetail::Displacement},
                                                          {"ctPhanlucClick", ResultDetail::Reaction},
                                                          {"ctNoilucClick", ResultDetail::InternalForces},
                                                          {"ctTKDamClick", ResultDetail::BeamDesign},
                                                          {"ctTKCotM33Click", ResultDetail::ColumnM33},
                                                          {"ctTKCotM22Click", ResultDetail::ColumnM22}};
  for (const auto& [handler, detail] : details) {
    commands.Register(handler, [p, detail = detail] { RunDetailCommand(*p, detail); }, NeedsResults);
  }
  commands.Register("btBdChitietClick", [p] {
    // One detail command runs for each detail DetailsForShownLayer answers, in that order. Each
    // may open its own chooser and form.
    for (const ResultDetail detail : DetailsForShownLayer(p->model())) RunDetailCommand(*p, detail);
  }, NeedsResults);

  const std::pair<const char*, const char*> reports[] = {
      {"bcChuyenviClick", ".cvi"}, {"bcPhanlucClick", ".pl"},  {"bcNoilucClick", ".nlt"},
      {"bcNoilucTHClick", ".tht"}, {"bcTKDamClick", ".tkd"},   {"bcTKCotM33Click", ".tkc"},
      {"bcTKCotM22Click", ".tc2"}, {"bcKTDanClick", ".ktd"}};
  for (const auto& [handler, extension] : reports) {
    commands.Register(handler, [p, extension = extension] {
      // The file opened is the model's base name plus the extension. For example, a base name
      // "frame" with ".pl" opens "frame.pl".
      ShowTextFile(p->window().DialogParent(), p->model().ModelBaseName + extension);
    }, NeedsResults);
  }
}

}  // namespace quorvat
