// The composite marks of the drawings: the bar-mark callout, the axis bubble and the level mark.
#include "drawgen/DrawingMarks.h"

#include <cmath>
#include <numbers>

#include "drawgen/DxfEntities.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

namespace {

constexpr double Degrees = 180 / std::numbers::pi;
const double Cos45 = std::cos(std::numbers::pi / 4);
const double Sin45 = std::sin(std::numbers::pi / 4);

// Mark texts: the drawing style and the width factor of the marks.
void MarkText(DxfWriter& file, const DrawingData& data, std::string_view layer, std::string_view text, double x,
              double y, double h, double angle) {
  DxfText(file, layer, text, x, y, h, angle, data.StyleWidth[4], data.StyleName[2]);
}

}  // namespace

std::string ScaleText(int scale) { return "TY/R LE/M/J 1:" + std::to_string(scale); }

void ScaleMark(DxfWriter& file, const DrawingData& data, std::string_view layer, double x, double y, double h,
               int scale) {
  MarkText(file, data, layer, ScaleText(scale), x, y, h, 0);
}

void BarMarkCallout(DxfWriter& file, const DrawingData& data, std::string_view layer, std::string_view label,
                    double angle, double x, double y, double h, double g, std::string_view mark, int direction) {
  if (direction < 1 || direction > 5) direction = CalloutUpForward;
  const bool column = direction == CalloutColumn;
  const double t = angle / Degrees;
  const double c = std::cos(t);
  const double s = std::sin(t);

  Point2 p1 = PolarOffset(x, y, angle, -0.75 * Cos45, -0.75 * Sin45);
  Point2 p2 = PolarOffset(x, y, angle, 0.75 * Cos45, 0.75 * Sin45);
  if (column) {
    p1.x -= g;
    p2.x -= g;
  }
  ViewDxfLine(file, layer, p1.x, p1.y, p2.x, p2.y);

  Point2 q;
  if (direction == 1 || direction == 2) {
    q = {x - 2 * g * s, y + 2 * g * c};
    ViewDxfLine(file, layer, x, y, q.x, q.y);
  } else if (direction == 3 || direction == 4) {
    q = {x + 2 * g * s, y - 2 * g * c};
    ViewDxfLine(file, layer, x, y, q.x, q.y);
  } else {
    q = {x - s, y};
  }

  // The label line runs forward from the leader for directions 1, 4 and 5, back for 2 and 3.
  const double forward = (direction == 2 || direction == 3) ? -1.0 : 1.0;
  const double m = static_cast<double>(label.size()) * h;
  const Point2 r = {q.x + forward * m * c, q.y + forward * m * s};
  ViewDxfLine(file, layer, column ? q.x - g : q.x, q.y, r.x, r.y);

  MarkText(file, data, layer, label, (q.x + r.x) / 2 - h * s, (q.y + r.y) / 2 + h * c, h, angle);
  const Point2 centre = {r.x + forward * h * c, r.y + forward * h * s};
  DxfCircle(file, layer, centre.x, centre.y, h);
  MarkText(file, data, layer, mark, centre.x, centre.y, h, angle);
}

void AxisMark(DxfWriter& file, const DrawingData& data, std::string_view text, std::string_view lineLayer, double x,
              double y, double angle, double h, std::string_view textLayer) {
  const double s = std::sin(angle);
  const double c = std::cos(angle);
  ViewDxfLine(file, lineLayer, x, y, x + 2 * h * s, y - 2 * h * c);
  const Point2 centre = {x + 3 * h * s, y - 3 * h * c};
  DxfCircle(file, lineLayer, centre.x, centre.y, h);
  MarkText(file, data, textLayer, text, centre.x, centre.y, h, angle * Degrees);
}

void LevelMark(DxfWriter& file, const DrawingData& data, std::string_view lineLayer, std::string_view textLayer,
               double x, double y, double s, std::string_view text) {
  const double e = s * Cos45;
  const double shelf = static_cast<double>(text.size()) * s;
  ViewDxfLine(file, lineLayer, x, y, x, y + 3 * s);
  ViewDxfLine(file, lineLayer, x, y, x - e, y + e);
  DxfSolid(file, lineLayer, x - e, y + e, x, y + e, x, y, x, y);
  ViewDxfLine(file, lineLayer, x, y + e, x + shelf, y + e);
  MarkText(file, data, textLayer, text, x + shelf / 2, y + e + s, s, 0);
  ViewDxfLine(file, lineLayer, x - e, y, x - e + shelf, y);
}

}  // namespace quorvat::drawgen
