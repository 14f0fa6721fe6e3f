// Paints a template's line sketch into a picture.
#include "templates/ui/SketchPainting.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <limits>

namespace quorvat {

namespace {

constexpr double kMarginPixels = 18.0;   // room for the supports and the letters
constexpr double kSupportPixels = 7.0;   // half the width of a support triangle

}  // namespace

QPixmap PaintSketch(const TemplateSketch& sketch, QSize size) {
  QPixmap picture(size);
  picture.fill(Qt::white);
  double minX = std::numeric_limits<double>::max(), minY = minX;
  double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
  auto extend = [&](double x, double y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  };
  for (const SketchLine& line : sketch.Lines) {
    extend(line.X1, line.Y1);
    extend(line.X2, line.Y2);
  }
  for (const SketchLabel& label : sketch.Labels) extend(label.At.X, label.At.Y);
  if (sketch.Lines.empty()) return picture;

  const double width = std::max(maxX - minX, 1e-9);
  const double height = std::max(maxY - minY, 1e-9);
  const double scale = std::min((size.width() - 2 * kMarginPixels) / width, (size.height() - 2 * kMarginPixels) / height);
  const double left = (size.width() - scale * width) / 2.0;
  const double bottom = (size.height() + scale * height) / 2.0;
  auto toPixel = [&](double x, double y) { return QPointF(left + (x - minX) * scale, bottom - (y - minY) * scale); };

  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1.5));
  for (const SketchLine& line : sketch.Lines) painter.drawLine(toPixel(line.X1, line.Y1), toPixel(line.X2, line.Y2));
  painter.setPen(QPen(Qt::darkBlue, 1.0));
  for (const SketchPoint& support : sketch.Supports) {
    const QPointF top = toPixel(support.X, support.Y);
    const QPolygonF triangle({top, top + QPointF(-kSupportPixels, 1.6 * kSupportPixels),
                              top + QPointF(kSupportPixels, 1.6 * kSupportPixels)});
    painter.drawPolygon(triangle);
    painter.drawLine(top + QPointF(-1.5 * kSupportPixels, 1.6 * kSupportPixels),
                     top + QPointF(1.5 * kSupportPixels, 1.6 * kSupportPixels));
  }
  painter.setPen(Qt::red);
  for (const SketchLabel& label : sketch.Labels) {
    const QPointF at = toPixel(label.At.X, label.At.Y);
    const QString text = QString::fromStdString(label.Text);
    const QRectF box(at.x() - 20, at.y() - 9, 40, 18);
    painter.drawText(box, Qt::AlignCenter, text);
  }
  return picture;
}

}  // namespace quorvat
