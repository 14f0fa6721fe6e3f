// The structure as the solver sees it: joints, members with their stiffness data, supports and
// load cases in one consistent set of units, and the results of a linear static analysis.
//
// Conventions (the README's section on the solver says the same for engineers):
// - Global axes X, Y, Z; joint results are in global axes: translations X, Y, Z and rotations
//   about X, Y, Z (right hand), reactions FX, FY, FZ, MX, MY, MZ acting on the structure.
// - Member local axes as ComputeMemberLocalAxes (core/MemberAxes.h): 1 from end I to end J.
// - Member internal forces at a station are those that the part beyond the station (towards J)
//   exerts on the part before it, in local axes: N (positive in tension), Q2 and Q3 (the shear
//   along axes 2 and 3), M1 (torsion, right hand about axis 1); M2 positive when the fibre on the
//   side of +3 is in tension, M3 positive when the fibre on the side of +2 is in tension. So a
//   diagram drawn with positive values towards the positive local axis lies on the tension side,
//   and Q2 = dM3/dx, Q3 = dM2/dx along the member.
#pragma once

#include <Eigen/Core>
#include <Eigen/Geometry>
#include <array>
#include <string>
#include <vector>

namespace quorvat::solver {

using Vector3 = Eigen::Vector3d;
using SixDofs = std::array<double, 6>;

// Directions of a joint: translations along X, Y, Z and rotations about X, Y, Z.
inline constexpr int DofsPerJoint = 6;

enum class FrameKind {
  PlaneFrame,  // the joints lie in one coordinate plane; only its in-plane motions count
  SpaceFrame,  // six motions at every joint
  Truss,       // pinned members, translations only (in the plane when the joints lie in one)
};

// The coordinate plane that holds every joint of a plane structure.
enum class FramePlane { None, XY, XZ, YZ };

struct FrameJoint {
  int number = 0;
  Vector3 position = Vector3::Zero();
  std::array<bool, 6> restrained{};  // UX, UY, UZ, RX, RY, RZ
  SixDofs springs{};                 // stiffness of elastic supports in those directions (0 none)
};

enum class MemberBehaviour {
  Frame,            // the end codes say what each end transmits
  Truss,            // axial force only (pinned at both ends)
  TensionOnly,      // a truss member that drops out while it would be compressed
  CompressionOnly,  // a truss member that drops out while it would be stretched
};

struct FrameMember {
  int number = 0;
  int tablePosition = 0;  // 1-based position in the model's member table
  int jointI = -1;        // indices into FrameModel::joints
  int jointJ = -1;
  MemberBehaviour behaviour = MemberBehaviour::Frame;
  // Released end forces N, Q2, Q3, M1, M2, M3 at each end (true = not transmitted). A truss,
  // tension-only or compression-only member, pinned already, heeds only N of them.
  std::array<bool, 6> releasedI{};
  std::array<bool, 6> releasedJ{};
  int axisMode = 0;                       // 0 angle in degrees, 1 reference point
  std::array<double, 3> axisData{};
  Vector3 offsetI = Vector3::Zero();      // end offsets from the joints (global axes)
  Vector3 offsetJ = Vector3::Zero();
  double rigidZoneI = 0.0;                // rigid end zones: lengths and the rigid part of them
  double rigidZoneJ = 0.0;
  double rigidZoneFactor = 0.0;
  double E = 0.0;                         // modulus of elasticity
  double G = 0.0;                         // shear modulus
  double A = 0.0;                         // area
  double I2 = 0.0;                        // moment of inertia about local axis 2
  double I3 = 0.0;                        // moment of inertia about local axis 3
  double J = 0.0;                         // torsion constant
  int stations = 3;                       // output stations, 1..23, evenly spaced from I to J
};

enum class LoadAxes { Local, Global };

// A concentrated force or moment on a member. `position` is a fraction of the member's length
// from end I (end offsets included); `direction` 0..2 is local axis 1..3 or global X..Z.
struct MemberPointLoad {
  int member = 0;
  bool moment = false;
  LoadAxes axes = LoadAxes::Local;
  int direction = 0;
  double position = 0.0;
  double value = 0.0;
};

// A distributed force per unit length of the member, varying linearly from `start` to `end`
// (fractions of the length from end I, start < end).
struct MemberLinearLoad {
  int member = 0;
  LoadAxes axes = LoadAxes::Local;
  int direction = 0;
  double start = 0.0;
  double end = 1.0;
  double startValue = 0.0;
  double endValue = 0.0;
};

struct JointValues {
  int joint = 0;  // index into FrameModel::joints
  SixDofs values{};
};

// --- plates -------------------------------------------------------------------------------
// A plate is a flat four-node shell on its corner joints; its local axes are those of
// ComputePlateGeometry (solver/PlateElement.h): 3 normal to the plate by the right hand over
// corners 1-2-3-4, 1 in the plate from the middle of edge 4-1 to the middle of edge 2-3.

// What a plate carries: both actions, bending alone ("TAMUON") or membrane action alone ("MANG").
enum class PlateBehaviour { Shell, Bending, Membrane };

struct FramePlate {
  int number = 0;
  int tablePosition = 0;        // 1-based position in the model's plate table
  std::array<int, 4> joints{};  // corners 1..4: indices into FrameModel::joints
  PlateBehaviour behaviour = PlateBehaviour::Shell;
  double bendingThickness = 0.0;
  double membraneThickness = 0.0;
  double E = 0.0;
  double poisson = 0.0;
  double unitWeight = 0.0;  // weight per unit volume
};

// The plate loads of the model file, all per unit area of the plate.
enum class PlateLoadKind {
  SelfWeight,     // "TL": unit weight x thickness times the three factors along X, Y, Z
  UniformLocal,   // "QD": along plate axes 1, 2, 3
  UniformGlobal,  // "QT": along X, Y, Z
  AlongX,         // "QX": along X, from the first value at the plate's lowest corner to the
  AlongY,         // "QY": second at its highest (linear in Z); the same along Y
};

struct PlateLoad {
  int plate = 0;  // index into FrameModel::plates
  PlateLoadKind kind = PlateLoadKind::UniformGlobal;
  std::array<double, 3> values{};
};

struct FrameLoadCase {
  std::vector<JointValues> jointLoads;            // forces and moments on joints
  std::vector<JointValues> imposedDisplacements;  // support displacements
  std::vector<MemberPointLoad> pointLoads;
  std::vector<MemberLinearLoad> linearLoads;
  std::vector<PlateLoad> plateLoads;
};

struct FrameModel {
  FrameKind kind = FrameKind::SpaceFrame;
  FramePlane plane = FramePlane::None;  // for PlaneFrame (required) and Truss (optional)
  std::vector<FrameJoint> joints;
  std::vector<FrameMember> members;
  std::vector<FramePlate> plates;
  std::vector<FrameLoadCase> cases;
};

// Internal forces of one member along its stations.
struct MemberForces {
  std::vector<double> positions;  // distances from end I
  std::vector<SixDofs> forces;    // N, Q2, Q3, M1, M2, M3 at each station
  bool active = true;             // false: a tension- or compression-only member that dropped out
};

// A free motion of the structure that no load acts along (a bay's sway while its braces are
// slack), held at rest: the joints it moves and the tension- or compression-only members out of
// work that would hold it (numbers).
struct HeldMotion {
  std::vector<int> joints;
  std::vector<int> slackMembers;
};

struct CaseResults {
  std::vector<HeldMotion> heldMotions;  // free motions of the structure held at rest
  std::vector<SixDofs> displacements;  // per joint
  std::vector<SixDofs> reactions;      // per joint: supports and springs; zero elsewhere
  std::vector<MemberForces> members;   // per member
  int iterations = 1;                  // solves needed for tension- and compression-only members
  // What a plane structure leaves out of the case's loads: the forces across its plane and the
  // moments about axes in it (sums of magnitudes; a member's distributed load taken whole).
  double outOfPlaneForce = 0.0;
  double outOfPlaneMoment = 0.0;
};

struct FrameResults {
  std::vector<CaseResults> cases;
};

// A failure of the analysis, in both languages (UTF-8).
struct SolverError {
  std::string vietnamese;
  std::string english;
};

}  // namespace quorvat::solver
