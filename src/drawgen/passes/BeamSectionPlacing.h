// Where a beam is cut for its cross-sections, what each cut meets, which cuts show the same
// section and how the distinct sections are numbered.
#pragma once

#include <algorithm>

#include "drawgen/CutRecords.h"
#include "drawgen/DrawingData.h"
#include "drawgen/DrawingLimits.h"
#include "drawgen/Table.h"

namespace quorvat::drawgen {

// The position code of the slot that a bar line of `kind` and `count` fills at a cut; `firstTop`
// and `firstBottom` say whether a top or bottom line of several bars has not yet been met at this
// cut (and are cleared when this one is). False when the kind fills no slot.
bool BarPositionCode(int kind, int count, bool& firstTop, bool& firstBottom, int& code);

// Whether bar line `line` stands in the rows of span `span`'s cross-section at model x: it reaches
// x (both ends included) and is not a bar run on past a soffit step, which keeps its own span's level.
bool StandsInRows(const dam_l_t& beam, const BarLine& line, int span, double x);

// Fills `record` for a cut at model x of span `span` of `beam`: the span's sizes, the stirrup zone
// the cut lies in (start included, end excluded; zone 1 when it lies in none) and the bar lines it
// meets (both ends included) in their slots. Positions are StartX of the span named plus the
// distance, as the job gives them.
void FillBeamCutRecord(const dam_l_t& beam, int span, double x, int number, BeamCutRecord& record);

// Two beam cuts show the same section: equal sizes, the same bar line (mark and diameter) in every
// slot and the same stirrup, spacing included.
bool SameBeamSection(const BeamCutRecord& a, const BeamCutRecord& b);

// The drawn summary of a distinct section.
BeamCutSection SummariseBeamCut(const BeamCutRecord& record);

// Where cut n (0 near the start, 1 past the middle, 2 near the end) of span s of `beam` lies
// (model x, metres): half the depth from the start axis, half the depth beyond the middle of the
// span's axes, half the depth from the end axis; an end cut that would lie within its support (a
// support wider than the beam is deep) a quarter of the depth past the support's face instead,
// never past the span's middle. The cut numbers and the callouts that keep clear of them take the
// cuts from here.
inline double BeamCutX(const dam_l_t& beam, int s, int n) {
  const double middle = (beam.EndX[s] - beam.StartX[s]) / 2;
  const auto fromAxis = [&](double supportWidth) {
    const double half = beam.Depth[s] / 2;
    return half > supportWidth / 2 ? half : std::max(half, std::min(supportWidth / 2 + beam.Depth[s] / 4, middle));
  };
  if (n == 0) return beam.StartX[s] + fromAxis(beam.SupportWidthStart[s]);
  if (n == 1) return (beam.StartX[s] + beam.EndX[s] + beam.Depth[s]) / 2;
  return beam.EndX[s] - fromAxis(beam.SupportWidthEnd[s]);
}

// Appends the three cuts of every span of `beam` to `cuts` and `records` from cut `count` + 1 on,
// numbering them on from there; returns the new count.
// Cut n of the beam carries n as its number until the merge gives it its section's.
template <typename CutTable, typename RecordTable>
int AppendBeamCuts(const dam_l_t& beam, CutTable& cuts, RecordTable& records, int count) {
  records.EnsureSize(count + BeamCutsPerSpan * beam.SpanCount);
  for (int s = 1; s <= beam.SpanCount; ++s) {
    for (int n = 0; n < BeamCutsPerSpan; ++n) {
      const double x = BeamCutX(beam, s, n);
      ++count;
      cuts[count] = {x, beam.StartY[s], count};
      FillBeamCutRecord(beam, s, x, count, records[count]);
    }
  }
  return count;
}

// Places the sections of beam `beam`: fills its CutCount, Cuts, CutBars and CutSections and sets
// BeamCutCount to the number of distinct sections. Every call rebuilds the same tables from the
// same input, so both passes over a drawing see the same sections.
void PlaceBeamSections(DrawingData& data, int beam);

}  // namespace quorvat::drawgen
