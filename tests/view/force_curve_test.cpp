// The force between a member's stations: hand formulas of beams from three stations, and the
// solver itself, which at 23 stations must land on the curve built from its 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "solver/FrameSolver.h"
#include "solver/ModelConversion.h"
#include "solver/ModelTestSupport.h"
#include "view/ForceCurve.h"

namespace quorvat {
namespace {

constexpr int Q2 = 2;
constexpr int M3 = 6;

// A load of w per length along local axis 2 over the whole member.
MemberLoadsAlong Uniform(double length, double w) {
  MemberLoadsAlong loads;
  loads.length = length;
  loads.lines.push_back({0.0, length, {0.0, 1.0, 0.0}, w, w});
  return loads;
}

// The curve's value at x, on the segment of the curve that holds it (the first, at a jump).
double CurveAt(const std::vector<ForcePoint>& curve, double x) {
  for (std::size_t i = 1; i < curve.size(); ++i) {
    const ForcePoint& a = curve[i - 1];
    const ForcePoint& b = curve[i];
    if (x < a.position || x > b.position) continue;
    if (b.position == a.position) return a.value;
    return a.value + (b.value - a.value) * (x - a.position) / (b.position - a.position);
  }
  ADD_FAILURE() << "no point of the curve at " << x;
  return 0.0;
}

// Hand formulas (moments M3 positive where the top fibre stretches, a sagging beam negative):
// - simply supported, L 6, w 10 down: M(x) = -w x (L - x) / 2, -45 = wl²/8 at midspan;
// - fixed at I, pinned at J, L 8, w 10 down: M(x) = wL²/8 - 5wL x/8 + w x²/2 = 80 - 50 x + 5 x²,
//   its sagging extreme -9wL²/128 = -45 at x = 5L/8 = 5, where no station stands;
// - cantilever fixed at I, L 4, w 5 down: M(x) = w (L - x)² / 2, largest at the support, no turn;
// - simply supported, L 6, P 12 down at 2: M = -16 under the load, -12 at midspan.
TEST(ForceCurve, BeamsFromThreeStationsFollowTheHandFormulas) {
  MemberLoadsAlong point;
  point.length = 6.0;
  point.points.push_back({2.0, {0.0, -12.0, 0.0}, {}});
  const struct {
    const char* name;
    MemberLoadsAlong loads;
    std::vector<double> positions, values;
    std::vector<std::pair<double, double>> along;  // hand values between the stations
    double extremeAt, extreme;
  } cases[] = {
      {"simply supported", Uniform(6.0, -10.0), {0, 3, 6}, {0, -45, 0},
       {{0.75, -19.6875}, {1.5, -33.75}, {4.5, -33.75}}, 3.0, -45.0},
      {"fixed and pinned", Uniform(8.0, -10.0), {0, 4, 8}, {80, -40, 0},
       {{2.0, 0.0}, {5.0, -45.0}, {6.0, -40.0}, {7.0, -25.0}}, 5.0, -45.0},
      {"cantilever", Uniform(4.0, -5.0), {0, 2, 4}, {40, 10, 0}, {{1.0, 22.5}, {3.0, 2.5}}, 0.0, 40.0},
      {"point load off centre", point, {0, 3, 6}, {0, -12, 0}, {{1.0, -8.0}, {2.0, -16.0}, {4.5, -6.0}}, 2.0,
       -16.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ForcePoint> curve =
        ForceCurve(c.loads, M3, c.positions.data(), c.values.data(), c.positions.size());
    for (const auto& [x, value] : c.along) {
      EXPECT_NEAR(CurveAt(curve, x), value, 1e-9) << x;
      EXPECT_NEAR(ForceBetweenStations(c.loads, M3, c.positions.data(), c.values.data(), c.positions.size(), x),
                  value, 1e-9)
          << x;
    }
    // The stations come through as the solver wrote them, flagged and in order.
    std::vector<double> stations;
    for (const ForcePoint& p : curve)
      if (p.station) stations.push_back(p.position);
    EXPECT_EQ(stations, c.positions);
    const SpanExtreme extreme = SpanExtremeOf(curve);
    ASSERT_TRUE(extreme.found);
    EXPECT_NEAR(extreme.position, c.extremeAt, 1e-6);
    EXPECT_NEAR(extreme.value, c.extreme, 1e-9);
  }
}

// The shear under a point load jumps at the load (both values at one position) and stays straight
// elsewhere; without loads a curve is its stations alone.
TEST(ForceCurve, PointLoadMakesAJumpAndNoLoadKeepsTheStations) {
  MemberLoadsAlong point;
  point.length = 6.0;
  point.points.push_back({2.0, {0.0, -12.0, 0.0}, {}});
  const double positions[] = {0, 3, 6};
  const double shears[] = {-8, 4, 4};
  const std::vector<ForcePoint> curve = ForceCurve(point, Q2, positions, shears, 3);
  std::vector<std::pair<double, double>> points;
  for (const ForcePoint& p : curve) points.emplace_back(p.position, p.value);
  EXPECT_EQ(points, (std::vector<std::pair<double, double>>{{0, -8}, {2, -8}, {2, 4}, {3, 4}, {6, 4}}));
  const SpanExtreme extreme = SpanExtremeOf(curve);
  EXPECT_EQ(extreme.value, -8.0);  // no turning point: the largest value
  EXPECT_EQ(extreme.position, 0.0);

  const double moments[] = {0, -45, 0};
  EXPECT_EQ(ForceCurve(MemberLoadsAlong{}, M3, positions, moments, 3).size(), 3u);
  // A uniform load keeps a shear straight: nothing between its stations.
  const double uniformShears[] = {-30, 0, 30};
  EXPECT_EQ(ForceCurve(Uniform(6.0, -10.0), Q2, positions, uniformShears, 3).size(), 3u);
}

// The whole road from the model: its member loads (every kind, local and global, self weight, a
// plane frame's out-of-plane load that the analysis leaves out) gathered by the view, and the
// curve from the solver's 3 stations, against the solver's own forces at 23 stations.
TEST(ForceCurve, CurveFromThreeStationsMeetsTheSolverAtTwentyThree) {
  struct Case {
    const char* name;
    int structure;
    TPoint3 end;
    double beta;
  };
  const Case cases[] = {
      {"space frame, oblique member turned 30 degrees", 2, {4.0, 3.0, 1.0}, 30.0},
      {"plane frame, beam along X", 1, {6.0, 0.0, 0.0}, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::vector<solver::SixDofs>> forces;  // by station count
    std::vector<std::vector<double>> positions;
    Model m;
    for (const int stations : {3, 23}) {
      m = Model{};
      ResetModel(m);
      m.StructureType = c.structure;
      AddNode(m, 0, 0, 0);
      AddNode(m, c.end.X, c.end.Y, c.end.Z);
      AddMember(m, 1, 2);
      m.Nodes[0].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111111"));
      m.Nodes[1].Restraint = static_cast<std::uint8_t>(FindOrAddRestraintPattern(m, "111100"));
      solver::test::AddConcreteBeamProperties(m, 2.65e6, 2.5, stations);
      TGraphLine& line = m.Members[0];
      line.AxisData = {c.beta, 0.0, 0.0};
      m.LoadCaseCount = 1;
      TMemberLoadBlock& loads = line.UserLoads.Edit(1);
      loads.Add({MemberLoadType::UniformGlobal, {0.1, 0.5, 0.9, 0.7, 0.0, -2.0, 0, 0}});
      loads.Add({MemberLoadType::TrapezoidalLocal1 + 2, {0.0, 0.0, 0.3, 1.5, 0.7, 1.5, 1.0, 0.0}});
      loads.Add({MemberLoadType::TrapezoidalLocal1 + 1, {0.2, -1.0, 0.45, 0.5, 0.45, 0.5, 0.8, 2.0}});
      loads.Add({MemberLoadType::PointForceLocal1 + 1, {0.25, -3.0, 0.6, 2.0, 0, 0, 0, 0}});
      loads.Add({MemberLoadType::PointForceX, {0.35, 1.5, 0, 0, 0, 0, 0, 0}});
      loads.Add({MemberLoadType::PointForceX + 1, {0.65, 4.0, 0, 0, 0, 0, 0, 0}});  // out of a plane frame
      loads.Add({MemberLoadType::PointMomentX, {0.4, 1.2, 0, 0, 0, 0, 0, 0}});
      loads.Add({MemberLoadType::PointMomentX + 1, {0.15, -0.8, 0, 0, 0, 0, 0, 0}});
      loads.Add({MemberLoadType::SelfWeight, {0, 0, 0, 0, 0, -1.0, 0, 0}});
      solver::FrameModel frame;
      solver::FrameResults results;
      solver::SolverError error;
      ASSERT_TRUE(solver::BuildFrameModel(m, frame, error)) << error.english;
      ASSERT_TRUE(solver::AnalyseFrame(frame, results, error)) << error.english;
      forces.push_back(results.cases[0].members[0].forces);
      positions.push_back(results.cases[0].members[0].positions);
    }
    const MemberLoadsAlong loads = MemberLoadGatherer(m).Gather(0, 1);
    ASSERT_FALSE(loads.Empty());
    for (int component = 1; component <= 6; ++component) {
      std::vector<double> values;
      double largest = 1.0;
      for (const solver::SixDofs& f : forces[0]) values.push_back(f[static_cast<std::size_t>(component - 1)]);
      for (const solver::SixDofs& f : forces[1]) largest = std::max(largest, std::fabs(f[static_cast<std::size_t>(component - 1)]));
      const std::vector<ForcePoint> curve = ForceCurve(loads, component, positions[0].data(), values.data(), 3);
      for (std::size_t k = 0; k < positions[1].size(); ++k) {
        const double x = positions[1][k];
        const double expected = forces[1][k][static_cast<std::size_t>(component - 1)];
        EXPECT_NEAR(ForceBetweenStations(loads, component, positions[0].data(), values.data(), 3, x), expected,
                    1e-9 * largest)
            << "component " << component << " at " << x;
      }
      // The drawn curve never strays from the solver's forces either (a value just before a load
      // is left out: the forces hold the value past it).
      for (std::size_t i = 0; i < curve.size(); ++i) {
        const ForcePoint& p = curve[i];
        if (i + 1 < curve.size() && curve[i + 1].position == p.position) continue;
        EXPECT_NEAR(p.value, ForceBetweenStations(loads, component, positions[0].data(), values.data(), 3, p.position),
                    1e-9 * largest)
            << "component " << component << " at " << p.position;
      }
    }
  }
}

}  // namespace
}  // namespace quorvat
