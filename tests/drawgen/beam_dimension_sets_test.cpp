// The beam dimension sets, read back from their DIMENSION entities: which dimensions a beam gets,
// where they stand and what they read (1:40 elevations, 25 units per metre; 1:20 sections).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DxfReading.h"
#include "TestBeam.h"
#include "drawgen/passes/BeamDimensionSets.h"

using namespace quorvat::drawgen;
using drawgentest::Entity;
using drawgentest::SpanSpec;

namespace {

constexpr double k = 25;

using drawgentest::Dim;

struct AxisSpec {
  double position;
  int support;
};

class Dimensions : public drawgentest::TestBeam {
 public:
  explicit Dimensions(const std::vector<SpanSpec>& spans, const std::vector<AxisSpec>& axes = {},
                      int columnCount = 0)
      : TestBeam(spans, columnCount) {
    dam_l_t& b = Beam();
    for (const AxisSpec& a : axes) {
      b.Axes[++b.AxisCount] = {"A", a.position, static_cast<uint8_t>(a.support)};
    }
  }
  void AddZone(int span, double start, double end, int diameter, int spacing) {
    dam_l_t& b = Beam();
    b.Stirrups[++b.StirrupCount] = {.Diameter = diameter, .StartSpan = span, .EndSpan = span, .Spacing = spacing,
                                    .StartPos = start, .EndPos = end, .Places = {}};
  }
  void AddBar(int startSpan, double startPos, int endSpan, double endPos) {
    dam_l_t& b = Beam();
    b.Bars[++b.BarCount] = {.Number = b.BarCount, .Diameter = 16, .Kind = 1, .Count = 2, .StartSpan = startSpan,
                            .EndSpan = endSpan, .StartPos = startPos, .EndPos = endPos, .Places = {}};
  }
  template <typename Set>
  std::vector<Dim> Run(Set set, int& counter) {
    return drawgentest::DimsOf(Draw([&](DrawContext& c) { counter = set(c, 1, counter, "0", "text"); }));
  }
};

BeamCutSection Sized(double width, double depth) {
  BeamCutSection section;
  section.Width = width;
  section.Depth = depth;
  return section;
}

SpanSpec Span(double startX, double endX, double supportStart = 0.3, double supportEnd = 0.3) {
  return {.startX = startX, .endX = endX, .supportStart = supportStart, .supportEnd = supportEnd};
}

}  // namespace

TEST(BeamDimensionSets, StirrupZonesFromTheirStartWithDiameterAndSpacing) {
  Dimensions beam({Span(0, 6), Span(6, 10)});
  beam.AddZone(1, 0, 1.2, 8, 150);
  beam.AddZone(2, 1.32, 2.64, 10, 200);
  beam.AddZone(2, 2.64, 2.64, 8, 150);  // a zone of no length still gets its dimension
  int counter = 4;
  const auto dims = beam.Run(DrawBeamStirrupDims, counter);
  EXPECT_EQ(counter, 7);
  EXPECT_EQ(drawgentest::DimTexts(dims), (std::vector<std::string>{"1200-%%c8a150", "1320-%%c10a200", "0-%%c8a150"}));
  ASSERT_EQ(dims.size(), 3u);
  EXPECT_NEAR(dims[1].x1, 7.32 * k, 1e-3);
  EXPECT_NEAR(dims[1].x2, 8.64 * k, 1e-3);
  EXPECT_NEAR(dims[1].y1, 0 - 30, 1e-3);  // 30 below the beam's lowest line
}

TEST(BeamDimensionSets, AxesAreFoundByTheirSupport) {
  struct Case {
    const char* what;
    std::vector<SpanSpec> spans;
    std::vector<AxisSpec> axes;
    std::vector<std::string> texts;  // axis to axis per span, then the face dimensions
  };
  const Case cases[] = {
      // Positions count from the support's left face (0.15 is the middle of a 0.3 m support).
      {"axes at the supports' centres: two equal face dimensions each",
       {Span(0, 6)},
       {{0.15, 1}, {0.15, 2}},
       {"6000", "150", "150", "150", "150"}},
      {"an axis on its support's face gets one face dimension",
       {Span(0, 6)},
       {{0, 1}, {0.25, 2}},
       {"6250", "300", "250", "50"}},
      {"a first span without a support at its start runs from its own start",
       {Span(0, 6, 0), Span(6, 10)},
       {{0, 1}, {0.2, 2}, {0.15, 3}},
       {"6050", "3950", "200", "100", "150", "150"}},
      {"a support without an axis line counts at its centre and shifts no later axis",
       {Span(0, 6), Span(6, 10)},
       {{0.15, 1}, {0.25, 3}},
       {"6000", "4100", "150", "150", "250", "50"}},
      // Columns of 300, 400, 400, 300 mm on the joints 0, 6, 10.5, 16.5 with their axes through
      // their middles: 150, 200, 200, 150 from the left faces. Bays 6000, 4500, 6000.
      {"axes through the middles of supports of different widths",
       {Span(0, 6, 0.3, 0.4), Span(6, 10.5, 0.4, 0.4), Span(10.5, 16.5, 0.4, 0.3)},
       {{0.15, 1}, {0.2, 2}, {0.2, 3}, {0.15, 4}},
       {"6000", "4500", "6000", "150", "150", "200", "200", "200", "200", "150", "150"}},
      {"an axis outside its support is measured from the nearer face on",
       {Span(0, 6)},
       {{-0.1, 1}, {0.15, 2}},
       {"6250", "100", "300", "150", "150"}},
  };
  for (const Case& c : cases) {
    Dimensions beam(c.spans, c.axes);
    int counter = 0;
    const auto dims = beam.Run(DrawBeamAxisDims, counter);
    EXPECT_EQ(drawgentest::DimTexts(dims), c.texts) << c.what;
    EXPECT_EQ(counter, static_cast<int>(c.texts.size())) << c.what;
  }

  // The lines: axis to axis 45 below the beam, the faces 40 below.
  Dimensions beam({Span(0, 6)}, {{0.15, 1}, {0.15, 2}});
  int counter = 0;
  const auto dims = beam.Run(DrawBeamAxisDims, counter);
  ASSERT_EQ(dims.size(), 5u);
  EXPECT_NEAR(dims[0].y1, -45, 1e-3);
  EXPECT_NEAR(dims[1].x1, -0.15 * k, 1e-3);
  EXPECT_NEAR(dims[1].x2, 0, 1e-3);
  EXPECT_NEAR(dims[1].y1, -40, 1e-3);
  EXPECT_NEAR(dims[4].x2, 6.15 * k, 1e-3);
}

// In the combined drawing every beam's axis line lies at -15, without face dimensions, and the
// zones three beam depths below the beam.
TEST(BeamDimensionSets, CombinedDrawingLinesUpTheAxesAndLowersTheZones) {
  Dimensions beam({{.startX = 0, .endX = 6, .depth = 0.5, .startY = 3, .endY = 3}}, {{0, 1}, {0, 2}}, 1);
  beam.AddZone(1, 0, 6, 8, 150);
  int counter = 0;
  const auto axes = beam.Run(DrawBeamAxisDims, counter);
  ASSERT_EQ(axes.size(), 1u);
  EXPECT_NEAR(axes[0].y1, -15, 1e-3);
  const auto zones = beam.Run(DrawBeamStirrupDims, counter);
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_NEAR(zones[0].y1, 3 * k - 3 * 0.5 * k, 1e-3);
  EXPECT_EQ(counter, 2);
}

TEST(BeamDimensionSets, CutOffsOnlyForABarOverOneSupport) {
  Dimensions beam({Span(0, 6), Span(6, 10), Span(10, 14)});
  beam.AddBar(1, 4.7, 2, 1.3);  // over support 2: both sides of it
  beam.AddBar(1, 0, 2, 1.3);    // from its span's start
  beam.AddBar(1, 4.7, 3, 1.0);  // over two supports
  int counter = 0;
  const auto dims = beam.Run(DrawBeamCutOffDims, counter);
  EXPECT_EQ(drawgentest::DimTexts(dims), (std::vector<std::string>{"1300", "1300"}));
  ASSERT_EQ(dims.size(), 2u);
  EXPECT_NEAR(dims[0].x1, 4.7 * k, 1e-3);
  EXPECT_NEAR(dims[0].x2, 6 * k, 1e-3);
  EXPECT_NEAR(dims[1].x2, 7.3 * k, 1e-3);
  EXPECT_NEAR(dims[0].y1, 20, 1e-3);  // above the beam's line

  Dimensions none({Span(0, 6)});
  counter = 9;
  EXPECT_TRUE(none.Run(DrawBeamCutOffDims, counter).empty());
  EXPECT_TRUE(none.Run(DrawBeamStirrupDims, counter).empty());
  EXPECT_EQ(counter, 9);
}

// A 0.22 x 0.5 section reads 500 and 220: the depth 25 right of it upwards, the width 15 below.
TEST(BeamDimensionSets, SectionSizesBesideEachSection) {
  Dimensions beam({Span(0, 6)});
  DrawingData& data = beam.Data();
  data.BeamCutCount = 2;
  data.Beams[1].CutSections.EnsureSize(2);
  for (int s : {1, 2}) data.Beams[1].CutSections[s] = Sized(0.22, 0.5);
  int counter = 0;
  const auto dims = beam.Run(DrawBeamSectionDims, counter);
  EXPECT_EQ(drawgentest::DimTexts(dims), (std::vector<std::string>{"500", "220", "500", "220"}));
  ASSERT_EQ(dims.size(), 4u);
  const double x0 = 150 + 40 + 80;  // section 2
  EXPECT_NEAR(dims[2].x2, x0 + 11 + 25, 1e-3);
  EXPECT_NEAR(dims[2].y2, 0, 1e-3);
  EXPECT_NEAR(dims[3].x1, x0, 1e-3);
  EXPECT_NEAR(dims[3].x2, x0 + 11, 1e-3);
  EXPECT_NEAR(dims[3].y1, -25 - 15, 1e-3);

  data.CombinedBeamCuts[6] = Sized(0.3, 0.6);
  counter = 0;
  const auto combined =
      drawgentest::DimsOf(beam.Draw([&](DrawContext& c) { counter = DrawCombinedBeamSectionDims(c, 6, counter, "text", "text"); }));
  EXPECT_EQ(drawgentest::DimTexts(combined), (std::vector<std::string>{"600", "300"}));
  ASSERT_EQ(combined.size(), 2u);
  EXPECT_NEAR(combined[1].x1, 150 + 80, 1e-3);  // the second row's first column
  EXPECT_NEAR(combined[1].y1, -80 - 30 - 15, 1e-3);
}
