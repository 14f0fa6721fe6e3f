// The result display state the results-mode commands work on: what the chooser offers and stores,
// the layer flags of the diagram commands and their Cancel, the design and undeformed commands,
// the animate button, and the detail commands' conditions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Language.h"
#include "view/ResultCommands.h"

namespace quorvat {
namespace {

Model TwoCases() {
  Model model;
  model.LoadCaseCount = 2;
  return model;
}

TEST(ResultChooser, EnvelopeRowAndComponentOnlyWhileForcesAreShown) {
  SetCurrentLanguage(LanguageEnglish);
  Model model = TwoCases();
  model.CurrentLoadCase = 3;  // the envelope, left from an earlier force diagram
  model.ForceComponent = 0;
  ResultChooserSetup setup = ChooserSetup(model);
  EXPECT_EQ(setup.rows, (std::vector<std::string>{"   Load Case 1", "   Load Case 2"}));
  EXPECT_EQ(setup.selectedRow, -1) << "the envelope row is absent: nothing preselected";
  EXPECT_EQ(setup.componentRow, 5) << "M3 when no component is set";
  EXPECT_FALSE(setup.componentEnabled);

  model.ShowForceDiagram = true;
  setup = ChooserSetup(model);
  ASSERT_EQ(setup.rows.size(), 3u);
  EXPECT_EQ(setup.rows[2], "   Internal Forces Combination ");
  EXPECT_EQ(setup.selectedRow, 2);
  EXPECT_TRUE(setup.componentEnabled);

  Model none;
  none.ShowForceDiagram = true;
  EXPECT_EQ(ChooserSetup(none).rows.size(), 1u) << "no load cases: only the envelope row";
  SetCurrentLanguage(LanguageVietnamese);
}

TEST(ResultChooser, AcceptStoresCaseComponentAndValues) {
  Model model = TwoCases();
  AcceptChooser(model, 1, 2, true);
  EXPECT_EQ(model.CurrentLoadCase, 2);
  EXPECT_EQ(model.ForceComponent, 3);
  EXPECT_TRUE(model.ShowLoadValues);
  AcceptChooser(model, -1, 5, false);
  EXPECT_EQ(model.CurrentLoadCase, 0) << "nothing selected: no case";
}

TEST(ResultDiagramCommands, EachShowsItsOneLayerAndCancelGivesTheOldOnesBack) {
  struct Case {
    ResultDiagram diagram;
    ResultLayerFlags duringChooser;
    ResultLayerFlags afterOk;
  };
  const Case cases[] = {
      {ResultDiagram::Loads, {false, true, false, false, false}, {false, true, false, false, false}},
      {ResultDiagram::Displacement, {false, false, true, false, false}, {false, false, true, false, false}},
      {ResultDiagram::Reaction, {}, {false, false, false, false, true}},
      {ResultDiagram::InternalForces, {true, false, false, false, false}, {true, false, false, false, false}},
  };
  const auto same = [](const ResultLayerFlags& a, const ResultLayerFlags& b) {
    return a.forces == b.forces && a.loads == b.loads && a.displacement == b.displacement && a.design == b.design &&
           a.reactions == b.reactions;
  };
  for (const Case& c : cases) {
    for (const bool accepted : {true, false}) {
      Model model = TwoCases();
      model.ShowDesignResults = true;
      model.Animate = true;
      const ResultLayerFlags saved = BeginDiagramCommand(model, c.diagram);
      EXPECT_FALSE(model.Animate);
      EXPECT_TRUE(same(SaveLayerFlags(model), c.duringChooser)) << static_cast<int>(c.diagram);
      EndDiagramCommand(model, c.diagram, accepted, saved);
      EXPECT_TRUE(same(SaveLayerFlags(model), accepted ? c.afterOk : saved)) << static_cast<int>(c.diagram);
    }
  }
  SetCurrentLanguage(LanguageVietnamese);
  EXPECT_EQ(GetText(SpecOf(ResultDiagram::InternalForces).titleText), "        QUORVAT - Biểu đồ nội lực");
  EXPECT_EQ(SpecOf(ResultDiagram::Loads).captionText, 0) << "the chooser keeps its own caption";
}

// Cases are told apart by their names: the row keeps its numbered text and the name follows; a
// case without a name keeps the bare row. Names are stored in the model's legacy encoding.
TEST(ResultChooser, CaseRowsNameTheirCases) {
  SetCurrentLanguage(LanguageEnglish);
  Model model;
  model.LoadCaseCount = 3;
  model.LoadCaseNames[1] = "TT";
  model.LoadCaseNames[3] = "wind  ";
  EXPECT_EQ(ChooserSetup(model).rows,
            (std::vector<std::string>{"   Load Case 1 - TT", "   Load Case 2", "   Load Case 3 - wind"}));
  SetCurrentLanguage(LanguageVietnamese);
}

// The force diagram button is the moment button: opened afresh it offers a moment (M3 unless
// a moment was chosen before), not the axial force a fresh model or a beam detail leaves; while
// the diagram is shown the chooser keeps the component on the screen, N included.
TEST(ResultDiagramCommands, ForceDiagramOpenedAfreshOffersAMoment) {
  struct Case {
    bool forcesShown;
    int component;
    int offered;
  };
  const Case cases[] = {{false, 1, 6}, {false, 2, 6}, {false, 3, 6}, {false, 5, 5}, {false, 4, 4},
                        {true, 1, 1},  {true, 2, 2}};
  for (const Case& c : cases) {
    Model model = TwoCases();
    model.ShowForceDiagram = c.forcesShown;
    model.ForceComponent = c.component;
    BeginDiagramCommand(model, ResultDiagram::InternalForces);
    EXPECT_EQ(ChooserSetup(model).componentRow + 1, c.offered) << c.forcesShown << " " << c.component;
  }
  Model model = TwoCases();
  model.ForceComponent = 1;
  BeginDiagramCommand(model, ResultDiagram::Displacement);
  EXPECT_EQ(model.ForceComponent, 1) << "other diagrams leave the component alone";
}

TEST(ResultDiagramCommands, DesignUndeformedAndAnimation) {
  Model model = TwoCases();
  model.ShowForceDiagram = true;
  model.ShowLoadValues = true;
  ShowDesignDiagram(model, 11);
  EXPECT_TRUE(model.ShowDesignResults);
  EXPECT_FALSE(model.ShowForceDiagram);
  EXPECT_EQ(model.DesignResultKind, 11);

  EXPECT_FALSE(ToggleAnimation(model)) << "the animate button waits for the displaced shape";
  EXPECT_FALSE(model.Animate);
  model.ShowDisplacement = true;
  EXPECT_TRUE(ToggleAnimation(model));
  EXPECT_TRUE(model.Animate);
  EXPECT_TRUE(ToggleAnimation(model));
  EXPECT_FALSE(model.Animate);

  ShowUndeformedShape(model);
  EXPECT_FALSE(model.ShowDesignResults || model.ShowDisplacement || model.ShowLoadValues);
}

TEST(ResultDetailCommands, VisibleSelectionChooserAndDetailsButton) {
  Model model = TwoCases();
  model.Nodes.resize(2);
  model.Nodes[0].Selected = 1;
  model.Nodes[0].Visible = {0, 1};  // selected, but hidden in view 1
  EXPECT_EQ(VisibleSelectedJoints(model), 0);
  model.ActiveView = 2;
  EXPECT_EQ(VisibleSelectedJoints(model), 1);

  model.ShowForceDiagram = true;
  EXPECT_FALSE(DetailNeedsChooser(model, ResultDetail::InternalForces)) << "the case already chosen";
  EXPECT_TRUE(DetailNeedsChooser(model, ResultDetail::Displacement));
  EXPECT_FALSE(DetailNeedsChooser(model, ResultDetail::BeamDesign));

  struct Case {
    int kind;
    std::vector<ResultDetail> details;
  };
  const Case cases[] = {{2, {ResultDetail::BeamDesign}}, {1, {ResultDetail::ColumnM33}}, {11, {}}, {3, {}}};
  for (const Case& c : cases) {
    Model shown = TwoCases();
    ShowDesignDiagram(shown, c.kind);
    EXPECT_EQ(DetailsForShownLayer(shown), c.details) << c.kind;
  }
}

}  // namespace
}  // namespace quorvat
