// Plates in whole analyses against closed forms: the simply supported square plate under uniform
// pressure against the series solution of thin-plate theory, and cantilever strips bent across
// and in their plane against beam theory.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "PlateTestSupport.h"
#include "solver/FrameSolver.h"

namespace quorvat::solver::test {
namespace {

using std::numbers::pi;

// Thin-plate (Kirchhoff) series of a simply supported square plate, side a, under uniform
// pressure q: w = sum over odd m, n of W sin(m pi x / a) sin(n pi y / a).
struct NavierPlate {
  double a, q, D, poisson;
  static constexpr int Terms = 201;

  double W(int m, int n) const {
    const double s = (m * m + n * n) / (a * a);
    return 16.0 * q / (pi * pi * pi * pi * pi * pi * D * m * n * s * s);
  }
  double Deflection(double x, double y) const {
    double w = 0.0;
    for (int m = 1; m <= Terms; m += 2)
      for (int n = 1; n <= Terms; n += 2) w += W(m, n) * std::sin(m * pi * x / a) * std::sin(n * pi * y / a);
    return w;
  }
  // The supporting force per unit length along the edge x = 0 (Kirchhoff's effective shear).
  double EdgeReaction(double y) const {
    double v = 0.0;
    for (int m = 1; m <= Terms; m += 2)
      for (int n = 1; n <= Terms; n += 2) {
        const double al = m * pi / a, be = n * pi / a;
        v += W(m, n) * al * (al * al + (2.0 - poisson) * be * be) * std::sin(be * y);
      }
    return D * v;
  }
  // The force that holds each corner down: 2 D (1 - poisson) d2w/dxdy there.
  double CornerForce() const {
    double twist = 0.0;
    for (int m = 1; m <= Terms; m += 2)
      for (int n = 1; n <= Terms; n += 2) twist += W(m, n) * (m * pi / a) * (n * pi / a);
    return 2.0 * D * (1.0 - poisson) * twist;
  }
};

TEST(PlateAnalysis, SimplySupportedSquarePlateMatchesTheSeriesSolution) {
  const double a = 6.0, t = 0.06, q = 10.0, poisson = 0.3;
  const int n = 10;
  FrameModel m;
  const auto grid = AddJointGrid(
      m, n, n, 1, [a](double u, double v) { return Vector3(a * u, a * v, 0.0); },
      [n](int i, int j) { return i == 0 || j == 0 || i == n || j == n ? "001000" : "000000"; });
  AddPlateGrid(m, grid, PlateBehaviour::Bending, t, E, poisson);
  m.cases.resize(1);
  for (std::size_t p = 0; p < m.plates.size(); ++p)
    m.cases[0].plateLoads.push_back({static_cast<int>(p), PlateLoadKind::UniformGlobal, {0, 0, -q}});
  FrameResults r;
  SolverError error;
  ASSERT_TRUE(AnalyseFrame(m, r, error)) << error.english;
  const CaseResults& c = r.cases[0];
  const auto at = [&](int i, int j) { return static_cast<std::size_t>(grid[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)]); };

  const NavierPlate exact{a, q, E * t * t * t / (12.0 * (1.0 - poisson * poisson)), poisson};
  const double centre = exact.Deflection(a / 2, a / 2);
  EXPECT_NEAR(-c.displacements[at(n / 2, n / 2)][2], centre, 0.02 * centre);
  EXPECT_NEAR(-c.displacements[at(2, 3)][2], exact.Deflection(0.2 * a, 0.3 * a), 0.02 * centre);

  // The supports carry the whole load. The edge reaction reaches the edge joints as the plates
  // spread a load over their corners (weighted by each joint's hat function); away from the
  // corners every edge joint carries that share. A corner is held down by the corner force of
  // thin-plate theory, which the plates spread over the corner joint and its neighbours: that
  // group carries the corner force less the edge reaction it takes.
  double total = 0.0;
  for (const SixDofs& reaction : c.reactions) total += reaction[2];
  EXPECT_NEAR(total, q * a * a, 1e-9 * q * a * a);
  const double h = a / n;
  const auto edgeShare = [&](double from, double to, auto weight) {
    const int steps = 100;
    double sum = 0.0;
    for (int k = 0; k < steps; ++k) {
      const double y = from + (k + 0.5) * (to - from) / steps;
      sum += exact.EdgeReaction(y) * weight(y) * (to - from) / steps;
    }
    return sum;
  };
  const double middle = edgeShare((n / 2 - 1) * h, (n / 2 + 1) * h, [&](double y) { return 1.0 - std::fabs(y - a / 2) / h; });
  for (int j = 2; j <= n - 2; ++j) {
    const double share = edgeShare((j - 1) * h, (j + 1) * h, [&](double y) { return 1.0 - std::fabs(y - j * h) / h; });
    EXPECT_NEAR(c.reactions[at(0, j)][2], share, 0.02 * share) << "edge joint " << j;
    EXPECT_NEAR(c.reactions[at(j, n)][2], share, 0.02 * share) << "edge joint " << j;
  }
  const double cornerForce = exact.CornerForce();
  const double groupShare =
      2.0 * (edgeShare(0.0, h, [](double) { return 1.0; }) + edgeShare(h, 2 * h, [&](double y) { return 2.0 - y / h; }));
  for (const auto& [i, j] : {std::pair{0, 0}, std::pair{n, n}}) {
    const int di = i == 0 ? 1 : -1, dj = j == 0 ? 1 : -1;
    const double group = c.reactions[at(i, j)][2] + c.reactions[at(i + di, j)][2] + c.reactions[at(i, j + dj)][2];
    EXPECT_NEAR(group, groupShare - cornerForce, 0.02 * cornerForce);
  }
  EXPECT_NEAR(c.reactions[at(0, n / 2)][2], middle, 0.02 * middle);
  // The series itself against the tabulated coefficients of thin-plate theory (poisson 0.3).
  EXPECT_NEAR(centre, 0.00406 * q * a * a * a * a / exact.D, 0.00001 * q * a * a * a * a / exact.D);
  EXPECT_NEAR(exact.EdgeReaction(a / 2), 0.420 * q * a, 0.001 * q * a);
  EXPECT_NEAR(cornerForce, 0.065 * q * a * a, 0.0005 * q * a * a);
}

// A strip 5 long and 0.5 wide, fixed at one end, meshed 20 x 2, with a force at its free end
// along its normal (bent across its plane) or across its width (bent in its plane). The tip
// moves as a cantilever beam of Timoshenko: P L^3 / 3EI + P L / kGA, with the inertia and the
// shear area of the strip's cross-section in that direction (Poisson's ratio 0, so that the
// strip bends as a beam).
TEST(PlateAnalysis, CantileverStripsBendAsBeams) {
  struct Case {
    const char* name;
    PlateBehaviour behaviour;
    Vector3 along, across;  // the strip's length and width directions
    bool inPlane;
  };
  const Vector3 tilted = Vector3(0, std::cos(pi / 6), std::sin(pi / 6));
  const Case cases[] = {
      {"bending plate, across", PlateBehaviour::Bending, Vector3::UnitX(), Vector3::UnitY(), false},
      {"shell, across, tilted", PlateBehaviour::Shell, Vector3::UnitX(), tilted, false},
      {"membrane, in its plane", PlateBehaviour::Membrane, Vector3::UnitX(), Vector3::UnitZ(), true},
      {"shell, in its plane, along Y", PlateBehaviour::Shell, Vector3::UnitY(), Vector3(std::sin(pi / 6), 0, std::cos(pi / 6)), true},
  };
  const double L = 5.0, b = 0.5, t = 0.05, P = 2.0, k = 5.0 / 6.0;
  const int nx = 20, ny = 2;
  for (const Case& c : cases) {
    FrameModel m;
    const auto grid = AddJointGrid(
        m, nx, ny, 1, [&](double u, double v) { return Vector3(L * u * c.along + b * v * c.across); },
        [](int i, int) { return i == 0 ? "111111" : "000000"; });
    AddPlateGrid(m, grid, c.behaviour, t, E, 0.0);
    const Vector3 direction = c.inPlane ? c.across : c.along.cross(c.across);
    m.cases.resize(1);
    for (int j = 0; j <= ny; ++j) {
      const Vector3 f = direction * P * (j == 0 || j == ny ? 0.25 : 0.5);
      AddJointLoad(m.cases[0], grid[static_cast<std::size_t>(j)][nx], {f.x(), f.y(), f.z(), 0, 0, 0});
    }
    FrameResults r;
    SolverError error;
    ASSERT_TRUE(AnalyseFrame(m, r, error)) << c.name << ": " << error.english;
    const double depth = c.inPlane ? b : t, width = c.inPlane ? t : b;
    const double I = width * depth * depth * depth / 12.0;
    const double expected = P * L * L * L / (3.0 * E * I) + P * L / (k * 0.5 * E * b * t);
    const SixDofs& tip = r.cases[0].displacements[static_cast<std::size_t>(grid[1][nx])];
    EXPECT_NEAR(Vector3(tip[0], tip[1], tip[2]).dot(direction), expected, 0.01 * expected) << c.name;
    // The support holds the force and its moment P L.
    Vector3 force = Vector3::Zero(), moment = Vector3::Zero();
    for (std::size_t j = 0; j < m.joints.size(); ++j) {
      const SixDofs& rj = r.cases[0].reactions[j];
      force += Vector3(rj[0], rj[1], rj[2]);
      moment += Vector3(rj[3], rj[4], rj[5]) + m.joints[j].position.cross(Vector3(rj[0], rj[1], rj[2]));
    }
    EXPECT_LE((force + P * direction).norm(), 1e-7 * P) << c.name;
    const Vector3 loadMoment = (L * c.along + 0.5 * b * c.across).cross(P * direction);
    EXPECT_LE((moment + loadMoment).norm(), 1e-7 * P * L) << c.name;
  }
}

}  // namespace
}  // namespace quorvat::solver::test
