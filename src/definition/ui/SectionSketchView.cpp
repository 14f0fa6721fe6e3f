// The sketch of a parametric section shape with its dimension letters.
#include "definition/ui/SectionSketchView.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "definition/SectionSketch.h"

namespace quorvat {

namespace {
constexpr int kTickPixels = 4;    // half the length of the marks at the ends of a dimension line
constexpr int kLetterGap = 3;     // between a dimension line and its letter
const QColor kSectionFill(200, 210, 225);
const QColor kDimensionColour(0, 0, 160);
}  // namespace

SectionSketchView::SectionSketchView(QWidget* parent) : QWidget(parent) {
  setMinimumSize(180, 180);
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

void SectionSketchView::SetShape(int shapePosition) {
  shape_ = shapePosition;
  update();
}

void SectionSketchView::paintEvent(QPaintEvent*) {
  const SectionSketch sketch = SketchOfShape(shape_);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const double side = std::min(width(), height());
  const QPointF origin((width() - side) / 2.0, (height() - side) / 2.0);
  const auto at = [&](const SketchPoint& p) { return origin + QPointF(p.X * side, p.Y * side); };

  QPainterPath section;
  section.setFillRule(Qt::OddEvenFill);  // the inner outline of a box and the inner circle are holes
  for (const auto& outline : sketch.Outlines) {
    QPolygonF polygon;
    for (const SketchPoint& p : outline) polygon << at(p);
    polygon << polygon.front();
    section.addPolygon(polygon);
  }
  for (const double diameter : sketch.CircleDiameters) {
    const double r = diameter * side / 2.0;
    section.addEllipse(at({0.5, 0.5}), r, r);
  }
  painter.setPen(QPen(Qt::black, 1.5));
  painter.setBrush(kSectionFill);
  painter.drawPath(section);

  painter.setPen(QPen(kDimensionColour, 1.0));
  const QFontMetrics metrics(font());
  for (const SketchDimension& d : sketch.Dimensions) {
    const QPointF from = at(d.From), to = at(d.To);
    painter.drawLine(from, to);
    // Ticks across the line at both ends.
    const QPointF along = to - from;
    const double length = std::hypot(along.x(), along.y());
    if (length <= 0.0) continue;
    const QPointF across(-along.y() / length * kTickPixels, along.x() / length * kTickPixels);
    painter.drawLine(from - across, from + across);
    painter.drawLine(to - across, to + across);
    // Letters stand outside the shape: left of a dimension on the left, right of one on the
    // right, above a horizontal one, and beside a dimension too short to hold its letter.
    const QString letter = QString::fromStdString(d.Letter);
    const QPointF middle = (from + to) / 2.0;
    const double letterWidth = metrics.horizontalAdvance(letter);
    const bool vertical = std::abs(along.y()) > std::abs(along.x());
    QPointF place;
    if (vertical) {
      const bool onTheLeft = middle.x() < origin.x() + side / 2.0;
      place = middle + QPointF(onTheLeft ? -kLetterGap - letterWidth : kLetterGap, metrics.ascent() / 2.0);
    } else if (length < letterWidth + 2 * kLetterGap) {
      place = QPointF(std::max(from.x(), to.x()) + kLetterGap + kTickPixels, middle.y() + metrics.ascent() / 2.0);
    } else {
      place = middle + QPointF(-letterWidth / 2.0, -kLetterGap);
    }
    painter.drawText(place, letter);
  }
}

}  // namespace quorvat
