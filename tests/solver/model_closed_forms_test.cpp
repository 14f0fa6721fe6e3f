// Small models against hand formulas and the balance of reactions and loads: axial releases of
// pinned members and the local axes of nearly vertical members in every length unit (from the
// program's model through the conversion and the solver), and slack tension-only braces.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "FrameTestSupport.h"
#include "core/Bien.h"
#include "solver/FrameSolver.h"
#include "solver/ModelConversion.h"

namespace quorvat::solver::test {
namespace {

constexpr double Modulus = 2.65e6;  // T/m2

// One material and a 0.2 x 0.5 section (0.5 along local axis 2) on every member, in the model's
// length unit: the two inertias differ 6.25 times, so a member bent about the wrong axis shows.
void AddProperties(Model& m) {
  const double metre = static_cast<double>(m.LengthFactor);
  TVlThanh material;
  material.Name = "BT";
  material.E = Modulus / (metre * metre);
  material.Poisson = 0.2;
  m.Materials.Add(material);
  TTDThanh section;
  section.Name = "D20X50";
  section.Values = {0.2 * metre, 0.5 * metre};
  m.Sections.Add(section);
  for (TGraphLine& line : m.Members) {
    line.MaterialName = "BT";
    line.SectionName = "D20X50";
    line.OutputStations = 5;
  }
  m.LoadCaseCount = 1;
}

void Restrain(Model& m, int node, const char* pattern) {
  m.Nodes[static_cast<std::size_t>(node)].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, pattern));
}

// Gives the members their properties and the joint at `node` (an index) its load in load case 1,
// then converts and analyses; the balance of reactions and loads is checked on the way.
void Analyse(Model& model, int node, const SixValues& load, FrameModel& frame, FrameResults& results) {
  AddProperties(model);
  model.Nodes[static_cast<std::size_t>(node)].JointLoads.Edit(1) = load;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(model, frame, error)) << error.english;
  ASSERT_TRUE(AnalyseFrame(frame, results, error)) << error.english;
  ExpectEquilibrium(frame, results);
}

// A member released axially at one end carries no axial force, also when it is a truss,
// tension-only or compression-only member: a cantilever hung from such a tie (or standing on such
// a prop) bends as if the bar were not there.
TEST(ModelClosedForms, AxiallyReleasedBarCarriesNothing) {
  struct Case {
    const char* name;
    const char* endCodeI;  // the member kind
    double barEndZ;        // the far end of the bar: above (a tie) or below (a prop)
  };
  const Case cases[] = {
      {"truss tie", "2", 3.0},
      {"tension-only tie", "3", 3.0},
      {"compression-only prop", "4", -3.0},
  };
  const double L = 4.0, P = 5.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model m;
    ResetModel(m);
    m.StructureType = 1;
    AddNode(m, 0, 0, 0);
    AddNode(m, L, 0, 0);
    AddNode(m, L, 0, c.barEndZ);
    Restrain(m, 0, "111111");
    Restrain(m, 2, "111000");
    AddMember(m, 1, 2);
    const int bar = AddMember(m, 2, 3);
    m.Members[static_cast<std::size_t>(bar)].EndCodeI = c.endCodeI;
    m.Members[static_cast<std::size_t>(bar)].EndCodeJ = "011111";  // CUOI=N

    FrameModel f;
    FrameResults r;
    Analyse(m, 1, {0, 0, -P, 0, 0, 0}, f, r);
    if (HasFatalFailure()) return;
    const double EI = f.members[0].E * f.members[0].I3;
    const CaseResults& results = r.cases[0];
    EXPECT_NEAR(results.displacements[1][2], -P * L * L * L / (3 * EI), 1e-9 * P * L * L * L / (3 * EI));
    for (const SixDofs& forces : results.members[1].forces) EXPECT_NEAR(forces[0], 0.0, 1e-9 * P);
    for (double reaction : results.reactions[2]) EXPECT_NEAR(reaction, 0.0, 1e-9 * P);
    ExpectRelative(results.reactions[0][2], P);
    ExpectRelative(results.reactions[0][4], -P * L);
  }
}

// In a truss structure a member keeps its end codes, so the release may stand at either end: a bar
// beside a spring takes no share of the load once released.
TEST(ModelClosedForms, AxialReleaseAtEitherEndOfATrussBar) {
  const double L = 5.0, k = 2.0e3, P = 3.0;
  for (const bool atEndI : {true, false}) {
    SCOPED_TRACE(atEndI ? "DAU=N" : "CUOI=N");
    Model m;
    ResetModel(m);
    m.StructureType = 3;
    AddNode(m, 0, 0, 0);
    AddNode(m, L, 0, 0);
    Restrain(m, 0, "111000");
    Restrain(m, 1, "001000");
    m.Nodes[1].Springs = {k, 0, 0, 0, 0, 0};
    AddMember(m, 1, 2);
    (atEndI ? m.Members[0].EndCodeI : m.Members[0].EndCodeJ) = "011111";

    FrameModel f;
    FrameResults r;
    Analyse(m, 1, {P, 0, 0, 0, 0, 0}, f, r);
    if (HasFatalFailure()) return;
    // Held, the bar (E A / L = 5.3e4) would take all but about a twenty-eighth of the load.
    ExpectRelative(r.cases[0].displacements[1][0], P / k);
    ExpectRelative(r.cases[0].reactions[1][0], -P);
    EXPECT_NEAR(r.cases[0].reactions[0][0], 0.0, 1e-9 * P);
    EXPECT_NEAR(r.cases[0].members[0].forces[2][0], 0.0, 1e-9 * P);
  }
}

// A 4 m cantilever column leaning by 5 mm (under 1/400 of its length) takes the column axes in
// every length unit, and one leaning by 20 mm (1/200) the axes of an inclined member, again in
// every unit: a load along X bends the first about axis 3 and the second about axis 2.
TEST(ModelClosedForms, LeaningColumnHasTheSameAxesInEveryLengthUnit) {
  struct Case {
    double lean;  // metres, along Y
    bool columnAxes;
  };
  const Case cases[] = {{0.005, true}, {0.02, false}};
  const double P = 1.0, height = 4.0;
  for (const Case& c : cases) {
    for (const int unit : {1, 100, 1000}) {
      SCOPED_TRACE(std::to_string(c.lean) + " m lean, " + std::to_string(unit) + " units per metre");
      Model m;
      ResetModel(m);
      m.LengthFactor = unit;
      m.StructureType = 2;
      AddNode(m, 0, 0, 0);
      AddNode(m, 0, c.lean * unit, height * unit);
      Restrain(m, 0, "111111");
      AddMember(m, 1, 2);

      FrameModel f;
      FrameResults r;
      Analyse(m, 1, {P, 0, 0, 0, 0, 0}, f, r);
      if (HasFatalFailure()) return;
      // The load is square to the member, which leans in the YZ plane: a plain cantilever.
      const double L = std::hypot(c.lean, height) * unit;
      const FrameMember& column = f.members[0];
      const double EI = column.E * (c.columnAxes ? column.I3 : column.I2);
      ExpectRelative(r.cases[0].displacements[1][0], P * L * L * L / (3 * EI));
      ExpectRelative(r.cases[0].reactions[0][0], -P);
    }
  }
}

// A plane truss of one tension-only bar from a pinned support at `from` to a joint at `to` held as
// `restraintsAtEnd` says, with one empty load case.
FrameModel TensionOnlyBar(const Vector3& from, const Vector3& to, const char* restraintsAtEnd) {
  FrameModel m;
  m.kind = FrameKind::Truss;
  m.plane = FramePlane::XZ;
  AddJoint(m, 1, from.x(), from.y(), from.z(), "111000");
  AddJoint(m, 2, to.x(), to.y(), to.z(), restraintsAtEnd);
  AddMember(m, 1, 0, 1, 1e-2, 1e-4, 1e-4, 1e-4);
  m.members[0].behaviour = MemberBehaviour::TensionOnly;
  m.cases.resize(1);
  return m;
}

// A slack tension-only brace still carries its own weight to its joints, as a beam pinned at
// both ends, the part along it shared by its two ends as while it works (so that the switching
// settles): a brace between two supports that one of them moves towards the other. A joint that
// only slack braces hold is a mechanism.
TEST(ModelClosedForms, SlackBracesByDesign) {
  const double q = 2.0, L = 5.0;
  {
    FrameModel m = TensionOnlyBar(Vector3(4, 0, 0), Vector3(0, 0, 3), "111000");
    m.cases[0].imposedDisplacements.push_back({1, {0.8e-3, 0, -0.6e-3, 0, 0, 0}});
    AddUniform(m.cases[0], 0, LoadAxes::Global, 2, -q);
    FrameResults r;
    SolverError error;
    ASSERT_TRUE(AnalyseFrame(m, r, error)) << error.english;
    const MemberForces& brace = r.cases[0].members[0];
    EXPECT_FALSE(brace.active);
    // Across the brace 0.8 q, along it 0.6 q towards its lower end I: each end holds half of that,
    // the lower one pushing, the upper one hanging it.
    ExpectRelative(brace.forces[1][5], -0.8 * q * L * L / 8);
    ExpectRelative(brace.forces[0][0], -0.6 * q * L / 2);
    EXPECT_NEAR(brace.forces[1][0], 0.0, 1e-12 * q * L);
    ExpectRelative(brace.forces[2][0], 0.6 * q * L / 2);
    ExpectRelative(r.cases[0].reactions[0][2] + r.cases[0].reactions[1][2], q * L);
    ExpectEquilibrium(m, r);
  }
  {
    FrameModel m = TensionOnlyBar(Vector3(0, 0, 0), Vector3(4, 0, 0), "001000");
    AddJointLoad(m.cases[0], 1, {-15, 0, 0, 0, 0, 0});  // compresses the brace
    FrameResults r;
    SolverError error;
    EXPECT_FALSE(AnalyseFrame(m, r, error));
    EXPECT_NE(error.english.find("mechanism"), std::string::npos) << error.english;
  }
}

}  // namespace
}  // namespace quorvat::solver::test
