// The canvas of the view's drawing over a QPainter (screen back buffer, printer, BMP picture).
#pragma once

#include <QLineF>
#include <QPainter>
#include <QStaticText>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "view/Canvas.h"

namespace quorvat {

class QPainterCanvas : public Canvas {
 public:
  // `painter` draws on a surface of `width` x `height` pixels and outlives the canvas.
  QPainterCanvas(QPainter& painter, int width, int height);
  // Draws the lines still held back.
  ~QPainterCanvas() override;
  QPainterCanvas(const QPainterCanvas&) = delete;
  QPainterCanvas& operator=(const QPainterCanvas&) = delete;

  // Draws the lines held back now (the destructor does it too). On a picture in memory, lines in
  // the same pen are handed to the painter together: a load diagram has hundreds of thousands of
  // them, and one painter call per line costs more than drawing them; thin solid lines are written
  // straight into the picture, as the painter would draw them. Any change of the pen and anything
  // else drawn first draws the held lines, so the picture is the same as line by line.
  void Flush();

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
  void Hold(const QLineF& line);
  // A text laid out once in the present font, and the box its glyphs' pixels lie in from the
  // text's top left, a margin around it.
  struct LaidText {
    QStaticText text;
    QRectF ink;
  };
  const LaidText& LaidOut(const std::string& text);
  // True when a text whose glyphs lie in `ink` (picture pixels) would leave the picture as it is:
  // it lies wholly outside it, or every pixel there is already `colour` (the text's colour,
  // blended over itself, stays itself).
  bool LeavesPictureAsItIs(const QRectF& ink, QRgb colour) const;

  QPainter& painter_;
  int width_;
  int height_;
  // Printers and widgets are drawn on line by line: a page must have everything before the painter
  // ends, which the caller may do while this canvas lives.
  bool batches_;
  std::vector<QLineF> held_;
  // The colour the held lines are written in straight into the picture; none when the painter
  // draws them (taken as the first of them is held: only a flush or a change of pen alters it).
  std::optional<QRgb> heldColour_;
  // The pen's colour and width as last set through this canvas (nothing before the first).
  std::optional<std::uint32_t> penColour_;
  std::optional<int> penWidth_;
  // Widths of the texts measured in the present font: a load diagram writes the same few values
  // thousands of times, and each measurement shapes the text anew.
  std::unordered_map<std::string, double> widths_;
  // Level texts on a picture in memory, laid out in the present font: a load diagram with its
  // values writes the same few numbers tens of thousands of times, and laying a text out (shaping
  // it) costs many times more than drawing its glyphs.
  std::unordered_map<std::string, LaidText> laidOut_;
};

}  // namespace quorvat
