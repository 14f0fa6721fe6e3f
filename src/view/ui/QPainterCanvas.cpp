// The canvas of the view's drawing over a QPainter.
#include "view/ui/QPainterCanvas.h"

#include <QFontMetricsF>

#include <algorithm>

#include "shell/ui/WindowsColour.h"

namespace quorvat {

namespace {

Qt::PenStyle QtStyle(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::None: break;
  }
  return Qt::NoPen;
}

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, int width, int height)
    : painter_(painter), width_(width), height_(height) {}

void QPainterCanvas::SetPen(std::uint32_t colour, int width, PenStyle style) {
  QPen pen(ColorFromWindowsValue(colour), width);
  pen.setStyle(QtStyle(style));
  painter_.setPen(pen);
}

// The layers set the pen before every arrow and line; an unchanged pen is not set again, which
// keeps a picture of many load arrows quick.
void QPainterCanvas::SetPenColour(std::uint32_t colour) {
  const QColor wanted = ColorFromWindowsValue(colour);
  if (painter_.pen().color() == wanted) return;
  QPen pen = painter_.pen();
  pen.setColor(wanted);
  painter_.setPen(pen);
}

void QPainterCanvas::SetPenWidth(int width) {
  if (painter_.pen().width() == width) return;
  QPen pen = painter_.pen();
  pen.setWidth(width);
  painter_.setPen(pen);
}

void QPainterCanvas::SetBrush(std::uint32_t colour) { painter_.setBrush(ColorFromWindowsValue(colour)); }

void QPainterCanvas::ClearBrush() { painter_.setBrush(Qt::NoBrush); }

void QPainterCanvas::SetFont(const std::string& family, int pixels, bool italic) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(std::max(1, pixels));
  font.setItalic(italic);
  painter_.setFont(font);
}

void QPainterCanvas::Line(double x1, double y1, double x2, double y2) { painter_.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }

void QPainterCanvas::Ellipse(double left, double top, double right, double bottom) {
  painter_.drawEllipse(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void QPainterCanvas::Rectangle(double left, double top, double right, double bottom) {
  painter_.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void QPainterCanvas::Pixel(double x, double y, std::uint32_t colour) {
  const QPen pen = painter_.pen();
  painter_.setPen(QPen(ColorFromWindowsValue(colour), 1));
  painter_.drawPoint(QPointF(x, y));
  painter_.setPen(pen);
}

void QPainterCanvas::Text(double x, double y, const std::string& text, int escapement) {
  painter_.save();
  painter_.translate(x, y);
  painter_.rotate(-escapement / 10.0);
  painter_.drawText(QPointF(0, QFontMetricsF(painter_.font()).ascent()), QString::fromStdString(text));
  painter_.restore();
}

double QPainterCanvas::TextWidth(const std::string& text) {
  return QFontMetricsF(painter_.font()).horizontalAdvance(QString::fromStdString(text));
}

void QPainterCanvas::Fill(std::uint32_t colour) { painter_.fillRect(QRect(0, 0, width_, height_), ColorFromWindowsValue(colour)); }

}  // namespace quorvat
