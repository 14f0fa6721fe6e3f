// Mechanisms and free motions that nothing loads: what the factorisation reports, what is held at
// rest, and results that do not depend on the number of threads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "FrameTestSupport.h"
#include "solver/FrameSolver.h"
#include "solver/SolverThreads.h"

namespace quorvat::solver::test {
namespace {

constexpr double I = 1.0e-4;  // m4
constexpr double A = 1.0e-2;  // m2

std::string Analyse(const FrameModel& m, FrameResults& r) {
  SolverError error;
  return AnalyseFrame(m, r, error) ? "" : error.english;
}

// A lever in the XZ plane pinned at its first joint: it turns about the pin.
FrameModel Lever() {
  FrameModel m;
  m.kind = FrameKind::PlaneFrame;
  m.plane = FramePlane::XZ;
  AddJoint(m, 1, 0, 0, 0, "111000");
  AddJoint(m, 2, 4, 0, 0);
  AddJoint(m, 3, 10, 0, 0);
  AddMember(m, 1, 0, 1, A, I, I, I);
  AddMember(m, 2, 1, 2, A, I, I, I);
  m.cases.resize(1);
  AddJointLoad(m.cases[0], 2, {0, 0, -1, 0, 0, 0});
  return m;
}

// Three pinned bars on two pins, without a diagonal: the frame sways.
FrameModel FourBar() {
  FrameModel m;
  m.kind = FrameKind::PlaneFrame;
  m.plane = FramePlane::XZ;
  AddJoint(m, 1, 0, 0, 0, "111000");
  AddJoint(m, 2, 0, 0, 4);
  AddJoint(m, 3, 6, 0, 5);
  AddJoint(m, 4, 7, 0, 0, "111000");
  AddMember(m, 1, 0, 1, A, I, I, I);
  AddMember(m, 2, 1, 2, A, I, I, I);
  AddMember(m, 3, 3, 2, A, I, I, I);
  for (FrameMember& b : m.members) b.behaviour = MemberBehaviour::Truss;
  m.cases.resize(1);
  AddJointLoad(m.cases[0], 1, {1, 0, 0, 0, 0, 0});
  return m;
}

TEST(FrameMechanism, NamesTheLastJointAndDirectionInTableOrderThatTheMotionMoves) {
  // The joint and direction are those a factorisation in table order stops at, whatever order the
  // factorisation takes.
  const struct {
    const char* name;
    FrameModel model;
    const char* named;
  } cases[] = {
      {"lever", Lever(), "joint 3 is free in direction RY"},
      {"four-bar", FourBar(), "joint 3 is free in direction UZ"},
  };
  for (const auto& c : cases) {
    FrameResults r;
    const std::string error = Analyse(c.model, r);
    EXPECT_NE(error.find(c.named), std::string::npos) << c.name << ": " << error;
  }
}

// A space-frame member from a fixed foot up to a pinned support at joint 2, inclined in all three
// axes, released in M2 and M3 at the pin: the pin leaves joint 2 free to turn about any axis
// across the member, a skewed combination of RX, RY and RZ that nothing holds.
FrameModel SkewedPin(bool torsionReleased) {
  FrameModel m;
  m.kind = FrameKind::SpaceFrame;
  AddJoint(m, 1, 0, 0, 0, "111111");
  AddJoint(m, 2, 3, 2, 4, "111000");
  AddMember(m, 1, 0, 1, A, I, I, I);
  m.members[0].releasedJ[4] = m.members[0].releasedJ[5] = true;
  m.members[0].releasedJ[3] = torsionReleased;
  m.members[0].stations = 5;
  m.cases.resize(1);
  AddUniform(m.cases[0], 0, LoadAxes::Global, 2, -10.0);
  return m;
}

TEST(FrameMechanism, AnUnloadedSkewedFreeRotationIsHeldAtRest) {
  FrameResults skewed, released;
  ASSERT_EQ(Analyse(SkewedPin(false), skewed), "");
  ASSERT_EQ(Analyse(SkewedPin(true), released), "");
  // The torsion the pin could carry is not called upon: both models carry the load alike, a
  // propped cantilever across its length (end moment zero at the pin).
  for (std::size_t i = 0; i < 5; ++i)
    for (std::size_t k = 0; k < 6; ++k)
      EXPECT_NEAR(skewed.cases[0].members[0].forces[i][k], released.cases[0].members[0].forces[i][k], 1e-9)
          << "station " << i << " force " << k;
  EXPECT_NEAR(skewed.cases[0].members[0].forces[4][4], 0.0, 1e-9);
  EXPECT_NEAR(skewed.cases[0].members[0].forces[4][5], 0.0, 1e-9);
  EXPECT_EQ(skewed.cases[0].displacements[1], SixDofs{});
  ExpectEquilibrium(SkewedPin(false), skewed);
}

TEST(FrameMechanism, ALoadedSkewedFreeRotationIsAMechanismAtItsJoint) {
  // A moment at the pin about global X has a part across the member, which nothing resists.
  FrameModel m = SkewedPin(false);
  AddJointLoad(m.cases[0], 1, {0, 0, 0, 2.0, 0, 0});
  FrameResults r;
  const std::string error = Analyse(m, r);
  EXPECT_NE(error.find("The structure is a mechanism: joint 2 is free in direction R"), std::string::npos) << error;
}

// A regular space frame of n x n bays and n storeys with loads on every beam and a sideways push.
FrameModel Storeys(int n) {
  FrameModel m;
  m.kind = FrameKind::SpaceFrame;
  const auto at = [n](int i, int j, int k) { return (k * (n + 1) + j) * (n + 1) + i; };
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) AddJoint(m, at(i, j, k) + 1, 6.0 * i, 5.0 * j, 3.5 * k, k == 0 ? "111111" : "000000");
  for (int k = 1; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        const int number = static_cast<int>(m.members.size()) + 1;
        AddMember(m, number, at(i, j, k - 1), at(i, j, k), 0.09, 6.75e-4, 6.75e-4, 1.1e-3);
        if (i < n) AddMember(m, number + 1, at(i, j, k), at(i + 1, j, k), 0.09, 6.75e-4, 6.75e-4, 1.1e-3);
      }
  m.cases.resize(2);
  for (std::size_t b = 0; b < m.members.size(); ++b) {
    if (b % 2 == 1) AddUniform(m.cases[0], static_cast<int>(b), LoadAxes::Global, 2, -20.0);
    m.cases[1].pointLoads.push_back({static_cast<int>(b), false, LoadAxes::Local, 1, 0.3, -5.0});
  }
  AddJointLoad(m.cases[1], at(0, 0, n), {40, 10, 0, 0, 0, 0});
  return m;
}

TEST(FrameMechanism, OneAndFourThreadsGiveTheSameResults) {
  const FrameModel m = Storeys(6);
  FrameResults one, four;
  setenv(AnalysisThreadsVariable, "1", 1);
  ASSERT_EQ(Analyse(m, one), "");
  setenv(AnalysisThreadsVariable, "4", 1);
  ASSERT_EQ(Analyse(m, four), "");
  unsetenv(AnalysisThreadsVariable);
  for (std::size_t c = 0; c < m.cases.size(); ++c) {
    EXPECT_EQ(one.cases[c].displacements, four.cases[c].displacements);
    EXPECT_EQ(one.cases[c].reactions, four.cases[c].reactions);
    for (std::size_t b = 0; b < m.members.size(); ++b)
      ASSERT_EQ(one.cases[c].members[b].forces, four.cases[c].members[b].forces) << "member " << b + 1;
  }
  ExpectEquilibrium(m, four);
}

}  // namespace
}  // namespace quorvat::solver::test
