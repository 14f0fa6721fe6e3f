// A canvas that keeps what is drawn on it, to draw it on a screen picture's canvas later in the same
// order: a layer of many elements works them out on several threads, each share on a canvas of its
// own, and the shares are then drawn on the picture one after another. Setting the pen or brush as
// it already is here is not kept.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "view/Canvas.h"

namespace quorvat {

struct RenderContext;

class ReplayCanvas final : public Canvas {
 public:
  ReplayCanvas() = default;
  // Gives its room back for the next canvas.
  ~ReplayCanvas() override;
  ReplayCanvas(const ReplayCanvas&) = delete;
  ReplayCanvas& operator=(const ReplayCanvas&) = delete;

  void SetPen(std::uint32_t colour, int width, PenStyle style) override;
  void SetPenColour(std::uint32_t colour) override;
  void SetPenWidth(int width) override;
  void SetBrush(std::uint32_t colour) override;
  void ClearBrush() override;
  void SetFont(const std::string& family, int pixels, bool italic) override;
  void Line(double x1, double y1, double x2, double y2) override;
  void Ellipse(double left, double top, double right, double bottom) override;
  void Rectangle(double left, double top, double right, double bottom) override;
  void Pixel(double x, double y, std::uint32_t colour) override;
  // Texts are kept where OutText was asked to put their top centre: measured here they take no
  // width, and they are placed through OutText with the picture's own measure as they are drawn.
  void Text(double x, double y, const std::string& text, int escapement) override;
  double TextWidth(const std::string& text) override;
  void Fill(std::uint32_t colour) override;

  // Draws what was recorded on the screen picture's `canvas`, in order.
  void DrawOn(RenderContext& context, Canvas& canvas) const;
  // The texts recorded.
  std::size_t TextCount() const { return textCount_; }

 private:
  enum class Kind : std::uint8_t {
    Pen, PenColour, PenWidth, Brush, NoBrush, Font, Line, WholeLines, Ellipse, Rectangle, Pixel, Text, Fill
  };
  // The steps are kept one after another in blocks of a pool that outlives the canvas, so that the
  // steps of a large picture are neither copied as they grow nor written into fresh memory every
  // picture: each step is its head and then its `count` values (a text or font names its text by
  // its place among `texts_`, the first value), or for a run of lines between whole pixels `count`
  // lines of four whole pixels.
  struct Head {
    Kind kind;
    std::uint32_t count;
  };
  struct Block {
    std::byte* data;
    std::size_t used;
  };
  void Add(Kind kind, std::initializer_list<double> values);
  // Room for `bytes` more in the last block, a new block when they do not fit.
  std::byte* Room(std::size_t bytes);
  double TextIndex(const std::string& text);

  std::vector<Block> blocks_;
  // The run of whole lines the next whole line joins, while it is the last step and its block has room.
  Head* wholeLines_ = nullptr;
  // Each text once, and where it is among them.
  std::vector<std::string> texts_;
  std::unordered_map<std::string, std::size_t> textIndex_;
  // The pen and brush last set here, so that setting them again as they are is not kept.
  bool penKnown_ = false;
  std::uint32_t penColour_ = 0;
  int penWidth_ = 0;
  bool widthKnown_ = false;
  bool noBrush_ = false;
  std::size_t textCount_ = 0;
};

}  // namespace quorvat
