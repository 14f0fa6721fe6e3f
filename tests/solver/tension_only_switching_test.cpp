// The switching of tension-only members across load cases: each case settles on its own state
// whatever the cases before it did (a state with a free motion, one without), and a slack member
// on a support that moves takes nothing from the move.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "FrameTestSupport.h"
#include "solver/FrameSolver.h"

namespace quorvat::solver::test {
namespace {

constexpr double A = 0.005;
constexpr double I = 1e-5;

double Force(const FrameResults& r, int c, int member) { return r.cases[static_cast<std::size_t>(c)].members[static_cast<std::size_t>(member)].forces[0][0]; }
const SixDofs& Disp(const FrameResults& r, int c, int joint) { return r.cases[static_cast<std::size_t>(c)].displacements[static_cast<std::size_t>(joint)]; }
const SixDofs& Reac(const FrameResults& r, int c, int joint) { return r.cases[static_cast<std::size_t>(c)].reactions[static_cast<std::size_t>(joint)]; }

// A pin-jointed panel 4 wide and 3 high, pinned at both feet (joints 0 and 3), its head joints 1
// and 2 tied by a beam; diagonals 0-2 and 3-1 take tension only. Members: 0 left column, 1 beam,
// 2 right column, 3 and 4 the diagonals.
enum class Load { PushRight, PushLeft, Weight };
constexpr double H = 15.0, P = 40.0, l = 4.0, h = 3.0, d = 5.0;

FrameModel Panel(const std::vector<Load>& cases) {
  FrameModel m;
  m.kind = FrameKind::Truss;
  m.plane = FramePlane::XZ;
  AddJoint(m, 1, 0, 0, 0, "111000");
  AddJoint(m, 2, 0, 0, h);
  AddJoint(m, 3, l, 0, h);
  AddJoint(m, 4, l, 0, 0, "111000");
  AddMember(m, 1, 0, 1, A, I, I, I);
  AddMember(m, 2, 1, 2, A, I, I, I);
  AddMember(m, 3, 3, 2, A, I, I, I);
  AddMember(m, 4, 0, 2, A, I, I, I);
  AddMember(m, 5, 3, 1, A, I, I, I);
  m.members[3].behaviour = MemberBehaviour::TensionOnly;
  m.members[4].behaviour = MemberBehaviour::TensionOnly;
  m.cases.resize(cases.size());
  for (std::size_t c = 0; c < cases.size(); ++c) {
    switch (cases[c]) {
      case Load::PushRight: AddJointLoad(m.cases[c], 1, {H, 0, 0, 0, 0, 0}); break;
      case Load::PushLeft: AddJointLoad(m.cases[c], 2, {-H, 0, 0, 0, 0, 0}); break;
      case Load::Weight:
        AddJointLoad(m.cases[c], 1, {0, 0, -P, 0, 0, 0});
        AddJointLoad(m.cases[c], 2, {0, 0, -P, 0, 0, 0});
        break;
    }
  }
  return m;
}

// Worked by hand: a push at the head is carried by the diagonal it stretches (H d / l), the beam
// (-H) and the column at the far side (-H h / l), the other diagonal slack; the head moves by
// H / EA (d^3 / l^2 + l + h^3 / l^2) (unit-load method). The weight shortens both diagonals: the
// columns carry it alone, the head sinks by P h / EA, and the panel's sway (free with both
// diagonals slack) is held at rest, as no load acts along it.
void ExpectCase(const FrameModel& m, const FrameResults& r, int c, Load load) {
  const CaseResults& cr = r.cases[static_cast<std::size_t>(c)];
  const double EA = E * A;
  const double sway = H / EA * (d * d * d / (l * l) + l + h * h * h / (l * l));
  EXPECT_EQ(cr.iterations, 2);
  switch (load) {
    case Load::PushRight:
    case Load::PushLeft: {
      const bool right = load == Load::PushRight;
      const int working = right ? 3 : 4, slack = right ? 4 : 3;
      const int farColumn = right ? 2 : 0, nearColumn = right ? 0 : 2;
      EXPECT_TRUE(cr.members[static_cast<std::size_t>(working)].active);
      EXPECT_FALSE(cr.members[static_cast<std::size_t>(slack)].active);
      ExpectRelative(Force(r, c, working), H * d / l);
      ExpectRelative(Force(r, c, slack), 0.0, H);
      ExpectRelative(Force(r, c, 1), -H);
      ExpectRelative(Force(r, c, farColumn), -H * h / l);
      ExpectRelative(Force(r, c, nearColumn), 0.0, H);
      ExpectRelative(Disp(r, c, right ? 1 : 2)[0], right ? sway : -sway);
      EXPECT_TRUE(cr.heldMotions.empty());
      break;
    }
    case Load::Weight:
      EXPECT_FALSE(cr.members[3].active);
      EXPECT_FALSE(cr.members[4].active);
      ExpectRelative(Force(r, c, 0), -P);
      ExpectRelative(Force(r, c, 2), -P);
      ExpectRelative(Force(r, c, 1), 0.0, P);
      ExpectRelative(Force(r, c, 3), 0.0, P);
      ExpectRelative(Disp(r, c, 1)[2], -P * h / EA);
      ExpectRelative(Disp(r, c, 2)[2], -P * h / EA);
      ExpectRelative(Disp(r, c, 1)[0], 0.0, P * h / EA);
      EXPECT_EQ(cr.heldMotions.size(), 1u);
      break;
  }
  (void)m;
}

TEST(TensionOnlySwitching, EachCaseSettlesOnItsOwnStateWhateverTheCasesBefore) {
  const std::vector<std::vector<Load>> orders = {
      {Load::PushRight, Load::PushLeft},
      {Load::Weight, Load::PushRight, Load::PushLeft},
      {Load::PushRight, Load::Weight, Load::PushLeft},
      {Load::PushLeft, Load::PushRight, Load::Weight, Load::PushLeft},
  };
  for (const std::vector<Load>& order : orders) {
    SCOPED_TRACE("cases in order " + std::to_string(&order - orders.data()));
    const FrameModel m = Panel(order);
    FrameResults r;
    SolverError error;
    ASSERT_TRUE(AnalyseFrame(m, r, error)) << error.english;
    for (std::size_t c = 0; c < order.size(); ++c) ExpectCase(m, r, static_cast<int>(c), order[c]);
    ExpectEquilibrium(m, r);
  }
}

// Joint 0 held by bars to the supports 1 (left, along X) and 2 (below), and by a tension-only bar
// r times as stiff to support 3 (right, along X), which moves by s along X: away from the joint it
// pulls the joint by u = r s / (1 + r), both bars along X carrying EA u / L; towards it the bar
// goes slack and takes nothing from the move (the joint stays put, no force anywhere). A bar
// 1e5 times as stiff leaves the joint 1e-5 of its stiffness along X once slack.
TEST(TensionOnlySwitching, ASlackBarOnAMovingSupportTakesNothingFromTheMove) {
  constexpr double L = 2.0, s = 0.004;
  for (const auto& [move, r] : {std::pair{s, 1.0}, std::pair{-s, 1.0}, std::pair{s, 1e5}, std::pair{-s, 1e5}}) {
    SCOPED_TRACE(std::string(move > 0 ? "support moves away" : "support moves towards the joint") +
                 ", stiffness ratio " + std::to_string(r));
    FrameModel m;
    m.kind = FrameKind::Truss;
    m.plane = FramePlane::XZ;
    AddJoint(m, 1, 0, 0, 0);
    AddJoint(m, 2, -L, 0, 0, "111000");
    AddJoint(m, 3, 0, 0, -L, "111000");
    AddJoint(m, 4, L, 0, 0, "111000");
    AddMember(m, 1, 1, 0, A, I, I, I);
    AddMember(m, 2, 2, 0, A, I, I, I);
    AddMember(m, 3, 0, 3, r * A, I, I, I);
    m.members[2].behaviour = MemberBehaviour::TensionOnly;
    m.cases.resize(1);
    m.cases[0].imposedDisplacements.push_back({3, {move, 0, 0, 0, 0, 0}});
    FrameResults results;
    SolverError error;
    ASSERT_TRUE(AnalyseFrame(m, results, error)) << error.english;
    const double EA = E * A;
    const CaseResults& cr = results.cases[0];
    const double u = r * s / (1 + r), pull = EA * u / L;
    if (move > 0) {
      EXPECT_EQ(cr.iterations, 1);
      EXPECT_TRUE(cr.members[2].active);
      ExpectRelative(Disp(results, 0, 0)[0], u);
      ExpectRelative(Force(results, 0, 0), pull);
      ExpectRelative(Force(results, 0, 2), pull);
      ExpectRelative(Reac(results, 0, 3)[0], pull);
      ExpectRelative(Reac(results, 0, 1)[0], -pull);
    } else {
      EXPECT_EQ(cr.iterations, 2);
      EXPECT_FALSE(cr.members[2].active);
      ExpectRelative(Disp(results, 0, 0)[0], 0.0, s);
      ExpectRelative(Force(results, 0, 0), 0.0, pull);
      ExpectRelative(Force(results, 0, 2), 0.0, pull);
      ExpectRelative(Reac(results, 0, 3)[0], 0.0, pull);
    }
    ExpectRelative(Disp(results, 0, 0)[2], 0.0, s);
    ExpectRelative(Force(results, 0, 1), 0.0, pull);
    ExpectEquilibrium(m, results);
  }
}

}  // namespace
}  // namespace quorvat::solver::test
