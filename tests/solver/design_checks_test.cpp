// The rules of each concrete code, slender and circular columns, sections too small, and the
// design of small models: which face gets the steel, and the members that cannot be designed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "DesignTestSupport.h"
#include "ModelTestSupport.h"
#include "core/MaterialLibrary.h"
#include "solver/Combinations.h"
#include "solver/ConcreteDesign.h"
#include "solver/FrameSolver.h"
#include "solver/MemberDesign.h"
#include "solver/ModelConversion.h"

namespace quorvat::solver {
namespace {

using Outcome = StirrupDesign::Outcome;

// The libraries count 10 kG/cm2 per MPa: B20 is Rb 115 (11.5 MPa), Rbt 9; AII Rs 2800 (280 MPa).
const ConcreteStrengths kB20{115.0, 9.0, 2800.0, 1700.0, 270000.0, 2100000.0, ConcreteRules::Tcvn356_2005};
const ConcreteStrengths kM200{90.0, 7.5, 2800.0, 1700.0, 240000.0, 2100000.0, ConcreteRules::Tcvn5574_91};

ConcreteStrengths With(ConcreteStrengths s, double rb, double rs) {
  s.rb = rb;
  s.rs = rs;
  return s;
}

TEST(DesignRules, LimitHeightOfTheCompressedZoneByEachCode) {
  const struct {
    ConcreteStrengths s;
    double expected;
  } cases[] = {
      // TCVN 5574-91, the table of alpha_0 by grade for bars up to Ra 3000: 300# and below 0.62,
      // 400# 0.58, 500# 0.55.
      {kM200, 0.62},
      {With(kM200, 170, 2800), 0.58},
      {With(kM200, 215, 2800), 0.55},
      // AIII (Ra 3600) on 300#: xi_0 = 0.85 - 0.0008 130 = 0.746,
      // 0.746 / (1 + 3600/4000 (1 - 0.746/1.1)) = 0.57846 < 0.62.
      {With(kM200, 130, 3600), 0.57846},
      // TCVN 356-2005, B20 with AII, working-condition factor 1 (400 MPa for the compressed bars):
      // w = 0.85 - 0.008 11.5 = 0.758; xi_R = 0.758 / (1 + 280/400 (1 - 0.758/1.1)) = 0.62252.
      {kB20, 0.62252},
  };
  for (const auto& c : cases) EXPECT_NEAR(LimitRelativeHeight(c.s), c.expected, 1e-5) << c.s.rb << " " << c.s.rs;
}

TEST(DesignRules, BeamSteelUnder356AndNoLeverArm) {
  // B20, AII, b = 20, h = 40, a = a' = 4, M = 8 Tm: alpha_m = 800000 / (115 20 36^2) = 0.26838;
  // xi = 1 - sqrt(1 - 2 alpha_m) = 0.31940; As = xi 115 20 36 / 2800 = 9.4448 cm2.
  double tension = 0, compression = 0;
  ASSERT_TRUE(BendingSteel(8e5, 20, 40, 4, 4, kB20, tension, compression));
  EXPECT_NEAR(tension, 9.4448, 1e-4);
  EXPECT_EQ(compression, 0.0);
  // Covers that meet (h0 - a' = 0) or cross leave no lever arm: refused, never a division by zero.
  EXPECT_FALSE(BendingSteel(1.2e6, 20, 40, 20, 20, kB20, tension, compression));
  EXPECT_FALSE(BendingSteel(1.2e6, 20, 40, 30, 15, kB20, tension, compression));
  EXPECT_EQ(tension, 0.0);
}

TEST(DesignRules, ConcreteStrutAndMissingStirrups) {
  // TCVN 5574-91, 200#: Q <= k0 Rn b h0 = 0.35 90 20 36 = 22680 kG.
  EXPECT_EQ(DesignStirrups(22000, 20, 40, 36, 2, 6, kM200).outcome, Outcome::Stirrups);
  const StirrupDesign crushed = DesignStirrups(23000, 20, 40, 36, 2, 6, kM200);
  EXPECT_EQ(crushed.outcome, Outcome::StrutCrushes);
  EXPECT_NEAR(crushed.strutShear, 22680, 1e-9);
  // TCVN 356-2005, B20, Q = 10 T, two legs of 6 mm at the detailing 15 cm (the shear needs 17.9):
  // mu_w = 0.5655 / (20 15) = 0.001885, phi_w1 = 1 + 5 (2.1e6 / 2.7e5) mu_w = 1.07330,
  // phi_b1 = 1 - 0.01 11.5 = 0.885; 0.3 phi_w1 phi_b1 Rb b h0 = 23594.9 kG.
  const StirrupDesign ok = DesignStirrups(10000, 20, 40, 36, 2, 6, kB20);
  EXPECT_EQ(ok.outcome, Outcome::Stirrups);
  EXPECT_EQ(ok.spacing, 15.0);
  EXPECT_NEAR(ok.strutShear, 23594.9, 0.1);
  // Q = 30 T: stirrups at 2.0 cm give phi_w1 its cap 1.3: 0.3 1.3 0.885 115 20 36 = 28578.4 kG < Q.
  const StirrupDesign tooMuch = DesignStirrups(30000, 20, 40, 36, 2, 6, kB20);
  EXPECT_EQ(tooMuch.outcome, Outcome::StrutCrushes);
  EXPECT_NEAR(tooMuch.strutShear, 28578.4, 0.1);
  // No legs, or no diameter, while the shear needs stirrups (above 0.6 Rbt b h0 = 3888 kG).
  const StirrupDesign none = DesignStirrups(10000, 20, 40, 36, 0, 6, kB20);
  EXPECT_EQ(none.outcome, Outcome::NoStirrups);
  EXPECT_NEAR(none.concreteShear, 3888, 1e-9);
  EXPECT_EQ(DesignStirrups(10000, 20, 40, 36, 2, 0, kB20).outcome, Outcome::NoStirrups);
  EXPECT_EQ(DesignStirrups(3000, 20, 40, 36, 0, 0, kB20).outcome, Outcome::ConcreteCarries);
}

TEST(DesignRules, LeastShearFlowOfStirrupsUnder356) {
  // A wide 40 x 40 beam (h0 = 36), two legs of 6 mm (0.56549 cm2) of Rsw 1700, Q = 8 T.
  const struct {
    const char* what;
    ConcreteStrengths s;
    double expected;  // cm
  } cases[] = {
      // B20 (Rbt 9): 0.6 9 40 36 = 7776 < 8000, stirrups needed: the shear asks
      // 1700 0.56549 / (8000^2 / (8 9 40 36^2) = 17.147) = 56.06 cm, the code's largest 1.5 9 40
      // 36^2 / 8000 = 87.48, the detailing 15; the least flow 0.25 9 40 = 90 kG/cm allows only
      // 1700 0.56549 / 90 = 10.682 cm.
      {"356-2005", kB20, 10.682},
      // TCVN 5574-91 has no such minimum: 200# (Rk 7.5) needs 1700 0.56549 / 20.576 = 46.7 cm,
      // the detailing 15 governs.
      {"5574-91", kM200, 15.0},
  };
  for (const auto& c : cases) {
    const StirrupDesign d = DesignStirrups(8000, 40, 40, 36, 2, 6, c.s);
    EXPECT_EQ(d.outcome, Outcome::Stirrups) << c.what;
    EXPECT_NEAR(d.spacing, c.expected, 1e-3) << c.what;
  }
  // Where the concrete carries the shear alone no minimum flow is asked: the detailing spacing.
  EXPECT_EQ(DesignStirrups(7000, 40, 40, 36, 2, 6, kB20).spacing, 15.0);
}

TEST(DesignRules, SlenderColumnAmplifiesTheEccentricity) {
  // B20, AII, 30 x 40 (h = 40 along the bending), a = 4, a column 5 m long with one end fixed and
  // the other pinned: l0 = 0.7 500 = 350 cm, l0/i = 350 / 11.547 = 30.3 > 14.
  // N = 100 T, M = 10 Tm, of which N_l = 60 T and M_l = 6 Tm last.
  // e0 = 10 + max(40/30, 1, 500/600) = 11.333 cm; delta_e = max(0.2833, 0.5 - 0.01 350/40 -
  // 0.01 11.5 = 0.2975) = 0.2975; S = 0.11 / 0.3975 + 0.1 = 0.37673;
  // phi_l = 1 + (6e5 + 6e4 16) / (1e6 + 1e5 16) = 1.6 (moments about the tension steel, y = 16);
  // Ncr = 6.4 270000 / 350^2 (S 160000 / 1.6 + 7.7778 2 As 16^2) = 14.106 (37673 + 3982.2 As).
  // With As = 8.9957 cm2 each face: Ncr = 14.106 (37673 + 3982.2 8.9957) = 1036737 kG, eta =
  // 1 / (1 - 1e5 / Ncr) = 1.10675, eta e0 = 12.543; x = N / (Rb b) = 28.99 > xi_R h0 = 22.41: small
  // eccentricity. The equilibrium N = Rb b x + Rs As - sigma_s As, N e = Rb b x (h0 - x/2) + Rs As 32
  // with sigma_s = (2 (1 - x/36) / (1 - 0.62252) - 1) 2800 and e = 12.543 + 16 gives x = 24.2 and
  // As = 8.9957: the area is the one its own Is needs.
  ColumnSection section{.b = 30, .h = 40, .a = 4, .length = 500, .effectiveLength = 350};
  const ColumnLoad load{1e5, 1e6, 6e4, 6e5};
  const ColumnSteel steel = RequiredColumnSteel(load, section, 0.0, kB20);
  EXPECT_FALSE(steel.tooSmall);
  EXPECT_NEAR(steel.area, 8.9957, 1e-3);
  EXPECT_NEAR(steel.eta, 1.10675, 1e-4);
  EXPECT_NEAR(steel.eccentricity, 1.10675 * 11.3333, 1e-3);
  EXPECT_TRUE(ColumnSteelSuffices(9.01, load, section, kB20));
  EXPECT_FALSE(ColumnSteelSuffices(8.98, load, section, kB20));
  // The short column (the same section, l0/i <= 14, e = 11.333 + 16) needs 7.5298 cm2.
  section.effectiveLength = 150;
  EXPECT_NEAR(RequiredColumnSteel(load, section, 0.0, kB20).area, 7.5298, 1e-3);
  // More of the load lasting (phi_l = 2) needs more steel; less needs less; never below the least.
  section.effectiveLength = 350;
  const double allLasting = RequiredColumnSteel({1e5, 1e6, 1e5, 1e6}, section, 0.0, kB20).area;
  const double nothingLasting = RequiredColumnSteel({1e5, 1e6, 0, 0}, section, 0.0, kB20).area;
  EXPECT_GT(allLasting, steel.area);
  EXPECT_LT(nothingLasting, steel.area);
  EXPECT_EQ(RequiredColumnSteel(load, section, 12.0, kB20).area, 12.0);
  // A 20 x 20 column 12 m long in buckling (l0/i = 208) under 80 T: Ncr stays below N whatever
  // the steel, so the section is too small.
  const ColumnSection thin{.b = 20, .h = 20, .a = 4, .length = 600, .effectiveLength = 1200};
  EXPECT_TRUE(RequiredColumnSteel({8e4, 0, 8e4, 0}, thin, 0.0, kB20).tooSmall);
  EXPECT_FALSE(RequiredColumnSteel({1e4, 0, 1e4, 0}, thin, 0.0, kB20).tooSmall);
}

TEST(DesignRules, CircularColumnByTheGeneralCase) {
  // A circle of 40 cm, bars 4 cm from the face spread evenly, B20 and AII. The concrete block at Rb
  // and every bar at sigma = 4000 / (1 - w/1.1) (w / xi_i - 1) kG/cm2 within +-Rs; worked out with
  // the segment integrated numerically and 3600 bars along the ring:
  // - bending alone, M = 5 Tm: As = 11.82 cm2;
  // - N = 100 T with M = 10 Tm (e0 = 10 + 40/30 cm): As = 22.33 cm2;
  // - a tension of 28 T alone: every bar at Rs, As = 28000 / 2800 = 10 cm2.
  EXPECT_NEAR(CircularColumnSteel(0, 5e5, 40, 4, kB20), 11.82, 0.15);
  EXPECT_NEAR(CircularColumnSteel(1e5, 1e6, 40, 4, kB20), 22.33, 0.3);
  EXPECT_NEAR(CircularColumnSteel(-2.8e4, 0, 40, 4, kB20), 10.0, 1e-3);
  // Compression alone up to Rb A + Rs As: the steel grows with N, and a section that would need
  // half its area in bars is too small.
  const ColumnSection circle{.circular = true, .b = 40, .h = 40, .a = 4};
  EXPECT_LT(CircularColumnSteel(1e5, 0, 40, 4, kB20), CircularColumnSteel(1.5e5, 0, 40, 4, kB20));
  EXPECT_TRUE(RequiredColumnSteel({2e6, 0, 0, 0}, circle, 0.0, kB20).tooSmall);
}

// ------------------------------------------------------------------------------------------------
// Small models in tonnes and metres, analysed and designed.

// A beam 0.2 x 0.4 of B20 along X with a uniform load of 2 T/m downwards.
Model Beam(double length, bool cantilever) { return test::UniformBeam(3, "B20", length, cantilever); }

// A column 4 m high, fixed at its foot, 0.3 x 0.4 (0.4 along X), pushed down by 100 T and along X
// by 2 T at its head; or a circle of 0.4.
Model Column(const char* endFixity, bool circular) {
  Model m = test::FixedColumn(3, "B20", 4, circular ? 0.4 : 0.3, 0.4, circular, endFixity);
  m.ConcreteDesigns[1].CompressionSlenderness = 120;
  m.Nodes[1].JointLoads.Edit(1) = {2, 0, -100, 0, 0, 0};
  return m;
}

bool Design(const Model& m, DesignOutput& out, SolverError& error) { return test::AnalyseAndDesign(m, out, error); }

TEST(MemberDesignModels, BottomSteelFromSaggingTopSteelFromHogging) {
  // A simply supported beam of 6 m: 9 Tm sagging at mid-span, stretching the bottom (-2) face.
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(Design(Beam(6, false), out, error)) << error.english;
  const TFrameDesignRecord& simple = out.records.at(0);
  double bottom = 0, compression = 0;
  ASSERT_TRUE(BendingSteel(9e5, 20, 40, 4, 4, kB20, bottom, compression));
  EXPECT_NEAR(simple.Stations[2].RequiredArea1, bottom, 1e-9);  // bottom
  EXPECT_EQ(simple.Stations[2].RequiredArea2, 0.0);             // top
  // The design rows read as the design report reads them: row 1 the bottom (positive) moment,
  // row 2 the top (negative) one; the analysis itself calls this sagging moment M3 = -9.
  EXPECT_NEAR(simple.DesignForces[2][0][1], 9.0, 1e-9);
  EXPECT_NEAR(std::fabs(simple.DesignForces[0][0][0]), 6.0, 1e-9);  // the design shear at the support
  EXPECT_EQ(out.beamReport.size(), 5u + 5u);

  // A cantilever of 3 m: 9 Tm hogging at the support, top steel there and none at the bottom.
  ASSERT_TRUE(Design(Beam(3, true), out, error)) << error.english;
  const TFrameDesignRecord& cantilever = out.records.at(0);
  EXPECT_NEAR(cantilever.Stations[0].RequiredArea2, bottom, 1e-9);
  EXPECT_EQ(cantilever.Stations[0].RequiredArea1, 0.0);
  EXPECT_NEAR(cantilever.DesignForces[0][1][1], -9.0, 1e-9);
  EXPECT_EQ(cantilever.Stations[4].RequiredArea2, 0.0);  // the free end
}

TEST(MemberDesignModels, ColumnsSlenderAndCircular) {
  DesignOutput out;
  SolverError error;
  // The longer the effective length, the more steel; the record keeps the same steel on both faces.
  double previous = 0.0;
  for (const char* fixity : {"N-N", "N-K", "K-K", "N-TD", "2.5"}) {
    ASSERT_TRUE(Design(Column(fixity, false), out, error)) << fixity << ": " << error.english;
    const TDesignStation& foot = out.records.at(0).Stations[0];
    EXPECT_GT(foot.RequiredArea1, previous) << fixity;
    EXPECT_EQ(foot.RequiredArea1, foot.RequiredArea2);
    previous = foot.RequiredArea1;
  }
  // At the foot: N = 100 T, M3 = 8 Tm; fixed and free, l0 = 8 m.
  ASSERT_TRUE(Design(Column("N-TD", false), out, error));
  const TDesignStation& foot = out.records.at(0).Stations[0];
  const ColumnSection section{.b = 30, .h = 40, .a = 4, .length = 400, .effectiveLength = 800};
  // The dead load is the only case and lasts; the minimum ratio 0.05 % of 30 x 36.
  EXPECT_NEAR(foot.RequiredArea1, RequiredColumnSteel({1e5, 8e5, 1e5, 8e5}, section, 0.54, kB20).area, 1e-6);

  // A circle: all its bars in the first area, for the resultant moment.
  ASSERT_TRUE(Design(Column("N-N", true), out, error)) << error.english;
  const TFrameDesignRecord& circle = out.records.at(0);
  EXPECT_EQ(circle.SectionShape, 1);
  EXPECT_EQ(circle.Stations[0].Status, 1);
  EXPECT_GT(circle.Stations[0].RequiredArea1, 0.0);
  EXPECT_EQ(circle.Stations[0].RequiredArea2, 0.0);
  EXPECT_EQ(circle.Stations[0].RequiredArea1Axis2, circle.Stations[0].RequiredArea1);
  EXPECT_NEAR(circle.Stations[0].SteelRatio1, circle.Stations[0].RequiredArea1 / (std::numbers::pi * 400), 1e-12);
  std::string bytes;
  EXPECT_TRUE(EncodeFrameDesignRecord(circle, bytes));
}

TEST(MemberDesignModels, MembersThatCannotBeDesignedAreNamed) {
  const struct {
    const char* what;
    Model model;
    const char* message;
  } cases[] = {
      {"covers", [] { Model m = Beam(6, false); m.ConcreteDesigns[1].Cover1 = m.ConcreteDesigns[1].Cover2 = 0.2; return m; }(),
       "Member 1: the covers 0.200 M, 0.200 M leave no lever arm in the section D20X40 of depth 0.400 M."},
      {"one station", [] { Model m = Beam(6, false); m.Members[0].OutputStations = 1; return m; }(),
       "Member 1 has a design definition but only 1 output station"},
      {"strut", [] {
         Model m = Beam(6, false);
         m.Members[0].UserLoads.Edit(1).Loads[0].Values[5] = -12;  // Q = 36 T at the supports
         return m;
       }(),
       "Member 1, x = 0.000 M: the section is too small, the shear Q = 36.000 T exceeds the concrete strut"},
      {"no stirrups", [] { Model m = Beam(6, false); m.ConcreteDesigns[1].StirrupLegs = 0; return m; }(),
       "stirrups are needed but the design definition gives 0 legs or diameter"},
      {"end fixity", Column("", false), "has the end fixity LK=\"\", which is none of"},
      // l0 = 9 x 4 m, i = 30 / sqrt(12) = 8.660 cm.
      {"too slender", Column("9", false), "Member 1: the slenderness l0/i = 415.7 exceeds the limit 120.0"},
      // 2000 T would need bars of more than half the section.
      {"too small", [] { Model m = Column("N-N", false); m.Nodes[1].JointLoads.Edit(1)[2] = -2000; return m; }(),
       "Member 1, x = 0.000 M: the column section is too small, no amount of steel carries N = 2000.000 T"},
      {"hollow circle", [] { Model m = Column("N-N", true); m.Sections[2].Values[1] = 0.2; return m; }(),
       "Member 1: only rectangular and circular concrete sections can be designed (section C)."},
  };
  for (const auto& c : cases) test::ExpectDesignFails(c.model, c.message, c.what);
  // Every member that cannot be designed is named in one message.
  Model two = Beam(6, false);
  AddNode(two, 12, 0, 0);
  two.Nodes[2].Restraint = two.Nodes[1].Restraint;
  AddMember(two, 2, 3);
  two.Members[1] = two.Members[0];
  two.Members[1].Number = 2;
  two.Members[1].NodeI = 2;
  two.Members[1].NodeJ = 3;
  two.ConcreteDesigns[1].StirrupLegs = 0;
  DesignOutput out;
  SolverError error;
  EXPECT_FALSE(Design(two, out, error));
  EXPECT_EQ(error.english.rfind("The following members cannot be designed:\nMember 1, x = 0.000 M:", 0), 0u)
      << error.english;
  EXPECT_NE(error.english.find("\nMember 2, x = 0.000 M:"), std::string::npos) << error.english;
}

}  // namespace
}  // namespace quorvat::solver
