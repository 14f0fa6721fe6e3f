// The canvas of the view's drawing over a QPainter.
#include "view/ui/QPainterCanvas.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>

#include "shell/ui/WindowsColour.h"
#include "view/ui/ImageLines.h"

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

// Lines held back at most before they are drawn: few painter calls, little memory.
constexpr std::size_t HeldLinesAtMost = 4096;

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, int width, int height)
    : painter_(painter),
      width_(width),
      height_(height),
      batches_(painter.device() != nullptr && painter.device()->devType() == QInternal::Image) {
  if (batches_) held_.reserve(HeldLinesAtMost);
}

QPainterCanvas::~QPainterCanvas() { Flush(); }

void QPainterCanvas::Flush() {
  if (held_.empty()) return;
  if (const std::optional<QRgb> colour = ThinLineColour(painter_))
    WriteThinLines(*static_cast<QImage*>(painter_.device()), held_.data(), held_.size(), *colour);
  else
    painter_.drawLines(held_.data(), static_cast<int>(held_.size()));
  held_.clear();
}

void QPainterCanvas::Hold(const QLineF& line) {
  if (!batches_) {
    painter_.drawLine(line);
    return;
  }
  held_.push_back(line);
  if (held_.size() >= HeldLinesAtMost) Flush();
}

void QPainterCanvas::SetPen(std::uint32_t colour, int width, PenStyle style) {
  Flush();
  QPen pen(ColorFromWindowsValue(colour), width);
  pen.setStyle(QtStyle(style));
  painter_.setPen(pen);
  penColour_ = colour;
  penWidth_ = width;
}

// The layers set the pen before every arrow and line; an unchanged pen is not set again, which
// keeps a picture of many load arrows quick.
void QPainterCanvas::SetPenColour(std::uint32_t colour) {
  if (penColour_ == colour) return;
  Flush();
  QPen pen = painter_.pen();
  pen.setColor(ColorFromWindowsValue(colour));
  painter_.setPen(pen);
  penColour_ = colour;
}

void QPainterCanvas::SetPenWidth(int width) {
  if (penWidth_ == width) return;
  Flush();
  QPen pen = painter_.pen();
  pen.setWidth(width);
  painter_.setPen(pen);
  penWidth_ = width;
}

void QPainterCanvas::SetBrush(std::uint32_t colour) { painter_.setBrush(ColorFromWindowsValue(colour)); }

void QPainterCanvas::ClearBrush() { painter_.setBrush(Qt::NoBrush); }

void QPainterCanvas::SetFont(const std::string& family, int pixels, bool italic) {
  QFont font(QString::fromStdString(family));
  font.setPixelSize(std::max(1, pixels));
  font.setItalic(italic);
  painter_.setFont(font);
  widths_.clear();
  laidOut_.clear();
}

// Brushes and fonts do not touch lines: only a change of the pen or another drawing draws the held
// lines first.
void QPainterCanvas::Line(double x1, double y1, double x2, double y2) { Hold(QLineF(x1, y1, x2, y2)); }

void QPainterCanvas::Ellipse(double left, double top, double right, double bottom) {
  Flush();
  painter_.drawEllipse(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void QPainterCanvas::Rectangle(double left, double top, double right, double bottom) {
  Flush();
  painter_.drawRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

void QPainterCanvas::Pixel(double x, double y, std::uint32_t colour) {
  Flush();
  const QPen pen = painter_.pen();
  painter_.setPen(QPen(ColorFromWindowsValue(colour), 1));
  painter_.drawPoint(QPointF(x, y));
  painter_.setPen(pen);
}

const QStaticText& QPainterCanvas::LaidOut(const std::string& text) {
  const auto [at, added] = laidOut_.try_emplace(text);
  if (added) {
    at->second.setTextFormat(Qt::PlainText);
    at->second.setText(QString::fromStdString(text));
    at->second.prepare(painter_.transform(), painter_.font());
  }
  return at->second;
}

void QPainterCanvas::Text(double x, double y, const std::string& text, int escapement) {
  Flush();
  // (x, y) is the text's top left; a level text in memory is drawn from its kept layout, the same
  // glyphs at the same places.
  if (batches_ && escapement == 0) {
    painter_.drawStaticText(QPointF(x, y), LaidOut(text));
    return;
  }
  painter_.save();
  painter_.translate(x, y);
  painter_.rotate(-escapement / 10.0);
  painter_.drawText(QPointF(0, QFontMetricsF(painter_.font()).ascent()), QString::fromStdString(text));
  painter_.restore();
}

double QPainterCanvas::TextWidth(const std::string& text) {
  const auto known = widths_.find(text);
  if (known != widths_.end()) return known->second;
  const double width = QFontMetricsF(painter_.font()).horizontalAdvance(QString::fromStdString(text));
  widths_.emplace(text, width);
  return width;
}

void QPainterCanvas::Fill(std::uint32_t colour) {
  Flush();
  painter_.fillRect(QRect(0, 0, width_, height_), ColorFromWindowsValue(colour));
}

}  // namespace quorvat
