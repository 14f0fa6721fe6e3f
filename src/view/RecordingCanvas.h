// A canvas that records what is drawn on it, one line of text per call, for tests.
#pragma once

#include <string>
#include <vector>

#include "view/Canvas.h"

namespace quorvat {

class RecordingCanvas : public Canvas {
 public:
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
  void Text(double x, double y, const std::string& text, int escapement) override;
  // Every character counts as `CharacterWidth` pixels.
  double TextWidth(const std::string& text) override;
  void Fill(std::uint32_t colour) override;

  static constexpr double CharacterWidth = 6.0;

  // The calls, e.g. "pen 255 1 solid", "line 10 20 30 40" (coordinates rounded to whole pixels).
  const std::vector<std::string>& Calls() const { return calls_; }
  // The calls that start with `kind` ("line", "rect", ...).
  std::vector<std::string> CallsOf(const std::string& kind) const;

 private:
  std::vector<std::string> calls_;
};

}  // namespace quorvat
