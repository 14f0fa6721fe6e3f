// The degree of static indeterminacy of a frame.
#include "solver/StaticIndeterminacy.h"

#include <vector>

namespace quorvat::solver {
namespace {

// The directions a joint moves in for the kind of frame, as the analysis lets them count.
std::array<bool, DofsPerJoint> ActiveDirections(const FrameModel& frame) {
  std::array<bool, DofsPerJoint> active{};
  active.fill(true);
  int normal = -1;
  switch (frame.plane) {
    case FramePlane::XY: normal = 2; break;
    case FramePlane::XZ: normal = 1; break;
    case FramePlane::YZ: normal = 0; break;
    case FramePlane::None: break;
  }
  if (normal >= 0 && frame.kind != FrameKind::SpaceFrame) {
    for (int d = 0; d < 3; ++d) {
      active[static_cast<std::size_t>(d)] = d != normal;
      active[static_cast<std::size_t>(d + 3)] = d == normal;
    }
  }
  if (frame.kind == FrameKind::Truss)
    for (std::size_t d = 3; d < DofsPerJoint; ++d) active[d] = false;
  return active;
}

}  // namespace

int StaticIndeterminacy(const FrameModel& frame) {
  const std::array<bool, DofsPerJoint> active = ActiveDirections(frame);
  int equations = 0;
  for (bool a : active) equations += a ? 1 : 0;
  const bool plane = equations == 3 && frame.kind == FrameKind::PlaneFrame;
  // A member passes on as many independent end forces as a free body has equilibrium equations.
  const int frameMemberForces = frame.kind == FrameKind::SpaceFrame ? 6 : 3;
  int count = 0;
  std::vector<bool> used(frame.joints.size(), false);
  for (const FrameMember& m : frame.members) {
    if (m.jointI >= 0) used[static_cast<std::size_t>(m.jointI)] = true;
    if (m.jointJ >= 0) used[static_cast<std::size_t>(m.jointJ)] = true;
    if (frame.kind == FrameKind::Truss || m.behaviour != MemberBehaviour::Frame) {
      count += 1;
      continue;
    }
    int released = 0;
    for (const auto* ends : {&m.releasedI, &m.releasedJ}) {
      const auto& r = *ends;
      if (plane) {
        // In the plane: the axial force, one shear and one moment at each end.
        released += (r[0] ? 1 : 0) + (r[1] || r[2] ? 1 : 0) + (r[4] || r[5] ? 1 : 0);
      } else {
        for (bool b : r) released += b ? 1 : 0;
      }
    }
    count += frameMemberForces - released;
  }
  for (std::size_t j = 0; j < frame.joints.size(); ++j) {
    if (!used[j]) continue;
    const FrameJoint& joint = frame.joints[j];
    for (std::size_t d = 0; d < DofsPerJoint; ++d)
      if (active[d] && (joint.restrained[d] || joint.springs[d] > 0.0)) ++count;
    count -= equations;
  }
  return count;
}

}  // namespace quorvat::solver
