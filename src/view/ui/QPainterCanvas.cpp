// The canvas of the view's drawing over a QPainter.
#include "view/ui/QPainterCanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>

#include "core/WorkThreads.h"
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

// Texts held from this many on are tried on the free cores, on as many threads at most.
constexpr std::size_t ThreadedTextsAtLeast = 4096;
constexpr int TextThreadsAtMost = 4;
// Lines held back at most before they are drawn: few painter calls, little memory. Lines written
// straight are held by many more while cores are free, and written on them together.
constexpr std::size_t HeldLinesAtMost = 4096;
constexpr std::size_t HeldStraightLinesAtMost = std::size_t{1} << 16;

// The room for held lines of the last canvas of this thread, which the next takes over: a picture
// of many lines then finds it ready.
std::vector<QLineF>& SpareHeldLines() {
  thread_local std::vector<QLineF> spare;
  return spare;
}
// The side of the squares of the picture known to be all of the held texts' colour, in pixels.
constexpr int KnownSquareSide = 8;
// From this many texts held on, the squares of the whole picture are found at once: a load
// diagram's tens of thousands of labels touch most of them.
constexpr std::size_t KnownPictureTextsAtLeast = 1024;

}  // namespace

// The room for held texts likewise: a load diagram with its values holds some 180,000.
std::vector<QPainterCanvas::HeldText>& QPainterCanvas::SpareHeldTexts() {
  thread_local std::vector<HeldText> spare;
  return spare;
}

QPainterCanvas::QPainterCanvas(QPainter& painter, int width, int height)
    : painter_(painter),
      width_(width),
      height_(height),
      batches_(painter.device() != nullptr && painter.device()->devType() == QInternal::Image) {
  if (!batches_) return;
  held_.swap(SpareHeldLines());
  held_.clear();
  heldTexts_.swap(SpareHeldTexts());
  heldTexts_.clear();
  held_.reserve(HeldLinesAtMost);
  heldStraightAtMost_ = FreeCoreCount() > 1 ? HeldStraightLinesAtMost : HeldLinesAtMost;
}

QPainterCanvas::~QPainterCanvas() {
  Flush();
  if (held_.capacity() > SpareHeldLines().capacity()) held_.swap(SpareHeldLines());
  if (heldTexts_.capacity() > SpareHeldTexts().capacity()) heldTexts_.swap(SpareHeldTexts());
}

void QPainterCanvas::FlushLines() {
  if (held_.empty()) return;
  if (const std::optional<QRgb> colour = ThinLineColour(painter_))
    WriteThinLines(*static_cast<QImage*>(painter_.device()), held_.data(), held_.size(), *colour);
  else
    painter_.drawLines(held_.data(), static_cast<int>(held_.size()));
  held_.clear();
}

void QPainterCanvas::Flush() {
  FlushLines();
  if (heldTexts_.empty()) return;
  // A text drawn in its own colour leaves every pixel of that colour as it is: a square found all of
  // it stays so until the texts held have been drawn. Many texts find the picture's squares once,
  // few find those they touch.
  if (heldTexts_.size() >= KnownPictureTextsAtLeast) {
    KnowSquares(*heldTextColour_);
  } else {
    const auto* image = static_cast<const QImage*>(painter_.device());
    squaresAcross_ = (image->width() + KnownSquareSide - 1) / KnownSquareSide;
    squaresDown_ = (image->height() + KnownSquareSide - 1) / KnownSquareSide;
    squaresKnown_.assign(static_cast<std::size_t>(squaresAcross_) * static_cast<std::size_t>(squaresDown_), 0);
  }
  // A text found to leave the picture as it is before any is drawn still does at its turn (texts of
  // the colour only bring pixels to it); the others are tried again at their turn, as one by one.
  const std::vector<std::uint8_t> leaving = TextsLeavingPictureAsItIs();
  for (std::size_t n = 0; n < heldTexts_.size(); ++n) {
    const HeldText& text = heldTexts_[n];
    if (!leaving.empty() && leaving[n] != 0) continue;
    if (!LeavesPictureAsItIs(*text.laid, text.x, text.y, text.escapement, *heldTextColour_))
      DrawLaid(*text.laid, text.x, text.y, text.escapement);
  }
  heldTexts_.clear();
  squaresNotAll_.clear();
}

void QPainterCanvas::KnowSquares(QRgb colour) {
  const auto* image = static_cast<const QImage*>(painter_.device());
  const int width = image->width(), height = image->height();
  const auto across = static_cast<std::size_t>((width + KnownSquareSide - 1) / KnownSquareSide);
  const auto down = static_cast<std::size_t>((height + KnownSquareSide - 1) / KnownSquareSide);
  squaresAcross_ = static_cast<int>(across);
  squaresDown_ = static_cast<int>(down);
  squaresKnown_.assign(across * down, 1);
  const qsizetype stride = image->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const auto* bits = reinterpret_cast<const QRgb*>(image->constBits());
  for (int y = 0; y < height; ++y) {
    const QRgb* pixels = bits + y * stride;
    std::uint8_t* known = squaresKnown_.data() + static_cast<std::size_t>(y / KnownSquareSide) * across;
    for (std::size_t a = 0; a < across; ++a) {
      const int left = static_cast<int>(a) * KnownSquareSide, right = std::min(width, left + KnownSquareSide);
      QRgb differs = 0;
      for (int x = left; x < right; ++x) differs |= pixels[x] ^ colour;
      if (differs != 0) known[a] = 2;
    }
  }
  const std::size_t row = across + 1;
  squaresNotAll_.assign(row * (down + 1), 0);
  for (std::size_t d = 0; d < down; ++d) {
    std::uint32_t inRow = 0;
    for (std::size_t a = 0; a < across; ++a) {
      inRow += squaresKnown_[d * across + a] == 2 ? 1 : 0;
      squaresNotAll_[(d + 1) * row + a + 1] = squaresNotAll_[d * row + a + 1] + inRow;
    }
  }
}

bool QPainterCanvas::OnSquaresAllOfColour(const InkRows& rows, double x, double y) const {
  const auto* image = static_cast<const QImage*>(painter_.device());
  const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(y));
  const int left = std::max(0, column + rows.left), right = std::min(image->width(), column + rows.right);
  const int top = std::max(0, row + rows.first);
  const int bottom = std::min(image->height(), row + rows.first + static_cast<int>(rows.columns.size()));
  if (left >= right || top >= bottom) return false;
  const auto at = [this](int across, int down) {
    return squaresNotAll_[static_cast<std::size_t>(down) * static_cast<std::size_t>(squaresAcross_ + 1) +
                          static_cast<std::size_t>(across)];
  };
  const int a0 = left / KnownSquareSide, a1 = (right - 1) / KnownSquareSide + 1;
  const int d0 = top / KnownSquareSide, d1 = (bottom - 1) / KnownSquareSide + 1;
  return at(a1, d1) - at(a1, d0) - at(a0, d1) + at(a0, d0) == 0;
}

std::vector<std::uint8_t> QPainterCanvas::TextsLeavingPictureAsItIs() {
  const std::size_t count = heldTexts_.size();
  const int threads = count >= ThreadedTextsAtLeast ? std::min(FreeCoreCount(), TextThreadsAtMost) : 1;
  if (threads <= 1) return {};
  std::vector<std::uint8_t> leaving(count, 0);
  const QRgb colour = *heldTextColour_;
  // Squares found for the whole picture are only read: the threads share them.
  const bool squaresFound = !squaresNotAll_.empty();
  ParallelFor(count, threads, [&](std::size_t begin, std::size_t end) {
    std::vector<std::uint8_t> own;
    if (!squaresFound) own.assign(squaresKnown_.size(), 0);
    std::vector<std::uint8_t>& squares = squaresFound ? squaresKnown_ : own;
    // The rows of each text at each place, kept on this thread.
    std::map<std::tuple<const LaidText*, int, double, double>, InkRows> kept;
    for (std::size_t n = begin; n < end; ++n) {
      const HeldText& text = heldTexts_[n];
      const InkPlace place{text.escapement, text.x - std::floor(text.x), text.y - std::floor(text.y)};
      auto [at, added] = kept.try_emplace({text.laid, place.escapement, place.x, place.y});
      if (added) at->second = InkRowsFor(text.laid->ink, place);
      leaving[n] = LeavesPictureAsItIs(at->second, text.x, text.y, colour, squares) ? 1 : 0;
    }
  });
  return leaving;
}

void QPainterCanvas::Hold(const QLineF& line) {
  if (!batches_) {
    painter_.drawLine(line);
    return;
  }
  if (held_.empty()) heldColour_ = ThinLineColour(painter_);
  held_.push_back(line);
  if (held_.size() < (heldColour_ ? heldStraightAtMost_ : HeldLinesAtMost)) return;
  // Lines written straight in the texts' colour go before the texts held (see Text).
  if (heldColour_) {
    FlushLines();
  } else {
    Flush();
  }
}

void QPainterCanvas::SetPen(std::uint32_t colour, int width, PenStyle style) {
  // The joints set their pen one by one: the pen as it is stays, with what is held in it.
  if (penColour_ == colour && penWidth_ == width && penStyle_ == style) return;
  Flush();
  QPen pen(ColorFromWindowsValue(colour), width);
  pen.setStyle(QtStyle(style));
  painter_.setPen(pen);
  penColour_ = colour;
  penWidth_ = width;
  penStyle_ = style;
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

// Brushes are set as pens are, one by one for the joints: a brush as it is stays.
void QPainterCanvas::SetBrush(std::uint32_t colour) {
  if (brush_ == colour) return;
  painter_.setBrush(ColorFromWindowsValue(colour));
  brush_ = colour;
}

void QPainterCanvas::ClearBrush() {
  if (brush_ == NoBrush) return;
  painter_.setBrush(Qt::NoBrush);
  brush_ = NoBrush;
}

void QPainterCanvas::SetFont(const std::string& family, int pixels, bool italic) {
  // The texts held are written in the font they were given in.
  if (!heldTexts_.empty()) Flush();
  QFont font(QString::fromStdString(family));
  font.setPixelSize(std::max(1, pixels));
  font.setItalic(italic);
  painter_.setFont(font);
  widths_.clear();
  recentWidths_.fill({nullptr, 0.0});
  laidOut_.clear();
  recentTexts_.fill({nullptr, nullptr});
  ascent_.reset();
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
  // A rectangle filled in its pen's colour on a picture in memory (the joints of a model, thousands
  // of them) is written straight, as the painter would draw it.
  if (batches_ && painter_.brush().style() == Qt::SolidPattern &&
      painter_.brush().color().rgba64() == painter_.pen().color().rgba64()) {
    const std::optional<QRgb> colour = ThinLineColour(painter_);
    if (colour && WriteSolidRectangle(*static_cast<QImage*>(painter_.device()), left, top, right, bottom, *colour))
      return;
  }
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

QPainterCanvas::LaidText& QPainterCanvas::LaidOut(const std::string& text) {
  for (std::size_t k = 0; k < RecentTexts && recentTexts_[k].first != nullptr; ++k) {
    if (*recentTexts_[k].first != text) continue;
    // The one found moves to the front.
    const auto found = recentTexts_[k];
    std::move_backward(recentTexts_.begin(), recentTexts_.begin() + static_cast<std::ptrdiff_t>(k),
                       recentTexts_.begin() + static_cast<std::ptrdiff_t>(k) + 1);
    recentTexts_[0] = found;
    return *found.second;
  }
  const auto [at, added] = laidOut_.try_emplace(text);
  std::move_backward(recentTexts_.begin(), recentTexts_.end() - 1, recentTexts_.end());
  recentTexts_[0] = {&at->first, &at->second};
  if (added) {
    at->second.shown = QString::fromStdString(text);
    // The box of the glyphs from the baseline, moved to the top left the text is drawn from.
    const QFontMetricsF metrics(painter_.font());
    at->second.ink = metrics.boundingRect(at->second.shown)
                         .translated(0, metrics.ascent())
                         .adjusted(-InkMargin, -InkMargin, InkMargin, InkMargin);
  }
  return at->second;
}

double QPainterCanvas::Ascent() {
  if (!ascent_) ascent_ = QFontMetricsF(painter_.font()).ascent();
  return *ascent_;
}

namespace {

// The least and greatest x of the convex polygon between the rows y0 and y1 (y0 < y1), from its
// edges cut to that band; false when it does not reach the band.
bool ExtentInBand(const QPolygonF& polygon, double y0, double y1, double& low, double& high) {
  bool found = false;
  const auto take = [&](double x) {
    low = found ? std::min(low, x) : x;
    high = found ? std::max(high, x) : x;
    found = true;
  };
  for (qsizetype k = 0; k < polygon.size(); ++k) {
    QPointF a = polygon[k], b = polygon[(k + 1) % polygon.size()];
    if (a.y() > b.y()) std::swap(a, b);
    if (b.y() < y0 || a.y() > y1) continue;
    if (a.y() == b.y()) {
      take(a.x());
      take(b.x());
      continue;
    }
    const auto xAt = [&](double y) { return a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()); };
    take(xAt(std::max(a.y(), y0)));
    take(xAt(std::min(b.y(), y1)));
  }
  return found;
}

// Whether blending the colour over itself, with any coverage, gives the colour again: so it does
// for parts that are full or none, whatever arithmetic the blend takes.
bool BlendsIntoItself(QRgb colour) {
  for (const int part : {qRed(colour), qGreen(colour), qBlue(colour)})
    if (part != 0 && part != 255) return false;
  return true;
}

}  // namespace

namespace {

// Places of one text within a pixel kept at most.
constexpr std::size_t InkPlacesAtMost = 64;

}  // namespace

QPainterCanvas::InkRows QPainterCanvas::InkRowsFor(const QRectF& box, const InkPlace& place) {
  // The box turned about the top left at its place within its pixel; every pixel whose square it
  // reaches.
  const QPolygonF ink = QTransform::fromTranslate(place.x, place.y).rotate(-place.escapement / 10.0).map(QPolygonF(box));
  const QRectF bounds = ink.boundingRect();
  InkRows rows;
  rows.first = static_cast<int>(std::floor(bounds.top()));
  const int last = static_cast<int>(std::floor(bounds.bottom()));
  for (int row = rows.first; row <= last; ++row) {
    double low = 0.0, high = 0.0;
    if (!ExtentInBand(ink, row, row + 1.0, low, high)) {
      rows.columns.emplace_back(0, 0);
      continue;
    }
    rows.columns.emplace_back(static_cast<int>(std::floor(low)), static_cast<int>(std::floor(high)) + 1);
  }
  bool any = false;
  for (const auto& [first, last] : rows.columns) {
    if (first >= last) continue;
    rows.left = any ? std::min(rows.left, first) : first;
    rows.right = any ? std::max(rows.right, last) : last;
    any = true;
  }
  return rows;
}

const QPainterCanvas::InkRows& QPainterCanvas::InkRowsOf(LaidText& laid, const InkPlace& place) {
  auto& kept = laid.inkRows;
  if (laid.lastInkRows < kept.size() && kept[laid.lastInkRows].first == place) return kept[laid.lastInkRows].second;
  for (std::size_t k = 0; k < kept.size(); ++k) {
    if (!(kept[k].first == place)) continue;
    laid.lastInkRows = k;
    return kept[k].second;
  }
  if (kept.size() >= InkPlacesAtMost) kept.clear();
  kept.emplace_back(place, InkRowsFor(laid.ink, place));
  laid.lastInkRows = kept.size() - 1;
  FindGlyphColumns(laid, place, kept.back().second);
  return kept.back().second;
}

void QPainterCanvas::FindGlyphColumns(LaidText& laid, const InkPlace& place, InkRows& rows) {
  const QRgb colour = painter_.pen().color().rgba();
  // Only for the texts held in the pen's colour, which are tried before they are drawn.
  if (rows.left >= rows.right || rows.columns.empty() || heldTextColour_ != colour) return;
  // The rows and columns with a margin: the pixel (x, y) of the picture of its own is the text's
  // pixel of row rows.first + y - Margin and column rows.left + x - Margin from its top left's. On a
  // ground of the opposite colour any glyph pixel of any coverage changes some part of it.
  constexpr int Margin = 2;
  const int count = static_cast<int>(rows.columns.size());
  const int wide = rows.right - rows.left + 2 * Margin, high = count + 2 * Margin;
  const QRgb ground = (colour ^ 0x00FFFFFFU) | 0xFF000000U;
  QImage own(wide, high, static_cast<const QImage*>(painter_.device())->format());
  own.fill(ground);
  {
    QPainter painter(&own);
    painter.setFont(painter_.font());
    painter.setPen(painter_.pen());
    painter.setRenderHints(painter_.renderHints());
    DrawLaid(painter, laid, place.x + Margin - rows.left, place.y + Margin - rows.first, place.escapement);
  }
  // Each pixel touched, and a pixel around it: the text at another whole pixel may have its glyphs
  // placed a fraction of a pixel apart. Glyphs at the edge may reach beyond: the rows stay whole.
  std::vector<std::uint8_t> touched(static_cast<std::size_t>(wide) * static_cast<std::size_t>(high), 0);
  for (int y = 0; y < high; ++y) {
    const auto* pixels = reinterpret_cast<const QRgb*>(own.constScanLine(y));
    for (int x = 0; x < wide; ++x) {
      if (pixels[x] == ground) continue;
      if (x == 0 || y == 0 || x == wide - 1 || y == high - 1) return;
      for (int v = y - 1; v <= y + 1; ++v)
        for (int u = x - 1; u <= x + 1; ++u)
          touched[static_cast<std::size_t>(v) * static_cast<std::size_t>(wide) + static_cast<std::size_t>(u)] = 1;
    }
  }
  std::vector<std::vector<std::pair<int, int>>> glyphs(rows.columns.size());
  for (int y = 0; y < high; ++y) {
    const std::uint8_t* row = touched.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(wide);
    for (int x = 0; x < wide;) {
      if (row[x] == 0) {
        ++x;
        continue;
      }
      const int from = x;
      while (x < wide && row[x] != 0) ++x;
      // A glyph pixel outside the rows' own columns: the rows stay whole.
      const int k = y - Margin;
      if (k < 0 || k >= count) return;
      const int first = rows.left + from - Margin, last = rows.left + x - Margin;
      const auto [rowFirst, rowLast] = rows.columns[static_cast<std::size_t>(k)];
      if (first < rowFirst || last > rowLast) return;
      glyphs[static_cast<std::size_t>(k)].emplace_back(first, last);
    }
  }
  rows.glyphColumns = std::move(glyphs);
}

bool QPainterCanvas::LeavesPictureAsItIs(LaidText& laid, double x, double y, int escapement, QRgb colour) {
  return LeavesPictureAsItIs(InkRowsOf(laid, {escapement, x - std::floor(x), y - std::floor(y)}), x, y, colour,
                             squaresKnown_);
}

bool QPainterCanvas::LeavesPictureAsItIs(const InkRows& rows, double x, double y, QRgb colour,
                                         std::vector<std::uint8_t>& squaresKnown) const {
  if (!squaresNotAll_.empty() && OnSquaresAllOfColour(rows, x, y)) return true;
  const double column = std::floor(x), row = std::floor(y);
  const auto* image = static_cast<const QImage*>(painter_.device());
  const int width = image->width(), height = image->height();
  const qsizetype stride = image->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
  const auto* bits = reinterpret_cast<const QRgb*>(image->constBits());
  // Whether the pixels [left, right) of row y are all the colour, without a branch per pixel.
  const auto all = [&](int y, int left, int right) {
    const QRgb* pixels = bits + y * stride;
    QRgb differs = 0;
    for (int x = left; x < right; ++x) differs |= pixels[x] ^ colour;
    return differs == 0;
  };
  // Whether the square at (across, down) is all the colour, its pixels read once.
  const auto squareAll = [&](int across, int down) {
    std::uint8_t& known = squaresKnown[static_cast<std::size_t>(down) * static_cast<std::size_t>(squaresAcross_) +
                                        static_cast<std::size_t>(across)];
    if (known == 0) {
      const int left = across * KnownSquareSide, right = std::min(width, left + KnownSquareSide);
      const int top = down * KnownSquareSide, bottom = std::min(height, top + KnownSquareSide);
      bool whole = true;
      for (int y = top; y < bottom && whole; ++y) whole = all(y, left, right);
      known = whole ? 1 : 2;
    }
    return known == 1;
  };
  const int left0 = static_cast<int>(column), top = static_cast<int>(row) + rows.first;
  const int count = static_cast<int>(rows.columns.size());
  // A row of squares at a time: the squares its rows of the text reach, each known all the colour
  // or, where not, the rows' own pixels in it.
  for (int r = std::max(0, -top); r < count && top + r < height;) {
    const int down = (top + r) / KnownSquareSide;
    const int end = std::min(count, (down + 1) * KnownSquareSide - top);
    int left = width, right = 0;
    for (int k = r; k < end; ++k) {
      const auto [first, last] = rows.columns[static_cast<std::size_t>(k)];
      if (first >= last) continue;
      left = std::min(left, std::max(0, left0 + first));
      right = std::max(right, std::min(width, left0 + last));
    }
    for (int across = left / KnownSquareSide; across * KnownSquareSide < right; ++across) {
      if (squareAll(across, down)) continue;
      const int squareLeft = across * KnownSquareSide, squareRight = squareLeft + KnownSquareSide;
      const auto allOf = [&](int k, int first, int last) {
        const int from = std::max({0, squareLeft, left0 + first});
        const int to = std::min({width, squareRight, left0 + last});
        return from >= to || all(top + k, from, to);
      };
      for (int k = r; k < end; ++k) {
        if (rows.glyphColumns.empty()) {
          const auto [first, last] = rows.columns[static_cast<std::size_t>(k)];
          if (!allOf(k, first, last)) return false;
          continue;
        }
        for (const auto& [first, last] : rows.glyphColumns[static_cast<std::size_t>(k)])
          if (!allOf(k, first, last)) return false;
      }
    }
    r = end;
  }
  return true;  // also when nothing of it lies in the picture
}

void QPainterCanvas::DrawLaid(QPainter& painter, LaidText& laid, double x, double y, int escapement) {
  if (escapement != 0) return DrawTurned(painter, laid, x, y, escapement);
  if (!laid.level) {
    laid.level.emplace();
    laid.level->setTextFormat(Qt::PlainText);
    laid.level->setText(laid.shown);
    laid.level->prepare(painter.transform(), painter.font());
  }
  painter.drawStaticText(QPointF(x, y), *laid.level);
}

void QPainterCanvas::DrawTurned(QPainter& painter, LaidText& laid, double x, double y, int escapement) {
  if (!laid.glyphsMade) {
    // The glyphs the painter shapes for the text, placed from the start of its baseline.
    QTextLayout layout(laid.shown, painter_.font());
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(std::numeric_limits<int>::max() / 2);
    layout.endLayout();
    laid.glyphs = layout.glyphRuns();
    for (QGlyphRun& run : laid.glyphs) {
      // Text written from right to left is laid out otherwise: the painter writes it itself.
      laid.glyphsServe = laid.glyphsServe && !run.isRightToLeft();
      QList<QPointF> places = run.positions();
      for (QPointF& place : places) place.ry() -= line.ascent();
      run.setPositions(places);
    }
    laid.glyphsMade = true;
  }
  if (!laid.glyphsServe) {
    painter.save();
    painter.translate(x, y);
    painter.rotate(-escapement / 10.0);
    painter.drawText(QPointF(0, Ascent()), laid.shown);
    painter.restore();
    return;
  }
  // The painter's own steps for a text drawn turned at (x, y) on its baseline at the ascent: its
  // transformation moved to the top left, turned, then moved down to the baseline.
  const QTransform kept = painter.worldTransform();
  QTransform turned = kept;
  turned.translate(x, y);
  turned.rotate(-escapement / 10.0);
  turned.translate(0, Ascent());
  painter.setWorldTransform(turned);
  for (const QGlyphRun& run : laid.glyphs) painter.drawGlyphRun(QPointF(0, 0), run);
  painter.setWorldTransform(kept);
}

void QPainterCanvas::Text(double x, double y, const std::string& text, int escapement) {
  // (x, y) is the text's top left; a text in memory is drawn from what is kept of it, the same
  // glyphs at the same places.
  if (batches_ && painter_.worldTransform().isIdentity() && !painter_.viewTransformEnabled()) {
    // Lines the painter draws itself are drawn first.
    if (!held_.empty() && !heldColour_) Flush();
    LaidText& laid = LaidOut(text);
    // A text in the colour of the lines written straight waits for them: wherever a line crosses
    // it, the pixel ends in that colour whichever comes first (the colour blended over itself stays
    // itself), so the lines of the pen are written first and the texts then in their order. Over a
    // load diagram of many members seen whole most of them then lie on pixels all of their colour,
    // or outside the picture, and would change no pixel: they are not drawn.
    const std::optional<QRgb> colour = held_.empty() ? ThinLineColour(painter_) : heldColour_;
    if (colour && BlendsIntoItself(*colour)) {
      heldTextColour_ = colour;
      heldTexts_.push_back({&laid, x, y, escapement});
      return;
    }
    DrawLaid(laid, x, y, escapement);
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
  // The widths asked for last first: a layer of many labels asks for the same one or two by turns.
  for (const auto& [measured, width] : recentWidths_)
    if (measured != nullptr && *measured == text) return width;
  auto known = widths_.find(text);
  if (known == widths_.end())
    known = widths_.emplace(text, QFontMetricsF(painter_.font()).horizontalAdvance(QString::fromStdString(text))).first;
  std::move_backward(recentWidths_.begin(), recentWidths_.end() - 1, recentWidths_.end());
  recentWidths_[0] = {&known->first, known->second};
  return known->second;
}

// On a picture in memory texts may be held (see Text): a load diagram's values come by the hundred
// thousand, and room grown one doubling at a time copies them again and again into fresh memory.
// Room for a few more: the layers drawn after (the axes' names, ...) would else take it all again.
void QPainterCanvas::ExpectTexts(std::size_t count) {
  if (batches_) heldTexts_.reserve(heldTexts_.size() + count + count / 4 + 1024);
}

void QPainterCanvas::Fill(std::uint32_t colour) {
  Flush();
  painter_.fillRect(QRect(0, 0, width_, height_), ColorFromWindowsValue(colour));
}

}  // namespace quorvat
