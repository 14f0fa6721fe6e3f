// Beam cross-sections and their parts, read back from the written entities: the worked section
// at 1:20 (50 units per metre, 20 mm = 1 unit); its bar groups placed from stirrup corners at
// (X0 + 1, Y0 - 1) and (X0 + 10, Y0 - 24).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DxfReading.h"
#include "TestBeam.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamSectionParts.h"

using namespace quorvat::drawgen;
using drawgentest::Entity;
using drawgentest::Underlined;
using drawgentest::ExpectLine;
using drawgentest::OnLayer;

namespace {

constexpr double X0 = 200;
constexpr double Y0 = 100;

// 0.22 x 0.5 m with slabs of 0.1 m flush with the top on both sides.
BeamCutSection WorkedSection() {
  BeamCutSection s;
  s.Width = 0.22;
  s.Depth = 0.5;
  s.LeftSlabThickness = 0.1;
  s.RightSlabThickness = 0.1;
  s.StirrupMark = 3;
  s.StirrupDiameter = 8;
  s.StirrupSpacing = 150;
  return s;
}

class Section : public drawgentest::TestBeam {
 public:
  explicit Section(const BeamCutSection& section = WorkedSection()) : TestBeam({{.startX = 0, .endX = 6}}) {
    ComputeSectionPoints(Data(), {X0, Y0}, section);
  }
  Point2 Outline(int n) { return {Data().BeamSectionX[n], Data().BeamSectionY[n]}; }
  Point2 Corner(int c) { return {Data().BeamSectionX2[c], Data().BeamSectionY2[c]}; }
};

// The worked section with its stirrup corners on whole units, at (X0 + 1, Y0 - 1) and
// (X0 + 10, Y0 - 24): the bar groups and callouts are placed from the stirrup's corners.
class PartsSection : public Section {
 public:
  PartsSection() {
    const Point2 corners[] = {{X0 + 1, Y0 - 1}, {X0 + 10, Y0 - 1}, {X0 + 1, Y0 - 24}, {X0 + 10, Y0 - 24}};
    for (int c = 1; c <= 4; ++c) {
      Data().BeamSectionX2[c] = corners[c - 1].x;
      Data().BeamSectionY2[c] = corners[c - 1].y;
    }
  }
};

void ExpectPoint(const Point2& p, double x, double y, const std::string& what, double tolerance = 1e-9) {
  EXPECT_NEAR(p.x, x, tolerance) << what;
  EXPECT_NEAR(p.y, y, tolerance) << what;
}

// A dot's centre: the middle of its two vertices, which are written with one decimal.
constexpr double DotPrecision = 0.05 + 1e-9;
Point2 DotCentre(const Entity& dot) {
  return {(dot.points[1].x + dot.points[2].x) / 2, (dot.points[1].y + dot.points[2].y) / 2};
}

std::vector<std::string> Texts(const std::vector<Entity>& entities, const std::string& layer) {
  std::vector<std::string> texts;
  for (const Entity& e : OnLayer(entities, layer, "TEXT")) texts.push_back(e.text);
  return texts;
}

// The section titles on "Gchan" (underlined), each of which has the scale 1:20 written under it.
std::vector<std::string> Titles(const std::vector<Entity>& entities) {
  std::vector<std::string> titles;
  int scales = 0;
  for (const Entity& e : OnLayer(entities, "Gchan", "TEXT")) {
    const std::string& text = e.text;
    if (Underlined(entities, e)) titles.push_back(text);
    if (text.size() >= 5 && text.substr(text.size() - 5) == " 1:20") ++scales;
  }
  EXPECT_EQ(scales, static_cast<int>(titles.size())) << "a scale under every title";
  return titles;
}

}  // namespace

TEST(BeamCrossSection, PointsOfTheWorkedSection) {
  Section s;
  struct Case {
    int point;
    double dx, dy;
  };
  const Case outline[] = {{1, 0, 0},   {2, 11, 0},  {3, 11, 0},  {4, 16, 0},  {5, 16, -5},  {7, 11, -25},
                          {10, -5, -5}, {11, -5, 0}, {13, 16, -2}, {14, 17, -2}, {15, 15, -3}, {16, 16, -3},
                          {17, -5, -2}, {18, -4, -2}, {19, -6, -3}, {20, -5, -3}};
  for (const Case& c : outline) {
    ExpectPoint(s.Outline(c.point), X0 + c.dx, Y0 + c.dy, "point " + std::to_string(c.point));
  }
  // The stirrup 25 mm (1.25 units) inside the 220 x 500 outline: the bar list cuts it 170 x 450,
  // and the sheet's notes say 25 mm.
  const Case corners[] = {{1, 1.25, -1.25}, {2, 9.75, -1.25}, {3, 1.25, -23.75}, {4, 9.75, -23.75}};
  for (const Case& c : corners) {
    ExpectPoint(s.Corner(c.point), X0 + c.dx, Y0 + c.dy, "corner " + std::to_string(c.point));
  }
}

// The outline by the slabs there are: 24, 4, 14 and 14 lines on "0", in the given order.
TEST(BeamCrossSection, OutlineByTheSlabsThereAre) {
  struct Case {
    const char* what;
    double left, right;
    size_t lines;
    size_t at;  // one line checked by value
    double x1, y1, x2, y2;
  };
  const Case cases[] = {
      {"both slabs: 4 up", 0.1, 0.1, 24, 20, X0 + 16, Y0, X0 + 16, Y0 + 1},
      {"both slabs: the break mark's slant", 0.1, 0.1, 24, 11, X0 + 17, Y0 - 2, X0 + 15, Y0 - 3},
      {"both slabs: 11 up last", 0.1, 0.1, 24, 23, X0 - 5, Y0, X0 - 5, Y0 + 1},
      {"no slab: 8 back to 1", 0, 0, 4, 3, X0, Y0 - 25, X0, Y0},
      {"left slab only: the right face straight from 2 to 7", 0.1, 0, 14, 1, X0 + 11, Y0, X0 + 11, Y0 - 25},
      {"left slab only: 10 down", 0.1, 0, 14, 12, X0 - 5, Y0 - 5, X0 - 5, Y0 - 6},
      {"right slab only: 8 back to 1", 0, 0.1, 14, 6, X0, Y0 - 25, X0, Y0},
      {"right slab only: 5 down last", 0, 0.1, 14, 13, X0 + 16, Y0 - 5, X0 + 16, Y0 - 6},
  };
  for (const Case& c : cases) {
    BeamCutSection section = WorkedSection();
    section.LeftSlabThickness = c.left;
    section.RightSlabThickness = c.right;
    Section s(section);
    const auto outline = OnLayer(s.Draw([&](DrawContext& context) { DrawSection(context, section, 1); }), "0");
    ASSERT_EQ(outline.size(), c.lines) << c.what;
    ExpectLine(outline[c.at], c.x1, c.y1, c.x2, c.y2, c.what);
  }
}

// A slab whose top lies below the beam's top: its cut stands lower, the web face above it stays.
TEST(BeamCrossSection, ASlabBelowTheTopMovesItsCut) {
  BeamCutSection section = WorkedSection();
  section.RightSlabTop = 0.06;
  Section s(section);
  ExpectPoint(s.Outline(3), X0 + 11, Y0 - 3, "point 3");
  ExpectPoint(s.Outline(5), X0 + 16, Y0 - 8, "point 5");
  ExpectPoint(s.Outline(13), X0 + 16, Y0 - 5, "point 13");
}

TEST(BeamCrossSection, OriginsInARowAndInTheGrid) {
  drawgentest::TestBeam beam({{.startX = 0, .endX = 6, .startY = 0, .endY = 1.2}});
  DrawingData& data = beam.Data();
  // 1:40 elevations: the beam's right end at 150 units, its highest point at 30.
  ExpectPoint(BeamSectionOrigin(data, 1, 1), 150 + 40, 30, "section 1");
  ExpectPoint(BeamSectionOrigin(data, 1, 2), 150 + 40 + 80, 30, "section 2");
  data.ColumnCount = 1;
  data.Columns.EnsureSize(1);
  data.Columns[1].SegmentCount = 1;
  data.Columns[1].EndY[1] = 4;
  ExpectPoint(CombinedBeamSectionOrigin(data, 1), 150 + 80, 100, "combined section 1");
  ExpectPoint(CombinedBeamSectionOrigin(data, 5), 150 + 5 * 80, 100, "combined section 5");
  ExpectPoint(CombinedBeamSectionOrigin(data, 6), 150 + 80, 100 - 80, "combined section 6 starts the second row");
}

// The beam drawing's driver: the sections of the placing, and where the schedule may start.
TEST(BeamCrossSection, BeamDriverDrawsEverySectionAndKeepsTheScheduleReference) {
  drawgentest::TestBeam beam({{.startX = 0, .endX = 6}});
  DrawingData& data = beam.Data();
  data.BeamWorkList[1] = -1;
  data.BeamCutCount = 0;
  EXPECT_TRUE(beam.Draw([](DrawContext& c) { DrawBeamSections(c, 1); }).empty());
  EXPECT_EQ(data.BeamWorkList[1], -1);

  data.BeamCutCount = 2;
  data.Beams[1].CutSections.EnsureSize(2);
  data.Beams[1].CutSections[1] = WorkedSection();
  data.Beams[1].CutSections[2] = WorkedSection();
  data.Beams[1].CutSections[2].StirrupSpacing = 100;
  const auto entities = beam.Draw([](DrawContext& c) { DrawBeamSections(c, 1); });
  EXPECT_EQ(Titles(entities), (std::vector<std::string>{"1-1", "2-2"}));
  EXPECT_EQ(data.BeamWorkList[1], 150 + 2 * 80 + 20);
  // Section 2's top-left corner, 80 units on from section 1's.
  const auto outline = OnLayer(entities, "0");
  ASSERT_EQ(outline.size(), 48u);
  EXPECT_NEAR(outline[24].points[0].x, 150 + 40 + 80, 1e-3);
}

// The combined drawing's driver on a hand-filled table: section 6 at the second row's start.
TEST(BeamCrossSection, CombinedDriverDrawsOneSectionOfTheTable) {
  drawgentest::TestBeam beam({{.startX = 0, .endX = 6}});
  DrawingData& data = beam.Data();
  data.CombinedBeamCuts[6] = WorkedSection();
  data.CombinedBeamCuts[6].BottomCornerBars = {2, 1, 18};
  const auto entities = beam.Draw([](DrawContext& c) { DrawCombinedBeamSection(c, 6); });
  EXPECT_EQ(Titles(entities), (std::vector<std::string>{"6-6"}));
  const auto outline = OnLayer(entities, "0");
  ASSERT_EQ(outline.size(), 24u);
  ExpectLine(outline[0], 150 + 80, -80, 150 + 80 + 11, -80, "combined section 6's top edge");
  EXPECT_EQ(Texts(entities, "text"), (std::vector<std::string>{"1", "2/g18", "3", "%%c8", "a150"}));
}

// The bar groups of the worked section: T1 = (X0 + 2, Y0 - 2), T2 = (X0 + 9, Y0 - 2), B1 = (X0 + 2, Y0 - 23).
TEST(BeamSectionParts, DotsOfEveryGroup) {
  struct Case {
    const char* what;
    BarGroup group;
    BarGroupOptions options;
    std::vector<Point2> dots;  // relative to (X0, Y0)
  };
  const Case cases[] = {
      {"top corners at T1 and T2", BarGroup::TopCorner, {}, {{2, -2}, {9, -2}}},
      {"bottom corners at B1 and B2", BarGroup::BottomCorner, {}, {{2, -23}, {9, -23}}},
      {"top middle", BarGroup::TopMiddle, {}, {{5.5, -2}}},
      {"top second layer, 60 mm below the stirrup", BarGroup::TopSecondLayer, {}, {{2, -4}, {9, -4}}},
      {"bottom second layer", BarGroup::BottomSecondLayer, {}, {{2, -21}, {9, -21}}},
      {"top intermediates at the thirds", BarGroup::TopIntermediate, {}, {{2 + 7.0 / 3, -2}, {2 + 14.0 / 3, -2}}},
      {"top intermediates at the quarters beside a middle bar",
       BarGroup::TopIntermediate,
       {.pair = true},
       {{3.75, -2}, {7.25, -2}}},
      {"bottom intermediates at the thirds", BarGroup::BottomIntermediate, {}, {{2 + 7.0 / 3, -23}, {2 + 14.0 / 3, -23}}},
      {"two side bars at mid-height", BarGroup::Side, {.sideCount = 2}, {{2, -12.5}, {9, -12.5}}},
      {"four side bars at the thirds", BarGroup::Side, {.sideCount = 4}, {{2, -9}, {9, -9}, {2, -16}, {9, -16}}},
      {"three side bars are not drawn", BarGroup::Side, {.sideCount = 3}, {}},
      {"six side bars are not drawn", BarGroup::Side, {.sideCount = 6}, {}},
  };
  for (const Case& c : cases) {
    PartsSection s;
    const auto entities = s.Draw([&](DrawContext& context) { DrawBarGroup(context, c.group, 16, 4, c.options); });
    const auto dots = OnLayer(entities, "thep", "POLYLINE");
    ASSERT_EQ(dots.size(), c.dots.size()) << c.what;
    for (size_t n = 0; n < dots.size(); ++n) {
      ExpectPoint(DotCentre(dots[n]), X0 + c.dots[n].x, Y0 + c.dots[n].y, c.what, DotPrecision);
    }
    if (c.dots.empty()) {
      EXPECT_TRUE(entities.empty()) << c.what;
    }
  }
}

// Where each group's callout goes: the line at its height, the mark circle and the label.
TEST(BeamSectionParts, CalloutsOfTheGroups) {
  struct Case {
    const char* what;
    BarGroup group;
    int diameter;
    BarGroupOptions options;
    const char* label;
    Point2 circle;    // relative to (X0, Y0)
    Point2 labelAt;   // relative to (X0, Y0)
    double leader;    // length of the first leader, signed; 0 for none
  };
  const Case cases[] = {
      // "2/g18": L = 5; the label 160 mm (8 units) above the bars, the circle at T1 + (12.5, 6).
      {"top corners", BarGroup::TopCorner, 18, {}, "2/g18", {2 + 12.5, -2 + 6}, {2 + 2.5 + 2.5, -2 + 8}, 6},
      // Without intermediates the middle bar's callout goes left at 90 mm: line to T1.x - 6.
      {"top middle, alone", BarGroup::TopMiddle, 16, {}, "1/g16", {2 - 6 - 2.5, -2 + 4.5}, {2 - 3, -2 + 6}, 4.5},
      // With them it goes right at 60 mm, past the stirrup's corner 2.
      {"top middle, beside a pair", BarGroup::TopMiddle, 16, {.pair = true}, "1/g16", {10 + 6 + 9.5, -2 + 3},
       {10 + 3 + 7, -2 + 5}, 3},
      {"top second layer beside a left slab", BarGroup::TopSecondLayer, 16, {.slab = 0.1}, "2/g16",
       {1 - 7 - 6 - 2.5, -1 - 5}, {1 - 7 - 3, -1 - 3}, -2},
      {"top second layer without a left slab", BarGroup::TopSecondLayer, 16, {}, "2/g16", {1 - 2 - 6 - 2.5, -1 - 5},
       {1 - 2 - 3, -1 - 3}, -2},
      {"top intermediates", BarGroup::TopIntermediate, 16, {}, "2/g16", {1 - 6 - 2.5, -2 + 4}, {1 - 3, -2 + 6}, 4},
      {"bottom corners", BarGroup::BottomCorner, 20, {}, "2/g20", {10 + 10 + 2.5, -23 - 7}, {10 + 5, -23 - 5}, -7},
      // Beside an intermediate pair the middle bar's callout drops 5 more.
      {"bottom middle beside a pair", BarGroup::BottomMiddle, 16, {.pair = true}, "1/g16",
       {1 - 7.5 - 2.5, -23 - 5 - 5}, {1 - 3.75, -23 - 3 - 5}, -10},
      {"bottom second layer below a left slab's top", BarGroup::BottomSecondLayer, 16, {.slab = 0.05}, "2/g16",
       {1 - 6 - 7 - 2.5, -24 + 5}, {1 - 3 - 7, -24 + 7}, 2},
      {"bottom intermediates", BarGroup::BottomIntermediate, 16, {}, "2/g16", {1 - 7.5 - 2.5, -23 - 5},
       {1 - 3.75, -23 - 3}, -5},
      {"two side bars", BarGroup::Side, 12, {.sideCount = 2}, "2/g12", {1 - 2 - 7.5 - 2.5, -12.5 - 3},
       {1 - 2 - 3.75, -12.5 - 1}, -3},
      {"four side bars", BarGroup::Side, 12, {.sideCount = 4}, "4/g12", {1 - 7.5 - 2.5, -12.5}, {1 - 3.75, -12.5 + 2},
       0},
  };
  for (const Case& c : cases) {
    PartsSection s;
    const auto entities = s.Draw([&](DrawContext& context) { DrawBarGroup(context, c.group, c.diameter, 4, c.options); });
    const auto texts = OnLayer(entities, "text", "TEXT");
    ASSERT_EQ(texts.size(), 2u) << c.what;
    EXPECT_EQ(texts[0].text, "4") << c.what;
    EXPECT_EQ(texts[1].text, c.label) << c.what;
    ExpectPoint({texts[1].points[0].x, texts[1].points[0].y}, X0 + c.labelAt.x, Y0 + c.labelAt.y, c.what, 6e-4);
    const auto circles = OnLayer(entities, "text", "CIRCLE");
    ASSERT_EQ(circles.size(), 1u) << c.what;
    EXPECT_NEAR(circles[0].points[0].x, X0 + c.circle.x, 1e-3) << c.what;
    EXPECT_NEAR(circles[0].points[0].y, Y0 + c.circle.y, 1e-3) << c.what;
    // Leaders (or the crossing lines), then the line ending where the circle begins or starts
    // at the bars.
    const auto lines = OnLayer(entities, "text");
    const Entity& first = lines.front();
    if (c.leader != 0) {
      EXPECT_NEAR(first.points[1].x - first.points[0].x, 0, 1e-3) << c.what;
      EXPECT_NEAR(first.points[1].y - first.points[0].y, c.leader, 1e-3) << c.what;
    } else {
      ExpectLine(first, X0 + 2, Y0 - 9, X0 + 9, Y0 - 16, c.what + std::string(": crossing line"));
    }
    EXPECT_NEAR(lines.back().points[0].y, Y0 + c.circle.y, 1e-3) << c.what;
  }
}

TEST(BeamSectionParts, StirrupCalloutClearsTheRightSlab) {
  struct Case {
    const char* what;
    int spacing;
    double clearance;
    double start;   // of the line, right of the stirrup's side
    double circle;  // the circle's centre, right of the stirrup's side
  };
  const Case cases[] = {
      {"a150 well below the slab", 150, 7.5, 1, 1 + 8 + 2.5},
      {"a100 where the slab reaches below mid-depth", 100, -2, 6, 16.5},
      {"exactly 4 units counts as too close", 100, 4, 6, 16.5},
  };
  for (const Case& c : cases) {
    PartsSection s;
    const auto entities =
        s.Draw([&](DrawContext& context) { DrawBeamStirrupCallout(context, 8, 3, c.spacing, c.clearance); });
    const auto lines = OnLayer(entities, "text");
    ASSERT_EQ(lines.size(), 1u) << c.what;
    const double ym = Y0 - 12.5;
    ExpectLine(lines[0], X0 + 10, ym, X0 + 10 + c.circle - 2.5, ym, c.what);
    const auto circles = OnLayer(entities, "text", "CIRCLE");
    ASSERT_EQ(circles.size(), 1u) << c.what;
    EXPECT_NEAR(circles[0].points[0].x, X0 + 10 + c.circle, 1e-3) << c.what;
    const auto texts = OnLayer(entities, "text", "TEXT");
    ASSERT_EQ(texts.size(), 3u) << c.what;
    EXPECT_EQ(texts[0].text, "3") << c.what;
    EXPECT_EQ(texts[1].text, "%%c8") << c.what;
    EXPECT_EQ(texts[2].text, "a" + std::to_string(c.spacing)) << c.what;
    const double middle = X0 + 10 + c.start + (c.circle - 2.5 - c.start) / 2;
    ExpectPoint({texts[1].points[0].x, texts[1].points[0].y}, middle, ym + 2, c.what, 6e-4);
    ExpectPoint({texts[2].points[0].x, texts[2].points[0].y}, middle, ym - 2, c.what, 6e-4);
  }
}

TEST(BeamSectionParts, TitlesAreUnderlinedAboveTheTopEdge) {
  for (const char* name : {"1-1", "12-12"}) {
    Section s;
    const auto drawn = s.Draw([&](DrawContext& context) { DrawBeamSectionTitle(context, name); });
    const auto titles = OnLayer(drawn, "Gchan", "TEXT");
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[0].text, std::string(name));
    EXPECT_TRUE(Underlined(drawn, titles[0])) << name;
    ExpectPoint({titles[0].points[0].x, titles[0].points[0].y}, X0 + 5.5, Y0 + 15, name, 6e-4);
    // The scale under it: half the title's 3.75, a gap of 1 and half the scale's 2 lower.
    ExpectPoint({titles[1].points[0].x, titles[1].points[0].y}, X0 + 5.5, Y0 + 15 - 3.875, name, 6e-4);

    // Callouts reaching 20 above the section lift the scale (3 clear of them) and the title over it.
    const auto lifted = OnLayer(s.Draw([&](DrawContext& context) { DrawBeamSectionTitle(context, name, 20); }),
                                "Gchan", "TEXT");
    ASSERT_EQ(lifted.size(), 2u);
    ExpectPoint({lifted[1].points[0].x, lifted[1].points[0].y}, X0 + 5.5, Y0 + 24, name, 6e-4);
    ExpectPoint({lifted[0].points[0].x, lifted[0].points[0].y}, X0 + 5.5, Y0 + 27.875, name, 6e-4);
  }
}
