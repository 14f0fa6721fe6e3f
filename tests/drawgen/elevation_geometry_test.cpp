// The elevation geometry: points on a beam's top edge and a column's face, member extents and the
// rule by which a bar ends at its end support.
#include <gtest/gtest.h>

#include <cmath>

#include "drawgen/DrawingFile.h"
#include "drawgen/passes/ElevationGeometry.h"

using namespace quorvat::drawgen;

namespace {

DrawingData AtScale40() {
  DrawingData data;
  SetDefaultTables(data);  // elevations at 1:40, 25 drawing units per metre
  return data;
}

// Beams with one span each from x 0 to `lengths`[i], on the line y = 5(i - 1).
DrawingData BeamsOfLengths(std::initializer_list<double> lengths) {
  DrawingData data = AtScale40();
  data.Beams.EnsureSize(static_cast<int>(lengths.size()));
  int i = 0;
  for (double length : lengths) {
    dam_l_t& beam = data.Beams[++i];
    beam.SpanCount = 1;
    beam.StartY[1] = beam.EndY[1] = 5.0 * (i - 1);
    beam.EndX[1] = length;
  }
  data.BeamCount = i;
  return data;
}

}  // namespace

TEST(ElevationGeometry, PointsOnTheTopEdgeAndOnAColumnFace) {
  const DrawingData data = AtScale40();
  struct Case {
    const char* what;
    Point2 got;
    Point2 expected;
  };
  const Case cases[] = {
      {"top edge of a span", BeamTopPoint(data, 0, 2, 5, 0, 0.5, 0), {50, 131.25}},
      {"along the span, raised by the level offset", BeamTopPoint(data, 1.5, 2, 5, 0, 0.5, 0.1), {87.5, 133.75}},
      {"a row 0.05 below the top edge (depth - 2c)", BeamTopPoint(data, 0, 0, 0, 0, 0.5 - 2 * 0.05, 0), {0, 5}},
      {"a row 0.05 above the bottom edge", BeamTopPoint(data, 0, 0, 0, 0, -(0.5 - 2 * 0.05), 0), {0, -5}},
      {"a sloping span rises by distance x tan", BeamTopPoint(data, 2, 0, 0, 45, 0, 0), {50, 50}},
      {"an upright column face", ColumnFacePoint(data, 3.6, 8, 0, 90, 0.4, 0), {205, 90}},
      {"upright at 270 degrees", ColumnFacePoint(data, 3.6, 8, 0, 270, 0.4, 0.1), {207.5, 90}},
      {"a leaning segment moves by rise / tan", ColumnFacePoint(data, 3, 0, 0, 45, 0.4, 0), {80, 75}},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.got.x, c.expected.x, 1e-9) << c.what;
    EXPECT_NEAR(c.got.y, c.expected.y, 1e-9) << c.what;
  }
}

TEST(ElevationGeometry, ExtentsOfOneMember) {
  DrawingData data = BeamsOfLengths({10, 30, 20});
  dam_l_t& beam = data.Beams[1];
  beam.SpanCount = 3;
  const double startX[] = {0, 4, 9}, endX[] = {4, 9, 12}, startY[] = {1, -2, 0}, endY[] = {3, 0.5, -1},
               depth[] = {0.5, 0.7, 0.6};
  for (int j = 1; j <= 3; ++j) {
    beam.StartX[j] = startX[j - 1];
    beam.EndX[j] = endX[j - 1];
    beam.StartY[j] = startY[j - 1];
    beam.EndY[j] = endY[j - 1];
    beam.Depth[j] = depth[j - 1];
  }
  EXPECT_EQ(BeamMinX(data, 1), 0);
  EXPECT_EQ(BeamMaxX(data, 1), 12);
  EXPECT_EQ(BeamMinY(data, 1), -2);
  EXPECT_EQ(BeamMaxY(data, 1), 3);
  EXPECT_EQ(BeamMaxDepth(data, 1), 0.7);

  // The first of equal values stays: +0 at element 1 is not replaced by a later -0.
  beam.StartY[1] = 0.0;
  for (int j = 2; j <= 3; ++j) beam.StartY[j] = -0.0;
  for (int j = 1; j <= 3; ++j) beam.EndY[j] = -0.0;
  EXPECT_FALSE(std::signbit(BeamMinY(data, 1)));
  EXPECT_FALSE(std::signbit(BeamMaxY(data, 1)));

  // A member without spans yields element 1 of the first table scanned.
  beam.SpanCount = 0;
  beam.StartX[1] = 7;
  beam.EndX[1] = 9;
  EXPECT_EQ(BeamMinX(data, 1), 7);
  EXPECT_EQ(BeamMaxX(data, 1), 7);
}

TEST(ElevationGeometry, ExtentsOverMembers) {
  const DrawingData data = BeamsOfLengths({10, 30, 20});
  EXPECT_EQ(BeamsMaxX(data, 3), 30);  // the middle beam's end
  EXPECT_EQ(BeamsMaxX(data, 1), 10);
  EXPECT_EQ(BeamsMinX(data, 3), 0);
  EXPECT_EQ(BeamMinY(data, 2), 5);
  EXPECT_EQ(BeamMaxY(data, 2), 5);
  // A job without members of the kind has no extent; the value is 0, never a read past the table.
  EXPECT_EQ(BeamsMaxX(data, 0), 0);
  EXPECT_EQ(BeamsMinX(data, -1), 0);
  EXPECT_EQ(ColumnsMaxY(data, 0), 0);

  DrawingData columns = AtScale40();
  columns.Columns.EnsureSize(3);
  for (int i = 1; i <= 3; ++i) {
    cot_l_t& column = columns.Columns[i];
    column.SegmentCount = 2;
    for (int j = 1; j <= 2; ++j) {
      column.StartX[j] = column.EndX[j] = 8.0 * (i - 1);
      column.StartY[j] = 3.6 * (j - 1);
      column.EndY[j] = 3.6 * j + i;
    }
  }
  EXPECT_EQ(ColumnMaxX(columns, 3), 16);
  EXPECT_EQ(ColumnMinY(columns, 2), 0);
  EXPECT_DOUBLE_EQ(ColumnMaxY(columns, 2), 9.2);
  EXPECT_DOUBLE_EQ(ColumnsMaxY(columns, 3), 10.2);
}

TEST(ElevationGeometry, ABarEndsAtItsEndSupportWithinATenthOfAMillimetre) {
  dam_l_t beam;
  beam.SpanCount = 4;
  const double startX[] = {0, 5, 10, 5.4}, endX[] = {5, 10, 16.3, 11.7};
  for (int j = 1; j <= 4; ++j) {
    beam.StartX[j] = startX[j - 1];
    beam.EndX[j] = endX[j - 1];
  }
  struct Case {
    const char* what;
    int endSpan;
    double endPos;
    bool ends;
  };
  const Case cases[] = {
      {"5.6 m into a 6.3 m span stops short (whole metres would call it the end)", 3, 5.6, false},
      {"0.00005 m short of the end", 3, 6.29995, true},
      {"0.0002 m short of the end", 3, 6.2998, false},
      {"exactly the x-length", 1, 5.0, true},
      {"6.300 in a span from 5.4 to 11.7, whose x-length is not 6.3 in binary", 4, 6.3, true},
      {"6.299 in that span", 4, 6.299, false},
  };
  for (const Case& c : cases) {
    BarLine bar;
    bar.StartSpan = 1;
    bar.EndSpan = c.endSpan;
    bar.EndPos = c.endPos;
    EXPECT_EQ(EndsAtEndSupport(beam, bar), c.ends) << c.what;
  }
}
