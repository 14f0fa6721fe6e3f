// The sections of the combined drawing: every member of a kind cut as in its own drawing, with one
// running cut number, one merge over all cuts of the job and one numbering of the distinct
// sections, kept in the drawing's shared tables; the members' own cut tables stay as they are.
#pragma once

#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// Fills CombinedBeamCutPoints, CombinedBeamCutBars, CombinedBeamCutCount and, one per distinct
// section, CombinedBeamCuts; BeamCutCount becomes the number of distinct beam sections. The cuts of
// beam b follow those of beams 1..b-1, and equal sections of different beams share one number.
void PlaceCombinedSections(DrawingData& data);

// The same for the columns: CombinedColumnCutPoints, ColumnCutBars, CombinedColumnCutCount,
// CombinedColumnCuts (section k numbered k) and ColumnCutCount.
void PlaceCombinedColumnSections(DrawingData& data);

}  // namespace quorvat::drawgen
