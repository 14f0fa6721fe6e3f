// The rules every load dialog shares, on joints and members: Add, Replace and Erase on the
// selected elements of a load case, distances relative or as lengths, the all-zero refusal, the
// full block, and the edit door's bookkeeping.
#include <gtest/gtest.h>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "loads/LoadEntry.h"
#include "loads/LoadMenuEnabling.h"
#include "loads/LoadTexts.h"

using namespace quorvat;

namespace {

// Fixture for the load-entry rules. The model has four joints, three members and three load cases.
// Edit works on that model, reports through the recording reporter and announces on the change
// channel. The fixture's member and joint helpers take zero-based indices, so index 0 is member 1
// and index 2 is member 3, as the "Member 3" message in the full-block test shows.
class LoadEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Switched to English so that the message texts compared below are the English ones.
    SwitchLanguage(LanguageEnglish);
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 10, 0, 0);  // member 1: length 10
    build.Joint(3, 10, 0, 4);  // member 2: length 4
    build.Joint(4, 0, 0, 4);
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
    // Member 3 runs from (10,0,4) to (0,0,4), so it is 10 long like member 1.
    build.Member(3, 3, 4);
    // With three cases, case 4 (LoadCaseCount + 1) is the combination envelope, which takes no
    // load.
    model.LoadCaseCount = 3;
    model.CurrentLoadCase = 1;
    // Every announcement is counted, so a test can prove that an operation refused or skipped
    // announced nothing.
    changes.Listen([this](ModelChanges) { ++announced; });
  }
  // Puts Vietnamese back as the current language, undoing the switch in SetUp.
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }

  // Only selected members are loaded. A successful Add, Replace or Erase clears the flag, so a
  // test must select again before each further operation.
  void SelectMembers(std::initializer_list<int> indices) {
    for (int i : indices) model.Members[static_cast<std::size_t>(i)].Selected = 1;
  }
  void SelectJoint(int index) { model.Nodes[static_cast<std::size_t>(index)].Selected = 1; }
  const TMemberLoadBlock& Block(int member, int loadCase) const {
    return model.Members[static_cast<std::size_t>(member)].UserLoads.Get(loadCase);
  }
  const SixValues& JointLoads(int joint, int loadCase) const {
    return model.Nodes[static_cast<std::size_t>(joint)].JointLoads.Get(loadCase);
  }
  // Builds a stored load directly, bypassing ApplyMemberLoads, to prefill a block. Values
  // alternate distance and value slots, so Values[1] is the first value.
  static TMemberLoad Load(int type, double value) {
    TMemberLoad load;
    load.Type = static_cast<std::uint8_t>(type);
    load.Values[1] = value;
    return load;
  }
  // A point force along Z at the given distance from end I.
  static MemberLoadEntry PointLoad(double distance, double value, DistanceMode mode = DistanceMode::Relative) {
    MemberLoadEntry entry;
    entry.Type = MemberLoadType::PointForceX + 2;
    // The distance goes in slot 0 and the value in slot 1. The zeros in the other distance slots
    // stay 0 when converted from lengths.
    entry.Values = {distance, value, 0, 0, 0, 0, 0, 0};
    entry.DistanceCount = 4;
    entry.ValueCount = 4;
    entry.Distances = mode;
    return entry;
  }

  Model model;
  qvtest::RecordingReporter reporter;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
  int announced = 0;
};

}  // namespace

TEST_F(LoadEntryTest, LengthsGoIntoTheDistanceSlotsOfEachLoadGroupAsFractions) {
  // Member 1 is 10 long; lengths 1, 2, 3, 4 become 0.1 .. 0.4 in the slots of the group's distances.
  struct Group {
    int type;
    int distances;
    int values;
    std::array<double, 8> stored;
  };
  // Even slots hold distances (1, 2, 3, 4) and odd slots hold values (11..14). Only distance slots
  // are divided by the length.
  const std::array<double, 8> given = {1, 11, 2, 12, 3, 13, 4, 14};
  const Group groups[] = {
      {MemberLoadType::PointForceLocal1, 4, 4, {0.1, 11, 0.2, 12, 0.3, 13, 0.4, 14}},
      {MemberLoadType::UniformGlobal, 2, 3, {0.1, 11, 0.2, 12, 3, 13, 4, 14}},
      {MemberLoadType::TrapezoidalX, 4, 4, {0.1, 11, 0.2, 12, 0.3, 13, 0.4, 14}},
      {MemberLoadType::SelfWeight, 0, 3, given},
      {MemberLoadType::WindLocal1, 0, 2, given},
  };
  for (const Group& group : groups) {
    // Clears every case of member 1 so the block holds exactly the one load added in this round.
    // Add also deselected it, hence the new selection.
    model.Members[0].UserLoads.ClearAll();
    SelectMembers({0});
    MemberLoadEntry entry;
    entry.Type = group.type;
    entry.Values = given;
    entry.DistanceCount = group.distances;
    entry.ValueCount = group.values;
    entry.Distances = DistanceMode::Lengths;
    // Worked case: UniformGlobal with DistanceCount 2 converts only slots 0 and 2 (1/10 and 2/10),
    // leaving 3 and 4 in slots 4 and 6. Types with no distances store the given values unchanged.
    const LoadEntryOutcome outcome = ApplyMemberLoads(edit, 1, LoadOperation::Add, entry);
    EXPECT_FALSE(outcome.Refused()) << group.type;
    ASSERT_EQ(Block(0, 1).Count(), 1) << group.type;
    EXPECT_EQ(Block(0, 1).Loads[0].Type, group.type);
    for (std::size_t r = 0; r < 8; ++r) EXPECT_DOUBLE_EQ(Block(0, 1).Loads[0].Values[r], group.stored[r]) << group.type << " r" << r + 1;
  }
}

TEST_F(LoadEntryTest, AddAppendsOneLoadPerSelectedMemberAndDeselectsThem) {
  // The self-weight load already in case 2 means the new point load must be appended after it, at
  // Loads[1].
  model.Members[0].UserLoads.Edit(2).Add(Load(MemberLoadType::SelfWeight, 1));
  SelectMembers({0, 2});
  const LoadEntryOutcome outcome = ApplyMemberLoads(edit, 2, LoadOperation::Add, PointLoad(0.5, -3));
  // Changed counts members loaded: member 1 and member 3. Member 2, not selected, gets nothing.
  EXPECT_EQ(outcome.Changed, 2);
  EXPECT_EQ(Block(0, 2).Count(), 2);
  EXPECT_EQ(Block(2, 2).Count(), 1);
  EXPECT_EQ(Block(1, 2).Count(), 0);
  EXPECT_EQ(Block(0, 2).Loads[1].Values[0], 0.5);
  EXPECT_EQ(Block(0, 2).Loads[1].Values[1], -3);
  for (const TGraphLine& member : model.Members) EXPECT_EQ(member.Selected, 0);
  EXPECT_TRUE(model.ModelModified);
  // The case is passed as an argument (2), so the model's current case 1 stays as it was.
  EXPECT_EQ(model.CurrentLoadCase, 1) << "the dialog's case is its own";
}

TEST_F(LoadEntryTest, ReplaceLeavesOnlyTheNewLoadAndEraseRemovesEveryKindOfTheCaseOnly) {
  for (int type : {MemberLoadType::PointForceLocal1, MemberLoadType::SelfWeight, MemberLoadType::WindX})
    model.Members[0].UserLoads.Edit(1).Add(Load(type, 2));
  model.Members[0].UserLoads.Edit(3).Add(Load(MemberLoadType::UniformLocal, 7));
  SelectMembers({0});
  // Replace drops all three kinds of load in case 1 and keeps only the new one. Case 3 is not
  // touched.
  ApplyMemberLoads(edit, 1, LoadOperation::Replace, PointLoad(0.25, 5));
  ASSERT_EQ(Block(0, 1).Count(), 1);
  EXPECT_EQ(Block(0, 1).Loads[0].Values[1], 5);

  // A wind load is added behind the replaced one, so Erase must remove two different kinds.
  model.Members[0].UserLoads.Edit(1).Add(Load(MemberLoadType::WindLocal1, 1));
  SelectMembers({0});
  // Erase reads no value: an empty entry is all it needs.
  const LoadEntryOutcome erased = ApplyMemberLoads(edit, 1, LoadOperation::Erase, PointLoad(0, 0));
  EXPECT_FALSE(erased.Refused());
  EXPECT_EQ(Block(0, 1).Count(), 0);
  EXPECT_EQ(Block(0, 3).Count(), 1);
  EXPECT_EQ(model.Members[0].Selected, 0);
}

TEST_F(LoadEntryTest, AnAllZeroLoadIsRefusedWhateverItsDistances) {
  SelectMembers({0});
  // A non-zero distance (0.5) does not make the load non-zero: only the values count.
  const LoadEntryOutcome outcome = ApplyMemberLoads(edit, 1, LoadOperation::Add, PointLoad(0.5, 0));
  EXPECT_EQ(outcome.MessageId, LoadText::LoadAllZero);
  EXPECT_EQ(outcome.Message, "Load can not be zero or empty");
  EXPECT_EQ(Block(0, 1).Count(), 0);
  // A refusal keeps the selection and leaves the model unmodified, so the user can correct the
  // entry and try again.
  EXPECT_EQ(model.Members[0].Selected, 1);
  EXPECT_FALSE(model.ModelModified);

  // All of its Values are default zeros. The refusal carries the entry's own ZeroMessageId, and
  // Replace is refused as well as Add.
  MemberLoadEntry selfWeight;
  selfWeight.Type = MemberLoadType::SelfWeight;
  selfWeight.ValueCount = 3;
  selfWeight.ZeroMessageId = LoadText::SelfWeightAllZero;
  EXPECT_EQ(ApplyMemberLoads(edit, 1, LoadOperation::Replace, selfWeight).MessageId, LoadText::SelfWeightAllZero);
}

TEST_F(LoadEntryTest, LengthsStopAtTheFirstMemberTooShortAndAFractionOfOneIsAccepted) {
  SelectMembers({0, 1});
  const LoadEntryOutcome outcome =
      ApplyMemberLoads(edit, 1, LoadOperation::Add, PointLoad(6, 2, DistanceMode::Lengths));
  EXPECT_EQ(outcome.FailedDistance, 1);
  EXPECT_EQ(outcome.Message, LoadText::LengthBeyondMember);
  // Not a rollback: member 1 keeps its load and is deselected, and the model is marked modified.
  EXPECT_EQ(outcome.Changed, 1);
  ASSERT_EQ(Block(0, 1).Count(), 1);
  EXPECT_DOUBLE_EQ(Block(0, 1).Loads[0].Values[0], 0.6);
  EXPECT_EQ(model.Members[0].Selected, 0);
  EXPECT_EQ(Block(1, 1).Count(), 0);
  EXPECT_EQ(model.Members[1].Selected, 1) << "the failing member stays selected";
  EXPECT_TRUE(model.ModelModified);

  // Corrected to the member's own length: fraction 1, and only the member still selected is loaded.
  const LoadEntryOutcome again = ApplyMemberLoads(edit, 1, LoadOperation::Add, PointLoad(4, 2, DistanceMode::Lengths));
  EXPECT_FALSE(again.Refused());
  ASSERT_EQ(Block(1, 1).Count(), 1);
  EXPECT_EQ(Block(1, 1).Loads[0].Values[0], 1.0);
  EXPECT_EQ(Block(0, 1).Count(), 1);
}

TEST_F(LoadEntryTest, ABlockOfTwentyLoadsRefusesTheTwentyFirstAndNothingIsAdded) {
  // Fills member 3's block in case 1 up to MaxLoadsPerBlock, the 20 named in the message.
  for (int k = 0; k < MaxLoadsPerBlock; ++k) model.Members[2].UserLoads.Edit(1).Add(Load(MemberLoadType::PointForceX, k + 1));
  SelectMembers({0, 2});
  const LoadEntryOutcome outcome = ApplyMemberLoads(edit, 1, LoadOperation::Add, PointLoad(0.5, 1));
  EXPECT_EQ(outcome.MessageId, TextId::MemberLoadsFull);
  EXPECT_EQ(outcome.Message, "Member 3 already holds 20 loads in this load case: no load was added.");
  // Unlike the length stop, a full block refuses the whole Add: member 1, though selected,
  // receives nothing.
  EXPECT_EQ(Block(0, 1).Count(), 0);
  EXPECT_EQ(Block(2, 1).Count(), MaxLoadsPerBlock);
  EXPECT_FALSE(model.ModelModified);
  // Replace makes room: the block then holds the new load alone.
  ApplyMemberLoads(edit, 1, LoadOperation::Replace, PointLoad(0.5, 1));
  EXPECT_EQ(Block(2, 1).Count(), 1);
}

TEST_F(LoadEntryTest, NoCaseZeroNoEnvelopeAndNothingSelectedChangeNothing) {
  SelectMembers({0});
  SelectJoint(0);
  // Case 0 and the envelope case are skipped for both members and joints, with the selections left
  // as they were.
  for (int loadCase : {0, model.LoadCaseCount + 1}) {
    ApplyMemberLoads(edit, loadCase, LoadOperation::Add, PointLoad(0.5, 1));
    ApplyJointLoads(edit, loadCase, LoadOperation::Replace, {1, 0, 0, 0, 0, 0});
  }
  EXPECT_TRUE(model.Members[0].UserLoads.IsEmpty());
  EXPECT_TRUE(model.Nodes[0].JointLoads.IsEmpty());
  EXPECT_EQ(model.Members[0].Selected, 1);
  EXPECT_FALSE(model.ModelModified);

  model.Members[0].Selected = 0;
  model.Nodes[0].Selected = 0;
  // With nothing selected, no operation is refused and none changes anything.
  for (LoadOperation operation : {LoadOperation::Add, LoadOperation::Replace, LoadOperation::Erase}) {
    const LoadEntryOutcome members = ApplyMemberLoads(edit, 1, operation, PointLoad(0.5, 1));
    const LoadEntryOutcome joints = ApplyJointLoads(edit, 1, operation, {1, 0, 0, 0, 0, 0});
    EXPECT_FALSE(members.Refused());
    EXPECT_FALSE(joints.Refused());
    EXPECT_EQ(members.Changed + joints.Changed, 0);
  }
  EXPECT_FALSE(model.ModelModified);
  // The counter covers the whole test, so the refused cases above announced nothing either.
  EXPECT_EQ(announced, 0);
}

TEST_F(LoadEntryTest, ALockedModelTakesNoLoad) {
  // With results locked, the one message reaches the reporter and the joint load is not stored.
  model.ResultsLocked = true;
  SelectJoint(0);
  ApplyJointLoads(edit, 1, LoadOperation::Add, {0, 0, 5, 0, 0, 0});
  EXPECT_TRUE(model.Nodes[0].JointLoads.IsEmpty());
  EXPECT_EQ(reporter.messages.size(), 1u);
  EXPECT_FALSE(model.ModelModified);
}

TEST_F(LoadEntryTest, JointLoadsAddUpAreReplacedAndErasedInTheirCaseOnly) {
  // Selects joint 2 before each call because every successful operation deselects it.
  const auto apply = [this](LoadOperation operation, const SixValues& values) {
    SelectJoint(1);
    return ApplyJointLoads(edit, 2, operation, values);
  };
  apply(LoadOperation::Add, {0, 0, 5, 0, 0, 0});
  // Add sums component by component: 5 + 5 gives 10 in the Z force slot.
  apply(LoadOperation::Add, {0, 0, 5, 0, 0, 0});
  EXPECT_EQ(JointLoads(1, 2)[2], 10);
  // Replace overwrites all six components rather than adding.
  apply(LoadOperation::Replace, {0, 0, 5, 0, 0, 0});
  EXPECT_EQ(JointLoads(1, 2), (SixValues{0, 0, 5, 0, 0, 0}));
  apply(LoadOperation::Add, {0, 0, 0, 0, 2.5, 0});  // only a moment about Y
  EXPECT_EQ(JointLoads(1, 2), (SixValues{0, 0, 5, 0, 2.5, 0}));
  EXPECT_EQ(model.Nodes[1].Selected, 0);

  // A load in case 3 and an imposed displacement in case 2 are set directly, to show that Erase
  // clears only the joint loads of case 2.
  model.Nodes[1].JointLoads.Edit(3)[0] = 4;
  model.Nodes[1].ImposedDisplacements.Edit(2)[1] = 0.01;
  apply(LoadOperation::Erase, {});
  EXPECT_EQ(JointLoads(1, 2), SixValues{});
  EXPECT_EQ(JointLoads(1, 3)[0], 4);
  EXPECT_EQ(model.Nodes[1].ImposedDisplacements.Get(2)[1], 0.01);

  // An all-zero Add is refused, and the joint selected by apply stays selected.
  const LoadEntryOutcome zero = apply(LoadOperation::Add, {});
  EXPECT_EQ(zero.MessageId, LoadText::LoadAllZero);
  EXPECT_EQ(model.Nodes[1].Selected, 1);
}

TEST_F(LoadEntryTest, TheLoadCaseListShowsTitlesOrNumbersAndTheMenusFollowTheCurrentCase) {
  model.LoadCaseNames[2] = "LIVE";
  // An untitled case is its number after the given count of spaces: case 1 becomes 21 spaces then
  // "1". A titled case is one space then its title.
  const std::vector<std::string> items = LoadCaseItems(model, 21);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0], std::string(21, ' ') + "1");
  EXPECT_EQ(items[1], " LIVE");
  // With a valid current case, the dialog opens on that case.
  EXPECT_EQ(DialogLoadCase(model), 1);

  struct Case {
    int current;
    bool jointSelected;
    std::string windZone;
    LoadMenuEnabling expected;
  };
  // The fields are, in order, joint loads, member loads, automatic loads and wind loads. No member
  // is selected here, so member loads stay off throughout.
  const Case cases[] = {
      {1, true, "", {true, false, true, false}},
      {0, true, "II,B", {false, false, false, true}},  // no current case: only the wind item by its zone
      {2, false, "", {false, false, true, false}},
  };
  for (const Case& c : cases) {
    model.CurrentLoadCase = c.current;
    model.Nodes[0].Selected = c.jointSelected ? 1 : 0;
    model.WindZone = c.windZone;
    const LoadMenuEnabling enabling = LoadMenuOpening(model);
    EXPECT_EQ(enabling.JointLoads, c.expected.JointLoads) << c.current;
    EXPECT_EQ(enabling.MemberLoads, c.expected.MemberLoads) << c.current;
    EXPECT_EQ(enabling.AutomaticLoads, c.expected.AutomaticLoads) << c.current;
    EXPECT_EQ(enabling.WindLoads, c.expected.WindLoads) << c.current;
  }
  model.CurrentLoadCase = model.LoadCaseCount + 1;
  EXPECT_EQ(DialogLoadCase(model), 0) << "the combination envelope takes no load";
}
