// The results-mode commands of the main window.
#include "view/ui/ResultsInstall.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "core/Language.h"
#include "core/TextIds.h"
#include "core/ui/FormTranslation.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/MenuItems.h"
#include "view/DisplacedShape.h"
#include "view/ResultLayers.h"
#include "view/ResultReports.h"
#include "view/ViewSelection.h"
#include "view/ui/MemberForcePopupDialog.h"
#include "view/ui/ResultChooserDialog.h"
#include "view/ui/ResultReportForm.h"
#include "view/ui/TGraph3D.h"
#include "view/ui/ViewInstall.h"

namespace quorvat {

namespace {

struct ResultsUi {
  AnimationClock clock;
  TextFileShower showTextFile;
};

ResultDetailOpener& DetailOpener() {
  static ResultDetailOpener opener;
  return opener;
}

// The chooser, modal; true on Accept.
bool Choose(MainWindow& window, int captionText) {
  TfrmPATai chooser(window.ModelPastTheDoor(), captionText != 0 ? UiText(captionText) : QString(), &window);
  return chooser.exec() == 1;
}

void StopAnimation(Model& model) {
  // The timer keeps ticking; without Animate its ticks do nothing.
  model.Animate = false;
}

void RunDiagramCommand(MainWindow& window, ResultDiagram diagram) {
  Model& model = window.ModelPastTheDoor();
  StopAnimation(model);
  const ResultLayerFlags saved = BeginDiagramCommand(model, diagram);
  const DiagramCommandSpec spec = SpecOf(diagram);
  const bool accepted = Choose(window, spec.captionText);
  EndDiagramCommand(model, diagram, accepted, saved);
  if (!accepted) return;
  window.SetResultsTitle(UiText(spec.titleText));
  window.SetStatusText(spec.hintText != 0 ? UiText(spec.hintText) : QString());
  window.Redraw();
}

void RunDesignDiagram(MainWindow& window, const DesignDiagramSpec& spec) {
  ShowDesignDiagram(window.ModelPastTheDoor(), spec.kind);
  window.SetResultsTitle(UiText(spec.titleText));
  window.SetStatusText(UiText(DesignHintText));
  window.Redraw();
}

// One tick of the main window's timer: the next frame of the displaced shape in the open views.
void AnimationTick(MainWindow& window, ResultsUi& ui) {
  Model& model = window.ModelPastTheDoor();
  if (QTimer* timer = window.AnimationTimer()) timer->setInterval(AnimationFrameInterval(model.AnimationPeriod));
  if (!model.Animate || window.ViewWindowCount() == 0) return;
  ui.clock.Tick(model);
  window.Redraw();
}

void ToggleAnimationCommand(MainWindow& window, ResultsUi& ui) {
  Model& model = window.ModelPastTheDoor();
  if (!ToggleAnimation(model)) return;
  QTimer* timer = window.AnimationTimer();
  if (model.Animate) {
    window.SetResultsTitle(UiText(AnimationTitleText));
    ui.clock.Start(model);
    if (timer != nullptr) timer->start();
    AnimationTick(window, ui);
  } else {
    window.SetResultsTitle(UiText(DisplacementTitleText));
    if (timer != nullptr) timer->stop();
    window.Redraw();
  }
}

bool DetailOfJoints(ResultDetail detail) {
  return detail == ResultDetail::Displacement || detail == ResultDetail::Reaction;
}

void RunDetailCommand(MainWindow& window, ResultDetail detail) {
  Model& model = window.ModelPastTheDoor();
  const int shown = DetailOfJoints(detail) ? VisibleSelectedJoints(model) : VisibleSelectedMembers(model);
  if (shown == 0) return;
  if (DetailNeedsChooser(model, detail)) {
    // Only the load case is asked: neither the envelope nor the component is offered.
    const ResultLayerFlags saved = SaveLayerFlags(model);
    ResultLayerFlags caseOnly;
    caseOnly.displacement = true;
    ShowOnlyLayer(model, caseOnly);
    const bool accepted = Choose(window, DetailOptionCaptionText);
    RestoreLayerFlags(model, saved);
    if (!accepted) return;
  }
  if (detail == ResultDetail::BeamDesign) model.ForceComponent = 2;
  model.QueriedElement = 0;
  if (DetailOpener()) {
    DetailOpener()(detail);
  } else {
    window.reporter().ShowMessageBox(GetText(TextId::UnderConstruction));
  }
}

void ShowReport(MainWindow& window, ResultReport report) {
  TfrmResultReport form(std::move(report), &window);
  form.exec();
}

// The report of a detail command, for the selected elements visible in the active view.
void OpenDetailReport(MainWindow& window, ResultDetail detail) {
  const Model& model = window.model();
  Reporter& reporter = window.reporter();
  switch (detail) {
    case ResultDetail::Displacement: return ShowReport(window, InCTNut(model, JointReportDisplacements, reporter));
    case ResultDetail::Reaction: return ShowReport(window, InCTNut(model, JointReportReactions, reporter));
    case ResultDetail::InternalForces: return ShowReport(window, InnoilucThanh(model, reporter));
    case ResultDetail::BeamDesign: return ShowReport(window, InTKThanh(model, DesignReportBeam, reporter));
    case ResultDetail::ColumnM33: return ShowReport(window, InTKThanh(model, DesignReportColumnAxis3, reporter));
    case ResultDetail::ColumnM22: return ShowReport(window, InTKThanh(model, DesignReportColumnAxis2, reporter));
  }
}

// The result form of a double click on the element QueriedElement names.
void OpenQueryForm(MainWindow& window, QueryForm form) {
  const Model& model = window.model();
  Reporter& reporter = window.reporter();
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
      TfrmQueryThanh1 popup(model, reporter, &window);
      popup.exec();
      return;
    }
    case QueryForm::MemberDesign: return ShowReport(window, InTKThanh(model, model.DesignResultKind, reporter));
    case QueryForm::JointDisplacements:
      return ShowReport(window, InCTNut(model, JointReportDisplacements, reporter));
    case QueryForm::JointReactions: return ShowReport(window, InCTNut(model, JointReportReactions, reporter));
    case QueryForm::MemberInformation: return;  // opened through its own opener (the definition library)
  }
}

}  // namespace

void SetResultDetailOpener(ResultDetailOpener opener) { DetailOpener() = std::move(opener); }

void InstallResultCommands(ProgramContext& program, MainWindow& window, TextFileShower showTextFile) {
  CommandRegistry& commands = program.commands();
  MainWindow* w = &window;
  auto ui = std::make_shared<ResultsUi>();
  ui->showTextFile = std::move(showTextFile);
  SetResultDetailOpener([w](ResultDetail detail) { OpenDetailReport(*w, detail); });
  SetQueryFormOpener([w](QueryForm form) { OpenQueryForm(*w, form); });

  const std::pair<const char*, ResultDiagram> diagrams[] = {{"btBdTaiClick", ResultDiagram::Loads},
                                                            {"btBdChuyenViClick", ResultDiagram::Displacement},
                                                            {"btbdPhanLucClick", ResultDiagram::Reaction},
                                                            {"btBdNLThanhClick", ResultDiagram::InternalForces}};
  for (const auto& [handler, diagram] : diagrams) {
    commands.Register(handler, [w, diagram = diagram] { RunDiagramCommand(*w, diagram); }, NeedsResults);
  }
  const char* designHandlers[] = {"btBdtkDamClick", "btBdtkCotClick", "mnBdTKCotM22Click", "btBdtkDanClick"};
  for (std::size_t i = 0; i < DesignDiagrams().size(); ++i) {
    const DesignDiagramSpec spec = DesignDiagrams()[i];
    commands.Register(designHandlers[i], [w, spec] { RunDesignDiagram(*w, spec); }, NeedsResults);
  }
  commands.Register("BtsodoClick", [w] {
    ShowUndeformedShape(w->ModelPastTheDoor());
    w->Redraw();
  }, NeedsResults);
  commands.Register("BtAnimateClick", [w, ui] { ToggleAnimationCommand(*w, *ui); }, NeedsResults);
  commands.Register("Timer1Timer", [w, ui] { AnimationTick(*w, *ui); });

  commands.RegisterMenuOpening("Bieudo1Click", [w] {
    for (const char* item : {"mnBdNut", "mnBdThanh"}) SetItemEnabled(*w, item, true);
  });
  commands.RegisterMenuOpening("Chitiet1Click", [w] {
    const Model& model = w->model();
    const auto any = [](const auto& records) {
      return std::any_of(records.begin(), records.end(), [](const auto& r) { return r.Selected != 0; });
    };
    SetItemEnabled(*w, "ctNut", any(model.Nodes));
    SetItemEnabled(*w, "ctThanh", any(model.Members));
  });
  commands.RegisterMenuOpening("Baocao1Click", [w] {
    for (const char* item : {"bcNut", "bcThanh"}) SetItemEnabled(*w, item, true);
  });

  const std::pair<const char*, ResultDetail> details[] = {{"ctChuyenviClick", ResultDetail::Displacement},
                                                          {"ctPhanlucClick", ResultDetail::Reaction},
                                                          {"ctNoilucClick", ResultDetail::InternalForces},
                                                          {"ctTKDamClick", ResultDetail::BeamDesign},
                                                          {"ctTKCotM33Click", ResultDetail::ColumnM33},
                                                          {"ctTKCotM22Click", ResultDetail::ColumnM22}};
  for (const auto& [handler, detail] : details) {
    commands.Register(handler, [w, detail = detail] { RunDetailCommand(*w, detail); }, NeedsResults);
  }
  commands.Register("btBdChitietClick", [w] {
    for (const ResultDetail detail : DetailsForShownLayer(w->model())) RunDetailCommand(*w, detail);
  }, NeedsResults);

  const std::pair<const char*, const char*> reports[] = {
      {"bcChuyenviClick", ".cvi"}, {"bcPhanlucClick", ".pl"},  {"bcNoilucClick", ".nlt"},
      {"bcNoilucTHClick", ".tht"}, {"bcTKDamClick", ".tkd"},   {"bcTKCotM33Click", ".tkc"},
      {"bcTKCotM22Click", ".tc2"}, {"bcKTDanClick", ".ktd"}};
  for (const auto& [handler, extension] : reports) {
    commands.Register(handler, [w, ui, extension = extension] {
      if (ui->showTextFile) ui->showTextFile(w->model().ModelBaseName + extension);
    }, NeedsResults);
  }
}

}  // namespace quorvat
