#include "solver/PinJointedFrame.h"

#include <algorithm>
#include <cmath>

namespace quorvat::solver {
namespace {

// A tension- or compression-only member holds a joint one way only: in a crossed pair one of the
// two works whichever way the joint moves, so each counts for half its stiffness.
constexpr double OneWayShare = 0.5;
// A plate's edges and diagonals as bars of this share of E t (a square plate in shear, roughly).
constexpr double PlateBarShare = 0.5;

}  // namespace

PinJointedFrame::PinJointedFrame(const FrameModel& frame) : frame_(frame), barsAt_(frame.joints.size()) {
  const auto addBar = [&](int a, int b, double stiffness, int member, int plate) {
    if (a == b || !(stiffness > 0.0) || !std::isfinite(stiffness)) return;
    if (!((frame.joints[static_cast<std::size_t>(b)].position - frame.joints[static_cast<std::size_t>(a)].position).norm() > 0.0))
      return;
    barsAt_[static_cast<std::size_t>(a)].push_back(bars_.size());
    barsAt_[static_cast<std::size_t>(b)].push_back(bars_.size());
    bars_.push_back({a, b, stiffness, member, plate});
    stiffest_ = std::max(stiffest_, stiffness);
  };
  for (std::size_t m = 0; m < frame.members.size(); ++m) {
    const FrameMember& member = frame.members[m];
    if (member.releasedI[0] || member.releasedJ[0]) continue;  // carries no axial force
    const double length = (frame.joints[static_cast<std::size_t>(member.jointJ)].position -
                           frame.joints[static_cast<std::size_t>(member.jointI)].position)
                              .norm();
    if (!(length > 0.0)) continue;
    // A truss member (pinned at both ends) pushes as well as it pulls.
    const bool oneWay =
        member.behaviour == MemberBehaviour::TensionOnly || member.behaviour == MemberBehaviour::CompressionOnly;
    const double share = oneWay ? OneWayShare : 1.0;
    addBar(member.jointI, member.jointJ, share * member.E * member.A / length, static_cast<int>(m), -1);
  }
  for (std::size_t p = 0; p < frame.plates.size(); ++p) {
    const FramePlate& plate = frame.plates[p];
    if (plate.behaviour == PlateBehaviour::Bending || !(plate.membraneThickness > 0.0)) continue;
    const double k = PlateBarShare * plate.E * plate.membraneThickness;
    for (std::size_t a = 0; a < 4; ++a)
      for (std::size_t b = a + 1; b < 4; ++b) addBar(plate.joints[a], plate.joints[b], k, -1, static_cast<int>(p));
  }
  unknown_.assign(frame.joints.size() * 3, -1);
  for (std::size_t j = 0; j < frame.joints.size(); ++j)
    for (std::size_t d = 0; d < 3; ++d)
      if (!frame.joints[j].restrained[d]) unknown_[j * 3 + d] = unknowns_++;
  if (unknowns_ == 0) return;
  const double ground = GroundShare * (stiffest_ > 0.0 ? stiffest_ : 1.0);
  std::vector<Eigen::Triplet<double, long>> entries;
  entries.reserve(bars_.size() * 21 + static_cast<std::size_t>(unknowns_));
  for (std::size_t j = 0; j < frame.joints.size(); ++j)
    for (std::size_t d = 0; d < 3; ++d) {
      const int u = unknown_[j * 3 + d];
      if (u >= 0) entries.emplace_back(u, u, ground + std::max(frame.joints[j].springs[d], 0.0));
    }
  for (const Bar& bar : bars_) {
    const Vector3 e = (frame.joints[static_cast<std::size_t>(bar.jointB)].position -
                       frame.joints[static_cast<std::size_t>(bar.jointA)].position)
                          .normalized();
    const int ends[2] = {bar.jointA, bar.jointB};
    for (int ea = 0; ea < 2; ++ea)
      for (int eb = 0; eb < 2; ++eb)
        for (std::size_t da = 0; da < 3; ++da)
          for (std::size_t db = 0; db < 3; ++db) {
            const int ua = unknown_[static_cast<std::size_t>(ends[ea]) * 3 + da];
            const int ub = unknown_[static_cast<std::size_t>(ends[eb]) * 3 + db];
            if (ua < 0 || ub < 0 || ua > ub) continue;
            const double v = bar.stiffness * e(static_cast<Eigen::Index>(da)) * e(static_cast<Eigen::Index>(db));
            // A bar along a global axis couples nothing across it: no entry at all, so that the
            // directions of an orthogonal frame stay apart in the factor (its fill stays that of
            // plane frames, not of a solid).
            if (v == 0.0) continue;
            entries.emplace_back(ua, ub, ea == eb ? v : -v);
          }
  }
  SparseCholesky::UpperMatrix k(unknowns_, unknowns_);
  k.setFromTriplets(entries.begin(), entries.end());
  k.makeCompressed();
  int failed = -1;
  // The ground springs make every pivot positive; a pivot as small as a ground spring is what is
  // being looked for, not a failure.
  factorised_ = cholesky_.Factorise(k, failed, 0.0);
}

std::vector<Vector3> PinJointedFrame::Displacements(const std::vector<Vector3>& forces) const {
  std::vector<Vector3> out(frame_.joints.size(), Vector3::Zero());
  if (!factorised_) return out;
  Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(unknowns_, 1);
  for (std::size_t j = 0; j < forces.size() && j < frame_.joints.size(); ++j)
    for (std::size_t d = 0; d < 3; ++d)
      if (const int u = unknown_[j * 3 + d]; u >= 0) rhs(u, 0) = forces[j](static_cast<Eigen::Index>(d));
  const Eigen::MatrixXd x = cholesky_.Solve(rhs);
  for (std::size_t j = 0; j < frame_.joints.size(); ++j)
    for (std::size_t d = 0; d < 3; ++d)
      if (const int u = unknown_[j * 3 + d]; u >= 0) out[j](static_cast<Eigen::Index>(d)) = x(u, 0);
  return out;
}

Vector3 PinJointedFrame::ForceOnJoint(std::size_t b, int joint, const std::vector<Vector3>& u) const {
  const Bar& bar = bars_[b];
  const int other = bar.jointA == joint ? bar.jointB : bar.jointA;
  const Vector3 e = (frame_.joints[static_cast<std::size_t>(other)].position -
                     frame_.joints[static_cast<std::size_t>(joint)].position)
                        .normalized();
  const double stretch = e.dot(u[static_cast<std::size_t>(other)] - u[static_cast<std::size_t>(joint)]);
  return bar.stiffness * stretch * e;  // a stretched bar pulls the joint towards its other end
}

}  // namespace quorvat::solver
