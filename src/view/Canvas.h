// What the view's drawing asks of a drawing surface: pens, brushes, fonts, lines, ellipses,
// rectangles, pixels and turned text. The screen, the printer, a BMP file and a DXF file each
// implement it; tests use the recording canvas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorvat {

enum class PenStyle { Solid, Dash, Dot, None };

class Canvas {
 public:
  virtual ~Canvas() = default;
  // Colours are Windows colour values (0x00BBGGRR), as the settings and model files keep them.
  virtual void SetPen(std::uint32_t colour, int width, PenStyle style) = 0;
  // Change one property of the pen and keep the others.
  virtual void SetPenColour(std::uint32_t colour) = 0;
  virtual void SetPenWidth(int width) = 0;
  virtual void SetBrush(std::uint32_t colour) = 0;
  virtual void ClearBrush() = 0;
  virtual void SetFont(const std::string& family, int pixels, bool italic) = 0;
  virtual void Line(double x1, double y1, double x2, double y2) = 0;
  virtual void Ellipse(double left, double top, double right, double bottom) = 0;
  // Filled with the brush, outlined with the pen.
  virtual void Rectangle(double left, double top, double right, double bottom) = 0;
  virtual void Pixel(double x, double y, std::uint32_t colour) = 0;
  // UTF-8 text with its top left at (x, y), turned by `escapement` tenths of a degree anticlockwise.
  virtual void Text(double x, double y, const std::string& text, int escapement) = 0;
  virtual double TextWidth(const std::string& text) = 0;
  // Fills the whole surface.
  virtual void Fill(std::uint32_t colour) = 0;
  // About `count` texts are coming: a canvas that keeps texts may make room for them at once.
  virtual void ExpectTexts(std::size_t count) { (void)count; }
};

}  // namespace quorvat
