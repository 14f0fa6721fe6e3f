// Laps of beam bars on the elevation: which bar lines lap, the ticks at their lapped ends and the
// lap dimensions (1:40, 25 drawing units per metre), and a lapped job drawn by the program and read
// back by an outside DXF reader.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DxfReading.h"
#include "QvtdxfRun.h"
#include "TestBeam.h"
#include "drawgen/passes/BeamDimensionSets.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/BeamLaps.h"

using namespace quorvat::drawgen;
using drawgentest::Entity;
using drawgentest::SpanSpec;

namespace {

constexpr double k = 25;

struct Bar {
  int kind, diameter, count, startSpan;
  double startPos;
  int endSpan;
  double endPos;
};

// Three spans 6 + 4.5 + 6 m on 0.3 m supports, 0.5 m deep, at y = 0.
class LappedBeam : public drawgentest::TestBeam {
 public:
  explicit LappedBeam(const std::vector<Bar>& bars)
      : TestBeam({SpanSpec{0, 6}, SpanSpec{6, 10.5}, SpanSpec{10.5, 16.5}}) {
    dam_l_t& b = Beam();
    for (const Bar& s : bars) {
      b.Bars[++b.BarCount] = {.Number = b.BarCount, .Diameter = s.diameter, .Kind = s.kind, .Count = s.count,
                              .StartSpan = s.startSpan, .EndSpan = s.endSpan, .StartPos = s.startPos,
                              .EndPos = s.endPos, .Places = {}};
    }
  }
};

// A slash of the lap ticks: 2 units each way at 45 degrees, centred on (x, y).
bool TickAt(const Entity& e, double x, double y) {
  return e.points.size() == 2 && std::abs(e.points[0].x - (x - LapTickHalf)) < 1e-3 &&
         std::abs(e.points[0].y - (y - LapTickHalf)) < 1e-3 && std::abs(e.points[1].x - (x + LapTickHalf)) < 1e-3 &&
         std::abs(e.points[1].y - (y + LapTickHalf)) < 1e-3;
}

TEST(BeamBarLaps, OnlyLikeBarsThatOverlapInPartLap) {
  struct Case {
    const char* what;
    Bar other;
    bool laps;
  } const cases[] = {
      {"overlapping by 0.53 m", {4, 16, 2, 3, 0.57, 3, 6.0}, true},
      {"meeting end to start", {4, 16, 2, 3, 1.1, 3, 6.0}, false},
      {"held whole by the first", {4, 16, 2, 2, 1.0, 3, 0.5}, false},
      {"another diameter", {4, 18, 2, 3, 0.57, 3, 6.0}, false},
      {"another row", {3, 16, 2, 3, 0.57, 3, 6.0}, false},
      {"another count", {4, 16, 1, 3, 0.57, 3, 6.0}, false},
      // 80 diameters of 16 are 1.28 m: an overlap of 1.3 m is two bars, not a lap.
      {"overlapping further than any lap", {4, 16, 2, 2, 4.3, 3, 6.0}, false},
  };
  for (const Case& c : cases) {
    // The first bar runs from the start to 1.1 m into span 3 (11.6 m along).
    LappedBeam beam({{4, 16, 2, 1, 0.0, 3, 1.1}, c.other});
    const std::vector<BarLap> laps = BeamBarLaps(beam.Beam());
    ASSERT_EQ(laps.size(), c.laps ? 1u : 0u) << c.what;
    if (!c.laps) continue;
    EXPECT_EQ(laps[0].first, 1);
    EXPECT_EQ(laps[0].second, 2);
    EXPECT_NEAR(laps[0].from, 11.07, 1e-9);
    EXPECT_NEAR(laps[0].to, 11.6, 1e-9);
  }
  // The order of the lines does not matter: the piece that ends in the lap is the first.
  LappedBeam swapped({{4, 16, 2, 3, 0.57, 3, 6.0}, {4, 16, 2, 1, 0.0, 3, 1.1}});
  const std::vector<BarLap> laps = BeamBarLaps(swapped.Beam());
  ASSERT_EQ(laps.size(), 1u);
  EXPECT_EQ(laps[0].first, 2);
  EXPECT_EQ(laps[0].second, 1);
}

TEST(BeamBarLaps, TicksMarkBothLappedEndsAtTheBarsLevel) {
  // Bottom bars lapped 11.07 .. 11.6 m, top bars 8.47 .. 9.0 m; a second bottom row lapped too.
  LappedBeam beam({{4, 16, 2, 1, 0.0, 3, 1.1},
                   {4, 16, 2, 3, 0.57, 3, 6.0},
                   {1, 14, 2, 1, 0.0, 2, 3.0},
                   {1, 14, 2, 2, 2.47, 3, 6.0},
                   {3, 16, 2, 1, 0.0, 3, 1.1},
                   {3, 16, 2, 3, 0.57, 3, 6.0}});
  const auto lines = beam.Draw([](DrawContext& c) { DrawBeamLapTicks(c, 1, "thep"); });
  // Bottom row 0.05 above the soffit (y = -0.25), top row 0.05 below the top, second row 0.10 up.
  const struct {
    double x, y;
  } ticks[] = {{11.6, -0.2}, {11.07, -0.2}, {9.0, 0.2}, {8.47, 0.2}, {11.6, -0.15}, {11.07, -0.15}};
  ASSERT_EQ(lines.size(), std::size(ticks));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_TRUE(TickAt(lines[i], ticks[i].x * k, ticks[i].y * k)) << "tick " << i;
  }
  // The elevation's bars carry them: the same ticks follow the bar lines.
  const auto bars = beam.Draw([](DrawContext& c) { DrawBeamBars(c, 1, "thep"); });
  int found = 0;
  for (const Entity& e : bars) found += TickAt(e, 11.6 * k, -0.2 * k) ? 1 : 0;
  EXPECT_EQ(found, 1);
}

TEST(BeamBarLaps, EachLapIsDimensionedAndItsPiecesGetNoCutOffs) {
  // A support bar over support 2 keeps its cut-offs; the lapped top piece that also runs over one
  // support (2.47 m into span 2 to the end of span 3, over support 3) gets none.
  LappedBeam beam({{4, 16, 2, 1, 0.0, 3, 1.1},
                   {4, 16, 2, 3, 0.57, 3, 6.0},
                   {1, 14, 2, 1, 0.0, 2, 3.0},
                   {1, 14, 2, 2, 2.47, 3, 1.0},
                   {1, 20, 1, 1, 4.5, 2, 1.5}});
  int counter = 4;
  const auto dims = drawgentest::DimsOf(
      beam.Draw([&counter](DrawContext& c) { counter = DrawBeamCutOffDims(c, 1, counter, "0", "text"); }));
  EXPECT_EQ(drawgentest::DimTexts(dims), (std::vector<std::string>{"1500", "1500", "530", "530"}));
  EXPECT_EQ(counter, 8);
  ASSERT_EQ(dims.size(), 4u);
  // The bottom lap below the beam, above its stirrup zones, its text clear of the cut numbers
  // under the soffit: the numbers' foot at -6.25 - 5 - 1.25 = -12.5, the text's top half a unit
  // under it, at -13, its line 3 lower (a unit under the fixed level); the top lap on the
  // cut-offs' line.
  EXPECT_NEAR(dims[2].x1, 11.07 * k, 1e-3);
  EXPECT_NEAR(dims[2].x2, 11.6 * k, 1e-3);
  EXPECT_NEAR(dims[2].y1, -BottomLapDimDrop - 1, 1e-3);
  EXPECT_NEAR(dims[3].x1, 8.47 * k, 1e-3);
  EXPECT_NEAR(dims[3].y1, CutOffDimRise, 1e-3);
}

// A job as the main program writes it for a three-span beam whose 16.5 m bars are lapped.
const char* const LappedJob =
    "Tep tin so lieu ve\r\n"
    "1  0  0\r\n"
    "D-T1\r\n"
    "3     10.800  1\r\n"
    "     0.000     4.000     6.000     4.000     0.300     0.400         0     0.250     0.500     0.000     0.000     0.000     0.000\r\n"
    "     6.000     4.000    10.500     4.000     0.400     0.400     0.000     0.250     0.500     0.000     0.000     0.000     0.000\r\n"
    "    10.500     4.000    16.500     4.000     0.400     0.300     0.000     0.250     0.500     0.000     0.000     0.000     0.000\r\n"
    "TCL 4\r\n"
    "        16    4    2     0.000         1     1.100         3\r\n"
    "        16    4    2     0.570         3     6.000         3\r\n"
    "        14    1    2     0.000         1     3.000         2\r\n"
    "        14    1    2     2.530         2     6.000         3\r\n"
    "TD 3\r\n"
    "    8   150.000     0.000  1     6.000  1\r\n"
    "    8   150.000     0.000  2     4.500  2\r\n"
    "    8   150.000     0.000  3     6.000  3\r\n"
    "TRUCKT    0\r\n";

TEST(BeamBarLaps, TheProgramDrawsTheLapsOfAJob) {
  ASSERT_EQ(drawgentest::RunOnJob(LappedJob).status, 0);
  const auto drawing = drawgentest::ModelFolder() / "frame.dxf";
  EXPECT_EQ(drawgentest::EzdxfFaults(drawing), "");
  const std::vector<Entity> entities = drawgentest::DrawingEntities("frame.dxf");
  // The laps of 530 and 470 mm are dimensioned.
  const std::vector<std::string> texts = drawgentest::DimTexts(drawgentest::DimsOf(entities));
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "530"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "470"), 1);
  // Four ticks on the bar layer, each a 45-degree slash 2 units wide.
  int ticks = 0;
  for (const Entity& e : drawgentest::OnLayer(entities, "thep")) {
    if (e.points.size() != 2) continue;
    const double dx = e.points[1].x - e.points[0].x, dy = e.points[1].y - e.points[0].y;
    ticks += std::abs(dx - 2 * LapTickHalf) < 1e-3 && std::abs(dy - 2 * LapTickHalf) < 1e-3 ? 1 : 0;
  }
  EXPECT_EQ(ticks, 4);
}

}  // namespace
