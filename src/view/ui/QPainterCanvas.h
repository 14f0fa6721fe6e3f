// The canvas of the view's drawing over a QPainter (screen back buffer, printer, BMP picture).
#pragma once

#include <QGlyphRun>
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QStaticText>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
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

  // Draws the lines and texts held back now (the destructor does it too). On a picture in memory,
  // lines in the same pen are handed to the painter together: a load diagram has hundreds of
  // thousands of them, and one painter call per line costs more than drawing them; thin solid lines
  // are written straight into the picture, as the painter would draw them. Texts in the colour of
  // such lines wait for the lines of their pen and are then written in their order (see Text). Any
  // change of the pen and anything else drawn first draws what is held, so the picture is the same
  // as line by line and text by text.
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
  void ExpectTexts(std::size_t count) override;

 private:
  void Hold(const QLineF& line);
  // Writes or draws the lines held, and leaves the texts held.
  void FlushLines();
  // The pixels a text may touch, row by row, its top left at a place within a pixel: for the rows
  // from `first` below the row of the top left's pixel, the columns [left, right) from its column.
  struct InkRows {
    int first = 0;
    std::vector<std::pair<int, int>> columns;
    // The columns of all the rows together: [left, right), empty when left >= right.
    int left = 0;
    int right = 0;
    // Where found, the pixels the glyphs themselves may touch in each of those rows, as runs of
    // columns [first, last) (none in a row they miss): fewer than the rows' whole columns.
    std::vector<std::vector<std::pair<int, int>>> glyphColumns;
  };
  // An angle and a place within a pixel, which the pixels a text may touch follow.
  struct InkPlace {
    int escapement;
    double x;
    double y;
    bool operator==(const InkPlace&) const = default;
  };
  // A text laid out once in the present font: for a level text its layout, for a turned one its
  // glyphs and their places from the start of its baseline as the painter places them (made when
  // the text is first turned); and the pixels it may touch at each angle it was drawn at.
  struct LaidText {
    QString shown;
    std::optional<QStaticText> level;
    QRectF ink;  // the box of its glyphs from its top left, a margin around it
    QList<QGlyphRun> glyphs;
    bool glyphsMade = false;
    bool glyphsServe = true;  // false: the painter lays the turned text out itself (right to left)
    // Kept for the few angles and places within a pixel a picture draws the text at (labels along
    // the members stand on whole pixels), and forgotten when they grow beyond a few; looked up from
    // the one found last, which a run of labels along members of one direction finds at once.
    std::vector<std::pair<InkPlace, InkRows>> inkRows;
    std::size_t lastInkRows = 0;
  };
  // A text held until the lines held are written.
  struct HeldText {
    LaidText* laid;
    double x;
    double y;
    int escapement;
  };
  static std::vector<HeldText>& SpareHeldTexts();
  LaidText& LaidOut(const std::string& text);
  const InkRows& InkRowsOf(LaidText& laid, const InkPlace& place);
  static InkRows InkRowsFor(const QRectF& box, const InkPlace& place);
  // Finds the rows' glyph columns of the text at the place by drawing it there on a picture of its
  // own in the present font and pen; leaves them none when the glyphs reach beyond the rows.
  void FindGlyphColumns(LaidText& laid, const InkPlace& place, InkRows& rows);
  // Draws a text of the present font with its top left at (x, y), turned by `escapement`: level
  // from its layout, turned from its kept glyphs, as the painter draws the text itself.
  void DrawLaid(LaidText& laid, double x, double y, int escapement) { DrawLaid(painter_, laid, x, y, escapement); }
  // The same with `painter`, of the same font and pen, on a picture of the same format.
  void DrawLaid(QPainter& painter, LaidText& laid, double x, double y, int escapement);
  void DrawTurned(QPainter& painter, LaidText& laid, double x, double y, int escapement);
  // The font's ascent, measured once per font.
  double Ascent();
  // True when the text would leave the picture as it is: it lies wholly outside it, or every
  // pixel it may touch is already `colour`, the text's (a colour whose every part is full or none,
  // blended over itself, stays itself).
  bool LeavesPictureAsItIs(LaidText& laid, double x, double y, int escapement, QRgb colour);
  // The same for a text that may touch `rows` from the pixel of (x, y); `squaresKnown` keeps which
  // squares of the picture were found all of the colour, which not.
  bool LeavesPictureAsItIs(const InkRows& rows, double x, double y, QRgb colour,
                           std::vector<std::uint8_t>& squaresKnown) const;
  // Which of the texts held leave the picture as it is now, found on the free cores; none when
  // there are few.
  std::vector<std::uint8_t> TextsLeavingPictureAsItIs();
  // Finds for every square of the picture whether it is all `colour` (squaresKnown_) and counts
  // the squares that are not, summed from the top left (squaresNotAll_).
  void KnowSquares(QRgb colour);
  // True when every square the rows reach from the pixel of (x, y) was all the colour when the
  // squares were found (the text then leaves the picture as it is); false tells nothing.
  bool OnSquaresAllOfColour(const InkRows& rows, double x, double y) const;

  QPainter& painter_;
  int width_;
  int height_;
  // Printers and widgets are drawn on line by line: a page must have everything before the painter
  // ends, which the caller may do while this canvas lives.
  bool batches_;
  std::vector<QLineF> held_;
  // Lines written straight held at most before they are written.
  std::size_t heldStraightAtMost_ = 0;
  // The colour the held lines are written in straight into the picture; none when the painter
  // draws them (taken as the first of them is held: only a flush or a change of pen alters it).
  std::optional<QRgb> heldColour_;
  // The pen's colour and width as last set through this canvas (nothing before the first).
  std::optional<std::uint32_t> penColour_;
  std::optional<int> penWidth_;
  std::optional<PenStyle> penStyle_;
  // The brush as last set through this canvas: its colour, NoBrush when cleared, nothing before
  // the first.
  static constexpr std::int64_t NoBrush = -1;
  std::optional<std::int64_t> brush_;
  // Widths of the texts measured in the present font: a load diagram writes the same few values
  // thousands of times, and each measurement shapes the text anew.
  std::unordered_map<std::string, double> widths_;
  // The texts measured that were asked for last, newest first (forgotten with widths_).
  std::array<std::pair<const std::string*, double>, 2> recentWidths_{};
  // Texts on a picture in memory, laid out in the present font: a load diagram writes the same few
  // labels tens of thousands of times, and laying a text out (shaping it) costs many times more
  // than drawing its glyphs.
  std::unordered_map<std::string, LaidText> laidOut_;
  // The texts laid out that were asked for last, newest first: a load diagram asks for the same two
  // or three labels by turns (forgotten with laidOut_).
  static constexpr std::size_t RecentTexts = 4;
  std::array<std::pair<const std::string*, LaidText*>, RecentTexts> recentTexts_{};
  std::optional<double> ascent_;
  // Texts waiting for the lines held (in the colour they are written in), in their order.
  std::vector<HeldText> heldTexts_;
  std::optional<QRgb> heldTextColour_;
  // While the texts held are drawn: which squares of the picture are known to be all of their
  // colour (and so stay, since only texts of that colour are drawn meanwhile), which not yet.
  std::vector<std::uint8_t> squaresKnown_;
  int squaresAcross_ = 0;
  int squaresDown_ = 0;
  // The squares not all of the colour above and left of each corner of the squares: (squaresDown_
  // + 1) rows of (squaresAcross_ + 1).
  std::vector<std::uint32_t> squaresNotAll_;
};

}  // namespace quorvat
