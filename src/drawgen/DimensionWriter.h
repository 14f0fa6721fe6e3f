// The dimension writer: an aligned dimension as an anonymous block "*D<n>" in the BLOCKS section
// and a DIMENSION entity naming it in the ENTITIES section.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/DxfWriter.h"
#include "drawgen/DrawContext.h"
#include "drawgen/DrawingData.h"
#include "drawgen/DxfEntities.h"

namespace quorvat::drawgen {

// Fixed sizes of a dimension, in drawing units.
inline constexpr double ExtensionBeyondLine = 3.0;  // to the left of the dimension line
inline constexpr double ExtensionBelowLine = 1.0;   // to the right of it
inline constexpr double TickHalfLength = 2.0;

// The name of the `number`-th dimension of a pass: "*D" and number - 1 ("*D0" for the first).
std::string DimensionBlockName(int number);

// The length in drawing units times the scale, to the nearest whole number (a half going up).
std::string MeasuredText(double length, int scale);

// Both writers take the same arguments: `number` is the running count after this dimension
// (>= 1), the points are in drawing units, and the text replaces the measured text when not empty.
// The block holds the extension lines, the ticks, the dimension line, the text (one MarkTextHeight
// to the left of the line, looking from p1 to p2) and the two definition points.
//
// `textShift` moves the text along the line (drawing units, towards p2 when positive), out of the
// way of a neighbour's text. A moved text is written by the entity writer as a text of the drawing
// at its place (with a leader from the dimension line when it stands beyond the dimension's ends),
// and the block and the entity carry none: every reader then keeps it where it was put.
void DimensionBlock(DxfWriter& file, const DrawingData& data, int number, int scale, double x1, double y1,
                    double x2, double y2, std::string_view lineLayer, std::string_view textLayer,
                    std::string_view overrideText, double textShift = 0);
// The DIMENSION entity naming the block, on the line layer, with the drawing's dimension style.
void DimensionEntity(DxfWriter& file, const DrawingData& data, int number, int scale, double x1, double y1,
                     double x2, double y2, std::string_view lineLayer, std::string_view textLayer,
                     std::string_view overrideText, double textShift = 0);

// The writer of the pass being written: the block in BLOCKS, the entity in ENTITIES.
void WriteDimension(DrawContext& context, int number, int scale, double x1, double y1, double x2, double y2,
                    std::string_view lineLayer, std::string_view textLayer, std::string_view overrideText,
                    double textShift = 0);

// How wide a dimension text stands on the sheet (TextWidth at the mark text height).
double DimensionTextWidth(const DrawingData& data, std::string_view text);

// The text shifts of a chain of dimensions laid end to end along one line (their lengths and
// their texts' widths, drawing units), so that no two neighbouring texts come nearer than
// TextGapInChain: each pair that would moves apart by half its shortfall each. All 0 when the
// texts fit.
inline constexpr double TextGapInChain = 1.0;
std::vector<double> ChainTextShifts(const std::vector<double>& lengths, const std::vector<double>& widths);
// The same for texts in a row given by their middles along the line, left to right.
std::vector<double> SpreadTextShifts(const std::vector<double>& centres, const std::vector<double>& widths);

}  // namespace quorvat::drawgen
