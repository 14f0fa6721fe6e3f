// One member as a finite element (Euler-Bernoulli beam with axial and torsional stiffness).
#include "solver/MemberElement.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>

#include "core/MemberAxes.h"
#include "solver/SolverMessages.h"

namespace quorvat::solver {
namespace {

// Eigenvalues of the released block below this fraction of its largest count as zero: a motion
// of the member that nothing resists.
constexpr double FreeModeTolerance = 1e-10;
// A load along a free mode larger than this fraction of the member's loads cannot be carried.
constexpr double FreeModeLoadTolerance = 1e-9;

// Three-point Gauss rule on [-1, 1]: exact for the cubic shape functions times a linear load.
constexpr double GaussPoint = 0.7745966692414834;
constexpr double GaussWeights[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
constexpr double GaussPoints[3] = {-GaussPoint, 0.0, GaussPoint};

Matrix3 Skew(const Vector3& r) {
  Matrix3 s;
  s << 0.0, -r.z(), r.y(), r.z(), 0.0, -r.x(), -r.y(), r.x(), 0.0;
  return s;
}

// Adds the work-equivalent end loads of a force and a moment acting at xi (0..1) of the flexible
// part of length lf.
void AddShapeLoads(double xi, double lf, const Vector3& force, const Vector3& moment, Vector12& f) {
  const double xi2 = xi * xi;
  const double xi3 = xi2 * xi;
  const double n1 = 1.0 - 3.0 * xi2 + 2.0 * xi3;
  const double n2 = lf * (xi - 2.0 * xi2 + xi3);
  const double n3 = 3.0 * xi2 - 2.0 * xi3;
  const double n4 = lf * (-xi2 + xi3);
  const double d1 = (-6.0 * xi + 6.0 * xi2) / lf;
  const double d2 = 1.0 - 4.0 * xi + 3.0 * xi2;
  const double d3 = (6.0 * xi - 6.0 * xi2) / lf;
  const double d4 = -2.0 * xi + 3.0 * xi2;
  // Axial force and torsion: linear shape functions.
  f[0] += (1.0 - xi) * force.x();
  f[6] += xi * force.x();
  f[3] += (1.0 - xi) * moment.x();
  f[9] += xi * moment.x();
  // Bending in the 1-2 plane: deflection along 2, rotation about 3 (= slope).
  f[1] += n1 * force.y() + d1 * moment.z();
  f[5] += n2 * force.y() + d2 * moment.z();
  f[7] += n3 * force.y() + d3 * moment.z();
  f[11] += n4 * force.y() + d4 * moment.z();
  // Bending in the 1-3 plane: deflection along 3, rotation about 2 (= minus the slope).
  f[2] += n1 * force.z() - d1 * moment.y();
  f[4] += -n2 * force.z() + d2 * moment.y();
  f[8] += n3 * force.z() - d3 * moment.y();
  f[10] += -n4 * force.z() + d4 * moment.y();
}

double LinearValue(const LocalLinearLoad& load, double s) {
  if (load.to <= load.from) return load.valueFrom;
  return load.valueFrom + (load.valueTo - load.valueFrom) * (s - load.from) / (load.to - load.from);
}

// Resultant force and moment about the point at distance `about` on the member axis of the part
// of a linear load between u and v (u < v; clipped to the load).
void LinearResultant(const LocalLinearLoad& load, double u, double v, double about, Vector3& force,
                     Vector3& moment) {
  force.setZero();
  moment.setZero();
  const double lo = std::max(u, load.from);
  const double hi = std::min(v, load.to);
  if (hi <= lo) return;
  const double qa = LinearValue(load, lo);
  const double qb = LinearValue(load, hi);
  const double total = 0.5 * (qa + qb) * (hi - lo);
  const double firstMoment = (hi - lo) / 6.0 * (qa * (2.0 * lo + hi) + qb * (lo + 2.0 * hi));
  force = load.direction * total;
  moment = Vector3::UnitX().cross(load.direction) * (firstMoment - about * total);
}

}  // namespace

bool ComputeMemberGeometry(const FrameModel& model, const FrameMember& member, MemberGeometry& geometry,
                           SolverError& error) {
  const FrameJoint& jointI = model.joints[static_cast<std::size_t>(member.jointI)];
  const FrameJoint& jointJ = model.joints[static_cast<std::size_t>(member.jointJ)];
  geometry.endI = jointI.position + member.offsetI;
  geometry.endJ = jointJ.position + member.offsetJ;
  geometry.length = (geometry.endJ - geometry.endI).norm();
  MemberLocalAxes axes;
  const Point3 endI{geometry.endI.x(), geometry.endI.y(), geometry.endI.z()};
  const Point3 endJ{geometry.endJ.x(), geometry.endJ.y(), geometry.endJ.z()};
  if (!(geometry.length > 0.0) ||
      !ComputeMemberLocalAxes(endI, endJ, member.axisMode, member.axisData.data(), axes)) {
    error = ZeroLengthMemberError(member.number);
    return false;
  }
  geometry.rotation.row(0) << axes.axis1.x, axes.axis1.y, axes.axis1.z;
  geometry.rotation.row(1) << axes.axis2.x, axes.axis2.y, axes.axis2.z;
  geometry.rotation.row(2) << axes.axis3.x, axes.axis3.y, axes.axis3.z;
  const double factor = std::clamp(member.rigidZoneFactor, 0.0, 1.0);
  geometry.rigidI = std::max(0.0, member.rigidZoneI) * factor;
  geometry.rigidJ = std::max(0.0, member.rigidZoneJ) * factor;
  geometry.flexibleLength = geometry.length - geometry.rigidI - geometry.rigidJ;
  if (!(geometry.flexibleLength > 1e-9 * geometry.length)) {
    error = RigidZonesTooLongError(member.number);
    return false;
  }
  const Vector3 axis1 = geometry.rotation.row(0).transpose();
  geometry.linkI = member.offsetI + axis1 * geometry.rigidI;
  geometry.linkJ = member.offsetJ - axis1 * geometry.rigidJ;
  return true;
}

std::array<bool, 12> ReleasedDofs(const FrameMember& member, bool trussMember) {
  std::array<bool, 12> released{};
  if (trussMember) {
    released[4] = released[5] = true;    // bending at I
    released[10] = released[11] = true;  // bending at J
    released[9] = true;                  // torsion at J (one end keeps the member from spinning)
    // An axial release still holds: such a bar carries no axial force, so nothing at all.
    released[0] = member.releasedI[0];
    released[6] = member.releasedJ[0];
  } else {
    for (int i = 0; i < 6; ++i) {
      released[static_cast<std::size_t>(i)] = member.releasedI[static_cast<std::size_t>(i)];
      released[static_cast<std::size_t>(i + 6)] = member.releasedJ[static_cast<std::size_t>(i)];
    }
  }
  return released;
}

CondensedMember CondenseMember(const FrameMember& member, double flexibleLength,
                               const std::array<bool, 12>& released, bool axialStiffness) {
  const double l = flexibleLength;
  const double l2 = l * l;
  const double l3 = l2 * l;
  Matrix12 k = Matrix12::Zero();
  const double ea = axialStiffness ? member.E * member.A / l : 0.0;
  const double gj = member.G * member.J / l;
  const double ei3 = member.E * member.I3;
  const double ei2 = member.E * member.I2;
  k(0, 0) = k(6, 6) = ea;
  k(0, 6) = k(6, 0) = -ea;
  k(3, 3) = k(9, 9) = gj;
  k(3, 9) = k(9, 3) = -gj;
  // Bending in the 1-2 plane (about axis 3): dofs 1, 5, 7, 11.
  {
    const int d[4] = {1, 5, 7, 11};
    const double m[4][4] = {{12 * ei3 / l3, 6 * ei3 / l2, -12 * ei3 / l3, 6 * ei3 / l2},
                            {6 * ei3 / l2, 4 * ei3 / l, -6 * ei3 / l2, 2 * ei3 / l},
                            {-12 * ei3 / l3, -6 * ei3 / l2, 12 * ei3 / l3, -6 * ei3 / l2},
                            {6 * ei3 / l2, 2 * ei3 / l, -6 * ei3 / l2, 4 * ei3 / l}};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) k(d[i], d[j]) = m[i][j];
  }
  // Bending in the 1-3 plane (about axis 2): dofs 2, 4, 8, 10; rotation about 2 is minus the slope.
  {
    const int d[4] = {2, 4, 8, 10};
    const double m[4][4] = {{12 * ei2 / l3, -6 * ei2 / l2, -12 * ei2 / l3, -6 * ei2 / l2},
                            {-6 * ei2 / l2, 4 * ei2 / l, 6 * ei2 / l2, 2 * ei2 / l},
                            {-12 * ei2 / l3, 6 * ei2 / l2, 12 * ei2 / l3, 6 * ei2 / l2},
                            {-6 * ei2 / l2, 2 * ei2 / l, 6 * ei2 / l2, 4 * ei2 / l}};
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) k(d[i], d[j]) = m[i][j];
  }

  CondensedMember result;
  // The released dofs; most members have none, and then nothing is allocated.
  const auto releasedCount = std::count(released.begin(), released.end(), true);
  if (releasedCount == 0) {
    result.stiffness = k;
    return result;
  }
  result.hasReleases = true;
  std::vector<int> rel;
  rel.reserve(static_cast<std::size_t>(releasedCount));
  for (int i = 0; i < 12; ++i)
    if (released[static_cast<std::size_t>(i)]) rel.push_back(i);
  const int nr = static_cast<int>(rel.size());
  Eigen::MatrixXd krr(nr, nr);
  Eigen::MatrixXd kr(nr, 12);  // released rows, all columns
  for (int i = 0; i < nr; ++i) {
    for (int j = 0; j < nr; ++j) krr(i, j) = k(rel[static_cast<std::size_t>(i)], rel[static_cast<std::size_t>(j)]);
    for (int j = 0; j < 12; ++j) kr(i, j) = k(rel[static_cast<std::size_t>(i)], j);
  }
  // Pseudo-inverse of the released block: a motion that nothing resists carries no force.
  Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> eig(krr);
  const Eigen::VectorXd values = eig.eigenvalues();
  const double largest = values.cwiseAbs().maxCoeff();
  Eigen::MatrixXd pinv = Eigen::MatrixXd::Zero(nr, nr);
  std::vector<int> freeModes;
  for (int i = 0; i < nr; ++i) {
    if (values(i) > FreeModeTolerance * largest && largest > 0.0) {
      pinv += eig.eigenvectors().col(i) * eig.eigenvectors().col(i).transpose() / values(i);
    } else {
      freeModes.push_back(i);
    }
  }
  result.freeModes = Eigen::MatrixXd::Zero(12, static_cast<int>(freeModes.size()));
  for (std::size_t m = 0; m < freeModes.size(); ++m)
    for (int i = 0; i < nr; ++i)
      result.freeModes(rel[static_cast<std::size_t>(i)], static_cast<int>(m)) = eig.eigenvectors()(i, freeModes[m]);

  // Kept dofs: k_cc - k_cr P k_rc; loads: f_c - k_cr P f_r.
  const Eigen::MatrixXd g = kr.transpose() * pinv;  // 12 x nr: column block k_(.)r P
  result.stiffness = k - g * kr;
  result.loadTransfer = Matrix12::Identity();
  for (int i = 0; i < nr; ++i)
    for (int row = 0; row < 12; ++row)
      result.loadTransfer(row, rel[static_cast<std::size_t>(i)]) -= g(row, i);
  for (int r : rel) {
    result.stiffness.row(r).setZero();
    result.stiffness.col(r).setZero();
    result.loadTransfer.row(r).setZero();
  }
  return result;
}

Matrix12 JointToMemberTransform(const MemberGeometry& geometry) {
  Matrix12 b = Matrix12::Zero();
  const Matrix3& r = geometry.rotation;
  // Flexible end motion = joint motion + joint rotation x link: u_end = u - skew(link) theta.
  b.block<3, 3>(0, 0) = r;
  b.block<3, 3>(0, 3) = -r * Skew(geometry.linkI);
  b.block<3, 3>(3, 3) = r;
  b.block<3, 3>(6, 6) = r;
  b.block<3, 3>(6, 9) = -r * Skew(geometry.linkJ);
  b.block<3, 3>(9, 9) = r;
  return b;
}

Vector12 FlexibleEndLoads(const MemberGeometry& geometry, const MemberLocalLoads& loads) {
  Vector12 f = Vector12::Zero();
  const double a = geometry.rigidI;
  const double lf = geometry.flexibleLength;
  const double flexEnd = a + lf;
  for (const LocalPointLoad& p : loads.points) {
    if (p.at < a || p.at > flexEnd) continue;
    AddShapeLoads((p.at - a) / lf, lf, p.force, p.moment, f);
  }
  for (const LocalLinearLoad& q : loads.lines) {
    const double lo = std::max(q.from, a);
    const double hi = std::min(q.to, flexEnd);
    if (hi <= lo) continue;
    const double half = 0.5 * (hi - lo);
    const double mid = 0.5 * (hi + lo);
    for (int g = 0; g < 3; ++g) {
      const double s = mid + half * GaussPoints[g];
      const Vector3 force = q.direction * (LinearValue(q, s) * half * GaussWeights[g]);
      AddShapeLoads((s - a) / lf, lf, force, Vector3::Zero(), f);
    }
  }
  return f;
}

void RigidPartLoads(const MemberGeometry& geometry, const MemberLocalLoads& loads, Vector6& atJointI,
                    Vector6& atJointJ) {
  // Local resultants about the member's end points, then moved to the joints in global axes.
  const double a = geometry.rigidI;
  const double flexEnd = geometry.length - geometry.rigidJ;
  Vector3 forceI = Vector3::Zero(), momentI = Vector3::Zero();  // about endI
  Vector3 forceJ = Vector3::Zero(), momentJ = Vector3::Zero();  // about endJ
  for (const LocalPointLoad& p : loads.points) {
    if (p.at < a) {
      forceI += p.force;
      momentI += p.moment + Vector3(p.at, 0, 0).cross(p.force);
    } else if (p.at > flexEnd) {
      forceJ += p.force;
      momentJ += p.moment + Vector3(p.at - geometry.length, 0, 0).cross(p.force);
    }
  }
  for (const LocalLinearLoad& q : loads.lines) {
    Vector3 f, m;
    if (a > 0.0) {
      LinearResultant(q, 0.0, a, 0.0, f, m);
      forceI += f;
      momentI += m;
    }
    if (geometry.rigidJ > 0.0) {
      LinearResultant(q, flexEnd, geometry.length, geometry.length, f, m);
      forceJ += f;
      momentJ += m;
    }
  }
  const Matrix3 toGlobal = geometry.rotation.transpose();
  const Vector3 offsetI = geometry.linkI - toGlobal.col(0) * geometry.rigidI;  // joint I to endI
  const Vector3 offsetJ = geometry.linkJ + toGlobal.col(0) * geometry.rigidJ;  // joint J to endJ
  const Vector3 gfI = toGlobal * forceI;
  const Vector3 gfJ = toGlobal * forceJ;
  atJointI.head<3>() = gfI;
  atJointI.tail<3>() = toGlobal * momentI + offsetI.cross(gfI);
  atJointJ.head<3>() = gfJ;
  atJointJ.tail<3>() = toGlobal * momentJ + offsetJ.cross(gfJ);
}

bool LoadsOnFreeModes(const CondensedMember& condensed, const Vector12& endLoads) {
  if (condensed.freeModes.cols() == 0) return false;
  const double scale = endLoads.cwiseAbs().maxCoeff();
  if (scale == 0.0) return false;
  const Eigen::VectorXd along = condensed.freeModes.transpose() * endLoads;
  return along.cwiseAbs().maxCoeff() > FreeModeLoadTolerance * scale;
}

MemberForces StationForces(const MemberGeometry& geometry, const MemberLocalLoads& loads,
                           const Vector6& forceAtFlexibleStart, int stations) {
  MemberForces out;
  const int n = std::clamp(stations, 1, 23);
  out.positions.resize(static_cast<std::size_t>(n));
  out.forces.resize(static_cast<std::size_t>(n));
  const double length = geometry.length;
  const double a = geometry.rigidI;
  const Vector3 endForce = forceAtFlexibleStart.head<3>();
  const Vector3 endMoment = forceAtFlexibleStart.tail<3>();
  for (int i = 0; i < n; ++i) {
    const bool last = n > 1 && i == n - 1;
    const double x = n > 1 ? length * static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
    // Everything that acts on the member between the start of the flexible part and the station,
    // taken with a minus sign where the station lies before it: the force on the part before the cut.
    Vector3 sumF = endForce;
    Vector3 sumM = endMoment + Vector3(a - x, 0, 0).cross(endForce);
    for (const LocalPointLoad& p : loads.points) {
      double sign = 0.0;
      if (x >= a) {
        if (p.at >= a && (last ? p.at < x : p.at <= x)) sign = 1.0;
      } else if (p.at > x && p.at < a) {
        sign = -1.0;
      }
      if (sign == 0.0) continue;
      sumF += sign * p.force;
      sumM += sign * (p.moment + Vector3(p.at - x, 0, 0).cross(p.force));
    }
    for (const LocalLinearLoad& q : loads.lines) {
      Vector3 f, m;
      if (x >= a) {
        LinearResultant(q, a, x, x, f, m);
        sumF += f;
        sumM += m;
      } else {
        LinearResultant(q, x, a, x, f, m);
        sumF -= f;
        sumM -= m;
      }
    }
    // The part beyond the cut holds the part before it in balance.
    const Vector3 internalForce = -sumF;
    const Vector3 internalMoment = -sumM;
    out.positions[static_cast<std::size_t>(i)] = x;
    out.forces[static_cast<std::size_t>(i)] = {internalForce.x(), internalForce.y(), internalForce.z(),
                                               internalMoment.x(), internalMoment.y(), -internalMoment.z()};
  }
  return out;
}

}  // namespace quorvat::solver
