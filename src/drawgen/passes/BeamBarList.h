// The bar list of one beam: the cut length of every bar and stirrup piece, equal pieces merged
// into numbered rows, and each row's number written back into its lines as their mark.
#pragma once

#include "core/BeamBarEnd.h"
#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// Two bar pieces of one diameter whose cut lengths differ by no more than this (metres) share a
// row: the same length reached by different sums (a bar over two spans and one within a span)
// differs in the last bits.
inline constexpr double BarLengthTolerance = 1e-10;

// A bar is shaped at a support up to this cover inside the support's far face (metres), and its
// bent leg stops twice the cover short of the span's depth.
inline constexpr double BarListCover = FixedBarEndCover;

// The cover of a beam's stirrup to the concrete's faces (metres): the bar list cuts the stirrup to
// the member's width and depth less BarListCover, half of it at each face. The cross-sections draw
// the stirrup at this cover and the sheet's notes state it.
constexpr double BeamStirrupCover() { return BarListCover / 2; }

// Hook allowance of a closed stirrup by its diameter (mm): 100 for 6, 120 for 8 and 10, else 0.
double StirrupHookAllowance(int diameter);

// The cut piece of bar line `bar` of `beam`, numbered `number`: its straight run with the
// extensions into the end supports and, for the bent shapes, the legs there; no length for a kind
// that draws no bars.
BarListRow BeamBarPiece(const dam_l_t& beam, const BarLine& bar, int number);
// The piece of stirrup line `stirrup`: a closed stirrup of its span's sizes with its hook allowance.
BarListRow BeamStirrupPiece(const dam_l_t& beam, const BarLine& stirrup, int number);
// The inner piece of a stirrup line drawn with more than two legs, as many as its stirrups: for
// three legs a single-leg link over the stirrup's height with a hook at each end, for four an
// inner closed stirrup as high as the outer one and a third of its width (the four legs at equal
// spacing across the section).
BarListRow BeamInnerStirrupPiece(const dam_l_t& beam, const BarLine& stirrup, int number);

// Fills the beam's BarList and BarListCount and sets the Number of every bar and stirrup line to
// the mark of the row its piece ended in: the distinct bar pieces in the order of their first
// line, then the distinct stirrup pieces. The job check keeps BarCount + StirrupCount within the
// list's rows.
void BuildBeamBarList(DrawingData& data, int beam);

}  // namespace quorvat::drawgen
