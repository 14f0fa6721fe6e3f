// From the program's model to the solver's structure: properties, end codes and every load kind.
#include <gtest/gtest.h>

#include <cmath>

#include "core/WindLoad.h"
#include "solver/FrameSolver.h"
#include "solver/ModelConversion.h"

namespace quorvat::solver {
namespace {

// Two columns and a beam in the XZ plane (T, m), with a concrete material and a 0.3 x 0.5 section.
Model SmallModel() {
  Model m;
  ResetModel(m);
  // Length and force factors of 1 keep the model in metres and tonne-force, so every expected
  // value below reads directly in those units; the load-kind test later switches to 100 and 10.
  m.LengthFactor = 1;
  m.ForceFactor = 1;
  m.StructureType = 2;
  AddNode(m, 0, 0, 0);
  AddNode(m, 0, 0, 3);
  AddNode(m, 6, 0, 3);
  AddNode(m, 6, 0, 0);
  // The restraint is stored as the index of its pattern; a 1 holds a degree, so the joint at index
  // 0 is fixed and the one at index 3 holds only its translations, as the support checks below
  // expect.
  m.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111111"));
  m.Nodes[3].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111000"));
  m.Nodes[2].Springs = {0, 0, 100, 0, 0, 0};
  AddMember(m, 1, 2);
  AddMember(m, 2, 3);
  AddMember(m, 4, 3);
  TVlThanh concrete;
  concrete.Name = "BT";
  concrete.E = 2.65e6;
  concrete.Poisson = 0.2;
  concrete.UnitWeight = 2.5;
  m.Materials.Add(concrete);
  TTDThanh section;
  section.Name = "D30X50";
  section.Shape = 0;
  // Width 0.3 and depth 0.5: the checks expect A = 0.15, I3 = 0.3 * 0.5^3 / 12 and I2 = 0.3^3 *
  // 0.5 / 12, so the 0.5 side resists bending about axis 3.
  section.Values = {0.3, 0.5};
  m.Sections.Add(section);
  for (TGraphLine& line : m.Members) {
    line.MaterialName = "BT";
    line.SectionName = "D30X50";
  }
  m.LoadCaseCount = 1;
  return m;
}

// Builds one member load from its numeric kind and its eight raw values, so each test line states
// the same codes a user would enter.
TMemberLoad Load(int type, std::array<double, 8> values) {
  TMemberLoad l;
  l.Type = static_cast<std::uint8_t>(type);
  l.Values = values;
  return l;
}

TEST(ModelConversion, MembersAndSupports) {
  Model m = SmallModel();
  // A 0 in an end code frees that degree: "111100" releases both bending rotations at end J, which
  // the releasedJ check expects as its last two flags.
  m.Members[0].EndCodeJ = "111100";
  // A single digit in place of a pattern selects the member kind: "3" is expected to come back as
  // a tension-only member, and it stays so when the structure becomes a truss.
  m.Members[1].EndCodeI = "3";
  // The 40 stations asked for are expected back as 23, and a member that sets none gets 3.
  m.Members[2].OutputStations = 40;
  m.Members[1].OutputStations = 7;
  m.Members[2].AxisMode = 1;
  m.Members[2].AxisData = {1, 2, 3};
  m.Members[2].RigidZoneI = 0.2;
  m.Members[2].RigidZoneFactor = 0.5;
  m.Members[2].EndOffsets = {0, 0, 0.1, 0, 0, 0};
  FrameModel f;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, f, error)) << error.english;
  EXPECT_EQ(f.kind, FrameKind::SpaceFrame);
  ASSERT_EQ(f.joints.size(), 4u);
  EXPECT_EQ(f.joints[0].restrained, (std::array<bool, 6>{true, true, true, true, true, true}));
  EXPECT_EQ(f.joints[3].restrained, (std::array<bool, 6>{true, true, true, false, false, false}));
  EXPECT_EQ(f.joints[2].springs[2], 100.0);
  const FrameMember& column = f.members[0];
  EXPECT_DOUBLE_EQ(column.E, 2.65e6);
  // G follows from E and Poisson's ratio: E / (2 (1 + 0.2)) = E / 2.4.
  EXPECT_DOUBLE_EQ(column.G, 2.65e6 / 2.4);
  EXPECT_DOUBLE_EQ(column.A, 0.15);
  EXPECT_DOUBLE_EQ(column.I3, 0.3 * 0.125 / 12);
  EXPECT_DOUBLE_EQ(column.I2, 0.027 * 0.5 / 12);
  // 0.3 x 0.5: r = 5/3, between the table's 0.196 at 1.5 and 0.214 at 1.75, so beta = 0.208.
  EXPECT_NEAR(column.J, 0.208 * 0.5 * 0.027, 1e-15);
  EXPECT_EQ(column.releasedJ, (std::array<bool, 6>{false, false, false, false, true, true}));
  EXPECT_EQ(column.behaviour, MemberBehaviour::Frame);
  EXPECT_EQ(column.stations, 3);
  EXPECT_EQ(f.members[1].behaviour, MemberBehaviour::TensionOnly);
  EXPECT_EQ(f.members[1].stations, 7);
  EXPECT_EQ(f.members[2].stations, 23);
  EXPECT_EQ(f.members[2].axisMode, 1);
  EXPECT_EQ(f.members[2].offsetI.z(), 0.1);
  EXPECT_EQ(f.members[2].rigidZoneFactor, 0.5);
  EXPECT_EQ(f.members[2].tablePosition, 3);

  // Structure types: a plane frame finds its plane, a truss pins every member.
  m.StructureType = 1;
  ASSERT_TRUE(BuildFrameModel(m, f, error));
  EXPECT_EQ(f.kind, FrameKind::PlaneFrame);
  EXPECT_EQ(f.plane, FramePlane::XZ);
  m.StructureType = 3;
  ASSERT_TRUE(BuildFrameModel(m, f, error));
  EXPECT_EQ(f.members[0].behaviour, MemberBehaviour::Truss);
  EXPECT_EQ(f.members[1].behaviour, MemberBehaviour::TensionOnly);
}

TEST(ModelConversion, EveryLoadKind) {
  Model m = SmallModel();
  // Wind data, including the embedment depth of 1, are needed for the column's wind load; without
  // them conversion fails, as the last refusal case shows.
  m.WindZone = "II,B";
  m.WindTerrain = 2;
  m.WindFactor = 1.2;
  m.EmbedDepth = 1.0;
  m.Nodes[1].JointLoads.Edit(1) = {1, 0, 0, 0, 0, 0};
  m.Nodes[3].ImposedDisplacements.Edit(1) = {0, 0, -0.01, 0, 0, 0};
  TMemberLoadBlock& beam = m.Members[1].UserLoads.Edit(1);
  // The value 0.5, -3 becomes a single point force at mid-length, and "along 2" comes back as the
  // zero-based direction 1.
  beam.Add(Load(2, {0.5, -3, 0.25, 0, 0.75, 0, 1, 0}));      // one point force along 2
  beam.Add(Load(11, {0.2, 4, 0, 0, 0, 0, 0, 0}));            // a moment about Y
  // The start of 0.8 lies past the end of 0.2; the checks expect the pair swapped to 0.2 .. 0.8
  // with the value kept.
  beam.Add(Load(13, {0.8, 0, 0.2, -2, 0, 0, 0, 0}));          // uniform along 2, start after end
  beam.Add(Load(20, {0, 0, 0.25, -3, 0.75, -3, 1, 0}));       // trapezoid along Z
  beam.Add(Load(25, {0, 0, 0, 0, 0, -1.1, 0, 0}));            // self weight
  TMemberLoadBlock& column = m.Members[0].UserLoads.Edit(1);
  column.Add(Load(29, {0, 0.8, 0, 5.0, 0, 0, 0, 0}));         // wind along X, factor 0.8, width 5
  m.Members[2].SlabLoads.Edit(1).Add(Load(14, {0, 0, 1, 0, 0, -0.45, 0, 0}));
  FrameModel f;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, f, error)) << error.english;
  const FrameLoadCase& c = f.cases[0];
  ASSERT_EQ(c.jointLoads.size(), 1u);
  EXPECT_EQ(c.jointLoads[0].joint, 1);
  ASSERT_EQ(c.imposedDisplacements.size(), 1u);
  EXPECT_EQ(c.imposedDisplacements[0].values[2], -0.01);

  ASSERT_EQ(c.pointLoads.size(), 2u);
  EXPECT_EQ(c.pointLoads[0].axes, LoadAxes::Local);
  EXPECT_EQ(c.pointLoads[0].direction, 1);
  EXPECT_EQ(c.pointLoads[0].position, 0.5);
  EXPECT_EQ(c.pointLoads[0].value, -3.0);
  EXPECT_TRUE(c.pointLoads[1].moment);
  EXPECT_EQ(c.pointLoads[1].axes, LoadAxes::Global);
  EXPECT_EQ(c.pointLoads[1].direction, 1);

  // Linear loads member by member: the column's wind, then on the beam the uniform load, the
  // three pieces of the trapezoid (rise, flat top, fall) and the self weight, then the slab load.
  const std::vector<MemberLinearLoad>& lines = c.linearLoads;
  ASSERT_EQ(lines.size(), 7u);
  // Wind on the column from z = 0 to 3 with the embedment level at 1: starts a third up.
  const WindTrapezoid w = MemberWindLoad(2, 'B', 'B', 0.8, 5.0, -1.0, 2.0, 1.2);
  EXPECT_EQ(lines[0].member, 0);
  EXPECT_EQ(lines[0].axes, LoadAxes::Global);
  EXPECT_EQ(lines[0].direction, 0);
  EXPECT_NEAR(lines[0].start, 1.0 / 3.0, 1e-15);
  EXPECT_NEAR(lines[0].startValue, w.startValue, 1e-15);
  EXPECT_NEAR(lines[0].endValue, w.endValue, 1e-15);
  EXPECT_EQ(lines[1].start, 0.2);
  EXPECT_EQ(lines[1].end, 0.8);
  EXPECT_EQ(lines[1].direction, 1);
  EXPECT_EQ(lines[1].startValue, -2.0);
  // Trapezoid pieces: 0 .. 0.25 rises from 0 to -3, 0.25 .. 0.75 stays at -3, and 0.75 .. 1
  // returns to 0.
  EXPECT_EQ(lines[2].start, 0.0);
  EXPECT_EQ(lines[2].end, 0.25);
  EXPECT_EQ(lines[2].startValue, 0.0);
  EXPECT_EQ(lines[2].endValue, -3.0);
  EXPECT_EQ(lines[3].start, 0.25);
  EXPECT_EQ(lines[3].end, 0.75);
  EXPECT_EQ(lines[4].end, 1.0);
  EXPECT_EQ(lines[4].endValue, 0.0);
  EXPECT_EQ(lines[4].axes, LoadAxes::Global);
  EXPECT_EQ(lines[4].direction, 2);
  EXPECT_EQ(lines[5].direction, 2);
  // Self weight is the factor times unit weight times area: -1.1 * 2.5 * 0.15 = -0.4125 T/m.
  EXPECT_NEAR(lines[5].startValue, -1.1 * 2.5 * 0.15, 1e-15);
  EXPECT_EQ(lines[6].member, 2);
  EXPECT_EQ(lines[6].startValue, -0.45);

  // In kN and cm the wind's tonne-force per metre become kN per cm.
  m.LengthFactor = 100;
  m.ForceFactor = 10;
  m.EmbedDepth = 100.0;
  for (TGraphNode& n : m.Nodes) {
    n.X *= 100;
    n.Z *= 100;
  }
  m.Members[0].UserLoads.Edit(1).Loads[0].Values[3] = 500.0;
  m.Sections[1].Values = {30, 50};
  ASSERT_TRUE(BuildFrameModel(m, f, error)) << error.english;
  EXPECT_NEAR(f.cases[0].linearLoads[0].endValue, w.endValue * 10 / 100, 1e-15);
}

// Each case changes a fresh small model in one way; conversion must refuse it with the exact
// English message and some Vietnamese text.
TEST(ModelConversion, RefusesWhatCannotBeAnalysed) {
  struct Case {
    const char* name;
    void (*change)(Model&);
    const char* message;
  };
  const Case cases[] = {
      {"no material", [](Model& m) { m.Members[1].MaterialName.clear(); }, "Member 2 has no material."},
      {"no section", [](Model& m) { m.Members[2].SectionName.clear(); }, "Member 3 has no section."},
      {"unknown section", [](Model& m) { m.Members[0].SectionName = "X"; }, "The section X of member 1 is not defined."},
      {"unknown material", [](Model& m) { m.Members[0].MaterialName = "Y"; }, "The material Y of member 1 is not defined."},
      {"rolled row outside its table", [](Model& m) { m.Sections[1].Shape = 6; m.Sections[1].Values = {99}; },
       "The section D30X50 of member 1 has an area or moment of inertia that is not positive."},
      {"no modulus", [](Model& m) { m.Materials[1].E = 0; },
       "The material BT of member 1 has a modulus of elasticity that is not positive."},
      {"missing joint", [](Model& m) { m.Members[0].NodeJ = 77; }, "Joint 77 of member 1 does not exist."},
      {"plate without material", [](Model& m) { AddShell(m, {1, 2, 3, 4}); }, "Plate 1 has no material."},
      {"no load case", [](Model& m) { m.LoadCaseCount = 0; }, "The model has no load case."},
      {"wind without wind data", [](Model& m) { m.Members[0].UserLoads.Edit(1).Add(Load(26, {0, 1, 0, 1})); },
       "Member 1 carries a wind load in load case 1 but the model has no wind parameters (pressure zone, terrain)."},
  };
  // A fresh model per case keeps one case's change from hiding the next case's message.
  for (const Case& c : cases) {
    Model m = SmallModel();
    c.change(m);
    FrameModel f;
    SolverError error;
    EXPECT_FALSE(BuildFrameModel(m, f, error)) << c.name;
    EXPECT_EQ(error.english, c.message) << c.name;
    EXPECT_FALSE(error.vietnamese.empty());
  }
}

TEST(ModelConversion, AnalysedPortalBalances) {
  // The model's self weight reaches the supports whole.
  Model m = SmallModel();
  // Kind 25 with factor -1 puts each member's own weight downward; the three members total 3 + 6 +
  // 3 = 12 m, so the supports must carry 2.5 * 0.15 * 12 = 4.5 T.
  for (TGraphLine& line : m.Members) line.UserLoads.Edit(1).Add(Load(25, {0, 0, 0, 0, 0, -1, 0, 0}));
  FrameModel f;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, f, error));
  FrameResults r;
  ASSERT_TRUE(AnalyseFrame(f, r, error)) << error.english;
  double vertical = 0;
  // Sums the vertical reaction over every joint, so a load lost in conversion or analysis shows as
  // a shortfall.
  for (const SixDofs& reaction : r.cases[0].reactions) vertical += reaction[2];
  EXPECT_NEAR(vertical, 2.5 * 0.15 * 12.0, 1e-9);
}

}  // namespace
}  // namespace quorvat::solver
