// The beam drawing's bar schedule: one block of rows per beam below a common head, each beam's
// label, and the steel weight of the drawing by diameter class.
#pragma once

#include "drawgen/DrawContext.h"

namespace quorvat::drawgen {

// The schedule's title in the drawing font's letter coding, with its trailing blank.
inline constexpr const char* BeamScheduleTitle = "BA/RNG THO/M/SNG KE/M CO/M/ST THE/SP ";

// Sets the table's reference points for beam `beam`: right of every beam's sections, at the level
// of the highest beam for beam 1 (which also draws the title and the head), below the previous
// beam's rows for the others.
void DrawBeamScheduleHeader(DrawContext& context, int beam);

// The beam's rows with their weights (into each row's Weight and the beam's class weights), its
// border and label "<NAME:Quantity>"; moves the table's origin below them.
void DrawBeamScheduleRows(DrawContext& context, int beam);

// The whole schedule: every beam, then the totals of all beams times their Quantity.
void DrawBeamSchedule(DrawContext& context);

}  // namespace quorvat::drawgen
