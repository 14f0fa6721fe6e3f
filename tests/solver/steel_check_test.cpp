// The steel member check: stability factors of the code, slenderness limits, effective lengths,
// the steel code of the model, and small models checked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "DesignTestSupport.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Tcvn3.h"
#include "modelfile/ModelFile.h"
#include "solver/SteelCheck.h"

namespace quorvat::solver {
namespace {

// f/E of the steel of the models below: R = 21500 T/m2 (2150 kG/cm2), E = 2.1e7 T/m2;
// sqrt(f/E) = 0.0319970.
constexpr double kRatio = 2150.0 / 2.1e6;

TEST(SteelStability, CentralBucklingFactorInEachRange) {
  const struct {
    double reduced;
    double expected;
  } cases[] = {
      {0.0, 1.0},
      // 10 x 10 bar 100 long: lambda = 100 / 2.8868 = 34.641, lambda_bar = 1.108409;
      // 1 - (0.073 - 5.53 0.00102381) 1.108409^1.5 = 1 - 0.0673383 1.166939 = 0.921420.
      {1.108409, 0.921420},
      // 6 x 12 bar 200 long about its weak axis: lambda = 115.470, lambda_bar = 3.694698;
      // 1.47 - 13 f/E - (0.371 - 27.3 f/E) 3.694698 + (0.0275 - 5.53 f/E) 3.694698^2
      // = 1.47 - 0.0133095 - 0.343050 3.694698 + 0.0218383 13.650793 = 0.487335.
      {3.694698, 0.487335},
      // 4 x 8 bar 300.22 long: lambda = 260.0, lambda_bar = 8.319167; 332 / (69.2085 42.6808) = 0.112395.
      {8.319167, 0.112395},
  };
  for (const auto& c : cases) EXPECT_NEAR(BucklingFactor(c.reduced, kRatio), c.expected, 2e-6) << c.reduced;
}

TEST(SteelStability, EccentricBucklingFactorFromTheTable) {
  const struct {
    double reduced, me;
    double expected;
  } cases[] = {
      {1.0, 1.0, 0.653},   // a point of the table
      {7.5, 1.0, 0.1425},  // halfway between the rows 7 (157) and 8 (128)
      // Both ways between: row 1.5 at m_e 3.12 = 347 - 0.24 35 = 338.6, row 2 = 315 - 0.24 29
      // = 308.04; lambda_bar 1.847349: 338.6 - 0.694698 30.56 = 317.370.
      {1.847349, 3.12, 0.317370},
      // Below the first row and column: the first ones (the safe side).
      {0.3, 0.05, 0.967},
      {5.0, 20.0, 0.053},
      // Beyond the last row, the last row scaled as phi falls: 0.052 phi(16)/phi(14)
      // = 0.052 (332 / (256 35)) / (332 / (196 37)) = 0.052 0.809375 = 0.0420875.
      {16.0, 0.1, 0.0420875},
  };
  for (const auto& c : cases) {
    const std::optional<double> phi = EccentricBucklingFactor(c.reduced, c.me);
    ASSERT_TRUE(phi.has_value()) << c.reduced << " " << c.me;
    EXPECT_NEAR(*phi, c.expected, 1e-6) << c.reduced << " " << c.me;
  }
  // m_e above 20: a bent member, checked for strength only.
  EXPECT_FALSE(EccentricBucklingFactor(5.0, 20.5).has_value());
}

TEST(SteelStability, ShapeFactorOfEachSection) {
  using S = SteelShape;
  const struct {
    S shape;
    bool strong;
    double ratio, reduced, m;
    double expected;
  } cases[] = {
      {S::Rectangle, true, 1.0, 2.0, 1.0, 1.0},
      // Tube: 1.35 - 0.05 m - 0.01 (5 - m) lambda_bar = 1.35 - 0.05 - 0.08 = 1.22; beyond 5: 1.1.
      {S::Circle, true, 1.0, 2.0, 1.0, 1.22},
      {S::Circle, true, 1.0, 2.0, 6.0, 1.1},
      {S::Circle, true, 1.0, 6.0, 1.0, 1.1},
      // I about its strong axis, Af/Aw 0.5: 1.75 - 0.1 - 0.02 4 2 = 1.49; Af/Aw 1: 1.9 - 0.1 -
      // 0.02 5 2 = 1.6; 0.75 halfway: 1.545; below 0.25 the row 0.25: 1.45 - 0.05 - 0.08 = 1.32.
      {S::IShape, true, 0.5, 2.0, 1.0, 1.49},
      {S::IShape, true, 0.75, 2.0, 1.0, 1.545},
      {S::IShape, true, 0.1, 2.0, 1.0, 1.32},
      {S::IShape, true, 2.0, 2.0, 1.0, 1.6},
      // m > 5: 1.4 - 0.02 lambda_bar = 1.36; lambda_bar > 5: 1.3; m below 0.1 as 0.1: 1.9 - 0.01 = 1.89.
      {S::IShape, true, 1.0, 2.0, 6.0, 1.36},
      {S::IShape, true, 1.0, 6.0, 1.0, 1.3},
      {S::IShape, true, 1.0, 0.0, 0.0, 1.89},
      // I about its weak axis, Aw/Af 0.5: 0.5 + 0.1 + 0.02 4 2 = 0.76; below 0.25, or beyond 5: 1.
      {S::IShape, false, 0.5, 2.0, 1.0, 0.76},
      {S::IShape, false, 0.2, 2.0, 1.0, 1.0},
      {S::IShape, false, 0.5, 6.0, 1.0, 1.0},
      // A box takes the I's strong-axis rows about both axes; other shapes the largest of them.
      {S::Box, false, 0.5, 2.0, 1.0, 1.49},
      {S::Other, false, 0.1, 2.0, 1.0, 1.6},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(ShapeFactor(c.shape, c.strong, c.ratio, c.reduced, c.m), c.expected, 1e-9)
        << static_cast<int>(c.shape) << " " << c.strong << " " << c.ratio << " " << c.reduced << " " << c.m;
}

TEST(SteelStability, OutOfPlaneFactor) {
  const struct {
    double m;
    bool closed;
    double slenderness, phi;
    double expected;
  } cases[] = {
      // m <= 1: alpha 0.7 open, 0.6 closed; lambda_y below lambda_c = 3.14 sqrt(E/f) = 98.13: beta 1.
      {0.5, false, 50.0, 0.9, 1.0 / 1.35},
      {0.5, true, 50.0, 0.9, 1.0 / 1.3},
      // The 6 x 12 bar of 200 (closed), m = 3.12: alpha = 0.55 + 0.05 3.12 = 0.706; lambda_y =
      // 115.47 > 98.13, but a closed section keeps beta = 1: c = 1 / (1 + 0.706 3.12) = 0.312234.
      // An open one there takes beta = sqrt(phi(3.14) / phi_y) = sqrt(0.594831 / 0.487335) =
      // 1.104798 (alpha 0.65 + 0.05 3.12 = 0.806): c = 1.104798 / (1 + 0.806 3.12) = 0.314335.
      {3.12, true, 115.470, 0.487335, 0.312234},
      {3.12, false, 115.470, 0.487335, 0.314335},
      // m >= 10: 1 / (1 + m phi_y) = 1 / 7.
      {12.0, false, 50.0, 0.5, 1.0 / 7.0},
      // Between 5 and 10 the two mixed: c5 = 1 / (1 + 0.9 5) = 0.181818, c10 = 1 / 6;
      // m = 7.5: 0.181818 0.5 + 0.166667 0.5 = 0.174242.
      {7.5, false, 50.0, 0.5, 0.174242},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(OutOfPlaneFactor(c.m, c.closed, c.slenderness, c.phi, kRatio), c.expected, 2e-6) << c.m;
}

TEST(SteelStability, SectionShearAndFibres) {
  // Rectangle 6 x 12 (b along axis 3): tau = 1.5 Q / A; fibres 6 along axis 2, 3 along axis 3.
  TTDThanh rect;
  rect.Shape = 0;
  rect.Values = {6, 12};
  const SteelSection r = SteelSectionOf(rect, 100, 72);
  EXPECT_NEAR(r.shear2, 1.5 / 72, 1e-12);
  EXPECT_NEAR(r.shear3, 1.5 / 72, 1e-12);
  EXPECT_EQ(r.c2, 6.0);
  EXPECT_EQ(r.c3, 3.0);
  EXPECT_TRUE(r.closed);
  // I: web 1 x 18, flanges 10 x 1: I = 18^3/12 + 2 (10/12 + 10 9.5^2) = 2292.667; S = 10 9.5 +
  // 9 4.5 = 135.5; tau / Q2 = 135.5 / (2292.667 1) = 0.0591014; along axis 3 the two flanges,
  // 1.5 / 20; Af/Aw = 10/18, Aw/Af = 18/20.
  TTDThanh i;
  i.Shape = 3;
  i.Values = {1, 20, 10, 10, 1, 1};
  const SteelSection s = SteelSectionOf(i, 100, 38);
  EXPECT_NEAR(s.shear2, 0.0591014, 1e-7);
  EXPECT_NEAR(s.shear3, 0.075, 1e-12);
  EXPECT_EQ(s.c2, 10.0);
  EXPECT_NEAR(s.ratio3, 10.0 / 18.0, 1e-12);
  EXPECT_NEAR(s.ratio2, 0.9, 1e-12);
  EXPECT_FALSE(s.closed);
  // Tube 10 / 8: S = (10^3 - 8^3) / 12 = 40.6667, I = pi (10^4 - 8^4) / 64 = 289.8119, t = 2:
  // 40.6667 / 579.6238 = 0.0701604 (the thin-wall 2 / A = 0.0707).
  TTDThanh tube;
  tube.Shape = 1;
  tube.Values = {10, 8};
  EXPECT_NEAR(SteelSectionOf(tube, 100, 28.274).shear2, 0.0701604, 1e-7);
}

TEST(SteelRules, CodesAndSlendernessLimits) {
  EXPECT_EQ(SteelRulesOfCode(1), SteelRules::Tcvn5575_91);
  EXPECT_EQ(SteelRulesOfCode(4), SteelRules::Tcvn338_2005);
  EXPECT_EQ(SteelRulesOfCode(0), SteelRules::Tcvn5575_91);
  EXPECT_FALSE(SteelRulesOfCode(2).has_value());
  EXPECT_FALSE(SteelRulesOfCode(3).has_value());
  EXPECT_EQ(SteelCodeName(3), "AISC - LRFD");

  const struct {
    const char* kind;
    double tension, compression;  // LDG= as read
    double expectTension, expectCompression;
    double expectDeclared;  // the definition's compression limit, when capped
    bool beam;
  } cases[] = {
      {"COT", 0, 0, 400, 120, 0, false},    // a main column: 120 in compression, 400 in tension
      {"DAN", 150, 100, 150, 100, 0, false},  // a truss member's own limits, within the code's
      {"DAN", 0, 0, 400, 120, 0, false},      // none given: the column's
      {"DAN", 400, 120, 400, 120, 0, false},  // the truss page's starting values
      // Compression above 150 is capped, whatever LDG= says: the old starting values 120,400 too.
      {"DAN", 150, 200, 150, 150, 200, false},
      {"DAN", 120, 400, 120, 150, 400, false},
      // Tension above 400 (the static limit) is capped likewise.
      {"DAN", 1000, 120, 400, 120, 0, false},
      {"DAM", 0, 0, 0, 120, 0, true},  // beams: the main column's, only under real compression
  };
  for (const auto& c : cases) {
    TTKeThep d;
    d.Kind = c.kind;
    d.TensionSlenderness = c.tension;
    d.CompressionSlenderness = c.compression;
    for (SteelRules rules : {SteelRules::Tcvn5575_91, SteelRules::Tcvn338_2005}) {
      const SlendernessLimits l = SteelSlendernessLimits(d, rules);
      EXPECT_EQ(l.tension, c.expectTension) << c.kind << " " << c.compression;
      EXPECT_EQ(l.compression, c.expectCompression) << c.kind << " " << c.compression;
      EXPECT_EQ(l.declaredCompression, c.expectDeclared) << c.kind << " " << c.compression;
      EXPECT_EQ(l.declaredTension, c.tension > 400 ? c.tension : 0.0) << c.kind << " " << c.tension;
      EXPECT_EQ(l.compressionAboveShareOnly, c.beam) << c.kind;
    }
  }
}

// Vertical cantilevers fixed at their feet (tonnes and centimetres), each with a joint load at its
// head, checked by the steel definitions G1 (MUY=1,1), G2 (MUY=0.5,0.5) and G3 (MUY=2.5,0.5); R = 21500 T/m2,
// RC = 12500, E = 2.1e7 (working factor 0.95: allowed 2042.5 kG/cm2). `members` lines are
// "height section definition Fx Fz".
std::string SteelModel(const std::string& code, const std::vector<std::string>& members) {
  std::string joints, bars, sections, restraints, loads, designs;
  for (std::size_t i = 0; i < members.size(); ++i) {
    std::istringstream in(members[i]);
    std::string height, section, definition, fx, fz;
    in >> height >> section >> definition >> fx >> fz;
    const int n = static_cast<int>(i) + 1, foot = 2 * n - 1, head = 2 * n;
    joints += "  " + std::to_string(foot) + " " + std::to_string(1000 * n) + " 0 0\n  " + std::to_string(head) + " " +
              std::to_string(1000 * n) + " 0 " + height + "\n";
    bars += "  " + std::to_string(n) + " " + std::to_string(foot) + " " + std::to_string(head) + "\n";
    sections += "  " + std::to_string(n) + " TD=" + section + "\n";
    restraints += "  " + std::to_string(foot) + " BIENC=111111\n";
    loads += "  " + std::to_string(head) + " F=" + fx + ",0," + fz + ",0,0,0\n";
    designs += "  " + std::to_string(n) + " TK=" + definition + "\n";
  }
  return "HETHONG\nDONVI=T,CM BAITOAN=KHONGGIAN PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n\nNUT\n" + joints +
         "\nPTTHANH\n" + bars +
         "\nDNVATLIEU\n  THEP E=2100 P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  S1 CN,4,8\n  S2 CN,10,10\n  S3 CN,6,12\n"
         "  S4 CI,1,30,20,20,1.5,1.5\n"
         "\nDNTHIETKE\nTKTHEP " + code +
         "\n  G1 KIEU=COT GM=0.95 MUY=1,1 R=21500 RC=12500 FY=30000 PX=0.3 E=21000000\n"
         "  G2 KIEU=COT GM=0.95 MUY=0.5,0.5 R=21500 RC=12500 FY=30000 PX=0.3 E=21000000\n"
         "  G3 KIEU=COT GM=0.95 MUY=2.5,0.5 R=21500 RC=12500 FY=30000 PX=0.3 E=21000000\n"
         "\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n" + sections + "\nDKBIEN\n" + restraints +
         "\nMCTHANH\n  TC MATCAT=3\n\nTAITRONG 1\nTHTAI 1 TINH TAI\nTAINUT\n" + loads + "\nTKTHANH\n" + designs +
         "\nKETTHUC\n";
}

Model ReadSteelModel(const std::string& text) { return test::ReadModelText(text, "STEEL.QVM"); }

// The check flags of every station: 'S' strength, stability or shear fails, 'L' the slenderness,
// 'B' both, '.' passes.
std::vector<std::string> Flags(const DesignOutput& out) {
  std::vector<std::string> flags;
  for (const TFrameDesignRecord& r : out.records) {
    std::string f;
    for (int s = 0; s < r.StationCount; ++s) {
      const TDesignStation& d = r.Stations[static_cast<std::size_t>(s)];
      f += d.StressCheckPassed == 0 ? (d.SlendernessCheckPassed == 0 ? 'B' : 'S') : d.SlendernessCheckPassed == 0 ? 'L' : '.';
    }
    flags.push_back(f);
  }
  return flags;
}

TEST(SteelCheck, SlendernessLimitsAndCentralCompressionByHand) {
  // 4 x 8 bars (i = 1.1547 about the weak axis) and 10 x 10 bars (i = 2.8868).
  const Model m = ReadSteelModel(SteelModel("TCVN338-2005", {
      // lambda 86.6, lambda_bar 2.771024, phi = 0.673778: N/(phi A) = 43900 / 32 / 0.673778 = 2036.1
      // passes 2042.5; 44200 / 32 / 0.673778 = 2050.0 fails.
      "100 S1 G1 0 -43.9", "100 S1 G1 0 -44.2",
      // lambda = 150.11 / 1.1547 = 130.0 > 120 in compression: too slender, the stresses pass
      // (5000 / 32 / phi(4.159583) = 156.25 / 0.407595 = 383).
      "150.11 S1 G1 0 -5",
      // lambda = 260 > 120 under 1 T of compression; under 1 T of tension within 400; 500 long in
      // tension: 433 > 400.
      "300.22 S1 G1 0 -1", "300.22 S1 G1 0 1", "500 S1 G1 0 1",
      // 10 x 10, lambda 34.64, phi = 0.921420: 188 T gives 1880 / 0.92142 = 2040.3, 189 T 2051.2.
      "100 S2 G1 0 -188", "100 S2 G1 0 -189",
  }));
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
  const std::vector<std::string> expected = {"...", "SSS", "LLL", "LLL", "...", "LLL", "...", "SSS"};
  EXPECT_EQ(Flags(out), expected);
  // The report says which members fail (three stations and the line of what holds it each).
  EXPECT_NE(out.steelReport.at(4 + 3 * 4).find("260.0"), std::string::npos) << out.steelReport.at(4 + 3 * 4);
  EXPECT_NE(out.steelReport.at(4 + 3 * 4).find(Utf8ToTcvn3Lossy("Không đạt")), std::string::npos);
}

TEST(SteelCheck, CompressionWithBendingByHand) {
  // A 6 x 12 bar 200 long, N = 30 T, H = 0.936 T at its head along axis 2 (global X): M3 = 187.2
  // T cm at the foot. A = 72, W3 = 144, I3 = 864 > I2 = 216. N/A = 416.67 kG/cm2.
  // - strength: 416.67 + 187200 / 144 = 1716.7 <= 2042.5;
  // - in the plane: lambda_bar = 57.735 0.031997 = 1.847349, m = e A / W = 6.24 72 / 144 = 3.12,
  //   eta 1 (rectangle): phi_e = 0.317370, 416.67 / 0.31737 = 1312.9;
  // - out of the plane: phi_y = 0.487335, c = 0.312234 (a closed section: beta = 1): 416.67 /
  //   (0.312234 0.487335) = 2738.3 > 2042.5: fails at the foot. At mid-height M = 93.6, m = 1.56,
  //   c = 1 / (1 + 0.628 1.56) = 0.505132: 1692.6 passes; at the head the central 416.67 /
  //   0.487335 = 855.0 passes.
  // The plain N/(phi A) with phi of the weak axis alone passes (855.0): only the check with
  // bending finds the fault.
  const Model m = ReadSteelModel(SteelModel("TCVN338-2005", {"200 S3 G1 0.936 -30"}));
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
  EXPECT_EQ(Flags(out), std::vector<std::string>{"S.."});
  EXPECT_NEAR(out.records.at(0).Stations[0].LargestStress, -416.667 + 1300.0, 1e-2);
  // Half the load passes everywhere: at the foot m = 3.12 still, N/A = 208.33, 208.33 / 0.152161 = 1369.1.
  const Model half = ReadSteelModel(SteelModel("TCVN338-2005", {"200 S3 G1 0.468 -15"}));
  ASSERT_TRUE(test::AnalyseAndDesign(half, out, error)) << error.english;
  EXPECT_EQ(Flags(out), std::vector<std::string>{"..."});
}

TEST(SteelCheck, WeldedIInThePlaneOfItsWebTakesTheShapeFactor) {
  // I of a 1 x 27 web and 20 x 1.5 flanges (h = 30), 300 high, MUY=2.5 in the plane of the web and
  // 0.5 out of it: A = 87, I3 = 27^3/12 + 2 (20 1.5^3/12 + 30 14.25^2) = 13835.25, W3 = 922.35,
  // I2 = 2002.25; i3 = 12.6105, i2 = 4.7973; lambda3 = 750 / 12.6105 = 59.474, lambda_bar3 =
  // 1.902992; lambda2 = 31.267, lambda_bar2 = 1.000464; phi3 = 0.823226, phi2 = 0.932615.
  // N = 96 T with 2.4 T across at the head: M3 = 720 T cm at the foot, m = 7.5 87 / 922.35 =
  // 0.707432; eta (Af/Aw = 30/27 >= 1) = 1.9 - 0.1 m - 0.02 (6 - m) lambda_bar3 = 1.627823, m_e =
  // 1.151574; phi_e: row 1.5 593 - 0.606296 45 = 565.717, row 2 536 - 0.606296 40 = 511.748,
  // at 0.805984 of the way: 0.522219; N / (phi_e A) = 2113.0 > 2042.5 fails, while the strength
  // (1884.1), out of the plane (c = 1 / (1 + 0.7 m) = 0.668849: 1769.1) and the central check
  // (1340.4) pass. Without eta (m_e = m) phi_e would be 0.610 and the member would pass.
  // N = 90 T with 2.25 T: m the same, 90000 / (0.522219 87) = 1980.9 passes.
  const Model m = ReadSteelModel(SteelModel("TCVN338-2005", {"300 S4 G3 2.4 -96", "300 S4 G3 2.25 -90"}));
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
  const std::vector<std::string> expected = {"S..", "..."};
  EXPECT_EQ(Flags(out), expected);
}

TEST(SteelCheck, ShearStressAgainstTheShearStrength) {
  // 10 x 10 stubs 1 long with a force across at the head along axis 2: tau = 1.5 Q / A against
  // 0.95 RC = 1187.5 kG/cm2. Q = 78 T: tau = 1170 passes (sigma = 78000 / 166.67 = 468);
  // Q = 80 T: tau = 1200 fails, although sigma = 480 passes.
  const Model m = ReadSteelModel(SteelModel("TCVN5575-91", {"1 S2 G1 78 0", "1 S2 G1 80 0"}));
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
  const std::vector<std::string> expected = {"...", "SSS"};
  EXPECT_EQ(Flags(out), expected);
}

TEST(SteelCheck, EffectiveLengthFactorsAsGiven) {
  // MUY=0.5,0.5 on a 4 x 8 bar 100 long: lambda = 0.5 100 / 1.1547 = 43.3 (not raised to 86.6).
  Model m = ReadSteelModel(SteelModel("TCVN338-2005", {"100 S1 G2 0 -10", "100 S1 G1 0 -10"}));
  DesignOutput out;
  SolverError error;
  ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
  EXPECT_NE(out.steelReport.at(4).find("   43.3"), std::string::npos) << out.steelReport.at(4);
  EXPECT_NE(out.steelReport.at(8).find("   86.6"), std::string::npos) << out.steelReport.at(8);
  // A factor that is not positive is refused, naming the member and its definition.
  m.SteelDesigns[2].LengthFactorOutOfPlane = 0.0;
  EXPECT_FALSE(test::AnalyseAndDesign(m, out, error));
  EXPECT_NE(error.english.find("Member 1: the steel design definition G2 has the effective-length factors "
                               "MUY=0.500,0.000"),
            std::string::npos)
      << error.english;
}

TEST(SteelCheck, AiscCodesAreRefusedNamingTheCode) {
  for (const char* code : {"AISC-ASD", "AISC-LRFD"}) {
    const Model m = ReadSteelModel(SteelModel(code, {"100 S1 G1 0 -10"}));
    DesignOutput out;
    SolverError error;
    EXPECT_FALSE(test::AnalyseAndDesign(m, out, error));
    const std::string name = code == std::string("AISC-ASD") ? "AISC - ASD" : "AISC - LRFD";
    EXPECT_EQ(error.english, "The program does not check steel members by " + name +
                                 "; choose TCVN 5575-91 or TCVN 338-2005 in the design settings.");
  }
}

}  // namespace
}  // namespace quorvat::solver
