// The canvas of the view's drawing over a QPainter (screen back buffer, printer, BMP picture).
#pragma once

#include <QPainter>

#include "view/Canvas.h"

namespace quorvat {

class QPainterCanvas : public Canvas {
 public:
  // `painter` draws on a surface of `width` x `height` pixels and outlives the canvas.
  QPainterCanvas(QPainter& painter, int width, int height);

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
  double TextWidth(const std::string& text) override;
  void Fill(std::uint32_t colour) override;

 private:
  QPainter& painter_;
  int width_;
  int height_;
};

}  // namespace quorvat
