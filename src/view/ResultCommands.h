// The results-mode commands' work on the result display state: what the result chooser offers and
// stores, which layer each diagram command shows with which title and hint, what the design,
// undeformed, animation and detail commands change, and what the details button runs.
#pragma once

#include <string>
#include <cstdint>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// ---- the result chooser -------------------------------------------------------------------------

// Texts of the chooser.
inline constexpr int ChooserCaptionText = 10800;    // "Diagram Option"
inline constexpr int ChooserLoadCaseText = 10801;   // "Load Case"
inline constexpr int ChooserDiagramText = 10802;    // "Diagram"
inline constexpr int ChooserShowValuesText = 10803; // "Show val."
inline constexpr int ChooserCaseRowText = 10804;    // "   Load Case " and the number
inline constexpr int ChooserEnvelopeRowText = 10805;
inline constexpr int DetailOptionCaptionText = 1287;
// The force components in the order of the chooser's list (1 N .. 6 M3).
inline constexpr const char* ForceComponentNames[] = {"N", "Q2", "Q3", "M1", "M2", "M3"};

// What the chooser shows when it opens.
struct ResultChooserSetup {
  std::vector<std::string> rows;  // one per load case, then the envelope while forces are shown
  int selectedRow = -1;           // CurrentLoadCase - 1 when that row exists, else none
  int componentRow = 5;           // ForceComponent - 1; M3 when no component is set
  bool componentEnabled = false;  // only while the force diagram is chosen
  bool showValues = false;
};
ResultChooserSetup ChooserSetup(const Model& model);
// Accept: the load case of the row (0 when none is selected), the component and the values switch.
void AcceptChooser(Model& model, int selectedRow, int componentRow, bool showValues);

// ---- the layer flags ------------------------------------------------------------------------------

// The five layer flags, saved before a chooser and given back when it is cancelled.
struct ResultLayerFlags {
  bool forces = false;
  bool loads = false;
  bool displacement = false;
  bool design = false;
  bool reactions = false;
  bool operator==(const ResultLayerFlags&) const = default;
};
ResultLayerFlags SaveLayerFlags(const Model& model);
void RestoreLayerFlags(Model& model, const ResultLayerFlags& flags);
// Exactly the one flag set (or none).
void ShowOnlyLayer(Model& model, const ResultLayerFlags& flags);

// ---- diagram commands -----------------------------------------------------------------------------

enum class ResultDiagram { Loads, Displacement, Reaction, InternalForces };

// The title line of each shown layer: fixed texts, the same in both languages.
struct DiagramCommandSpec {
  int captionText = 0;   // the chooser's caption; 0: its own
  int titleText = 0;     // the whole title line, in the language of the moment
  int hintText = 0;      // the hint line after OK; 0: cleared
};
DiagramCommandSpec SpecOf(ResultDiagram diagram);
// What the title line adds after its text: the force diagram's " (unit)" of its values in the
// model's units (ForceUnitSuffix), nothing for the other diagrams.
std::string TitleUnit(const Model& model, ResultDiagram diagram);

// Before the chooser: the animation stops, the flags are saved and set for the chooser.
ResultLayerFlags BeginDiagramCommand(Model& model, ResultDiagram diagram);
// After it: Cancel gives the saved flags back; OK of the reaction diagram shows the reactions.
void EndDiagramCommand(Model& model, ResultDiagram diagram, bool accepted, const ResultLayerFlags& saved);

// ---- design results, undeformed shape ------------------------------------------------------------

inline constexpr int DesignHintText = 1286;
struct DesignDiagramSpec {
  int kind = 0;  // DesignResultKind
  int titleText = 0;
};
// The beam (2), column N-M33 (1), column N-M22 (11) and truss (3) diagrams, in that order.
const std::vector<DesignDiagramSpec>& DesignDiagrams();
// The animation stops and only the design results of `kind` are shown.
void ShowDesignDiagram(Model& model, int kind);
// Every layer off, no values.
void ShowUndeformedShape(Model& model);

// ---- animation ----------------------------------------------------------------------------------

// The title lines of the running animation and of the displaced shape once it stops.
inline constexpr int AnimationTitleText = 18214;
inline constexpr int DisplacementTitleText = 18211;
// The animate button: false (nothing changed) unless the displaced shape is shown; else toggles
// Animate, keeping the displaced shape on.
bool ToggleAnimation(Model& model);

// ---- details ------------------------------------------------------------------------------------

// The selected joints (or members) shown in the active view.
int VisibleSelectedJoints(const Model& model);
int VisibleSelectedMembers(const Model& model);

enum class ResultDetail { Displacement, Reaction, InternalForces, BeamDesign, ColumnM33, ColumnM22 };
// Whether a detail command asks for the load case first: the joint details while the displaced
// shape is not shown, the force detail while the force diagram is not shown, the design details
// never.
bool DetailNeedsChooser(const Model& model, ResultDetail detail);
// The details button: the detail commands whose layer is shown, in their order.
std::vector<ResultDetail> DetailsForShownLayer(const Model& model);

// What a diagram or detail command may change of what the views show: the chooser's load case,
// component and values switch, the layer flags and the element a double click queried. A command
// whose chooser leaves them as they were leaves the pictures as they were.
struct DetailDisplay {
  int loadCase = 0;
  int component = 0;
  bool values = false;
  int queried = 0;
  ResultLayerFlags layers;
  bool operator==(const DetailDisplay&) const = default;
};
DetailDisplay DetailDisplayOf(const Model& model);

// What the views showed as a chooser opened, and how many pictures had been composed.
struct ShownBeforeChooser {
  DetailDisplay display;
  bool animated = false;
  std::uint64_t pictures = 0;
};
ShownBeforeChooser ShownBefore(const Model& model);
// Whether the views are to be drawn again once the chooser's choice is applied: it changed what they
// show, stopped the animation, or a view drew a picture while the chooser's layer was set. A choice
// that leaves everything as it was leaves the pictures as they were: on a large model drawing one
// again costs as much as the first time.
bool ChoiceChangedPictures(const Model& model, const ShownBeforeChooser& before);

}  // namespace quorvat
