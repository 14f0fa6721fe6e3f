// Thin lines written straight into a 32-bit picture in memory, with the raster engine's arithmetic:
// the line cut to the picture and a pixel around it in floating point, its ends then taken to 26.6
// fixed point and stretched by half a pixel, the pixels walked along the longer axis with a 16.16
// step across it, one pixel for every pixel centre passed.
#include "view/ui/ImageLines.h"

#include <QPaintDevice>
#include <QPen>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/WorkThreads.h"

namespace quorvat {

namespace {

// Pictures larger than this are left to the painter: the 16.16 positions across a line must stay
// within an int.
constexpr int LargestSide = 8192;
// Lines written at once on the free cores when there are this many (a load diagram of a large
// model writes hundreds of thousands in one colour), on as many threads at most.
constexpr std::size_t ThreadedLinesAtLeast = 16384;
constexpr int LineThreadsAtMost = 4;

// The picture the lines go into.
struct Target {
  std::uint32_t* pixels;
  std::ptrdiff_t stride;
  int width;
  int height;
  std::uint32_t colour;

  void Put(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    PutInside(x, y);
  }
  void PutInside(int x, int y) const {
    // Lines written at once on several threads may share a pixel; they write the same colour.
    std::atomic_ref<std::uint32_t>(pixels[y * stride + x]).store(colour, std::memory_order_relaxed);
  }
};

// Cuts the line to low <= a <= high along one axis, moving the other axis `b` with it; false when
// nothing of it is left.
bool CutAlong(double& a1, double& b1, double& a2, double& b2, double low, double high) {
  if (a1 < low) {
    if (a2 <= low) return false;
    b1 += (b2 - b1) / (a2 - a1) * (low - a1);
    a1 = low;
  } else if (a1 > high) {
    if (a2 >= high) return false;
    b1 += (b2 - b1) / (a2 - a1) * (high - a1);
    a1 = high;
  }
  if (a2 < low) {
    b2 += (b2 - b1) / (a2 - a1) * (low - a2);
    a2 = low;
  } else if (a2 > high) {
    b2 += (b2 - b1) / (a2 - a1) * (high - a2);
    a2 = high;
  }
  return true;
}

// Cuts the line in floating point a pixel beyond the picture's edges (only pixels inside are
// written), across x first; the order of the cuts and of the arithmetic is the painter's, so the
// fixed-point ends come out the same.
bool Cut(double& x1, double& y1, double& x2, double& y2, const Target& t) {
  return CutAlong(x1, y1, x2, y2, -1.0, t.width + 1.0) && CutAlong(y1, x1, y2, x2, -1.0, t.height + 1.0);
}

// A coordinate in 26.6 fixed point, cut towards zero.
int Fixed6(double value) { return static_cast<int>(value * 64.0); }

// Walks a line given in 26.6 fixed point along its longer axis `a` (x, or y when `Steep`), the
// other axis `b` following in 16.16.
template <bool Steep>
void Walk(const Target& t, int a1, int b1, int a2, int b2) {
  if (a1 > a2) {
    std::swap(a1, a2);
    std::swap(b1, b2);
  }
  const int step = static_cast<int>(static_cast<std::int64_t>(b2 - b1) * 65536 / (a2 - a1));
  int b = b1 * 1024;
  // Square and round ends reach half a pixel beyond each end point.
  a1 -= 32;
  a2 += 32;
  b -= step >> 1;
  int a = (a1 + 32) >> 6;
  const int last = (a2 + 32) >> 6;
  if (a == last) return;
  const int toward = step > 0 ? 32 : 0;
  b += (((a << 6) + toward - a1) * step) >> 6;
  // Across, the line moves one way only: its first and last pixels bound it. A line wholly inside
  // the picture (nearly every one) is written without a test per pixel.
  const std::int64_t acrossFirst = b >> 16;
  const std::int64_t acrossLast = (b + static_cast<std::int64_t>(step) * (last - 1 - a)) >> 16;
  const int alongSize = Steep ? t.height : t.width, acrossSize = Steep ? t.width : t.height;
  const bool inside = a >= 0 && last <= alongSize && std::min(acrossFirst, acrossLast) >= 0 &&
                      std::max(acrossFirst, acrossLast) < acrossSize;
  const auto walk = [&](auto put) {
    do {
      if constexpr (Steep)
        put(b >> 16, a);
      else
        put(a, b >> 16);
      b += step;
    } while (++a < last);
  };
  if (inside)
    walk([&t](int x, int y) { t.PutInside(x, y); });
  else
    walk([&t](int x, int y) { t.Put(x, y); });
}

void WriteLine(const Target& t, const QLineF& line) {
  double x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // A line whose ends (nearly) meet is its rounded point.
  if (line.p1() == line.p2()) {
    if (std::abs(x1) < LargestSide && std::abs(y1) < LargestSide) t.Put(qRound(x1), qRound(y1));
    return;
  }
  if (!Cut(x1, y1, x2, y2, t)) return;
  const int fx1 = Fixed6(x1), fy1 = Fixed6(y1), fx2 = Fixed6(x2), fy2 = Fixed6(y2);
  const int dx = std::abs(fx2 - fx1), dy = std::abs(fy2 - fy1);
  if (dx < dy)
    Walk<true>(t, fy1, fx1, fy2, fx2);
  else if (dx != 0)
    Walk<false>(t, fx1, fy1, fx2, fy2);
}

// The lines of a range written last, in slots by a hash of their ends: a line whose slot holds
// an earlier line of the same range with the very same ends is written already. A slot keeps the
// line's place in the range (the lines are at hand), so that the slots take little room. Each
// thread keeps its own.
constexpr int WrittenLineBits = 12;

class WrittenLines {
 public:
  // Starts a range of `lines`: the slots of the ones before no longer count.
  void Begin(const QLineF* lines) {
    lines_ = lines;
    if (slots_.empty()) slots_.resize(std::size_t{1} << WrittenLineBits);
    if (++range_ == 0) {
      for (Slot& slot : slots_) slot.range = 0;
      range_ = 1;
    }
  }
  // True when line `n` of the range was written in it already; else keeps it as written.
  bool Again(std::size_t n) {
    const QLineF& line = lines_[n];
    std::uint64_t hash = 0;
    for (const double end : {line.x1(), line.y1(), line.x2(), line.y2()})
      hash = (hash ^ std::bit_cast<std::uint64_t>(end)) * 0x9E3779B97F4A7C15ULL;
    Slot& slot = slots_[static_cast<std::size_t>(hash >> (64 - WrittenLineBits))];
    if (slot.range == range_) {
      // The very ends (not QLineF's fuzzy comparison): the same ends write the same pixels.
      const QLineF& known = lines_[slot.line];
      if (known.x1() == line.x1() && known.y1() == line.y1() && known.x2() == line.x2() && known.y2() == line.y2())
        return true;
    }
    slot = {static_cast<std::uint32_t>(n), range_};
    return false;
  }

 private:
  struct Slot {
    std::uint32_t line = 0;
    std::uint32_t range = 0;
  };
  const QLineF* lines_ = nullptr;
  std::vector<Slot> slots_;
  std::uint32_t range_ = 0;
};

}  // namespace

std::optional<QRgb> ThinLineColour(const QPainter& painter) {
  const QPaintDevice* device = painter.device();
  if (!painter.isActive() || device == nullptr || device->devType() != QInternal::Image) return std::nullopt;
  const auto* image = static_cast<const QImage*>(device);
  if (image->format() != QImage::Format_RGB32 && image->format() != QImage::Format_ARGB32_Premultiplied)
    return std::nullopt;
  if (image->devicePixelRatio() != 1.0 || image->width() > LargestSide || image->height() > LargestSide)
    return std::nullopt;
  if (!painter.combinedTransform().isIdentity() || !painter.deviceTransform().isIdentity() ||
      painter.hasClipping() || painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
      painter.testRenderHint(QPainter::Antialiasing) || painter.opacity() != 1.0)
    return std::nullopt;
  const QPen& pen = painter.pen();
  if (pen.style() != Qt::SolidLine || pen.brush().style() != Qt::SolidPattern || pen.capStyle() == Qt::FlatCap)
    return std::nullopt;
  if (pen.widthF() != 0.0 && pen.widthF() != 1.0) return std::nullopt;
  const QRgb colour = pen.color().rgba();
  if (qAlpha(colour) != 255) return std::nullopt;
  return colour;
}

void WriteThinLines(QImage& image, const QLineF* lines, std::size_t count, QRgb colour) {
  // Written where the painter writes: the picture is not detached from a copy taken meanwhile.
  auto* pixels = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image.constBits()));
  const Target target{pixels, image.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t)),
                      image.width(), image.height(), colour};
  // Every line writes the one colour: the picture is the same whichever line comes first, and many
  // lines are written on the free cores at once.
  const int threads = count >= ThreadedLinesAtLeast ? std::min(FreeCoreCount(), LineThreadsAtMost) : 1;
  ParallelFor(count, threads, [&](std::size_t begin, std::size_t end) {
    thread_local WrittenLines written;
    written.Begin(lines);
    for (std::size_t n = begin; n < end; ++n)
      if (!written.Again(n)) WriteLine(target, lines[n]);
  });
}

bool WriteSolidRectangle(QImage& image, double x1, double y1, double x2, double y2, QRgb colour) {
  const auto whole = [](double v) { return std::abs(v) <= LargestSide && std::floor(v) == v; };
  if (!whole(x1) || !whole(y1) || !whole(x2) || !whole(y2)) return false;
  const int left = static_cast<int>(std::min(x1, x2)), right = static_cast<int>(std::max(x1, x2));
  const int top = static_cast<int>(std::min(y1, y2)), bottom = static_cast<int>(std::max(y1, y2));
  // The brush fills the pixels from the one corner up to the other; the pen's outline adds the last
  // row and column, the pixel of the far corner where its edges join. A rectangle of a single
  // point has no edges and fills nothing.
  if (right < 0 || bottom < 0 || left >= image.width() || top >= image.height() || (left == right && top == bottom))
    return true;
  // Edges cut at the picture's left or top join otherwise, and the far corner may stay out: the
  // painter draws those.
  if (left < 0 || top < 0) return false;
  auto* pixels = reinterpret_cast<std::uint32_t*>(const_cast<uchar*>(image.constBits()));
  const std::ptrdiff_t stride = image.bytesPerLine() / static_cast<std::ptrdiff_t>(sizeof(std::uint32_t));
  const int last = std::min(image.width() - 1, right);
  for (int y = top; y <= std::min(image.height() - 1, bottom); ++y)
    std::fill(pixels + y * stride + left, pixels + y * stride + last + 1, colour);
  return true;
}

}  // namespace quorvat
