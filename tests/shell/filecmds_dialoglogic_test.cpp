// The logic of the units, analysis options and options dialogs.
#include <gtest/gtest.h>

#include <string>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "shell/AnalysisOptionsLogic.h"
#include "shell/OptionsLogic.h"
#include "shell/UnitsDialogLogic.h"

using namespace quorvat;

TEST(UnitsDialogLogic, IndexGivesFactorPanelTextAndCode) {
  struct ForceRow {
    int factor;
    const char* panel;
  };
  const ForceRow forces[] = {{1, "Tấn / "}, {1000, "Kg / "}, {1000000, "Gam / "}, {10, "KN / "}, {10000, "N / "}};
  const ForceRow lengths[] = {{1, "Mét"}, {100, "Cm"}, {1000, "Mm"}};
  for (int f = 0; f < ForceUnitCount; ++f) {
    for (int l = 0; l < LengthUnitCount; ++l) {
      Model model;
      UnitsChoice choice;
      choice.ForceIndex = f;
      choice.LengthIndex = l;
      ApplyUnitsChoice(choice, model);
      EXPECT_EQ(model.ForceFactor, forces[f].factor);
      EXPECT_EQ(model.LengthFactor, lengths[l].factor);
      EXPECT_EQ(model.UnitsPanelText, std::string(forces[f].panel) + lengths[l].panel);
    }
  }

  const char* const types[] = {"PHANG", "KHONGGIAN", "DAN"};
  for (int s = 0; s < StructureTypeCount; ++s) {
    Model model;
    UnitsChoice choice;
    choice.StructureIndex = s;
    choice.ConcreteIndex = s + 1;
    choice.SteelIndex = s % 2;
    choice.Title = "NHA";
    ApplyUnitsChoice(choice, model);
    EXPECT_EQ(model.StructureTypeText, types[s]);
    EXPECT_EQ(model.StructureType, s + 1);
    EXPECT_EQ(model.ConcreteCode, s + 2);
    EXPECT_EQ(model.SteelCode, s % 2 == 0 ? 1 : 4);
    EXPECT_EQ(model.ProjectTitle, "NHA");
    EXPECT_EQ(StructureTypeIndexOf(types[s]), s);
  }
  EXPECT_EQ(StructureTypeIndexOf(""), -1);
  EXPECT_EQ(StructureTypeIndexOf("phang"), -1);  // exact comparison

  const UnitsChoice fresh;  // a new dialog: tonne, metre, space frame, first codes, no title
  EXPECT_EQ(fresh.ForceIndex, 0);
  EXPECT_EQ(fresh.LengthIndex, 0);
  EXPECT_EQ(fresh.StructureIndex, 1);
  EXPECT_EQ(fresh.ConcreteIndex, 0);
  EXPECT_EQ(fresh.SteelIndex, 0);
  EXPECT_TRUE(fresh.Title.empty());
}

namespace {

Model ModelWithMembers(int combinationKind, bool designed) {
  Model model;
  model.CombinationKind = combinationKind;
  model.StructureTypeText = "KHONGGIAN";
  AddNode(model, 0, 0, 0);
  AddNode(model, 1, 0, 0);
  AddNode(model, 2, 0, 0);
  AddMember(model, 1, 2);
  AddMember(model, 2, 3);
  if (designed) model.Members[1].DesignName = "D1";
  model.OutputSwitches = {true, true, true, false, true, false};
  return model;
}

}  // namespace

TEST(AnalysisOptionsLogic, WithoutCombinationsBothAnalysisSwitchesEndOff) {
  Model model = ModelWithMembers(0, true);
  AnalysisOptionsState state = AnalysisOptionsOnActivation(model);
  EXPECT_EQ(state.StructureIndex, 1);
  EXPECT_FALSE(state.CombinationEnabled);
  EXPECT_FALSE(state.DesignEnabled);
  EXPECT_FALSE(state.Checked[0]);
  EXPECT_FALSE(state.Checked[1]);
  EXPECT_TRUE(state.Checked[2]);  // the report boxes show the stored switches
  EXPECT_FALSE(state.Checked[3]);
  EXPECT_TRUE(state.Checked[4]);
  state.Checked[0] = state.Checked[1] = true;  // a disabled box counts as off
  ApplyAnalysisOptions(state, model);
  EXPECT_EQ(model.OutputSwitches, (std::array<bool, 6>{false, false, true, false, true, false}));
}

TEST(AnalysisOptionsLogic, DesignNeedsAMemberWithADesignDefinition) {
  Model model = ModelWithMembers(2, false);
  AnalysisOptionsState state = AnalysisOptionsOnActivation(model);
  EXPECT_TRUE(state.CombinationEnabled);
  EXPECT_TRUE(state.Checked[0]);
  EXPECT_FALSE(state.DesignEnabled);
  EXPECT_FALSE(state.Checked[1]);
  SetCombinationChecked(state, false);
  EXPECT_FALSE(state.DesignEnabled);
  SetCombinationChecked(state, true);  // unchecking and checking again offers design
  EXPECT_TRUE(state.DesignEnabled);
  EXPECT_FALSE(state.Checked[1]);
  state.Checked[1] = true;
  ApplyAnalysisOptions(state, model);
  EXPECT_TRUE(model.OutputSwitches[0]);
  EXPECT_TRUE(model.OutputSwitches[1]);

  Model designed = ModelWithMembers(3, true);
  state = AnalysisOptionsOnActivation(designed);
  EXPECT_TRUE(state.DesignEnabled);
  EXPECT_TRUE(state.Checked[1]);
  SetCombinationChecked(state, false);
  EXPECT_FALSE(state.Checked[1]);
  EXPECT_FALSE(state.DesignEnabled);
}

TEST(AnalysisOptionsLogic, StructureTypeTextByIndexAndAnEmptyTextKept) {
  Model model = ModelWithMembers(0, false);
  model.StructureTypeText.clear();
  AnalysisOptionsState state = AnalysisOptionsOnActivation(model);
  EXPECT_EQ(state.StructureIndex, -1);
  ApplyAnalysisOptions(state, model);
  EXPECT_EQ(model.StructureTypeText, "");
  state.StructureIndex = 2;
  ApplyAnalysisOptions(state, model);
  EXPECT_EQ(model.StructureTypeText, "DAN");
  EXPECT_EQ(model.StructureType, 0);  // only the units dialog and the reader set the number
  EXPECT_FALSE(model.ModelModified);
}

TEST(OptionsLogic, SpeedAndPeriodConversions) {
  EXPECT_EQ(AnimationSpeedFromPeriod(300), 18.0);
  EXPECT_EQ(AnimationSpeedFromPeriod(1000), 11.0);
  EXPECT_EQ(AnimationSpeedFromPeriod(250), 18.5);
  EXPECT_EQ(AnimationPeriodFromSpeed(25), 100);  // above 20 taken as 20
  EXPECT_EQ(AnimationPeriodFromSpeed(20), 100);
  EXPECT_EQ(AnimationPeriodFromSpeed(18), 300);
  EXPECT_EQ(AnimationPeriodFromSpeed(0), 2100);
}

TEST(OptionsLogic, FieldsFromTheModelAndTheDefaultButtons) {
  Model model;
  model.DisplayScales = {2.5, 1, 1, 500, 3.0, 8};  // force, point, distributed, displacement, print, text
  model.AnimationPeriod = 300;
  OptionsFieldTexts fields = OptionsFieldsFromModel(model);
  EXPECT_EQ(fields.Scales, (std::array<std::string, 6>{"2.5", "500", "1", "1", "8", "18"}));
  EXPECT_EQ(fields.PrintScale, "3");
  model.DisplayScales.Printing = -2;
  EXPECT_EQ(OptionsFieldsFromModel(model).PrintScale, "-2");
  EXPECT_EQ(DefaultOptionScaleTexts(), (std::array<std::string, 6>{"1", "500", "1", "1", "8", "10"}));
}

TEST(OptionsLogic, ApplyStoresTheValuesAndWritesTheFileWhole) {
  Model model;
  model.WorkFolder = ResolveWorkFolder();
  OptionsValues values;
  values.Colours = DefaultViewColours();
  values.ForceDiagramScale = 2;
  values.DisplacementScale = 500;
  values.TextSize = 9;
  values.Speed = 25;
  values.PrintScale = -2;
  qvtest::RecordingReporter reporter;
  ASSERT_TRUE(ApplyOptions(values, model, reporter));
  EXPECT_EQ(model.AnimationPeriod, 100);
  EXPECT_EQ(model.DisplayScales.Printing, 1.0);  // not above 0
  EXPECT_EQ(model.DisplayScales.TextSize, 9);
  EXPECT_EQ(model.ViewColours, DefaultViewColours());
  EXPECT_EQ(qvtest::ReadBytes(qvtest::TestHome() / "Quorvat.ini"),
            [&] {
              std::string text;
              for (const auto& line : SettingsLines(model, CurrentLanguage())) text += line + "\r\n";
              return text;
            }());
  EXPECT_TRUE(reporter.messages.empty());
}
