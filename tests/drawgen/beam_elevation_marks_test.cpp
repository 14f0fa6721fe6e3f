// The beam elevation's callouts, stirrup zones, axis bubbles, level marks and title, read back
// from the written entities and checked by value (1:40, 25 drawing units per metre).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "DrawgenTestSupport.h"
#include "DxfReading.h"
#include "TestBeam.h"
#include "common/RecordingReporter.h"
#include "drawgen/DrawingFile.h"
#include "drawgen/JobFileReader.h"
#include "drawgen/passes/BeamElevationMarks.h"
#include "drawgen/TextCoding.h"
#include "drawgen/passes/ElevationGeometry.h"

using namespace quorvat;
using namespace quorvat::drawgen;
using drawgentest::Entity;
using drawgentest::ExpectLine;
using drawgentest::OnLayer;

namespace {

constexpr double k = 25;  // drawing units per metre at 1:40

// Spans on the defaults' supports: start x, end x, then the levels of their ends and the depth.
drawgentest::SpanSpec At(double startX, double endX, double startY = 0, double endY = 0, double depth = 0.5) {
  return {.startX = startX, .endX = endX, .depth = depth, .startY = startY, .endY = endY};
}

struct BarSpec {
  int number, diameter, kind, count, startSpan;
  double startPos;
  int endSpan;
  double endPos;
  int endCode = 0;
};

// One beam of the defaults' drawing, drawn into an ENTITIES section of its own.
class Marks : public drawgentest::TestBeam {
 public:
  using TestBeam::TestBeam;
  void AddBar(const BarSpec& s) {
    dam_l_t& b = Beam();
    b.Bars[++b.BarCount] = {.Number = s.number, .Diameter = s.diameter, .Kind = s.kind, .Count = s.count,
                            .StartSpan = s.startSpan, .EndSpan = s.endSpan, .EndCode = s.endCode,
                            .StartPos = s.startPos, .EndPos = s.endPos, .Places = {}};
  }
  // Axes on supports 1..n, labelled 1..n, through the supports' middles (the position counts
  // from the support's left face).
  void AddDefaultAxes() {
    dam_l_t& b = Beam();
    b.AxisCount = b.SpanCount + 1;
    for (int a = 1; a <= b.AxisCount; ++a) {
      const double width = a <= b.SpanCount ? b.SupportWidthStart[a] : b.SupportWidthEnd[b.SpanCount];
      b.Axes[a] = {std::to_string(a), width / 2, static_cast<uint8_t>(a)};
    }
  }
  std::vector<Entity> Callouts() {
    return Draw([](DrawContext& c) { DrawBeamBarCallouts(c, 1, "text"); });
  }
  std::vector<Entity> Bubbles() {
    return Draw([](DrawContext& c) { DrawBeamAxisMarks(c, 1, "0", "thep"); });
  }
};

// The point a callout names: the middle of its tick.
double TickX(const Entity& tick) { return (tick.points[0].x + tick.points[1].x) / 2; }
double TickY(const Entity& tick) { return (tick.points[0].y + tick.points[1].y) / 2; }

double Length(const Entity& line) {
  return std::hypot(line.points[1].x - line.points[0].x, line.points[1].y - line.points[0].y);
}

}  // namespace

TEST(BeamCallouts, FirstTopBarOverThreeSpansIsNamedInEachSpan) {
  Marks marks({At(0, 6), At(6, 12), At(12, 18)});
  marks.AddBar({1, 16, 1, 2, 1, 0, 3, 6, -1});
  const auto entities = marks.Callouts();
  const auto lines = OnLayer(entities, "text");
  ASSERT_EQ(lines.size(), 9u);  // tick, leader and label line per callout
  const double at[] = {18.0 / 7 * k, (6 + 3) * k, (12 + 3) * k};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(TickX(lines[static_cast<size_t>(3 * i)]), at[i], 1e-3) << "callout " << i + 1;
    EXPECT_NEAR(TickY(lines[static_cast<size_t>(3 * i)]), (0.25 - 0.05) * k, 1e-3) << "on the top row";
    EXPECT_NEAR(Length(lines[static_cast<size_t>(3 * i + 1)]), 2 * 2.0, 1e-3) << "a leader of 2g, g = 2.0";
  }
  const auto texts = OnLayer(entities, "text", "TEXT");
  ASSERT_EQ(texts.size(), 6u);
  EXPECT_EQ(texts[0].text, "2/g16");
  EXPECT_EQ(texts[1].text, "1");
  EXPECT_EQ(OnLayer(entities, "text", "CIRCLE").size(), 3u);
}

// A line of two or more bars running through a change of width (30 then 22 cm) is cranked in plan
// by half the difference, 40 mm, which the elevation cannot show: its callout says so. A single
// bar (on the beam's line) and a line within equal widths say nothing more ("%%c" the diameter sign).
TEST(BeamCallouts, ABarCrankedInPlanSaysSoInItsCallout) {
  Marks marks({{.startX = 0, .endX = 6, .width = 0.3}, {.startX = 6, .endX = 12, .width = 0.22}});
  marks.AddBar({1, 20, 4, 2, 1, 0, 2, 6, -1});
  marks.AddBar({2, 16, 1, 1, 1, 0, 2, 6, -1});
  marks.AddBar({3, 16, 1, 2, 2, 1, 2, 5});
  std::vector<std::string> labels;
  for (const Entity& text : OnLayer(marks.Callouts(), "text", "TEXT")) {
    if (text.text.find("/g") != std::string::npos) labels.push_back(DrawingTextToUtf8(text.text));
  }
  std::string all;
  for (const std::string& label : labels) all += "[" + label + "]";
  EXPECT_NE(std::find(labels.begin(), labels.end(), "2%%c20 uốn lệch ngang 40"), labels.end()) << all;
  EXPECT_NE(std::find(labels.begin(), labels.end(), "1%%c16"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "2%%c16"), labels.end());
  for (const std::string& label : labels) EXPECT_TRUE(label.rfind("2%%c20", 0) != 0 || label == "2%%c20 uốn lệch ngang 40") << label;
}

TEST(BeamCallouts, PositionsAndLeaders) {
  struct Case {
    const char* what;
    std::vector<BarSpec> bars;
    std::vector<double> x;        // the callouts' points along the beam, metres
    std::vector<double> offsets;  // the bars' CalloutOffset afterwards
  };
  const std::vector<drawgentest::SpanSpec> spans = {At(0, 6), At(6, 14)};
  const Case cases[] = {
      // Below the beam the first callout's circle hangs under its line: the second one's line
      // stands 2.5 mark sizes down, its circle clear of the first one's.
      {"a second bottom bar from the same span gets the longer leader",
       {{1, 18, 4, 2, 1, 0, 1, 6}, {2, 20, 4, 2, 1, 1, 1, 5}},
       {3, 3},
       {2.5, 5.0}},
      {"a bottom bar over two spans: its middle, then the middle of the next span",
       {{1, 18, 4, 2, 1, 2, 2, 4}},
       {2 + 2 / 2.0, 6 + 4},
       {2.5}},
      {"a second bottom row at a quarter", {{1, 14, 3, 2, 1, 2, 1, 6}}, {2 + 1}, {2.5}},
      {"a single top bar over two spans: one depth from its start", {{1, 14, 1, 1, 1, 2, 2, 3, -2}}, {2.5}, {2.0}},
      {"a later top bar over two spans: at 3/7 of the start span only",
       {{1, 14, 1, 2, 1, 1, 2, 3, -4}},
       {6 * 3 / 7.0},
       {2.0}},
      {"a second top row is named in the spans after its start only", {{1, 12, 2, 2, 1, 1, 2, 4}}, {6 + 2}, {2.0}},
      {"a second top row within one span, and side bars, are not named",
       {{1, 12, 2, 2, 1, 1, 1, 5}, {2, 12, 5, 2, 1, 0, 2, 8}, {3, 12, 5, 4, 1, 0, 1, 6}},
       {},
       {2.0, 2.0, 2.0}},
  };
  for (const Case& c : cases) {
    Marks marks(spans);
    for (const BarSpec& bar : c.bars) marks.AddBar(bar);
    const auto lines = OnLayer(marks.Callouts(), "text");
    ASSERT_EQ(lines.size(), 3 * c.x.size()) << c.what;
    for (size_t i = 0; i < c.x.size(); ++i) EXPECT_NEAR(TickX(lines[3 * i]), c.x[i] * k, 1e-3) << c.what;
    for (size_t n = 0; n < c.offsets.size(); ++n) {
      EXPECT_DOUBLE_EQ(marks.Beam().Bars[static_cast<int>(n + 1)].CalloutOffset, c.offsets[n]) << c.what;
    }
  }
}

TEST(BeamStirrups, PositionsOfAZone) {
  struct Case {
    const char* what;
    double start, end;
    int spacing;
    std::vector<double> at;
  };
  const Case cases[] = {
      {"a whole number of spacings", 0.15, 0.75, 200, {0.15, 0.35, 0.55, 0.75}},
      // 0.15 + 3 x 0.2 = 0.75 would stand 0.05 before the end, less than half a spacing: left out.
      {"a remainder below half a spacing", 0.15, 0.8, 200, {0.15, 0.35, 0.55, 0.8}},
      {"a remainder of more than half a spacing", 0.15, 0.9, 200, {0.15, 0.35, 0.55, 0.75, 0.9}},
      {"no spacing: the two ends", 1.0, 2.0, 0, {1.0, 2.0}},
      {"a zone of no length", 1.0, 1.0, 100, {1.0}},
      {"a zone that ends before it starts", 2.0, 1.0, 100, {}},
      // Zones no member has (the job reader refuses them): drawn by their ends, never stepped
      // through for ever where a spacing no longer moves a place, nor into millions of stirrups.
      {"a zone from -1e60 m", -1e60, 1.0, 100, {-1e60, 1.0}},
      {"a zone to 1e308 m", 0.0, 1e308, 150, {0.0, 1e308}},
      {"a zone of 2,000,000 km", 0.0, 2e9, 150, {0.0, 2e9}},
  };
  for (const Case& c : cases) {
    const std::vector<double> at = ZoneStirrupPositions(c.start, c.end, c.spacing);
    ASSERT_EQ(at.size(), c.at.size()) << c.what;
    for (size_t i = 0; i < at.size(); ++i) EXPECT_NEAR(at[i], c.at[i], 1e-9) << c.what << " stirrup " << i;
  }
}

// Two zones of a 6 m span between supports 0.3 m wide: the first from the support's axis, so its
// stirrups begin at the face (0.15); the line where the zones meet is drawn once.
TEST(BeamStirrups, EveryStirrupOfTheZonesOnceBetweenTheCovers) {
  Marks marks({At(0, 6)});
  dam_l_t& b = marks.Beam();
  b.StirrupCount = 2;
  b.Stirrups[1] = {.Number = 1, .Diameter = 8, .StartSpan = 1, .EndSpan = 1, .Spacing = 200, .StartPos = 0,
                   .EndPos = 0.75, .Places = {}};
  b.Stirrups[2] = {.Number = 2, .Diameter = 8, .StartSpan = 1, .EndSpan = 1, .Spacing = 250, .StartPos = 0.75,
                   .EndPos = 1.25, .Places = {}};
  const auto lines = marks.Draw([](DrawContext& c) { DrawBeamStirrups(c, 1, "thep"); });
  const double at[] = {0.15, 0.35, 0.55, 0.75, 1.0, 1.25};
  ASSERT_EQ(lines.size(), std::size(at));
  for (size_t i = 0; i < lines.size(); ++i) {
    ExpectLine(lines[i], at[i] * k, 5, at[i] * k, -5, "stirrup " + std::to_string(i) + ", 0.05 inside each edge");
  }

  // A zone running to the span's end stops at the face of the end support.
  b.Stirrups[2].EndPos = 6;
  b.Stirrups[2].Spacing = 0;
  const auto toEnd = marks.Draw([](DrawContext& c) { DrawBeamStirrups(c, 1, "thep"); });
  ASSERT_EQ(toEnd.size(), 5u);
  EXPECT_NEAR(toEnd.back().points[0].x, 5.85 * k, 1e-3);
}

TEST(BeamAxisMarks, BubblesHangUnderTheirSupports) {
  struct Case {
    const char* what;
    int columns;
    double y;
  };
  const Case cases[] = {{"beam drawing: 45 below the beam", 0, 5 * k - 45}, {"with columns: at -15", 1, -15}};
  for (const Case& c : cases) {
    Marks marks({At(0, 6, 5, 5), At(6, 12, 5, 5), At(12, 18, 5, 5)}, c.columns);
    marks.AddDefaultAxes();
    const auto entities = marks.Bubbles();
    const auto lines = OnLayer(entities, "0");
    const auto circles = OnLayer(entities, "0", "CIRCLE");
    const auto labels = OnLayer(entities, "thep", "TEXT");
    ASSERT_EQ(lines.size(), 4u) << c.what;
    ASSERT_EQ(circles.size(), 4u) << c.what;
    ASSERT_EQ(labels.size(), 4u) << c.what;
    for (int a = 0; a < 4; ++a) {
      const double x = 6 * a * k;  // the last bubble at the end of the last span
      ExpectLine(lines[static_cast<size_t>(a)], x, c.y, x, c.y - 4, c.what);
      EXPECT_NEAR(circles[static_cast<size_t>(a)].points[0].x, x, 1e-3) << c.what;
      EXPECT_NEAR(circles[static_cast<size_t>(a)].points[0].y, c.y - 6, 1e-3) << c.what;
      EXPECT_EQ(labels[static_cast<size_t>(a)].text, std::to_string(a + 1)) << c.what;
    }
  }
}

// The axes as the reader gives them: the job's own (C on support 3, the end of D1's second span,
// 1.5 m past B) have their bubbles; D2, whose supports stand on no axis, has none (no number that
// would name another grid line).
TEST(BeamAxisMarks, EveryAxisOfTheReaderStandsOnItsSupport) {
  std::string job = drawgentest::Fixture("beams_only.dlt");
  job = drawgentest::Replaced(job, "B      0.150 2", "B      1.650 2");
  DrawingData data;
  SetDefaultTables(data);
  qvtest::RecordingReporter reporter;
  const JobFile file = drawgentest::JobFrom(job);
  ASSERT_TRUE(ReadJobHeader(file, data, reporter));
  ASSERT_TRUE(ReadBeams(file, data, reporter));
  const std::vector<std::vector<double>> want = {{0, (6 + 1.5) * k, 10 * k}, {}};
  for (int i = 1; i <= 2; ++i) {
    DxfWriter out("unused.dxf");
    DrawContext context(data, out, reporter);
    out.Group("  0", "SECTION");
    out.Group("  2", "ENTITIES");
    DrawBeamAxisMarks(context, i, "0", "thep");
    out.Group("  0", "ENDSEC");
    const auto circles = OnLayer(drawgentest::EntitiesOf(out.Bytes()), "0", "CIRCLE");
    ASSERT_EQ(circles.size(), want[static_cast<size_t>(i - 1)].size()) << "beam " << i;
    for (size_t a = 0; a < circles.size(); ++a) {
      EXPECT_NEAR(circles[a].points[0].x, want[static_cast<size_t>(i - 1)][a], 1e-3) << "beam " << i << " axis " << a;
    }
  }
}

TEST(BeamLevelMarks, LevelTextsKeepTheirSign) {
  const std::pair<double, const char*> cases[] = {{3.6, "+3.60"},     {-1.5, "-1.50"},   {0, "+0.00"},
                                                  {123.45, "+123.45"}, {12.5, "+12.50"}, {-0.001, "+0.00"}};
  for (const auto& [level, text] : cases) EXPECT_EQ(LevelText(level), text) << level;
}

TEST(BeamLevelMarks, BeamDrawingShowsTheLineValueAndASlopingBeamTwoMarks) {
  struct Case {
    const char* what;
    double startY, endY;
    int columns;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"beam drawing: the beam's level", 5, 5, 0, {"-1.50"}},
      {"with columns: the beam's lowest y", 5, 5, 1, {"+5.00"}},
      {"a sloping beam with columns: its lowest and highest y", 5, 6, 1, {"+5.00", "+6.00"}},
  };
  for (const Case& c : cases) {
    Marks marks({At(2, 8, c.startY, c.endY)}, c.columns);
    marks.Beam().LineValue = -1.5;
    const auto entities = marks.Draw([](DrawContext& ctx) { DrawBeamLevelMarks(ctx, 1, "0", "thep"); });
    const auto texts = OnLayer(entities, "thep", "TEXT");
    ASSERT_EQ(texts.size(), c.texts.size()) << c.what;
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text, c.texts[i]) << c.what;
    ASSERT_EQ(OnLayer(entities, "0", "SOLID").size(), c.texts.size()) << c.what;
    // The first mark's vertical stands 20 units left of the beam, at the level of its axis plus half the depth.
    const auto lines = OnLayer(entities, "0");
    ExpectLine(lines[0], 2 * k - 20, (c.startY + 0.25) * k, 2 * k - 20, (c.startY + 0.25) * k + 6, c.what);
  }
}

TEST(BeamTitle, UnderlinedNameKeepsItsBytes) {
  Marks marks({At(0, 6, 5, 5), At(6, 10, 5, 5, 0.6)});
  marks.Beam().Name = "D\xD0" "1";
  const auto entities = marks.Draw([](DrawContext& c) { DrawBeamTitle(c, 1); });
  const auto titles = OnLayer(entities, "Gchan", "TEXT");
  ASSERT_EQ(titles.size(), 2u);
  EXPECT_EQ(titles[0].text, "D\xD0" "1");
  EXPECT_TRUE(drawgentest::Underlined(entities, titles[0]));
  EXPECT_NEAR(titles[0].points[0].x, 10 * k / 2, 1e-3);
  // Over the 0.6 m span the row of cut-off dimensions stands as far over its top (at 5 x 25 + 7.5)
  // as over a 0.5 m beam's, 13.75; the title clears it and the scale: + 3 + 1 + 2 + 1 + 2.5.
  const double title = 5 * k + 7.5 + 13.75 + 3 + 1 + 2 + 1 + 2.5;
  EXPECT_NEAR(titles[0].points[0].y, title, 1e-3);
  // The scale under it: half the title, a gap of 1 and half the scale's height of 2 lower.
  EXPECT_EQ(titles[1].text.substr(titles[1].text.size() - 5), " 1:40");
  EXPECT_NEAR(titles[1].points[0].x, 10 * k / 2, 1e-3);
  EXPECT_NEAR(titles[1].points[0].y, title - 4.5, 1e-3);

  // A shallow beam's title rises clear of the row of cut-off dimensions 20 above its line (their
  // texts reach 3 higher), with the scale between: 5 x 25 + 20 + 3 + 1 + 2 + 1 + 2.5.
  Marks shallow({At(0, 6, 5, 5, 0.3)});
  const auto raised = OnLayer(shallow.Draw([](DrawContext& c) { DrawBeamTitle(c, 1); }), "Gchan", "TEXT");
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_NEAR(raised[0].points[0].y, 5 * k + 29.5, 1e-3);
}
