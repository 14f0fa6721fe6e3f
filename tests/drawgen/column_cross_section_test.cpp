// Column cross-sections drawn from hand-filled sections: the shared points, the bar rows of each
// group (lone bars included), the callouts, circular sections and the cut numbers beside the
// elevation (1:40 elevations, 25 units per metre; 1:20 sections, 50 units per metre).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ColumnElevationJob.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/ColumnCutNumbers.h"

using namespace quorvat::drawgen;
using drawgentest::ColumnJob;
using drawgentest::Entity;
using drawgentest::OnLayer;
using drawgentest::Underlined;
using drawgentest::SegmentSpec;

namespace {

constexpr double k = 25;

ColumnCutSection Section(double width, double depth, int number = 1) {
  ColumnCutSection s;
  s.Width = width;
  s.Depth = depth;
  s.Number = number;
  s.StirrupMark = 9;
  s.StirrupDiameter = 8;
  s.StirrupSpacing = 150;
  return s;
}

std::vector<std::string> Texts(const std::vector<Entity>& entities, const std::string& layer) {
  std::vector<std::string> texts;
  for (const Entity& e : OnLayer(entities, layer, "TEXT")) texts.push_back(e.text);
  return texts;
}

void ExpectPoint(const Point2& p, double x, double y, const std::string& what) {
  EXPECT_NEAR(p.x, x, 1e-9) << what;
  EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// One storey of 3.6 m at x = 0, its sections drawn from what the test puts into CutSections.
class Sections : public ColumnJob {
 public:
  explicit Sections(std::vector<ColumnCutSection> sections) : ColumnJob({{0, 3.6}}) {
    data.ColumnCutCount = static_cast<int>(sections.size());
    for (int n = 1; n <= data.ColumnCutCount; ++n) Column().CutSections[n] = sections[static_cast<size_t>(n - 1)];
  }
  std::vector<Entity> Drawn() {
    auto entities = Draw([&](DrawContext& c) { DrawColumnSections(c, 1); });
    EXPECT_FALSE(nonFinite) << "every number written is finite";
    return entities;
  }
};

}  // namespace

// A 0.3 x 0.5 section is drawn 25 across and 15 down, its stirrup 1 and its bar rows 2 inside the
// outline; section 2 stands 80 lower; the schedule may start half a pitch per section right of
// the column's axis.
TEST(ColumnCrossSection, PointsOfASection) {
  Sections column({Section(0.3, 0.5), Section(0.3, 0.5, 2)});
  ComputeColumnSectionPoints(column.data, 1, 2);
  const ColumnSectionFrame f = CurrentColumnFrame(column.data);
  const double x0 = 40, y0 = 3.6 * k - 80;
  ExpectPoint(f.outline[0], x0, y0, "O1");
  ExpectPoint(f.outline[2], x0 + 25, y0 - 15, "O3");
  ExpectPoint(f.stirrup[1], x0 + 24, y0 - 1, "S2");
  ExpectPoint(f.bars[3], x0 + 2, y0 - 13, "B4");
  ExpectPoint(f.middle, x0 + 12.5, y0 - 7.5, "M");
  EXPECT_DOUBLE_EQ(f.across, 25);
  EXPECT_DOUBLE_EQ(f.down, 15);
  EXPECT_DOUBLE_EQ(column.data.ColumnWorkList[1], 0 + 2 * 0.5 * 80);
}

// The rows of each group between the bar rows' corners, written row by row; a row of one bar
// stands midway (mid-height between the bar rows; on the centre for a middle bar).
TEST(ColumnCrossSection, BarRowsOfEachGroup) {
  Sections column({Section(0.3, 0.5)});
  ComputeColumnSectionPoints(column.data, 1, 1);
  const ColumnSectionFrame f = CurrentColumnFrame(column.data);
  const double left = 42, right = 63, top = 3.6 * k - 2, bottom = 3.6 * k - 13;
  const double mid = (top + bottom) / 2;

  const auto four = PerimeterBarPoints(f, 4);
  ASSERT_EQ(four.size(), 8u) << "the four corners, each twice";
  ExpectPoint(four[0], left, top, "left row's first");
  ExpectPoint(four[1], left, bottom, "left row's last");
  ExpectPoint(four[5], right, top, "top row's last");
  const auto eight = PerimeterBarPoints(f, 8);
  ASSERT_EQ(eight.size(), 12u) << "three a face";
  ExpectPoint(eight[1], left, mid, "left row's middle");
  ExpectPoint(eight[10], (left + right) / 2, bottom, "bottom row's middle");

  struct Lone {
    const char* what;
    std::vector<Point2> bars;
    std::vector<Point2> expected;
  };
  const Lone lone[] = {
      {"side 2, one a face", SideBarPoints(f, 2), {{left, mid}, {right, mid}}},
      {"inner 2, one a row", InnerBarPoints(f, 2, 20), {{left + 2.5, mid}, {right - 2.5, mid}}},
      {"middle 1", MiddleBarPoints(f, 1), {{52.5, mid}}},
      {"perimeter 3 (one a row)", PerimeterBarPoints(f, 3), {{left, mid}, {right, mid}, {52.5, top}, {52.5, bottom}}},
  };
  for (const Lone& c : lone) {
    ASSERT_EQ(c.bars.size(), c.expected.size()) << c.what;
    for (size_t n = 0; n < c.bars.size(); ++n) ExpectPoint(c.bars[n], c.expected[n].x, c.expected[n].y, c.what);
  }
  EXPECT_EQ(BarRow({0, 0}, {0, -10}, 3).size(), 3u);
  ExpectPoint(BarRow({0, 0}, {0, -10}, 3)[1], 0, -5, "a row of three");
}

// What each combination of groups writes: dots on "thep", the callouts on "text"; the stirrup's
// callout only with a perimeter or side group, once for each.
TEST(ColumnCrossSection, GroupsAndTheirCallouts) {
  struct Case {
    const char* what;
    int perimeter, side, inner, middle;
    size_t dots, lines, texts, circles;
  };
  const Case cases[] = {
      // Diagonals, leader, underline; label, mark, circle; the stirrup's underline, text, mark, circle.
      {"8 all round", 8, 0, 0, 0, 12, 4 + 1, 2 + 2, 1 + 1},
      {"4 all round and 2 a face between: one leader, two callouts", 4, 4, 0, 0, 8 + 4, 2 * (4 + 1), 2 * 4, 2 * 2},
      // Two brackets and an underline, label, mark, circle; one bracket for the middle.
      {"only inner and middle groups: no stirrup callout", 0, 0, 4, 2, 4 + 2, 3 + 2, 2 + 2, 1 + 1},
      {"lone bars: side 2, inner 2, middle 1", 0, 2, 2, 1, 2 + 2 + 1, 5 + 3 + 2, 4 + 2 + 2, 2 + 1 + 1},
  };
  for (const Case& c : cases) {
    ColumnCutSection s = Section(0.3, 0.5);
    s.PerimeterBarCount = c.perimeter;
    s.SideBarCount = c.side;
    s.InnerBarCount = c.inner;
    s.MiddleBarCount = c.middle;
    s.PerimeterBarDiameter = s.SideBarDiameter = s.InnerBarDiameter = s.MiddleBarDiameter = 16;
    Sections column({s});
    const auto entities = column.Drawn();
    EXPECT_EQ(OnLayer(entities, "thep", "POLYLINE").size(), c.dots) << c.what;
    EXPECT_EQ(OnLayer(entities, "thep").size(), 4u) << c.what << ": the stirrup";
    EXPECT_EQ(OnLayer(entities, "0").size(), 4u) << c.what << ": the outline";
    EXPECT_EQ(OnLayer(entities, "text").size(), c.lines) << c.what;
    EXPECT_EQ(Texts(entities, "text").size(), c.texts) << c.what;
    EXPECT_EQ(OnLayer(entities, "text", "CIRCLE").size(), c.circles) << c.what;
    const std::vector<std::string> titles = Texts(entities, "Gchan");
    ASSERT_EQ(titles.size(), 2u) << c.what;
    EXPECT_EQ(titles[0], "1-1") << c.what;
    EXPECT_EQ(titles[1].substr(titles[1].size() - 5), " 1:20") << c.what << ": the scale under the title";
  }
}

// The perimeter and side callouts share their leader to P, 30 degrees off the vertical one drawn
// height down; the stirrup's leaves the left leg at mid-height. The inner bracket rises a third of
// the height above the first bar of each row and its underline runs from row to row; a lone bar's
// bracket rises from that bar.
TEST(ColumnCrossSection, CalloutGeometry) {
  ColumnCutSection s = Section(0.3, 0.5);
  s.PerimeterBarCount = 4;
  s.SideBarCount = 4;
  s.PerimeterBarDiameter = 20;
  s.SideBarDiameter = 16;
  Sections column({s});
  const auto lines = OnLayer(column.Drawn(), "text");
  ASSERT_EQ(lines.size(), 10u);
  const double y0 = 3.6 * k;
  const Point2 m = {52.5, y0 - 7.5};
  const Point2 p = {m.x + 0.5 * 15, m.y - 15};
  for (size_t first : {0u, 5u}) {
    drawgentest::ExpectLine(lines[first + 2], m.x, m.y, p.x, p.y, "leader " + std::to_string(first));
  }
  const double L = 5 * 2.5 * 0.75;  // "4/g20"
  drawgentest::ExpectLine(lines[3], p.x + L, p.y, p.x, p.y, "underline");
  const double Ls = 8 * 2.5 * 0.75;  // "%%c8a150"
  drawgentest::ExpectLine(lines[4], 41, y0 - 7.5, 41 - Ls, y0 - 7.5, "stirrup underline");

  ColumnCutSection inner = Section(0.3, 0.5);
  inner.InnerBarCount = 4;
  inner.InnerBarDiameter = 14;
  inner.MiddleBarCount = 1;
  inner.MiddleBarDiameter = 12;
  Sections bracket({inner});
  const auto b = OnLayer(bracket.Drawn(), "text");
  ASSERT_EQ(b.size(), 5u);
  const double top = y0 - 2, bottom = y0 - 13, rise = 15.0 / 3;
  drawgentest::ExpectLine(b[0], 44.5, bottom, 44.5, top + rise, "left row's bracket");
  drawgentest::ExpectLine(b[1], 60.5, bottom, 60.5, top + rise, "right row's bracket");
  const double Li = 5 * 2.5 * 0.75;  // "4/g14"
  drawgentest::ExpectLine(b[2], 44.5 - Li, top + rise, 60.5, top + rise, "underline from row to row");
  drawgentest::ExpectLine(b[3], 52.5, (top + bottom) / 2, 52.5, (top + bottom) / 2 + rise, "from the lone middle bar");
}

// Links run from the tie's leg to the opposite leg through the bars the job names and their twins,
// a hook at each end, with a callout each: in a 0.3 x 0.5 section (stirrup legs at x 41 and 64,
// y 89 and 76; bar rows at x 42 and 63, y 88 and 77) five bars a side give bar 3 at y 82.5, four
// bars a face across the plane give bar 3 at x 56.
TEST(ColumnCrossSection, LinksHoldTheBarsTheJobNames) {
  ColumnCutSection s = Section(0.3, 0.5);
  s.SideBarCount = 10;
  s.SideBarDiameter = 20;
  s.AcrossBarCount = 4;
  s.AcrossBarDiameter = 16;
  s.SideLinks = {5, {3}, 11};
  s.AcrossLinks = {4, {3}, 12};
  Sections column({s});
  const auto entities = column.Drawn();
  const auto steel = OnLayer(entities, "thep", "LINE");
  ASSERT_EQ(steel.size(), 4u + 2 * 3) << "the tie, and each link with its two hooks";
  const double y0 = 3.6 * k;
  drawgentest::ExpectLine(steel[4], 56, y0 - 1, 56, y0 - 14, "link across the width");
  drawgentest::ExpectLine(steel[7], 41, y0 - 7.5, 64, y0 - 7.5, "link across the depth");
  // The hooks bend in from the ends, six diameters (2.4 units) at 45 degrees.
  const double h = 2.4 / std::sqrt(2.0);
  drawgentest::ExpectLine(steel[6], 56, y0 - 14, 56 + h, y0 - 14 + h, "hook at the bottom leg");
  drawgentest::ExpectLine(steel[8], 41, y0 - 7.5, 41 + h, y0 - 7.5 - h, "hook at the left leg");
  // The callouts leave the top end of the link across the width and the right end of the one
  // across the depth for 6 and 12 units over the section's top right corner (65, 90).
  const auto text = OnLayer(entities, "text", "LINE");
  const auto from = [&](double x, double y) {
    return std::count_if(text.begin(), text.end(), [&](const Entity& e) {
      return std::abs(e.points[0].x - x) < 1e-9 && std::abs(e.points[0].y - y) < 1e-9;
    });
  };
  EXPECT_EQ(from(56, y0 - 1), 1);
  EXPECT_EQ(from(64, y0 - 7.5), 1);
  EXPECT_EQ(from(71, y0 + 6), 1) << "the first callout's underline";
  EXPECT_EQ(from(71, y0 + 12), 1) << "the second callout's underline";
  const std::vector<std::string> texts = Texts(entities, "text");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "%%c8a150"), 3) << "the tie's callout and the links'";
  EXPECT_NE(std::find(texts.begin(), texts.end(), "11"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "12"), texts.end());

  // Without a mark (a list that did not schedule them) no link is drawn.
  s.SideLinks.Mark = s.AcrossLinks.Mark = 0;
  Sections unscheduled({s});
  EXPECT_EQ(OnLayer(unscheduled.Drawn(), "thep", "LINE").size(), 4u);
}

// A section turned off the frame's plane is marked by a chain line through its centre. Where a
// link across the depth runs on that line (the middle bar of five a side held), the chain leaves
// the link's stretch between the tie's legs (x 41 to 64) to it, a unit clear of its ends; and the
// stretch of the tie's callout, which runs on it out of the left leg (x 26 to 41).
TEST(ColumnCrossSection, TheFramePlaneLineKeepsOffALinkOnIt) {
  ColumnCutSection s = Section(0.3, 0.5);
  s.SideBarCount = 10;
  s.SideBarDiameter = 20;
  s.SideLinks = {5, {3}, 11};
  s.PlaneMarked = true;
  Sections column({s});
  const double y = 3.6 * k - 7.5;
  int outside = 0;
  for (const Entity& e : OnLayer(column.Drawn(), "text", "LINE")) {
    if (std::abs(e.points[0].y - y) > 1e-9 || std::abs(e.points[1].y - y) > 1e-9) continue;
    const double from = std::min(e.points[0].x, e.points[1].x), to = std::max(e.points[0].x, e.points[1].x);
    if (to - from > 2 + 1e-9) continue;  // the tie's callout
    EXPECT_TRUE(from >= 65 - 1e-9) << "a dash from " << from << " to " << to;
    ++outside;
  }
  EXPECT_GT(outside, 4) << "the chain right of the link";
}

// With the job's placement each outer bar stands at its own inset: a face's middle bars of 32 mm
// and corners of 14 mm (covers 40 mm, 20 mm over a bar, 23 mm to the tie's inside) have the 32s'
// centres max(40, 32 + 16, 23 + 16) = 48 mm in, their outer faces 32 mm in, the tie's inside; the
// corners touch it too, their centres 32 + 7 = 39 mm in: 9 mm (0.45 units at 1:20) nearer each
// face than the middle bars' line.
TEST(ColumnCrossSection, SmallerCornersTouchTheTieAtTheirOwnInset) {
  ColumnCutSection s = Section(0.4, 0.4);
  s.Placement = {true, 0.04, 0.04, 0.02, 0.023};
  s.SideBarCount = 4;
  s.SideBarDiameter = 14;
  s.AcrossBarCount = 2;
  s.AcrossBarDiameter = 32;
  s.SideMiddleBarCount = 2;
  s.SideMiddleBarDiameter = 32;
  EXPECT_NEAR(ColumnSectionBarOutward(s, 14), 9.0, 1e-12);
  EXPECT_NEAR(ColumnSectionBarOutward(s, 32), 0.0, 1e-12);
  Sections column({s});
  const auto dots = OnLayer(column.Drawn(), "thep", "POLYLINE");
  ASSERT_EQ(dots.size(), 8u) << "four corners, a middle bar on each face";
  auto centre = [](const Entity& dot) -> Point2 { return {(dot.points[1].x + dot.points[2].x) / 2, dot.points[1].y}; };
  // Drawn first: the corners; then the middle bars across the plane (top, bottom) and at the sides.
  const Point2 corner = centre(dots[0]);
  const Point2 top = centre(dots[4]), left = centre(dots[6]);
  EXPECT_NEAR(top.y - corner.y, -0.45, 0.1) << "the top left corner 9 mm above the top middle bar's line";
  EXPECT_NEAR(left.x - corner.x, 0.45, 0.1) << "and 9 mm left of the left middle bar's line";
}

// A section of width 0 is a circle of the depth's diameter about its reference point, which stands
// its radius (12.5) right of a rectangle's, so that both keep one gap from the elevation; the
// stirrup 1 unit inside; n bars 2 units inside, the first at 360/n degrees, the last at 0.
TEST(ColumnCrossSection, CircularSection) {
  ColumnCutSection s = Section(0, 0.5, 3);
  s.PerimeterBarCount = 6;
  s.PerimeterBarDiameter = 18;
  s.PerimeterBarMark = 5;
  Sections column({s});
  const auto entities = column.Drawn();
  const Point2 c = {40 + 12.5, 3.6 * k};
  const auto outline = OnLayer(entities, "0", "CIRCLE");
  ASSERT_EQ(outline.size(), 3u) << "the outline and both callouts' mark circles";
  ExpectPoint({outline[0].points[0].x, outline[0].points[0].y}, c.x, c.y, "centre");
  const auto dots = OnLayer(entities, "thep", "POLYLINE");
  ASSERT_EQ(dots.size(), 6u);
  // A dot's two vertices lie half a unit either side of its centre, written to a tenth.
  auto centre = [](const Entity& dot) -> Point2 {
    return {(dot.points[1].x + dot.points[2].x) / 2, dot.points[1].y};
  };
  EXPECT_NEAR(centre(dots[0]).x, c.x + 10.5 * std::cos(M_PI / 3), 0.06);
  EXPECT_NEAR(centre(dots[0]).y, c.y + 10.5 * std::sin(M_PI / 3), 0.06);
  EXPECT_NEAR(centre(dots[5]).x, c.x + 10.5, 0.06);
  EXPECT_NEAR(centre(dots[5]).y, c.y, 0.06);
  EXPECT_EQ(OnLayer(entities, "thep", "CIRCLE").size(), 1u) << "the stirrup";
  EXPECT_EQ(Texts(entities, "text"), (std::vector<std::string>{"9", "%%c8", "a150", "5", "6/g18"}));
  const auto title = OnLayer(entities, "Gchan", "TEXT");
  ASSERT_EQ(title.size(), 2u);
  EXPECT_EQ(title[0].text, "3-3");
  EXPECT_TRUE(Underlined(entities, title[0]));
  EXPECT_GT(title[0].points[0].y, title[1].points[0].y) << "the scale under the title";
}

// Two numbers per segment at a fifth of its height plus 5, half a depth outside each face, each
// with a line over it; in the combined drawing the counter runs on over the columns and the
// numbers are raised by the offset.
TEST(ColumnCrossSection, CutNumbersBesideEverySegment) {
  ColumnJob column({{0, 3.6}, {3.6, 7.2}, {7.2, 10.8}});
  for (int n = 1; n <= 3; ++n) column.Column().Cuts[n].Number = n == 3 ? 1 : n;
  const auto entities = column.Draw([](DrawContext& c) { DrawColumnCutNumbers(c, 1); });
  EXPECT_EQ(Texts(entities, "Gchan"), (std::vector<std::string>{"1", "1", "2", "2", "1", "1"}));
  const auto texts = OnLayer(entities, "Gchan", "TEXT");
  EXPECT_NEAR(texts[2].points[0].y, (3.6 + 0.72) * k + 5, 1e-3);
  EXPECT_NEAR(texts[2].points[0].x, 5 + 5, 1e-3) << "half a depth right of the right face";
  EXPECT_NEAR(texts[3].points[0].x, 5 - 15, 1e-3) << "half a depth left of the left face";
  const auto lines = OnLayer(entities, "Gchan");
  ASSERT_EQ(lines.size(), 6u);
  const double L = 2.5 * 0.75;
  drawgentest::ExpectLine(lines[0], 10 + L, 0.72 * k + 5 + L, 10 - L, 0.72 * k + 5 + L, "overline");

  ColumnJob combined({{0, 3.6}, {3.6, 7.2}}, 1);
  combined.data.CombinedState4 = 5;  // the segments of earlier columns
  combined.data.CombinedState1 = 10;
  combined.data.CombinedColumnCutPoints[6].Number = 1;
  combined.data.CombinedColumnCutPoints[7].Number = 3;
  const auto grid = combined.Draw([](DrawContext& c) { DrawColumnCutNumbers(c, 1); });
  EXPECT_EQ(Texts(grid, "Gchan"), (std::vector<std::string>{"11", "11", "13", "13"}));
  EXPECT_EQ(combined.data.CombinedState4, 7);
}

// A free top of 1.2 m whose bars lap 0.5 m over its foot: the numbers' level, 0.6 m up and 5 over,
// is where the callout of the bars across the plane stands (two thirds up, 0.8 m). The numbers
// move off every callout, to the nearest level clear of them within the segment.
TEST(ColumnCrossSection, CutNumbersKeepOffTheCalloutsOfAFreeTop) {
  ColumnJob column({{0, 3.6}, {3.6, 4.8}});
  column.AddBar({1, 16, 1, 4, 2, 2});
  column.AddBar({2, 16, 0, 12, 2, 2});
  for (int n = 1; n <= 2; ++n) {
    column.Column().Bars[n].LapsGiven = true;
    column.Column().Bars[n].LapBelow = 0.5;
  }
  for (int n = 1; n <= 2; ++n) column.Column().Cuts[n].Number = n;
  const auto entities = column.Draw([](DrawContext& c) {
    DrawColumnBarCallouts(c, 1, "text");
    DrawColumnCutNumbers(c, 1);
  });
  // The callouts' boxes: label over its line and mark circle, h = 2 (the texts as wide as their
  // characters at the drawing's width factor).
  struct Box {
    double x1, y1, x2, y2;
  };
  std::vector<Box> callouts;
  for (const Entity& e : OnLayer(entities, "text", "CIRCLE")) {
    callouts.push_back({e.points[0].x - 2, e.points[0].y - 2, e.points[0].x + 2, e.points[0].y + 2});
  }
  for (const Entity& e : OnLayer(entities, "text", "TEXT")) {
    const double half = static_cast<double>(e.text.size()) * 2 * 0.75 / 2;
    callouts.push_back({e.points[0].x - half, e.points[0].y - 1, e.points[0].x + half, e.points[0].y + 1});
  }
  ASSERT_EQ(callouts.size(), 6u);
  const auto numbers = OnLayer(entities, "Gchan", "TEXT");
  ASSERT_EQ(numbers.size(), 4u);
  for (size_t n = 2; n < 4; ++n) {
    const Entity& e = numbers[n];
    const double half = 2.5 * 0.75 / 2;
    EXPECT_GT(e.points[0].y, 3.6 * k) << "within its segment";
    EXPECT_LT(e.points[0].y, 4.8 * k);
    for (const Box& b : callouts) {
      const bool apart = e.points[0].x + half <= b.x1 || b.x2 <= e.points[0].x - half ||
                         e.points[0].y + 1.25 <= b.y1 || b.y2 <= e.points[0].y - 1.25;
      EXPECT_TRUE(apart) << "number at (" << e.points[0].x << ", " << e.points[0].y << ") on a callout at ("
                         << b.x1 << ", " << b.y1 << ")";
    }
  }
}
