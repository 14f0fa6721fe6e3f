// Supports of the selected joints: restraint patterns of the shared table, springs, imposed
// displacements per load case, and the embedment depth.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "core/TextIds.h"
#include "definition/DefinitionTexts.h"
#include "definition/EmbedDepth.h"
#include "definition/JointRestraints.h"
#include "definition/JointSupportValues.h"
#include "definition/SupportTexts.h"
#include "modelfile/ModelFile.h"

using namespace quorvat;

namespace {

// Fixture with three joints at positions 0, 1 and 2 of model.Nodes. Every index given to the
// helpers is such a position, not a joint number.
class JointSupportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown sets Vietnamese back, so each test ends in a known language whatever it switched
    // to.
    SwitchLanguage(LanguageEnglish);
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 5, 0, 0);
    build.Joint(3, 5, 0, 3);
  }
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }

  // Only sets flags and never clears other joints. Earlier selections remain until the code under
  // test clears them.
  void Select(std::initializer_list<int> indices) {
    for (int i : indices) model.Nodes[static_cast<std::size_t>(i)].Selected = 1;
  }
  TGraphNode& Joint(int index) { return model.Nodes[static_cast<std::size_t>(index)]; }
  // The pattern needs at least six characters. Component k is ticked only by a '1' at position k,
  // so "101000" ticks components 0 and 2.
  static RestraintTicks Ticks(const std::string& pattern) {
    RestraintTicks ticks{};
    for (std::size_t k = 0; k < 6; ++k) ticks[k] = pattern[k] == '1';
    return ticks;
  }
  // Selects first, because the assignment acts on the selected joints. The outcome's Pattern is
  // the table number used.
  RestraintOutcome Assign(const std::string& pattern, std::initializer_list<int> joints) {
    Select(joints);
    return AssignRestraintPattern(edit, Ticks(pattern));
  }

  Model model;
  qvtest::RecordingReporter reporter;
  ChangeChannel changes;
  // Declared after model, reporter and changes, so those members exist when edit is built from
  // them.
  ModelEdit edit{model, reporter, changes};
};

// Assigning the same ticks a second time finds table entry 1 and does not append a copy. A
// successful assign also clears the selection and marks the model modified.
TEST_F(JointSupportsTest, EqualTicksShareOneTableEntry) {
  EXPECT_EQ(Assign("111111", {0}).Pattern, 1);
  EXPECT_EQ(Assign("111111", {1}).Pattern, 1);
  EXPECT_EQ(model.RestraintPatterns.Count(), 1);
  EXPECT_EQ(Joint(0).Restraint, 1);
  EXPECT_EQ(Joint(1).Restraint, 1);
  EXPECT_EQ(Joint(0).Selected, 0);
  EXPECT_TRUE(model.ModelModified);
}

// Joints 0 and 1 share entry 1, then joint 1 takes a new entry 2. Freeing joint 0 gives it 0, and
// entry 1 stays in the table even though no joint uses it now.
TEST_F(JointSupportsTest, EntriesStayWhenJointsTakeOtherPatterns) {
  Assign("111111", {0, 1});
  Assign("111000", {1});
  const RestraintOutcome freed = Assign("000000", {0});
  EXPECT_EQ(freed.Pattern, 0);
  ASSERT_EQ(model.RestraintPatterns.Count(), 2);
  EXPECT_EQ(model.RestraintPatterns[1].str(), "111111");
  EXPECT_EQ(model.RestraintPatterns[2].str(), "111000");
  EXPECT_EQ(Joint(0).Restraint, 0);
  EXPECT_EQ(Joint(1).Restraint, 2);
}

// An empty selection still appends the pattern as entry 1, but ModelModified stays false because
// no joint changed.
TEST_F(JointSupportsTest, WithoutSelectedJointThePatternIsStillAppendedButNothingIsModified) {
  const RestraintOutcome outcome = Assign("001000", {});
  EXPECT_FALSE(outcome.Refused());
  EXPECT_EQ(outcome.Pattern, 1);
  EXPECT_EQ(model.RestraintPatterns.Count(), 1);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(JointSupportsTest, PresetButtonsGiveTheirPatterns) {
  // Presets 0 to 8 map to these patterns in order, and the last one is all free.
  const char* expected[] = {"111111", "111000", "100000", "010000", "001000", "100111", "010111", "001111", "000000"};
  for (int preset = 0; preset < 9; ++preset)
    EXPECT_EQ(RestraintPattern(PresetTicks(preset)), expected[preset]) << preset;
}

// The table is filled to its limit, then a new pattern is refused with the table-full text. The
// joints keep their numbers and their selection.
TEST_F(JointSupportsTest, AFullTableRefusesANewPatternAndJointsKeepTheirs) {
  Assign("111111", {0});
  while (model.RestraintPatterns.Count() < MaxRestraintPatterns) model.RestraintPatterns.Add(ShortText<6>("x"));
  const RestraintOutcome outcome = Assign("100000", {0, 1});
  EXPECT_TRUE(outcome.Refused());
  EXPECT_EQ(outcome.Message, GetText(TextId::RestraintTableFull));
  EXPECT_EQ(Joint(0).Restraint, 1);
  EXPECT_EQ(Joint(0).Selected, 1);  // still selected: nothing was done
  // A pattern already held is still found.
  EXPECT_EQ(Assign("111111", {1}).Pattern, 1);
}

// Reading a file maps the all-zero pattern to 0 without a table entry. That makes the second
// joint's pattern entry 1.
TEST_F(JointSupportsTest, AFreePatternReadFromAFileLeavesJointsFree) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "h42_free_pattern";
  std::filesystem::create_directories(folder);
  model.ModelFileName = (folder / "FREE.QVM").string();
  std::ofstream(model.ModelFileName) << "// FREE\nHETHONG\nDONVI=T,M BAITOAN=PHANG PHANTICH=TH BAOCAO=CV NGAM=0\n\n"
                                        "NUT\n 1 0 0 0\n 2 5 0 0\n\nPTTHANH\n 1 1 2\n\nDKBIEN\n 1 BIENC=000000\n"
                                        " 2 BIENC=111000\n\nKETTHUC\n";
  Model read;
  read.ModelFileName = model.ModelFileName;
  ASSERT_TRUE(ReadModelFile(read, reporter));
  EXPECT_EQ(read.Nodes[0].Restraint, 0);
  EXPECT_EQ(read.Nodes[1].Restraint, 1);
  std::filesystem::remove_all(folder);
}

// Springs and imposed displacements.

// The dialog opens on what the selected joints already have: a component is ticked only when every
// selected joint is restrained in it.
TEST_F(JointSupportsTest, PresentTicksAreWhatEverySelectedJointHolds) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> joints;  // index, pattern ("" leaves it free)
    std::vector<int> selected;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"nothing selected", {{0, "111111"}}, {}, "000000"},
      {"one fixed joint", {{0, "111111"}}, {0}, "111111"},
      {"fixed and pinned: the pinned part", {{0, "111111"}, {1, "111000"}}, {0, 1}, "111000"},
      {"a free joint among them clears all", {{0, "111111"}}, {0, 2}, "000000"},
      {"an unselected joint does not count", {{0, "101010"}, {1, "000000"}}, {0}, "101010"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from unselected, free joints. Table entries from earlier cases stay and are
    // found again.
    for (TGraphNode& node : model.Nodes) node.Selected = 0, node.Restraint = 0;
    for (const auto& [index, pattern] : c.joints)
      Joint(index).Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(model, pattern));
    for (int index : c.selected) Joint(index).Selected = 1;
    // Ticks are ANDed per component over the selected joints. For example, 111111 with 111000
    // gives 111000, and any free joint gives 000000.
    EXPECT_EQ(PresentRestraintTicks(model), Ticks(c.expected));
  }
  // A number beyond the table (a damaged file) counts as free.
  for (TGraphNode& node : model.Nodes) node.Selected = 0;
  // 250 lies far past the few entries added above.
  Joint(0).Restraint = 250;
  Joint(0).Selected = 1;
  EXPECT_EQ(PresentRestraintTicks(model), Ticks("000000"));
}

// Add sums per component, so 1000 + 1000 = 2000. Replace writes all six, so the 7 in component 0
// becomes 0. A successful Apply clears the selection, so each call reselects.
TEST_F(JointSupportsTest, SpringsAddUpAndReplaceOverwrites) {
  JointValuesLogic springs(model, JointValueKind::Springs);
  Select({1});
  EXPECT_FALSE(springs.Apply(edit, LoadOperation::Add, {0, 0, 1000, 0, 0, 0}).Refused());
  EXPECT_EQ(Joint(1).Selected, 0);
  Select({1});
  springs.Apply(edit, LoadOperation::Add, {0, 0, 1000, 0, 0, 0});
  EXPECT_EQ(Joint(1).Springs[2], 2000);
  Joint(1).Springs[0] = 7;
  Select({1});
  springs.Apply(edit, LoadOperation::Replace, {0, 0, 500, 0, 0, 0});
  EXPECT_EQ(Joint(1).Springs, (SixValues{0, 0, 500, 0, 0, 0}));  // the zero fields set 0
  Select({1});
  springs.Apply(edit, LoadOperation::Erase, {});
  EXPECT_EQ(Joint(1).Springs, SixValues{});
}

// All-zero values are refused with a text for each kind and operation, and both displacement
// operations share one text. A negative spring is refused in any position. Each refusal focuses
// the first field and keeps the selection.
TEST_F(JointSupportsTest, AllZeroAndNegativeValuesAreRefusedWithTheirMessages) {
  struct Case {
    JointValueKind kind;
    LoadOperation operation;
    SixValues values;
    int message;
  };
  const Case cases[] = {
      {JointValueKind::Springs, LoadOperation::Add, {}, SupportText::SpringAddAllZero},
      {JointValueKind::Springs, LoadOperation::Replace, {}, SupportText::SpringReplaceAllZero},
      {JointValueKind::Displacements, LoadOperation::Add, {}, SupportText::DisplacementAllZero},
      {JointValueKind::Displacements, LoadOperation::Replace, {}, SupportText::DisplacementAllZero},
      {JointValueKind::Springs, LoadOperation::Add, {-5, 1, 0, 0, 0, 0}, TextId::SpringNegative},
      {JointValueKind::Springs, LoadOperation::Replace, {1, 0, 0, 0, 0, -5}, TextId::SpringNegative},
  };
  // A valid current case exists, so the displacement refusals come from the values alone.
  model.LoadCaseCount = 1;
  model.CurrentLoadCase = 1;
  for (const Case& c : cases) {
    Select({0});
    JointValuesLogic logic(model, c.kind);
    const JointValuesOutcome outcome = logic.Apply(edit, c.operation, c.values);
    EXPECT_EQ(outcome.MessageId, c.message);
    EXPECT_TRUE(outcome.FocusFirstField);
    EXPECT_EQ(Joint(0).Selected, 1);
  }
  EXPECT_EQ(Joint(0).Springs, SixValues{});
  EXPECT_FALSE(Joint(0).ImposedDisplacements.Has(1));
  EXPECT_FALSE(model.ModelModified);
  // A negative displacement is a displacement like any other.
  JointValuesLogic displacements(model, JointValueKind::Displacements);
  EXPECT_FALSE(displacements.Apply(edit, LoadOperation::Add, {-0.01, 0, 0, 0, 0, 0}).Refused());
}

// Erase counts as a change even with nothing selected, unlike assigning a restraint pattern with
// an empty selection.
TEST_F(JointSupportsTest, EraseWithNothingSelectedStillMarksTheModelModified) {
  JointValuesLogic springs(model, JointValueKind::Springs);
  EXPECT_FALSE(springs.Apply(edit, LoadOperation::Erase, {}).Refused());
  EXPECT_TRUE(model.ModelModified);
}

// ChooseCaseItem takes a 0-based list position, so item 1 is case 2. Replace and Erase in case 2
// leave case 1's values alone.
TEST_F(JointSupportsTest, DisplacementsBelongToTheChosenCaseOnly) {
  model.LoadCaseCount = 2;
  model.CurrentLoadCase = 1;
  JointValuesLogic logic(model, JointValueKind::Displacements);
  EXPECT_EQ(logic.LoadCase(), 1);
  Select({0});
  logic.Apply(edit, LoadOperation::Add, {0, 0, -0.02, 0, 0, 0});
  logic.ChooseCaseItem(1);
  ASSERT_EQ(logic.LoadCase(), 2);
  Select({0});
  logic.Apply(edit, LoadOperation::Replace, {0.01, 0, 0, 0, 0, 0});
  EXPECT_EQ(Joint(0).ImposedDisplacements.Get(1), (SixValues{0, 0, -0.02, 0, 0, 0}));
  EXPECT_EQ(Joint(0).ImposedDisplacements.Get(2), (SixValues{0.01, 0, 0, 0, 0, 0}));
  Select({0});
  logic.Apply(edit, LoadOperation::Erase, {});
  EXPECT_FALSE(Joint(0).ImposedDisplacements.Has(2));
  EXPECT_EQ(Joint(0).ImposedDisplacements.Get(1)[2], -0.02);
}

// With no cases, or a current case of 0 or count + 1, every operation is refused and nothing
// changes. CaseItemShown gives -1 in those states.
TEST_F(JointSupportsTest, DisplacementsWaitForACaseOfTheModel) {
  // No case at all, the current case 0, and the combination envelope one past the last case.
  struct Case {
    int count;
    int current;
    int message;
  };
  for (const Case c : {Case{0, 0, TextId::NoLoadCaseDefined}, Case{3, 0, TextId::ChooseLoadCaseFirst},
                       Case{3, 4, TextId::ChooseLoadCaseFirst}}) {
    model.LoadCaseCount = c.count;
    model.CurrentLoadCase = c.current;
    JointValuesLogic logic(model, JointValueKind::Displacements);
    EXPECT_EQ(logic.CaseItemShown(), -1);
    for (LoadOperation operation : {LoadOperation::Add, LoadOperation::Replace, LoadOperation::Erase}) {
      Select({0});
      EXPECT_EQ(logic.Apply(edit, operation, {1, 0, 0, 0, 0, 0}).MessageId, c.message);
    }
    EXPECT_TRUE(Joint(0).ImposedDisplacements.IsEmpty());
    EXPECT_FALSE(model.ModelModified);
    logic.ChooseCaseItem(2);
    // Item 2 selects case 3 only when three cases exist. With none, the case stays 0.
    EXPECT_EQ(logic.LoadCase(), c.count >= 3 ? 3 : 0);
  }
}

// LoadCaseNames is indexed by case number, so name 3 appears at item 2. A named case shows a space
// and its title, and an unnamed one shows 21 spaces and its number.
TEST_F(JointSupportsTest, CaseListShowsTitlesOrBlanksAndNumbers) {
  model.LoadCaseCount = 4;
  model.LoadCaseNames[3] = "GIO X";
  JointValuesLogic logic(model, JointValueKind::Displacements);
  const std::vector<std::string> items = logic.CaseItems();
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[2], " GIO X");
  EXPECT_EQ(items[3], std::string(21, ' ') + "4");
}

// The text shows the depth with no trailing zeros. Setting 0 after 1.25 is a change, so the model
// is marked modified.
TEST_F(JointSupportsTest, EmbedDepthTextAndValue) {
  EXPECT_EQ(EmbedDepthText(model), "0");
  model.EmbedDepth = 1.25;
  EXPECT_EQ(EmbedDepthText(model), "1.25");
  SetEmbedDepth(edit, 0.0);
  EXPECT_EQ(model.EmbedDepth, 0.0);
  EXPECT_TRUE(model.ModelModified);
}

}  // namespace
