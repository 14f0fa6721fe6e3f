// The canvas of the view's drawing over a QPainter.
#include "view/ui/QPainterCanvas.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>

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
  if (held_.empty()) heldColour_ = ThinLineColour(painter_);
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

// Glyphs may reach a little beyond their measured box (smoothed edges, a placement rounded).
constexpr double InkMargin = 2.0;

const QPainterCanvas::LaidText& QPainterCanvas::LaidOut(const std::string& text) {
  const auto [at, added] = laidOut_.try_emplace(text);
  if (added) {
    const QString shown = QString::fromStdString(text);
    at->second.text.setTextFormat(Qt::PlainText);
    at->second.text.setText(shown);
    at->second.text.prepare(painter_.transform(), painter_.font());
    // The box of the glyphs from the baseline, moved to the top left the text is drawn from.
    const QFontMetricsF metrics(painter_.font());
    at->second.ink = metrics.boundingRect(shown)
                         .translated(0, metrics.ascent())
                         .adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin);
  }
  return at->second;
}

bool QPainterCanvas::LeavesPictureAsItIs(const QRectF& ink, QRgb colour) const {
  const auto* image = static_cast<const QImage*>(painter_.device());
  const int left = std::max(0, static_cast<int>(std::floor(ink.left())));
  const int top = std::max(0, static_cast<int>(std::floor(ink.top())));
  const int right = std::min(image->width(), static_cast<int>(std::ceil(ink.right())) + 1);
  const int bottom = std::min(image->height(), static_cast<int>(std::ceil(ink.bottom())) + 1);
  for (int y = top; y < bottom; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image->constScanLine(y));
    // A row at a time, without a branch per pixel.
    QRgb differs = 0;
    for (int x = left; x < right; ++x) differs |= row[x] ^ colour;
    if (differs != 0) return false;
  }
  return true;  // also when nothing of it lies in the picture
}

void QPainterCanvas::Text(double x, double y, const std::string& text, int escapement) {
  // (x, y) is the text's top left; a level text in memory is drawn from its kept layout, the same
  // glyphs at the same places.
  if (batches_ && escapement == 0) {
    // The lines held are written in the pen's colour, which the text is drawn in: where a line
    // crosses the text its pixels are that colour whichever comes first (the colour blended over
    // itself stays itself), so they stay held, to be written together, and the order of texts
    // among themselves is kept. Lines the painter draws itself are drawn first.
    if (!held_.empty() && !heldColour_) Flush();
    const LaidText& laid = LaidOut(text);
    // A text outside the picture, or over pixels all of its colour (a load diagram of many
    // members seen whole), would change no pixel: it is not drawn.
    const std::optional<QRgb> colour = held_.empty() ? ThinLineColour(painter_) : heldColour_;
    if (colour && LeavesPictureAsItIs(laid.ink.translated(x, y), *colour)) return;
    painter_.drawStaticText(QPointF(x, y), laid.text);
    return;
  }
  Flush();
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
