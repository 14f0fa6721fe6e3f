// Placing of a beam's cross-sections: where the cuts lie, what each meets, which cuts merge into
// one section and how the sections and cuts are numbered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestBeam.h"
#include "drawgen/passes/BeamSectionPlacing.h"
#include "drawgen/passes/CutMerging.h"

using namespace quorvat::drawgen;
using drawgentest::SpanSpec;

namespace {

// One bar line of the fixture, its fields in the order of the braces below: mark, diameter, kind,
// pieces, then a span and a distance into it for each end. {1, 18, 4, 2, 1, 0, 1, 6} is mark 1,
// Ø18, kind 4, two pieces, from 0 in span 1 to 6 in span 1.
struct BarSpec {
  int number, diameter, kind, count, startSpan;
  double startPos;
  int endSpan;
  double endPos;
};

// A stirrup zone lies in a single span: its start and end are distances into that span.
struct ZoneSpec {
  int number, diameter, spacing, span;
  double startPos, endPos;
};

// An empty spans vector gives a beam without spans, as ABeamWithoutSpansHasNoCuts uses.
struct BeamSpec {
  std::vector<SpanSpec> spans;
  std::vector<BarSpec> bars;
  std::vector<ZoneSpec> zones;
};

// Every query of this fixture reads beam 1 of the test data, the beam that Place works on.
class Placing : public drawgentest::TestBeam {
 public:
  // The tables are 1-based: the pre-increment writes entry 1 first, so each count ends equal to
  // the number of lines given. Bar marks come from the spec, so a test can choose them.
  explicit Placing(const BeamSpec& spec) : TestBeam(spec.spans) {
    dam_l_t& b = Beam();
    for (const BarSpec& s : spec.bars) {
      b.Bars[++b.BarCount] = {.Number = s.number, .Diameter = s.diameter, .Kind = s.kind, .Count = s.count,
                              .StartSpan = s.startSpan, .EndSpan = s.endSpan, .StartPos = s.startPos,
                              .EndPos = s.endPos, .Places = {}};
    }
    // A zone becomes a stirrup line whose start span and end span are both the zone's span.
    for (const ZoneSpec& z : spec.zones) {
      b.Stirrups[++b.StirrupCount] = {.Number = z.number, .Diameter = z.diameter, .StartSpan = z.span,
                                      .EndSpan = z.span, .Spacing = z.spacing, .StartPos = z.startPos,
                                      .EndPos = z.endPos, .Places = {}};
    }
  }
  // Place may be run more than once on the same beam; the last placing test relies on that.
  void Place() { PlaceBeamSections(Data(), 1); }
  // Cut positions in the order of the cut table, entries 1 to CutCount.
  std::vector<double> CutXs() {
    std::vector<double> xs;
    for (int c = 1; c <= Beam().CutCount; ++c) xs.push_back(Beam().Cuts[c].X);
    return xs;
  }
  // After merging, each cut holds the number of the section it was merged into.
  std::vector<int> CutNumbers() {
    std::vector<int> numbers;
    for (int c = 1; c <= Beam().CutCount; ++c) numbers.push_back(Beam().Cuts[c].Number);
    return numbers;
  }
  // Sections are read 1-based, matching Data().BeamCutCount.
  const BeamCutSection& Section(int s) { return Beam().CutSections[s]; }
};

// Every span gets width 0.22, so among the merging cases only depth, zones and bars can tell spans
// apart.
SpanSpec Span(double startX, double endX, double depth = 0.5) {
  return {.startX = startX, .endX = endX, .depth = depth, .width = 0.22};
}

// Three zones of one span at 0.33 and 0.66 of its length, as the main program writes them.
std::vector<ZoneSpec> ThirdsZones(int span, double length, int number, const int (&spacings)[3]) {
  // Zone bounds at 0.33 and 0.66 of the length: a 6 m span gives 0..1.98, 1.98..3.96 and 3.96..6,
  // the D1 fixture's zones.
  return {{number, 8, spacings[0], span, 0, 0.33 * length},
          {number, 8, spacings[1], span, 0.33 * length, 0.66 * length},
          {number, 8, spacings[2], span, 0.66 * length, length}};
}

// Slots compare by count, mark and diameter; the expected slots below are braced in that order.
bool operator==(const BarSlot& a, const BarSlot& b) {
  return a.Count == b.Count && a.Mark == b.Mark && a.Diameter == b.Diameter;
}

}  // namespace

// Traced for the 6 m span 0.6 deep: the middle cut at 3 + 0.6 / 2 = 3.3 and the end cuts 0.3 in
// from the axes. For the 0.22 deep case the end cut is at 0.15 + 0.22 / 4 = 0.205 and the middle
// one at 3 + 0.11.
TEST(BeamSectionPlacing, CutsLieNearTheEndsAndHalfTheDepthBeyondTheMiddle) {
  struct Case {
    const char* what;
    SpanSpec span;
    std::vector<double> xs;
  };
  const Case cases[] = {
      {"6 m span, depth 0.6", Span(0, 6, 0.6), {0.3, 3.3, 5.7}},
      {"span shorter than its depth: the middle cut lies beyond the end axis", Span(0, 0.4, 0.6), {0.3, 0.5, 0.1}},
      {"a span that does not start at 0", Span(2, 5, 0.4), {2.2, 3.7, 4.8}},
      // 0.22 deep on supports 0.30 wide: half the depth from the axes (0.11) lies inside the
      // supports (their faces 0.15 from the axes); the end cuts stand 0.22 / 4 past the faces
      {"a beam shallower than its supports are wide", Span(0, 6, 0.22), {0.205, 3.11, 5.795}},
  };
  for (const Case& c : cases) {
    SpanSpec span = c.span;
    // A non-zero level shows that each cut takes its span's y rather than 0.
    span.startY = 1.5;
    Placing beam({{span}, {}, {}});
    beam.Place();
    EXPECT_EQ(beam.Beam().CutCount, 3) << c.what;
    const std::vector<double> xs = beam.CutXs();
    ASSERT_EQ(xs.size(), c.xs.size()) << c.what;
    for (size_t n = 0; n < xs.size(); ++n) {
      EXPECT_NEAR(xs[n], c.xs[n], 1e-12) << c.what << " cut " << n + 1;
      // The cut table is 1-based, hence n + 1.
      EXPECT_EQ(beam.Beam().Cuts[static_cast<int>(n) + 1].Y, 1.5) << c.what;
    }
  }
}

// The D1 fixture's span: one stirrup piece (mark 3) in zones at 100, 150 and 100. The zones share
// the mark, so the spacing must keep mid-span apart from the ends.
TEST(BeamSectionPlacing, ZonesOfOneStirrupPieceAtDifferentSpacingsGiveDifferentSections) {
  // Ø18 kind 4 and Ø16 kind 1, two pieces each, run the whole span; the sections below expect them
  // in the bottom and top corners.
  Placing beam({{Span(0, 6)},
                {{1, 18, 4, 2, 1, 0, 1, 6}, {2, 16, 1, 2, 1, 0, 1, 6}},
                {{3, 8, 100, 1, 0, 1.98}, {3, 8, 150, 1, 1.98, 3.96}, {3, 8, 100, 1, 3.96, 6}}});
  beam.Place();
  EXPECT_EQ(beam.Beam().CutCount, 3);
  // Three cuts but two sections: both end cuts lie in zones at 100 and merge, while the middle cut
  // at 150 stands alone, hence numbers 1, 2, 1.
  EXPECT_EQ(beam.Data().BeamCutCount, 2);
  EXPECT_EQ(beam.CutNumbers(), (std::vector<int>{1, 2, 1}));
  for (int s : {1, 2}) {
    const BeamCutSection& section = beam.Section(s);
    EXPECT_EQ(section.StirrupMark, 3);
    EXPECT_EQ(section.StirrupDiameter, 8);
    EXPECT_EQ(section.StirrupSpacing, s == 1 ? 100 : 150);
    EXPECT_TRUE(section.TopCornerBars == (BarSlot{2, 2, 16}));
    EXPECT_TRUE(section.BottomCornerBars == (BarSlot{2, 1, 18}));
    EXPECT_EQ(section.Width, 0.22);
    EXPECT_EQ(section.Depth, 0.5);
  }
}

// Two spans on axes 0, 6 and 10 m, depth 0.5, with a different spacing in each of six zones.
TEST(BeamSectionPlacing, EveryZoneOfItsOwnGivesASectionOfItsOwn) {
  // The second span's zones split its 4 m at 1.32 and 2.64.
  std::vector<ZoneSpec> zones = ThirdsZones(1, 6, 5, {100, 150, 200});
  for (const ZoneSpec& z : ThirdsZones(2, 4, 5, {120, 180, 250})) zones.push_back(z);
  Placing beam({{Span(0, 6), Span(6, 10)}, {{1, 16, 1, 2, 1, 0, 2, 4}}, zones});
  beam.Place();
  // Span 1: 0.25, 3 + 0.25, 5.75. Span 2, axes 6 to 10: 6.25, its middle 8 plus 0.25, and 9.75.
  const std::vector<double> expected = {0.25, 3.25, 5.75, 6.25, 8.25, 9.75};
  const std::vector<double> xs = beam.CutXs();
  ASSERT_EQ(xs.size(), expected.size());
  for (size_t n = 0; n < xs.size(); ++n) EXPECT_NEAR(xs[n], expected[n], 1e-12);
  EXPECT_EQ(beam.Data().BeamCutCount, 6);
  // Six different spacings leave nothing to merge, so the cuts are numbered in order.
  EXPECT_EQ(beam.CutNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  const int spacings[] = {100, 150, 200, 120, 180, 250};
  for (int s = 1; s <= 6; ++s) EXPECT_EQ(beam.Section(s).StirrupSpacing, spacings[s - 1]) << s;
}

TEST(BeamSectionPlacing, EdgeCasesOfZonesBarsAndMerging) {
  struct Case {
    const char* what;
    BeamSpec beam;
    int sections;
    std::vector<int> numbers;
    std::vector<int> spacings;  // of sections 1..
    std::vector<int> topCornerMarks;  // of sections 1..
  };
  // First case: 1.5 m at 0.6 deep puts cuts at 0.3, 1.05 and 1.2 against zone bounds 0.495 and
  // 0.99, so the last two fall in zone 3. Second case: the end cut at 0.25 meets the bar ending
  // there but takes the 150 zone.
  const Case cases[] = {
      {"1.5 m span: the last two cuts lie in zone 3 and merge",
       {{Span(0, 1.5, 0.6)}, {{1, 16, 1, 2, 1, 0, 1, 1.5}}, ThirdsZones(1, 1.5, 2, {100, 150, 200})},
       2, {1, 2, 2}, {100, 200}, {1, 1}},
      {"a bar ending exactly at a cut is met by it; a zone ending exactly there is not chosen",
       {{Span(0, 6)}, {{1, 16, 1, 2, 1, 0, 1, 0.25}}, {{2, 8, 100, 1, 0, 0.25}, {2, 8, 150, 1, 0.25, 6}}},
       2, {1, 2, 2}, {150, 150}, {1, 0}},
      {"a cut in no zone takes zone 1",
       {{Span(0, 6)}, {}, {{2, 8, 100, 1, 1, 2}, {2, 8, 150, 1, 2, 4}}},
       2, {1, 2, 1}, {100, 150}, {0, 0}},
      {"without bar lines cuts merge whenever zones and sizes are equal",
       {{Span(0, 6)}, {}, {{2, 8, 100, 1, 0, 6}}},
       1, {1, 1, 1}, {100}, {0}},
      {"without stirrup lines the stirrup stays zero",
       {{Span(0, 6)}, {{1, 16, 1, 2, 1, 0, 1, 6}}, {}},
       1, {1, 1, 1}, {0}, {1}},
      {"equal spans of one beam share their sections",
       {{Span(0, 6), Span(6, 12)}, {}, {{2, 8, 100, 1, 0, 6}, {2, 8, 100, 2, 0, 6}}},
       1, {1, 1, 1, 1, 1, 1}, {100}, {0}},
      {"a span of another depth gets sections of its own",
       {{Span(0, 6), Span(6, 12, 0.6)}, {}, {{2, 8, 100, 1, 0, 6}, {2, 8, 100, 2, 0, 6}}},
       2, {1, 1, 1, 2, 2, 2}, {100, 100}, {0, 0}},
  };
  // Each case builds its own beam, so no tables carry over from one case to the next.
  for (const Case& c : cases) {
    Placing beam(c.beam);
    beam.Place();
    EXPECT_EQ(beam.Data().BeamCutCount, c.sections) << c.what;
    EXPECT_EQ(beam.CutNumbers(), c.numbers) << c.what;
    for (int s = 1; s <= c.sections; ++s) {
      // Spacings and marks are listed per section, so each vector's size must equal the case's
      // section count.
      EXPECT_EQ(beam.Section(s).StirrupSpacing, c.spacings[static_cast<size_t>(s - 1)]) << c.what << " section " << s;
      EXPECT_EQ(beam.Section(s).TopCornerBars.Mark, c.topCornerMarks[static_cast<size_t>(s - 1)])
          << c.what << " section " << s;
    }
  }
}

// Each kind and count fills its slot; the corners keep the first line of a row, the intermediate
// pair the last; kinds outside 1..5 fill none.
TEST(BeamSectionPlacing, EveryKindAndCountFillsItsSlot) {
  // A pointer to member lets one loop check whichever slot a case names.
  struct Case {
    std::vector<BarSpec> bars;
    BarSlot BeamCutSection::*slot;
    BarSlot expected;
  };
  // The diameter is 10 + mark, so the expected diameter also shows which line filled the slot;
  // every bar runs across the whole of span 1.
  auto bar = [](int number, int kind, int count) { return BarSpec{number, 10 + number, kind, count, 1, 0, 1, 6}; };
  const Case cases[] = {
      {{bar(1, 1, 2)}, &BeamCutSection::TopCornerBars, {2, 1, 11}},
      {{bar(1, 1, 1)}, &BeamCutSection::TopMiddleBar, {1, 1, 11}},
      {{bar(1, 2, 2)}, &BeamCutSection::TopSecondLayerBars, {2, 1, 11}},
      {{bar(1, 2, 1)}, &BeamCutSection::TopSecondLayerBars, {1, 1, 11}},
      {{bar(1, 3, 2)}, &BeamCutSection::BottomSecondLayerBars, {2, 1, 11}},
      {{bar(1, 4, 2)}, &BeamCutSection::BottomCornerBars, {2, 1, 11}},
      {{bar(1, 4, 1)}, &BeamCutSection::BottomMiddleBar, {1, 1, 11}},
      {{bar(1, 5, 4)}, &BeamCutSection::SideBars, {4, 1, 11}},
      {{bar(1, 1, 2), bar(2, 1, 2), bar(3, 1, 2)}, &BeamCutSection::TopCornerBars, {2, 1, 11}},
      {{bar(1, 1, 2), bar(2, 1, 2), bar(3, 1, 2)}, &BeamCutSection::TopIntermediateBars, {2, 3, 13}},
      {{bar(1, 1, 1), bar(2, 1, 3)}, &BeamCutSection::TopCornerBars, {3, 2, 12}},
      {{bar(1, 4, 3), bar(2, 4, 2)}, &BeamCutSection::BottomIntermediateBars, {2, 2, 12}},
      {{bar(1, 4, 3), bar(2, 1, 2)}, &BeamCutSection::BottomCornerBars, {3, 1, 11}},
      {{bar(1, 4, 3), bar(2, 1, 2)}, &BeamCutSection::TopCornerBars, {2, 2, 12}},
  };
  for (size_t n = 0; n < std::size(cases); ++n) {
    const Case& c = cases[n];
    Placing beam({{Span(0, 6)}, c.bars, {}});
    beam.Place();
    // With one span and no zones all three cuts merge, so only section 1 is checked.
    ASSERT_EQ(beam.Data().BeamCutCount, 1) << "case " << n + 1;
    const BarSlot& got = beam.Section(1).*c.slot;
    EXPECT_TRUE(got == c.expected) << "case " << n + 1 << ": " << got.Count << " " << got.Mark << " " << got.Diameter;
  }

  // A kind of its own fills no slot at all.
  Placing other({{Span(0, 6)}, {bar(1, 6, 2)}, {}});
  // Kind 6 lies outside 1..5, so every slot of its section should stay as a default BarSlot.
  other.Place();
  const BeamCutSection& s = other.Section(1);
  for (const BarSlot* slot : {&s.TopCornerBars, &s.TopMiddleBar, &s.TopSecondLayerBars, &s.TopIntermediateBars,
                              &s.BottomCornerBars, &s.BottomMiddleBar, &s.BottomSecondLayerBars,
                              &s.BottomIntermediateBars, &s.SideBars}) {
    EXPECT_TRUE(*slot == BarSlot{});
  }
}

TEST(BeamSectionPlacing, ABeamWithoutSpansHasNoCuts) {
  Placing beam({{}, {}, {}});
  // A stale section count shows that placing resets it to 0 instead of keeping an earlier value.
  beam.Data().BeamCutCount = 7;
  beam.Place();
  EXPECT_EQ(beam.Beam().CutCount, 0);
  EXPECT_EQ(beam.Data().BeamCutCount, 0);
}

// Both passes over a drawing place the sections again: the second call finds what the first found.
TEST(BeamSectionPlacing, PlacingTwiceGivesTheSameTables) {
  std::vector<ZoneSpec> zones = ThirdsZones(1, 6, 5, {100, 150, 100});
  for (const ZoneSpec& z : ThirdsZones(2, 4, 5, {100, 150, 100})) zones.push_back(z);
  // Bar 2 (Ø18, kind 4) lies only in span 2, so span 2's cuts differ from span 1's despite equal
  // zones, giving sections 3 and 4.
  Placing beam({{Span(0, 6), Span(6, 10)}, {{1, 16, 1, 2, 1, 0, 2, 4}, {2, 18, 4, 2, 2, 0, 2, 4}}, zones});
  beam.Place();
  const int sections = beam.Data().BeamCutCount;
  const std::vector<int> numbers = beam.CutNumbers();
  // The sections are copied before the second Place overwrites the table.
  std::vector<BeamCutSection> first;
  for (int s = 1; s <= sections; ++s) first.push_back(beam.Section(s));
  beam.Place();
  EXPECT_EQ(beam.Data().BeamCutCount, sections);
  EXPECT_EQ(beam.CutNumbers(), numbers);
  EXPECT_EQ(numbers, (std::vector<int>{1, 2, 1, 3, 4, 3}));
  for (int s = 1; s <= sections; ++s) {
    const BeamCutSection& again = beam.Section(s);
    EXPECT_EQ(again.StirrupSpacing, first[static_cast<size_t>(s - 1)].StirrupSpacing);
    EXPECT_TRUE(again.BottomCornerBars == first[static_cast<size_t>(s - 1)].BottomCornerBars);
  }
}

// The merge on its own, over plain records: classes A B A C B.
TEST(CutMerging, CutsTakeTheNumberOfTheirSectionInOrderOfFirstOccurrence) {
  // Only kind decides whether two records are equal; Number and Duplicate are the fields the
  // record type carries into MergeCuts.
  struct Record {
    char kind = 0;
    int Number = 0;
    bool Duplicate = false;
  };
  // Both tables are used 1-based; records is sized to the five cuts before it is filled.
  FixedTable<CutPoint, 10> cuts;
  GrowingTable<Record, 10> records;
  records.EnsureSize(5);
  const char kinds[] = "ABACB";
  for (int n = 1; n <= 5; ++n) {
    cuts[n].Number = n;
    // The first record's Duplicate is set true to show that a leftover flag does not change the
    // merge.
    records[n] = {kinds[n - 1], n, n == 1};  // a stale flag on the first record changes nothing
  }
  // MergeCuts is given the cut count and an equality test, and returns the number of distinct
  // classes, 3 for A, B and C.
  const int distinct =
      MergeCuts(cuts, records, 5, [](const Record& a, const Record& b) { return a.kind == b.kind; });
  EXPECT_EQ(distinct, 3);
  // Numbered by first occurrence: A takes 1, B takes 2, the second A 1, C 3, the second B 2.
  const int numbers[] = {1, 2, 1, 3, 2};
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(cuts[n].Number, numbers[n - 1]) << n;
  // After the merge the first three records hold A, B and C, each numbered by its position.
  const char compacted[] = "ABC";
  for (int s = 1; s <= 3; ++s) {
    EXPECT_EQ(records[s].kind, compacted[s - 1]);
    EXPECT_EQ(records[s].Number, s);
  }
}
