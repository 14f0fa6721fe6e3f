// The four-node flat shell: an incompatible-mode membrane with drilling rotations tied to the
// in-plane rotation by a penalty, and the MITC4 plate-bending element (assumed transverse shear
// strains tied at the edge midpoints), which does not lock when the plate is thin.
#include "solver/PlateElement.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cassert>
#include <cmath>

namespace quorvat::solver {
namespace {

using Eigen::Matrix2d;
using Eigen::Matrix3d;
using Eigen::Vector2d;

// Areas and corner areas below this fraction of the squared size of the plate are taken as zero:
// round-off of coordinates that were typed to a few decimals is far above it.
constexpr double ShapeTolerance = 1e-9;
// The corners' height spread below which a load that varies with height is taken as uniform.
constexpr double FlatHeightTolerance = 1e-9;
// The drilling penalty as a fraction of the shear modulus. It only has to tie the drilling
// rotations to the in-plane rotation firmly enough for them to be defined and to carry a member's
// moment; at the full shear modulus the tie, integrated at four points, stiffens a membrane bent
// in its plane by a few per cent.
constexpr double DrillingPenalty = 0.01;
// Shear correction factor of a homogeneous plate (Mindlin-Reissner).
constexpr double ShearCorrection = 5.0 / 6.0;

// Natural coordinates of the corners and the 2 x 2 Gauss points (weight 1 each).
constexpr double CornerXi[4] = {-1.0, 1.0, 1.0, -1.0};
constexpr double CornerEta[4] = {-1.0, -1.0, 1.0, 1.0};
const double GaussPoint = 1.0 / std::sqrt(3.0);
constexpr int LocalDofs = 6;  // u, v, w, rotations about local 1, 2, 3 at each corner

struct ShapeAt {
  double n[4];
  double dXi[4];
  double dEta[4];
  Matrix2d jacobian;  // rows: d(x, y)/dxi, d(x, y)/deta
  double det = 0.0;
};

ShapeAt Shape(const PlateGeometry& g, double xi, double eta) {
  ShapeAt s;
  s.jacobian.setZero();
  for (int i = 0; i < 4; ++i) {
    s.n[i] = 0.25 * (1.0 + xi * CornerXi[i]) * (1.0 + eta * CornerEta[i]);
    s.dXi[i] = 0.25 * CornerXi[i] * (1.0 + eta * CornerEta[i]);
    s.dEta[i] = 0.25 * CornerEta[i] * (1.0 + xi * CornerXi[i]);
    s.jacobian.row(0) += s.dXi[i] * g.corners[static_cast<std::size_t>(i)].transpose();
    s.jacobian.row(1) += s.dEta[i] * g.corners[static_cast<std::size_t>(i)].transpose();
  }
  s.det = s.jacobian.determinant();
  return s;
}

// Cartesian derivatives of the shape functions: row 0 d/dx, row 1 d/dy.
Eigen::Matrix<double, 2, 4> CartesianDerivatives(const ShapeAt& s) {
  Eigen::Matrix<double, 2, 4> natural;
  for (int i = 0; i < 4; ++i) natural.col(i) << s.dXi[i], s.dEta[i];
  return s.jacobian.inverse() * natural;
}

// The isotropic plane-stress matrix times `factor`.
Matrix3d PlaneStress(double poisson, double factor) {
  Matrix3d d;
  d << 1.0, poisson, 0.0, poisson, 1.0, 0.0, 0.0, 0.0, 0.5 * (1.0 - poisson);
  return d * (factor / (1.0 - poisson * poisson));
}

// Adds a matrix over `n` directions of each corner (corner after corner) into the 24 x 24 one.
template <int n, typename Small>
void Scatter(const Small& small, const std::array<int, n>& directions, Matrix24& k) {
  for (int a = 0; a < 4; ++a)
    for (int b = 0; b < 4; ++b)
      for (int p = 0; p < n; ++p)
        for (int q = 0; q < n; ++q)
          k(a * LocalDofs + directions[static_cast<std::size_t>(p)], b * LocalDofs + directions[static_cast<std::size_t>(q)]) +=
              small(n * a + p, n * b + q);
}

// Membrane: bilinear displacements with two incompatible modes per direction (condensed out,
// with the centre Jacobian so that a constant strain state is still represented exactly), and
// the drilling rotations held to the in-plane rotation of the displacements by a penalty.
void AddMembrane(const FramePlate& plate, const PlateGeometry& g, Matrix24& k) {
  const double t = plate.membraneThickness;
  const Matrix3d d = PlaneStress(plate.poisson, plate.E * t);
  const double drilling = DrillingPenalty * t * plate.E / (2.0 * (1.0 + plate.poisson));
  const ShapeAt centre = Shape(g, 0.0, 0.0);
  const Matrix2d centreInverse = centre.jacobian.inverse();

  Eigen::Matrix<double, 8, 8> kcc = Eigen::Matrix<double, 8, 8>::Zero();  // u1 v1 u2 v2 ...
  Eigen::Matrix<double, 8, 4> kci = Eigen::Matrix<double, 8, 4>::Zero();
  Eigen::Matrix4d kii = Eigen::Matrix4d::Zero();
  Eigen::Matrix<double, 12, 12> kd = Eigen::Matrix<double, 12, 12>::Zero();  // u1 v1 rz1 ...
  for (double xi : {-GaussPoint, GaussPoint}) {
    for (double eta : {-GaussPoint, GaussPoint}) {
      const ShapeAt s = Shape(g, xi, eta);
      const auto dn = CartesianDerivatives(s);
      Eigen::Matrix<double, 3, 8> bc = Eigen::Matrix<double, 3, 8>::Zero();
      Eigen::Matrix<double, 1, 12> bd = Eigen::Matrix<double, 1, 12>::Zero();
      for (int i = 0; i < 4; ++i) {
        bc(0, 2 * i) = dn(0, i);
        bc(1, 2 * i + 1) = dn(1, i);
        bc(2, 2 * i) = dn(1, i);
        bc(2, 2 * i + 1) = dn(0, i);
        bd(3 * i) = -0.5 * dn(1, i);
        bd(3 * i + 1) = 0.5 * dn(0, i);
        bd(3 * i + 2) = -s.n[i];
      }
      const double scale = centre.det / s.det;
      const Vector2d p1 = centreInverse * Vector2d(-2.0 * xi, 0.0) * scale;
      const Vector2d p2 = centreInverse * Vector2d(0.0, -2.0 * eta) * scale;
      Eigen::Matrix<double, 3, 4> bi;
      bi << p1(0), p2(0), 0.0, 0.0,  //
          0.0, 0.0, p1(1), p2(1),    //
          p1(1), p2(1), p1(0), p2(0);
      kcc += bc.transpose() * d * bc * s.det;
      kci += bc.transpose() * d * bi * s.det;
      kii += bi.transpose() * d * bi * s.det;
      kd += bd.transpose() * bd * (drilling * s.det);
    }
  }
  const Eigen::Matrix<double, 8, 8> condensed = kcc - kci * kii.ldlt().solve(kci.transpose());
  Scatter<2>(condensed, {0, 1}, k);
  Scatter<3>(kd, {0, 1, 5}, k);
}

// The covariant transverse shear strain along one natural direction (0 xi, 1 eta) at a point,
// over w, rx, ry of the four corners. The normal turns by (ry, -rx).
Eigen::Matrix<double, 1, 12> CovariantShear(const PlateGeometry& g, double xi, double eta, int direction) {
  const ShapeAt s = Shape(g, xi, eta);
  const Vector2d base = s.jacobian.row(direction).transpose();
  Eigen::Matrix<double, 1, 12> row;
  for (int i = 0; i < 4; ++i) {
    row(3 * i) = direction == 0 ? s.dXi[i] : s.dEta[i];
    row(3 * i + 1) = -s.n[i] * base(1);
    row(3 * i + 2) = s.n[i] * base(0);
  }
  return row;
}

// Bending (MITC4): curvatures from the rotations, transverse shear interpolated from the strains
// at the midpoints of the edges, where they are free of the spurious constraint that locks a
// thin plate.
void AddBending(const FramePlate& plate, const PlateGeometry& g, Matrix24& k) {
  const double t = plate.bendingThickness;
  const Matrix3d d = PlaneStress(plate.poisson, plate.E * t * t * t / 12.0);
  const double shear = ShearCorrection * t * plate.E / (2.0 * (1.0 + plate.poisson));
  const auto tyA = CovariantShear(g, 0.0, 1.0, 0);
  const auto tyC = CovariantShear(g, 0.0, -1.0, 0);
  const auto tyD = CovariantShear(g, 1.0, 0.0, 1);
  const auto tyB = CovariantShear(g, -1.0, 0.0, 1);

  Eigen::Matrix<double, 12, 12> kb = Eigen::Matrix<double, 12, 12>::Zero();  // w1 rx1 ry1 ...
  for (double xi : {-GaussPoint, GaussPoint}) {
    for (double eta : {-GaussPoint, GaussPoint}) {
      const ShapeAt s = Shape(g, xi, eta);
      const auto dn = CartesianDerivatives(s);
      Eigen::Matrix<double, 3, 12> bb = Eigen::Matrix<double, 3, 12>::Zero();
      for (int i = 0; i < 4; ++i) {
        bb(0, 3 * i + 2) = dn(0, i);
        bb(1, 3 * i + 1) = -dn(1, i);
        bb(2, 3 * i + 1) = -dn(0, i);
        bb(2, 3 * i + 2) = dn(1, i);
      }
      Eigen::Matrix<double, 2, 12> covariant;
      covariant.row(0) = 0.5 * (1.0 + eta) * tyA + 0.5 * (1.0 - eta) * tyC;
      covariant.row(1) = 0.5 * (1.0 + xi) * tyD + 0.5 * (1.0 - xi) * tyB;
      const Eigen::Matrix<double, 2, 12> bs = s.jacobian.inverse() * covariant;
      kb += (bb.transpose() * d * bb + bs.transpose() * bs * shear) * s.det;
    }
  }
  Scatter<3>(kb, {2, 3, 4}, k);
}

double Cross(const Vector2d& a, const Vector2d& b) { return a(0) * b(1) - a(1) * b(0); }

}  // namespace

bool ComputePlateGeometry(const std::array<Vector3, 4>& corners, PlateGeometry& geometry) {
  geometry = PlateGeometry{};
  const Vector3 diagonal13 = corners[2] - corners[0];
  const Vector3 diagonal24 = corners[3] - corners[1];
  const double size2 = std::max(diagonal13.squaredNorm(), diagonal24.squaredNorm());
  const Vector3 normal = diagonal13.cross(diagonal24);
  if (!(size2 > 0.0) || normal.norm() <= ShapeTolerance * size2) return false;
  const Vector3 e3 = normal.normalized();
  Vector3 across = corners[1] + corners[2] - corners[0] - corners[3];
  across -= across.dot(e3) * e3;
  if (across.squaredNorm() <= ShapeTolerance * size2) return false;
  const Vector3 e1 = across.normalized();
  const Vector3 e2 = e3.cross(e1);
  geometry.rotation.row(0) = e1.transpose();
  geometry.rotation.row(1) = e2.transpose();
  geometry.rotation.row(2) = e3.transpose();
  geometry.centre = 0.25 * (corners[0] + corners[1] + corners[2] + corners[3]);
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector3 r = corners[i] - geometry.centre;
    geometry.corners[i] = Vector2d(r.dot(e1), r.dot(e2));
  }
  double area = 0.0;
  for (std::size_t i = 0; i < 4; ++i) area += 0.5 * Cross(geometry.corners[i], geometry.corners[(i + 1) % 4]);
  if (area <= ShapeTolerance * size2) return false;
  // Convex: the edges at every corner turn the same way (a corner where two corners coincide has
  // a zero turn, which a triangle made of a quadrilateral has).
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector2d next = geometry.corners[(i + 1) % 4] - geometry.corners[i];
    const Vector2d previous = geometry.corners[(i + 3) % 4] - geometry.corners[i];
    if (Cross(next, previous) < -ShapeTolerance * size2) return false;
  }
  geometry.area = area;
  return true;
}

Matrix24 PlateStiffness(const FramePlate& plate, const PlateGeometry& geometry) {
  Matrix24 local = Matrix24::Zero();
  if (plate.behaviour != PlateBehaviour::Bending) AddMembrane(plate, geometry, local);
  if (plate.behaviour != PlateBehaviour::Membrane) AddBending(plate, geometry, local);
  // Local to global, block by block: each corner's forces and moments turn with the plate.
  Matrix24 global;
  const Matrix3d& r = geometry.rotation;
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 8; ++b) global.block<3, 3>(3 * a, 3 * b) = r.transpose() * local.block<3, 3>(3 * a, 3 * b) * r;
  return global;
}

std::array<Vector3, 4> PlateLoadForces(const FramePlate& plate, const PlateGeometry& geometry,
                                       const std::array<Vector3, 4>& corners, const PlateLoad& load) {
  const auto& v = load.values;
  Vector3 uniform = Vector3::Zero();
  switch (load.kind) {
    case PlateLoadKind::SelfWeight: {
      const double thickness =
          plate.behaviour == PlateBehaviour::Bending ? plate.bendingThickness : plate.membraneThickness;
      uniform = Vector3(v[0], v[1], v[2]) * (plate.unitWeight * thickness);
      break;
    }
    case PlateLoadKind::UniformLocal:
      uniform = geometry.rotation.transpose() * Vector3(v[0], v[1], v[2]);
      break;
    case PlateLoadKind::UniformGlobal:
      uniform = Vector3(v[0], v[1], v[2]);
      break;
    case PlateLoadKind::AlongX:
    case PlateLoadKind::AlongY:
      break;
  }
  const bool byHeight = load.kind == PlateLoadKind::AlongX || load.kind == PlateLoadKind::AlongY;
  double lowest = corners[0].z(), highest = corners[0].z(), size = 0.0;
  for (const Vector3& c : corners) {
    lowest = std::min(lowest, c.z());
    highest = std::max(highest, c.z());
    size = std::max(size, (c - corners[0]).norm());
  }
  const Vector3 direction = load.kind == PlateLoadKind::AlongX ? Vector3::UnitX() : Vector3::UnitY();
  const auto valueAt = [&](double z) {
    if (highest - lowest <= FlatHeightTolerance * size) return 0.5 * (v[0] + v[1]);
    return v[0] + (v[1] - v[0]) * (z - lowest) / (highest - lowest);
  };

  std::array<Vector3, 4> forces{};
  forces.fill(Vector3::Zero());
  for (double xi : {-GaussPoint, GaussPoint}) {
    for (double eta : {-GaussPoint, GaussPoint}) {
      const ShapeAt s = Shape(geometry, xi, eta);
      Vector3 q = uniform;
      if (byHeight) {
        double z = 0.0;
        for (std::size_t i = 0; i < 4; ++i) z += s.n[i] * corners[i].z();
        q = direction * valueAt(z);
      }
      for (std::size_t i = 0; i < 4; ++i) forces[i] += q * (s.n[i] * s.det);
    }
  }
  return forces;
}

}  // namespace quorvat::solver
