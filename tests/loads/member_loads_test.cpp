// The member-load kinds over the load-entry engine: the type codes of the direction controls, the
// entries as they are stored, lengths turned into fractions per member, and a member without
// length, which takes relative distances only.
#include <gtest/gtest.h>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "loads/LoadTexts.h"
#include "loads/MemberLoadForms.h"

using namespace quorvat;

namespace {

class MemberLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SwitchLanguage(LanguageEnglish);
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 8, 0, 0);        // member 1: length 8
    build.Joint(3, 8, 0, 5);        // member 2: length 5
    build.Joint(4, 8, 0, 5.000004);  // member 3: its ends coincide within the tolerance
    build.Member(1, 1, 2);
    build.Member(2, 2, 3);
    build.Member(3, 3, 4);
    model.LoadCaseCount = 2;
    model.CurrentLoadCase = 1;
  }
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }

  LoadEntryOutcome Apply(int member, LoadOperation operation, MemberLoadEntry entry, std::array<double, 8> reals,
                         DistanceMode mode = DistanceMode::Relative) {
    model.Members[static_cast<std::size_t>(member)].Selected = 1;
    entry.Values = reals;
    entry.Distances = mode;
    return ApplyMemberLoads(edit, 1, operation, entry);
  }
  const TMemberLoadBlock& Block(int member) const { return model.Members[static_cast<std::size_t>(member)].UserLoads.Get(1); }

  Model model;
  qvtest::RecordingReporter reporter;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
};

}  // namespace

TEST(MemberLoadForms, TypeCodesByKindAndDirection) {
  // Directions in list order: 1, 2, 3, X, Y, Z.
  const int forces[] = {1, 2, 3, 7, 8, 9};
  const int moments[] = {4, 5, 6, 10, 11, 12};
  const int trapezoids[] = {15, 16, 17, 18, 19, 20};
  for (int d = 0; d < LoadDirectionCount; ++d) {
    EXPECT_EQ(PointLoadType(false, d), forces[d]) << d;
    EXPECT_EQ(PointLoadType(true, d), moments[d]) << d;
    EXPECT_EQ(TrapezoidalLoadType(d), trapezoids[d]) << d;
  }
  EXPECT_EQ(UniformEntry(false).Type, 13);
  EXPECT_EQ(UniformEntry(true).Type, 14);
  EXPECT_EQ(SelfWeightEntry().Type, 25);
  EXPECT_EQ(DirectionItems(2), (std::vector<std::string>{"  1", "  2", "  3 ", "  X", "  Y", "  Z"}));
}

TEST_F(MemberLoadsTest, EachKindIsStoredAsGivenWithLengthsAsFractions) {
  struct Case {
    const char* what;
    int member;
    MemberLoadEntry entry;
    DistanceMode mode;
    std::array<double, 8> given;
    std::array<double, 8> stored;
  };
  const Case cases[] = {
      {"points along Z", 0, PointOrTrapezoidalEntry(PointLoadType(false, 5)), DistanceMode::Relative,
       {0.5, 10, 0.25, 0, 0.75, 0, 1, 0}, {0.5, 10, 0.25, 0, 0.75, 0, 1, 0}},
      {"points by lengths", 0, PointOrTrapezoidalEntry(PointLoadType(true, 1)), DistanceMode::Lengths,
       {0, 1, 2, 2, 4, 3, 6, 4}, {0, 1, 0.25, 2, 0.5, 3, 0.75, 4}},
      {"trapezoid along Y", 0, PointOrTrapezoidalEntry(TrapezoidalLoadType(4)), DistanceMode::Relative,
       {0, 0, 0.25, -3, 0.75, -3, 1, 0}, {0, 0, 0.25, -3, 0.75, -3, 1, 0}},
      {"uniform local", 0, UniformEntry(false), DistanceMode::Relative, {0, 0, 1, -2, 0, 0, 0, 0},
       {0, 0, 1, -2, 0, 0, 0, 0}},
      {"uniform global", 0, UniformEntry(true), DistanceMode::Relative, {0, 0, 1, 0, 0, -1.5, 0, 0},
       {0, 0, 1, 0, 0, -1.5, 0, 0}},
      {"uniform start after end", 0, UniformEntry(false), DistanceMode::Relative, {0.8, 1, 0.2, 0, 0, 0, 0, 0},
       {0.8, 1, 0.2, 0, 0, 0, 0, 0}},
      {"uniform by lengths", 1, UniformEntry(false), DistanceMode::Lengths, {1, 0, 4, 2, 0, 0, 0, 0},
       {0.2, 0, 0.8, 2, 0, 0, 0, 0}},
      {"self weight", 0, SelfWeightEntry(), DistanceMode::Relative, {0, 0, 0, 0, 0, -1, 0, 0},
       {0, 0, 0, 0, 0, -1, 0, 0}},
  };
  for (const Case& c : cases) {
    const int before = Block(c.member).Count();
    const LoadEntryOutcome outcome = Apply(c.member, LoadOperation::Add, c.entry, c.given, c.mode);
    EXPECT_FALSE(outcome.Refused()) << c.what << ": " << outcome.Message;
    ASSERT_EQ(Block(c.member).Count(), before + 1) << c.what;
    const TMemberLoad& load = Block(c.member).Loads[static_cast<std::size_t>(before)];
    EXPECT_EQ(load.Type, c.entry.Type) << c.what;
    for (std::size_t k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(load.Values[k], c.stored[k]) << c.what << " r" << k + 1;
  }
}

TEST_F(MemberLoadsTest, AUniformEndBeyondTheMemberStopsAtTheEndField) {
  const LoadEntryOutcome outcome = Apply(1, LoadOperation::Add, UniformEntry(false), {1, 0, 6, 2, 0, 0, 0, 0}, DistanceMode::Lengths);
  EXPECT_EQ(outcome.Message, LoadText::LengthBeyondMember);
  EXPECT_EQ(outcome.FailedDistance, 2);
  EXPECT_EQ(Block(1).Count(), 0);
  EXPECT_EQ(model.Members[1].Selected, 1);
}

TEST_F(MemberLoadsTest, AMemberWithoutLengthTakesRelativeDistancesOnly) {
  // Lengths, even all 0: the run stops at it on the first distance; the member before it is loaded.
  model.Members[0].Selected = 1;
  const LoadEntryOutcome outcome =
      Apply(2, LoadOperation::Add, PointOrTrapezoidalEntry(7), {0, 5, 0, 0, 0, 0, 0, 0}, DistanceMode::Lengths);
  EXPECT_EQ(outcome.Message, LoadText::LengthBeyondMember);
  EXPECT_EQ(outcome.FailedDistance, 1);
  EXPECT_EQ(Block(0).Count(), 1);
  EXPECT_EQ(Block(2).Count(), 0);
  EXPECT_EQ(model.Members[2].Selected, 1);
  // Relative distances need no length.
  EXPECT_FALSE(Apply(2, LoadOperation::Add, UniformEntry(false), {0, 0, 1, -2, 0, 0, 0, 0}).Refused());
  EXPECT_EQ(Block(2).Count(), 1);
}

TEST_F(MemberLoadsTest, SelfWeightReplacesLoadsOfEveryKindAndHasItsOwnZeroRefusal) {
  for (const int type : {PointLoadType(false, 2), 13, 17, MemberLoadType::WindX}) {
    TMemberLoad load;
    load.Type = static_cast<std::uint8_t>(type);
    load.Values[1] = 1;
    model.Members[0].UserLoads.Edit(1).Add(load);
  }
  model.Members[0].UserLoads.Edit(2).Add(TMemberLoad{});
  const LoadEntryOutcome zero = Apply(0, LoadOperation::Replace, SelfWeightEntry(), {});
  EXPECT_EQ(zero.MessageId, LoadText::SelfWeightAllZero);
  EXPECT_EQ(zero.Message, "Multiplier can not be zero or empty");
  EXPECT_EQ(Block(0).Count(), 4);

  EXPECT_FALSE(Apply(0, LoadOperation::Replace, SelfWeightEntry(), {0, 0, 0, 0, 0, -1, 0, 0}).Refused());
  ASSERT_EQ(Block(0).Count(), 1);
  EXPECT_EQ(Block(0).Loads[0].Type, MemberLoadType::SelfWeight);
  EXPECT_EQ(model.Members[0].UserLoads.Get(2).Count(), 1) << "another case keeps its loads";
}
