// A beam of the job read into the one bar record.
#include "drawgen/passes/BeamBarRecord.h"

#include <cmath>
#include <functional>

#include "drawgen/passes/BeamElevation.h"

namespace quorvat::drawgen {

namespace {

// The record's row of a line's kind; none for a kind that draws no bars.
int LayerOfKind(int kind) {
  // The record's rows: bottom row 1, second bottom 2, top 3, second top 4, side bars 5; any other
  // kind gets -1.
  switch (kind) {
    case TopRow: return 3;
    case SecondTopRow: return 4;
    case SecondBottomRow: return 2;
    case BottomRow: return 1;
    case SideBars: return 5;
    default: return -1;
  }
}

}  // namespace

BeamBar BarRecordOf(const BarLine& bar) {
  BeamBar record;
  record.startSpan = bar.StartSpan;
  record.startPos = bar.StartPos;
  record.endSpan = bar.EndSpan;
  record.endPos = bar.EndPos;
  // Both top kinds count as top; every other kind, side bars included, as not top.
  record.top = bar.Kind == TopRow || bar.Kind == SecondTopRow;
  record.startUp = bar.StartUp;
  record.endUp = bar.EndUp;
  record.levelSpan = bar.LevelSpan;
  record.layer = LayerOfKind(bar.Kind);
  record.count = bar.Count;
  record.diameter = bar.Diameter;
  record.places.assign(bar.Places.begin(), bar.Places.end());
  return record;
}

BeamBarGeometry BeamSpansOf(const dam_l_t& b) {
  BeamBarGeometry beam;
  // The job's coordinates are already metres, so the record works at one unit per metre.
  beam.unitsPerMetre = 1.0;
  for (int j = 1; j <= b.SpanCount; ++j) {
    beam.spanLengths.push_back(b.EndX[j] - b.StartX[j]);
    // The sloped length of the span's axis, beside its plan length: a span 3 across rising 4 runs
    // 5.
    beam.spanRuns.push_back(std::hypot(b.EndX[j] - b.StartX[j], b.EndY[j] - b.StartY[j]));
    beam.spanDepths.push_back(b.Depth[j]);
    beam.spanWidths.push_back(b.Width[j]);
    beam.levelOffsets.push_back(b.LevelOffset[j]);
  }
  // A support's width as the span that ends on it gives it (the first as the first span's start).
  for (int k = 1; k <= b.SpanCount + 1 && b.SpanCount >= 1; ++k) {
    // There are SpanCount + 1 supports; support k takes the end width of span k-1, and only the
    // first takes a start width.
    const double width = k == 1 ? b.SupportWidthStart[1] : b.SupportWidthEnd[k - 1];
    beam.supportWidths.push_back(width);
    beam.supported.push_back(width > 0);
  }
  const BarPlacementLine& p = b.Placement;
  beam.hasCovers = p.Given;
  beam.topCover = p.TopCover;
  beam.bottomCover = p.BottomCover;
  beam.leastOverBar = p.LeastOverBar;
  beam.leastToStirrupInside = p.LeastToStirrupInside;
  beam.supportCages = p.SupportCages;
  beam.supportTurns = p.SupportTurns;
  return beam;
}

const BeamBarGeometry& BeamRecordOf(const dam_l_t& b) {
  // Built once and kept; StackBeamBands drops it after moving a beam's spans, so the next call
  // rebuilds it.
  return b.Record.Get([&b] {
    BeamBarGeometry beam = BeamSpansOf(b);
    for (int n = 1; n <= b.BarCount; ++n) beam.rows.push_back(BarRecordOf(b.Bars[n]));
    return beam;
  });
}

BarInBeam BarInBeamOf(const dam_l_t& b, const BarLine& bar) {
  BarInBeam in{BeamRecordOf(b), {}, -1};
  // std::less orders any two pointers, so a bar lying outside the beam's own array falls to the
  // else branch.
  const std::less<const BarLine*> before;
  if (b.BarCount >= 1 && !before(&bar, &b.Bars[1]) && !before(&b.Bars[b.BarCount], &bar)) {
    // Rows were pushed for Bars[1..BarCount], so Bars[n] is row n-1.
    in.index = static_cast<int>(&bar - &b.Bars[1]);
  } else {
    in.own = BarRecordOf(bar);
  }
  return in;
}

}  // namespace quorvat::drawgen
