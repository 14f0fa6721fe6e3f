// Tension-only braces under their own weight: the switching settles, and the forces agree with a
// plane-frame stiffness solution of its own worked here (three motions a joint, the braces pinned
// bars that drop out while they would shorten, every member's weight reaching both its ends).
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "DesignTestSupport.h"
#include "solver/FrameSolver.h"
#include "solver/ModelConversion.h"

namespace quorvat::solver {
namespace {

// An asymmetric braced portal in T and cm: IDH 27 columns 500 and 350 high, fixed feet, an IDH 24
// rafter, tube 10/9 braces taking tension only; the steel's weight 7.85e-6 T/cm3 in load case 1, a
// push of 0.5 T towards -X at the taller column's head in case 2, and the two together in case 3.
constexpr char PortalModel[] = R"(HETHONG
DONVI=T,CM BAITOAN=PHANG PHANTICH=TH,TK BAOCAO=CV,PL,NL,TK NGAM=0

NUT
       1           0           0           0
       2         600           0           0
       3           0           0         500
       4         600           0         350

PTTHANH
       1         1         3
       2         2         4
       3         3         4
       4         1         4
       5         2         3

DNVATLIEU
  THEP E=2100 P=0.3 TLR=7.85E-6 ALP=1.2E-5

DNTIETDIEN
  I27 IDH,27
  I24 IDH,24
  ROD TR,10,9

VLTHANH
  1,2,3,4,5 VL=THEP

TDTHANH
  1 TD=I27
  2 TD=I27
  3 TD=I24
  4 TD=ROD
  5 TD=ROD

DKBIEN
  1 BIENC=111111
  2 BIENC=111111

MCTHANH
  1,2,3,4,5 MATCAT=3

DBTHANH
  4,5 DB=KEO

TAITRONG 3
THTAI 1 TL
TAITHANH
  1,2,3,4,5 TL=0,0,-1
THTAI 2 GIO
TAINUT
  3 F=-0.5,0,0,0,0,0
THTAI 3 TL+GIO
TAITHANH
  1,2,3,4,5 TL=0,0,-1
TAINUT
  3 F=-0.5,0,0,0,0,0

KETTHUC
)";

constexpr double UnitWeight = 7.85e-6;  // T/cm3

// The portal solved apart: joints (x, z) with motions ux, uz and the rotation about Y (ry, the
// right hand: positive turns +Z towards +X), members as bars and beams in the XZ plane.
struct OwnMember {
  int i, j;
  double ea, ei, w;  // axial and bending stiffness, weight per length
  bool brace;        // pinned both ends, takes tension only
};
struct OwnSolution {
  std::vector<std::array<double, 3>> axial;  // N at the member's three stations (I, middle, J)
  std::vector<bool> working;
  int solves = 0;
};

OwnSolution SolveOwn(const std::vector<std::array<double, 2>>& joints, const std::vector<bool>& fixed,
                     const std::vector<OwnMember>& members, const std::vector<std::array<double, 2>>& jointForces) {
  const int n = 3 * static_cast<int>(joints.size());
  OwnSolution out;
  out.working.assign(members.size(), true);
  // The joint loads of the members' weight, the same in either state of a brace: half of each
  // member's weight at each end and, for a beam, the fixed-end moments of the part across it.
  Eigen::VectorXd load = Eigen::VectorXd::Zero(n);
  for (std::size_t j = 0; j < joints.size(); ++j) {
    load(3 * static_cast<int>(j)) += jointForces[j][0];
    load(3 * static_cast<int>(j) + 1) += jointForces[j][1];
  }
  for (const OwnMember& m : members) {
    const double dx = joints[m.j][0] - joints[m.i][0], dz = joints[m.j][1] - joints[m.i][1];
    const double l = std::hypot(dx, dz);
    load(3 * m.i + 1) -= m.w * l / 2;
    load(3 * m.j + 1) -= m.w * l / 2;
    if (!m.brace) {
      // Across the member w dx/l per length, and its work-equivalent end moments w (dx/l) l^2 / 12,
      // turning end I the way ry turns (Z towards X) and end J back.
      const double moment = m.w * (dx / l) * l * l / 12;
      load(3 * m.i + 2) += moment;
      load(3 * m.j + 2) -= moment;
    }
  }
  for (;;) {
    ++out.solves;
    Eigen::MatrixXd k = Eigen::MatrixXd::Zero(n, n);
    for (std::size_t e = 0; e < members.size(); ++e) {
      const OwnMember& m = members[e];
      if (m.brace && !out.working[e]) continue;
      const double dx = joints[m.j][0] - joints[m.i][0], dz = joints[m.j][1] - joints[m.i][1];
      const double l = std::hypot(dx, dz), c = dx / l, s = dz / l;
      // Local motions (along, across, rotation) at I and J from the joints' (ux, uz, ry); the
      // rotation about Y turns the axis "across" (-s, c) with ry = -d(across)/d(along).
      Eigen::Matrix<double, 6, 6> t = Eigen::Matrix<double, 6, 6>::Zero();
      for (int end = 0; end < 2; ++end) {
        t(3 * end, 3 * end) = c;
        t(3 * end, 3 * end + 1) = s;
        t(3 * end + 1, 3 * end) = -s;
        t(3 * end + 1, 3 * end + 1) = c;
        t(3 * end + 2, 3 * end + 2) = -1.0;  // the bending slope is minus ry in this plane
      }
      Eigen::Matrix<double, 6, 6> kl = Eigen::Matrix<double, 6, 6>::Zero();
      const double a = m.ea / l;
      kl(0, 0) = kl(3, 3) = a;
      kl(0, 3) = kl(3, 0) = -a;
      if (!m.brace) {
        const double b = m.ei;
        const double v[4][4] = {{12 * b / (l * l * l), 6 * b / (l * l), -12 * b / (l * l * l), 6 * b / (l * l)},
                                {6 * b / (l * l), 4 * b / l, -6 * b / (l * l), 2 * b / l},
                                {-12 * b / (l * l * l), -6 * b / (l * l), 12 * b / (l * l * l), -6 * b / (l * l)},
                                {6 * b / (l * l), 2 * b / l, -6 * b / (l * l), 4 * b / l}};
        const int d[4] = {1, 2, 4, 5};
        for (int r = 0; r < 4; ++r)
          for (int q = 0; q < 4; ++q) kl(d[r], d[q]) = v[r][q];
      }
      const Eigen::Matrix<double, 6, 6> kg = t.transpose() * kl * t;
      const int dofs[6] = {3 * m.i, 3 * m.i + 1, 3 * m.i + 2, 3 * m.j, 3 * m.j + 1, 3 * m.j + 2};
      for (int r = 0; r < 6; ++r)
        for (int q = 0; q < 6; ++q) k(dofs[r], dofs[q]) += kg(r, q);
    }
    std::vector<int> free;
    for (int d = 0; d < n; ++d)
      if (!fixed[static_cast<std::size_t>(d / 3)]) free.push_back(d);
    Eigen::MatrixXd kf(free.size(), free.size());
    Eigen::VectorXd ff(free.size());
    for (std::size_t r = 0; r < free.size(); ++r) {
      ff(static_cast<int>(r)) = load(free[r]);
      for (std::size_t q = 0; q < free.size(); ++q) kf(static_cast<int>(r), static_cast<int>(q)) = k(free[r], free[q]);
    }
    const Eigen::VectorXd uf = kf.ldlt().solve(ff);
    Eigen::VectorXd u = Eigen::VectorXd::Zero(n);
    for (std::size_t r = 0; r < free.size(); ++r) u(free[r]) = uf(static_cast<int>(r));
    bool changed = false;
    out.axial.assign(members.size(), {});
    for (std::size_t e = 0; e < members.size(); ++e) {
      const OwnMember& m = members[e];
      const double dx = joints[m.j][0] - joints[m.i][0], dz = joints[m.j][1] - joints[m.i][1];
      const double l = std::hypot(dx, dz), c = dx / l, s = dz / l;
      const double stretch = c * (u(3 * m.j) - u(3 * m.i)) + s * (u(3 * m.j + 1) - u(3 * m.i + 1));
      // The weight along the member, per length, towards J: -w dz / l.
      const double along = -m.w * s;
      const double fromStretch = m.brace && !out.working[e] ? 0.0 : m.ea / l * stretch;
      out.axial[e] = {fromStretch + along * l / 2, fromStretch, fromStretch - along * l / 2};
      if (m.brace && out.working[e] != (stretch > 0.0)) {
        out.working[e] = stretch > 0.0;
        changed = true;
      }
    }
    if (!changed || out.solves > 20) return out;
  }
}

class TensionOnlySelfWeight : public ::testing::Test {
 protected:
  void SetUp() override {
    model = test::ReadModelText(PortalModel, "PORTAL.QVM");
    SolverError error;
    ASSERT_TRUE(BuildFrameModel(model, frame, error)) << error.english;
  }
  // The portal apart, with the frame model's sections and modulus.
  OwnSolution Own(double weight, double push) const {
    std::vector<std::array<double, 2>> joints;
    std::vector<bool> fixed;
    for (const FrameJoint& j : frame.joints) {
      joints.push_back({j.position.x(), j.position.z()});
      fixed.push_back(j.restrained[0]);
    }
    std::vector<OwnMember> members;
    for (const FrameMember& m : frame.members)
      members.push_back({m.jointI, m.jointJ, m.E * m.A, m.E * m.I3, weight * UnitWeight * m.A,
                         m.behaviour == MemberBehaviour::TensionOnly});
    std::vector<std::array<double, 2>> forces(joints.size(), {0.0, 0.0});
    forces[2][0] = push;
    return SolveOwn(joints, fixed, members, forces);
  }
  Model model;
  FrameModel frame;
};

TEST_F(TensionOnlySelfWeight, BracedPortalSettlesAndAgreesWithASolutionOfItsOwn) {
  FrameResults results;
  SolverError error;
  ASSERT_TRUE(AnalyseFrame(frame, results, error)) << error.english;
  const struct {
    double weight, push;
  } cases[] = {{1.0, 0.0}, {0.0, -0.5}, {1.0, -0.5}};
  for (std::size_t c = 0; c < std::size(cases); ++c) {
    const OwnSolution own = Own(cases[c].weight, cases[c].push);
    const CaseResults& r = results.cases[c];
    // Each case settles at the first switch, as its own solution does.
    EXPECT_EQ(r.iterations, own.solves) << "case " << c + 1;
    for (std::size_t m = 0; m < frame.members.size(); ++m) {
      EXPECT_EQ(r.members[m].active, own.working[m]) << "case " << c + 1 << " member " << m + 1;
      for (std::size_t st = 0; st < 3; ++st)
        EXPECT_NEAR(r.members[m].forces[st][0], own.axial[m][st], 1e-7)
            << "case " << c + 1 << " member " << m + 1 << " station " << st;
    }
  }
  // Under its weight alone one brace works and the other hangs slack between its ends.
  EXPECT_NE(results.cases[0].members[3].active, results.cases[0].members[4].active);
}

}  // namespace
}  // namespace quorvat::solver
