// A pin-jointed bay braced only by tension-only diagonals, under its own weight: both diagonals
// shorten and drop out, and the bay's sway, which no load acts along, is held at rest. Its results
// against an independent solution of the bay without the diagonals (a small direct stiffness
// computation of its three members, the diagonals' weight on their joints); a load along the sway
// brings back the diagonal it stretches, which then holds it as statics says; a load along a sway
// that no slack diagonal would hold is a mechanism, named with each bay's joints and slack braces.
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <cmath>
#include <string>
#include <vector>

#include "DesignTestSupport.h"
#include "core/Numbers.h"
#include "solver/CombinationStates.h"
#include "solver/ModelConversion.h"
#include "solver/ReportLanguage.h"
#include "solver/TextReports.h"

namespace quorvat::solver {
namespace {

// Joints 1 (0, 0) and 2 (400, 0) pinned, 3 (0, 300) and 4 (400, 300); posts 1-3 and 2-4 and the
// beam 3-4 L75x5, diagonals 1-4 and 2-3 L50x5 taking tension only; steel 7.85e-6 T/cm3; in T,cm
// or kN,mm. `push` (T) pushes joint 3 along X and `top` (T) weighs on joints 3 and 4. The
// combination TH1 is 1.1 times case 1.
std::string BayModel(bool kilonewtonMillimetre, double push, double top = 0.0) {
  const double k = kilonewtonMillimetre ? 10.0 : 1.0;
  const auto n = [](double v) { return RealText(v); };
  return std::string("HETHONG\nDONVI=") + (kilonewtonMillimetre ? "KN,MM" : "T,CM") +
         " BAITOAN=DAN PHANTICH=TH BAOCAO=CV,PL,NL NGAM=0\n\nNUT\n  1 0 0 0\n  2 " + n(400 * k) + " 0 0\n  3 0 0 " +
         n(300 * k) + "\n  4 " + n(400 * k) + " 0 " + n(300 * k) +
         "\n\nPTTHANH\n  1 1 3\n  2 2 4\n  3 3 4\n  4 1 4\n  5 2 3\n\nDNVATLIEU\n  THEP E=" + n(2100 / k) +
         " P=0.3 TLR=" + n(7.85e-6 / (k * k)) +
         " ALP=1.2E-5\n\nDNTIETDIEN\n  L75 LDC,75x5\n  L50 LDC,50x5\n\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n"
         "  1,2,3 TD=L75\n  4,5 TD=L50\n\nDKBIEN\n  1 BIENC=111000\n  2 BIENC=111000\n\nMCTHANH\n  TC MATCAT=3\n\n"
         "DBTHANH\n  4,5 DB=KEO\n\nTAITRONG 1\nTHTAI 1 TL\nTAITHANH\n  TC TL=0,0,-1\n" +
         (push != 0.0 || top != 0.0 ? "TAINUT\n  3 F=" + n(push * k) + ",0," + n(-top * k) + ",0,0,0\n  4 F=0,0," +
                                          n(-top * k) + ",0,0,0\n"
                                    : std::string()) +
         "\nTOHOPTAI\nKTH=3\n   1=TT\n   1  1,1.10\n\nKETTHUC\n";
}

// The bay without its diagonals by the direct stiffness method in the XZ plane (UX, UZ of each
// joint), every member's weight shared by its two joints, the diagonals' too; the sway that
// nothing holds is left out (the least-norm solution). Displacements of the joints and the
// members' axial forces from their stretch.
struct Independent {
  Eigen::VectorXd u;        // UX, UZ of joints 1..4
  Eigen::VectorXd reaction;  // the supports' forces on the structure, UX, UZ of joints 1..4
  std::vector<double> axial;  // members 1..3
};
Independent SolveWithoutDiagonals(const FrameModel& frame) {
  Eigen::MatrixXd k = Eigen::MatrixXd::Zero(8, 8);
  Eigen::VectorXd f = Eigen::VectorXd::Zero(8);
  const auto at = [&](int joint) { return Eigen::Vector2d(frame.joints[static_cast<std::size_t>(joint)].position.x(),
                                                          frame.joints[static_cast<std::size_t>(joint)].position.z()); };
  for (const MemberLinearLoad& q : frame.cases[0].linearLoads) {
    EXPECT_EQ(q.axes, LoadAxes::Global);
    EXPECT_EQ(q.direction, 2);
    const FrameMember& m = frame.members[static_cast<std::size_t>(q.member)];
    const double weight = q.startValue * (at(m.jointJ) - at(m.jointI)).norm();
    f(2 * m.jointI + 1) += weight / 2.0;
    f(2 * m.jointJ + 1) += weight / 2.0;
  }
  std::vector<Eigen::Vector4d> directions;
  for (std::size_t b = 0; b < 3; ++b) {
    const FrameMember& m = frame.members[b];
    const Eigen::Vector2d d = at(m.jointJ) - at(m.jointI);
    const double length = d.norm();
    const Eigen::Vector4d c(-d.x() / length, -d.y() / length, d.x() / length, d.y() / length);
    const int dofs[4] = {2 * m.jointI, 2 * m.jointI + 1, 2 * m.jointJ, 2 * m.jointJ + 1};
    for (int r = 0; r < 4; ++r)
      for (int s = 0; s < 4; ++s) k(dofs[r], dofs[s]) += m.E * m.A / length * c(r) * c(s);
    directions.push_back(c / length * m.E * m.A);
  }
  // Joints 1 and 2 (dofs 0..3) are pinned.
  const Eigen::MatrixXd free = k.bottomRightCorner(4, 4);
  Independent out;
  out.u = Eigen::VectorXd::Zero(8);
  out.u.tail(4) = free.completeOrthogonalDecomposition().solve(f.tail(4));
  out.reaction = k * out.u - f;
  for (std::size_t b = 0; b < 3; ++b) {
    const FrameMember& m = frame.members[b];
    const Eigen::Vector4d motion(out.u(2 * m.jointI), out.u(2 * m.jointI + 1), out.u(2 * m.jointJ), out.u(2 * m.jointJ + 1));
    out.axial.push_back(directions[b].dot(motion));
  }
  return out;
}

// The bay analysed, and its combination solved as one load state (the results' second case).
void SolveBay(const Model& model, FrameModel& frame, FrameResults& results, std::vector<LoadCombination>& combinations) {
  SolverError error;
  ASSERT_TRUE(BuildFrameModel(model, frame, error)) << error.english;
  ASSERT_TRUE(AnalyseFrame(frame, results, error)) << error.english;
  combinations = BuildCombinations(model);
  int states = 0;
  ASSERT_TRUE(SolveCombinationStates(frame, results, combinations, states, error)) << error.english;
  ASSERT_EQ(states, 1);
  ASSERT_EQ(results.cases.size(), 2u);
}

TEST(BracedBaySelfWeight, TheSwayIsHeldAtRestWithItsBracesSlackAsTheBayWithoutThemStands) {
  SetReportLanguage(ReportLanguage::English);
  for (const bool kilonewtonMillimetre : {false, true}) {
    SCOPED_TRACE(kilonewtonMillimetre ? "kN,mm" : "T,cm");
    const Model model = test::ReadModelText(BayModel(kilonewtonMillimetre, 0.0), "BAY.QVM");
    FrameModel frame;
    FrameResults results;
    std::vector<LoadCombination> combinations;
    ASSERT_NO_FATAL_FAILURE(SolveBay(model, frame, results, combinations));
    const Independent hand = SolveWithoutDiagonals(frame);
    double load = 0.0;
    for (int j = 0; j < 2; ++j) load += std::fabs(hand.reaction(2 * j + 1));
    const double scale = hand.u.cwiseAbs().maxCoeff();
    for (std::size_t c = 0; c < 2; ++c) {
      const double factor = c == 0 ? 1.0 : 1.1;  // the combination state: 1.1 times the weight
      const CaseResults& r = results.cases[c];
      for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_NEAR(r.displacements[j][0], factor * hand.u(2 * j), 1e-9 * scale) << "case " << c << " joint " << j + 1;
        EXPECT_NEAR(r.displacements[j][2], factor * hand.u(2 * j + 1), 1e-9 * scale) << "case " << c << " joint " << j + 1;
        EXPECT_NEAR(r.reactions[j][0], factor * hand.reaction(2 * j), 1e-9 * load) << "case " << c << " joint " << j + 1;
        EXPECT_NEAR(r.reactions[j][2], factor * hand.reaction(2 * j + 1), 1e-9 * load) << "case " << c << " joint " << j + 1;
      }
      // Posts and beam at mid-length carry what their stretch gives; the diagonals are out of work.
      for (std::size_t b = 0; b < 3; ++b) {
        EXPECT_TRUE(r.members[b].active);
        EXPECT_NEAR(r.members[b].forces[1][0], factor * hand.axial[b], 1e-9 * load) << "case " << c << " member " << b + 1;
      }
      for (std::size_t b = 3; b < 5; ++b) {
        EXPECT_FALSE(r.members[b].active) << "case " << c << " member " << b + 1;
        EXPECT_NEAR(r.members[b].forces[1][0], 0.0, 1e-9 * load) << "case " << c << " member " << b + 1;
      }
      // The sway held at rest is said, with its slack braces.
      ASSERT_EQ(r.heldMotions.size(), 1u) << "case " << c;
      EXPECT_EQ(r.heldMotions[0].joints, (std::vector<int>{3, 4})) << "case " << c;
      EXPECT_EQ(r.heldMotions[0].slackMembers, (std::vector<int>{4, 5})) << "case " << c;
    }
    // The posts carry the weight down: compression.
    EXPECT_LT(hand.axial[0], 0.0);
    const std::vector<std::string> lines = MemberForceReportLines(model, frame, results);
    std::string report;
    for (const std::string& line : lines) report += line + "\n";
    EXPECT_NE(report.find("The free motion of joints 3, 4 is held at rest (no load acts along it); slack braces: 4, 5"),
              std::string::npos)
        << report;
    EXPECT_NE(HeldMotionsNote(combinations, results).find("TH1: The free motion of joints 3, 4"), std::string::npos);
  }
  SetReportLanguage(ReportLanguage::Both);
}

TEST(BracedBaySelfWeight, ALoadAlongTheSwayBringsBackTheDiagonalThatHoldsItAsStaticsSays) {
  // Under the weight both diagonals shorten and drop out; a push P at the top along the sway
  // stretches diagonal 4 (1-4), which is put back and alone holds the sway: the beam carries P
  // across, and diagonal 4 takes P / cos = P 500 / 400 = 1.25 P in tension; diagonal 5 stays slack.
  // Small pushes beside heavy posts (50 T on each top) included; the combination TH1 takes 1.1 times
  // the same.
  const struct Case {
    double push, top;
  } cases[] = {{0.001, 0.0}, {0.02, 0.0}, {0.05, 5.0}, {1.0, 50.0}};
  for (const bool kilonewtonMillimetre : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kilonewtonMillimetre ? "kN,mm" : "T,cm") + " push " + RealText(c.push) + " top " +
                   RealText(c.top));
      const double k = kilonewtonMillimetre ? 10.0 : 1.0;  // T -> kN
      const Model model = test::ReadModelText(BayModel(kilonewtonMillimetre, c.push, c.top), "BAY.QVM");
      FrameModel frame;
      FrameResults results;
      std::vector<LoadCombination> combinations;
      ASSERT_NO_FATAL_FAILURE(SolveBay(model, frame, results, combinations));
      for (std::size_t s = 0; s < 2; ++s) {
        const double factor = s == 0 ? 1.0 : 1.1;
        const CaseResults& r = results.cases[s];
        EXPECT_TRUE(r.members[3].active) << "state " << s;
        EXPECT_FALSE(r.members[4].active) << "state " << s;
        EXPECT_NEAR(r.members[3].forces[1][0], factor * 1.25 * c.push * k, 1e-6 * factor * c.push * k) << "state " << s;
        EXPECT_NEAR(r.members[4].forces[1][0], 0.0, 1e-9 * k) << "state " << s;
        EXPECT_NEAR(r.members[2].forces[1][0], -factor * c.push * k, 1e-6 * factor * c.push * k) << "state " << s;
        EXPECT_NEAR(r.reactions[0][0] + r.reactions[1][0], -factor * c.push * k, 1e-9 * factor * c.push * k);
        EXPECT_TRUE(r.heldMotions.empty()) << "state " << s;
      }
    }
  }
}

// Bays side by side, each braced by one tension-only diagonal 2-3 (and its mirror 1-4 taken away),
// pushed at the top the way that shortens it: no set of members holds the sway, and the message
// names every bay the loads act along, with its slack braces.
TEST(BracedBaySelfWeight, ASwayNoSlackDiagonalWouldHoldIsAMechanismNamingEveryBay) {
  const auto bays = [](int count) {
    std::string joints, members, supports, loads;
    for (int b = 0; b < count; ++b) {
      const int j = 4 * b, m = 4 * b;
      const std::string x0 = std::to_string(1000 * b), x1 = std::to_string(1000 * b + 400);
      joints += "  " + std::to_string(j + 1) + " " + x0 + " 0 0\n  " + std::to_string(j + 2) + " " + x1 + " 0 0\n  " +
                std::to_string(j + 3) + " " + x0 + " 0 300\n  " + std::to_string(j + 4) + " " + x1 + " 0 300\n";
      members += "  " + std::to_string(m + 1) + " " + std::to_string(j + 1) + " " + std::to_string(j + 3) + "\n  " +
                 std::to_string(m + 2) + " " + std::to_string(j + 2) + " " + std::to_string(j + 4) + "\n  " +
                 std::to_string(m + 3) + " " + std::to_string(j + 3) + " " + std::to_string(j + 4) + "\n  " +
                 std::to_string(m + 4) + " " + std::to_string(j + 2) + " " + std::to_string(j + 3) + "\n";
      supports += "  " + std::to_string(j + 1) + " BIENC=111000\n  " + std::to_string(j + 2) + " BIENC=111000\n";
      loads += "  " + std::to_string(j + 3) + " F=0.01,0,0,0,0,0\n";
    }
    return "HETHONG\nDONVI=T,CM BAITOAN=DAN PHANTICH=TH BAOCAO=CV NGAM=0\n\nNUT\n" + joints + "\nPTTHANH\n" +
           members + "\nDNVATLIEU\n  THEP E=2100 P=0.3 TLR=7.85e-6 ALP=1.2E-5\n\nDNTIETDIEN\n  L75 LDC,75x5\n\n"
           "VLTHANH\n  TC VL=THEP\n\nTDTHANH\n  TC TD=L75\n\nDKBIEN\n" + supports +
           "\nMCTHANH\n  TC MATCAT=3\n\nDBTHANH\n" + [&] {
             std::string list;
             for (int b = 0; b < count; ++b) list += "  " + std::to_string(4 * b + 4) + " DB=KEO\n";
             return list;
           }() + "\nTAITRONG 1\nTHTAI 1 TL\nTAITHANH\n  TC TL=0,0,-1\nTAINUT\n" + loads + "\nKETTHUC\n";
  };
  // Two storeys of such a bay, the push at the top: the lower storey's diagonal would have to carry
  // it too, and both storeys are named.
  const std::string storeys =
      "HETHONG\nDONVI=T,CM BAITOAN=DAN PHANTICH=TH BAOCAO=CV NGAM=0\n\nNUT\n  1 0 0 0\n  2 400 0 0\n  3 0 0 300\n"
      "  4 400 0 300\n  5 0 0 600\n  6 400 0 600\n\nPTTHANH\n  1 1 3\n  2 2 4\n  3 3 4\n  4 2 3\n  5 3 5\n  6 4 6\n"
      "  7 5 6\n  8 4 5\n\nDNVATLIEU\n  THEP E=2100 P=0.3 TLR=7.85e-6 ALP=1.2E-5\n\nDNTIETDIEN\n  L75 LDC,75x5\n\n"
      "VLTHANH\n  TC VL=THEP\n\nTDTHANH\n  TC TD=L75\n\nDKBIEN\n  1 BIENC=111000\n  2 BIENC=111000\n\n"
      "MCTHANH\n  TC MATCAT=3\n\nDBTHANH\n  4,8 DB=KEO\n\nTAITRONG 1\nTHTAI 1 TL\nTAITHANH\n  TC TL=0,0,-1\n"
      "TAINUT\n  5 F=0.01,0,0,0,0,0\n\nKETTHUC\n";
  const struct Case {
    std::string model;
    std::vector<std::string> said;
  } cases[] = {
      {bays(1), {"The structure is a mechanism: joint 4 is free in direction UX, with joints 3, 4 moving freely together "
           "(the sway of a bay whose braces 4 are slack), and the loads of load case 1 act along that motion"}},
      {bays(2), {"joint 4 is free in direction UX, with joints 3, 4 moving freely together (the sway of a bay whose braces "
           "4 are slack); joint 8 is free in direction UX, with joints 7, 8 moving freely together (the sway of a bay "
           "whose braces 8 are slack), and the loads of load case 1 act along these motions"}},
      {storeys, {"(the sway of a bay whose braces 4, 8 are slack)", "act along these motions"}},
  };
  for (const Case& c : cases) {
    const Model model = test::ReadModelText(c.model, "BAYS.QVM");
    FrameModel frame;
    FrameResults results;
    SolverError error;
    ASSERT_TRUE(BuildFrameModel(model, frame, error)) << error.english;
    EXPECT_FALSE(AnalyseFrame(frame, results, error));
    for (const std::string& text : c.said) EXPECT_NE(error.english.find(text), std::string::npos) << error.english;
    EXPECT_NE(error.vietnamese.find("các thanh giằng 4"), std::string::npos) << error.vietnamese;
  }
}

// A portal on pinned feet whose beam is a truss member sways freely; a load along the upper half of
// its first column (0.002 T/cm from 150 to 300) and a force at the head of the other (-0.225 T) do
// no work along the sway together (q (300^2 - 150^2) / 2 = 0.225 300), which is held at rest. Rest is meant in a measure of motion that
// does not depend on the units (rotations weighed by the structure's extent squared), so the same
// portal in T,cm, kN,mm and T,m gives the same displacements (a plain sum of squares of the
// unknowns would weigh a rotation like a metre in T,m and like a millimetre in kN,mm).
TEST(BracedBaySelfWeight, AHeldSwayIsAtRestAlikeInEveryUnitSystem) {
  const struct Units {
    const char* name;
    double length, force;  // per cm and per T
  } units[] = {{"T,CM", 1.0, 1.0}, {"KN,MM", 10.0, 10.0}, {"T,M", 0.01, 1.0}};
  const auto portal = [](const Units& u) {
    const auto n = [](double v) { return RealText(v); };
    const double l = u.length, f = u.force;
    return std::string("HETHONG\nDONVI=") + u.name + " BAITOAN=PHANG PHANTICH=TH BAOCAO=CV NGAM=0\n\nNUT\n  1 0 0 0\n  2 0 0 " +
           n(300 * l) + "\n  3 " + n(500 * l) + " 0 " + n(300 * l) + "\n  4 " + n(500 * l) +
           " 0 0\n\nPTTHANH\n  1 1 2\n  2 2 3\n  3 4 3\n\nDNVATLIEU\n  THEP E=" + n(2100 * f / (l * l)) +
           " P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  I30 IDH,30\n\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n  TC TD=I30\n\n"
           "DKBIEN\n  1 BIENC=111000\n  4 BIENC=111000\n\nDBTHANH\n  2 DB=DAN\n\nTAITRONG 1\nTHTAI 1 Q\nTAITHANH\n"
           "  1 QT=0.5,1," + n(0.002 * f / l) + ",0,0\nTAINUT\n  3 F=" + n(-0.225 * f) + ",0,0,0,0,0\n\nKETTHUC\n";
  };
  std::vector<std::vector<SixDofs>> displacements;
  for (const Units& u : units) {
    const Model model = test::ReadModelText(portal(u), "PORTAL.QVM");
    FrameModel frame;
    FrameResults results;
    SolverError error;
    ASSERT_TRUE(BuildFrameModel(model, frame, error)) << error.english;
    ASSERT_TRUE(AnalyseFrame(frame, results, error)) << u.name << ": " << error.english;
    ASSERT_EQ(results.cases[0].heldMotions.size(), 1u) << u.name;
    EXPECT_TRUE(results.cases[0].heldMotions[0].slackMembers.empty()) << u.name;
    std::vector<SixDofs> d = results.cases[0].displacements;
    for (SixDofs& joint : d)
      for (int k = 0; k < 3; ++k) joint[static_cast<std::size_t>(k)] /= u.length;  // in cm
    displacements.push_back(d);
  }
  double largest = 0.0;
  for (const SixDofs& d : displacements[0]) largest = std::max({largest, std::fabs(d[0]), std::fabs(d[2])});
  ASSERT_GT(largest, 0.0);
  for (std::size_t u = 1; u < std::size(units); ++u)
    for (std::size_t j = 0; j < 4; ++j) {
      EXPECT_NEAR(displacements[u][j][0], displacements[0][j][0], 1e-7 * largest) << units[u].name << " joint " << j + 1;
      EXPECT_NEAR(displacements[u][j][2], displacements[0][j][2], 1e-7 * largest) << units[u].name << " joint " << j + 1;
      EXPECT_NEAR(displacements[u][j][4], displacements[0][j][4], 1e-7 * largest / 300.0) << units[u].name << " joint " << j + 1;
    }
}

// A plane truss tower of `panels` X-braced panels of 3 x 3 m (T,m, or kN,mm), pinned at its foot:
// posts 0.3 x 0.3, ties 0.1 x 0.1 and tension-only diagonals 0.03 x 0.03 of steel without weight,
// 50 T on each top joint and `push` T along X at the top left.
std::string TowerModel(int panels, double push, bool kilonewtonMillimetre) {
  const double k = kilonewtonMillimetre ? 1000.0 : 1.0, f = kilonewtonMillimetre ? 10.0 : 1.0;
  const auto n = [](double v) { return RealText(v); };
  const auto left = [](int level) { return 1 + 2 * level; };
  const auto right = [](int level) { return 2 + 2 * level; };
  std::string joints, members, posts, ties, diagonals;
  for (int level = 0; level <= panels; ++level) {
    joints += "  " + std::to_string(left(level)) + " 0 0 " + n(3.0 * level * k) + "\n";
    joints += "  " + std::to_string(right(level)) + " " + n(3.0 * k) + " 0 " + n(3.0 * level * k) + "\n";
  }
  int m = 0;
  const auto add = [&](int a, int b, std::string& group) {
    ++m;
    members += "  " + std::to_string(m) + " " + std::to_string(a) + " " + std::to_string(b) + "\n";
    group += "  " + std::to_string(m);
  };
  for (int level = 1; level <= panels; ++level) {
    add(left(level - 1), left(level), posts);
    posts += " TD=P\n";
    add(right(level - 1), right(level), posts);
    posts += " TD=P\n";
    add(left(level), right(level), ties);
    ties += " TD=H\n";
    add(left(level - 1), right(level), diagonals);
    diagonals += " DB=KEO\n";
    add(right(level - 1), left(level), diagonals);
    diagonals += " DB=KEO\n";
  }
  std::string sections = posts + ties, diagonalSections = diagonals;
  for (std::size_t at = 0; (at = diagonalSections.find("DB=KEO", at)) != std::string::npos;) diagonalSections.replace(at, 6, "TD=G");
  return std::string("HETHONG\nDONVI=") + (kilonewtonMillimetre ? "KN,MM" : "T,M") +
         " BAITOAN=DAN PHANTICH=TH BAOCAO=CV,PL,NL NGAM=0\n\nNUT\n" + joints + "\nPTTHANH\n" + members +
         "\nDNVATLIEU\n  THEP E=" + n(2.1e7 * f / (k * k)) + " P=0.3 TLR=0 ALP=1.2E-5\n\nDNTIETDIEN\n  P CN," +
         n(0.3 * k) + "," + n(0.3 * k) + "\n  H CN," + n(0.1 * k) + "," + n(0.1 * k) + "\n  G CN," + n(0.03 * k) + "," +
         n(0.03 * k) + "\n\nVLTHANH\n  TC VL=THEP\n\nTDTHANH\n" + sections + diagonalSections +
         "\nDKBIEN\n  1,2 BIENC=111000\n\nMCTHANH\n  TC MATCAT=3\n\nDBTHANH\n" + diagonals +
         "\nTAITRONG 1\nTHTAI 1 PUSH\nTAINUT\n  " + std::to_string(left(panels)) + "," + std::to_string(right(panels)) +
         " F=0,0," + n(-50 * f) + ",0,0,0\n  " + std::to_string(left(panels)) + " F=" + n(push * f) +
         ",0,0,0,0,0\n\nKETTHUC\n";
}

TEST(BracedBaySelfWeight, ATallTowerPushedAtItsHeadSettlesToStaticsInAFewSolves) {
  // Under the 50 T on the posts every diagonal shortens and drops out: each panel sways freely, and
  // the push P at the head acts along every sway. Statics: each panel's shear P is carried by its
  // diagonal from the foot's left to the head's right, in tension P sqrt(2), the other slack; each
  // tie takes P in compression. The diagonals of every panel come back together: the case settles
  // in three solves (all working, all slack, the right ones back), whatever the height (49 panels
  // took 50 solves and failed, one panel per solve).
  const struct Case {
    int panels;
    double push;
  } cases[] = {{49, 0.01}, {100, 0.01}, {100, 0.001}};
  for (const bool kilonewtonMillimetre : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.panels) + " panels, push " + RealText(c.push) +
                   (kilonewtonMillimetre ? " kN,mm" : " T,m"));
      const double f = kilonewtonMillimetre ? 10.0 : 1.0;
      const Model model = test::ReadModelText(TowerModel(c.panels, c.push, kilonewtonMillimetre), "TOWER.QVM");
      FrameModel frame;
      FrameResults results;
      SolverError error;
      ASSERT_TRUE(BuildFrameModel(model, frame, error)) << error.english;
      ASSERT_TRUE(AnalyseFrame(frame, results, error)) << error.english;
      const CaseResults& r = results.cases[0];
      EXPECT_EQ(r.iterations, 3);
      for (int panel = 0; panel < c.panels; ++panel) {
        const std::size_t first = 5 * static_cast<std::size_t>(panel);
        EXPECT_TRUE(r.members[first + 3].active) << "panel " << panel + 1;
        EXPECT_FALSE(r.members[first + 4].active) << "panel " << panel + 1;
        EXPECT_NEAR(r.members[first + 3].forces[1][0], std::sqrt(2.0) * c.push * f, 1e-6 * c.push * f) << "panel " << panel + 1;
        EXPECT_NEAR(r.members[first + 2].forces[1][0], -c.push * f, 1e-6 * c.push * f) << "panel " << panel + 1;
      }
      EXPECT_TRUE(r.heldMotions.empty());
    }
  }
}

}  // namespace
}  // namespace quorvat::solver
