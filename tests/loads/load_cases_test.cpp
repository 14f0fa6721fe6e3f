// The load-case working copy: adding, inserting, deleting and retitling cases, choosing the current
// one, and carrying every per-case datum of the model with its case when the edit is committed.
#include <gtest/gtest.h>

#include <string>

#include "common/ModelBuilder.h"
#include "core/Language.h"
#include "loads/LoadCaseEditor.h"
#include "loads/LoadTexts.h"
#include "shell/ShellModes.h"

using namespace quorvat;

namespace {

// One member, one joint and one plate carrying a marker value per load case in every kind of
// per-case data, so that a moved datum shows which case it came from.
class LoadCasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 4, 0, 0);
    build.Member(1, 1, 2);
    build.Plate(1, {1, 2, 2, 1});
  }

  void MakeCases(int count) {
    model.LoadCaseCount = count;
    for (int k = 1; k <= count; ++k) {
      model.LoadCaseNames[k] = "T" + std::to_string(k);
      TMemberLoad load;
      load.Type = MemberLoadType::UniformGlobal;
      load.Values[1] = k;
      Member().UserLoads.Edit(k).Add(load);
      Member().SlabLoads.Edit(k).Add(load);
      Joint().JointLoads.Edit(k)[2] = k;
      Joint().ImposedDisplacements.Edit(k)[0] = k;
      TShellLoad plate;
      plate.Values[0] = k;
      model.Shells[0].Loads.Edit(k).Add(plate);
      SlabLoadRegion region;
      region.Load = k;
      model.SlabRegions[k].Add(region);
      model.LoadCaseFactors[k].Factors[0] = k;
    }
    model.LoadCaseFactorCount = count;
    model.LoadGroups.Group(1).Add({static_cast<std::uint8_t>(1), {1, 1, 1, 1}});
    model.LoadGroups.Group(2).Add({static_cast<std::uint8_t>(count), {1, 1, 1, 1}});
    Knhomtai combination;
    combination.Terms.Add({1, 1.0, 0, 0});
    combination.Terms.Add({static_cast<std::uint8_t>(count), 0.9, 0, 0});
    model.Combinations.Add(combination);
    model.LongTermLoadCase = count;
  }

  TGraphLine& Member() { return model.Members[0]; }
  TGraphNode& Joint() { return model.Nodes[0]; }

  // The marker that case k carries in each kind of data (0 for none), member user loads first.
  std::array<double, 7> Markers(int k) const {
    const TGraphLine& member = model.Members[0];
    const TGraphNode& joint = model.Nodes[0];
    const auto first = [](const TMemberLoadBlock& block) { return block.Count() == 0 ? 0.0 : block.Loads[0].Values[1]; };
    const TShellLoadBlock& plate = model.Shells[0].Loads.Get(k);
    return {first(member.UserLoads.Get(k)),
            first(member.SlabLoads.Get(k)),
            joint.JointLoads.Get(k)[2],
            joint.ImposedDisplacements.Get(k)[0],
            plate.Count() == 0 ? 0.0 : plate.Loads[0].Values[0],
            model.SlabRegions[k].Count() == 0 ? 0.0 : model.SlabRegions[k][1].Load,
            model.LoadCaseFactors[k].Factors[0]};
  }
  static std::array<double, 7> All(double marker) { return {marker, marker, marker, marker, marker, marker, marker}; }

  Model model;
};

}  // namespace

TEST_F(LoadCasesTest, AddAppendsInsertsOrRefusesByTheNumber) {
  struct Case {
    int count;
    int number;
    int message;
    int countAfter;
  };
  const Case cases[] = {
      {0, 1, 0, 1},                                    // first case of an empty list
      {0, 2, LoadText::LoadCaseNumberInvalid, 0},      // a gap in an empty list
      {3, 4, 0, 4},                                    // append
      {3, 1, 0, 4},                                    // insert before the first
      {3, 6, LoadText::LoadCaseNumberInvalid, 3},      // a gap
      {3, 0, LoadText::LoadCaseNumberZero, 3},
      {20, 5, LoadText::LoadCaseLimit, 20},
      {20, 21, LoadText::LoadCaseLimit, 20},
      {20, 0, LoadText::LoadCaseNumberZero, 20},
      {19, 20, 0, 20},                                 // the twentieth by append
      {19, 1, 0, 20},                                  // the twentieth by insert
  };
  for (const Case& c : cases) {
    Model m;
    m.LoadCaseCount = c.count;
    LoadCaseEditor editor(m);
    EXPECT_EQ(editor.Add(c.number, "X"), c.message) << c.count << " cases, number " << c.number;
    EXPECT_EQ(editor.Count(), c.countAfter) << c.count << " cases, number " << c.number;
    EXPECT_EQ(editor.NumberAfterAdd(), c.countAfter + 1);
  }
}

TEST_F(LoadCasesTest, AppendMovesNothingAndInsertMovesEveryPerCaseDatumOnCommit) {
  MakeCases(3);
  LoadCaseEditor editor(model);
  ASSERT_EQ(editor.Add(4, "wind x"), 0);
  ASSERT_EQ(editor.Add(1, "new"), 0);
  // Nothing reaches the model before OK.
  EXPECT_EQ(model.LoadCaseCount, 3);
  EXPECT_EQ(Markers(1), All(1));

  editor.Commit(model);
  EXPECT_EQ(model.LoadCaseCount, 5);
  const char* titles[] = {"NEW", "T1", "T2", "T3", "WINDX"};
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(model.LoadCaseNames[k].str(), titles[k - 1]);
  EXPECT_EQ(Markers(1), All(0));  // the inserted case starts empty
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(Markers(k), All(k - 1)) << "case " << k;
  EXPECT_EQ(Markers(5), All(0));
  EXPECT_EQ(model.LoadCaseFactorCount, 4);
  // The cases named in the combination data follow their cases.
  EXPECT_EQ(model.LoadGroups.Group(1)[1].LoadCase, 2);
  EXPECT_EQ(model.LoadGroups.Group(2)[1].LoadCase, 4);
  EXPECT_EQ(model.Combinations[1].Terms[1].LoadCase, 2);
  EXPECT_EQ(model.Combinations[1].Terms[2].LoadCase, 4);
  EXPECT_EQ(model.LongTermLoadCase, 4);
}

TEST_F(LoadCasesTest, DeleteMovesLaterCasesDownAndDropsWhatNamedTheDeletedCase) {
  struct Case {
    int deleted;
    std::array<double, 2> markersOfFirstTwo;
    int longTerm;  // the long-term case was case 3
    int termsLeft;
  };
  const Case cases[] = {
      {1, {2, 3}, 2, 1},  // the first: cases 2 and 3 move down, the term of case 1 goes
      {3, {1, 2}, 0, 1},  // the last: nothing moves, what named it goes
  };
  for (const Case& c : cases) {
    model = Model();
    SetUp();
    MakeCases(3);
    LoadCaseEditor editor(model);
    ASSERT_EQ(editor.Delete(c.deleted), 0);
    editor.Commit(model);
    EXPECT_EQ(model.LoadCaseCount, 2);
    EXPECT_EQ(Markers(1), All(c.markersOfFirstTwo[0])) << "deleted " << c.deleted;
    EXPECT_EQ(Markers(2), All(c.markersOfFirstTwo[1])) << "deleted " << c.deleted;
    EXPECT_EQ(Markers(3), All(0)) << "the old last case is left empty";
    EXPECT_EQ(model.LongTermLoadCase, c.longTerm);
    EXPECT_EQ(model.Combinations[1].Terms.Count(), c.termsLeft);
    EXPECT_EQ(model.LoadCaseFactorCount, 2);
    EXPECT_EQ(model.LoadCaseNames[1].str(), c.deleted == 1 ? "T2" : "T1");
  }
}

TEST_F(LoadCasesTest, DeleteOutOfRangeIsRefusedAndInsertDeleteWorkWithoutElements) {
  Model empty;
  empty.LoadCaseCount = 2;
  LoadCaseEditor editor(empty);
  EXPECT_EQ(editor.Delete(0), LoadText::LoadCaseNotDeletable);
  EXPECT_EQ(editor.Delete(3), LoadText::LoadCaseNotDeletable);
  EXPECT_EQ(editor.Count(), 2);
  EXPECT_EQ(editor.Add(1, ""), 0);
  EXPECT_EQ(editor.Delete(3), 0);
  editor.Commit(empty);
  EXPECT_EQ(empty.LoadCaseCount, 2);
}

TEST_F(LoadCasesTest, AnEditThatIsNotCommittedLeavesTheModelAsItWas) {
  MakeCases(3);
  const Model before = model;
  LoadCaseEditor editor(model);
  editor.Add(1, "A");
  editor.Delete(3);
  editor.Retitle(1, 2, "B");
  EXPECT_EQ(editor.Accept(2), 0);
  // Cancel drops the editor: count, titles, loads and combinations are those of before.
  EXPECT_EQ(model.LoadCaseCount, before.LoadCaseCount);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(model.LoadCaseNames[k].str(), before.LoadCaseNames[k].str());
    EXPECT_EQ(Markers(k), All(k));
  }
  EXPECT_EQ(model.CurrentLoadCase, 0);
}

TEST_F(LoadCasesTest, TitlesAreHeldInCapitalsWithoutBlanksAndCutToTwenty) {
  EXPECT_EQ(LoadCaseTitleOf("dead load"), "DEADLOAD");
  EXPECT_EQ(LoadCaseTitleOf("abcdefghijklmnopqrstuvwxy"), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(LoadCaseTitleOf(""), "");
  EXPECT_EQ(LoadCaseTitleOf("gio-x 2"), "GIO-X2");

  MakeCases(2);
  LoadCaseEditor editor(model);
  editor.Add(3, "");
  const std::vector<std::string> lines = editor.ListLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "1    T1");
  EXPECT_EQ(lines[2], "3    ");
}

TEST_F(LoadCasesTest, RetitleNeedsASelectedLineAndANumberWithinTheCount) {
  MakeCases(3);
  LoadCaseEditor editor(model);
  EXPECT_FALSE(editor.Retitle(2, 0, "X"));   // no line selected
  EXPECT_FALSE(editor.Retitle(4, 2, "X"));   // number beyond the count
  EXPECT_TRUE(editor.Retitle(1, 3, "live")); // the selected line wins over the number
  EXPECT_EQ(editor.Title(3), "LIVE");
  EXPECT_EQ(editor.Title(1), "T1");
}

TEST_F(LoadCasesTest, AcceptChoosesTheCurrentCaseOrRefusesOneBeyondTheCount) {
  SwitchLanguage(LanguageEnglish);
  MakeCases(3);
  model.CurrentLoadCase = 2;
  LoadCaseEditor editor(model);
  EXPECT_EQ(editor.InitialNumber(), 2);
  EXPECT_EQ(editor.InitialLine(), 2);
  editor.Add(4, "");
  EXPECT_EQ(editor.Accept(editor.NumberAfterAdd()), LoadText::LoadCaseMissing);
  EXPECT_EQ(editor.AcceptedCase(), 2);
  EXPECT_EQ(editor.Accept(0), 0);
  editor.Commit(model);
  EXPECT_EQ(model.CurrentLoadCase, 0);
  EXPECT_EQ(CurrentLoadCaseLabel(0), " Static Load Cases : 0");

  // The combination envelope of results mode is no case of the list.
  model.CurrentLoadCase = model.LoadCaseCount + 1;
  LoadCaseEditor envelope(model);
  EXPECT_EQ(envelope.InitialNumber(), 1);
  EXPECT_EQ(envelope.InitialLine(), 0);
  SetCurrentLanguage(LanguageVietnamese);
}
