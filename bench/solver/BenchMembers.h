// The members of the benchmark frames: 30 x 30 cm concrete bars in tonnes and metres.
#pragma once

#include "solver/FrameModel.h"

namespace quorvat::solver {

// Appends a member from joint index a to joint index b, numbered after the last.
inline void AddConcreteMember(FrameModel& m, int a, int b) {
  FrameMember member;
  member.number = static_cast<int>(m.members.size()) + 1;
  member.tablePosition = member.number;
  member.jointI = a;
  member.jointJ = b;
  member.E = 2.4e6;
  member.G = 1.0e6;
  member.A = 0.09;
  member.I2 = 6.75e-4;
  member.I3 = 6.75e-4;
  member.J = 1.1e-3;
  m.members.push_back(member);
}

}  // namespace quorvat::solver
