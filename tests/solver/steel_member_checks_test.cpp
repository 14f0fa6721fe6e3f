// The steel member checks on small models, each failing case beside its passing twin, in tonnes
// and centimetres and again in kilonewtons and millimetres (the same models scaled): single angles
// about their least axis, net areas, the reduced stress of plate girders, lateral-torsional buckling
// of beams, compressed beams and truss members against their slenderness limits. The expected
// ratios were worked by hand (R = 2100 kG/cm2, gamma_c = 1, E = 2.1e6 kG/cm2, no self weight).
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "DesignTestSupport.h"
#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Numbers.h"
#include "modelfile/ModelFile.h"
#include "solver/ReportLanguage.h"
#include "solver/SteelCheck.h"

namespace quorvat::solver {
namespace {

// One member of a test model. A vertical member stands on a fixed foot with its head free and
// carries a joint load (Fx, Fz) at its head; a horizontal one is simply supported on fork supports
// (lateral motion and twist held at both ends) under a uniform load qz along its length.
struct Bar {
  const char* section;     // a section name of the model below
  const char* definition;  // a steel design name of the model below
  double length;           // cm
  double fx = 0.0, fz = 0.0;  // T at the head
  double qz = 0.0;            // T/cm; a horizontal member when not 0
};

// The model's sections and steel definitions (R = 21000 T/m2 = 2100 kG/cm2, GM = 1). Section
// dimensions and loads are given in T and cm and scaled to the unit system.
std::string MemberModel(const std::vector<Bar>& bars, bool kilonewtonMillimetre) {
  const double k = kilonewtonMillimetre ? 10.0 : 1.0;  // cm -> mm, and T -> kN (10 per tonne)
  const auto n = [](double v) { return RealText(v); };
  std::string joints, members, sections, restraints, loads, memberLoads, designs;
  for (std::size_t i = 0; i < bars.size(); ++i) {
    const Bar& b = bars[i];
    const int m = static_cast<int>(i) + 1, start = 2 * m - 1, end = 2 * m;
    const bool beam = b.qz != 0.0;
    const double x = 1000.0 * m * k;
    joints += "  " + std::to_string(start) + " " + n(x) + " 0 0\n  " + std::to_string(end) + " " +
              n(x + (beam ? b.length * k : 0.0)) + " 0 " + n(beam ? 0.0 : b.length * k) + "\n";
    members += "  " + std::to_string(m) + " " + std::to_string(start) + " " + std::to_string(end) + "\n";
    sections += "  " + std::to_string(m) + " TD=" + b.section + "\n";
    designs += "  " + std::to_string(m) + " TK=" + b.definition + "\n";
    if (beam) {
      restraints += "  " + std::to_string(start) + " BIENC=111100\n  " + std::to_string(end) + " BIENC=011100\n";
      memberLoads += "  " + std::to_string(m) + " QT=0,1,0,0," + n(b.qz) + "\n";
    } else {
      restraints += "  " + std::to_string(start) + " BIENC=111111\n";
      loads += "  " + std::to_string(end) + " F=" + n(b.fx * k) + ",0," + n(b.fz * k) + ",0,0,0\n";
    }
  }
  // Parametric sections in the model's length unit; the rolled ones from the tables.
  const std::string girder = "CI," + n(0.55 * k) + "," + n(100 * k) + "," + n(94 * k) + "," + n(94 * k) + "," +
                             n(3 * k) + "," + n(3 * k);
  const std::string steel = " R=21000 RC=12180 FY=24000 PX=0.3 E=21000000\n";
  return std::string("HETHONG\nDONVI=") + (kilonewtonMillimetre ? "KN,MM" : "T,CM") +
         " BAITOAN=KHONGGIAN PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n\nNUT\n" + joints + "\nPTTHANH\n" + members +
         "\nDNVATLIEU\n  THEP E=" + n(2100.0 / k) + " P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  L75 LDC,75x6\n  I30 IDH,30\n"
         "  GIRDER " + girder + "\n  TUBE TR," + n(10 * k) + "," + n(9 * k) + "\n  BAR CN," + n(4 * k) + "," + n(8 * k) +
         "\n\nDNTHIETKE\nTKTHEP TCVN338-2005\n"
         "  COT KIEU=COT GM=1 MUY=1,1" + steel +
         "  DAM KIEU=DAM GM=1 MUY=1,1" + steel +
         "  DAMGIU KIEU=DAM GM=1 MUY=1,0.1" + steel +
         "  LO KIEU=DAN GM=1 MUY=1,1 AGY=3 LDG=400,120" + steel +
         "  DANCU KIEU=DAN GM=1 MUY=1,1 AGY=0 LDG=120,400" + steel +
         "  DANMOI KIEU=DAN GM=1 MUY=1,1 AGY=0 LDG=400,120" + steel +
         "\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n" + sections + "\nDKBIEN\n" + restraints +
         "\nMCTHANH\n  TC MATCAT=3\n\nTAITRONG 1\nTHTAI 1 TINH TAI\nTAINUT\n" + loads +
         (memberLoads.empty() ? "" : "TAITHANH\n" + memberLoads) + "\nTKTHANH\n" + designs + "\nKETTHUC\n";
}

Model ReadModel(const std::string& text) { return test::ReadModelText(text, "CHECKS.QVM"); }

// What the check found for a member: passed, the largest governing ratio over its stations, and
// the check behind it, read from the English report.
struct Finding {
  bool passed = true;
  double ratio = 0.0;
  std::string check;
};
std::vector<Finding> Findings(const DesignOutput& out) {
  std::vector<Finding> findings;
  const std::regex station(R"(^\s*(\d+)?\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+(Not OK|OK)\s+([0-9.]+)\s+(.+)$)");
  for (const std::string& line : out.steelReport) {
    std::smatch m;
    if (!std::regex_match(line, m, station)) continue;
    if (m[1].matched) findings.emplace_back();
    Finding& f = findings.back();
    if (m[2] == "Not OK") f.passed = false;
    const double ratio = std::stod(m[3]);
    if (ratio > f.ratio) {
      f.ratio = ratio;
      f.check = m[4];
    }
  }
  return findings;
}

class EnglishReports : public ::testing::Test {
 protected:
  void SetUp() override { SetReportLanguage(ReportLanguage::English); }
  void TearDown() override { SetReportLanguage(ReportLanguage::Both); }
};

using SteelMemberChecks = EnglishReports;

TEST_F(SteelMemberChecks, EachFaultFailsAndItsTwinPassesInBothUnitSystems) {
  // Uniform load of the unrestrained beam: M = 0.84 R W = 0.84 2100 472 = 832608 kG cm at
  // mid-span, q = 8 M / 850^2 = 0.0092192 T/cm.
  const double q = -8.0 * 832.608 / (850.0 * 850.0);
  const struct {
    Bar bar;
    bool passed;
    double ratio;
    const char* check;
  } cases[] = {
      // A single angle L75x6 (A = 8.78, i_min = sqrt(18.7 / 8.78) = 1.4594; i about a leg 2.30)
      // pinned over 145: lambda 99.36, lambda_bar 3.1419, phi = 0.5940: 13150 / (0.594 8.78 2100)
      // = 1.20; about a leg it would read lambda 63 and 0.88. 9 T: 0.82, below the slenderness's
      // 99.36 / 120 = 0.83, which then governs.
      {{"L75", "COT", 145, 0, -13.15}, false, 1.201, "stability in plane"},
      {{"L75", "COT", 145, 0, -9.0}, true, 0.828, "slenderness"},
      // A truss member L75x6 losing 3 cm2 to holes, in tension: 14750 / (5.78 2100) = 1.22 (on the
      // gross area 0.80); 9 T: 0.74.
      {{"L75", "LO", 100, 0, 14.75}, false, 1.215, "strength"},
      {{"L75", "LO", 100, 0, 9.0}, true, 0.741, "strength"},
      // Plate girder cantilever, web 0.55 x 94, flanges 94 x 3: I = 1365160, W = 27303.2, S_f =
      // 13677, S = 14284.5. P = 63.382 T at 895.58: sigma = 0.99 R, tau = 0.99 RC (RC = 0.58 R);
      // at the junction sigma_1 = 0.9306 R, tau_1 = 0.5498 R: sqrt(s1^2 + 3 t1^2) = 1.3315 R
      // = 1.158 x 1.15 R. At 0.85 of the load 0.85 1.158 = 0.984.
      {{"GIRDER", "COT", 895.58, 63.382, 0}, false, 1.158, "reduced stress"},
      {{"GIRDER", "COT", 895.58, 0.85 * 63.382, 0}, true, 0.984, "reduced stress"},
      // IDH 30 over 850 on fork supports, M/W = 0.84 R: It = (2 13.5 1.02^3 + 27.96 0.65^3) / 3 =
      // 12.110, alpha = 1.54 It/Iy (850/30)^2 = 44.43, psi = 3.15 + 0.04 alpha - 2.7e-5 alpha^2 =
      // 4.874, phi_1 = psi Iy/Ix (30/850)^2 E/R = 0.2890 = phi_b: 0.84 / 0.289 = 2.91. With the
      // compressed flange held at a tenth of the span phi_b = 1: the strength 0.84.
      {{"I30", "DAM", 850, 0, 0, q}, false, 2.907, "lateral-torsional"},
      {{"I30", "DAMGIU", 850, 0, 0, q}, true, 0.84, "strength"},
      // A tube 10/9 beam 890 long: i = 3.3634, lambda 264.6, phi = 0.11122; 5 % of phi A R is
      // 0.174 T. 1 T of compression: 264.6 / 120 = 2.21; 0.1 T is no compression for a beam:
      // 100 / (0.11122 14.9226 2100) = 0.03.
      {{"TUBE", "DAM", 890, 0, -1.0}, false, 2.205, "slenderness"},
      {{"TUBE", "DAM", 890, 0, -0.1}, true, 0.029, "stability in plane"},
      // 4 x 8 bars (i = 1.1547) in compression, saved with the old limits LDG=120,400: capped at
      // 150, lambda 156.3 fails (1.04), lambda 146.6 passes (0.98); with LDG=400,120 146.6 fails.
      {{"BAR", "DANCU", 180.48, 0, -1.0}, false, 1.042, "slenderness"},
      {{"BAR", "DANCU", 169.28, 0, -1.0}, true, 0.977, "slenderness"},
      {{"BAR", "DANMOI", 169.28, 0, -1.0}, false, 1.222, "slenderness"},
  };
  std::vector<Bar> bars;
  for (const auto& c : cases) bars.push_back(c.bar);
  for (const bool kilonewtonMillimetre : {false, true}) {
    const Model m = ReadModel(MemberModel(bars, kilonewtonMillimetre));
    DesignOutput out;
    SolverError error;
    ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
    const std::vector<Finding> found = Findings(out);
    ASSERT_EQ(found.size(), std::size(cases));
    for (std::size_t i = 0; i < found.size(); ++i) {
      const auto& c = cases[i];
      const std::string what = std::string(c.bar.section) + " " + c.bar.definition + " " +
                               RealText(c.bar.length) + (kilonewtonMillimetre ? " kN,mm" : " T,cm");
      EXPECT_EQ(found[i].passed, c.passed) << what;
      EXPECT_NEAR(found[i].ratio, c.ratio, 0.0015) << what;
      EXPECT_EQ(found[i].check, c.check) << what;
      // The .tkt flags keep their meaning: a stress check or the slenderness.
      const TDesignStation& worst = out.records.at(i).Stations[0];
      const bool slendernessFails = !c.passed && std::string(c.check) == "slenderness";
      EXPECT_EQ(worst.SlendernessCheckPassed, slendernessFails ? 0 : 1) << what;
    }
    // A truss member whose compression limit was capped says so under its stations.
    std::string notes;
    for (const std::string& line : out.steelReport)
      if (line.find("LDG=400") != std::string::npos) notes += line + "\n";
    EXPECT_NE(notes.find("compression slenderness limit taken as 150"), std::string::npos) << notes;
  }
}

TEST_F(SteelMemberChecks, HolesThatLeaveNoNetAreaAreRefusedNamingTheMember) {
  Model m = ReadModel(MemberModel({{"L75", "LO", 100, 0, 1.0}}, false));
  m.SteelDesigns[4].NetAreaLoss = 8.78;
  test::ExpectDesignFails(m, "Member 1: the steel design definition LO loses AGY=8.78 cm2 to holes", "net area");
}

TEST(SteelMemberFactors, LateralTorsionalFactorAndMaxC) {
  // phi_b by hand for an IDH 30 (h = 30, Ix = 7080, Iy = 337, It = 12.110): alpha / l0^2 =
  // 1.54 It / (Iy h^2) and phi_1 / psi = Iy/Ix h^2 / l0^2 E/R.
  const double alphaPerL2 = 1.54 * 12.110377 / (337.0 * 900.0), phiPerL2 = 337.0 / 7080.0 * 900.0;
  const double r = 2100.0 / 2.1e6;
  EXPECT_NEAR(LateralTorsionalFactor(alphaPerL2, phiPerL2, 850.0, r), 0.28898, 1e-4);
  // l0 = 300: alpha = 5.534, psi = 1.6 + 0.08 alpha = 2.0427, phi_1 = 2.0427 0.047599 0.01 1000 =
  // 0.97232 > 0.85: phi_b = 0.68 + 0.21 phi_1 = 0.88419.
  EXPECT_NEAR(LateralTorsionalFactor(alphaPerL2, phiPerL2, 300.0, r), 0.88419, 1e-4);
  EXPECT_EQ(LateralTorsionalFactor(alphaPerL2, phiPerL2, 85.0, r), 1.0);  // held flange
  EXPECT_EQ(LateralTorsionalFactor(0.0, 0.0, 850.0, r), 1.0);             // a section without the data
  // c_max of an I with rho = 0.5, It/(A h^2) = 0.001, lambda_y = 100, e/h = 1: mu = 8 + 0.156 0.001
  // 1e4 = 9.56, delta = 0.20921, c_max = 2 / (1.20921 + sqrt(0.62536 + 1.67364)) = 0.73382.
  EXPECT_NEAR(OpenSectionMaxC(0.5, 0.001, 1.0, 100.0), 0.73382, 1e-4);
  // The out-of-plane c at m >= 10 takes phi_b: 1 / (1 + m phi_y / phi_b).
  EXPECT_NEAR(OutOfPlaneFactor(12.0, false, 100.0, 0.5, r, 0.5), 1.0 / 13.0, 1e-12);
  EXPECT_NEAR(OutOfPlaneFactor(12.0, false, 100.0, 0.5, r), 1.0 / 7.0, 1e-12);
}

}  // namespace
}  // namespace quorvat::solver
