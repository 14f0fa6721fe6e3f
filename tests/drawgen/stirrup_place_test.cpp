// Where a beam's stirrup stands when the job places its bars: round the bars as laid, touching
// those that come nearest each face anywhere in the span, for the sections, the elevation's lines
// and the bar list alike; an older job's stirrup at the fixed cover.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestBeam.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/TextCoding.h"
#include "drawgen/passes/BeamElevation.h"

using namespace quorvat::drawgen;

namespace {

void AddBar(dam_l_t& b, int diameter, int kind, int count, int startSpan, double startPos, int endSpan, double endPos,
            int levelSpan = 0) {
  BarLine& bar = b.Bars[++b.BarCount];
  bar = {.Number = b.BarCount, .Diameter = diameter, .Kind = kind, .Count = count, .StartSpan = startSpan,
         .EndSpan = endSpan, .StartPos = startPos, .EndPos = endPos, .Places = {}};
  bar.LevelSpan = levelSpan;
}

// 8 mm stirrups over span `span` from 0 to 1.5 m.
void AddStirrups(dam_l_t& b, int span) {
  BarLine& line = b.Stirrups[++b.StirrupCount];
  line = {.Number = 50 + b.StirrupCount, .Diameter = 8, .StartSpan = span, .EndSpan = span, .Spacing = 150,
          .StartPos = 0, .EndPos = 1.5, .Places = {}};
}

}  // namespace

// By hand: a row's centres stand at max(cover, 1.5 d) of its largest bar at each place (a job that
// gives the code's least concrete: also max(20, d) + d / 2 and 15 + 8 + d / 2), that bar half its
// diameter nearer the face; the stirrup's line is the nearest such face less half the 8 mm
// stirrup. With the code's least its sides touch every row's corner bars, which stand at the span's
// side inset: the largest over the top's and bottom's corner bars (here every line: they give no
// places) of max(cover - d / 2, max(20, d), 23); an older job's sides stand as far in as the nearer
// of the two faces'. A 6 m span, 30 x 60: top bars of `ends` mm over its first and last 2 m,
// `middle` mm between, bottom bars `bottom` mm throughout.
TEST(StirrupPlace, TheStirrupTouchesTheBarsThatComeNearestEachFace) {
  struct Case {
    const char* what;
    double cover, overBar, toStirrupInside;
    int ends, middle, bottom;
    double top, under, side;  // mm from the faces to the stirrup's line
  } const cases[] = {
      // top: 40 - 12.5 = 27.5 (25), 30 (20): 27.5 - 4; bottom 40 - 11 = 29 - 4.
      {"40 mm, 25 and 20 on top, 22 below", 0.04, 0, 0, 25, 20, 22, 23.5, 25.0, 23.5},
      // 32 mm bars stand at 48 and come to 32; the 20 mm bars at 40 come to 30, nearer.
      {"32 mm bars over the supports", 0.04, 0, 0, 32, 20, 22, 26.0, 25.0, 25.0},
      // A thin cover in an older job: 20 mm bars at 30 come to 20, 16 mm bars at 25 come to 17.
      {"25 mm cover", 0.025, 0, 0, 20, 20, 16, 16.0, 13.0, 13.0},
      // The same with the code's least: 20 mm bars at 15 + 8 + 10 = 33, 16 mm at 31: every bar's
      // face 23 mm in, the stirrup's 15 mm.
      {"25 mm cover, the code's least", 0.025, 0.02, 0.023, 20, 20, 16, 19.0, 19.0, 19.0},
      // With the code's least the rows stand as in the first two cases (40 and 48 govern), the
      // sides at the corners' inset: the 20s ask 30 (25s 27.5, 22s 29): 30 - 4; the 32s ask 32.
      {"40 mm and the code's least", 0.04, 0.02, 0.023, 25, 20, 22, 23.5, 25.0, 26.0},
      {"32 mm bars and the code's least", 0.04, 0.02, 0.023, 32, 20, 22, 26.0, 25.0, 28.0},
  };
  for (const Case& c : cases) {
    drawgentest::TestBeam beam({{0.0, 6.0, 0.3, 0.3, 0.6}});
    dam_l_t& b = beam.Beam();
    b.Placement = {true, c.cover, c.cover, c.overBar, c.toStirrupInside};
    AddBar(b, c.ends, TopRow, 2, 1, 0.0, 1, 2.0);
    AddBar(b, c.ends, TopRow, 2, 1, 4.0, 1, 6.0);
    AddBar(b, c.middle, TopRow, 2, 1, 2.0, 1, 4.0);
    AddBar(b, c.bottom, BottomRow, 3, 1, 0.0, 1, 6.0);
    AddStirrups(b, 1);
    const StirrupPlacement at = BeamStirrupPlace(b, 1, 8, BeamStirrupCover());
    EXPECT_NEAR(at.Top * 1000, c.top, 1e-9) << c.what;
    EXPECT_NEAR(at.Bottom * 1000, c.under, 1e-9) << c.what;
    EXPECT_NEAR(at.Side * 1000, c.side, 1e-9) << c.what;
    // The bar list cuts the stirrup to that line: 2 x (width + depth between the lines) + 120 mm.
    const BarListRow row = BeamStirrupPiece(b, b.Stirrups[1], 1);
    EXPECT_NEAR(row.StirrupWidth * 1000, 300 - 2 * c.side, 1e-9) << c.what;
    EXPECT_NEAR(row.RunLength * 1000, 600 - c.top - c.under, 1e-9) << c.what;
    EXPECT_NEAR(row.TotalLength * 1000, 2 * (900 - 2 * c.side - c.top - c.under) + 120, 1e-9) << c.what;
  }
}

// A bar run on past a soffit step keeps its own span's level: it is none of the deeper span's
// bottom row and does not move its stirrup. Span 2 (30 x 70) has 16 mm bottom bars (at 40, coming
// to 32); a 25 mm bar of span 1 runs on into it (it would come to 27.5). An older job's stirrup
// stands 25 mm in, cut 50 mm short of each size.
TEST(StirrupPlace, ARunOnBarLeavesTheDeeperSpansStirrupAloneAndAnOlderJobKeepsTheFixedCover) {
  drawgentest::TestBeam beam({{0.0, 5.0, 0.3, 0.3, 0.5}, {5.0, 11.0, 0.3, 0.3, 0.7}});
  dam_l_t& b = beam.Beam();
  b.Placement = {true, 0.04, 0.04};
  AddBar(b, 20, TopRow, 2, 1, 0.0, 2, 6.0);
  AddBar(b, 25, BottomRow, 2, 1, 0.0, 2, 0.6, 1);
  AddBar(b, 16, BottomRow, 2, 2, 0.0, 2, 6.0);
  AddStirrups(b, 2);
  const StirrupPlacement at = BeamStirrupPlace(b, 2, 8, BeamStirrupCover());
  EXPECT_NEAR(at.Bottom * 1000, 28.0, 1e-9);
  EXPECT_NEAR(at.Top * 1000, 26.0, 1e-9);
  EXPECT_NEAR(at.Side * 1000, 26.0, 1e-9);

  b.Placement = {};
  const StirrupPlacement fixed = BeamStirrupPlace(b, 2, 8, BeamStirrupCover());
  EXPECT_EQ(fixed, (StirrupPlacement{0.025, 0.025, 0.025}));
  const BarListRow row = BeamStirrupPiece(b, b.Stirrups[1], 1);
  EXPECT_NEAR(row.StirrupWidth, 0.25, 1e-12);
  EXPECT_NEAR(row.RunLength, 0.65, 1e-12);
}

// The sheet's notes: where every member's stirrups stand round its bars, they say so in place of
// the fixed cover; a drawing with a member of an older job keeps the cover.
TEST(StirrupPlace, TheNotesSayTheStirrupsStandRoundTheBars) {
  drawgentest::TestBeam beam({{0.0, 6.0}});
  EXPECT_TRUE(AnyFixedStirrups(beam.Data()));
  EXPECT_TRUE(PlacementNotes(beam.Data()).empty());
  beam.Beam().Placement = {true, 0.04, 0.04};
  EXPECT_FALSE(AnyFixedStirrups(beam.Data()));
  const std::vector<std::string> notes = PlacementNotes(beam.Data());
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_EQ(DrawingTextToUtf8(notes[1]), "- Cốt đai ôm sát cốt thép dọc.");
}

// The note says where the outer rows' centres stand as drawn, not the design cover: with a 25 mm
// cover and the code's least (20 mm over a bar, 23 mm to the stirrup's inside) 32 mm top bars
// stand at 32 + 16 = 48 mm over span 1, 22 mm bars at 23 + 11 = 34 over span 2, 18 mm bottom bars
// at 23 + 9 = 32 throughout.
TEST(StirrupPlace, TheNoteGivesTheDistancesTheBarsStandAt) {
  drawgentest::TestBeam beam({{0.0, 6.0, 0.3, 0.3, 0.6}, {6.0, 12.0, 0.3, 0.3, 0.6}});
  dam_l_t& b = beam.Beam();
  b.Placement = {true, 0.025, 0.025, 0.02, 0.023};
  AddBar(b, 32, TopRow, 2, 1, 0.0, 1, 6.0);
  AddBar(b, 22, TopRow, 2, 2, 0.0, 2, 6.0);
  AddBar(b, 18, BottomRow, 2, 1, 0.0, 2, 6.0);
  AddStirrups(b, 1);
  const std::vector<std::string> notes = PlacementNotes(beam.Data());
  ASSERT_EQ(notes.size(), 2u);
  const std::string note = DrawingTextToUtf8(notes[0]);
  EXPECT_EQ(note.rfind("- Tâm cốt thép dọc dầm cách mép bê tông: trên 34 - 48 mm, dưới 32 mm (", 0), 0u) << note;
}
