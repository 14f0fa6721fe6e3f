// Concrete columns under the TCVN codes: small eccentricity by the section's equilibrium, the
// accidental eccentricity of each code and the structure's determinacy, and biaxial bending; hand
// calculations beside every case.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "DesignTestSupport.h"
#include "FrameTestSupport.h"
#include "solver/ConcreteDesign.h"
#include "solver/StaticIndeterminacy.h"

namespace quorvat::solver {
namespace {

// B20 with AII under TCVN 356-2005 (xi_R = 0.62252), 250# with AII under TCVN 5574-91 (alpha_0 0.62).
const ConcreteStrengths kB20{115.0, 9.0, 2800.0, 1700.0, 270000.0, 2100000.0, ConcreteRules::Tcvn356_2005};
const ConcreteStrengths kM250{110.0, 8.8, 2800.0, 1700.0, 265000.0, 2100000.0, ConcreteRules::Tcvn5574_91};

// The equilibrium of a 30 x 30 section, a = 4 (h0 = 26, Za = 22), at small eccentricity, for N at
// e = e0 + 11 from the far bars, As = As' per face:
//   N = Rb b x + Rs As - sigma_s As,  sigma_s = (2 (1 - x/h0) / (1 - xi_R) - 1) Rs within +-Rs,
//   N e = Rb b x (h0 - x/2) + Rs As Za.
TEST(ColumnEquilibrium, SmallEccentricityByHand) {
  const ColumnSection short30{.b = 30, .h = 30, .a = 4, .length = 60};
  const struct {
    const char* what;
    ColumnLoad load;
    ConcreteStrengths s;
    double expected;
  } cases[] = {
      // R1: a cantilever 0.6 m high, N = 56 T, H = 8.4 T at the top: M = 5.04 Tm at the foot.
      // 356-2005, determinate: e0 = 9 + max(1, 30/30, 60/600) = 10 cm, e = 21; x = 56000/3450 =
      // 16.23 > xi_R h0 = 16.19: small. Solving the two equations: x = 16.218, sigma_s = 2757.2,
      // As = (56000 21 - 115 30 16.218 (26 - 8.109)) / (2800 22) = 2.8408 cm2, which carries
      // 56 T (the textbook shortcut's 2.098 carries 51.7 T).
      {"R1 356-2005", {56000, 504000}, kB20, 2.8408},
      // 5574-91: e0 = 9 + max(30/25, 2 cm for h >= 25) = 11, e = 22; x = 56000/3300 = 16.97 >
      // 0.62 26 = 16.12: small; the equilibrium gives As = 4.2541 cm2.
      {"R1 5574-91", {56000, 504000}, kM250, 4.2541},
      // Nearly axial, 102 T with no moment: e0 = 1 cm, e = 12: As = 1.0388 cm2 (the shortcut 0.947).
      {"axial 102 T", {102000, 0}, kB20, 1.0388},
  };
  for (const auto& c : cases) {
    const ColumnSteel steel = RequiredColumnSteel(c.load, short30, 0.0, c.s);
    EXPECT_NEAR(steel.area, c.expected, 1e-4) << c.what;
    EXPECT_EQ(steel.eta, 1.0) << c.what;
    EXPECT_TRUE(ColumnSteelSuffices(c.expected + 1e-3, c.load, short30, c.s)) << c.what;
    EXPECT_FALSE(ColumnSteelSuffices(c.expected - 1e-3, c.load, short30, c.s)) << c.what;
  }
}

TEST(ColumnEquilibrium, SteelRisesWithTheAxialForceAcrossTheBoundary) {
  // The same 30 x 30 section at a fixed e0 (M = 9 cm x N), N from 50 T (large eccentricity, the
  // boundary at N = Rb b xi_R h0 = 55.8 T under 356-2005) to 130 T; then at a fixed M = 5.04 Tm, where the
  // shortcut gave less steel at 56 T than at 54 T. Under both codes.
  const ColumnSection short30{.b = 30, .h = 30, .a = 4, .length = 60};
  for (const ConcreteStrengths& s : {kB20, kM250}) {
    for (const bool fixedMoment : {false, true}) {
      double previous = 0.0;
      for (double n = 50000; n <= 130000; n += 500) {
        const double m = fixedMoment ? 504000 : 9.0 * n;
        const double area = RequiredColumnSteel({n, m}, short30, 0.0, s).area;
        if (!fixedMoment || n >= 54000) {
          EXPECT_GE(area, previous - 1e-9) << n << " " << s.rb;
        }
        previous = area;
      }
    }
  }
}

TEST(ColumnEccentricity, AccidentalByCodeAndDeterminacy) {
  ColumnSection c{.b = 40, .h = 40, .a = 4, .length = 300};
  // 356-2005: max(40/30, 300/600, 1) = 1.333; 5574-91: max(40/25, 2) = 2; a 20 cm section 1 cm.
  EXPECT_NEAR(AccidentalEccentricity(c, kB20), 40.0 / 30.0, 1e-12);
  EXPECT_EQ(AccidentalEccentricity(c, kM250), 2.0);
  EXPECT_EQ(AccidentalEccentricity({.b = 20, .h = 20}, kM250), 1.0);
  EXPECT_NEAR(AccidentalEccentricity({.b = 20, .h = 20, .length = 900}, kB20), 1.5, 1e-12);
  // 356-2005 adds it in a determinate structure and takes the larger in an indeterminate one;
  // 5574-91 adds it always.
  EXPECT_NEAR(FirstOrderEccentricity(18.75, c, kB20), 20.0833, 1e-4);
  c.indeterminate = true;
  EXPECT_NEAR(FirstOrderEccentricity(18.75, c, kB20), 18.75, 1e-12);
  EXPECT_NEAR(FirstOrderEccentricity(0.5, c, kB20), 40.0 / 30.0, 1e-12);
  EXPECT_NEAR(FirstOrderEccentricity(18.75, c, kM250), 20.75, 1e-12);
}

TEST(StaticIndeterminacy, CountsRestraintsContinuityAndReleases) {
  using test::AddJoint;
  using test::AddMember;
  const auto plane = [] {
    FrameModel f;
    f.kind = FrameKind::PlaneFrame;
    f.plane = FramePlane::XZ;
    return f;
  };
  // A cantilever column: 3 + 3 - 2 x 3 = 0.
  FrameModel cantilever = plane();
  AddJoint(cantilever, 1, 0, 0, 0, "111111");
  AddJoint(cantilever, 2, 0, 0, 3);
  AddMember(cantilever, 1, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ(StaticIndeterminacy(cantilever), 0);
  // Propped at the top: one more restraint.
  FrameModel propped = cantilever;
  propped.joints[1].restrained[0] = true;
  EXPECT_EQ(StaticIndeterminacy(propped), 1);
  // A spring counts as a restraint.
  FrameModel sprung = cantilever;
  sprung.joints[1].springs[0] = 100.0;
  EXPECT_EQ(StaticIndeterminacy(sprung), 1);
  // A portal fixed at both feet: 3 members x 3 + 6 - 4 x 3 = 3; pinned feet 1; a hinge in the
  // beam's end makes it 0 (three-hinged).
  FrameModel portal = plane();
  AddJoint(portal, 1, 0, 0, 0, "111111");
  AddJoint(portal, 2, 0, 0, 3);
  AddJoint(portal, 3, 6, 0, 3);
  AddJoint(portal, 4, 6, 0, 0, "111111");
  AddMember(portal, 1, 0, 1, 1, 1, 1, 1);
  AddMember(portal, 2, 1, 2, 1, 1, 1, 1);
  AddMember(portal, 3, 3, 2, 1, 1, 1, 1);
  EXPECT_EQ(StaticIndeterminacy(portal), 3);
  for (int j : {0, 3}) portal.joints[static_cast<std::size_t>(j)].restrained[4] = false;
  EXPECT_EQ(StaticIndeterminacy(portal), 1);
  portal.members[1].releasedJ[5] = true;
  EXPECT_EQ(StaticIndeterminacy(portal), 0);
  // A space cantilever: 6 + 6 - 12 = 0; a pinned triangle truss on a pin and a roller: 3 + 3 - 6.
  FrameModel space;
  AddJoint(space, 1, 0, 0, 0, "111111");
  AddJoint(space, 2, 0, 0, 3);
  AddMember(space, 1, 0, 1, 1, 1, 1, 1);
  EXPECT_EQ(StaticIndeterminacy(space), 0);
  FrameModel truss = plane();
  truss.kind = FrameKind::Truss;
  AddJoint(truss, 1, 0, 0, 0, "111000");
  AddJoint(truss, 2, 4, 0, 0, "001000");
  AddJoint(truss, 3, 2, 0, 2);
  AddMember(truss, 1, 0, 1, 1, 1, 1, 1);
  AddMember(truss, 2, 1, 2, 1, 1, 1, 1);
  AddMember(truss, 3, 2, 0, 1, 1, 1, 1);
  EXPECT_EQ(StaticIndeterminacy(truss), 0);
}

TEST(ColumnBiaxial, EquivalentUniaxialMoment) {
  // A 30 x 30 corner column, B20 and AII, short, N = 60 T with M3 = M2 = 5 Tm, determinate.
  // About one axis alone: e0 = 500000/60000 + 1 = 9.333 cm, x = 60000/3450 = 17.39 > 16.19:
  // small eccentricity, As = 3.1544 cm2 per face.
  // Biaxial: equal M/h, axis 3 governs; x1 = 17.39 <= h0 = 26: m0 = 1 - 0.6 17.39/26 = 0.59866;
  // M = M3 + m0 M2 h/b adds m0 500000/60000 = 4.9889 cm: e0 = 14.322, As = 8.1569 cm2 on the faces
  // across axis 3.
  const ColumnSection section{.b = 30, .h = 30, .a = 4, .length = 60};
  const ColumnLoad load{60000, 500000};
  EXPECT_NEAR(RequiredColumnSteel(load, section, 0.0, kB20).area, 3.1544, 1e-4);
  const BiaxialColumnSteel both = RequiredBiaxialColumnSteel(load, section, 0.0, load, section, 0.0, kB20);
  EXPECT_TRUE(both.aboutFirst);
  EXPECT_NEAR(both.steel.area, 8.1569, 1e-4);
  EXPECT_NEAR(both.steel.eccentricity, 14.322, 1e-3);
  // The larger moment per depth governs: a 30 x 60 column (60 along axis 2 bending) with 5 Tm about
  // the deep axis and 4 Tm about the shallow one: 4/30 > 5/60, the shallow one governs.
  const ColumnSection deep{.b = 30, .h = 60, .a = 4, .length = 60};
  const ColumnSection shallow{.b = 60, .h = 30, .a = 4, .length = 60};
  EXPECT_FALSE(RequiredBiaxialColumnSteel(load, deep, 0.0, {60000, 400000}, shallow, 0.0, kB20).aboutFirst);
}

// ------------------------------------------------------------------------------------------------
// Columns in small models, tonnes and metres.

Model ColumnModel(int code, double height, double side, const char* endFixity) {
  return test::FixedColumn(code, code <= 2 ? "250" : "B20", height, side, side, false, endFixity);
}

bool Design(const Model& m, DesignOutput& out, SolverError& error) { return test::AnalyseAndDesign(m, out, error); }

TEST(ColumnModels, CantileverAndProppedColumns) {
  const struct {
    const char* what;
    int code;
    bool propped;
    double expected;  // cm2 per face at the foot
  } cases[] = {
      // R1 as a model: 0.30 x 0.30, 0.6 m, fixed and free (l0 = 1.2 m, l0/i = 13.9: short).
      {"R1 356-2005", 3, false, 2.8408},
      {"R1 5574-91", 1, false, 4.2541},
      // A 0.40 x 0.40 column 3 m high, fixed at the foot and propped at the head (one redundant):
      // N = 30 T at the head, H = 10 T at mid-height; M = 3 P L / 16 = 5.625 Tm at the foot;
      // l0 = 0.5 3 m, l0/i = 13.0: short. x = 30000 / (115 40) = 6.52 < 2a: x = 8.
      // 356-2005, indeterminate: e0 = max(18.75, 40/30) = 18.75, e = 34.75:
      // As = 30000 (34.75 - 36 + 4) / (2800 32) = 0.9208 cm2.
      {"propped 356-2005", 3, true, 0.9208},
      // 5574-91 adds max(40/25, 2) = 2: e = 36.75, x = 6.82 -> 8: As = 30000 4.75 / 89600 = 1.5904.
      {"propped 5574-91", 1, true, 1.5904},
  };
  for (const auto& c : cases) {
    Model m = c.propped ? ColumnModel(c.code, 3.0, 0.4, "0.5") : ColumnModel(c.code, 0.6, 0.3, "N-TD");
    if (c.propped) {
      AddNode(m, 0, 0, 1.5);
      m.Nodes[1].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "100000"));
      m.Members[0].NodeJ = 3;
      TGraphLine upper = m.Members[0];
      upper.Number = 2;
      upper.NodeI = 3;
      upper.NodeJ = 2;
      m.Members.push_back(upper);
      m.Nodes[2].JointLoads.Edit(1) = {10, 0, 0, 0, 0, 0};
      m.Nodes[1].JointLoads.Edit(1) = {0, 0, -30, 0, 0, 0};
    } else {
      m.Nodes[1].JointLoads.Edit(1) = {8.4, 0, -56, 0, 0, 0};
    }
    m.ConcreteDesigns[1].MinSteelRatio = 0.0;
    DesignOutput out;
    SolverError error;
    ASSERT_TRUE(Design(m, out, error)) << c.what << ": " << error.english;
    EXPECT_NEAR(out.records.at(0).Stations[0].RequiredArea1, c.expected, 1e-3) << c.what;
  }
}

TEST(ColumnModels, CornerColumnBentAboutBothAxes) {
  // The corner column of ColumnBiaxial.EquivalentUniaxialMoment in a space frame: 0.30 x 0.30, 1 m
  // high, fixed and free with l0 = 0.5 m (short), 60 T down and 5 T along X and along Y at the head:
  // N = 60 T, M2 = M3 = 5 Tm at the foot. One pair of faces takes the biaxial 8.1569 cm2, the other
  // keeps its own 3.1544; with the load along X alone (M2 = 0) both keep the design about one axis.
  Model m = test::FixedColumn(3, "B20", 1, 0.3, 0.3, false, "0.5");
  m.StructureType = 2;
  m.ConcreteDesigns[1].MinSteelRatio = 0.0;
  m.Nodes[1].JointLoads.Edit(1) = {5, 5, -60, 0, 0, 0};
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(Design(m, out, error)) << error.english;
  const TDesignStation& foot = out.records.at(0).Stations[0];
  EXPECT_NEAR(std::max(foot.RequiredArea1, foot.RequiredArea1Axis2), 8.1569, 1e-3);
  EXPECT_NEAR(std::min(foot.RequiredArea1, foot.RequiredArea1Axis2), 3.1544, 1e-3);
  m.Nodes[1].JointLoads.Edit(1) = {5, 0, -60, 0, 0, 0};
  ASSERT_TRUE(Design(m, out, error)) << error.english;
  const TDesignStation& uniaxial = out.records.at(0).Stations[0];
  EXPECT_NEAR(std::max(uniaxial.RequiredArea1, uniaxial.RequiredArea1Axis2), 3.1544, 1e-3);
  // The other axis: N = 60 T at e0 = 1 cm, x = 17.39 > 16.19: the equilibrium's least steel.
  const ColumnSection section{.b = 30, .h = 30, .a = 4, .length = 100, .effectiveLength = 50};
  EXPECT_NEAR(std::min(uniaxial.RequiredArea1, uniaxial.RequiredArea1Axis2),
              RequiredColumnSteel({60000, 0}, section, 0.0, kB20).area, 1e-9);
}


TEST(ColumnModels, BiaxialLineShowsWhatGoverned) {
  // A slender 0.30 x 0.30 column 4 m high, fixed and free (l0 = 8 m), N = 30 T with 0.5 T along X
  // and along Y at the head: M2 = M3 = 2 Tm at the foot. The biaxial design governs the faces
  // across axis 3; their line in the report carries the other axis's moment and eta and a mark,
  // and its area follows from that line alone: e = eta (M3/N + e_a) + m0 (h/b) eta2 M2/N with
  // e_a = max(30/30, 1, 400/600) = 1 cm and m0 = 1 - 0.6 x1/h0, x1 = 30000 / (115 30) = 8.6957,
  // h0 = 26: m0 = 0.799331; then As is the short column's steel at e (M' = N (e - e_a)).
  Model m = test::FixedColumn(3, "B20", 4, 0.3, 0.3, false, "N-TD");
  m.StructureType = 2;
  m.ConcreteDesigns[1].MinSteelRatio = 0.0;
  m.Nodes[1].JointLoads.Edit(1) = {0.5, 0.5, -30, 0, 0, 0};
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(Design(m, out, error)) << error.english;
  const auto tokens = [](const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> t;
    for (std::string w; in >> w;) t.push_back(w);
    return t;
  };
  // The head: title, units, two legend lines, a blank line and the column names.
  ASSERT_GT(out.columnReport33.size(), 6u);
  const std::vector<std::string> foot = tokens(out.columnReport33[6]);
  ASSERT_EQ(foot.size(), 11u) << out.columnReport33[6];
  EXPECT_EQ(foot[10], "*");
  const double n = std::fabs(std::stod(foot[2])) * 1000.0, m3 = std::fabs(std::stod(foot[3])) * 1e5;
  const double area = std::stod(foot[4]), eta = std::stod(foot[7]);
  const double m2 = std::fabs(std::stod(foot[8])) * 1e5, eta2 = std::stod(foot[9]);
  EXPECT_NEAR(n, 30000, 1e-6);
  EXPECT_NEAR(m3, 2e5, 1e-3);
  EXPECT_NEAR(m2, 2e5, 1e-3);
  EXPECT_GT(eta, 1.0);
  EXPECT_GT(eta2, 1.0);
  const double e = eta * (m3 / n + 1.0) + 0.799331 * eta2 * m2 / n;
  EXPECT_NEAR(area, SymmetricColumnSteel(n, n * (e - 1.0), 30, 30, 4, kB20), 0.02) << out.columnReport33[6];
  // The faces across axis 2 keep their own design: a plain line, without the extra columns.
  EXPECT_EQ(tokens(out.columnReport22[6]).size(), 8u) << out.columnReport22[6];
}

TEST(ColumnModels, FreeStandingColumnKeepsItsOwnDeterminacy) {
  // The R1 cantilever of CantileverAndProppedColumns (determinate: e0 = M/N + ea, 2.8408 cm2 a face)
  // keeps that steel in a model that also holds a beam fixed at both ends (three redundants in the
  // plane) which it does not touch: each connected part is judged on its own.
  Model m = ColumnModel(3, 0.6, 0.3, "N-TD");
  m.Nodes[1].JointLoads.Edit(1) = {8.4, 0, -56, 0, 0, 0};
  m.ConcreteDesigns[1].MinSteelRatio = 0.0;
  const int a = AddNode(m, 5, 0, 0), b = AddNode(m, 11, 0, 0);
  const std::uint8_t fixed = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111111"));
  m.Nodes[static_cast<std::size_t>(a)].Restraint = m.Nodes[static_cast<std::size_t>(b)].Restraint = fixed;
  TGraphLine beam = m.Members[0];
  beam.Number = 2;
  beam.NodeI = m.Nodes[static_cast<std::size_t>(a)].Number;
  beam.NodeJ = m.Nodes[static_cast<std::size_t>(b)].Number;
  beam.DesignName.clear();
  m.Members.push_back(beam);
  FrameModel frame;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, frame, error)) << error.english;
  EXPECT_EQ(StaticIndeterminacy(frame), 3);
  const FrameParts parts = StaticIndeterminacyOfParts(frame);
  EXPECT_FALSE(parts.Indeterminate(0));
  EXPECT_TRUE(parts.Indeterminate(1));
  DesignOutput out;
  ASSERT_TRUE(Design(m, out, error)) << error.english;
  EXPECT_NEAR(out.records.at(0).Stations[0].RequiredArea1, 2.8408, 1e-3);
}

TEST(ColumnModels, TiesHoldTheSmallestMainBar) {
  // A 0.50 x 0.80 column 3 m high, fixed and free, 50 T down and 1 T sideways (little shear): the
  // stirrup rule gives h/3 about each axis (26.67 cm across the 80 cm depth, 16.67 across the 50),
  // BS 8110 0.75 d (57 and 34.5 cm). The ties also hold the compressed bars: under TCVN 15 times the
  // smallest main bar the setting allows (and 50 cm), under BS 8110 12 times it.
  const struct {
    int code;
    const char* grade;
    int smallestBar;
    double about3, about2;  // cm
  } cases[] = {
      {3, "B20", 12, 18.0, 50.0 / 3.0},       // 15 x 1.2 governs across the depth
      {3, "B20", 25, 80.0 / 3.0, 50.0 / 3.0}, // h/3 governs
      {1, "250", 12, 18.0, 50.0 / 3.0},       // TCVN 5574-91 alike
      {4, "B20", 14, 16.8, 16.8},             // BS 8110: 12 x 1.4
      {4, "B20", 32, 38.4, 34.5},             // BS 8110: 0.75 d across the 50 cm side
  };
  for (const auto& c : cases) {
    Model m = test::FixedColumn(c.code, c.grade, 3, 0.5, 0.8, false, "N-TD");
    m.Nodes[1].JointLoads.Edit(1) = {1, 0, -50, 0, 0, 0};
    m.ConcreteDesigns[1].MinBarDiameter = static_cast<std::uint8_t>(c.smallestBar);
    DesignOutput out;
    SolverError error;
    ASSERT_TRUE(Design(m, out, error)) << c.code << ": " << error.english;
    const TDesignStation& foot = out.records.at(0).Stations[0];
    EXPECT_NEAR(foot.RequiredStirrupSpacing, c.about3, 1e-3) << c.code << " " << c.smallestBar;
    EXPECT_NEAR(foot.RequiredStirrupSpacingAxis2, c.about2, 1e-3) << c.code << " " << c.smallestBar;
    // The column report (.tkc) prints the same spacing after the steel ratio.
    std::istringstream line(out.columnReport33.at(6));
    std::vector<std::string> t;
    for (std::string w; line >> w;) t.push_back(w);
    ASSERT_GT(t.size(), 6u) << out.columnReport33.at(6);
    EXPECT_NEAR(std::stod(t[6]), c.about3, 0.05) << out.columnReport33.at(6);
  }
}

}  // namespace
}  // namespace quorvat::solver
