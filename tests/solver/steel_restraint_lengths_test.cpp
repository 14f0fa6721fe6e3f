// Steel members whose check depends on how they are held: closed sections of equal inertias bent
// in one plane and slender in the other, and members in line joined at joints that hold nothing
// across them (one buckling and lateral-torsional length up to a held end). Each member at 1.05 of
// its capacity by hand beside a twin at 0.95, in tonnes and centimetres and again in kilonewtons
// and millimetres (R = 2300 kG/cm2, E = 2.1e6 kG/cm2, GM = 1, no self weight).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "DesignTestSupport.h"
#include "core/Numbers.h"
#include "solver/ReportLanguage.h"

namespace quorvat::solver {
namespace {

// Members in line in the XZ plane of a plane frame, joint to joint, given in T and cm.
struct Line {
  const char* section;
  const char* definition;
  std::vector<std::array<double, 2>> joints;  // (x, z), cm
  std::vector<const char*> restraints;        // per joint: a BIENC= pattern, or "" for none
  std::vector<std::array<double, 6>> loads;   // per joint: F= in T and T cm (none when empty)
  double qz = 0.0;                            // T/cm along Z on every member
  // Members of the line's section without a design, from one of its joints (an index) to a joint
  // of their own at (x, z) with a BIENC= pattern: beams framing into a column.
  struct Branch {
    std::size_t at;
    std::array<double, 2> end;
    const char* restraint;
  };
  std::vector<Branch> branches;
};

// A unit system of the model file: its name, and what one centimetre and one tonne are in it.
struct Units {
  const char* name;    // DONVI=
  double length;       // units per cm
  double force;        // units per T
};
constexpr Units TonneCentimetre{"T,CM", 1.0, 1.0};
constexpr Units KilonewtonMillimetre{"KN,MM", 10.0, 10.0};
constexpr Units TonneMetre{"T,M", 0.01, 1.0};
constexpr Units KilonewtonMetre{"KN,M", 0.01, 10.0};

// The model of the lines, each 3000 cm to the right of the one before, in the given units. The
// sections: a tube 18/17, square boxes 20 x 20 and 20 x 20.05 (along local axis 2) of 0.5 plates,
// a square box 26 x 26 of 1 plates, rolled IDH 30 and 36.
std::string LinesModel(const std::vector<Line>& lines, const Units& units) {
  const double k = units.length, f = units.force;
  const auto n = [](double v) { return RealText(v); };
  std::string joints, members, restraints, loads, memberLoads, sections, designs;
  int joint = 0, member = 0;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const Line& line = lines[l];
    for (std::size_t j = 0; j < line.joints.size(); ++j) {
      ++joint;
      joints += "  " + std::to_string(joint) + " " + n((3000.0 * static_cast<double>(l) + line.joints[j][0]) * k) +
                " 0 " + n(line.joints[j][1] * k) + "\n";
      if (line.restraints[j][0] != '\0') restraints += "  " + std::to_string(joint) + " BIENC=" + line.restraints[j] + "\n";
      if (j < line.loads.size() && line.loads[j] != std::array<double, 6>{}) {
        const auto& p = line.loads[j];
        loads += "  " + std::to_string(joint) + " F=" + n(p[0] * f) + "," + n(p[1] * f) + "," + n(p[2] * f) + "," +
                 n(p[3] * f * k) + "," + n(p[4] * f * k) + "," + n(p[5] * f * k) + "\n";
      }
      if (j == 0) continue;
      ++member;
      const std::string number = std::to_string(member);
      members += "  " + number + " " + std::to_string(joint - 1) + " " + std::to_string(joint) + "\n";
      sections += "  " + number + " TD=" + line.section + "\n";
      designs += "  " + number + " TK=" + line.definition + "\n";
      if (line.qz != 0.0) memberLoads += "  " + number + " QT=0,1,0,0," + n(line.qz * f / k) + "\n";
    }
    const int first = joint - static_cast<int>(line.joints.size()) + 1;
    for (const Line::Branch& b : line.branches) {
      ++joint;
      ++member;
      joints += "  " + std::to_string(joint) + " " + n((3000.0 * static_cast<double>(l) + b.end[0]) * k) + " 0 " +
                n(b.end[1] * k) + "\n";
      restraints += "  " + std::to_string(joint) + " BIENC=" + b.restraint + "\n";
      members += "  " + std::to_string(member) + " " + std::to_string(first + static_cast<int>(b.at)) + " " +
                 std::to_string(joint) + "\n";
      sections += "  " + std::to_string(member) + " TD=" + line.section + "\n";
    }
  }
  const auto box = [&](double height) {
    return "HP," + n(20 * k) + "," + n(19 * k) + "," + n(0.5 * k) + "," + n(height * k);
  };
  const std::string steel = " R=23000 RC=13340 FY=24000 PX=0.3 E=21000000\n";
  return std::string("HETHONG\nDONVI=") + units.name +
         " BAITOAN=PHANG PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n\nNUT\n" + joints + "\nPTTHANH\n" + members +
         "\nDNVATLIEU\n  THEP E=" + n(2100.0 * f / (k * k)) + " P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  TUBE TR," +
         n(18 * k) + "," + n(17 * k) + "\n  SQBOX " + box(20) + "\n  DEEPBOX " + box(20.05) +
         "\n  BOX26 HP," + n(26 * k) + "," + n(24 * k) + "," + n(1 * k) + "," + n(26 * k) +
         "\n  I30 IDH,30\n  I36 IDH,36\n\nDNTHIETKE\nTKTHEP TCVN338-2005\n"
         "  OUT KIEU=DAN GM=1 MUY=0.5,1 AGY=0 LDG=400,150" + steel +
         "  EQ KIEU=DAN GM=1 MUY=1,1 AGY=0 LDG=400,150" + steel +
         "  IP KIEU=DAN GM=1 MUY=1,0.2 AGY=0 LDG=400,150" + steel +
         "  IN KIEU=DAN GM=1 MUY=1,0.5 AGY=0 LDG=400,150" + steel +
         "  B KIEU=DAM GM=1 MUY=1,1" + steel +
         "  BH KIEU=DAM GM=1 MUY=1,0.5" + steel +
         "\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n" + sections + "\nDKBIEN\n" + restraints +
         "\nMCTHANH\n  TC MATCAT=3\n\nTAITRONG 1\nTHTAI 1 TINH TAI\nTAINUT\n" + loads +
         (memberLoads.empty() ? "" : "TAITHANH\n" + memberLoads) + "\nTKTHANH\n" + designs + "\nKETTHUC\n";
}

// What the check found for each member: passed, the largest ratio over its stations and the check
// behind it, from the English report; and the notes under its stations.
struct Finding {
  bool passed = true;
  double ratio = 0.0;
  std::string check;
  std::string notes;
};
std::vector<Finding> Findings(const DesignOutput& out) {
  std::vector<Finding> findings;
  const std::regex station(
      R"(^\s*(\d+)?\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+[-0-9.]+\s+(Not OK|OK)\s+([0-9.]+)\s+(.+)$)");
  for (const std::string& line : out.steelReport) {
    std::smatch m;
    if (!std::regex_match(line, m, station)) {
      if (!findings.empty()) findings.back().notes += line + "\n";
      continue;
    }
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

class SteelRestraints : public ::testing::Test {
 protected:
  void SetUp() override { SetReportLanguage(ReportLanguage::English); }
  void TearDown() override { SetReportLanguage(ReportLanguage::Both); }

  // A form of the model the lines are checked in: its units, and whether it went through File >
  // Save first (joint coordinates kept to three decimals of the length unit).
  struct Form {
    Units units;
    bool saved = false;
  };
  static std::vector<Form> TypedForms() { return {{TonneCentimetre}, {KilonewtonMillimetre}}; }

  // Checks the lines in each form against the expected finding of each member.
  void ExpectFindings(const std::vector<Line>& lines, const std::vector<Finding>& expected,
                      const std::vector<Form>& forms = TypedForms()) {
    for (const Form& form : forms) {
      Model m = test::ReadModelText(LinesModel(lines, form.units), "RESTRAINTS.QVM");
      if (form.saved) m = test::SavedAndRead(m, "RESTRAINTS_SAVED.QVM");
      DesignOutput out;
      SolverError error;
      ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
      const std::vector<Finding> found = Findings(out);
      ASSERT_EQ(found.size(), expected.size());
      for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string what = "member " + std::to_string(i + 1) + " " + form.units.name + (form.saved ? " saved" : "");
        EXPECT_EQ(found[i].passed, expected[i].passed) << what;
        EXPECT_NEAR(found[i].ratio, expected[i].ratio, 0.0015) << what;
        EXPECT_EQ(found[i].check, expected[i].check) << what;
        if (expected[i].notes.empty()) {
          EXPECT_EQ(found[i].notes.find("over the members in line"), std::string::npos) << what;
        } else {
          EXPECT_NE(found[i].notes.find(expected[i].notes), std::string::npos) << what << ":\n" << found[i].notes;
        }
      }
    }
  }
};

// A column pinned at its foot and head (the head free to move along it) under N at its head and
// end moments M that bend it uniformly about local axis 3 (m = M/N A/W3).
Line PinnedColumn(const char* section, const char* definition, double length, double n, double moment) {
  return {section, definition, {{0, 0}, {0, length}}, {"111000", "110000"},
          {{0, 0, 0, 0, moment, 0}, {0, 0, -n, 0, -moment, 0}}, 0.0, {}};
}

TEST_F(SteelRestraints, ClosedSectionsOfEqualInertiasTakeTheOutOfPlaneFactorAboutTheMoreSlenderAxis) {
  // MUY = 0.5, 1: lambda 65 in the plane of M3, 130 out of it; lambda_bar = 130 sqrt(2300/2.1e6) =
  // 4.3024, phi_y = 1.47 - 13 r - (0.371 - 27.3 r) 4.3024 + (0.0275 - 5.53 r) 4.3024^2 = 0.385164.
  // m = 1: a closed section's c = 1 / (1 + 0.6) = 0.625; N = c phi_y A R at 1.05 and 0.95.
  // - tube 18/17: A = 27.4889, I = 1053.170, i = 6.18982, l = 804.662, W = 117.019;
  // - box 20 x 20: A = 39, I = 2473.25, i = 7.96338, l = 1035.25, W = 247.325;
  // - box 20 x 20.05 (0.25 % deeper): A = 39.05, I3 = 2487.537, I2 = 2478.004, i2 = 7.96601,
  //   l = 1035.580, W3 = 248.133: the same check, and no jump from the square box.
  // Without c the tube read 0.656 and the square box as little at 1.05.
  const std::vector<Line> lines = {
      PinnedColumn("TUBE", "OUT", 804.6622, 15.980867, 68.02966),
      PinnedColumn("TUBE", "OUT", 804.6622, 14.45888, 61.55065),
      PinnedColumn("SQBOX", "OUT", 1035.25, 22.672898, 143.78396),
      PinnedColumn("SQBOX", "OUT", 1035.25, 20.513574, 130.09025),
      PinnedColumn("DEEPBOX", "OUT", 1035.5805, 22.701966, 144.2539),
      PinnedColumn("DEEPBOX", "OUT", 1035.5805, 20.539874, 130.51544),
  };
  const char* outOfPlane = "stability out of plane";
  ExpectFindings(lines, {{false, 1.05, outOfPlane, ""}, {true, 0.95, outOfPlane, ""}, {false, 1.05, outOfPlane, ""},
                         {true, 0.95, outOfPlane, ""}, {false, 1.05, outOfPlane, ""}, {true, 0.95, outOfPlane, ""}});
}

TEST_F(SteelRestraints, MembersInLineJoinedWhereNothingHoldsThemAreOneLength) {
  // IDH 30 (h 30, b 13.5, s 0.65, t 1.02, Ix 7080, Iy 337, W 472) simply supported over 600:
  // It = (2 13.5 1.02^3 + 27.96 0.65^3) / 3 = 12.1104, alpha = 1.54 It/Iy (600/30)^2 = 22.1365,
  // psi = 1.6 + 0.08 alpha = 3.37092, phi_b = psi Iy/Ix (30/600)^2 E/R = 0.366249. q = 8 M / 600^2
  // with M = 1.05 (0.95) phi_b W R: 0.009277328 (0.008393773) T/cm. Split at a bare mid-span joint
  // it is the same beam (each half's own 300 gave phi_b 0.866, 2.2 times too much). A support
  // across it at mid-span (UY) holds it there laterally (in its plane the span stays one length):
  // each half over 300 reads 1.05 0.366249 / 0.866431 = 0.444, as the split span does with the
  // out-of-plane factor 0.5.
  const Line span{"I30", "B", {{0, 0}, {600, 0}}, {"111000", "011000"}, {}, -0.009277328, {}};
  const Line spanTwin{"I30", "B", {{0, 0}, {600, 0}}, {"111000", "011000"}, {}, -0.008393773, {}};
  Line split = span, splitTwin = spanTwin, held = span;
  for (Line* l : {&split, &splitTwin, &held}) {
    l->joints = {{0, 0}, {300, 0}, {600, 0}};
    l->restraints = {"111000", "", "011000"};
  }
  held.restraints[1] = "010000";
  // The factors given still apply to the length: MUY = 1, 0.5 over the split span gives l0 = 300.
  Line halved = split;
  halved.definition = "BH";
  // IDH 36 (h 36, b 14.5, s 0.75, t 1.23, Ix 13380, Iy 516, W 743) a cantilever 340 long with a
  // load P at its tip: It = 22.7049, alpha = 1.54 It/Iy (340/36)^2 = 6.04428, psi = 1 + 0.16 alpha
  // = 1.96708, phi_b = 0.776524; P = 1.05 (0.95) phi_b W R / 340 = 4.098097 (3.707802) T. Split
  // in two at a bare joint: the root half reads the same, the tip half half of it (its own 170 as a
  // cantilever read 0.815 at the root's 1.05).
  const Line cantilever{"I36", "B", {{0, 0}, {340, 0}}, {"111111", ""}, {{}, {0, 0, -4.098097, 0, 0, 0}}, 0.0, {}};
  Line cantileverTwin = cantilever;
  cantileverTwin.loads[1][2] = -3.707802;
  Line splitCantilever = cantilever, splitCantileverTwin = cantileverTwin;
  for (Line* l : {&splitCantilever, &splitCantileverTwin}) {
    l->joints = {{0, 0}, {170, 0}, {340, 0}};
    l->restraints = {"111111", "", ""};
    l->loads = {{}, {}, l->loads[1]};
  }
  // A tube 18/17 pinned column 804.662 high (MUY = 1, 0.5: lambda 130 in plane), split at a bare
  // joint half way up: N = 1.05 (0.95) phi A R = 25.569388 (23.134208) T; each half alone read
  // lambda 65.
  const Line column{"TUBE", "IN", {{0, 0}, {0, 402.3311}, {0, 804.6622}}, {"111000", "", "110000"},
                    {{}, {}, {0, 0, -25.569388, 0, 0, 0}}, 0.0, {}};
  Line columnTwin = column;
  columnTwin.loads[2][2] = -23.134208;
  const char* torsional = "lateral-torsional";
  const char* inPlane = "stability in plane";
  ExpectFindings({span, spanTwin, split, splitTwin, held, cantilever, cantileverTwin, splitCantilever,
                  splitCantileverTwin, column, columnTwin, halved},
                 {{false, 1.05, torsional, ""},
                  {true, 0.95, torsional, ""},
                  {false, 1.05, torsional, "over the members in line 3, 4 (the joints"},
                  {false, 1.05, torsional, "over the members in line 3, 4"},
                  {true, 0.95, torsional, "over the members in line 5, 6"},
                  {true, 0.95, torsional, "over the members in line 5, 6"},
                  {true, 0.444, torsional, "out of plane over member 7 (a joint between them holds"},
                  {true, 0.444, torsional, "out of plane over member 8 (a joint between them holds"},
                  {false, 1.05, torsional, ""},
                  {true, 0.95, torsional, ""},
                  {false, 1.05, torsional, "over the members in line 11, 12"},
                  {true, 0.525, torsional, "over the members in line 11, 12"},
                  {true, 0.95, torsional, "over the members in line 13, 14"},
                  {true, 0.475, torsional, "over the members in line 13, 14"},
                  {false, 1.05, inPlane, "over the members in line 15, 16"},
                  {false, 1.05, inPlane, "over the members in line 15, 16"},
                  {true, 0.95, inPlane, "over the members in line 17, 18"},
                  {true, 0.95, inPlane, "over the members in line 17, 18"},
                  {true, 0.444, torsional, "over the members in line 19, 20"},
                  {true, 0.444, torsional, "over the members in line 19, 20"}});
}

TEST_F(SteelRestraints, SquareBoxesAtEqualSlendernessAreCheckedInBothPlanesInEveryUnitSystem) {
  // MUY = 1, 1: lambda 100 about both axes; lambda_bar = 100 sqrt(2300/2.1e6) = 3.30950, phi =
  // 0.561768; m = 3: a closed section's c = 1 / (1 + 0.7 3) = 1/3.1; N = c phi A R at 1.05 (0.95),
  // M = 3 N W / A.
  // - box 26 x 26 of 1 plates: A = 100, I = 10433.333, i = 10.21437, l = 1021.4369, W = 802.564;
  // - box 20 x 20 of 0.5 plates: A = 39, I = 2473.25, i = 7.96338, l = 796.3458, W = 247.325.
  // In metres h - 2 t and b differ by round-off (0.26 - 2 x 0.01): the slendernesses are equal
  // within it, and the check out of the moment's plane is made as in centimetres (T,m and kN,m read
  // 0.940, the check in the plane, at 1.05).
  const std::vector<Line> lines = {
      PinnedColumn("BOX26", "EQ", 1021.4369, 43.763547, 1053.691564),
      PinnedColumn("BOX26", "EQ", 1021.4369, 39.595590, 953.339986),
      PinnedColumn("SQBOX", "EQ", 796.3458, 17.067783, 324.714581),
      PinnedColumn("SQBOX", "EQ", 796.3458, 15.442280, 293.789383),
  };
  const char* outOfPlane = "stability out of plane";
  ExpectFindings(lines,
                 {{false, 1.05, outOfPlane, ""}, {true, 0.95, outOfPlane, ""}, {false, 1.05, outOfPlane, ""},
                  {true, 0.95, outOfPlane, ""}},
                 {{TonneCentimetre}, {TonneMetre}, {KilonewtonMetre}, {KilonewtonMillimetre}, {TonneMetre, true}});
}

TEST_F(SteelRestraints, MembersTypedInLineStayInLineOnceSaved) {
  // Inclined members split at bare joints, with joints off the grid of the file's three decimals:
  // - the tube 18/17 pinned column of 804.6622 (MUY = 1, 0.5: lambda 130 in plane), leaning 17
  //   degrees from the upright and split at a third of its height, its head held across (UX) and
  //   loaded upright by P = N cos 17: N = 1.05 (0.95) phi A R = 25.569388 (23.134208) T over the
  //   whole length;
  // - the IDH 36 cantilever of 340 rising at 17 degrees, split half way, bent uniformly by a moment
  //   at its tip (no axial force however its joints were rounded): M = 1.05 (0.95) phi_b W R =
  //   4.098097 (3.707802) T x 340 over both halves.
  // Saved to three decimals (0.05 mm in cm, 0.5 mm in metres), each joint stands a little off the
  // line of its neighbours: the lengths stay one, typed or saved, in T,cm and in T,m (the saved
  // rafter read 0.487 where the typed one read 1.066).
  const double c = std::cos(17.0 * std::numbers::pi / 180.0), s = std::sin(17.0 * std::numbers::pi / 180.0);
  const auto column = [&](double n) {
    const double l = 804.6622;
    return Line{"TUBE", "IN", {{0, 0}, {s * l / 3, c * l / 3}, {s * l, c * l}}, {"111000", "", "110000"},
                {{}, {}, {0, 0, -n * c, 0, 0, 0}}, 0.0, {}};
  };
  const auto cantilever = [&](double p) {
    return Line{"I36", "B", {{0, 0}, {c * 170, s * 170}, {c * 340, s * 340}}, {"111111", "", ""},
                {{}, {}, {0, 0, 0, 0, p * 340, 0}}, 0.0, {}};
  };
  const char* inPlane = "stability in plane";
  const char* torsional = "lateral-torsional";
  ExpectFindings({column(25.569388), column(23.134208), cantilever(4.098097), cantilever(3.707802)},
                 {{false, 1.05, inPlane, "over the members in line 1, 2 (the joints"},
                  {false, 1.05, inPlane, "over the members in line 1, 2"},
                  {true, 0.95, inPlane, "over the members in line 3, 4"},
                  {true, 0.95, inPlane, "over the members in line 3, 4"},
                  {false, 1.05, torsional, "over the members in line 5, 6"},
                  {false, 1.05, torsional, "over the members in line 5, 6"},
                  {true, 0.95, torsional, "over the members in line 7, 8"},
                  {true, 0.95, torsional, "over the members in line 7, 8"}},
                 {{TonneCentimetre}, {TonneCentimetre, true}, {TonneMetre}, {TonneMetre, true},
                  {KilonewtonMillimetre, true}});
}

TEST_F(SteelRestraints, AJointHeldInOnePlaneOnlyGivesPiecesInThatPlaneAlone) {
  // IDH 30 (A 46.5, I3 7080, I2 337: i3 12.33929, i2 2.69208) pinned columns split half way, N at
  // the head, R = 2300, E = 2.1e6:
  // - 1200 high, MUY = 1, 0.2, the middle joint held only out of the plane (UY): in the plane
  //   lambda = 1200 / i3 = 97.250 over the whole column, phi = 0.580070, N = 1.05 (0.95) phi A R =
  //   65.140386 (58.936540) T (its half alone read 0.705 at 1.05);
  // - 300 high, MUY = 1, 1, the middle joint held only in the plane, by a support along X or by a
  //   beam lying in the plane (held along X 300 away, carrying nothing): out of it lambda = 300 / i2 = 111.438 over the
  //   whole column, phi = 0.489449, N = 54.963928 (49.729268) T (its half read 0.617);
  // - the IDH 30 span over 600 (MUY = 1, 1) under q, split half way where a support along it (UX)
  //   holds nothing across it: phi_b over 600, q = 0.009277328 (0.008393773) T/cm.
  const auto column = [](const char* definition, double height, const char* middle, double n) {
    return Line{"I30", definition, {{0, 0}, {0, height / 2}, {0, height}}, {"111000", middle, "110000"},
                {{}, {}, {0, 0, -n, 0, 0, 0}}, 0.0, {}};
  };
  Line beamHeld = column("EQ", 300, "", 54.963928), beamHeldTwin = column("EQ", 300, "", 49.729268);
  beamHeld.branches = beamHeldTwin.branches = {{1, {300, 150}, "100000"}};
  Line span{"I30", "B", {{0, 0}, {300, 0}, {600, 0}}, {"111000", "100000", "011000"}, {}, -0.009277328, {}};
  Line spanTwin = span;
  spanTwin.qz = -0.008393773;
  const char* inPlane = "stability in plane";
  const char* outOfPlane = "stability out of plane";
  const char* torsional = "lateral-torsional";
  ExpectFindings({column("IP", 1200, "010000", 65.140386), column("IP", 1200, "010000", 58.936540),
                  column("EQ", 300, "100000", 54.963928), column("EQ", 300, "100000", 49.729268), beamHeld,
                  beamHeldTwin, span, spanTwin},
                 {{false, 1.05, inPlane, "in plane over the members in line 1, 2, "},
                  {false, 1.05, inPlane, "out of plane over member 2 (a joint between them holds"},
                  {true, 0.95, inPlane, "in plane over the members in line 3, 4"},
                  {true, 0.95, inPlane, "in plane over the members in line 3, 4"},
                  {false, 1.05, outOfPlane, "in plane over member 5, "},
                  {false, 1.05, outOfPlane, "in plane over member 6"},
                  {true, 0.95, outOfPlane, "out of plane over the members in line 7, 8"},
                  {true, 0.95, outOfPlane, "out of plane over the members in line 7, 8"},
                  {false, 1.05, outOfPlane, "out of plane over the members in line 9, 10 ("},
                  {false, 1.05, outOfPlane, "in plane over member 10"},
                  {true, 0.95, outOfPlane, "out of plane over the members in line 12, 13"},
                  {true, 0.95, outOfPlane, "out of plane over the members in line 12, 13"},
                  {false, 1.05, torsional, "over the members in line 15, 16 (the joints"},
                  {false, 1.05, torsional, "over the members in line 15, 16"},
                  {true, 0.95, torsional, "over the members in line 17, 18"},
                  {true, 0.95, torsional, "over the members in line 17, 18"}},
                 {{TonneCentimetre}, {TonneCentimetre, true}, {KilonewtonMillimetre}, {TonneMetre, true}});
}

// What may meet the middle joint of a pinned column, along global X or Y: how it holds the column
// across in that direction.
enum class MidJoint {
  Support, Purlin, Stub, Bracket, SoftSpring, ShortSpring, StiffSpring,
  // an IDH 20 to a joint held only in the other horizontal direction, or only vertically (a roller)
  FarHeldAcrossOnly, FarOnRoller,
  // a pinned tie to the middle of an equal column beside it, loaded alike: both sway together;
  // the same with the twin's middle tied on by a pinned IDH 20 to a joint held both ways: held
  TieToTwin, TieToHeldTwin,
  // a triangle from the middle joint to a knee and back to the column's own head
  KneeToOwnHead,
  // the middle joint stands 3 mm off the column's line, nothing else there
  Crooked,
  // a level IDH 20 pinned at both ends (a truss member) from the middle joint to a support 1000
  // along the other direction and 55.6 along this one: it holds across by its axial stiffness alone
  SkewTie,
};
struct HoldCase {
  MidJoint what;
  bool alongY;  // along Y (else X); the support across the other direction holds the column there
};

// Pinned tube 14/13 columns of 640 in a space frame (T and cm, the base held against twisting,
// the head along X and Y), one every 1000 cm, each with N = `load` at its head and something at its
// middle joint (320 up) along X or Y: a support across it, an IDH 20 of 100 to a joint held across
// (a purlin, free to follow the column down), to a joint of nothing (a stub), the same with 0.05 T at its tip (a bracket), or a spring
// of 1e-4, 0.10 or 0.13 T/cm. A support across the other direction holds the middle joint there.
std::string HoldModel(const std::vector<HoldCase>& cases, double load, const Units& units) {
  const double k = units.length, f = units.force;
  const auto n = [](double v) { return RealText(v); };
  std::string joints, members, sections, designs, restraints, springs, loads, behaviours;
  int joint = 0, member = 0;
  const auto addJoint = [&](double x, double y, double z) {
    joints += "  " + std::to_string(++joint) + " " + n(x * k) + " " + n(y * k) + " " + n(z * k) + "\n";
    return joint;
  };
  const auto addMember = [&](int a, int b, const char* section, bool designed) {
    ++member;
    members += "  " + std::to_string(member) + " " + std::to_string(a) + " " + std::to_string(b) + "\n";
    sections += "  " + std::to_string(member) + " TD=" + section + "\n";
    if (designed) designs += "  " + std::to_string(member) + " TK=C\n";
  };
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const HoldCase& hc = cases[c];
    const double x = 1000.0 * static_cast<double>(c);
    const double crook = hc.what == MidJoint::Crooked ? 0.3 : 0.0;
    const int base = addJoint(x, 0, 0), mid = addJoint(x + (hc.alongY ? 0.0 : crook), hc.alongY ? crook : 0.0, 320),
              head = addJoint(x, 0, 640);
    addMember(base, mid, "TUBE", true);
    addMember(mid, head, "TUBE", true);
    restraints += "  " + std::to_string(base) + " BIENC=111001\n  " + std::to_string(head) + " BIENC=110000\n";
    loads += "  " + std::to_string(head) + " F=0,0," + n(-load * f) + ",0,0,0\n";
    const std::string across = hc.alongY ? "100000" : "010000";
    if (hc.what != MidJoint::Crooked)
      restraints += "  " + std::to_string(mid) + " BIENC=" + (hc.what == MidJoint::Support ? "110000" : across) + "\n";
    const double dx = hc.alongY ? 0.0 : 100.0, dy = hc.alongY ? 100.0 : 0.0;
    switch (hc.what) {
      case MidJoint::Support: break;
      case MidJoint::Purlin:
      case MidJoint::Stub:
      case MidJoint::Bracket: {
        const int tip = addJoint(x + dx, dy, 320);
        addMember(mid, tip, "I20", false);
        if (hc.what == MidJoint::Purlin) restraints += "  " + std::to_string(tip) + " BIENC=110000\n";
        if (hc.what == MidJoint::Bracket) loads += "  " + std::to_string(tip) + " F=0,0," + n(-0.05 * f) + ",0,0,0\n";
        break;
      }
      case MidJoint::FarHeldAcrossOnly:
      case MidJoint::FarOnRoller: {
        const int tip = addJoint(x + dx, dy, 320);
        addMember(mid, tip, "I20", false);
        restraints += "  " + std::to_string(tip) + " BIENC=" +
                      (hc.what == MidJoint::FarOnRoller ? "001000" : across) + "\n";
        break;
      }
      case MidJoint::TieToTwin:
      case MidJoint::TieToHeldTwin: {
        const int twinBase = addJoint(x + dx, dy, 0), twinMid = addJoint(x + dx, dy, 320),
                  twinHead = addJoint(x + dx, dy, 640);
        addMember(twinBase, twinMid, "TUBE", false);
        addMember(twinMid, twinHead, "TUBE", false);
        restraints += "  " + std::to_string(twinBase) + " BIENC=111001\n  " + std::to_string(twinHead) +
                      " BIENC=110000\n  " + std::to_string(twinMid) + " BIENC=" + across + "\n";
        loads += "  " + std::to_string(twinHead) + " F=0,0," + n(-load * f) + ",0,0,0\n";
        addMember(mid, twinMid, "I20", false);
        behaviours += "  " + std::to_string(member) + " DB=DAN\n";
        if (hc.what == MidJoint::TieToHeldTwin) {
          const int far = addJoint(x + 2.0 * dx, 2.0 * dy, 320);
          addMember(twinMid, far, "I20", false);
          behaviours += "  " + std::to_string(member) + " DB=DAN\n";
          restraints += "  " + std::to_string(far) + " BIENC=110000\n";
        }
        break;
      }
      case MidJoint::KneeToOwnHead: {
        const int knee = addJoint(x + dx, dy, 480);
        addMember(mid, knee, "I20", false);
        addMember(knee, head, "I20", false);
        break;
      }
      case MidJoint::Crooked: break;
      case MidJoint::SkewTie: {
        const int far = addJoint(x + (hc.alongY ? 1000.0 : 55.6), hc.alongY ? 55.6 : 1000.0, 320);
        addMember(mid, far, "I20", false);
        behaviours += "  " + std::to_string(member) + " DB=DAN\n";
        restraints += "  " + std::to_string(far) + " BIENC=111000\n";
        break;
      }
      case MidJoint::SoftSpring:
      case MidJoint::ShortSpring:
      case MidJoint::StiffSpring: {
        const double t = hc.what == MidJoint::SoftSpring ? 1e-4 : hc.what == MidJoint::ShortSpring ? 0.10 : 0.13;
        const double kk = t * f / k;
        springs += "  " + std::to_string(mid) + " K=" + n(hc.alongY ? 0 : kk) + "," + n(hc.alongY ? kk : 0) + ",0,0,0,0\n";
        break;
      }
    }
  }
  return std::string("HETHONG\nDONVI=") + units.name +
         " BAITOAN=KHONGGIAN PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n\nNUT\n" + joints + "\nPTTHANH\n" + members +
         "\nDNVATLIEU\n  THEP E=" + n(2100.0 * f / (k * k)) + " P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  TUBE TR," +
         n(14 * k) + "," + n(13 * k) + "\n  I20 IDH,20\n\nDNTHIETKE\nTKTHEP TCVN338-2005\n"
         "  C KIEU=DAN GM=1 MUY=1,1 AGY=0 LDG=400,150 R=21500 RC=0 FY=24000 PX=0.3 E=21000000\n"
         "\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n" + sections + "\nDKBIEN\n" + restraints + springs +
         "\nMCTHANH\n  TC MATCAT=3\n\n" + (behaviours.empty() ? "" : "DBTHANH\n" + behaviours + "\n") +
         "TAITRONG 1\nTHTAI 1 P\nTAINUT\n" + loads + "\nTKTHANH\n" + designs +
         "\nKETTHUC\n";
}

TEST_F(SteelRestraints, OnlyWhatIsItselfHeldHoldsAMember) {
  // Tube 14/13: A = 21.20575, I = 483.7562, i = 4.776243; R = 2150 kG/cm2, E = 2.1e6. Over 640:
  // lambda_bar = 640 / i sqrt(R/E) = 4.28743, phi = 0.387312; over 320: lambda_bar = 2.14372, phi =
  // 0.788640. N = 1.05 (0.95) phi_640 A R = 18.541381 (16.775535) T. Held at mid-height in both
  // directions the column reads 1.05 0.387312 / 0.788640 = 0.516 (0.467); free across in one, it
  // runs over 640 there: 1.05 (0.95). A brace at mid-height needs 4 N / 640 = 0.1159 (0.1048) T/cm:
  // a spring of 0.13 holds, one of 0.10 or 1e-4 does not. A stub or a bracket whose far end meets
  // nothing holds nothing (the bracket's 0.05 T at 100 cm bends the column a little: 1.053 / 0.953);
  // a purlin pinned at its far end holds. What moves with the joint holds nothing either: a member
  // to a joint held only in another direction (across the other way, or vertically on a roller),
  // a pinned tie to an equal column beside it that sways with it (tied on from that column to a
  // held joint, the tie holds), a triangle back to the column's
  // own head (it turns about the head); the roller and the triangle take a little of the load off
  // the column. A middle joint 3 mm off the line is a bend, not a hold:
  // the column runs over 640, with the bending the crook itself gives (at most 0.1 more). A level
  // pinned IDH 20 at a skew, l = sqrt(1000^2 + 55.6^2) = 1001.5445, holds across with E A / l
  // (55.6 / l)^2 = 2100 x 26.8 / 1001.5445 x 0.0030819 = 0.17318 T/cm, 1.49 (1.65) times the need:
  // it holds, as a member that pushes as well as it pulls (at half of it, as one of a crossed pair
  // of tension-only braces counts, it would not).
  struct Row {
    MidJoint what;
    bool held;
    const char* note;  // in the lines under the stations (nothing named as holding nothing where empty)
    double above = 0.0015;  // how far above the hand ratio the bending of the frame may take it
    double below = 0.0015;  // how far below it what the member across carries itself may take it
  };
  const std::vector<Row> rows = {
      {MidJoint::Support, true, ""},
      {MidJoint::Purlin, true, "(member "},
      {MidJoint::Stub, false, "holding nothing: member ", 0.006},
      {MidJoint::Bracket, false, "holding nothing: member ", 0.006},
      {MidJoint::SoftSpring, false, "holding nothing: spring 0.000100 "},
      {MidJoint::ShortSpring, false, "holding nothing: spring 0.100 "},
      {MidJoint::StiffSpring, true, "(spring 0.130 "},
      {MidJoint::FarHeldAcrossOnly, false, "holding nothing: member "},
      {MidJoint::FarOnRoller, false, "holding nothing: member ", 0.0015, 0.02},
      {MidJoint::TieToTwin, false, "holding nothing: member "},
      {MidJoint::TieToHeldTwin, true, "(member "},
      {MidJoint::KneeToOwnHead, false, "holding nothing: member ", 0.01, 0.04},
      {MidJoint::Crooked, false, ", bending at joint ", 0.1},
      {MidJoint::SkewTie, true, "(member "},
  };
  std::vector<HoldCase> cases;
  for (const bool alongY : {false, true})
    for (const Row& r : rows) cases.push_back({r.what, alongY});
  for (const Units& units : {TonneCentimetre, KilonewtonMillimetre}) {
    for (const bool saved : {false, true}) {
      for (const double factor : {1.05, 0.95}) {
        const double load = factor * 0.387312 * 21.20575 * 2.15;
        Model m = test::ReadModelText(HoldModel(cases, load, units), "HOLDS.QVM");
        if (saved) m = test::SavedAndRead(m, "HOLDS_SAVED.QVM");
        DesignOutput out;
        SolverError error;
        ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
        const std::vector<Finding> found = Findings(out);
        ASSERT_EQ(found.size(), 2 * cases.size());
        for (std::size_t c = 0; c < cases.size(); ++c) {
          const Row& row = rows[c % rows.size()];
          for (std::size_t piece = 0; piece < 2; ++piece) {
            const Finding& f = found[2 * c + piece];
            const std::string what = std::string(units.name) + (saved ? " saved" : "") + " at " +
                                     FixedText(factor, 2) + ", column " + std::to_string(c + 1) + " piece " +
                                     std::to_string(piece + 1);
            const double ratio = row.held ? factor * 0.387312 / 0.788640 : factor;
            EXPECT_GE(f.ratio, ratio - row.below) << what;
            // Unheld, the length runs over both pieces.
            if (!row.held)
              EXPECT_NE(f.notes.find(row.what == MidJoint::Crooked ? "over the members " : "over the members in line"),
                        std::string::npos)
                  << what << ":\n" << f.notes;
            EXPECT_LE(f.ratio, ratio + row.above) << what;
            if (row.above < 0.05) EXPECT_EQ(f.passed, ratio <= 1.0) << what;
            if (row.note[0] == '\0') {
              EXPECT_EQ(f.notes.find("holding nothing"), std::string::npos) << what << ":\n" << f.notes;
            } else {
              EXPECT_NE(f.notes.find(row.note), std::string::npos) << what << ":\n" << f.notes;
            }
            if (row.held) {
              EXPECT_EQ(f.check, "stability in plane") << what;
            }
          }
        }
      }
    }
  }
}

// Two compressed lines of tube 14/13 crossing as an X in the XZ plane of a space frame, each 640
// long at 45 degrees (pinned bases, heads held along X and Y, N along each line from a load of
// N cos 45 at its head), held out of the plane at the crossing by one spring along Y of `share`
// times what one line needs there.
std::string CrossingModel(double share, double load, const Units& units) {
  const double k = units.length, f = units.force;
  const auto n = [](double v) { return RealText(v); };
  const double half = 320.0 / std::sqrt(2.0);
  const double need = 4.0 * load / 640.0;  // one line: 2 N / 320
  return std::string("HETHONG\nDONVI=") + units.name +
         " BAITOAN=KHONGGIAN PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n\nNUT\n"
         "  1 " + n(-half * k) + " 0 0\n  2 " + n(half * k) + " 0 " + n(2 * half * k) + "\n  3 " + n(half * k) +
         " 0 0\n  4 " + n(-half * k) + " 0 " + n(2 * half * k) + "\n  5 0 0 " + n(half * k) +
         "\n\nPTTHANH\n  1 1 5\n  2 5 2\n  3 3 5\n  4 5 4\n\nDNVATLIEU\n  THEP E=" + n(2100.0 * f / (k * k)) +
         " P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  TUBE TR," + n(14 * k) + "," + n(13 * k) +
         "\n\nDNTHIETKE\nTKTHEP TCVN338-2005\n"
         "  C KIEU=DAN GM=1 MUY=1,1 AGY=0 LDG=400,150 R=21500 RC=0 FY=24000 PX=0.3 E=21000000\n"
         "\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n  TC TD=TUBE\n\nDKBIEN\n  1,3 BIENC=111001\n  2,4 BIENC=110000\n"
         "  5 K=0," + n(share * need * f / k) + ",0,0,0,0\n\nMCTHANH\n  TC MATCAT=3\n\nTAITRONG 1\nTHTAI 1 P\nTAINUT\n"
         "  2,4 F=0,0," + n(-load / std::sqrt(2.0) * f) + ",0,0,0\n\nTKTHANH\n  TC TK=C\n\nKETTHUC\n";
}

TEST_F(SteelRestraints, OneSpringHoldingTwoLinesMustGiveBothTheirNeeds) {
  // Both lines kink the same way at the crossing, so the spring holds them only where it gives
  // the sum of their needs, 2 x 4 N / 640. At 1.5 times one line's need it holds neither: each runs
  // over 640 out of the plane, N = 1.05 (0.95) phi_640 A R as above; at 2.5 times it holds both,
  // each over 320: 1.05 (0.95) 0.387312 / 0.788640. In the plane the other line holds the crossing.
  for (const Units& units : {TonneCentimetre, KilonewtonMillimetre, TonneMetre}) {
    for (const bool saved : {false, true}) {
      for (const double factor : {1.05, 0.95}) {
        for (const double share : {1.5, 2.5}) {
          const double load = factor * 0.387312 * 21.20575 * 2.15;
          Model m = test::ReadModelText(CrossingModel(share, load, units), "CROSS.QVM");
          if (saved) m = test::SavedAndRead(m, "CROSS_SAVED.QVM");
          DesignOutput out;
          SolverError error;
          ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
          const std::vector<Finding> found = Findings(out);
          ASSERT_EQ(found.size(), 4u);
          const bool held = share > 2.0;
          const double ratio = held ? factor * 0.387312 / 0.788640 : factor;
          for (std::size_t i = 0; i < 4; ++i) {
            const std::string what = std::string(units.name) + (saved ? " saved" : "") + " at " +
                                     FixedText(factor, 2) + ", spring " + FixedText(share, 1) + ", member " +
                                     std::to_string(i + 1);
            // The X bends a little in its plane as its lines shorten: out of the plane c of the
            // stability check takes the lines up to 4 % above N / (phi A).
            EXPECT_GE(found[i].ratio, ratio - 0.0015) << what << ":\n" << found[i].notes;
            EXPECT_LE(found[i].ratio, ratio * 1.05) << what << ":\n" << found[i].notes;
            EXPECT_NE(found[i].notes.find(held ? "(spring " : "holding nothing: spring "), std::string::npos)
                << what << ":\n" << found[i].notes;
          }
        }
      }
    }
  }
}

TEST_F(SteelRestraints, ALineRunsOnThroughARidgeThatNothingHolds) {
  // A pitched pair of IDH 30 rafters at 5 degrees over a span of 600, on a pin and a roller, the
  // ridge held by nothing: out of the plane the line runs from eave to eave, l0 = 600 / cos 5 =
  // 602.2919, alpha = 1.54 It/Iy (l0/30)^2 = 22.30591, psi = 3.384473, phi_b = 0.364928. The
  // vertical load q along each rafter gives M = q 600^2 / (8 cos 5) at the ridge: M = 1.05 (0.95)
  // phi_b W R = 415.97455 (376.35793) T cm for q = 0.0092087032 (0.0083316839) T/cm. Cut at the
  // ridge each rafter read about half of it.
  const double rise = 300.0 * std::tan(5.0 * std::numbers::pi / 180.0);
  const Line pair{"I30", "B", {{0, 0}, {300, rise}, {600, 0}}, {"111000", "", "011000"}, {}, -0.0092087032, {}};
  Line twin = pair;
  twin.qz = -0.0083316839;
  const char* torsional = "lateral-torsional";
  ExpectFindings({pair, twin}, {{false, 1.05, torsional, ", bending at joint 2"},
                                {false, 1.05, torsional, ", bending at joint 2"},
                                {true, 0.95, torsional, ", bending at joint 5"},
                                {true, 0.95, torsional, ", bending at joint 5"}},
                 {{TonneCentimetre}, {TonneCentimetre, true}, {KilonewtonMillimetre}, {TonneMetre, true}});
}

// Three IDH 30 rafters of 1050 side by side 400 apart (along X, pinned at both ends, held there
// against twisting), each split at 350 and 700 where pinned purlins of tube 8/7 tie them to each
// other, under q along each rafter; `braced`: the bay between the first two braced by pinned
// diagonals of the same tube.
std::string PurlinModel(bool braced, double q, const Units& units) {
  const double k = units.length, f = units.force;
  const auto n = [](double v) { return RealText(v); };
  std::string joints, members, truss;
  const auto member = [&](int number, int a, int b) {
    members += "  " + std::to_string(number) + " " + std::to_string(a) + " " + std::to_string(b) + "\n";
  };
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 4; ++x)
      joints += "  " + std::to_string(10 * r + x + 1) + " " + n(350.0 * x * k) + " " + n(400.0 * r * k) + " 0\n";
  for (int r = 0; r < 3; ++r)
    for (int x = 0; x < 3; ++x) member(10 * r + x + 1, 10 * r + x + 1, 10 * r + x + 2);
  for (int r = 0; r < 2; ++r)
    for (int x = 1; x < 3; ++x) {
      member(100 + 10 * r + x, 10 * r + x + 1, 10 * (r + 1) + x + 1);
      truss += "  " + std::to_string(100 + 10 * r + x) + " DB=DAN\n";
    }
  if (braced)
    for (int x = 0; x < 3; ++x) {
      member(200 + x, x + 1, 10 + x + 2);
      truss += "  " + std::to_string(200 + x) + " DB=DAN\n";
    }
  return std::string("HETHONG\nDONVI=") + units.name +
         " BAITOAN=KHONGGIAN PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0\n\nNUT\n" + joints + "\nPTTHANH\n" + members +
         "\nDNVATLIEU\n  THEP E=" + n(2100.0 * f / (k * k)) + " P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  I30 IDH,30\n  T8 TR," +
         n(8 * k) + "," + n(7 * k) +
         "\n\nDNTHIETKE\nTKTHEP TCVN338-2005\n"
         "  B KIEU=DAM GM=1 MUY=1,1 AGY=0 LDG=120,400 R=21500 RC=0 FY=24000 PX=0.3 E=21000000\n"
         "\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n  TC TD=T8\n  1,2,3,11,12,13,21,22,23 TD=I30\n\nDKBIEN\n"
         "  1,4,11,14,21,24 BIENC=111100\n\nMCTHANH\n  TC MATCAT=3\n\nDBTHANH\n" + truss +
         "\nTAITRONG 1\nTHTAI 1 Q\nTAITHANH\n  1,2,3,11,12,13,21,22,23 QT=0,1,0,0," + n(-q * f / k) +
         "\n\nTKTHANH\n  1,2,3,11,12,13,21,22,23 TK=B\n\nKETTHUC\n";
}

TEST_F(SteelRestraints, PurlinsHoldRaftersOnlyWhereTheyLeadToABracedBay) {
  // IDH 30, It = 12.1104, R = 2150 kG/cm2: free over 1050, alpha = 1.54 It/Iy (1050/30)^2 = 67.79,
  // psi = 3.15 + 0.04 alpha - 2.7e-5 alpha^2 = 5.7376, phi_b = 0.217758, phi_b W R = 220.98070 T cm;
  // over 350, alpha = 7.532, psi = 2.2026, phi_1 = 0.75235, phi_b = 0.752351, 763.48550 T cm. The
  // middle piece of each rafter takes M = q 1050^2 / 8. Without a braced bay the three rafters sway
  // together with their purlins: each is free over 1050, q = 8 x 1.05 (0.95) x 220.98070 / 1050^2
  // reads 1.05 (0.95) (taken as held at the purlins it read 0.304). With one bay braced every
  // purlin joint holds each rafter through the bay: over 350, q from 763.48550 reads 1.05 (0.95).
  for (const Units& units : {TonneCentimetre, KilonewtonMillimetre}) {
    for (const bool saved : {false, true}) {
      for (const bool braced : {false, true}) {
        for (const double factor : {1.05, 0.95}) {
          const double q = 8.0 * factor * (braced ? 763.48550 : 220.98070) / (1050.0 * 1050.0);
          Model m = test::ReadModelText(PurlinModel(braced, q, units), "PURLINS.QVM");
          if (saved) m = test::SavedAndRead(m, "PURLINS_SAVED.QVM");
          DesignOutput out;
          SolverError error;
          ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
          const std::vector<Finding> found = Findings(out);
          ASSERT_EQ(found.size(), 9u);
          for (const std::size_t middle : {1u, 4u, 7u}) {
            const Finding& f = found[middle];
            const std::string what = std::string(units.name) + (saved ? " saved" : "") + (braced ? " braced" : " free") +
                                     " at " + FixedText(factor, 2) + ", rafter " + std::to_string(middle / 3 + 1);
            EXPECT_NEAR(f.ratio, factor, 0.0015) << what << ":\n" << f.notes;
            EXPECT_EQ(f.check, "lateral-torsional") << what;
            EXPECT_EQ(f.notes.find("holding nothing") == std::string::npos, braced) << what << ":\n" << f.notes;
          }
        }
      }
    }
  }
}

// A rafter of IDH 30 rising at 23.7 degrees over 600 (T,m), pinned at both ends and split at two
// bare joints, under its own share of a vertical load. Its first joint typed 1.95 mm off the chord,
// four decimals: the file keeps it 2.55 mm off, beyond the 2 mm of the in-line test, so it is off
// the line typed and saved alike; the line bends there by a trace and runs on, one length of
// sqrt(6^2 + 2.6338^2) = 6.553 M named as bending at that joint. Typed 1.0 mm off it is in line
// both ways: the same length over the members in line.
TEST_F(SteelRestraints, AModelAndItsSavedCopyJudgeTheSameMembersInLine) {
  const double q = -0.004;
  const Line off{"I30", "B", {{0, 0}, {198.05, 87.15}, {421.37, 184.97}, {600, 263.38}},
                 {"111000", "", "", "111000"}, {}, q, {}};
  Line near = off;
  near.joints[1] = {198.05, 87.05};
  const auto forms = std::vector<Form>{{TonneMetre}, {TonneMetre, true}};
  std::vector<std::vector<Finding>> seen;
  for (const Form& form : forms) {
    Model m = test::ReadModelText(LinesModel({off, near}, form.units), "NEAR.QVM");
    if (form.saved) m = test::SavedAndRead(m, "NEAR_SAVED.QVM");
    DesignOutput out;
    SolverError error;
    ASSERT_TRUE(test::AnalyseAndDesign(m, out, error)) << error.english;
    seen.push_back(Findings(out));
    ASSERT_EQ(seen.back().size(), 6u);
    const std::vector<Finding>& f = seen.back();
    for (std::size_t i = 0; i < 3; ++i)
      EXPECT_NE(f[i].notes.find("l = 6.553 M over the members 1, 2, 3, bending at joint 2"), std::string::npos)
          << f[i].notes;
    for (std::size_t i = 3; i < 6; ++i)
      EXPECT_NE(f[i].notes.find("l = 6.553 M over the members in line 4, 5, 6"), std::string::npos) << f[i].notes;
  }
  for (std::size_t i = 0; i < seen[0].size(); ++i) {
    EXPECT_NEAR(seen[0][i].ratio, seen[1][i].ratio, 0.0015) << "member " << i + 1;
    EXPECT_EQ(seen[0][i].check, seen[1][i].check) << "member " << i + 1;
  }
}

TEST_F(SteelRestraints, AnAxialForceOfRoundOffSizeAsksNoStabilityCheck) {
  // The IDH 30 span over 600 at 1.05 and 0.95 of phi_b W R, with an axial force far below 1e-9 A
  // R = 1.07e-7 T at its roller, pushing or pulling, as round-off leaves one: lateral-torsional
  // governs alike in both unit systems (a check out of the plane of the moment with c = 1 / (1 + m
  // phi_y / phi_b) at such an m read the same ratio and, for the push only, took the name).
  const Line push{"I30", "B", {{0, 0}, {600, 0}}, {"111000", "011000"}, {{}, {-1e-9, 0, 0, 0, 0, 0}}, -0.009277328, {}};
  Line pull = push, pushTwin = push, pullTwin = push;
  pull.loads[1][0] = 1e-9;
  pushTwin.qz = pullTwin.qz = -0.008393773;
  pullTwin.loads[1][0] = 1e-9;
  const char* torsional = "lateral-torsional";
  ExpectFindings({push, pull, pushTwin, pullTwin}, {{false, 1.05, torsional, ""},
                                                   {false, 1.05, torsional, ""},
                                                   {true, 0.95, torsional, ""},
                                                   {true, 0.95, torsional, ""}});
}

}  // namespace
}  // namespace quorvat::solver
