// Attributes given to the selected members: end releases, local axes and the reversal of axis 1,
// rigid end zones and output stations.
#include <gtest/gtest.h>

#include "common/ModelBuilder.h"
#include "common/RecordingReporter.h"
#include "core/Language.h"
#include "definition/DefinitionTexts.h"
#include "definition/MemberAttributes.h"

using namespace quorvat;

namespace {

class MemberAttributesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SwitchLanguage(LanguageEnglish);
    qvtest::ModelBuilder build(model);
    build.Joint(1, 0, 0, 0);
    build.Joint(2, 5, 0, 0);
    build.Joint(3, 5, 0, 3);
    build.Member(1, 1, 2);  // length 5
    build.Member(2, 2, 3);  // length 3
  }
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }

  TGraphLine& Member(int index) { return model.Members[static_cast<std::size_t>(index)]; }
  void Select(std::initializer_list<int> indices) {
    for (int i : indices) Member(i).Selected = 1;
  }

  Model model;
  qvtest::RecordingReporter reporter;
  ChangeChannel changes;
  ModelEdit edit{model, reporter, changes};
};

TEST_F(MemberAttributesTest, ReleasesChangeOnlyTheTickedEnds) {
  const std::string nAndM3 = ReleaseCodeFromTicks({true, false, false, false, false, true});
  EXPECT_EQ(nAndM3, "011110");
  struct Case {
    bool endI;
    bool endJ;
    const char* codeI;
    const char* codeJ;
  };
  // End I starts with M3 released, end J with M2 released.
  for (const Case c : {Case{false, true, "111110", "011110"}, Case{true, false, "011110", "110111"},
                       Case{true, true, "011110", "011110"}, Case{false, false, "111110", "110111"}}) {
    Member(0).EndCodeI = "111110";
    Member(0).EndCodeJ = "110111";
    model.ModelModified = false;
    Select({0});
    AssignEndReleases(edit, nAndM3, c.endI, c.endJ);
    EXPECT_EQ(Member(0).EndCodeI.str(), c.codeI) << c.endI << c.endJ;
    EXPECT_EQ(Member(0).EndCodeJ.str(), c.codeJ) << c.endI << c.endJ;
    EXPECT_EQ(Member(0).Selected, 0);
    EXPECT_TRUE(model.ModelModified);  // also with no end ticked
  }
  EXPECT_EQ(Member(1).EndCodeI.str(), "111111");  // not selected
}

TEST_F(MemberAttributesTest, AReleaseAtEndIOverwritesASpecialMarkThatEndJAloneKeeps) {
  Member(0).EndCodeI = "2";
  Select({0});
  AssignEndReleases(edit, "111110", false, true);
  EXPECT_EQ(Member(0).EndCodeI.str(), "2");
  Select({0});
  AssignEndReleases(edit, "111110", true, false);
  EXPECT_EQ(Member(0).EndCodeI.str(), "111110");
}

TEST_F(MemberAttributesTest, NoMemberSelectedChangesNothing) {
  EXPECT_EQ(AssignAxisAngle(edit, 30).Changed, 0);
  EXPECT_EQ(AssignRigidZones(edit, 0.5, 0.5, 1).Changed, 0);
  EXPECT_EQ(AssignOutputStations(edit, 5).Changed, 0);
  EXPECT_EQ(ReverseAxis1(edit).Changed, 0);
  EXPECT_FALSE(model.ModelModified);
  // The release dialog marks the model modified all the same.
  AssignEndReleases(edit, "000000", true, true);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(Member(0).EndCodeI.str(), "111111");
}

TEST_F(MemberAttributesTest, AxisAngleOrReferencePoint) {
  Select({0, 1});
  AssignAxisAngle(edit, 370);
  EXPECT_EQ(Member(1).AxisMode, 0);
  EXPECT_EQ(Member(1).AxisData[0], 370);
  Select({1});
  AssignAxisPoint(edit, {1.5, -2, 7});
  EXPECT_EQ(Member(1).AxisMode, 1);
  EXPECT_EQ(Member(1).AxisData, (std::array<double, 3>{1.5, -2, 7}));
  EXPECT_EQ(Member(0).AxisMode, 0);
  EXPECT_EQ(Member(0).Selected, 0);
}

TEST_F(MemberAttributesTest, ReversedAxisKeepsEveryAttributeAtItsPhysicalEnd) {
  TGraphLine& m = Member(0);
  m.EndCodeJ = "111110";  // a pin at joint 2
  m.RigidZoneI = 0.5;
  m.RigidZoneJ = 1;
  m.EndOffsets = {1, 2, 3, 4, 5, 6};
  TMemberLoad point{MemberLoadType::PointForceX + 2, {0.25, -10, 0, 0, 0, 0, 0, 0}};
  TMemberLoad trapezoid{MemberLoadType::TrapezoidalX + 2, {0, 1, 0.2, 2, 0.6, 3, 0.9, 4}};
  TMemberLoad uniform{MemberLoadType::UniformGlobal, {0.1, 0, 0.4, 0, -5, 0, 0, 0}};
  m.UserLoads.Edit(2).Add(point);
  m.UserLoads.Edit(2).Add(trapezoid);
  m.UserLoads.Edit(2).Add(uniform);
  const TGraphLine before = m;

  Select({0});
  ReverseAxis1(edit);
  EXPECT_EQ(m.NodeI, 2);
  EXPECT_EQ(m.NodeJ, 1);
  EXPECT_EQ(m.EndCodeI.str(), "111110");  // the pin stays at joint 2
  EXPECT_EQ(m.EndCodeJ.str(), "111111");
  EXPECT_EQ(m.RigidZoneI, 1);
  EXPECT_EQ(m.RigidZoneJ, 0.5);
  EXPECT_EQ(m.EndOffsets, (std::array<double, 6>{4, 5, 6, 1, 2, 3}));
  const std::vector<TMemberLoad>& loads = m.UserLoads.Get(2).Loads;
  EXPECT_DOUBLE_EQ(loads[0].Values[0], 0.75);
  EXPECT_EQ(loads[0].Values[1], -10);
  EXPECT_EQ(loads[0].Values[2], 0);  // an unused point stays as it is
  const std::array<double, 8> reversedTrapezoid{0.1, 4, 0.4, 3, 0.8, 2, 1, 1};
  for (std::size_t k = 0; k < 8; ++k) EXPECT_DOUBLE_EQ(loads[1].Values[k], reversedTrapezoid[k]) << k;
  EXPECT_DOUBLE_EQ(loads[2].Values[0], 0.6);
  EXPECT_DOUBLE_EQ(loads[2].Values[2], 0.9);
  EXPECT_EQ(loads[2].Values[4], -5);

  // Twice gives back every field.
  Select({0});
  ReverseAxis1(edit);
  EXPECT_EQ(m.NodeI, before.NodeI);
  EXPECT_EQ(m.EndCodeI.str(), before.EndCodeI.str());
  EXPECT_EQ(m.EndCodeJ.str(), before.EndCodeJ.str());
  EXPECT_EQ(m.RigidZoneI, before.RigidZoneI);
  EXPECT_EQ(m.EndOffsets, before.EndOffsets);
  for (std::size_t l = 0; l < 3; ++l)
    for (std::size_t k = 0; k < 8; ++k)
      EXPECT_NEAR(m.UserLoads.Get(2).Loads[l].Values[k], before.UserLoads.Get(2).Loads[l].Values[k], 1e-15);
}

TEST_F(MemberAttributesTest, ASpecialMarkStaysAtEndIWhenReversed) {
  Member(0).EndCodeI = "3";
  Member(0).EndCodeJ = "111111";
  Select({0});
  ReverseAxis1(edit);
  EXPECT_EQ(Member(0).EndCodeI.str(), "3");
  EXPECT_EQ(Member(0).EndCodeJ.str(), "111111");
}

TEST_F(MemberAttributesTest, RigidZonesMustLeaveAFlexiblePart) {
  Select({0, 1});
  // 2 + 2 is longer than member 2 (3): refused, naming it, and member 1 unchanged too.
  MemberAttributeOutcome outcome = AssignRigidZones(edit, 2, 2, 0.5);
  EXPECT_EQ(outcome.Message, FormatText(TextId::RigidZonesTooLong, {"2"}));
  EXPECT_EQ(Member(0).RigidZoneI, 0);
  EXPECT_EQ(Member(0).Selected, 1);
  outcome = AssignRigidZones(edit, 1.5, 1.5, 0.5);  // exactly the length of member 2
  EXPECT_TRUE(outcome.Refused());
  // No zone fits even a member without length.
  qvtest::ModelBuilder(model).Member(3, 1, 1);
  Select({2});
  EXPECT_FALSE(AssignRigidZones(edit, 0, 0, 0).Refused());
  Select({0, 1});
  outcome = AssignRigidZones(edit, 1, 1.5, 1);
  EXPECT_EQ(outcome.Changed, 2);
  EXPECT_EQ(Member(1).RigidZoneJ, 1.5);
  EXPECT_EQ(Member(1).RigidZoneFactor, 1);
}

TEST_F(MemberAttributesTest, OutputStationsUpToWhatTheResultsHold) {
  struct Case {
    int stations;
    bool accepted;
  };
  for (const Case c : {Case{0, true}, Case{23, true}, Case{24, false}, Case{300, false}}) {
    Member(0).OutputStations = 7;
    Select({0});
    const MemberAttributeOutcome outcome = AssignOutputStations(edit, c.stations);
    EXPECT_EQ(outcome.Refused(), !c.accepted) << c.stations;
    EXPECT_EQ(Member(0).OutputStations, c.accepted ? c.stations : 7) << c.stations;
  }
}

}  // namespace

TEST_F(MemberAttributesTest, SpecialKindsMarkEndIAndErasingGivesThePlainAttributesBack) {
  struct Case {
    SpecialMemberKind kind;
    const char* code;
  };
  for (const Case c : {Case{SpecialMemberKind::Truss, "2"}, Case{SpecialMemberKind::TensionOnly, "3"},
                       Case{SpecialMemberKind::CompressionOnly, "4"}}) {
    Member(0).EndCodeJ = "110111";
    Select({0});
    EXPECT_EQ(MarkSpecialMembers(edit, c.kind).Changed, 1);
    EXPECT_EQ(Member(0).EndCodeI.str(), c.code);
    EXPECT_EQ(Member(0).EndCodeJ.str(), "110111");  // end J keeps its release
    EXPECT_EQ(Member(0).Selected, 0);
    EXPECT_EQ(Member(1).EndCodeI.str(), "111111");  // not selected
  }

  TGraphLine& m = Member(0);
  m.AxisMode = 1;
  m.AxisData = {1, 2, 3};
  m.RigidZoneI = 0.2;
  m.RigidZoneJ = 0.3;
  m.RigidZoneFactor = 0.5;
  m.OutputStations = 7;
  m.EndOffsets = {0.1, 0, 0, 0, 0, 0.1};
  model.ModelModified = false;
  EXPECT_EQ(EraseSpecialAttributes(edit).Changed, 0);  // nothing selected: nothing changes
  EXPECT_FALSE(model.ModelModified);
  Select({0});
  EXPECT_EQ(EraseSpecialAttributes(edit).Changed, 1);
  EXPECT_TRUE(model.ModelModified);
  EXPECT_EQ(m.AxisMode, 0);
  EXPECT_EQ(m.AxisData, (std::array<double, 3>{}));
  EXPECT_EQ(m.EndCodeI.str(), "111111");
  EXPECT_EQ(m.EndCodeJ.str(), "111111");
  EXPECT_EQ(m.RigidZoneI + m.RigidZoneJ + m.RigidZoneFactor, 0.0);
  EXPECT_EQ(m.OutputStations, 0);
  EXPECT_EQ(m.EndOffsets[0], 0.1);  // end offsets are no special attribute
  EXPECT_EQ(m.Selected, 0);
}
