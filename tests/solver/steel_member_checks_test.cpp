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
// (lateral motion and twist held at both ends), or a cantilever fixed at its start, under a uniform
// load qz along its length.
struct Bar {
  const char* section;     // a section name of the model below
  const char* definition;  // a steel design name of the model below
  double length;           // cm
  double fx = 0.0, fz = 0.0;  // T at the head
  double qz = 0.0;            // T/cm; a horizontal member when not 0
  bool cantilever = false;    // a horizontal member fixed at its start, its end free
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
      if (b.cantilever) restraints += "  " + std::to_string(start) + " BIENC=111111\n";
      else restraints += "  " + std::to_string(start) + " BIENC=111100\n  " + std::to_string(end) + " BIENC=011100\n";
      memberLoads += "  " + std::to_string(m) + " QT=0,1,0,0," + n(b.qz) + "\n";
    } else {
      restraints += "  " + std::to_string(start) + " BIENC=111111\n";
      loads += "  " + std::to_string(end) + " F=" + n(b.fx * k) + ",0," + n(b.fz * k) + ",0,0,0\n";
    }
  }
  // Parametric sections in the model's length unit; the rolled ones from the tables. BOX is 12 wide
  // (along local axis 3) and 30 high, of 0.5 plates.
  const std::string girder = "CI," + n(0.55 * k) + "," + n(100 * k) + "," + n(94 * k) + "," + n(94 * k) + "," +
                             n(3 * k) + "," + n(3 * k);
  const std::string steel = " R=21000 RC=12180 FY=24000 PX=0.3 E=21000000\n";
  return std::string("HETHONG\nDONVI=") + (kilonewtonMillimetre ? "KN,MM" : "T,CM") +
         " BAITOAN=KHONGGIAN PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n\nNUT\n" + joints + "\nPTTHANH\n" + members +
         "\nDNVATLIEU\n  THEP E=" + n(2100.0 / k) + " P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  L75 LDC,75x6\n  I30 IDH,30\n  I60 IDH,60\n"
         "  GIRDER " + girder + "\n  TUBE TR," + n(10 * k) + "," + n(9 * k) + "\n  BAR CN," + n(4 * k) + "," + n(8 * k) +
         "\n  BOX HP," + n(12 * k) + "," + n(11 * k) + "," + n(0.5 * k) + "," + n(30 * k) + "\n\nDNTHIETKE\nTKTHEP TCVN338-2005\n"
         "  COT KIEU=COT GM=1 MUY=1,1" + steel +
         "  DAM KIEU=DAM GM=1 MUY=1,1" + steel +
         "  DAMGIU KIEU=DAM GM=1 MUY=1,0.1" + steel +
         "  LO KIEU=DAN GM=1 MUY=1,1 AGY=3 LDG=400,120" + steel +
         "  DANCU KIEU=DAN GM=1 MUY=1,1 AGY=0 LDG=120,400" + steel +
         "  DANMOI KIEU=DAN GM=1 MUY=1,1 AGY=0 LDG=400,120" + steel +
         "  DANHOP KIEU=DAN GM=1 MUY=1,1 AGY=0 LDG=400,150" + steel +
         "  DANDAI KIEU=DAN GM=1 MUY=1,1 AGY=0 LDG=1000,120" + steel +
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
      // A box column 12 x 30 of 0.5 plates (A = 41, I3 = 4643.42, I2 = 1103.42, i2 = 5.18774) over
      // 648.47: lambda_y 125.0, lambda_bar 3.953, phi_y = 0.44168; m = 1 at the foot (M = N I3 /
      // (15 A)): a closed section takes beta = 1, c = 1 / (1 + 0.6) = 0.625, N = c phi_y A R =
      // 23.768 T. At 1.05 of it 1.05 (with the open sections' beta = sqrt(0.5944 / 0.44168) = 1.160
      // it read 0.905); at 0.95 0.95. In plane phi_e(1.927, eta m = 1.323) = 0.492: 0.59.
      {{"BOX", "DANHOP", 648.47, 0.29057, -24.95656}, false, 1.05, "stability out of plane"},
      {{"BOX", "DANHOP", 648.47, 0.26290, -22.57974}, true, 0.95, "stability out of plane"},
      // A short compressed truss member L75x6 losing 3 cm2 to holes, 50 long: lambda 34.26, phi =
      // 0.92391. Strength on the net area 5.78 2100 = 12.138 T: 12.745 T reads 1.05 (on the gross
      // area 0.69, its stability 0.75); 11.531 T 0.95.
      {{"L75", "LO", 50, 0, -12.7449}, false, 1.05, "strength"},
      {{"L75", "LO", 50, 0, -11.5311}, true, 0.95, "strength"},
      // An IDH 60 cantilever 450 long (It = (2 19 1.78^3 + 56.44 1.2^3) / 3 = 103.946): alpha =
      // 1.54 It/Iy (450/60)^2 = 5.2199; the cantilever's psi = 1 + 0.16 alpha = 1.8352 (held at
      // both ends 2.0176), phi_1 = psi Iy/Ix (60/450)^2 E/R = 0.73274 = phi_b (0.80557 by the other
      // table). M = 1.05 phi_b W R at the root, q = 2 M / 450^2: 1.05 (0.955 by the other table);
      // 0.95 of it 0.95.
      {{"I60", "DAM", 450, 0, 0, -0.0408544, true}, false, 1.05, "lateral-torsional"},
      {{"I60", "DAM", 450, 0, 0, -0.0369635, true}, true, 0.95, "lateral-torsional"},
      // 4 x 8 bars (i = 1.1547) in tension under a truss definition's LDG=1000: the tension limit is
      // capped at 400: lambda 410 reads 1.025, lambda 390 0.975.
      {{"BAR", "DANDAI", 473.427, 0, 1.0}, false, 1.025, "slenderness"},
      {{"BAR", "DANDAI", 450.333, 0, 1.0}, true, 0.975, "slenderness"},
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
    notes.clear();
    for (const std::string& line : out.steelReport)
      if (line.find("LDG=1000") != std::string::npos) notes += line + "\n";
    EXPECT_NE(notes.find("tension slenderness limit taken as 400"), std::string::npos) << notes;
  }
}

TEST_F(SteelMemberChecks, AnUnboundedRatioIsNeverPrintedAsSmallAndNotesStandWhereTheyApply) {
  // A tube column (i = 3.3634) 6054 long: lambda 1800, lambda_bar 56.9, phi = 0: its stability
  // ratio has no bound. A truss member saved with LDG=120,400 in tension only: no compression
  // limit was lowered for it, and nothing says so.
  for (const bool kilonewtonMillimetre : {false, true}) {
    const Model m = ReadModel(MemberModel({{"TUBE", "COT", 6054.13, 0, -0.1}, {"BAR", "DANCU", 100, 0, 1.0}},
                                          kilonewtonMillimetre));
    DesignOutput out;
    SolverError error;
    ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
    std::string report;
    for (const std::string& line : out.steelReport) report += line + "\n";
    EXPECT_NE(report.find("Not OK    >999  stability in plane"), std::string::npos) << report;
    EXPECT_EQ(report.find(" 0.000  stability"), std::string::npos) << report;
    EXPECT_EQ(report.find("LDG="), std::string::npos) << report;
  }
}

// A mono-pitch truss in T and cm (chords 2 L100x8, posts 2 L75x6, X-braced panels of single
// L63x5 diagonals taking tension only) under its own weight, a roof load and a push; the
// diagonals' tension limit is 300.
constexpr char MonoTruss[] = R"(HETHONG
DONVI=T,CM BAITOAN=DAN PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0

NUT
  1 0 0 0
  2 300 0 0
  3 600 0 0
  4 900 0 0
  5 1200 0 0
  6 0 0 150
  7 300 0 190
  8 600 0 230
  9 900 0 270
  10 1200 0 310

PTTHANH
  1 1 2
  2 6 7
  3 2 3
  4 7 8
  5 3 4
  6 8 9
  7 4 5
  8 9 10
  9 1 6
  10 2 7
  11 3 8
  12 4 9
  13 5 10
  14 1 7
  15 2 6
  16 2 8
  17 3 7
  18 3 9
  19 4 8
  20 4 10
  21 5 9

DNVATLIEU
  THEP E=2100 P=0.3 TLR=7.85e-06 ALP=1.2E-5

DNTIETDIEN
  CH 2LDC,100x8,10
  PO 2LDC,75x6,10
  DI LDC,63x5

DNTHIETKE
TKTHEP TCVN338-2005
  TR KIEU=DAN GM=0.95 MUY=1,1 AGY=0 LDG=400,150 R=21000 RC=12180 FY=24000 PX=0.3 E=21000000
  XC KIEU=DAN GM=0.95 MUY=1,1 AGY=0 LDG=300,150 R=21000 RC=12180 FY=24000 PX=0.3 E=21000000

VLTHANH
  TC VL=THEP

TDTHANH
  1,2,3,4,5,6,7,8 TD=CH
  9,10,11,12,13 TD=PO
  14,15,16,17,18,19,20,21 TD=DI

DKBIEN
  1 BIENC=111000
  5 BIENC=011000

MCTHANH
  TC MATCAT=3

DBTHANH
  14,15,16,17,18,19,20,21 DB=KEO

TAITRONG 3
THTAI 1 TL
TAITHANH
  TC TL=0,0,-1
THTAI 2 ROOF
TAINUT
  7,8,9 F=0,0,-1.2,0,0,0
  6,10 F=0,0,-0.6,0,0,0
THTAI 3 WIND
TAINUT
  6 F=0.9,0,0,0,0,0

TKTHANH
  1,2,3,4,5,6,7,8,9,10,11,12,13 TK=TR
  14,15,16,17,18,19,20,21 TK=XC

TOHOPTAI
KTH=3
   1=TT
   1  1,1.00  2,1.00
   2  1,1.00  2,0.90  3,0.90

KETTHUC
)";

TEST_F(SteelMemberChecks, TensionOnlyDiagonalsAreNeverCheckedAsCompressed) {
  // The diagonals slack in a state carry a trace of compression at their lower end from their own
  // weight; they are held to the tension limit 300 alone, lambda = l / i_min (i_min = sqrt(9.31 /
  // 6.13) = 1.23237), and no stability check: 14 and 17 (l 355.11) 0.961, 15 (335.41) 0.907 pass;
  // 16 and 19 (378.02) 1.023, 18 and 21 (403.61) 1.092, 20 (431.39) 1.167 fail.
  const Model m = ReadModel(MonoTruss);
  FrameModel frame;
  FrameResults results;
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(m, frame, error)) << error.english;
  const std::vector<LoadCombination> combinations = BuildCombinations(m);
  ASSERT_TRUE(AnalyseFrame(frame, results, error)) << error.english;
  DesignOutput out;
  ASSERT_TRUE(DesignMembers(m, frame, results, combinations, out, error)) << error.english;
  // Some diagonal is slack with compression at an end in the self-weight case.
  bool traceOfCompression = false;
  for (std::size_t d = 13; d < 21; ++d)
    traceOfCompression = traceOfCompression || (!results.cases[0].members[d].active &&
                                                results.cases[0].members[d].forces.front()[0] < 0.0);
  EXPECT_TRUE(traceOfCompression);
  const std::vector<Finding> found = Findings(out);
  ASSERT_EQ(found.size(), 21u);
  const double length[8] = {355.106, 335.410, 378.021, 355.106, 403.609, 378.021, 431.393, 403.609};
  for (std::size_t d = 0; d < 8; ++d) {
    const double ratio = length[d] / std::sqrt(9.31 / 6.13) / 300.0;
    const Finding& f = found[13 + d];
    EXPECT_EQ(f.passed, ratio <= 1.0) << "member " << 14 + d;
    EXPECT_NEAR(f.ratio, ratio, 0.0015) << "member " << 14 + d;
    EXPECT_EQ(f.check, "slenderness") << "member " << 14 + d;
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
  // A cantilever takes psi = 1 + 0.16 alpha up to alpha 28, 4 + 0.05 alpha above; a beam whose
  // supports are not known the smaller psi. l0 = 300 (alpha 5.5341): psi = 1.88546, phi_1 =
  // 0.89749, phi_b = 0.86847 (below the 0.88419 held at both ends). l0 = 850 (alpha 44.427): psi
  // = 6.22133, phi_1 = phi_b = 0.36888 (above the 0.28898 held at both ends).
  EXPECT_NEAR(LateralTorsionalFactor(alphaPerL2, phiPerL2, 300.0, r, BeamSupport::Cantilever), 0.86847, 1e-4);
  EXPECT_NEAR(LateralTorsionalFactor(alphaPerL2, phiPerL2, 300.0, r, BeamSupport::NotKnown), 0.86847, 1e-4);
  EXPECT_NEAR(LateralTorsionalFactor(alphaPerL2, phiPerL2, 850.0, r, BeamSupport::Cantilever), 0.36889, 1e-4);
  EXPECT_NEAR(LateralTorsionalFactor(alphaPerL2, phiPerL2, 850.0, r, BeamSupport::NotKnown), 0.28898, 1e-4);
  // c_max of an I with rho = 0.5, It/(A h^2) = 0.001, lambda_y = 100, e/h = 1: mu = 8 + 0.156 0.001
  // 1e4 = 9.56, delta = 0.20921, c_max = 2 / (1.20921 + sqrt(0.62536 + 1.67364)) = 0.73382.
  EXPECT_NEAR(OpenSectionMaxC(0.5, 0.001, 1.0, 100.0), 0.73382, 1e-4);
  // The out-of-plane c at m >= 10 takes phi_b: 1 / (1 + m phi_y / phi_b).
  EXPECT_NEAR(OutOfPlaneFactor(12.0, false, 100.0, 0.5, r, 0.5), 1.0 / 13.0, 1e-12);
  EXPECT_NEAR(OutOfPlaneFactor(12.0, false, 100.0, 0.5, r), 1.0 / 7.0, 1e-12);
}

}  // namespace
}  // namespace quorvat::solver
