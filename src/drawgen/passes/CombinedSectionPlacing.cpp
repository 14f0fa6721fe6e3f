// The sections of the combined drawing: every member of a kind cut as in its own drawing, with one
// running cut number and one merge over all cuts of the job.
#include "drawgen/passes/CombinedSectionPlacing.h"

#include <cassert>

#include "drawgen/DrawingLimits.h"
#include "drawgen/passes/BeamSectionPlacing.h"
#include "drawgen/passes/ColumnSectionPlacing.h"
#include "drawgen/passes/CutMerging.h"

namespace quorvat::drawgen {

void PlaceCombinedSections(DrawingData& data) {
  int count = 0;
  for (int b = 1; b <= data.BeamCount; ++b) {
    assert(count + BeamCutsPerSpan * data.Beams[b].SpanCount <= MaxCombinedCuts &&
           "the job check keeps the combined beam cuts within their table");
    count = AppendBeamCuts(data.Beams[b], data.CombinedBeamCutPoints, data.CombinedBeamCutBars, count);
  }
  data.CombinedBeamCutCount = count;
  data.BeamCutCount = MergeCuts(data.CombinedBeamCutPoints, data.CombinedBeamCutBars, count, SameBeamSection);
  for (int s = 1; s <= data.BeamCutCount; ++s) data.CombinedBeamCuts[s] = SummariseBeamCut(data.CombinedBeamCutBars[s]);
}

void PlaceCombinedColumnSections(DrawingData& data) {
  int count = 0;
  for (int c = 1; c <= data.ColumnCount; ++c) {
    assert(count + data.Columns[c].SegmentCount <= MaxCombinedColumnCuts &&
           "the job check keeps the combined column cuts within their table");
    count = AppendColumnCuts(data.Columns[c], data.CombinedColumnCutPoints, data.ColumnCutBars, count);
  }
  data.CombinedColumnCutCount = count;
  data.ColumnCutCount = MergeCuts(data.CombinedColumnCutPoints, data.ColumnCutBars, count, SameColumnSection);
  for (int s = 1; s <= data.ColumnCutCount; ++s) {
    data.CombinedColumnCuts[s] = SummariseColumnCut(data.ColumnCutBars[s], s);
  }
}

}  // namespace quorvat::drawgen
