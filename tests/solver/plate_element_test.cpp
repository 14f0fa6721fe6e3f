// The four-node shell on its own and in small patches: rigid motions cost nothing, the shape
// check, the patch tests of membrane and bending on distorted elements, and the corner forces of
// the plate loads.
#include <gtest/gtest.h>

#include <cmath>

#include "PlateTestSupport.h"
#include "solver/FrameSolver.h"
#include "solver/PlateElement.h"

namespace quorvat::solver::test {
namespace {

constexpr PlateBehaviour Behaviours[3] = {PlateBehaviour::Shell, PlateBehaviour::Bending, PlateBehaviour::Membrane};

FramePlate Plate(PlateBehaviour behaviour, double bending = 0.3, double membrane = 0.2) {
  FramePlate p;
  p.behaviour = behaviour;
  p.bendingThickness = bending;
  p.membraneThickness = membrane;
  p.E = E;
  p.poisson = 0.25;
  p.unitWeight = 25.0;
  return p;
}

// A plane through `origin` spanned by two orthonormal directions.
struct Plane {
  Vector3 origin, a, b;
  Vector3 At(double x, double y) const { return origin + x * a + y * b; }
  Vector3 Normal() const { return a.cross(b); }
};

Plane Tilted() {
  const Vector3 a = Vector3(1.0, 2.0, 0.5).normalized();
  const Vector3 b = a.cross(Vector3(0.3, -0.2, 1.0)).cross(a).normalized();
  return {Vector3(1.0, -2.0, 3.0), a, b};
}

TEST(PlateElement, RigidMotionsCostNothingAndTheStiffnessIsSymmetric) {
  const Plane plane = Tilted();
  const std::array<Vector3, 4> corners = {plane.At(0.0, 0.0), plane.At(2.0, 0.3), plane.At(1.7, 1.9),
                                          plane.At(-0.2, 1.2)};
  PlateGeometry g;
  ASSERT_TRUE(ComputePlateGeometry(corners, g));
  for (PlateBehaviour behaviour : Behaviours) {
    const Matrix24 k = PlateStiffness(Plate(behaviour), g);
    EXPECT_LE((k - k.transpose()).norm(), 1e-12 * k.norm());
    for (int mode = 0; mode < 6; ++mode) {
      Vector24 d = Vector24::Zero();
      for (int c = 0; c < 4; ++c) {
        const Vector3 unit = Vector3::Unit(mode % 3);
        if (mode < 3) {
          d.segment<3>(6 * c) = unit;
        } else {
          d.segment<3>(6 * c) = unit.cross(corners[static_cast<std::size_t>(c)]);
          d.segment<3>(6 * c + 3) = unit;
        }
      }
      EXPECT_LE((k * d).norm(), 1e-10 * k.norm() * d.norm()) << static_cast<int>(behaviour) << " mode " << mode;
    }
  }
}

TEST(PlateElement, ShapesThatAreNoConvexQuadrilateralAreRefused) {
  using Corners = std::array<Vector3, 4>;
  struct Case {
    const char* name;
    Corners corners;
    bool accepted;
  };
  const Vector3 a(0, 0, 0), b(2, 0, 0), c(2, 1, 0), d(0, 1, 0);
  const Case cases[] = {
      {"rectangle", {a, b, c, d}, true},
      {"triangle: corner 4 on corner 1", {a, b, c, a}, true},
      {"slightly warped", {a, b, Vector3(2, 1, 0.01), d}, true},
      {"corners 1 and 3 together", {a, b, a, d}, false},
      {"all on one line", {a, b, Vector3(4, 0, 0), Vector3(1, 0, 0)}, false},
      {"re-entrant corner", {a, b, Vector3(0.5, 0.3, 0), d}, false},
      {"crossing edges", {a, c, b, d}, false},
      {"clockwise is as good", {d, c, b, a}, true},
  };
  for (const Case& k : cases) {
    PlateGeometry g;
    EXPECT_EQ(ComputePlateGeometry(k.corners, g), k.accepted) << k.name;
  }
}

// MacNeal and Harder's patch: five distorted elements in a 0.24 x 0.12 rectangle, the four inner
// joints free, the outer ones moved as the exact field says. The inner joints must follow the
// field exactly: constant membrane strain, and constant curvature without shear.
TEST(PlateElement, DistortedPatchesReproduceConstantStrainAndCurvature) {
  struct Case {
    const char* name;
    PlateBehaviour behaviour;
    Plane plane;
  };
  const Case cases[] = {
      {"shell, tilted", PlateBehaviour::Shell, Tilted()},
      {"shell, XY", PlateBehaviour::Shell, {Vector3::Zero(), Vector3::UnitX(), Vector3::UnitY()}},
      {"membrane, XZ", PlateBehaviour::Membrane, {Vector3::Zero(), Vector3::UnitX(), Vector3::UnitZ()}},
      {"bending, YZ", PlateBehaviour::Bending, {Vector3::Zero(), Vector3::UnitY(), Vector3::UnitZ()}},
  };
  const double points[8][2] = {{0, 0},        {0.24, 0},     {0.24, 0.12},  {0, 0.12},
                               {0.04, 0.02}, {0.18, 0.03}, {0.16, 0.08}, {0.08, 0.08}};
  const std::array<int, 4> elements[5] = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {4, 5, 6, 7}};
  for (const Case& k : cases) {
    const bool membrane = k.behaviour != PlateBehaviour::Bending;
    const bool bending = k.behaviour != PlateBehaviour::Membrane;
    // The exact motions at a point: in-plane u = (2x + y, x + 3y) 1e-3 (no in-plane rotation),
    // w = (x^2 + xy + 2y^2) 1e-2 with the normal turning with the slope.
    const auto field = [&](double x, double y) {
      SixDofs m{};
      Vector3 t = Vector3::Zero(), r = Vector3::Zero();
      if (membrane) t += 1e-3 * ((2 * x + y) * k.plane.a + (x + 3 * y) * k.plane.b);
      if (bending) {
        t += 1e-2 * (x * x + x * y + 2 * y * y) * k.plane.Normal();
        const double dx = 1e-2 * (2 * x + y), dy = 1e-2 * (x + 4 * y);
        r += dy * k.plane.a - dx * k.plane.b;
      }
      for (int d = 0; d < 3; ++d) {
        m[static_cast<std::size_t>(d)] = t(d);
        m[static_cast<std::size_t>(d + 3)] = r(d);
      }
      return m;
    };
    FrameModel m;
    m.cases.resize(1);
    for (int i = 0; i < 8; ++i) {
      const Vector3 p = k.plane.At(points[i][0], points[i][1]);
      AddJoint(m, i + 1, p.x(), p.y(), p.z(), i < 4 ? "111111" : "000000");
      if (i < 4) m.cases[0].imposedDisplacements.push_back({i, field(points[i][0], points[i][1])});
    }
    for (const auto& e : elements) AddPlate(m, e, k.behaviour, 0.001);
    FrameResults r;
    SolverError error;
    ASSERT_TRUE(AnalyseFrame(m, r, error)) << k.name << ": " << error.english;
    for (int i = 4; i < 8; ++i) {
      const SixDofs expected = field(points[i][0], points[i][1]);
      for (std::size_t d = 0; d < 6; ++d)
        EXPECT_NEAR(r.cases[0].displacements[static_cast<std::size_t>(i)][d], expected[d], 1e-12)
            << k.name << ", joint " << i + 1 << ", direction " << d;
    }
  }
}

TEST(PlateElement, LoadsGiveTheirWorkEquivalentCornerForces) {
  const auto forces = [](const FramePlate& plate, const std::array<Vector3, 4>& corners, PlateLoadKind kind,
                         std::array<double, 3> values) {
    PlateGeometry g;
    EXPECT_TRUE(ComputePlateGeometry(corners, g));
    return PlateLoadForces(plate, g, corners, {0, kind, values});
  };
  const auto total = [](const std::array<Vector3, 4>& f) { return Vector3(f[0] + f[1] + f[2] + f[3]); };
  // A wall 2 wide and 3 high in the XZ plane, and a 2 x 1.5 floor in the XY plane.
  const std::array<Vector3, 4> wall = {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 0, 3), Vector3(0, 0, 3)};
  const std::array<Vector3, 4> floor = {Vector3(0, 0, 5), Vector3(2, 0, 5), Vector3(2, 1.5, 5), Vector3(0, 1.5, 5)};

  // Self weight: unit weight x the membrane thickness, the bending one for a bending plate.
  const FramePlate shell = Plate(PlateBehaviour::Shell);
  EXPECT_TRUE(total(forces(shell, floor, PlateLoadKind::SelfWeight, {0, 0, -1})).isApprox(Vector3(0, 0, -25 * 0.2 * 3)));
  const Vector3 bendingWeight = total(forces(Plate(PlateBehaviour::Bending), floor, PlateLoadKind::SelfWeight, {0.5, 0, -1}));
  EXPECT_TRUE(bendingWeight.isApprox(Vector3(0.5, 0, -1) * 25 * 0.3 * 3));
  // A pressure along the plate's axis 3 acts along its normal: +Y for corners counter-clockwise
  // seen from -Y; the same pressure given in global axes is the same load.
  const Vector3 pressed = total(forces(shell, wall, PlateLoadKind::UniformLocal, {0, 0, 2}));
  EXPECT_TRUE(pressed.isApprox(Vector3(0, -12, 0))) << pressed.transpose();
  const auto local = forces(shell, floor, PlateLoadKind::UniformLocal, {0, 0, -4});
  const auto global = forces(shell, floor, PlateLoadKind::UniformGlobal, {0, 0, -4});
  for (std::size_t c = 0; c < 4; ++c) EXPECT_TRUE(local[c].isApprox(global[c]));
  EXPECT_TRUE(global[0].isApprox(Vector3(0, 0, -3)));
  // Along X, from 1 at the foot of the wall to 4 at its top: the lower corners carry
  // W H (2 q0 + q1) / 12 each, the upper ones W H (q0 + 2 q1) / 12.
  const auto alongX = forces(shell, wall, PlateLoadKind::AlongX, {1, 4, 0});
  EXPECT_TRUE(alongX[0].isApprox(Vector3(3, 0, 0)));
  EXPECT_TRUE(alongX[1].isApprox(Vector3(3, 0, 0)));
  EXPECT_TRUE(alongX[2].isApprox(Vector3(4.5, 0, 0)));
  EXPECT_TRUE(alongX[3].isApprox(Vector3(4.5, 0, 0)));
  // A plate without height takes the mean of the two values.
  EXPECT_TRUE(total(forces(shell, floor, PlateLoadKind::AlongY, {1, 3, 0})).isApprox(Vector3(0, 6, 0)));
}

}  // namespace
}  // namespace quorvat::solver::test
