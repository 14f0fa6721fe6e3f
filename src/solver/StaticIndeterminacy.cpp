// The degree of static indeterminacy of a frame.
#include "solver/StaticIndeterminacy.h"

#include <numeric>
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

// The joints joined by members and plates, as parts: the part index of each joint (-1 where
// nothing meets it) and the count of parts.
std::vector<int> JointParts(const FrameModel& frame, int& parts) {
  std::vector<int> parent(frame.joints.size());
  std::iota(parent.begin(), parent.end(), 0);
  const auto root = [&](int j) {
    while (parent[static_cast<std::size_t>(j)] != j) {
      parent[static_cast<std::size_t>(j)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(j)])];
      j = parent[static_cast<std::size_t>(j)];
    }
    return j;
  };
  const auto join = [&](int a, int b) {
    if (a < 0 || b < 0) return;
    parent[static_cast<std::size_t>(root(a))] = root(b);
  };
  std::vector<bool> used(frame.joints.size(), false);
  const auto use = [&](int j) {
    if (j >= 0) used[static_cast<std::size_t>(j)] = true;
  };
  for (const FrameMember& m : frame.members) {
    join(m.jointI, m.jointJ);
    use(m.jointI);
    use(m.jointJ);
  }
  for (const FramePlate& p : frame.plates)
    for (std::size_t k = 0; k < p.joints.size(); ++k) {
      use(p.joints[k]);
      if (k > 0) join(p.joints[k - 1], p.joints[k]);
    }
  std::vector<int> part(frame.joints.size(), -1), partOfRoot(frame.joints.size(), -1);
  parts = 0;
  for (std::size_t j = 0; j < frame.joints.size(); ++j) {
    if (!used[j]) continue;
    int& p = partOfRoot[static_cast<std::size_t>(root(static_cast<int>(j)))];
    if (p < 0) p = parts++;
    part[j] = p;
  }
  return part;
}

// The count of each part (indices as JointParts gives them).
std::vector<int> DegreesOfParts(const FrameModel& frame, const std::vector<int>& jointPart, int parts) {
  const std::array<bool, DofsPerJoint> active = ActiveDirections(frame);
  int equations = 0;
  for (bool a : active) equations += a ? 1 : 0;
  const bool plane = equations == 3 && frame.kind == FrameKind::PlaneFrame;
  // A member passes on as many independent end forces as a free body has equilibrium equations.
  const int frameMemberForces = frame.kind == FrameKind::SpaceFrame ? 6 : 3;
  std::vector<int> degree(static_cast<std::size_t>(parts), 0);
  // Joints count where members meet them (a plate joins parts but is not counted).
  std::vector<bool> counted(frame.joints.size(), false);
  for (const FrameMember& m : frame.members) {
    if (m.jointI >= 0) counted[static_cast<std::size_t>(m.jointI)] = true;
    if (m.jointJ >= 0) counted[static_cast<std::size_t>(m.jointJ)] = true;
    const int p = m.jointI >= 0 ? jointPart[static_cast<std::size_t>(m.jointI)]
                                : m.jointJ >= 0 ? jointPart[static_cast<std::size_t>(m.jointJ)] : -1;
    if (p < 0) continue;
    int& count = degree[static_cast<std::size_t>(p)];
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
    if (!counted[j] || jointPart[j] < 0) continue;
    int& count = degree[static_cast<std::size_t>(jointPart[j])];
    const FrameJoint& joint = frame.joints[j];
    for (std::size_t d = 0; d < DofsPerJoint; ++d)
      if (active[d] && (joint.restrained[d] || joint.springs[d] > 0.0)) ++count;
    count -= equations;
  }
  return degree;
}

}  // namespace

int StaticIndeterminacy(const FrameModel& frame) {
  int parts = 0;
  const std::vector<int> jointPart = JointParts(frame, parts);
  const std::vector<int> degree = DegreesOfParts(frame, jointPart, parts);
  return std::accumulate(degree.begin(), degree.end(), 0);
}

FrameParts StaticIndeterminacyOfParts(const FrameModel& frame) {
  int parts = 0;
  const std::vector<int> jointPart = JointParts(frame, parts);
  FrameParts out;
  out.degree = DegreesOfParts(frame, jointPart, parts);
  out.partOfMember.reserve(frame.members.size());
  for (const FrameMember& m : frame.members)
    out.partOfMember.push_back(m.jointI >= 0 ? jointPart[static_cast<std::size_t>(m.jointI)] : 0);
  if (out.degree.empty()) out.degree.push_back(0);
  return out;
}

}  // namespace quorvat::solver
