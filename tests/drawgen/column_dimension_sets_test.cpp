// The column dimension sets, read back from their DIMENSION entities: the stirrup zones, storeys,
// laps and foot beside the elevation and the section sizes (1:40 elevations, 25 units per metre;
// 1:20 sections, 50 units per metre).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ColumnElevationJob.h"
#include "drawgen/passes/ColumnDimensionSets.h"

using namespace quorvat::drawgen;
using drawgentest::ColumnBarSpec;
using drawgentest::ColumnJob;
using drawgentest::Dim;
using drawgentest::DimsOf;
using drawgentest::DimTexts;
using drawgentest::SegmentSpec;

namespace {

constexpr double k = 25;

struct Zone {
  int segment;
  double startPos, endPos;
  int spacing;
};

// A column of 0.3 x 0.4 storeys of 3.6 m at x = 0, its right face at 5 units.
class Dimensioned : public ColumnJob {
 public:
  explicit Dimensioned(int storeys, int beamCount = 0) : ColumnJob(Storeys(storeys), beamCount) {}
  void AddZones(const std::vector<Zone>& zones) {
    for (const Zone& z : zones) {
      AddStirrup(z.segment, z.startPos);
      Column().Stirrups[Column().StirrupCount].EndPos = z.endPos;
      Column().Stirrups[Column().StirrupCount].Spacing = z.spacing;
    }
  }
  template <typename Set>
  std::vector<Dim> Run(Set set, int& counter) {
    return DimsOf(Draw([&](DrawContext& c) { counter = set(c, 1, counter, "0", "text"); }));
  }
  template <typename Set>
  std::vector<Dim> Run(Set set) {
    int counter = 0;
    return Run(set, counter);
  }

 private:
  static std::vector<SegmentSpec> Storeys(int count) {
    std::vector<SegmentSpec> segments;
    for (int s = 0; s < count; ++s) segments.push_back({3.6 * s, 3.6 * (s + 1)});
    return segments;
  }
};

ColumnCutSection Sized(double width, double depth) {
  ColumnCutSection section;
  section.Width = width;
  section.Depth = depth;
  return section;
}

}  // namespace

// Zones upwards 20 left of the axis line, their count from their own length; the last zone of each
// segment reaches the segment's drawn top, however many zones the segments have.
TEST(ColumnDimensionSets, StirrupZonesReachEachSegmentsDrawnTop) {
  Dimensioned column(2);
  column.Column().DrawnLength[1] = 4.1;  // raised to the beam above
  column.AddZones({{1, 0, 1.188, 100}, {1, 1.188, 2.376, 200}, {1, 2.376, 3.6, 100},  // three in storey 1
                   {2, 0, 1.0, 150}, {2, 1.0, 1.25, 100}});                             // two in storey 2
  int counter = 3;
  const auto dims = column.Run(DrawColumnStirrupDims, counter);
  EXPECT_EQ(counter, 8);
  EXPECT_EQ(DimTexts(dims), (std::vector<std::string>{"12%%c8a100", "6%%c8a200", "12%%c8a100",
                                                      "7%%c8a150",    // 6.67 to the nearest
                                                      "2%%c8a100"}));  // 2.5 to the even neighbour
  ASSERT_EQ(dims.size(), 5u);
  for (const Dim& d : dims) {
    EXPECT_NEAR(d.x1, -20, 1e-3);
    EXPECT_NEAR(d.x2, -20, 1e-3);
  }
  EXPECT_NEAR(dims[1].y1, 1.188 * k, 1e-3);
  EXPECT_NEAR(dims[1].y2, 2.376 * k, 1e-3);
  EXPECT_NEAR(dims[2].y2, 4.1 * k, 1e-3) << "storey 1's top zone to its raised top";
  EXPECT_NEAR(dims[3].y2, 4.6 * k, 1e-3);
  EXPECT_NEAR(dims[4].y2, 7.2 * k, 1e-3) << "storey 2's second zone is its top one";

  Dimensioned bare(1);
  counter = 2;
  EXPECT_TRUE(bare.Run(DrawColumnStirrupDims, counter).empty());
  EXPECT_EQ(counter, 2);
}

// Per storey its height (the line over the drawn length, the text the length as read) 30 left of
// the axis line and the lap of 30 diameters 10 left of it; the lap of storey s takes the first bar
// line of storey s - 1 (of storey 1 for the first), for bars all round and on two faces alike.
TEST(ColumnDimensionSets, StoreysWithTheLapAtTheirFoot) {
  struct Case {
    const char* what;
    std::vector<ColumnBarSpec> bars;
    std::vector<std::string> laps;
  };
  const Case cases[] = {
      {"bars all round", {{0, 20, 0, 8, 1, 1}, {0, 18, 0, 8, 2, 2}, {0, 16, 0, 8, 3, 3}}, {"600", "600", "540"}},
      {"two lines in storey 1",
       {{1, 20, 1, 2, 1, 1}, {1, 16, 2, 2, 1, 1}, {1, 18, 1, 2, 2, 2}, {1, 14, 1, 2, 3, 3}},
       {"600", "600", "540"}},
  };
  for (const Case& c : cases) {
    Dimensioned column(3);
    for (const ColumnBarSpec& bar : c.bars) column.AddBar(bar);
    const auto dims = column.Run(DrawColumnStoreyDims);
    ASSERT_EQ(dims.size(), 3u * 2 + 2) << c.what;
    for (int s = 0; s < 3; ++s) {
      EXPECT_EQ(dims[2 * s].text, "3600") << c.what;
      EXPECT_EQ(dims[2 * s + 1].text, c.laps[s]) << c.what << ": storey " << s + 1;
    }
  }

  Dimensioned column(2);
  column.Column().DrawnLength[1] = 4.1;
  column.AddBar({0, 20, 0, 8, 1, 1});
  int counter = 0;
  const auto dims = column.Run(DrawColumnStoreyDims, counter);
  EXPECT_EQ(counter, 6);
  ASSERT_EQ(dims.size(), 6u);
  EXPECT_EQ(dims[0].text, "3600");
  EXPECT_NEAR(dims[0].x1, -30, 1e-3);
  EXPECT_NEAR(dims[0].y1, 0, 1e-3);
  EXPECT_NEAR(dims[0].y2, 4.1 * k, 1e-3) << "the line covers the drawn length";
  EXPECT_NEAR(dims[1].x1, -10, 1e-3);
  EXPECT_NEAR(dims[1].y2, 15, 1e-3) << "30 x 20 mm at 1:40";
  EXPECT_NEAR(dims[3].y1, 3.6 * k, 1e-3);
}

// The foot 10 below the column: axis to right face, left face to axis; one dimension over the
// whole depth when the axis lies on a face, or when the column has no axis.
TEST(ColumnDimensionSets, FootFromTheAxis) {
  struct Case {
    double axis;
    std::vector<std::string> texts;
    const char* label = "A";
  };
  const Case cases[] = {{0, {"200", "200"}}, {0.1, {"100", "300"}}, {0.2, {"400"}}, {-0.2, {"400"}}, {0, {"400"}, ""}};
  for (const Case& c : cases) {
    Dimensioned column(1);
    column.Column().AxisPosition = c.axis;
    column.Column().AxisLabel = c.label;
    auto dims = column.Run(DrawColumnStoreyDims);
    ASSERT_EQ(dims.size(), 1u + c.texts.size()) << c.axis;  // storey 1 has no bar line: no lap
    dims.erase(dims.begin());
    EXPECT_EQ(DimTexts(dims), c.texts) << c.axis;
    EXPECT_NEAR(dims[0].y1, -10, 1e-3) << c.axis;
    EXPECT_NEAR(dims.back().x1, -5, 1e-3) << c.axis;
  }

  // A 0.3 m column with its axis in the middle: two 150 mm parts of 3.75 units, narrower than
  // their texts (3 characters of 2 x 0.75 x 0.9 = 4.05), whose texts move 0.65 apart each way
  // from the parts' middles (the entity's text point, groups 11 of the right part then the left).
  // Moved texts stand as texts of their own after their dimensions, where every reader keeps them.
  Dimensioned narrow(1);
  for (int s = 1; s <= narrow.Column().SegmentCount; ++s) narrow.Column().Depth[s] = 0.3;
  narrow.Column().AxisPosition = 0;
  const auto entities = narrow.Draw([](DrawContext& c) { DrawColumnStoreyDims(c, 1, 0, "0", "text"); });
  std::vector<double> textX;
  for (std::size_t n = 0; n + 1 < entities.size(); ++n) {
    const auto& e = entities[n];
    if (e.type != "DIMENSION" || entities[n + 1].type != "TEXT" || entities[n + 1].text != "150") continue;
    EXPECT_EQ(e.text, " ") << "the dimension carries no text of its own";
    EXPECT_NEAR(entities[n + 1].points[0].x, e.points[1].x, 1e-3);
    textX.push_back(e.points[1].x);
  }
  ASSERT_EQ(textX.size(), 2u);
  EXPECT_NEAR(textX[0], 1.875 + 0.65, 1e-3);
  EXPECT_NEAR(textX[1], -1.875 - 0.65, 1e-3);
}

// Each section's width down its right side 15 beyond it and its depth across 10 below it, the
// sections 40 right of the column's axis and 80 apart; a circle's diameter one radius below it.
TEST(ColumnDimensionSets, SectionSizesBesideEachSection) {
  Dimensioned column(2);
  column.data.ColumnCutCount = 2;
  column.Column().CutSections[1] = Sized(0.3, 0.4);
  column.Column().CutSections[2] = Sized(0, 0.5);
  int counter = 1;
  const auto dims = column.Run(DrawColumnSectionDims, counter);
  EXPECT_EQ(counter, 4);
  EXPECT_EQ(DimTexts(dims), (std::vector<std::string>{"300", "400", "500"}));
  ASSERT_EQ(dims.size(), 3u);
  const double x0 = 0 + 40, y0 = 7.2 * k;  // from the column's axis line and its top
  EXPECT_NEAR(dims[0].x1, x0 + 20 + 15, 1e-3);
  EXPECT_NEAR(dims[0].y1, y0 - 15, 1e-3);
  EXPECT_NEAR(dims[0].y2, y0, 1e-3);
  EXPECT_NEAR(dims[1].x1, x0, 1e-3);
  EXPECT_NEAR(dims[1].x2, x0 + 20, 1e-3);
  EXPECT_NEAR(dims[1].y1, y0 - 15 - 10, 1e-3);
  EXPECT_NEAR(dims[2].x1, x0, 1e-3);  // the circle's left edge where a rectangle's stands
  EXPECT_NEAR(dims[2].x2, x0 + 25, 1e-3);
  EXPECT_NEAR(dims[2].y1, y0 - 80 - 25, 1e-3);
}

// In the combined drawing the zones and storeys stand left of the frame (the beams' smallest x)
// while the laps stay beside their column; the combined sections follow the beam sections' rows,
// five to a row.
TEST(ColumnDimensionSets, CombinedFormsStandLeftOfTheFrame) {
  Dimensioned column(1, 1);
  column.data.Beams.EnsureSize(1);
  dam_l_t& beam = column.data.Beams[1];
  beam.SpanCount = 1;
  beam.StartX[1] = -2;
  beam.EndX[1] = 6;
  beam.StartY[1] = beam.EndY[1] = 3.6;
  column.Column().StartX[1] = column.Column().EndX[1] = 4;
  column.AddBar({0, 20, 0, 8, 1, 1});
  column.AddZones({{1, 0, 3.6, 100}});
  const auto zones = column.Run(DrawColumnStirrupDims);
  ASSERT_EQ(zones.size(), 1u);
  EXPECT_NEAR(zones[0].x1, -2 * k - 0.2 * k - 20, 1e-3);
  const auto storeys = column.Run(DrawColumnStoreyDims);
  ASSERT_EQ(storeys.size(), 4u);
  EXPECT_NEAR(storeys[0].x1, -2 * k - 0.2 * k - 30, 1e-3);
  EXPECT_NEAR(storeys[1].x1, 4 * k - 10, 1e-3);

  column.data.BeamCutCount = 6;  // two rows of beam sections
  column.data.CombinedColumnCuts[7] = Sized(0.3, 0.4);
  int counter = 0;
  const auto dims = DimsOf(
      column.Draw([&](DrawContext& c) { counter = DrawCombinedColumnSectionDims(c, 7, counter, "text", "text"); }));
  EXPECT_EQ(counter, 2);
  ASSERT_EQ(dims.size(), 2u);
  // Row 2, place 2: 160 right of the beams' end; two rows of 80 at 1:20 taken as 8 m of the model
  // below the columns' top, then one row lower.
  const double x0 = 6 * k + 160, y0 = (3.6 - 8) * k - 80;
  EXPECT_NEAR(dims[1].x1, x0, 1e-3);
  EXPECT_NEAR(dims[0].y2, y0, 1e-3);
  EXPECT_NEAR(dims[0].y1, y0 - 15, 1e-3);
}

// In the combined drawing the columns' zones and storeys all stand left of the frame: a column
// that says what an earlier one says draws none of them, one that differs takes its own row one
// pitch (35) further left.
TEST(ColumnDimensionSets, CombinedColumnsShareOrTakeTheirOwnRow) {
  Dimensioned job(1, 1);
  job.data.Beams.EnsureSize(1);
  dam_l_t& beam = job.data.Beams[1];
  beam.SpanCount = 1;
  beam.StartX[1] = 0;
  beam.EndX[1] = 12;
  beam.StartY[1] = beam.EndY[1] = 3.6;
  job.AddZones({{1, 0, 3.6, 100}});
  job.data.ColumnCount = 3;
  job.data.Columns.EnsureSize(3);
  job.data.Columns[2] = job.data.Columns[3] = job.Column();
  for (const int i : {2, 3}) job.data.Columns[i].StartX[1] = job.data.Columns[i].EndX[1] = 6.0 * (i - 1);
  job.data.Columns[3].Stirrups[1].Spacing = 150;  // the third says something else
  std::vector<double> zoneX;
  for (int i = 1; i <= 3; ++i) {
    int counter = 0;
    const auto dims =
        DimsOf(job.Draw([&](DrawContext& c) { counter = DrawColumnStirrupDims(c, i, counter, "0", "text"); }));
    EXPECT_EQ(dims.size(), i == 2 ? 0u : 1u) << "column " << i;
    if (!dims.empty()) zoneX.push_back(dims[0].x1);
  }
  ASSERT_EQ(zoneX.size(), 2u);
  EXPECT_NEAR(zoneX[1], zoneX[0] - 35, 1e-3);
}
