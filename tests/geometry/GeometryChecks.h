// What the geometry tests check of a model: joints by place, members by their end places, and
// the loads of a member as a resultant and its moment about a point.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "core/Bien.h"

namespace qvtest {

inline const quorvat::TGraphNode& JointOf(const quorvat::Model& model, int number) {
  const int at = quorvat::FindNodeIndex(model, number);
  EXPECT_GE(at, 0) << "joint " << number;
  return model.Nodes.at(static_cast<std::size_t>(at < 0 ? 0 : at));
}

// A member as "number: xI-xJ" along one axis, for rows of members on a line.
inline std::string Span(const quorvat::Model& model, const quorvat::TGraphLine& member, int axis = 0) {
  const auto c = [axis](const quorvat::TGraphNode& n) { return axis == 0 ? n.X : axis == 1 ? n.Y : n.Z; };
  char text[96];
  std::snprintf(text, sizeof text, "%d:%g-%g", member.Number, c(JointOf(model, member.NodeI)),
                c(JointOf(model, member.NodeJ)));
  return text;
}

inline std::vector<std::string> Spans(const quorvat::Model& model, int axis = 0) {
  std::vector<std::string> spans;
  for (const auto& member : model.Members) spans.push_back(Span(model, member, axis));
  return spans;
}

// The resultant of the loads of one case on a member of `length` starting `offset` from a
// reference point, and their first moment about that point; loads that act over the whole member
// (self weight, wind) count by their factors. Only the load families the splitting knows.
struct LoadSums {
  double total = 0.0;
  double moment = 0.0;
};

inline void AddLoadSums(const quorvat::TMemberLoadBlock& block, double offset, double length, LoadSums& sums) {
  namespace T = quorvat::MemberLoadType;
  for (const quorvat::TMemberLoad& load : block.Loads) {
    const auto& r = load.Values;
    if (load.Type >= T::PointForceLocal1 && load.Type <= T::PointMomentX + 2) {
      for (int k = 0; k < 4; ++k) {
        sums.total += r[2 * k + 1];
        sums.moment += r[2 * k + 1] * (offset + r[2 * k] * length);
      }
    } else if (load.Type == T::UniformLocal || load.Type == T::UniformGlobal) {
      const double from = std::min(r[0], r[2]) * length, to = std::max(r[0], r[2]) * length;
      const double q = r[1] + 10 * r[3] + 100 * r[5];
      sums.total += q * (to - from);
      sums.moment += q * (to - from) * (offset + (from + to) / 2);
    } else if (load.Type >= T::TrapezoidalLocal1 && load.Type <= T::TrapezoidalX + 2) {
      for (int k = 0; k < 3; ++k) {
        const double p0 = r[2 * k] * length, q0 = r[2 * k + 1], p1 = r[2 * k + 2] * length, q1 = r[2 * k + 3];
        if (!(p1 > p0)) continue;
        const double h = p1 - p0;
        sums.total += h * (q0 + q1) / 2;
        // The moment of a trapezoid about its start, then carried to the reference point.
        sums.moment += h * h * (q0 + 2 * q1) / 6 + h * (q0 + q1) / 2 * (offset + p0);
      }
    } else {
      sums.total += r[1] + r[3] + r[5];
    }
  }
}

}  // namespace qvtest
