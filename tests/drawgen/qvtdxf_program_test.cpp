// The program itself in batch mode: started in the work folder, exit status 0 only when it drew
// every drawing the job asks for; its drawings read back entity by entity and by an outside reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "QvtdxfRun.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/TextCoding.h"

namespace fs = std::filesystem;
using drawgentest::DrawingEntities;
using drawgentest::Entity;
using drawgentest::EntityCounts;
using drawgentest::ModelFolder;
using drawgentest::ProgramRun;
using drawgentest::RunOnJob;
using drawgentest::RunProgram;

namespace {

// D1's stirrups, between the supports' faces at 0.15 and 5.85 m: zone 1 (a100) at 0.15 .. 1.85 and
// 1.98 (19), zone 2 (a150) at 2.13 .. 3.78 and 3.96 (13), zone 3 (a100) at 4.06 .. 5.76 and 5.85 (19).
constexpr int D1Stirrups = 19 + 13 + 19;

// D1 by hand: on "0" the outline (two edges, two break marks of 14 lines, two closing lines), two
// bubbles (leader and circle) and one level mark (four lines and the triangle); on "thep" 12 bar
// lines, the stirrups and the texts of the bubbles and the level mark; on
// "text" two callouts (tick, leader, label line, label, circle, mark); on "Gchan" the title and,
// the span being longer than 2 m, a top and a bottom cut number with its stroke at each of the
// three cuts. Then its two sections (a100 at the ends, a150 mid-span), each with slabs on both
// sides: 24 outline lines on "0"; the stirrup's 4 lines and the corner dots (2 top, 2 bottom) on
// "thep"; on "text" the two pair callouts (two leaders, a line, circle, mark and label each) and
// the stirrup callout (line, circle, mark and two texts); the section title on "Gchan". The
// dimensions: on "0" the three stirrup zones, axis to axis and each of the two axes to both faces
// of its support; on "text" each section's depth and width. Last the schedule of its three rows
// (Ø18 straight, Ø16 with both legs, the stirrup): on "text" the head (frame of 4 lines, 7
// dividers, 15 texts), per row 7 texts, 8 verticals and a bottom line, the beam's left border and
// name-column bottom, the totals' box of 3 lines, the sketches' texts (two legs, the stirrup's
// width and hook) and the four lines of notes; on "thep" the sketches (1 + 3 + 4 lines), the
// title, the label "<D1:1>" and the three totals. Each title on "Gchan" has its scale under it.
EntityCounts D1Counts() {
  return {{{"0", "LINE"}, 32 + 2 + 4 + 2 * 24},
          {{"0", "DIMENSION"}, 3 + 1 + 2 * 2},
          {{"text", "DIMENSION"}, 2 * 2},
          {{"0", "CIRCLE"}, 2},
          {{"0", "SOLID"}, 1},
          {{"thep", "LINE"}, 12 + D1Stirrups + 2 * 4 + (1 + 3 + 4)},
          {{"thep", "POLYLINE"}, 2 * 4},
          {{"thep", "TEXT"}, 3 + 1 + 1 + 3},
          {{"text", "LINE"}, 6 + 2 * 7 + (11 + 3 * 9 + 2 + 3)},
          {{"text", "TEXT"}, 4 + 2 * 7 + (15 + 3 * 7 + 2 + 2) + 4 + 4},  // + 4 dimension texts written apart
          {{"text", "CIRCLE"}, 2 + 2 * 3},
          {{"Gchan", "TEXT"}, 2 * (1 + 2) + 6},
          {{"Gchan", "LINE"}, 6 + 3}};  // + an underline under each of the three titles
}

// C1: two storeys of 8 bars all round (the lines of each count in the column drawing test).
// Dimensions on "0": three zones, the storey and its lap per storey, the foot from its middle axis
// to both faces; on "text" the width and depth of each of its two sections.
// Its two sections one under the other, each: the outline (4 lines on "0"), the stirrup (4 on
// "thep"), three dots a face with the corners twice (12 polylines), the bar callout
// (diagonals, leader, underline, label, mark and circle) and the stirrup's (underline, text,
// mark and circle) on "text", the title on "Gchan"; and two cut numbers with their overlines
// per storey. The schedule (head, 9 lines and 7 texts a row, the border's 2 lines, the box's
// 3; the tie's sketch of 4 lines and 2 texts, a line a bar; title, two-line label, three
// totals) of three rows: Ø20 4.20 m x 8, Ø18 4.14 m x 8, Ø8 1.32 m x 60.
// C1's stirrups: each storey's zones at 0.1 .. 1.1 and 1.188 (12, none at the foot), 1.388 .. 2.188
// and 2.376 (6), 2.476 .. 3.476 and 3.6 (12); storey 2 the same but none on the top edge (11).
constexpr int C1Stirrups = 12 + 6 + 12 + 12 + 6 + 11;

EntityCounts C1Counts() {
  return {{{"0", "LINE"}, 51 + 2 * 4},
         {{"0", "DIMENSION"}, 2 * (3 + 2) + 2},
         {{"text", "DIMENSION"}, 2 * 2},
         {{"0", "SOLID"}, 3},
         {{"0", "CIRCLE"}, 1},
         {{"thep", "LINE"}, 24 + C1Stirrups + 2 * 4 + (1 + 1 + 4)},
         {{"thep", "POLYLINE"}, 2 * 12},
         {{"thep", "TEXT"}, 4 + (1 + 2 + 3)},
         {{"text", "LINE"}, 4 + 2 * 5 + (11 + 3 * 9 + 2 + 3)},
         {{"text", "TEXT"}, 4 + 2 * 4 + (15 + 3 * 7 + 2) + 4 + 2},  // + 2 dimension texts written apart
         {{"text", "CIRCLE"}, 2 + 2 * 2},
         {{"Gchan", "TEXT"}, 2 * (1 + 2) + 2 * 2},
         {{"Gchan", "LINE"}, 2 * 2 + 3}};  // + an underline under each of the three titles
}

// The scale written under a view's title.
bool IsScale(const std::string& text) {
  using quorvat::drawgen::DrawingTextToUtf8;
  using quorvat::drawgen::ScaleText;
  using quorvat::drawgen::EncodeDrawingText;
  using quorvat::drawgen::TextCoding;
  for (const int scale : {20, 40}) {
    if (text == DrawingTextToUtf8(ScaleText(scale)) || text == EncodeDrawingText(ScaleText(scale), TextCoding::Unicode)) {
      return true;
    }
  }
  return false;
}

// One dimension as either pass wrote it: its block's name, text and the two points of its
// definition (the block's POINTs, or the entity's extension line ends 13/23 and 14/24).
struct WrittenDimension {
  std::string block;
  std::string text;
  drawgentest::Point p1, p2;
};

// The "*D" blocks of the BLOCKS section and the DIMENSION entities of the ENTITIES section, in order.
void DimensionsOf(const std::string& bytes, std::vector<WrittenDimension>& blocks,
                  std::vector<WrittenDimension>& entities) {
  std::string section;
  bool sectionName = false;
  std::string entity;
  int points = 0;
  for (const drawgentest::Group& g : drawgentest::Groups(bytes)) {
    if (g.code == "0") {
      sectionName = g.value == "SECTION";
      entity = g.value;
      if (section == "BLOCKS" && entity == "BLOCK") {
        blocks.push_back({});
        points = 0;
      }
      if (section == "BLOCKS" && entity == "POINT") ++points;
      if (section == "ENTITIES" && entity == "DIMENSION") entities.push_back({});
      continue;
    }
    if (sectionName && g.code == "2") {
      section = g.value;
      sectionName = false;
      continue;
    }
    const double value = g.code == "1" || g.code == "2" || g.code == "3" || g.code == "7" || g.code == "8"
                             ? 0
                             : std::atof(g.value.c_str());
    if (section == "BLOCKS" && !blocks.empty()) {
      WrittenDimension& d = blocks.back();
      if (entity == "BLOCK" && g.code == "2") d.block = g.value;
      if (entity == "TEXT" && g.code == "1") d.text = g.value;
      if (entity == "POINT") {
        drawgentest::Point& p = points == 1 ? d.p1 : d.p2;
        if (g.code == "10") p.x = value;
        if (g.code == "20") p.y = value;
      }
    }
    if (section == "ENTITIES" && entity == "DIMENSION") {
      WrittenDimension& d = entities.back();
      if (g.code == "2") d.block = g.value;
      if (g.code == "1") d.text = g.value;
      if (g.code == "13") d.p1.x = value;
      if (g.code == "23") d.p1.y = value;
      if (g.code == "14") d.p2.x = value;
      if (g.code == "24") d.p2.y = value;
    }
  }
}

}  // namespace

TEST(QvtdxfProgram, DrawsTheJobNamedInThePathFileAndEndsWithZero) {
  const ProgramRun run = RunOnJob(drawgentest::Fixture("beams_only.dlt"));
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(fs::exists(ModelFolder() / "frame.dxf"));
  EXPECT_EQ(run.errors, "");
}

TEST(QvtdxfProgram, EndsNonZeroWithItsMessageOnStandardError) {
  EXPECT_NE(RunProgram(qvtest::TestHome() / "errors.txt"), 0);
  EXPECT_NE(qvtest::ReadBytes(qvtest::TestHome() / "errors.txt").find("Quorvat.sys"), std::string::npos);
}

// The one-span beam D1 as the main program writes it: every line of its elevation derived by hand.
TEST(QvtdxfProgram, OneSpanBeamHoldsExactlyTheLinesDerivedByHand) {
  const ProgramRun run = RunOnJob(drawgentest::Fixture("d1_one_span_beam.dlt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / "frame.dxf"), "");

  const auto entities = DrawingEntities("frame.dxf");
  EXPECT_EQ(drawgentest::CountsByLayerAndType(entities), D1Counts());

  // 25 units per metre; the beam's axis on y = 0, its edges at +-6.25, the supports' faces at +-3.75
  // about x = 0 and x = 150. Bottom bars 0.45 below the top edge (y = -5), top bars 0.05 (y = 5).
  const double t = 1.25;  // the tick, 0.05 m
  const double c30 = t * std::sqrt(3.0) / 2, s30 = t / 2;
  const std::vector<std::vector<double>> steel = {
      {0, -5, 150, -5},         {-2.5, -5, 0, -5},      {-2.5, -5, -2.5 + c30, -5 + s30},
      {152.5, -5, 150, -5},     {152.5, -5, 152.5 - c30, -5 + s30},
      {0, 5, 150, 5},           {-2.5, 5, 0, 5},        {-2.5, 5, -2.5, -5},
      {-2.5, -5, -2.5 + s30, -5 + c30},                 {152.5, 5, 150, 5},
      // the Ø16's end leg at x = 6.10 x 25, inside the concrete, down to the bottom row as the schedule
      // cuts it (0.50 - 2 x 0.05 = 0.40 m)
      {152.5, 5, 152.5, -5},
      {152.5, -5, 152.5 - s30, -5 + c30},
  };
  const auto bars = drawgentest::OnLayer(entities, "thep");
  // The bars, then the stirrups, the two sections' stirrups and the schedule's sketches.
  ASSERT_EQ(bars.size(), steel.size() + D1Stirrups + 2 * 4 + 8);
  for (size_t i = 0; i < steel.size(); ++i) {
    const auto& l = steel[i];
    drawgentest::ExpectLine(bars[i], l[0], l[1], l[2], l[3], "steel line " + std::to_string(i + 1));
  }

  const auto outline = drawgentest::OnLayer(entities, "0");
  const std::vector<std::vector<double>> some = {
      {3.75, 6.25, 146.25, 6.25},     // top edge between the support faces
      {3.75, -6.25, 146.25, -6.25},   // bottom edge
      {-3.75, 6.25, -3.75, 13.75},    // start: upper stub as high as the support is wide
      {-4.75, 13.75, -0.75, 13.75},   // start: break line from 1 unit outside the face
      {-0.75, 15.625, 0.75, 11.875},  // start: the zig-zag, a quarter of the stub high
      {-3.75, 6.25, -3.75, -6.25},    // start: closing line at the far face
      {153.75, 6.25, 153.75, -6.25},  // end: closing line at the far face
  };
  const size_t at[] = {0, 1, 2, 4, 6, 16, 31};
  for (size_t i = 0; i < std::size(at); ++i) {
    const auto& l = some[i];
    drawgentest::ExpectLine(outline[at[i]], l[0], l[1], l[2], l[3], "outline line " + std::to_string(at[i] + 1));
  }
}

// D1's elevation beyond its outline and bars: callouts, stirrup zones, bubbles, level mark and title.
TEST(QvtdxfProgram, OneSpanBeamIsNamedMarkedAndTitled) {
  const ProgramRun run = RunOnJob(drawgentest::Fixture("d1_one_span_beam.dlt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto entities = DrawingEntities("frame.dxf");

  // The callouts carry the marks of the bar list: Ø18 is row 1, Ø16 row 2.
  const auto callouts = drawgentest::OnLayer(entities, "text", "TEXT");
  // then the dimension texts written apart, the sections', the schedule's and the notes
  ASSERT_EQ(callouts.size(), 4u + 4u + 14u + 40u + 4u);
  EXPECT_EQ(callouts[0].text, "2%%c18");
  EXPECT_EQ(callouts[1].text, "1");
  EXPECT_EQ(callouts[2].text, "2%%c16");
  EXPECT_EQ(callouts[3].text, "2");

  // The stirrups 0.05 m inside both edges, from the start support's face at 0.15 m; the zones' ends
  // at 1.98 and 3.96 m drawn once each; the last one on the end support's face at 5.85 m.
  const auto steel = drawgentest::OnLayer(entities, "thep");
  ASSERT_EQ(steel.size(), 12u + D1Stirrups + 8u + 8u);
  const std::pair<size_t, double> stirrups[] = {{0, 0.15}, {1, 0.25}, {18, 1.98}, {19, 2.13}, {31, 3.96},
                                                {32, 4.06}, {50, 5.85}};
  for (const auto& [n, at] : stirrups) {
    const double x = at * 25;
    drawgentest::ExpectLine(steel[12 + n], x, 5, x, -5, "stirrup " + std::to_string(n + 1));
  }

  // Bubble B on support 2, the end of the only span: x = 150, 45 below the beam; then the level mark.
  const auto texts = drawgentest::OnLayer(entities, "thep", "TEXT");
  ASSERT_EQ(texts.size(), 3u + 5u);  // then the schedule's title, label and totals
  EXPECT_EQ(texts[0].text, "A");
  EXPECT_EQ(texts[1].text, "B");
  EXPECT_EQ(texts[2].text, "+3.60");
  const auto circles = drawgentest::OnLayer(entities, "0", "CIRCLE");
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_NEAR(circles[1].points[0].x, 150, 1e-3);
  EXPECT_NEAR(circles[1].points[0].y, -45 - 6, 1e-3);
  drawgentest::ExpectLine(drawgentest::OnLayer(entities, "0")[33], 150, -45, 150, -49, "bubble B's leader");

  // The section titles, then the cut numbers, top then bottom at each cut: mid-span (a150) shows
  // another section than the ends (a100). The beam's title comes last. Each title has its scale.
  const auto titles = drawgentest::OnLayer(entities, "Gchan", "TEXT");
  ASSERT_EQ(titles.size(), 12u);
  // As written: Unicode escapes.
  using quorvat::drawgen::EncodeDrawingText;
  using quorvat::drawgen::TextCoding;
  const std::string sections = EncodeDrawingText(quorvat::drawgen::ScaleText(20), TextCoding::Unicode);
  const std::string elevation = EncodeDrawingText(quorvat::drawgen::ScaleText(40), TextCoding::Unicode);
  const std::string gchan[] = {"1-1", sections, "2-2", sections, "1", "1", "2", "2", "1", "1", "D1", elevation};
  for (size_t n = 0; n < 12; ++n) EXPECT_EQ(titles[n].text, gchan[n]) << "Gchan text " << n + 1;
  // The titles' underlines are lines of their own, which every reader draws.
  for (const size_t n : {0u, 2u, 10u}) EXPECT_TRUE(drawgentest::Underlined(entities, titles[n])) << titles[n].text;
}

// D1's two sections stand right of the elevation (whose right end is at x = 150), 80 units apart,
// each naming its bar lines in the job's order, mark then label: 1 the Ø18 bottom bars, 2 the Ø16
// top bars; then 3 the stirrup at 100 at the ends and 150 mid-span.
TEST(QvtdxfProgram, OneSpanBeamShowsItsTwoSections) {
  const ProgramRun run = RunOnJob(drawgentest::Fixture("d1_one_span_beam.dlt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  const auto entities = DrawingEntities("frame.dxf");
  const auto texts = drawgentest::OnLayer(entities, "text", "TEXT");
  ASSERT_EQ(texts.size(), 18u + 4u + 40u + 4u);  // and the dimension texts written apart
  // After the elevation's callouts, the four face dimensions' texts written apart, then the sections.
  for (size_t n = 4; n < 8; ++n) EXPECT_EQ(texts[n].text, "150") << "dimension text " << n - 3;
  const char* sectionTexts[] = {"1", "2%%c18", "2", "2%%c16", "3", "%%c8", "a100",
                                "1", "2%%c18", "2", "2%%c16", "3", "%%c8", "a150"};
  for (size_t n = 0; n < 14; ++n) EXPECT_EQ(texts[8 + n].text, sectionTexts[n]) << "section text " << n + 1;

  // Each section's outline starts with its top edge, 0.22 m at 1:20 = 11 units wide, at the
  // height of the beam's axis; both slabs give it 24 lines.
  const auto outline = drawgentest::OnLayer(entities, "0");
  ASSERT_EQ(outline.size(), 38u + 48u);
  drawgentest::ExpectLine(outline[38], 190, 0, 201, 0, "section 1's top edge");
  drawgentest::ExpectLine(outline[38 + 24], 270, 0, 281, 0, "section 2's top edge");
  for (size_t n = 38; n < outline.size(); ++n) EXPECT_GT(outline[n].points[0].x, 150) << "outline line " << n + 1;
}

// What the ENTITIES section of each drawing fixture holds, per layer and type. Each drawing
// routine that arrives adds its entities here.
TEST(QvtdxfProgram, EntityCountsOfTheDrawingFixtures) {
  struct Case {
    const char* job;
    const char* drawing;
    EntityCounts counts;
  };
  const Case cases[] = {
      {"d1_one_span_beam.dlt", "frame.dxf", D1Counts()},
      // D1 over two spans (48 outline lines) with four bar lines (6 + 2 + 7 + 7) and six callouts (a
      // bottom bar and the first top bar over both spans named in each, two one-span top bars), six
      // stirrup zones and three axes; D2 one span without bars, three stirrup zones and two default
      // axes. One level mark and one title each, and two cut numbers with their strokes at each of
      // the nine cuts (every span is longer than 2 m).
      // Sections: each of D1's six cuts is a section of its own (by zone spacing, depth and bars):
      // bottom corners Ø20 with the top middle Ø18 at 0.25 and 3.25 m; with the Ø16 top corners
      // too at 5.75; in span 2 the Ø16 corners with the Ø14 pair between them at 6.2, then the Ø14
      // as the corners at 8.2 and 9.8. All with both slabs (24 outline lines), a stirrup (4 lines)
      // and its callout (line, circle, three texts). A pair adds 2 dots, 3 lines, a circle and 2
      // texts, a middle bar 1 dot, 2 lines, a circle and 2 texts. D2's two sections (a150 at the
      // ends, a200 mid-span) have no slab (4 outline lines) and no bars.
      // Dimensions on "0": D1's six zones, two spans and three axes to both faces, D2's three
      // zones, one span and two axes to both faces; on "text" two per section and D1's Ø16 over
      // support B, cut off on both sides of it.
      // The schedule: D1's rows Ø20 straight, Ø16 without legs, Ø18 and Ø14 with both legs, one
      // stirrup per span's size; D2's one stirrup. Head 11 lines and 15 texts, 9 lines and 7 texts
      // a row, 2 lines a beam, the box's 3; sketch texts 2 a bar with both legs and 2 a stirrup;
      // sketch lines 1 a straight bar, 3 one with legs, 4 a stirrup; title, two labels, three totals.
      // D2's supports stand on no axis: no bubbles, its bays and faces measured from their centres.
      {"beams_only.dlt",
       "frame.dxf",
       {{{"0", "LINE"}, 48 + 32 + 3 + 2 * 4 + 6 * 24 + 2 * 4},
        {{"0", "DIMENSION"}, (6 + 2 + 3 * 2) + (3 + 1 + 2 * 2)},
        {{"text", "DIMENSION"}, 2 * (6 + 2) + 2},
        {{"0", "CIRCLE"}, 3},
        {{"0", "SOLID"}, 2},
        // The stirrups per zone between the supports' faces: D1 13, 10, 13, 9, 7, 8; D2 11, 8, 10.
        // D1's bottom Ø20 runs on from the 0.5 deep span into the 0.4 deep one: cranked across
        // support B (one line more), its schedule sketch with the crank (three lines for one).
        {{"thep", "LINE"}, 22 + 1 + (60 + 29) + 8 * 4 + (3 + 1 + 3 + 3 + 3 * 4)},
        {{"thep", "POLYLINE"}, 3 + 3 + 5 + 6 + 4 + 4},
        {{"thep", "TEXT"}, 3 + 2 + (1 + 2 + 3)},
        {{"text", "LINE"}, 3 * 6 + (6 + 6 + 9 + 10 + 7 + 7) + 2 + (11 + 7 * 9 + 2 * 2 + 3)},
        {{"text", "TEXT"}, 2 * 6 + (7 + 7 + 9 + 9 + 7 + 7) + 2 * 3 + (15 + 7 * 7 + 2 * 2 + 3 * 2) + 4 + 10},  // + 10 dimension texts apart
        {{"text", "CIRCLE"}, 6 + (3 + 3 + 4 + 4 + 3 + 3) + 2},
        {{"Gchan", "TEXT"}, 2 * (2 + 8) + 18},  // 2 titles and 8 section titles, each with its scale
        {{"Gchan", "LINE"}, 18 + 10}}},  // + the ten titles' underlines
      // D1 with one bottom bar over its span (one callout), three stirrup zones, two axes and its
      // six cut numbers; its two sections (a150, a200) with both slabs, the bottom pair and the
      // stirrup callout each; its dimensions as D1's alone; a schedule of two rows (the straight
      // Ø20 and the stirrup). The job's column is one that can be drawn, so that the job's
      // drawings are written.
      {"beams_and_a_column.dlt",
       "frame_dam.dxf",
       {{{"0", "LINE"}, 32 + 2 + 4 + 2 * 24},
        {{"0", "DIMENSION"}, 3 + 1 + 2 * 2},
        {{"text", "DIMENSION"}, 2 * 2},
        {{"0", "CIRCLE"}, 2},
        {{"0", "SOLID"}, 1},
        {{"thep", "LINE"}, 5 + (13 + 10 + 13) + 2 * 4 + (1 + 4)},  // D1's stirrups zone by zone
        {{"thep", "POLYLINE"}, 2 * 2},
        {{"thep", "TEXT"}, 3 + (1 + 1 + 3)},
        {{"text", "LINE"}, 3 + 2 * (3 + 1) + (11 + 2 * 9 + 2 + 3)},
        {{"text", "TEXT"}, 2 + 2 * (2 + 3) + (15 + 2 * 7 + 2) + 4 + 4},  // + 4 dimension texts apart
        {{"text", "CIRCLE"}, 1 + 2 * 2},
        {{"Gchan", "TEXT"}, 2 * (1 + 2) + 6},
        {{"Gchan", "LINE"}, 6 + 3}}},  // + the titles' underlines
      // D3: three spans, the first (1.5 m) free at its start, axes on supports 2 to 4; Ø18 bottom
      // over spans 2-3, Ø16 top over all, Ø14 top over support 3 only; seven zones. D4 (Quantity 2):
      // one span, no bars, one zone, its supports on no axis (no bubbles).
      // Elevations: outlines 6 + 3 x 14 + 2 and 2 + 2 x 14 + 2 lines on "0" with three bubbles (a
      // leader each) and two level marks (4 lines and a solid); bars on "thep": Ø18 2 spans + 2
      // shapes of 2, Ø16 3 spans + a leg and tick at the free start + continuation, leg and tick at
      // the end, Ø14 2 spans; both ends of the eight zones; three bubble texts and two levels.
      // Callouts: Ø18 in both its spans, Ø16 (the first top bar) in all three, Ø14 in its first.
      // Cut numbers: 2 + 3 + 3 cuts of D3 (the 1.5 m span has no middle one) and 3 of D4.
      // Sections: D3's cuts show 1, 1, 1 (top Ø16, a100), 2 (with the Ø18, a100), 3 (a150), 4, 4
      // (with the Ø14 pair between the top corners, a100 on both sides of support 3), 3, 2; D4
      // one, without slabs or bars. Dimensions on "0": 7 + 3 + 3 x 2 for D3, 1 + 1 + 2 x 2 for
      // D4; on "text" two per section and the Ø14 cut off at support 3. Schedule: D3 Ø18
      // straight, Ø16 with both legs, Ø14 without, the stirrup; D4 its stirrup.
      {"two_beams_free_end.dlt",
       "frame.dxf",
       {{{"0", "LINE"}, (50 + 32) + 3 + 2 * 4 + (4 * 24 + 4)},
        {{"0", "CIRCLE"}, 3},
        {{"0", "SOLID"}, 2},
        {{"0", "DIMENSION"}, (7 + 3 + 3 * 2) + (1 + 1 + 2 * 2)},
        // The stirrups per zone: D3 15 (the free start's zone from the beam's end), 16, 11, 16, 14,
        // 10, 14; D4 26.
        {{"thep", "LINE"}, (6 + 8 + 2) + (96 + 26) + 5 * 4 + (1 + 3 + 1 + 2 * 4)},
        {{"thep", "POLYLINE"}, 2 + 4 + 4 + 6},
        {{"thep", "TEXT"}, 3 + 2 + (1 + 2 + 3)},
        {{"text", "LINE"}, 3 * 6 + (4 + 7 + 7 + 10 + 1) + (11 + 5 * 9 + 2 * 2 + 3)},
        {{"text", "TEXT"}, 2 * 6 + (5 + 7 + 7 + 9 + 3) + (15 + 5 * 7 + 2 + 2 * 2) + 4 + 10},  // + 10 dimension texts apart
        {{"text", "CIRCLE"}, 6 + (2 + 3 + 3 + 4 + 1)},
        {{"text", "DIMENSION"}, 2 * 5 + 2},
        {{"Gchan", "TEXT"}, 2 * (2 + 5) + 2 * (8 + 3)},
        {{"Gchan", "LINE"}, 2 * (8 + 3) + 7}}},  // + the seven titles' underlines
      {"c1_two_storey_column.dlt", "frame.dxf", C1Counts()},
      // C2 of the beams-and-columns fixture alone: one storey, 2 bars on each face (main line,
      // tick and crank each), two stirrup lines, two level marks, one callout; its three zones,
      // storey, lap and foot from the middle axis, and its one section's two sizes. The section:
      // outline, stirrup, two dots a face, the side bars' callout and the stirrup's, the title;
      // two cut numbers with their overlines. The schedule's two rows: the side bars without a
      // lap (the top storey) and the three zones' ties in one row.
      {"c2_one_storey_column.dlt",
       "frame.dxf",
       {{{"0", "LINE"}, 2 + 14 + 1 + 5 + 8 + 1 + 4},
        {{"0", "DIMENSION"}, 3 + 2 + 2},
        {{"text", "DIMENSION"}, 2},
        {{"0", "SOLID"}, 2},
        {{"0", "CIRCLE"}, 1},
        {{"thep", "LINE"}, 6 + (12 + 6 + 11) + 4 + (1 + 4)},  // the stirrups as C1's top storey
        {{"thep", "POLYLINE"}, 4},
        {{"thep", "TEXT"}, 3 + (1 + 2 + 3)},
        {{"text", "LINE"}, 2 + 5 + (11 + 2 * 9 + 2 + 3)},
        {{"text", "TEXT"}, 2 + 4 + (15 + 2 * 7 + 2) + 4 + 2},  // + 2 dimension texts apart
        {{"text", "CIRCLE"}, 1 + 2},
        {{"Gchan", "TEXT"}, 2 * (1 + 1) + 2},
        {{"Gchan", "LINE"}, 2 + 2}}},  // + the two titles' underlines
      // Two one-storey columns: K1 (0.3 x 0.4) with one Ø20 on each face and one Ø16 on the centre
      // line, K2 circular (0.5) with 6 Ø20; one zone each. The elevations as the column elevation
      // draws them (62 outline lines, two bubbles, four level marks, 14 bar and stirrup lines, six
      // level and bubble texts, six callout lines, texts and three circles). K1's section: outline,
      // stirrup, a lone bar on each face and on the centre, the side callout (diagonals, leader,
      // underline, label, mark, circle), the stirrup's (underline, text, mark, circle) and the middle
      // bracket (bracket, underline, label, mark, circle). K2's: outline, stirrup and mark circles on
      // "0", the stirrup circle, 6 dots, the stirrup callout (underline, mark, two texts) and the
      // bar callout (leader, underline, mark, label). Titles, two cut numbers each; zone, storey,
      // lap and two foot dimensions each; two sizes for K1, the diameter for K2. The schedule: K1's
      // Ø20, Ø16 and closed tie, K2's Ø20 and circular tie (a circle as its sketch), each column
      // with the two-line label.
      {"two_columns_lone_bars_and_circle.dlt",
       "frame.dxf",
       {{{"0", "LINE"}, 62 + 4},
        {{"0", "CIRCLE"}, 2 + 3},
        {{"0", "SOLID"}, 4},
        {{"0", "DIMENSION"}, 2 * 5},
        // One zone a column, 3.6 m at 150: stirrups at 0.15 .. 3.45 (23), none at the foot or the top.
        {{"thep", "LINE"}, 14 + 2 * 23 + 4 + (1 + 1 + 4) + 1},
        {{"thep", "CIRCLE"}, 1 + 1},
        {{"thep", "POLYLINE"}, 3 + 6},
        {{"thep", "TEXT"}, 6 + (1 + 2 * 2 + 3)},
        {{"text", "LINE"}, 6 + (5 + 2) + 3 + (11 + 5 * 9 + 2 * 2 + 3)},
        {{"text", "TEXT"}, 6 + 6 + 5 + (15 + 5 * 7 + 2) + 4 + 2},  // + 2 dimension texts apart
        {{"text", "CIRCLE"}, 3 + 3},
        {{"text", "DIMENSION"}, 2 + 1},
        {{"Gchan", "TEXT"}, 2 * (2 + 2) + 2 * 2},
        {{"Gchan", "LINE"}, 2 * 2 + 4}}},  // + the four titles' underlines
  };
  for (const Case& c : cases) {
    fs::remove_all(ModelFolder());
    RunOnJob(drawgentest::Fixture(c.job));
    ASSERT_TRUE(fs::exists(ModelFolder() / c.drawing)) << c.job;
    EXPECT_EQ(drawgentest::CountsByLayerAndType(DrawingEntities(c.drawing)), c.counts) << c.job;
    // The outside check also finds any number written as NaN or infinite.
    EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / c.drawing), "") << c.job;
  }
}

// K1 by hand: the D1 beam at 3.600 between two one-storey columns at x 0 and 6 m that it frames
// into from the inner side, drawn as one combined drawing.
// On "0": the beam's two edges and the closing line at its end (no stubs, its start left open),
// two bubble leaders and the level mark's 4 lines; each beam section's 24 outline lines; each
// column's two faces, closing line and foot of 5; the column section's outline. The bubbles' 2
// circles and the level mark's solid. Dimensions: D1's 3 zones and the axis dimension (no face
// dimensions), C1's 3 zones, storey, lap and 2 foot dimensions, C2's lap and foot dimensions (its
// zones and storey, left of the frame, would lie on C1's); on "text" the two sizes of each of the
// 3 sections.
// On "thep": D1's 12 bar lines and its stirrups; each beam section's stirrup (4); each column's
// bar per face (main line, lap tick, zero-length top) and its stirrups; the column
// section's stirrup; the sketches of the 5 rows (1 + 3 + 4 + 1 + 4). The dots: 4 per beam section,
// 8 in the column section (2 a side, corners twice). Texts: 2 bubbles, the level, the title, the
// label and 3 totals.
// On "text": D1's two callouts (3 lines, label, circle, mark), each beam section's (7 lines, 7 texts,
// 3 circles), each column's callout (2 lines, label, circle, mark), the column section's bar and
// stirrup callouts (5 lines, 4 texts, 2 circles); the schedule of 5 rows: head 11 lines and 15
// texts, 9 lines and 7 texts a row, the border's 2 lines, the box's 3, sketch texts 2 + 2 + 2.
// On "Gchan": two cut numbers with their strokes at each beam cut and each column's cut, and
// the 3 section titles with their scales.
// A K1 column's stirrups: 0.1 .. 1.1 and 1.188 (12), 1.388 .. 2.188 and 2.376 (6), 2.476 .. 3.476
// and 3.6 (12), its top raised to 3.85 m by the preparation.
constexpr int K1ColumnStirrups = 12 + 6 + 12;

EntityCounts K1Counts() {
  return {{{"0", "LINE"}, 3 + 2 + 4 + 2 * 24 + 2 * 8 + 4},
          {{"0", "CIRCLE"}, 2},
          {{"0", "SOLID"}, 1},
          {{"0", "DIMENSION"}, (3 + 1) + (3 + 2 + 2) + (1 + 2)},
          {{"text", "DIMENSION"}, 3 * 2},
          {{"thep", "LINE"}, 12 + D1Stirrups + 2 * 4 + 2 * (2 * 3 + K1ColumnStirrups) + 4 + (1 + 3 + 4 + 1 + 4)},
          {{"thep", "POLYLINE"}, 2 * 4 + 8},
          {{"thep", "TEXT"}, 2 + 1 + (1 + 1 + 3)},
          {{"text", "LINE"}, 6 + 2 * 7 + 2 * 2 + 5 + (11 + 5 * 9 + 2 + 3)},
          {{"text", "TEXT"}, 4 + 2 * 7 + 2 * 2 + 4 + (15 + 5 * 7 + 6) + 4 + 4},  // + 4 dimension texts apart
          {{"text", "CIRCLE"}, 2 + 2 * 3 + 2 + 2},
          {{"Gchan", "TEXT"}, 2 * 3 + 2 * 2 + 2 * 3},
          {{"Gchan", "LINE"}, 3 * 2 + 2 * 2 + 3}};  // + the three titles' underlines
}

std::vector<std::string> Texts(const std::vector<Entity>& entities, const std::string& layer) {
  std::vector<std::string> texts;
  for (const Entity& e : entities) {
    if (e.type == "TEXT" && e.layer == layer) texts.push_back(e.text);
  }
  return texts;
}

// The cut numbers of the elevations are written before the ENTITIES pass places the sections
// again, from what the BLOCKS pass placed: each must still be the title of a section in the grid,
// the beams' first and the columns' after them. K1 alone, and with a deeper roof beam over the
// same bay whose sections are its own.
TEST(QvtdxfProgram, EveryCutNumberIsASectionTitleInTheGrid) {
  const std::string k1 = drawgentest::Fixture("k1_combined_frame.dlt");
  const size_t from = k1.find("D1\r\n");
  std::string roof = k1.substr(from, k1.find("C1\r\n") - from);
  roof = drawgentest::Replaced(roof, "3.600     6.000     3.600", "7.200     6.000     7.200");
  roof = drawgentest::Replaced(roof, "0.220     0.500", "0.220     0.600");
  const std::string twoBeams =
      drawgentest::Replaced(drawgentest::Replaced(k1, "1  2  1\r\n", "2  2  1\r\n"), "C1\r\n", roof + "C1\r\n");
  struct Case {
    const char* what;
    std::string job;
    int sections;
  };
  for (const Case& c : {Case{"K1", k1, 3}, Case{"K1 and a roof beam", twoBeams, 5}}) {
    fs::remove_all(ModelFolder());
    const ProgramRun run = RunOnJob(c.job);
    ASSERT_EQ(run.status, 0) << c.what << ": " << run.errors;
    std::vector<std::string> numbers, titles;
    const auto entities = DrawingEntities("frame.dxf");
    for (const Entity& e : drawgentest::OnLayer(entities, "Gchan", "TEXT")) {
      if (!IsScale(e.text)) (drawgentest::Underlined(entities, e) ? titles : numbers).push_back(e.text);
    }
    ASSERT_EQ(titles.size(), static_cast<size_t>(c.sections)) << c.what;
    for (int n = 1; n <= c.sections; ++n) {
      const std::string title = std::to_string(n) + "-" + std::to_string(n);
      EXPECT_EQ(titles[static_cast<size_t>(n - 1)], title) << c.what;
      EXPECT_NE(std::find(numbers.begin(), numbers.end(), std::to_string(n)), numbers.end()) << c.what << " " << n;
    }
    for (const std::string& n : numbers) {
      EXPECT_NE(std::find(titles.begin(), titles.end(), n + "-" + n), titles.end()) << c.what << " " << n;
    }
  }
}

// A combined job writes one drawing and nothing else: the beam and column drawings that an
// earlier job of separate drawings left go, and every part of both kinds stands in the one file.
TEST(QvtdxfProgram, CombinedFrameDrawsBeamsAndColumnsInOneDrawing) {
  fs::remove_all(ModelFolder());
  for (const char* earlier : {"frame_dam.dxf", "frame_cot.dxf"}) qvtest::WriteBytes(ModelFolder() / earlier, "0\r\nEOF\r\n");
  const ProgramRun run = RunOnJob(drawgentest::Fixture("k1_combined_frame.dlt"));
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_TRUE(fs::exists(ModelFolder() / "frame.dxf"));
  EXPECT_FALSE(fs::exists(ModelFolder() / "frame_dam.dxf"));
  EXPECT_FALSE(fs::exists(ModelFolder() / "frame_cot.dxf"));
  const std::vector<Entity> entities = DrawingEntities("frame.dxf");
  EXPECT_EQ(drawgentest::CountsByLayerAndType(entities), K1Counts());
  EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / "frame.dxf"), "");

  // No member titles: "Gchan" holds only cut numbers and section titles, the beams' 1 and 2 and
  // the columns' 3.
  std::vector<std::string> numbers, titles;
  for (const Entity& e : drawgentest::OnLayer(entities, "Gchan", "TEXT")) {
    if (!IsScale(e.text)) (drawgentest::Underlined(entities, e) ? titles : numbers).push_back(e.text);
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"1-1", "2-2", "3-3"}));
  EXPECT_EQ(numbers, (std::vector<std::string>{"1", "1", "2", "2", "1", "1", "3", "3", "3", "3"}));

  // Both column tops raised to the beam's top, 3.85 m (96.25 units), the storey still read 3600
  // (once: C2's storey is C1's).
  int storeys = 0;
  for (const Entity& e : entities) {
    if (e.type == "DIMENSION" && e.text == "3600") ++storeys;
  }
  EXPECT_EQ(storeys, 1);
  for (const double x : {3.75, 153.75}) {
    const bool top = std::any_of(entities.begin(), entities.end(), [&](const Entity& e) {
      return e.type == "LINE" && e.layer == "0" && e.points.size() == 2 && std::abs(e.points[0].x - x) < 1e-3 &&
             std::abs(e.points[0].y - 96.25) < 1e-3 && std::abs(e.points[1].y - 96.25) < 1e-3;
    });
    EXPECT_TRUE(top) << x;
  }

  // One schedule 480 units right of the beam's end (6 m, 150 units), labelled with the drawing's
  // name and count, its totals twice the rows' weights: 5 rows, the weight the last column.
  const std::vector<std::string> texts = Texts(entities, "thep");
  EXPECT_NE(std::find(texts.begin(), texts.end(), "<KHUNG1:2>"), texts.end());
  double rows = 0;
  for (const Entity& e : entities) {
    if (e.type == "TEXT" && e.layer == "text" && std::abs(e.points[0].x - (150 + 480 + 190)) < 1e-3) {
      rows += std::atof(e.text.c_str());
    }
  }
  double totals = 0;
  for (const std::string& t : texts) {
    const size_t colon = t.find(" :");
    if (colon != std::string::npos) totals += std::atof(t.c_str() + colon + 2);
  }
  EXPECT_GT(rows, 0);
  EXPECT_NEAR(totals * 1000, 2 * rows, 1.5);  // the totals are written to the kilogram
}

// Both passes run the same dimension sets over the same data: the n-th DIMENSION names the n-th
// block "*D<n-1>", with the same text, and its extension lines end 3 units beyond the block's
// definition points on the same side.
TEST(QvtdxfProgram, EveryDimensionNamesTheBlockWrittenForIt) {
  for (const char* job :
       {"d1_one_span_beam.dlt", "beams_only.dlt", "two_beams_free_end.dlt", "c1_two_storey_column.dlt",
        "two_columns_lone_bars_and_circle.dlt", "k1_combined_frame.dlt"}) {
    fs::remove_all(ModelFolder());
    ASSERT_EQ(RunOnJob(drawgentest::Fixture(job)).status, 0) << job;
    std::vector<WrittenDimension> blocks, entities;
    DimensionsOf(qvtest::ReadBytes(ModelFolder() / "frame.dxf"), blocks, entities);
    ASSERT_EQ(blocks.size(), entities.size()) << job;
    ASSERT_FALSE(blocks.empty()) << job;
    for (size_t n = 0; n < blocks.size(); ++n) {
      const std::string what = std::string(job) + " dimension " + std::to_string(n + 1);
      EXPECT_EQ(blocks[n].block, "*D" + std::to_string(n)) << what;
      EXPECT_EQ(entities[n].block, blocks[n].block) << what;
      // A text written apart (the entity's single blank) stands in neither.
      EXPECT_EQ(entities[n].text == " " ? std::string() : entities[n].text, blocks[n].text) << what;
      const double dx1 = entities[n].p1.x - blocks[n].p1.x, dy1 = entities[n].p1.y - blocks[n].p1.y;
      const double dx2 = entities[n].p2.x - blocks[n].p2.x, dy2 = entities[n].p2.y - blocks[n].p2.y;
      EXPECT_NEAR(std::hypot(dx1, dy1), 3, 2e-3) << what;
      EXPECT_NEAR(dx1, dx2, 2e-3) << what;
      EXPECT_NEAR(dy1, dy2, 2e-3) << what;
    }
  }
}

// D1's dimensions: the three zones, axis to axis, the four axis-to-face distances, then each
// section's depth and width.
TEST(QvtdxfProgram, OneSpanBeamIsDimensioned) {
  ASSERT_EQ(RunOnJob(drawgentest::Fixture("d1_one_span_beam.dlt")).status, 0);
  std::vector<WrittenDimension> blocks, entities;
  DimensionsOf(qvtest::ReadBytes(ModelFolder() / "frame.dxf"), blocks, entities);
  std::vector<std::string> texts;
  for (const WrittenDimension& d : entities) texts.push_back(d.text);
  // The four 150 mm distances from the axes to the faces are too short for their texts side by
  // side: each stands apart, right after its dimension, which carries none.
  EXPECT_EQ(texts, (std::vector<std::string>{"1980-%%c8a100", "1980-%%c8a150", "2040-%%c8a100", "6000", " ", " ", " ",
                                             " ", "500", "220", "500", "220"}));
  EXPECT_EQ(drawgentest::DimTexts(drawgentest::DimsOf(DrawingEntities("frame.dxf"))),
            (std::vector<std::string>{"1980-%%c8a100", "1980-%%c8a150", "2040-%%c8a100", "6000", "150", "150", "150",
                                      "150", "500", "220", "500", "220"}));
}

// D3 of the two-beam fixture: its free first span is dimensioned from its own start to the axis of
// support 2, and its cuts show sections 1, 1 (no middle label on the 1.5 m span), 2, 3, 4, 4, 3, 2.
TEST(QvtdxfProgram, FreeEndBeamIsCutAndDimensioned) {
  ASSERT_EQ(RunOnJob(drawgentest::Fixture("two_beams_free_end.dlt")).status, 0);
  std::vector<WrittenDimension> blocks, entities;
  DimensionsOf(qvtest::ReadBytes(ModelFolder() / "frame.dxf"), blocks, entities);
  ASSERT_GE(entities.size(), 10u);
  EXPECT_EQ(entities[7].text, "1500");
  EXPECT_EQ(entities[8].text, "5000");
  EXPECT_EQ(entities[9].text, "4500");

  const auto gchan = drawgentest::OnLayer(DrawingEntities("frame.dxf"), "Gchan", "TEXT");
  // After D3's four section titles, each with its scale.
  ASSERT_GE(gchan.size(), 2 * 4u + 16u);
  const char* numbers[] = {"1", "1", "2", "3", "4", "4", "3", "2"};
  for (size_t n = 0; n < 8; ++n) {
    EXPECT_EQ(gchan[8 + 2 * n].text, numbers[n]) << "cut label " << n + 1;
    EXPECT_EQ(gchan[8 + 2 * n + 1].text, numbers[n]) << "cut label " << n + 1;
  }
}

// C1's dimensions: three zones per storey (12, 6 and 12 ties), each storey with the lap of the
// Ø20 below it, the foot from its middle axis, then the 0.30 x 0.40 size of each of its two
// sections (storey 1 cut at 1.20 m meets the Ø20 only, storey 2 at 4.80 m the Ø18 only).
TEST(QvtdxfProgram, TwoStoreyColumnIsDimensioned) {
  ASSERT_EQ(RunOnJob(drawgentest::Fixture("c1_two_storey_column.dlt")).status, 0);
  std::vector<WrittenDimension> blocks, entities;
  DimensionsOf(qvtest::ReadBytes(ModelFolder() / "frame.dxf"), blocks, entities);
  std::vector<std::string> texts;
  for (const WrittenDimension& d : entities) texts.push_back(d.text);
  // The foot's two 200 mm parts carry their texts apart (DimsOf finds them after their dimensions).
  EXPECT_EQ(texts, (std::vector<std::string>{"12%%c8a100", "6%%c8a200", "12%%c8a100", "12%%c8a100", "6%%c8a200",
                                             "12%%c8a100", "3600", "600", "3600", "600", " ", " ", "300", "400",
                                             "300", "400"}));
  EXPECT_EQ(drawgentest::DimTexts(drawgentest::DimsOf(DrawingEntities("frame.dxf"))),
            (std::vector<std::string>{"12%%c8a100", "6%%c8a200", "12%%c8a100", "12%%c8a100", "6%%c8a200", "12%%c8a100",
                                      "3600", "600", "3600", "600", "200", "200", "300", "400", "300", "400"}));
}

// D1 and C1 in one job of separate drawings, as the main program writes it (the beam at y = 4):
// each file holds its member's drawing as a job of its kind alone gives it, under the same header
// and tables, and the column file numbers its dimension blocks from "*D0" again.
TEST(QvtdxfProgram, ABeamAndAColumnGiveTwoDrawings) {
  const std::string beam = drawgentest::Fixture("d1_one_span_beam.dlt");
  const std::string column = drawgentest::Fixture("c1_two_storey_column.dlt");
  const std::string job = drawgentest::Replaced(beam, "1  0  0\r\n", "1  1  0\r\n") +
                          column.substr(column.find("C1\r\n"));
  fs::remove_all(ModelFolder());
  const ProgramRun run = RunOnJob(job);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_FALSE(fs::exists(ModelFolder() / "frame.dxf"));
  EXPECT_EQ(drawgentest::CountsByLayerAndType(DrawingEntities("frame_dam.dxf")), D1Counts());
  EXPECT_EQ(drawgentest::CountsByLayerAndType(DrawingEntities("frame_cot.dxf")), C1Counts());
  const std::string dam = qvtest::ReadBytes(ModelFolder() / "frame_dam.dxf");
  const std::string cot = qvtest::ReadBytes(ModelFolder() / "frame_cot.dxf");
  const size_t blocks = dam.find("BLOCKS");
  ASSERT_NE(blocks, std::string::npos);
  EXPECT_EQ(cot.substr(0, cot.find("BLOCKS")), dam.substr(0, blocks)) << "the same header and tables";
  std::vector<WrittenDimension> damBlocks, damEntities, cotBlocks, cotEntities;
  DimensionsOf(dam, damBlocks, damEntities);
  DimensionsOf(cot, cotBlocks, cotEntities);
  ASSERT_EQ(cotBlocks.size(), 16u);
  EXPECT_EQ(cotBlocks[0].block, "*D0");
  EXPECT_EQ(cotEntities[15].block, "*D15");
  EXPECT_EQ(drawgentest::EzdxfFaults(ModelFolder() / "frame_cot.dxf"), "");
}
