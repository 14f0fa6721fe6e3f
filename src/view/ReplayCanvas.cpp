// A canvas that keeps what is drawn on it and draws it again in order.
#include "view/ReplayCanvas.h"

#include <cassert>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>

#include "core/HeapReuse.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"

namespace quorvat {

namespace {

// True only for values inside the int32 range with no fraction: 3.0 is whole, 3.5 and 3e10 are
// not, and NaN fails every comparison.
bool Whole(double value) {
  return value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max() &&
         value == static_cast<double>(static_cast<std::int32_t>(value));
}

// The canvases' blocks, taken from the system a large page at a time and kept for the next canvas:
// a load diagram of the largest models records tens of megabytes on its drawing threads for every
// picture.
constexpr std::size_t BlockBytes = std::size_t{256} << 10;
// Each 2 MiB chunk holds eight 256 KiB blocks.
constexpr std::size_t ChunkBytes = std::size_t{2} << 20;

class BlockPool {
 public:
  // A free block is taken under the lock; when none is left, a new chunk is mapped outside the
  // lock so other threads are not held, its first block returned and the other seven added to the
  // free list. Blocks are never given back to the system.
  std::byte* Take() {
    {
      const std::lock_guard<std::mutex> lock(guard_);
      if (!free_.empty()) {
        std::byte* block = free_.back();
        free_.pop_back();
        return block;
      }
    }
    auto* chunk = static_cast<std::byte*>(MapLargePageMemory(ChunkBytes));
    // A failed mapping surfaces as std::bad_alloc, like a failed new.
    if (chunk == nullptr) throw std::bad_alloc();
    const std::lock_guard<std::mutex> lock(guard_);
    for (std::size_t at = BlockBytes; at < ChunkBytes; at += BlockBytes) free_.push_back(chunk + at);
    return chunk;
  }
  // Returned blocks keep their old bytes; Room starts each taken block at used 0, so those bytes
  // are only overwritten, never read.
  void Give(const std::vector<std::byte*>& blocks) {
    const std::lock_guard<std::mutex> lock(guard_);
    free_.insert(free_.end(), blocks.begin(), blocks.end());
  }

 private:
  std::mutex guard_;
  std::vector<std::byte*> free_;
};

// A function-local static is built on first use, and C++ makes that first construction
// thread-safe.
BlockPool& Pool() {
  static BlockPool pool;
  return pool;
}

// A Head (a kind byte and a uint32 count) pads to 8 bytes, and a whole line takes 16, so every
// head and double stays 8-byte aligned within its block.
constexpr std::size_t HeadBytes = 8;
constexpr std::size_t LineBytes = 4 * sizeof(std::int32_t);
static_assert(sizeof(double) == HeadBytes && LineBytes % alignof(double) == 0);

}  // namespace

// Every block goes back to the pool for the next canvas; texts and the index are freed as usual.
ReplayCanvas::~ReplayCanvas() {
  std::vector<std::byte*> blocks;
  blocks.reserve(blocks_.size());
  for (const Block& block : blocks_) blocks.push_back(block.data);
  Pool().Give(blocks);
}

// The largest step, a head with four doubles, is 40 bytes, so a step never spans two blocks; a
// full block's tail stays unused, which DrawOn respects by stopping at `used`. A new block ends
// the current line run, whose head stays in the old block.
std::byte* ReplayCanvas::Room(std::size_t bytes) {
  assert(bytes <= BlockBytes);
  if (blocks_.empty() || blocks_.back().used + bytes > BlockBytes) {
    blocks_.push_back({Pool().Take(), 0});
    wholeLines_ = nullptr;
  }
  Block& block = blocks_.back();
  std::byte* at = block.data + block.used;
  block.used += bytes;
  return at;
}

// Every value, colours and text indices included, is kept as a double; a uint32 colour and an int
// width convert exactly.
void ReplayCanvas::Add(Kind kind, std::initializer_list<double> values) {
  static_assert(sizeof(Head) == HeadBytes);
  std::byte* at = Room(HeadBytes + values.size() * sizeof(double));
  ::new (at) Head{kind, static_cast<std::uint32_t>(values.size())};
  if (values.size() > 0) std::memcpy(at + HeadBytes, values.begin(), values.size() * sizeof(double));
  // Any other step ends a run of whole lines, so a later line starts a new run and the order of
  // steps is kept.
  wholeLines_ = nullptr;
}

// Repeated texts share one index: try_emplace offers texts_.size() as the value, which is taken
// only for a new text, so "12" written three times is stored once.
double ReplayCanvas::TextIndex(const std::string& text) {
  const auto [at, added] = textIndex_.try_emplace(text, texts_.size());
  if (added) texts_.push_back(text);
  return static_cast<double>(at->second);
}

// A full SetPen is always kept and makes both colour and width known for the checks that follow;
// the style is not tracked.
void ReplayCanvas::SetPen(std::uint32_t colour, int width, PenStyle style) {
  Add(Kind::Pen, {static_cast<double>(colour), static_cast<double>(width), static_cast<double>(style)});
  penKnown_ = widthKnown_ = true;
  penColour_ = colour;
  penWidth_ = width;
}

void ReplayCanvas::SetPenColour(std::uint32_t colour) {
  if (penKnown_ && penColour_ == colour) return;
  Add(Kind::PenColour, {static_cast<double>(colour)});
  penKnown_ = true;
  penColour_ = colour;
}

void ReplayCanvas::SetPenWidth(int width) {
  if (widthKnown_ && penWidth_ == width) return;
  Add(Kind::PenWidth, {static_cast<double>(width)});
  widthKnown_ = true;
  penWidth_ = width;
}

// A brush is always kept; it only clears noBrush_, so a later ClearBrush is kept again.
void ReplayCanvas::SetBrush(std::uint32_t colour) {
  Add(Kind::Brush, {static_cast<double>(colour)});
  noBrush_ = false;
}

void ReplayCanvas::ClearBrush() {
  if (noBrush_) return;
  Add(Kind::NoBrush, {});
  noBrush_ = true;
}

// The family is kept as a text index too, in the same `texts_` as the written texts.
void ReplayCanvas::SetFont(const std::string& family, int pixels, bool italic) {
  Add(Kind::Font, {TextIndex(family), static_cast<double>(pixels), italic ? 1.0 : 0.0});
}

void ReplayCanvas::Line(double x1, double y1, double x2, double y2) {
  // A line off whole pixels is a plain step of four doubles, 40 bytes, against 16 bytes for each
  // line in a run.
  if (!(Whole(x1) && Whole(y1) && Whole(x2) && Whole(y2))) return Add(Kind::Line, {x1, y1, x2, y2});
  // Most lines run between whole pixels: a run of them is one step, each line half the room.
  const std::int32_t line[4] = {static_cast<std::int32_t>(x1), static_cast<std::int32_t>(y1),
                                static_cast<std::int32_t>(x2), static_cast<std::int32_t>(y2)};
  // A line joins the run only if it fits in the current block; otherwise Room would start a new
  // block and the run's count would cover bytes that are not there. At used = BlockBytes - 8 the
  // 16 bytes do not fit, so a new run starts in a new block.
  if (wholeLines_ != nullptr && blocks_.back().used + LineBytes <= BlockBytes) {
    std::memcpy(Room(LineBytes), line, LineBytes);
    ++wholeLines_->count;
    return;
  }
  std::byte* at = Room(HeadBytes + LineBytes);
  // The run's count starts at 1, and wholeLines_ points at it in place so later lines can raise
  // it.
  wholeLines_ = ::new (at) Head{Kind::WholeLines, 1};
  std::memcpy(at + HeadBytes, line, LineBytes);
}

void ReplayCanvas::Ellipse(double left, double top, double right, double bottom) {
  Add(Kind::Ellipse, {left, top, right, bottom});
}

void ReplayCanvas::Rectangle(double left, double top, double right, double bottom) {
  Add(Kind::Rectangle, {left, top, right, bottom});
}

void ReplayCanvas::Pixel(double x, double y, std::uint32_t colour) {
  Add(Kind::Pixel, {x, y, static_cast<double>(colour)});
}

void ReplayCanvas::Text(double x, double y, const std::string& text, int escapement) {
  Add(Kind::Text, {TextIndex(text), x, y, static_cast<double>(escapement)});
  // Counts every Text call, repeats included, unlike `texts_`.
  ++textCount_;
}

// Returning zero leaves each text at the anchor OutText was given; the real width is measured in
// DrawOn.
double ReplayCanvas::TextWidth(const std::string&) { return 0.0; }

void ReplayCanvas::Fill(std::uint32_t colour) { Add(Kind::Fill, {static_cast<double>(colour)}); }

// Walks the blocks in order, decodes each head and replays the step on `canvas`; screen texts go
// through OutScreenText with a cached width, other targets through OutText with the context.
void ReplayCanvas::DrawOn(RenderContext& context, Canvas& canvas) const {
  const auto colour = [](double value) { return static_cast<std::uint32_t>(value); };
  const auto text = [this](double index) -> const std::string& { return texts_[static_cast<std::size_t>(index)]; };
  // The width of each text in the canvas's present font, measured when first written (a load
  // diagram writes a few texts tens of thousands of times) and again after a change of font.
  const bool screen = context.OutputTarget == OutputScreen;
  std::vector<double> widths;
  std::vector<std::uint8_t> measured;
  const auto width = [&](double index) {
    const auto at = static_cast<std::size_t>(index);
    // The caches are sized on the first width asked for, to cover every recorded text.
    if (measured.size() < texts_.size()) {
      measured.resize(texts_.size(), 0);
      widths.resize(texts_.size(), 0.0);
    }
    // Each text is measured at most once per font, so one written ten thousand times under one
    // font costs a single TextWidth call.
    if (measured[at] == 0) {
      widths[at] = canvas.TextWidth(texts_[at]);
      measured[at] = 1;
    }
    return widths[at];
  };
  for (const Block& block : blocks_) {
    for (const std::byte* at = block.data; at < block.data + block.used;) {
      Head step;
      std::memcpy(&step, at, sizeof step);
      at += HeadBytes;
      // A run's lines follow its head as `count` groups of four int32 values, 16 bytes each.
      if (step.kind == Kind::WholeLines) {
        for (std::uint32_t n = 0; n < step.count; ++n, at += LineBytes) {
          std::int32_t line[4];
          std::memcpy(line, at, LineBytes);
          canvas.Line(line[0], line[1], line[2], line[3]);
        }
        continue;
      }
      double v[4];
      assert(step.count <= 4);
      // Only the step's own values are copied, none for NoBrush; each case reads only the values
      // its kind wrote.
      std::memcpy(v, at, step.count * sizeof(double));
      at += step.count * sizeof(double);
      switch (step.kind) {
        case Kind::Pen: canvas.SetPen(colour(v[0]), static_cast<int>(v[1]), static_cast<PenStyle>(static_cast<int>(v[2]))); break;
        case Kind::PenColour: canvas.SetPenColour(colour(v[0])); break;
        case Kind::PenWidth: canvas.SetPenWidth(static_cast<int>(v[0])); break;
        case Kind::Brush: canvas.SetBrush(colour(v[0])); break;
        case Kind::NoBrush: canvas.ClearBrush(); break;
        case Kind::Font:
          canvas.SetFont(text(v[0]), static_cast<int>(v[1]), v[2] != 0.0);
          // A font change voids every cached width, so each text is measured again in the new
          // font.
          measured.assign(measured.size(), 0);
          break;
        case Kind::Line: canvas.Line(v[0], v[1], v[2], v[3]); break;
        case Kind::Ellipse: canvas.Ellipse(v[0], v[1], v[2], v[3]); break;
        case Kind::Rectangle: canvas.Rectangle(v[0], v[1], v[2], v[3]); break;
        case Kind::Pixel: canvas.Pixel(v[0], v[1], colour(v[2])); break;
        case Kind::Text:
          // The top centre OutText was given: with no width it wrote it as it is.
          assert(v[1] == static_cast<int>(v[1]) && v[2] == static_cast<int>(v[2]));
          // Only the screen uses the cached width; DXF and printer output go through OutText,
          // which takes the context's target.
          if (screen)
            OutScreenText(canvas, static_cast<int>(v[1]), static_cast<int>(v[2]), text(v[0]), static_cast<int>(v[3]),
                          width(v[0]));
          else
            OutText(context, canvas, static_cast<int>(v[1]), static_cast<int>(v[2]), text(v[0]), static_cast<int>(v[3]));
          break;
        case Kind::Fill: canvas.Fill(colour(v[0])); break;
        // Runs are handled before the switch; the case keeps the switch covering every Kind.
        case Kind::WholeLines: break;
      }
    }
  }
}

}  // namespace quorvat
