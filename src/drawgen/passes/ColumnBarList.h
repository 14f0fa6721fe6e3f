// The bar list of one column: the cut length of every bar piece (its segment and its laps) and
// tie piece, equal pieces merged into numbered rows, and each row's number written back into its
// lines as their mark.
#pragma once

#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// Two bar pieces of one diameter whose cut lengths differ by no more than this (metres) share a
// row: the storeys are given to the millimetre, so pieces a tenth of one apart are one piece.
inline constexpr double ColumnBarLengthTolerance = 0.0001;

// A tie of an older job's column stands this far (metres) inside the section's sizes, half at
// each face; a newer job's stands round its bars (ColumnTieInset, BarPlacing.h).
inline constexpr double TieCover = 0.05;

// The cut piece of bar line `line` of `column`, numbered `number`: its segment's length with a lap
// of 30 diameters where its bars lap with the bars above or below; no length for a line of a form
// or kind that draws no bars.
BarListRow ColumnBarPiece(const cot_l_t& column, int line, int number);
// The piece of stirrup line `line`: a closed tie with its hook allowance, or a circular tie on a
// segment of width 0.
BarListRow ColumnTiePiece(const cot_l_t& column, int line, int number);

// The cut length (metres) of a link of `diameter` mm across a section size of `across` metres:
// the tie's leg (its line `inset` metres inside each face) with the hook allowance of a tie of
// that diameter.
double ColumnLinkLength(double across, int diameter, double inset = TieCover / 2);
// The links of stirrup line `line` that hold the bars of `links`: a link at every tie of the line
// for each bar held, across the section's depth (faces 1) or width (faces 2).
BarListRow ColumnLinkPiece(const cot_l_t& column, int line, const TieLinkLine& links, int number);
// The mark of the column's row of links of `diameter` mm across `across` metres, the tie's line
// `inset` metres inside; 0 when none.
int32_t ColumnLinkMark(const cot_l_t& column, int diameter, double across, double inset = TieCover / 2);

// Fills the column's BarList and BarListCount: the distinct bar pieces in the order of their first
// line, then the distinct tie pieces, then the distinct link pieces; every bar and stirrup line's
// Number becomes the mark of the row its piece ended in. The job check keeps the pieces within
// the list's rows (ColumnLinkPieces, MemberRecords.h).
void BuildColumnBarList(DrawingData& data, int column);


}  // namespace quorvat::drawgen
