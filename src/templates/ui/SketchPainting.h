// Paints a template's line sketch into a picture: members as lines, fixed supports as small
// hatched triangles, dimension letters beside the frame.
#pragma once

#include <QPixmap>
#include <QSize>

#include "templates/TemplateSketch.h"

namespace quorvat {

QPixmap PaintSketch(const TemplateSketch& sketch, QSize size);

}  // namespace quorvat
