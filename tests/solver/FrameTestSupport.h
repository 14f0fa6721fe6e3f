// Small structures for the solver tests: builders, and the check that reactions balance the loads.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "solver/FrameModel.h"
#include "solver/MemberElement.h"

namespace quorvat::solver::test {

inline constexpr double E = 2.0e8;  // kN/m2
inline constexpr double G = E / 2.6;

inline int AddJoint(FrameModel& m, int number, double x, double y, double z, const char* restraints = "000000") {
  FrameJoint j;
  j.number = number;
  j.position = Vector3(x, y, z);
  for (int d = 0; d < 6; ++d) j.restrained[static_cast<std::size_t>(d)] = restraints[d] == '1';
  m.joints.push_back(j);
  return static_cast<int>(m.joints.size()) - 1;
}

inline int AddMember(FrameModel& m, int number, int i, int j, double a, double i2, double i3, double torsion) {
  FrameMember member;
  member.number = number;
  member.tablePosition = static_cast<int>(m.members.size()) + 1;
  member.jointI = i;
  member.jointJ = j;
  member.E = E;
  member.G = G;
  member.A = a;
  member.I2 = i2;
  member.I3 = i3;
  member.J = torsion;
  m.members.push_back(member);
  return static_cast<int>(m.members.size()) - 1;
}

inline void AddJointLoad(FrameLoadCase& lc, int joint, SixDofs values) { lc.jointLoads.push_back({joint, values}); }

inline void AddUniform(FrameLoadCase& lc, int member, LoadAxes axes, int direction, double value,
                       double from = 0.0, double to = 1.0) {
  lc.linearLoads.push_back({member, axes, direction, from, to, value, value});
}

// |actual - expected| within 1e-6 of the expected value's size, or of `scale` when that is larger.
inline void ExpectRelative(double actual, double expected, double scale = 0.0, const char* what = "") {
  const double size = std::max(std::fabs(expected), scale);
  EXPECT_NEAR(actual, expected, 1e-6 * size + 1e-300) << what;
}

// Total force and moment about the origin of every load of a case (joint loads and member loads).
inline void LoadResultant(const FrameModel& model, int c, Vector3& force, Vector3& moment) {
  force.setZero();
  moment.setZero();
  const FrameLoadCase& lc = model.cases[static_cast<std::size_t>(c)];
  for (const JointValues& jl : lc.jointLoads) {
    const Vector3 f(jl.values[0], jl.values[1], jl.values[2]);
    force += f;
    moment += Vector3(jl.values[3], jl.values[4], jl.values[5]) +
              model.joints[static_cast<std::size_t>(jl.joint)].position.cross(f);
  }
  const auto geometryOf = [&](int member) {
    MemberGeometry g;
    SolverError error;
    EXPECT_TRUE(ComputeMemberGeometry(model, model.members[static_cast<std::size_t>(member)], g, error));
    return g;
  };
  const auto direction = [](const MemberGeometry& g, LoadAxes axes, int d) {
    return axes == LoadAxes::Global ? Vector3(Vector3::Unit(d)) : Vector3(g.rotation.row(d).transpose());
  };
  for (const MemberPointLoad& p : lc.pointLoads) {
    const MemberGeometry g = geometryOf(p.member);
    const Vector3 at = g.endI + (g.endJ - g.endI) * p.position;
    const Vector3 v = direction(g, p.axes, p.direction) * p.value;
    if (p.moment) {
      moment += v;
    } else {
      force += v;
      moment += at.cross(v);
    }
  }
  for (const MemberLinearLoad& q : lc.linearLoads) {
    const MemberGeometry g = geometryOf(q.member);
    const double span = (q.end - q.start) * g.length;
    const double total = 0.5 * (q.startValue + q.endValue) * span;
    if (total == 0.0) continue;
    // Centroid of the trapezoid from its start.
    const double centroid = span * (q.startValue + 2.0 * q.endValue) / (3.0 * (q.startValue + q.endValue));
    const Vector3 at = g.endI + (g.endJ - g.endI).normalized() * (q.start * g.length + centroid);
    const Vector3 v = direction(g, q.axes, q.direction) * total;
    force += v;
    moment += at.cross(v);
  }
}

// Reactions and loads of every case balance: forces and moments about the origin.
inline void ExpectEquilibrium(const FrameModel& model, const FrameResults& results) {
  double size = 1.0;  // the lever arm of the largest moment about the origin
  for (const FrameJoint& j : model.joints) size = std::max(size, j.position.norm());
  for (std::size_t c = 0; c < model.cases.size(); ++c) {
    Vector3 force, moment;
    LoadResultant(model, static_cast<int>(c), force, moment);
    // Round-off grows with the stiffness spread of the structure: measure it against the
    // loads and the reactions themselves.
    double scale = std::max({force.norm(), moment.norm(), 1e-12});
    Vector3 rf = Vector3::Zero(), rm = Vector3::Zero();
    for (std::size_t j = 0; j < model.joints.size(); ++j) {
      const SixDofs& r = results.cases[c].reactions[j];
      for (double v : r) scale += std::fabs(v);
      const Vector3 f(r[0], r[1], r[2]);
      rf += f;
      rm += Vector3(r[3], r[4], r[5]) + model.joints[j].position.cross(f);
    }
    for (int d = 0; d < 3; ++d) {
      EXPECT_NEAR(rf(d) + force(d), 0.0, 1e-8 * scale) << "force balance, case " << c + 1 << " axis " << d;
      EXPECT_NEAR(rm(d) + moment(d), 0.0, 1e-8 * scale * size) << "moment balance, case " << c + 1 << " axis " << d;
    }
  }
}

}  // namespace quorvat::solver::test
