// The frame taken as pin-jointed bars, for how stiffly the rest of it holds a joint: each member a
// bar of its axial stiffness, the supports in the directions they act, the springs at their
// stiffness and the plates in their plane. Such a model is often a mechanism (a sway frame, a
// bracket, two columns tied to each other); it is factorised all the same, once, with a ground
// spring of a tiny share of the stiffest bar at every free direction, so that a joint nothing
// holds moves far more under any force than a held one.
#pragma once

#include <vector>

#include "solver/FrameModel.h"
#include "solver/SparseCholesky.h"

namespace quorvat::solver {

class PinJointedFrame {
 public:
  // The ground spring at every free direction, as a share of the stiffest bar.
  static constexpr double GroundShare = 1e-12;

  explicit PinJointedFrame(const FrameModel& frame);

  // The motions of every joint under forces at the joints (one per joint).
  std::vector<Vector3> Displacements(const std::vector<Vector3>& forces) const;

  // The force that bar b (a member, or a plate's edge or diagonal) puts on its joint `joint`
  // under the motions `u`.
  struct Bar {
    int jointA = 0, jointB = 0;
    double stiffness = 0.0;  // along its line
    int member = -1;         // index into the frame's members, or -1
    int plate = -1;          // index into the frame's plates, or -1
  };
  const std::vector<Bar>& Bars() const { return bars_; }
  const std::vector<std::vector<std::size_t>>& BarsAt() const { return barsAt_; }
  Vector3 ForceOnJoint(std::size_t bar, int joint, const std::vector<Vector3>& u) const;

  double StiffestBar() const { return stiffest_; }

 private:
  const FrameModel& frame_;
  std::vector<Bar> bars_;
  std::vector<std::vector<std::size_t>> barsAt_;  // [joint]: bars meeting it
  std::vector<int> unknown_;                      // [joint * 3 + d]: free unknown, or -1 (held)
  int unknowns_ = 0;
  double stiffest_ = 0.0;
  SparseCholesky cholesky_;
  bool factorised_ = false;
};

}  // namespace quorvat::solver
