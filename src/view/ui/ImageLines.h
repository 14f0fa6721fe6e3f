// Thin lines written straight into a 32-bit picture in memory. A load diagram of a large model is
// close to a million lines of a few pixels each, and QPainter spends more on taking each line in
// than on its pixels; these lines come out pixel for pixel as the painter's raster engine draws
// them with a solid, unsmoothed pen of width 0 or 1 and square or round ends. So are the joints of
// a model, squares filled in their pen's colour.
#pragma once

#include <QImage>
#include <QLineF>
#include <QPainter>

#include <cstddef>
#include <optional>

namespace quorvat {

// The colour to write lines in on `painter`'s picture, when the painter would draw them as
// `WriteThinLines` does: a 32-bit RGB or premultiplied ARGB image of one pixel per unit, no
// transform, clip or smoothing, painting over at full opacity with an opaque solid pen of width 0
// or 1 that does not end flat. Otherwise nothing, and the painter draws the lines itself.
std::optional<QRgb> ThinLineColour(const QPainter& painter);

// Writes the lines into `image` in `colour` (a colour `ThinLineColour` gave for a painter on it).
// A line given again writes no other pixel: most such are left out (a load diagram draws the same
// arrow at a joint once for each beam that meets there).
void WriteThinLines(QImage& image, const QLineF* lines, std::size_t count, QRgb colour);

// Writes the rectangle with corners (x1, y1) and (x2, y2), in either order, as the painter draws it
// with a pen `ThinLineColour` gave `colour` for and a solid brush of that same colour: when the
// corners are whole pixels, every pixel from the one corner to the other, both included. False,
// writing nothing, when the painter is to draw it: a corner off the whole pixels or far beyond the
// picture, or the rectangle across the picture's left or top edge.
bool WriteSolidRectangle(QImage& image, double x1, double y1, double x2, double y2, QRgb colour);

}  // namespace quorvat
