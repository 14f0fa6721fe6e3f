// The entity writers of the drawing generator: each appends one DXF entity to the open drawing.
#pragma once

#include <string>
#include <string_view>

#include "core/DxfWriter.h"

namespace quorvat::drawgen {

// A point (a dimension's definition point).
void DxfPoint(DxfWriter& file, std::string_view layer, double x, double y);
// A filled dot centred on (x, y): a closed polyline of two half circles drawn with the width a - b,
// so the dot's diameter is twice that width. Its width and vertices have three decimals.
void DxfPolyline(DxfWriter& file, std::string_view layer, double x, double y, double a, double b);
// A circle; centre and radius with three decimals.
void DxfCircle(DxfWriter& file, std::string_view layer, double x, double y, double r);
// A text centred on (x, y) (middle alignment on the same point). The routines pass texts in the form
// they build them; the writer writes each in the drawing's text coding (TextCoderFor). A text the
// routines underline ("%%u" before it, and after it or not) is written without the codes, which not
// every CAD program reads, and a line is drawn under it as long as the text is estimated wide
// (TextWidth).
void DxfText(DxfWriter& file, std::string_view layer, std::string_view text, double x, double y, double h,
             double angle, double widthFactor, std::string_view style);
// How wide a text of `height` and `widthFactor` stands on the sheet, by an estimate of the drawing
// fonts' advance per character (the texts are single bytes per character here).
inline constexpr double TextCharAdvance = 0.9;
double TextWidth(std::string_view text, double height, double widthFactor);
// The code that starts and ends an underline.
inline constexpr std::string_view UnderlineCode = "%%u";

// A filled quadrilateral (corners 3 and 4 crosswise, as DXF fills a SOLID).
void DxfSolid(DxfWriter& file, std::string_view layer, double x1, double y1, double x2, double y2, double x3,
              double y3, double x4, double y4);

// The exponent form of width 5: a sign place, two significant digits, "E", the exponent's sign and
// four exponent digits (2.0 gives " 2.0E+0000", 0.75 gives " 7.5E-0001"). A value that is not finite
// is written as zero and marks the drawing so that it is never saved.
std::string ExponentText(DxfWriter& file, double value);

}  // namespace quorvat::drawgen
