// The beam page's picture of a beam with a slab on each side.
#include "detailing/ui/BeamSectionPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace quorvat {

namespace {

// A dimension along y at x from y1 to y2, with ticks and its name beside it.
void VerticalDimension(QPainter& painter, double x, double y1, double y2, const QString& name, bool textLeft) {
  painter.drawLine(QPointF(x, y1), QPointF(x, y2));
  painter.drawLine(QPointF(x - 3, y1), QPointF(x + 3, y1));
  painter.drawLine(QPointF(x - 3, y2), QPointF(x + 3, y2));
  const QRectF box = textLeft ? QRectF(x - 24, (y1 + y2) / 2 - 8, 20, 16) : QRectF(x + 4, (y1 + y2) / 2 - 8, 20, 16);
  painter.drawText(box, Qt::AlignCenter, name);
}

}  // namespace

BeamSectionPicture::BeamSectionPicture(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("BeamPicture"));
  setMinimumSize(200, 150);
}

void BeamSectionPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().window());
  // Drawn on a 200 x 150 plan and scaled to the widget, so the picture keeps its proportions.
  const double scale = std::min(width() / 200.0, height() / 150.0);
  painter.translate((width() - 200 * scale) / 2, (height() - 150 * scale) / 2);
  painter.scale(scale, scale);

  constexpr double beamLeft = 85, beamRight = 115, beamTop = 20, beamBottom = 130;
  constexpr double leftSlabTop = 40, leftSlabBottom = 60;     // h below the top, thickness a
  constexpr double rightSlabTop = 30, rightSlabBottom = 45;   // h1 below the top, thickness a1
  QPainterPath outline;
  outline.moveTo(beamLeft, beamTop);
  outline.lineTo(beamRight, beamTop);
  outline.lineTo(beamRight, rightSlabTop);
  outline.lineTo(185, rightSlabTop);
  outline.lineTo(185, rightSlabBottom);
  outline.lineTo(beamRight, rightSlabBottom);
  outline.lineTo(beamRight, beamBottom);
  outline.lineTo(beamLeft, beamBottom);
  outline.lineTo(beamLeft, leftSlabBottom);
  outline.lineTo(15, leftSlabBottom);
  outline.lineTo(15, leftSlabTop);
  outline.lineTo(beamLeft, leftSlabTop);
  outline.closeSubpath();
  painter.setPen(QPen(palette().windowText().color(), 1.5));
  painter.setBrush(QColor(200, 200, 200));
  painter.drawPath(outline);

  painter.setPen(QPen(palette().windowText().color(), 0.8));
  painter.setBrush(Qt::NoBrush);
  // The top of the beam, carried over the slabs for the depths h and h1.
  painter.setPen(QPen(palette().windowText().color(), 0.8, Qt::DashLine));
  painter.drawLine(QPointF(30, beamTop), QPointF(beamLeft, beamTop));
  painter.drawLine(QPointF(beamRight, beamTop), QPointF(170, beamTop));
  painter.setPen(QPen(palette().windowText().color(), 0.8));
  VerticalDimension(painter, 35, beamTop, leftSlabTop, QStringLiteral("h"), true);
  VerticalDimension(painter, 60, leftSlabTop, leftSlabBottom, QStringLiteral("a"), true);
  VerticalDimension(painter, 165, beamTop, rightSlabTop, QStringLiteral("h1"), false);
  VerticalDimension(painter, 140, rightSlabTop, rightSlabBottom, QStringLiteral("a1"), false);
}

}  // namespace quorvat
