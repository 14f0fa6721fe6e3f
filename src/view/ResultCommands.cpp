// The results-mode commands' work on the result display state.
#include "view/ResultCommands.h"

#include "view/RenderView.h"

#include "core/Language.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "view/ViewOutput.h"
#include "view/ViewTexts.h"

namespace quorvat {

namespace {

// The chooser's component list has six rows: ChooserSetup shows any ForceComponent outside 1..6 on
// the last row, and AcceptChooser stores the row plus one.
constexpr int ForceComponentCount = 6;
constexpr const char* CaseNameSeparator = " - ";

// Counts records whose Selected is nonzero and whose Visible entry for the active view is exactly
// 1; any other visibility value is not counted.
template <typename Records>
int VisibleSelected(const Model& model, const Records& records) {
  int count = 0;
  for (const auto& record : records) {
    if (record.Selected != 0 && record.Visible[ActiveViewSlot(model)] == 1) ++count;
  }
  return count;
}

}  // namespace

ResultChooserSetup ChooserSetup(const Model& model) {
  ResultChooserSetup setup;
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    // The case's own name after its number, so that cases are told apart without counting.
    std::string row = GetText(ChooserCaseRowText) + std::to_string(k);
    // A name left empty after conversion and trimming adds no separator, so the row is just the
    // text and the number.
    const std::string name = TrimBlanks(Tcvn3ToUtf8(model.LoadCaseNames[k].str()));
    if (!name.empty()) row += CaseNameSeparator + name;
    setup.rows.push_back(std::move(row));
  }
  // The envelope row follows the cases only while the force diagram is shown: with 3 cases it is
  // row 3, and CurrentLoadCase 4 selects it.
  if (model.ShowForceDiagram) setup.rows.push_back(GetText(ChooserEnvelopeRowText));
  const int row = model.CurrentLoadCase - 1;
  // A case without a row is left unselected: with 3 cases and no force diagram, CurrentLoadCase 4
  // gives row 3, which does not exist, so -1. CurrentLoadCase 0 gives -1 too.
  setup.selectedRow = row >= 0 && row < static_cast<int>(setup.rows.size()) ? row : -1;
  const bool known = model.ForceComponent >= 1 && model.ForceComponent <= ForceComponentCount;
  setup.componentRow = known ? model.ForceComponent - 1 : ForceComponentCount - 1;
  setup.componentEnabled = model.ShowForceDiagram;
  setup.showValues = model.ShowLoadValues;
  return setup;
}

void AcceptChooser(Model& model, int selectedRow, int componentRow, bool showValues) {
  // Row -1 (nothing selected) stores load case 0, and row r stores case r + 1, so the envelope row
  // of 3 cases stores 4.
  model.CurrentLoadCase = selectedRow >= 0 ? selectedRow + 1 : 0;
  model.ForceComponent = componentRow + 1;
  model.ShowLoadValues = showValues;
}

ResultLayerFlags SaveLayerFlags(const Model& model) {
  return {model.ShowForceDiagram, model.ShowLoadDiagram, model.ShowDisplacement, model.ShowDesignResults,
          model.ShowReactions};
}

void RestoreLayerFlags(Model& model, const ResultLayerFlags& flags) {
  model.ShowForceDiagram = flags.forces;
  model.ShowLoadDiagram = flags.loads;
  model.ShowDisplacement = flags.displacement;
  model.ShowDesignResults = flags.design;
  model.ShowReactions = flags.reactions;
}

// All five flags are taken from flags, so every flag left false there is switched off.
void ShowOnlyLayer(Model& model, const ResultLayerFlags& flags) { RestoreLayerFlags(model, flags); }

DiagramCommandSpec SpecOf(ResultDiagram diagram) {
  switch (diagram) {
    // The loads diagram keeps the chooser's own caption (0) and clears the hint line (0).
    case ResultDiagram::Loads:
      return {0, TextId::LoadResultsTitle, 0};
    case ResultDiagram::Displacement:
      return {DetailOptionCaptionText, DisplacementTitleText, TextId::DisplacementHint};
    case ResultDiagram::Reaction:
      return {DetailOptionCaptionText, TextId::ReactionResultsTitle, TextId::DisplacementHint};
    case ResultDiagram::InternalForces:
      return {DetailOptionCaptionText, TextId::ForceResultsTitle, TextId::ForceHint};
  }
  // Reached only for a value outside the four enumerators: every field is 0.
  return {};
}

std::string TitleUnit(const Model& model, ResultDiagram diagram) {
  // The reaction suffix takes no model, while the force suffix follows the model's units.
  if (diagram == ResultDiagram::Reaction) return ReactionUnitSuffix();
  return diagram == ResultDiagram::InternalForces ? ForceUnitSuffix(model) : std::string();
}

ResultLayerFlags BeginDiagramCommand(Model& model, ResultDiagram diagram) {
  model.Animate = false;
  // The flags are saved after the animation stops but before any flag changes, so Cancel gives
  // back the layers exactly as they were.
  const ResultLayerFlags saved = SaveLayerFlags(model);
  ResultLayerFlags shown;
  // Loads, Displacement and InternalForces each set exactly one flag. Reaction sets none, and
  // design and reactions stay off for every diagram.
  shown.loads = diagram == ResultDiagram::Loads;
  shown.displacement = diagram == ResultDiagram::Displacement;
  shown.forces = diagram == ResultDiagram::InternalForces;
  // The reactions are switched on only by OK: the chooser offers neither envelope nor component.
  ShowOnlyLayer(model, shown);
  // The force diagram opened afresh offers a moment: M3 unless a moment was chosen before. While
  // the diagram is already shown the chooser keeps the component shown, whichever it is.
  constexpr int FirstMoment = 4, M3 = 6;
  // Example: Q2 (2) with forces off becomes M3 (6), while M2 (5) stays. Q2 also stays when the
  // force diagram was already shown.
  if (diagram == ResultDiagram::InternalForces && !saved.forces && model.ForceComponent < FirstMoment) {
    model.ForceComponent = M3;
  }
  return saved;
}

void EndDiagramCommand(Model& model, ResultDiagram diagram, bool accepted, const ResultLayerFlags& saved) {
  if (!accepted) {
    // Cancel undoes the layer change of BeginDiagramCommand. Animate, stopped there, is not
    // restarted, and a component set to M3 stays M3.
    RestoreLayerFlags(model, saved);
    return;
  }
  // OK keeps the flags BeginDiagramCommand set; the reaction diagram also turns its own flag on.
  if (diagram == ResultDiagram::Reaction) model.ShowReactions = true;
}

const std::vector<DesignDiagramSpec>& DesignDiagrams() {
  // Built once on the first call and shared by every later one.
  static const std::vector<DesignDiagramSpec> diagrams = {
      {2, TextId::BeamSteelResultsTitle},
      {1, TextId::ColumnSteelM33ResultsTitle},
      {11, TextId::ColumnSteelM22ResultsTitle},
      {3, TextId::TrussStressResultsTitle},
  };
  return diagrams;
}

void ShowDesignDiagram(Model& model, int kind) {
  model.Animate = false;
  ResultLayerFlags shown;
  shown.design = true;
  ShowOnlyLayer(model, shown);
  // The layers are set first, so only the design layer is on, and it shows the chosen kind.
  model.DesignResultKind = kind;
}

void ShowUndeformedShape(Model& model) {
  model.Animate = false;
  ShowOnlyLayer(model, ResultLayerFlags{});
  // The values switch goes off as well, unlike in the other commands, which leave it as it is.
  model.ShowLoadValues = false;
}

bool ToggleAnimation(Model& model) {
  // Without the displaced shape nothing changes, not even an Animate flag already set.
  if (!model.ShowDisplacement) return false;
  model.Animate = !model.Animate;
  return true;
}

int VisibleSelectedJoints(const Model& model) { return VisibleSelected(model, model.Nodes); }
int VisibleSelectedMembers(const Model& model) { return VisibleSelected(model, model.Members); }

bool DetailNeedsChooser(const Model& model, ResultDetail detail) {
  switch (detail) {
    case ResultDetail::Displacement:
    case ResultDetail::Reaction:
      // Both joint details depend on the displaced-shape flag alone, the reaction detail included.
      return !model.ShowDisplacement;
    case ResultDetail::InternalForces:
      return !model.ShowForceDiagram;
    default:
      // The design details never ask.
      return false;
  }
}

std::vector<ResultDetail> DetailsForShownLayer(const Model& model) {
  std::vector<ResultDetail> details;
  // Several layers may be on at once; each adds its detail in this fixed order.
  if (model.ShowDisplacement) details.push_back(ResultDetail::Displacement);
  if (model.ShowReactions) details.push_back(ResultDetail::Reaction);
  if (model.ShowForceDiagram) details.push_back(ResultDetail::InternalForces);
  // Only design kinds 2 and 1 add a detail; any other kind, such as 11 or 3, adds none.
  if (model.ShowDesignResults && model.DesignResultKind == 2) details.push_back(ResultDetail::BeamDesign);
  if (model.ShowDesignResults && model.DesignResultKind == 1) details.push_back(ResultDetail::ColumnM33);
  return details;
}

DetailDisplay DetailDisplayOf(const Model& model) {
  // The layer flags come through SaveLayerFlags; DesignResultKind and Animate are not part of the
  // comparison.
  return {model.CurrentLoadCase, model.ForceComponent, model.ShowLoadValues, model.QueriedElement,
          SaveLayerFlags(model)};
}

ShownBeforeChooser ShownBefore(const Model& model) {
  // The composed-picture count is sampled before the chooser runs, so any later drawing changes
  // it.
  return {DetailDisplayOf(model), model.Animate, PicturesComposed()};
}

bool ChoiceChangedPictures(const Model& model, const ShownBeforeChooser& before) {
  // Stopping the animation counts, while starting it alone does not. A changed picture count means
  // a view drew while the chooser's layers were set.
  return DetailDisplayOf(model) != before.display || (before.animated && !model.Animate) ||
         PicturesComposed() != before.pictures;
}

}  // namespace quorvat
