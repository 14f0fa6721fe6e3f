// One member as a finite element: its geometry with offsets and rigid end zones, its stiffness
// with end releases condensed out, the loads it carries, and its internal forces at the stations.
#pragma once

#include <Eigen/Core>
#include <vector>

#include "solver/FrameModel.h"

namespace quorvat::solver {

using Matrix3 = Eigen::Matrix3d;
using Vector6 = Eigen::Matrix<double, 6, 1>;
using Vector12 = Eigen::Matrix<double, 12, 1>;
using Matrix12 = Eigen::Matrix<double, 12, 12>;

// Where the member lies. The member runs from endI to endJ (the joints moved by the end offsets);
// the first `rigidI` and the last `rigidJ` of its length are rigid (the rigid part of the rigid end
// zones); the rest, `flexibleLength` long, deforms. Distances along the member are measured from endI.
struct MemberGeometry {
  Vector3 endI = Vector3::Zero();
  Vector3 endJ = Vector3::Zero();
  double length = 0.0;
  Matrix3 rotation = Matrix3::Identity();  // rows: local axes 1, 2, 3 in global components
  double rigidI = 0.0;
  double rigidJ = 0.0;
  double flexibleLength = 0.0;
  Vector3 linkI = Vector3::Zero();  // from joint I to the start of the flexible part (global)
  Vector3 linkJ = Vector3::Zero();  // from joint J to the end of the flexible part (global)
};

// Computes the geometry; false with a message for a member of zero length or with rigid zones
// that take its whole length.
bool ComputeMemberGeometry(const FrameModel& model, const FrameMember& member, MemberGeometry& geometry,
                           SolverError& error);

// The loads of one member in one load case, in local axes, at distances from end I.
struct LocalPointLoad {
  double at = 0.0;
  Vector3 force = Vector3::Zero();
  Vector3 moment = Vector3::Zero();
};
struct LocalLinearLoad {
  double from = 0.0;
  double to = 0.0;
  Vector3 direction = Vector3::Zero();  // unit vector of the load in local axes
  double valueFrom = 0.0;               // force per unit length at `from`
  double valueTo = 0.0;
};
struct MemberLocalLoads {
  std::vector<LocalPointLoad> points;
  std::vector<LocalLinearLoad> lines;
  bool Empty() const { return points.empty() && lines.empty(); }
};

// The stiffness of a member's deformable part in local axes at its two ends (dofs u1 u2 u3 r1 r2 r3
// at I, then at J), with the released dofs condensed out: `stiffness` has zero rows and columns
// there, and `loadTransfer` turns the loads at all twelve dofs into those the kept dofs carry.
struct CondensedMember {
  Matrix12 stiffness = Matrix12::Zero();
  Matrix12 loadTransfer = Matrix12::Identity();
  bool hasReleases = false;
  // Motions of the member's own parts that nothing resists (a member released at both ends in the
  // same direction): a load along one of them cannot be carried. Columns are unit vectors.
  Eigen::MatrixXd freeModes;
};

// The released local dofs of a member: its end codes, or a pinned truss member (bending released
// at both ends, torsion at end J, and the axial force where an end code releases it).
std::array<bool, 12> ReleasedDofs(const FrameMember& member, bool trussMember);

// The condensed stiffness of a member. A dropped-out tension- or compression-only member
// (`axialStiffness` false) has no axial stiffness but keeps its ends: the part of its own loads
// along it reaches both its joints as the work-equivalent loads, as the working member's does, so
// that the joints carry the same loads in both states and the switching settles.
CondensedMember CondenseMember(const FrameMember& member, double flexibleLength,
                               const std::array<bool, 12>& released, bool axialStiffness = true);

// The matrix that turns the motions of the two joints (global axes) into those of the flexible
// ends (local axes): offsets and rigid zones as rigid links, then the rotation.
Matrix12 JointToMemberTransform(const MemberGeometry& geometry);

// The fixed-end loads of the flexible part (local axes, the twelve end dofs): the work-equivalent
// loads of the loads that act on it; exact end forces of a member fixed at both ends.
Vector12 FlexibleEndLoads(const MemberGeometry& geometry, const MemberLocalLoads& loads);

// The loads on the rigid parts, moved onto the joints (global axes, moments about the joints).
void RigidPartLoads(const MemberGeometry& geometry, const MemberLocalLoads& loads, Vector6& atJointI,
                    Vector6& atJointJ);

// True when some load pushes along a free mode of the member (it cannot be carried).
bool LoadsOnFreeModes(const CondensedMember& condensed, const Vector12& endLoads);

// The internal forces at `stations` points evenly spaced from end I to end J, from the force that
// the member's deformable part receives at its start (local axes: three forces, three moments)
// and the loads. See FrameModel.h for the sign conventions.
MemberForces StationForces(const MemberGeometry& geometry, const MemberLocalLoads& loads,
                           const Vector6& forceAtFlexibleStart, int stations);

}  // namespace quorvat::solver
