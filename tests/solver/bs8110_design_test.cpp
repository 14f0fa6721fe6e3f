// Concrete design under the codes paired with BS 8110: beams, links and columns after BS 8110-1:1997
// by hand, and the models that use them. Units as the design counts them: kG, cm, kG/cm2 with
// 10 kG/cm2 per N/mm2 (so 1 kG = 10 N and 1 kNm = 10^4 kG cm).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "DesignTestSupport.h"
#include "core/MaterialLibrary.h"
#include "solver/Bs8110Design.h"

namespace quorvat::solver {
namespace {

// fcu = 30 N/mm2, fy = 460 N/mm2, fyv = 250 N/mm2.
const Bs8110Strengths kC30{300.0, 4600.0, 2500.0};

TEST(Bs8110Beams, SingleAndDoubleReinforcement) {
  double tension = 0, compression = 0;
  // b = 260, d = 440 mm, M = 185 kNm: K = 185e6 / (260 440^2 30) = 0.12251 < K' = 0.156;
  // z = 440 (0.5 + sqrt(0.25 - 0.12251/0.9)) = 368.48 mm (< 0.95 d = 418);
  // As = 185e6 / (0.95 460 368.48) = 1148.9 mm2.
  ASSERT_EQ(Bs8110BendingSteel(1.85e6, 26, 49, 5, 5, kC30, tension, compression), Bs8110Bending::Designed);
  EXPECT_NEAR(tension, 11.4888, 1e-4);
  EXPECT_EQ(compression, 0.0);
  // b = 230, d = 330, d' = 50 mm, M = 165 kNm: K = 0.21959 > 0.156: compression steel.
  // z = 330 (0.5 + sqrt(0.25 - 0.156/0.9)) = 256.37, x = (d - z)/0.45 = 163.62; the compression
  // steel's strain 0.0035 (1 - 50/163.62) = 0.00243 > 0.95 460 / 200000 = 0.00219: it yields.
  // As' = (0.21959 - 0.156) 30 230 330^2 / (0.95 460 (330 - 50)) = 390.49 mm2;
  // As = 0.156 30 230 330^2 / (0.95 460 256.37) + As' = 1436.77 mm2.
  ASSERT_EQ(Bs8110BendingSteel(1.65e6, 23, 38, 5, 5, kC30, tension, compression), Bs8110Bending::Designed);
  EXPECT_NEAR(compression, 3.9049, 1e-4);
  EXPECT_NEAR(tension, 14.3677, 1e-4);
  // A small moment: z at its cap of 0.95 d. M = 10 kNm on 260 x 440: K = 0.00662, z = 0.9926 d >
  // 0.95 d; As = 10e6 / (0.95 460 0.95 440) = 54.745 mm2.
  ASSERT_EQ(Bs8110BendingSteel(1e5, 26, 49, 5, 5, kC30, tension, compression), Bs8110Bending::Designed);
  EXPECT_NEAR(tension, 1e5 / (0.95 * 4600 * 0.95 * 44), 1e-9);
  // Covers that leave no lever arm, and compression steel below the neutral axis (d' = 200 mm
  // against x = 163.6 mm) are refused, never designed with a negative stress.
  EXPECT_EQ(Bs8110BendingSteel(1.65e6, 23, 38, 19, 19, kC30, tension, compression), Bs8110Bending::NoLeverArm);
  EXPECT_EQ(Bs8110BendingSteel(1.65e6, 23, 38, 5, 20, kC30, tension, compression),
            Bs8110Bending::CompressionSteelLow);
}

TEST(Bs8110Beams, Links) {
  using Outcome = StirrupDesign::Outcome;
  // b = 300, d = 500 mm, As = 1473 mm2 (3 T25): 100 As/(b d) = 0.982;
  // vc = 0.79 0.982^(1/3) 1 / 1.25 (30/25)^(1/3) = 0.66755 N/mm2.
  EXPECT_NEAR(Bs8110ConcreteShearStress(14.73, 30, 50, kC30), 6.6755, 1e-4);
  // V = 200 kN: v = 1.333 > vc + 0.4: Asv/sv = b (v - vc) / (0.95 fyv); two legs of 8 mm (100.53
  // mm2): sv = 100.53 0.95 250 / (300 0.66579) = 119.54 mm.
  StirrupDesign d = Bs8110DesignLinks(20000, 30, 50, 14.73, 2, 8, kC30);
  EXPECT_EQ(d.outcome, Outcome::Stirrups);
  EXPECT_NEAR(d.spacing, 11.954, 1e-3);
  // V = 90 kN: v = 0.6 N/mm2, between 0.5 vc and vc + 0.4: minimum links, 100.53 0.95 250 / (0.4
  // 300) = 198.9 mm (under 0.75 d = 375).
  d = Bs8110DesignLinks(9000, 30, 50, 14.73, 2, 8, kC30);
  EXPECT_NEAR(d.spacing, 19.896, 1e-3);
  // Up to 0.5 vc b d = 50.07 kN no links are needed; needed but none defined; above
  // 0.8 sqrt(30) = 4.38 N/mm2 (657.3 kN) the section is too small.
  d = Bs8110DesignLinks(5000, 30, 50, 14.73, 2, 8, kC30);
  EXPECT_EQ(d.outcome, Outcome::ConcreteCarries);
  EXPECT_EQ(d.spacing, 37.5);
  EXPECT_EQ(Bs8110DesignLinks(9000, 30, 50, 14.73, 0, 8, kC30).outcome, Outcome::NoStirrups);
  d = Bs8110DesignLinks(70000, 30, 50, 14.73, 2, 8, kC30);
  EXPECT_EQ(d.outcome, Outcome::StrutCrushes);
  EXPECT_NEAR(d.strutShear, 0.8 * std::sqrt(30.0) * 10 * 1500, 1e-6);
}

// Column links with the axial compression taken into the concrete's shear resistance: a 300 x 550
// column, d = 500 mm, 3 T25 a face (vc = 0.66755 N/mm2 as the beam above), two legs of 8 mm.
TEST(Bs8110Columns, LinksWithTheAxialCompression) {
  using Outcome = StirrupDesign::Outcome;
  // v'c = vc + 0.6 N V h / (Ac M), V h / M at most 1: N = 300 kN, M = 105 kNm, V = 200 kN gives
  // V h / M = 1.048, taken as 1: 0.66755 + 0.6 300000 / 165000 = 1.75846 N/mm2.
  EXPECT_NEAR(Bs8110EnhancedShearStress(6.6755, 20000, 30000, 1.05e6, 30, 55), 17.5846, 1e-4);
  EXPECT_NEAR(Bs8110EnhancedShearStress(6.6755, 20000, 30000, 0, 30, 55), 17.5846, 1e-4);
  EXPECT_EQ(Bs8110EnhancedShearStress(6.6755, 20000, -30000, 1.05e6, 30, 55), 6.6755);  // tension: none
  const struct {
    const char* what;
    double shear, axial, moment;
    Outcome outcome;
    double spacing;  // cm
  } cases[] = {
      // V = 400 kN, N = 400 kN, M = 800 kNm (M/N = 2 m): V h / M = 0.275, v'c = 0.66755 + 0.6 400000
      // 0.275 / 165000 = 1.06755; v = 2.6667; sv = 100.53 0.95 250 / (300 (2.6667 - 1.06755)) = 49.77 mm.
      {"enhanced", 40000, 40000, 8e6, Outcome::Stirrups, 4.9770},
      // The same without the compression: sv = 23876 / (300 1.99912) = 39.81 mm, as a beam's.
      {"no axial force", 40000, 0, 8e6, Outcome::Stirrups, 3.9811},
      {"tension", 40000, -40000, 8e6, Outcome::Stirrups, 3.9811},
      // M/N = 200 mm within 0.6 h = 330 mm and v = 1.333 N/mm2 under the strut's limit: no links
      // asked for shear, 0.75 d.
      {"small eccentricity", 20000, 100000, 2e6, Outcome::ConcreteCarries, 37.5},
      // M/N = 500 mm: V h / M = 0.22, v'c = 0.66755 + 0.8 = 1.46755 N/mm2, v = 1.333 between 0.5 v'c
      // and v'c + 0.4: the minimum links, 23876 / (300 0.4) = 198.96 mm.
      {"minimum links", 20000, 100000, 5e6, Outcome::Stirrups, 19.896},
      // v = 4.667 N/mm2 above 0.8 sqrt(30) = 4.38: too small whatever M/N.
      {"strut", 70000, 100000, 0, Outcome::StrutCrushes, -1},
  };
  for (const auto& c : cases) {
    const StirrupDesign d = Bs8110ColumnLinks(c.shear, c.axial, c.moment, 30, 55, 50, 14.73, 2, 8, kC30);
    EXPECT_EQ(d.outcome, c.outcome) << c.what;
    if (c.spacing > 0) EXPECT_NEAR(d.spacing, c.spacing, 1e-3) << c.what;
  }
}

// A solid circle of 400 mm, its links designed on the inscribed square (b = 282.84 mm, d = 242.84
// mm with the bars 40 mm in), the bars of a quarter of it 314.2 mm2 for vc: vc = 0.79 (100 x 314.2 /
// (282.84 x 242.84))^(1/3) (400 / 242.84)^(1/4) / 1.25 (30 / 25)^(1/3) = 0.58624 N/mm2. The
// compression enhances it on the circle's own area (125,664 mm2) with its diameter as h.
TEST(Bs8110Columns, CircularLinksWithTheAxialCompression) {
  using Outcome = StirrupDesign::Outcome;
  const double side = 40 / std::sqrt(2.0);
  const struct {
    const char* what;
    double shear, axial, moment;
    Outcome outcome;
    double spacing;  // cm
  } cases[] = {
      // N = 400 kN, V = 150 kN, M = 300 kNm: V h / M = 0.2, v'c = 0.58624 + 0.6 x 400000 x 0.2 /
      // 125664 = 0.96821; v = 2.18384; two Ø8 legs: sv = 100.53 x 0.95 x 250 / (282.84 (2.18384 -
      // 0.96821)) = 69.44 mm.
      {"enhanced", 15000, 40000, 3e6, Outcome::Stirrups, 6.9441},
      // Without the compression: 100.53 x 0.95 x 250 / (282.84 (2.18384 - 0.58624)) = 52.84 mm.
      {"no axial force", 15000, 0, 3e6, Outcome::Stirrups, 5.2838},
      // M/N = 200 mm within 0.6 x 400 = 240 mm (not within 0.6 of the square's 282.84 mm): no links
      // asked for shear, 0.75 d = 182.13 mm.
      {"small eccentricity", 15000, 40000, 8e5, Outcome::ConcreteCarries, 18.2132},
  };
  for (const auto& c : cases) {
    const StirrupDesign d = Bs8110CircularColumnLinks(c.shear, c.axial, c.moment, 40, side, side - 4, 3.142, 2, 8, kC30);
    EXPECT_EQ(d.outcome, c.outcome) << c.what;
    EXPECT_NEAR(d.spacing, c.spacing, 1e-3) << c.what;
  }
}

TEST(Bs8110Columns, SectionByTheStressBlock) {
  // b = 300, h = 400, d' = 50 mm, N = 619.65 kN, M = 200 kNm, short. Both layers yield when
  // x = N / (0.45 30 0.9 300) = 170 mm (0.0035 (170-50)/170 = 0.00247 and 0.0035 (350-170)/170 =
  // 0.00371, both above 0.00219), so the bars' forces cancel and
  // As per face = (M - N (200 - 0.45 170)) / (2 0.95 460 150) = 941.82 mm2.
  EXPECT_NEAR(Bs8110ColumnSteel(61965, 2e6, 30, 40, 5, kC30), 9.41825, 1e-4);
  // More axial force at the same moment near this point needs less steel (the compression
  // failure is far); more moment needs more.
  EXPECT_LT(Bs8110ColumnSteel(70000, 2e6, 30, 40, 5, kC30), 9.41825);
  EXPECT_GT(Bs8110ColumnSteel(61965, 2.2e6, 30, 40, 5, kC30), 9.41825);
  // Tension alone: every bar at 0.95 fy: 100 kN needs 1000e3 / (2 437) / 100 per face.
  EXPECT_NEAR(Bs8110ColumnSteel(-10000, 0, 30, 40, 5, kC30), 10000 / (2 * 0.95 * 4600), 1e-9);
  // Past the squash load 0.45 fcu b h + 0.95 fy 2 As even half the section in bars cannot carry N.
  // 1000 T: (1e6 - 0.45 300 1200) / (2 0.95 4600) = 95.88 cm2 per face, a fifth of the section;
  // 3000 T would need 324.7 per face.
  EXPECT_NEAR(Bs8110ColumnSteel(1e6, 0, 30, 40, 5, kC30), (1e6 - 0.45 * 300 * 1200) / (2 * 0.95 * 4600), 1e-4);
  EXPECT_GT(Bs8110ColumnSteel(3e6, 0, 30, 40, 5, kC30), 0.25 * 30 * 40);
  // Compression up to the squash load: the steel never falls as N rises at a fixed eccentricity.
  double previous = 0.0;
  for (double n = 10000; n <= 400000; n += 10000) {
    const double area = Bs8110ColumnSteel(n, n * 10.0, 30, 40, 5, kC30);
    EXPECT_GE(area, previous - 1e-9) << n;
    previous = area;
  }
}

TEST(Bs8110Columns, CircleByTheStressBlock) {
  // A circle of 400 mm, bars 50 mm from the face spread evenly, fcu 30, fy 460. Worked out with the
  // segment 0.9 x deep integrated in 4000 strips and 3600 bars along the ring:
  // - bending alone, M = 50 kNm: As = 7.74 cm2 in all;
  // - N = 1000 kN with M = 100 kNm: As = 9.24 cm2.
  EXPECT_NEAR(Bs8110CircularColumnSteel(0, 5e5, 40, 5, kC30), 7.74, 0.1);
  EXPECT_NEAR(Bs8110CircularColumnSteel(1e5, 1e6, 40, 5, kC30), 9.24, 0.1);
  // Tension alone: every bar at 0.95 fy; compression alone up to the squash load
  // 0.45 fcu A + 0.95 fy As: N = 2000 kN needs (2e5 - 0.45 300 1256.64) / (0.95 4600) = 6.95 cm2.
  EXPECT_NEAR(Bs8110CircularColumnSteel(-10000, 0, 40, 5, kC30), 10000 / (0.95 * 4600), 1e-6);
  EXPECT_NEAR(Bs8110CircularColumnSteel(2e5, 0, 40, 5, kC30),
              (2e5 - 0.45 * 300 * std::numbers::pi * 400) / (0.95 * 4600), 1e-6);
  // More than half the circle in bars: too small.
  EXPECT_GT(Bs8110CircularColumnSteel(5e6, 0, 40, 5, kC30), 0.5 * std::numbers::pi * 400);
}

TEST(Bs8110Columns, AdditionalAndNominalMomentsAndBiaxialFactor) {
  // 300 x 300, le = 6 m: le/h = 20 > 10; au = (6000/300)^2 / 2000 300 = 60 mm; N = 500 kN:
  // Madd = 30 kNm on top of 100 kNm.
  const ColumnSection slender{.b = 30, .h = 30, .a = 5, .length = 600, .effectiveLength = 600};
  EXPECT_NEAR(Bs8110ColumnMoment(50000, 1e6, slender, 30), 1.3e6, 1e-6);
  // Short (le/h = 10): the moment itself, or at least N emin: 0.05 300 = 15 mm; 500 x 500: 20 mm.
  const ColumnSection short30{.b = 30, .h = 30, .a = 5, .length = 300, .effectiveLength = 300};
  EXPECT_NEAR(Bs8110ColumnMoment(50000, -1e6, short30, 30), 1e6, 1e-6);
  EXPECT_NEAR(Bs8110ColumnMoment(50000, 0, short30, 30), 75000, 1e-6);
  EXPECT_NEAR(Bs8110ColumnMoment(50000, 0, {.b = 50, .h = 50, .a = 5}, 50), 1e5, 1e-6);
  // beta by N / (b h fcu): 0.88 at 0, 0.59 at 0.25 (between 0.65 and 0.53), 0.17 from 0.6.
  EXPECT_NEAR(Bs8110BiaxialFactor(0, 30, 30, kC30), 0.88, 1e-12);
  EXPECT_NEAR(Bs8110BiaxialFactor(0.25 * 30 * 30 * 300, 30, 30, kC30), 0.59, 1e-12);
  EXPECT_NEAR(Bs8110BiaxialFactor(0.9 * 30 * 30 * 300, 30, 30, kC30), 0.17, 1e-12);
}

// ------------------------------------------------------------------------------------------------
// Models under "TCVN 356-2005 + BS 8110" (code 4) and "TCVN 5574-91 + BS 8110" (code 2).

bool Design(const Model& m, DesignOutput& out, SolverError& error) { return test::AnalyseAndDesign(m, out, error); }

// A simply supported beam 6 m, 0.2 x 0.4, 2 T/m: 9 Tm at mid-span.
Model Beam(int code, const char* grade) { return test::UniformBeam(code, grade, 6, false); }

TEST(Bs8110Models, BeamTakesTheLibrarysBsStrengths) {
  // B20 holds fcu 167 kG/cm2 (16.7 N/mm2) for BS 8110; AII yields at 3000, AI at 2200 kG/cm2.
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(Design(Beam(4, "B20"), out, error)) << error.english;
  const Bs8110Strengths s{167.0, 3000.0, 2200.0};
  double bottom = 0, compression = 0;
  ASSERT_EQ(Bs8110BendingSteel(9e5, 20, 40, 4, 4, s, bottom, compression), Bs8110Bending::Designed);
  // By hand: K = 9e5 / (20 36^2 167) = 0.20791 > 0.156: double reinforcement.
  EXPECT_GT(compression, 0.0);
  const TFrameDesignRecord& r = out.records.at(0);
  EXPECT_NEAR(r.Stations[2].RequiredArea1, bottom, 1e-9);
  EXPECT_NEAR(r.Stations[2].RequiredArea2, compression, 1e-9);
  // At the support: V = 6 T with no tension steel needed there (vc = 0): links for v - 0 =
  // 6000 / (20 36) = 8.33 kG/cm2: two legs of 6 mm, 0.5655 0.95 2200 / (20 8.333) = 7.09 cm.
  EXPECT_NEAR(r.Stations[0].RequiredStirrupSpacing, 0.56549 * 0.95 * 2200 / (20 * 6000.0 / 720), 1e-3);
  // Under TCVN 356-2005 alone the same beam needs no compression steel (alpha_m = 0.302 < 0.429).
  ASSERT_TRUE(Design(Beam(3, "B20"), out, error)) << error.english;
  EXPECT_EQ(out.records.at(0).Stations[2].RequiredArea2, 0.0);
}

TEST(Bs8110Models, WhatCannotBeDesignedIsNamed) {
  const struct {
    const char* what;
    Model model;
    const char* message;
  } cases[] = {
      {"no BS strength", [] {
         Model m = Beam(2, "200");
         for (KVatLieuBT& g : m.ConcreteLibrary) g.CompressiveStrengthBS = 0.0;
         return m;
       }(),
       "Member 1: the material library gives no BS 8110 compressive strength for grade 200."},
      {"no yield limit", [] {
         Model m = Beam(4, "B20");
         for (KVatLieuThep& g : m.SteelLibrary) g.YieldLimit = 0.0;
         return m;
       }(),
       "Member 1: the material library gives no yield limit for the steel group AII, the characteristic strength "
       "that the BS 8110 design needs."},
      {"shear limit", [] {
         Model m = Beam(4, "B20");
         m.Members[0].UserLoads.Edit(1).Loads[0].Values[5] = -12;  // V = 36 T at the supports
         return m;
       }(),
       "Member 1, x = 0.000 M: the section is too small under BS 8110, the shear V = 36.000 T exceeds"},
  };
  for (const auto& c : cases) test::ExpectDesignFails(c.model, c.message, c.what);
}

TEST(Bs8110Models, ColumnUnderBothMoments) {
  // A 0.3 x 0.3 space-frame column 3 m high, fixed and free (le = 6 m: slender, le/h = 20), with
  // 50 T down and 1 T along X and along Y at its head: at the foot N = 50 T, M2 = M3 = 3 Tm.
  // Each axis: Madd = 50000 (600/30)^2 / 2000 30 = 300000 kG cm: M = 600000.
  // N / (b h fcu) = 50000 / (900 167) = 0.3327: beta = 0.53 - 0.11 0.327 = 0.4940;
  // M' = 600000 + 0.494 (26/26) 600000 = 896400 kG cm about the governing axis.
  Model m = test::FixedColumn(4, "B20", 3, 0.3, 0.3, false, "N-TD");
  m.StructureType = 2;
  m.ConcreteDesigns[1].MinSteelRatio = 0.0;
  m.Nodes[1].JointLoads.Edit(1) = {1, 1, -50, 0, 0, 0};
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(Design(m, out, error)) << error.english;
  const TDesignStation& foot = out.records.at(0).Stations[0];
  const Bs8110Strengths s{167.0, 3000.0, 2200.0};
  const double governing = Bs8110ColumnSteel(50000, 600000 + Bs8110BiaxialFactor(50000, 30, 30, s) * 600000, 30, 30, 4, s);
  const double single = Bs8110ColumnSteel(50000, 600000, 30, 30, 4, s);
  EXPECT_NEAR(Bs8110BiaxialFactor(50000, 30, 30, s), 0.53 - 0.11 * (50000.0 / (900 * 167) - 0.3) * 10, 1e-12);
  EXPECT_GT(governing, single);
  // One axis governs (equal moments: axis 3), the other keeps its own moment.
  EXPECT_NEAR(std::max(foot.RequiredArea1, foot.RequiredArea1Axis2), governing, 1e-3);
  EXPECT_NEAR(std::min(foot.RequiredArea1, foot.RequiredArea1Axis2), single, 1e-3);
  // The governing line of the report shows the other axis's moment (3 Tm; eta 1 under BS 8110)
  // and the mark; the other axis's line is a plain one.
  ASSERT_GT(out.columnReport33.size(), 6u);
  const std::string& line = out.columnReport33[6];
  EXPECT_EQ(line.substr(line.size() - 3), "  *") << line;
  EXPECT_NE(line.find("3.000   1.000  *"), std::string::npos) << line;
  EXPECT_EQ(out.columnReport22[6].find('*'), std::string::npos) << out.columnReport22[6];
}

TEST(Bs8110Models, CircularColumn) {
  // A circle of 0.4 under "TCVN 5574-91 + BS 8110", 200# (fcu 190 kG/cm2) with AII (fy 3000),
  // a cantilever 3 m high given LK=N-N (le = 1.5 m, short), 100 T down and 1 T along X at its head:
  // at the foot N = 100 T (near the concrete's own 0.45 fcu A = 107.4 T) with 3 Tm, all the bars
  // round the circle in area 1.
  Model m = test::FixedColumn(2, "200", 3, 0.4, 0.0, true, "N-N");
  m.ConcreteDesigns[1].MinSteelRatio = 0.0;
  m.Nodes[1].JointLoads.Edit(1) = {1, 0, -100, 0, 0, 0};
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(Design(m, out, error)) << error.english;
  const TDesignStation& foot = out.records.at(0).Stations[0];
  EXPECT_NEAR(foot.RequiredArea1, Bs8110CircularColumnSteel(100000, 3e5, 40, 4, {190.0, 3000.0, 2200.0}), 1e-6);
  EXPECT_GT(foot.RequiredArea1, 0.0);
  EXPECT_EQ(foot.RequiredArea2, 0.0);
}


// A simply supported 20x30 beam, 4 m, 3 T/m (V = 6 T), covers 2.5 cm over the top and 6 cm under
// the bottom, links of two 6 mm legs, designed by TCVN 356-2005 with BS 8110 (code 4), written in
// tonnes and metres or in kN and millimetres.
std::string PinnedBeamText(bool kNmm, bool bs8110 = true) {
  const char* length = kNmm ? "4000" : "4";
  std::string t = "HETHONG\r\nDONVI=" + std::string(kNmm ? "KN,MM" : "T,M") +
                  " BAITOAN=KHONGGIAN PHANTICH=TK BAOCAO=NL,TK NGAM=0\r\n\r\nNUT\r\n  1 0 0 0\r\n  2 " + length +
                  " 0 0\r\n\r\nPTTHANH\r\n  1 1 2\r\n\r\nDNVATLIEU\r\n  BT E=" + (kNmm ? "26.5" : "2650000") +
                  " P=0.2 TLR=0 ALP=1E-5\r\n\r\nDNTIETDIEN\r\n  SR1 CN," + (kNmm ? "200,300" : "0.2,0.3") +
                  "\r\n\r\nDNTHIETKE\r\nTKBETONG TCVN356-2005" + (bs8110 ? "+BS8110" : "") + "\r\n  DR1 KIEU=DAM BT=B20 CT=AII,14,25 CD=AI,2,6 ABV=" +
                  (kNmm ? "25,60" : "0.025,0.06") +
                  " MUY=0.05\r\n\r\nVLTHANH\r\n  1 VL=BT\r\n\r\nTDTHANH\r\n  1 TD=SR1\r\n\r\nDKBIEN\r\n  1 "
                  "BIENC=111100\r\n  2 BIENC=011100\r\n\r\nMCTHANH\r\n  1 MATCAT=7\r\n\r\nTAITRONG 1\r\nTHTAI 1 "
                  "TAI\r\nTAITHANH\r\n  1 QT=0,1,0,0," + (kNmm ? "-0.03" : "-3") + "\r\n\r\nTKTHANH\r\n  1 TK=DR1\r\n\r\nKETTHUC\r\n";
  return t;
}

Model WithLibraries(Model m) {
  m.ConcreteLibrary = BuiltInConcreteLibrary();
  m.ConcreteLibrary356 = BuiltInConcreteClassLibrary();
  m.SteelLibrary = BuiltInSteelLibrary();
  return m;
}

TEST(Bs8110Models, LinksAtPinnedEndsFollowNoRoundOffMoment) {
  // At each pinned end the moment is round-off: it stretches neither face, so the links take the
  // smaller effective depth (the bottom's, d = 24 cm) and no steel for vc (vc = 0):
  // v = 6000 / (20 24) = 12.5 kG/cm2, sv = 2 x 0.28274 x 0.95 x 2200 / (20 x 12.5) = 4.727 cm.
  // No top steel is called for there either, not even the minimum.
  const double expected = 2 * 0.282743 * 0.95 * 2200 / (20 * 12.5);
  for (const bool kNmm : {false, true}) {
    const Model m = WithLibraries(test::ReadModelText(PinnedBeamText(kNmm), kNmm ? "links_knmm.QVM" : "links_tm.QVM"));
    DesignOutput out;
    SolverError error;
    ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
    const TFrameDesignRecord& r = out.records.at(0);
    ASSERT_EQ(r.StationCount, 7);
    for (const int end : {0, 6}) {
      const TDesignStation& s = r.Stations[static_cast<std::size_t>(end)];
      EXPECT_NEAR(s.RequiredStirrupSpacing, expected, 1e-3) << (kNmm ? "kN,mm" : "T,m") << " station " << end;
      EXPECT_EQ(s.RequiredArea2, 0.0) << (kNmm ? "kN,mm" : "T,m") << " station " << end;
      EXPECT_EQ(s.RequiredArea1, 0.0) << (kNmm ? "kN,mm" : "T,m") << " station " << end;
    }
  }
  // TCVN 356-2005 alone: no minimum top steel at the pinned ends either.
  const Model tcvn = WithLibraries(test::ReadModelText(PinnedBeamText(false, false), "links_tcvn.QVM"));
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(test::AnalyseAndDesign(tcvn, out, error)) << error.english;
  for (const int end : {0, 6}) EXPECT_EQ(out.records.at(0).Stations[static_cast<std::size_t>(end)].RequiredArea2, 0.0);
}

}  // namespace
}  // namespace quorvat::solver
