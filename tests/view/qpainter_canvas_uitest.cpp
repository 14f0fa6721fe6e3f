// The QPainter canvas holds lines back and hands them to the painter together, or writes thin solid
// ones straight into a picture in memory: the picture must be exactly the one the painter draws
// call by call, whatever the pen and whatever else is drawn between the lines.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <optional>
#include <functional>
#include <random>
#include <tuple>
#include <vector>

#include "view/ui/QPainterCanvas.h"

namespace quorvat {
namespace {

using CanvasStep = std::function<void(Canvas&)>;

constexpr int Width = 320;
constexpr int Height = 240;

// The picture of the steps; `byPainter` draws everything held after every step, with a clip of the
// whole picture, under which the painter draws every line itself: the painter's picture line by line.
QImage Draw(const std::vector<CanvasStep>& steps, bool byPainter) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  if (byPainter) painter.setClipRect(0, 0, Width, Height);
  {
    QPainterCanvas canvas(painter, Width, Height);
    canvas.SetFont("DejaVu Sans", 11, true);
    for (const CanvasStep& step : steps) {
      step(canvas);
      if (byPainter) canvas.Flush();
    }
  }
  painter.end();
  return image;
}

// Lines of every sort: long and short, of one point, crossing each other and leaving the picture,
// with whole and fractional ends.
std::vector<CanvasStep> Lines(std::mt19937& random, int count) {
  std::uniform_int_distribution<int> x(-40, Width + 40), y(-40, Height + 40), shortStep(-3, 3), quarters(0, 3);
  std::vector<CanvasStep> steps;
  for (int n = 0; n < count; ++n) {
    const double fraction = n % 2 == 0 ? 0.0 : quarters(random) / 4.0 + 0.1;
    const double x1 = x(random) + fraction, y1 = y(random) - fraction;
    const bool isShort = n % 3 == 0;
    const double x2 = isShort ? x1 + shortStep(random) : x(random);
    const double y2 = isShort ? y1 + shortStep(random) + fraction : y(random);
    steps.push_back([=](Canvas& c) { c.Line(x1, y1, x2, y2); });
  }
  return steps;
}

TEST(QPainterCanvas, HeldLinesGiveThePictureOfLineByLineInEveryPen) {
  const struct {
    const char* what;
    std::uint32_t colour;
    int width;
    PenStyle style;
  } pens[] = {{"solid", 0x00FFFF, 1, PenStyle::Solid}, {"dashed", 0x0000FF, 1, PenStyle::Dash},
              {"dotted", 0xFFFFFF, 1, PenStyle::Dot},  {"two wide", 0x00FF00, 2, PenStyle::Solid},
              {"four wide", 0xFF0000, 4, PenStyle::Solid}, {"none", 0xFFFFFF, 1, PenStyle::None}};
  std::mt19937 random(38);
  for (const auto& pen : pens) {
    std::vector<CanvasStep> steps{[&pen](Canvas& c) { c.SetPen(pen.colour, pen.width, pen.style); }};
    // More lines than the canvas holds at once.
    const std::vector<CanvasStep> lines = Lines(random, 5000);
    steps.insert(steps.end(), lines.begin(), lines.end());
    const QImage together = Draw(steps, false);
    EXPECT_EQ(together, Draw(steps, true)) << pen.what;
  }
}

TEST(QPainterCanvas, WhatIsDrawnBetweenTheLinesKeepsItsPlace) {
  std::mt19937 random(83);
  std::vector<CanvasStep> steps{[](Canvas& c) { c.SetPen(0x00FFFF, 1, PenStyle::Solid); }};
  const auto add = [&steps](const std::vector<CanvasStep>& more) { steps.insert(steps.end(), more.begin(), more.end()); };
  add(Lines(random, 200));
  // Level texts among thin lines of their colour (held across the texts), then among wide ones
  // (drawn by the painter before each text): texts over texts, lines through texts.
  std::uniform_int_distribution<int> x(-10, Width), y(-10, Height);
  const char* const values[] = {"12.5", "-2", "0.75", "3"};
  for (const int width : {1, 3}) {
    add({[width](Canvas& c) { c.SetPenWidth(width); }});
    for (int n = 0; n < 40; ++n) {
      const double at = x(random) + (n % 4) * 0.25, down = y(random) + (n % 3) * 0.5;
      const char* value = values[n % 4];
      add({[at, down, value](Canvas& c) { c.Text(at, down, value, 0); }});
      add(Lines(random, 10));
    }
  }
  add({[](Canvas& c) { c.SetPenWidth(1); }});
  // A rectangle in the pen's colour, written straight, among lines and texts held in that colour.
  add(Lines(random, 20));
  add({[](Canvas& c) { c.Text(110, 70, "12.5", 0); }, [](Canvas& c) { c.SetBrush(0x00FFFF); },
       [](Canvas& c) { c.Rectangle(100, 60, 160, 110); }, [](Canvas& c) { c.Text(150, 100, "-2", 0); }});
  add(Lines(random, 20));
  // Each of these lies over the lines before it and under those after it.
  add({[](Canvas& c) { c.SetBrush(0x202020); }, [](Canvas& c) { c.Rectangle(20, 20, 200, 150); }});
  add(Lines(random, 200));
  add({[](Canvas& c) { c.SetPenColour(0x0000FF); }});
  add(Lines(random, 200));
  add({[](Canvas& c) { c.SetPenWidth(3); }});
  add(Lines(random, 100));
  add({[](Canvas& c) { c.SetPenWidth(1); }, [](Canvas& c) { c.ClearBrush(); },
       [](Canvas& c) { c.Ellipse(60, 40, 260, 200); }, [](Canvas& c) { c.Text(30, 30, "12.5", 300); }});
  add(Lines(random, 200));
  add({[](Canvas& c) { c.Pixel(100, 100, 0xFFFFFF); }, [](Canvas& c) { c.SetBrush(0x00FF00); },
       [](Canvas& c) { c.SetFont("DejaVu Sans", 14, false); }});
  add(Lines(random, 200));
  add({[](Canvas& c) { c.Fill(0x000080); }});
  add(Lines(random, 100));

  const QImage together = Draw(steps, false);
  EXPECT_EQ(together, Draw(steps, true));
  // The steps drew something.
  EXPECT_NE(together, Draw({}, false));
}

// A load diagram draws the same arrow at a joint once for each beam that meets there. Lines given
// again, soon or long after (more lines apart than are held at once), across texts held in their
// colour, a rectangle drawn over them and a change of the pen, give the painter's picture.
TEST(QPainterCanvas, LinesGivenAgainGiveThePaintersPicture) {
  std::mt19937 random(165);
  const std::vector<CanvasStep> lines = Lines(random, 40000);
  std::uniform_int_distribution<std::size_t> back(1, 30000);
  std::vector<CanvasStep> steps{[](Canvas& c) { c.SetPen(0x00FFFF, 1, PenStyle::Solid); }};
  for (std::size_t n = 0; n < lines.size(); ++n) {
    steps.push_back(lines[n]);
    if (n % 3 == 0) steps.push_back(lines[n - std::min(n, n % 2 == 0 ? n % 7 : back(random))]);
    if (n % 5000 == 2500) steps.push_back([](Canvas& c) { c.Text(100, 80, "-2", 0); });
    if (n == 20000)
      steps.insert(steps.end(), {[](Canvas& c) { c.SetBrush(0x800000); }, [](Canvas& c) { c.Rectangle(40, 30, 250, 200); }});
  }
  steps.push_back([](Canvas& c) { c.SetPenColour(0xFFFFFF); });
  steps.insert(steps.end(), lines.begin(), lines.begin() + 5000);
  const QImage together = Draw(steps, false);
  EXPECT_EQ(together, Draw(steps, true));
}

}  // namespace
}  // namespace quorvat

namespace quorvat {
namespace {

// A text with its top left at (x, y), turned by `angle` tenths of a degree anticlockwise.
struct Label {
  double x, y;
  int angle;
  const char* text;
};
struct LabelFont {
  int pixels;
  bool italic;
  std::uint32_t colour;
};

// The labels in each font in turn over a patch of yellow, the pen's first colour, drawn through the
// canvas or by the painter text by text; `lowered`: each label lowered by the font's size.
QImage LabelPicture(const std::vector<Label>& labels, const std::vector<LabelFont>& fonts, const QRect& patch,
                    bool lowered, bool byPainter) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.fillRect(patch, QColor(255, 255, 0));
  QPainterCanvas canvas(painter, Width, Height);
  canvas.SetPen(0x00FFFF, 1, PenStyle::Solid);
  for (const LabelFont& font : fonts) {
    canvas.SetFont("DejaVu Sans", font.pixels, font.italic);
    canvas.SetPenColour(font.colour);
    for (const Label& label : labels) {
      const double y = label.y + (lowered ? font.pixels : 0);
      if (!byPainter) {
        canvas.Text(label.x, y, label.text, label.angle);
        continue;
      }
      painter.save();
      painter.translate(label.x, y);
      if (label.angle != 0) painter.rotate(-label.angle / 10.0);
      painter.drawText(QPointF(0, QFontMetricsF(painter.font()).ascent()), QString::fromUtf8(label.text));
      painter.restore();
    }
  }
  return image;
}

QImage PatchOnly(const QRect& patch) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter(&image).fillRect(patch, QColor(255, 255, 0));
  return image;
}

// A level text on a picture in memory is drawn from a layout kept per text and font: the picture is
// the one the painter writes text by text, at whole and fractional places, in two fonts; texts over a
// patch of their own colour, across its edge, across the picture's edge and wholly outside it too.
TEST(QPainterCanvas, KeptTextLayoutsWriteWhatThePainterWrites) {
  const std::vector<Label> labels = {
      {10, 10, 0, "12.5"},   {40.25, 30.5, 0, "-2"}, {80.75, 50.1, 0, "12.5"}, {5, 200.5, 0, "3.14"},
      {150.5, 90, 0, "-2"},  {300, 230, 0, "12.5"},  {-6.5, 120, 0, "0.5"},    {200.5, 110.25, 0, "12.5"},
      {226, 100, 0, "-2"},   {190, 150.5, 0, "0.75"}, {-60, 10, 0, "12.5"},    {330, 10, 0, "-2"},
      {10, 260, 0, "0.5"},   {120, -30, 0, "3.14"},  {250, 228, 0, "12.5"}};
  const std::vector<LabelFont> fonts = {{11, false, 0x00FFFF}, {16, true, 0x00FFFF}};
  const QRect patch(180, 100, 60, 70);
  const QImage kept = LabelPicture(labels, fonts, patch, true, false);
  EXPECT_EQ(kept, LabelPicture(labels, fonts, patch, true, true));
  EXPECT_NE(kept, PatchOnly(patch));
}

// A turned text on a picture in memory is drawn from the glyphs kept per text and font, and not at
// all where every pixel it could touch is already its colour: the picture is the one the painter
// writes turned text by turned text, at every angle a member can stand at on the screen, at whole
// and fractional places, in three fonts and two colours, over a patch of its own colour and across
// its edges, across the picture's edge and wholly outside it, and overlapping each other.
TEST(QPainterCanvas, TurnedTextsWriteWhatThePainterWrites) {
  std::mt19937 random(124);
  std::uniform_real_distribution<double> x(-40, Width + 10), y(-40, Height + 10), fraction(0, 1);
  const char* const texts[] = {"Z=-1.1", "X=2.5 Y=-1 Z=-1.1", "-2", "Tĩnh tải"};
  std::vector<Label> labels;
  for (int angle = -900; angle <= 900; angle += 13) {
    for (int n = 0; n < 3; ++n) {
      const double at = std::floor(x(random)) + (n == 0 ? 0.0 : fraction(random));
      const double down = std::floor(y(random)) + (n == 0 ? 0.0 : fraction(random));
      labels.push_back({at, down, angle == 0 ? 1 : angle, texts[labels.size() % 4]});
    }
  }
  // Many over one another on the patch of the pen's colour and around it, as a model seen whole.
  for (int n = 0; n < 300; ++n) {
    labels.push_back({150 + 90 * fraction(random), 90 + 90 * fraction(random), n % 2 == 0 ? 900 : -304, texts[0]});
  }
  // The last in a colour of half shades, which blended over itself may change: no text waits.
  const std::vector<LabelFont> fonts = {{11, true, 0x00FFFF}, {16, false, 0x00FFFF}, {9, true, 0x3080C0}};
  const QRect patch(160, 100, 60, 70);
  const QImage kept = LabelPicture(labels, fonts, patch, false, false);
  EXPECT_EQ(kept, LabelPicture(labels, fonts, patch, false, true));
  EXPECT_NE(kept, PatchOnly(patch));
}

// A load diagram seen whole holds tens of thousands of labels, most of them over pixels all of their
// colour already: with that many held the canvas finds the picture's squares of the colour at once
// (and on several threads when cores are free). The picture is still the painter's text by text:
// labels wholly on the patch, across its edges and corners, across the picture's edge and outside
// it, level and turned, at whole pixels as the members' labels stand and at fractions, a few texts
// by turns and runs of one text.
TEST(QPainterCanvas, ManyLabelsOverThePatchWriteWhatThePainterWrites) {
  std::mt19937 random(142);
  std::uniform_real_distribution<double> x(-30, Width + 5), y(-30, Height + 5), fraction(0, 1);
  std::uniform_real_distribution<double> onPatchX(60, 230), onPatchY(40, 180);
  const char* const texts[] = {"2", "Z=-1", "-1.5", "X=1 Z=-1", "2"};
  const int angles[] = {0, 0, 900, -304, 1};
  std::vector<Label> labels;
  for (int n = 0; n < 4600; ++n) {
    const bool onPatch = n % 3 != 0;
    const double at = std::floor(onPatch ? onPatchX(random) : x(random)) + (n % 7 == 0 ? fraction(random) : 0.0);
    const double down = std::floor(onPatch ? onPatchY(random) : y(random)) + (n % 11 == 0 ? fraction(random) : 0.0);
    // Runs of one text and angle, then a few by turns.
    const std::size_t which = n % 1000 < 300 ? 1 : static_cast<std::size_t>(n % 5);
    labels.push_back({at, down, angles[which], texts[which]});
  }
  const std::vector<LabelFont> fonts = {{11, false, 0x00FFFF}};
  const QRect patch(50, 30, 220, 180);
  const QImage kept = LabelPicture(labels, fonts, patch, false, false);
  EXPECT_EQ(kept, LabelPicture(labels, fonts, patch, false, true));
  EXPECT_NE(kept, PatchOnly(patch));
}

// Over a load diagram the labels' boxes often reach a pixel of another colour while their glyphs
// lie on pixels of their own: a label is tried by the pixels its glyphs touch. Over a field of the
// pen's colour with single dark pixels scattered in it (a label's box holds one or two), labels level
// and turned, at whole pixels and fractions, in two sizes, give the painter's picture text by text.
TEST(QPainterCanvas, LabelsOverAFieldWithDarkPixelsWriteWhatThePainterWrites) {
  std::mt19937 random(165);
  std::uniform_int_distribution<int> spot(0, Width * Height - 1);
  std::uniform_real_distribution<double> x(-20, Width), y(-20, Height), fraction(0, 1);
  std::vector<QPoint> dark;
  for (int n = 0; n < Width * Height / 300; ++n) dark.emplace_back(spot(random) % Width, spot(random) / Width);
  const char* const texts[] = {"Z=-1.1", "-2", "X=1 Z=-1"};
  const int angles[] = {0, 900, -304, 302, 1};
  std::vector<std::tuple<double, double, int, const char*>> labels;
  for (int n = 0; n < 1500; ++n) {
    const bool whole = n % 2 == 0;
    labels.emplace_back(std::floor(x(random)) + (whole ? 0.0 : fraction(random)),
                        std::floor(y(random)) + (whole ? 0.0 : fraction(random)), angles[n % 5], texts[n % 3]);
  }
  const auto picture = [&](bool byPainter) {
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 0));
    for (const QPoint& p : dark) image.setPixel(p, qRgb(0, 0, 0));
    QPainter painter(&image);
    QPainterCanvas canvas(painter, Width, Height);
    canvas.SetPen(0x00FFFF, 1, PenStyle::Solid);
    for (const int pixels : {11, 15}) {
      canvas.SetFont("DejaVu Sans", pixels, pixels == 11);
      for (const auto& [at, down, angle, text] : labels) {
        if (!byPainter) {
          canvas.Text(at, down, text, angle);
          continue;
        }
        painter.save();
        painter.translate(at, down);
        painter.rotate(-angle / 10.0);
        painter.drawText(QPointF(0, QFontMetricsF(painter.font()).ascent()), QString::fromUtf8(text));
        painter.restore();
      }
    }
    return image;
  };
  const QImage kept = picture(false);
  EXPECT_EQ(kept, picture(true));
  // Some labels changed pixels: the dark ones they cover.
  std::size_t stillDark = 0;
  for (const QPoint& p : dark) stillDark += kept.pixel(p) == qRgb(0, 0, 0) ? 1 : 0;
  EXPECT_LT(stillDark, dark.size());
}

// Widths are kept per font: a new font measures again.
TEST(QPainterCanvas, TextWidthsFollowTheFont) {
  QImage image(Width, Height, QImage::Format_RGB32);
  QPainter painter(&image);
  QPainterCanvas canvas(painter, Width, Height);
  canvas.SetFont("DejaVu Sans", 10, false);
  const double small = canvas.TextWidth("12.5");
  EXPECT_GT(small, 0.0);
  EXPECT_EQ(canvas.TextWidth("12.5"), small);
  canvas.SetFont("DejaVu Sans", 30, false);
  EXPECT_GT(canvas.TextWidth("12.5"), 2 * small);
  EXPECT_LT(canvas.TextWidth("1"), canvas.TextWidth("12.5"));
}

}  // namespace
}  // namespace quorvat

namespace quorvat {
namespace {

constexpr int SmallWidth = 40;
constexpr int SmallHeight = 30;

// A rectangle as the canvas is given it: two corners, in any order.
struct Corners {
  double left, top, right, bottom;
};

// Whether the two pictures hold the same bytes, alpha of RGB32 pixels included.
bool SameBytes(const QImage& a, const QImage& b) {
  if (a.size() != b.size() || a.format() != b.format()) return false;
  const auto rowBytes = static_cast<std::size_t>(a.width()) * 4;
  for (int y = 0; y < a.height(); ++y)
    if (std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0) return false;
  return true;
}

struct RectanglePen {
  const char* what;
  QPen pen;  // the painter's pen before the canvas sets the colour and width
  std::uint32_t colour;
  int width;
  PenStyle style;
  std::optional<std::uint32_t> brush;  // none: no brush
};

// Each rectangle drawn alone over a background through the canvas and by the painter's own
// drawRect in the same pen and brush: the pictures must hold the same bytes.
void ExpectRectanglesAsThePainterDraws(QImage::Format format, const RectanglePen& setting,
                                       const std::vector<Corners>& rectangles) {
  QImage throughCanvas(SmallWidth, SmallHeight, format), byPainter(SmallWidth, SmallHeight, format);
  QPainter canvasPainter(&throughCanvas), painter(&byPainter);
  canvasPainter.setPen(setting.pen);
  QPainterCanvas canvas(canvasPainter, SmallWidth, SmallHeight);
  if (setting.style == PenStyle::Solid) {
    // Keeps the painter's caps and joins.
    canvas.SetPenColour(setting.colour);
    canvas.SetPenWidth(setting.width);
  } else {
    canvas.SetPen(setting.colour, setting.width, setting.style);
  }
  if (setting.brush)
    canvas.SetBrush(*setting.brush);
  else
    canvas.ClearBrush();
  painter.setPen(canvasPainter.pen());
  painter.setBrush(canvasPainter.brush());
  const QColor background(40, 0, 80);
  int differing = 0;
  for (const Corners& r : rectangles) {
    canvasPainter.fillRect(throughCanvas.rect(), background);
    painter.fillRect(byPainter.rect(), background);
    canvas.Rectangle(r.left, r.top, r.right, r.bottom);
    painter.drawRect(QRectF(QPointF(r.left, r.top), QPointF(r.right, r.bottom)));
    if (SameBytes(throughCanvas, byPainter)) continue;
    if (++differing <= 5)
      ADD_FAILURE() << setting.what << " on format " << format << ": (" << r.left << ", " << r.top << ") - ("
                    << r.right << ", " << r.bottom << ")";
  }
  EXPECT_EQ(differing, 0) << setting.what << " on format " << format;
}

// Rectangles of whole pixels, of sides -3 to 12 either way (corners in either order, none wide or
// high), across every edge and corner of the picture, wholly outside it, inside it, and over it.
std::vector<Corners> WholePixelRectangles() {
  std::vector<int> across, down;
  for (const int edge : {0, SmallWidth})
    for (const int step : {-14, -7, -3, -2, -1, 0, 1, 3}) across.push_back(edge + step);
  for (const int edge : {0, SmallHeight})
    for (const int step : {-14, -7, -3, -2, -1, 0, 1, 3}) down.push_back(edge + step);
  across.push_back(SmallWidth / 2);
  down.push_back(SmallHeight / 2);
  std::vector<Corners> rectangles;
  for (const int x : across)
    for (const int y : down)
      for (int w = -3; w <= 12; ++w)
        for (int h = -3; h <= 12; ++h) rectangles.push_back({double(x), double(y), double(x + w), double(y + h)});
  rectangles.push_back({-8000, -8000, 8000, 8000});
  rectangles.push_back({5, 3, 8000, 8000});
  rectangles.push_back({-1, -1, SmallWidth, SmallHeight});
  rectangles.push_back({SmallWidth - 1, SmallHeight - 1, 0, 0});
  return rectangles;
}

// A joint of the model view is a rectangle whose brush is the pen's colour; on a picture in memory
// its pixels are written straight, and must be the painter's to the byte, with any end the pen may
// have, in both 32-bit formats.
TEST(QPainterCanvas, RectanglesInThePensColourGiveThePaintersPixels) {
  const std::vector<Corners> rectangles = WholePixelRectangles();
  const RectanglePen pens[] = {
      {"width 1", QPen(), 0x00FFFF, 1, PenStyle::Solid, 0x00FFFF},
      {"width 0", QPen(), 0xFFFFFF, 0, PenStyle::Solid, 0xFFFFFF},
      {"width 1, round ends, mitred", QPen(Qt::white, 1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin), 0x0000FF, 1,
       PenStyle::Solid, 0x0000FF},
      {"width 0, round ends, rounded joins", QPen(Qt::white, 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), 0x00FF00,
       0, PenStyle::Solid, 0x00FF00},
  };
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const RectanglePen& pen : pens) ExpectRectanglesAsThePainterDraws(format, pen, rectangles);
}

// Any other pen or brush, or a corner off the whole pixels or far beyond the picture, is drawn by
// the painter.
TEST(QPainterCanvas, OtherRectanglesAreThePaintersToo) {
  const std::vector<Corners> wholePixels = {{5, 4, 30, 22}, {-3, -2, 12, 9}, {30, 22, 5, 4}};
  const RectanglePen pens[] = {
      {"a brush of another colour", QPen(), 0x00FFFF, 1, PenStyle::Solid, 0x0000FF},
      {"no brush", QPen(), 0x00FFFF, 1, PenStyle::Solid, std::nullopt},
      {"no brush, black pen", QPen(), 0x000000, 1, PenStyle::Solid, std::nullopt},
      {"dashed", QPen(), 0x00FFFF, 1, PenStyle::Dash, 0x00FFFF},
      {"dotted", QPen(), 0x00FFFF, 0, PenStyle::Dot, 0x00FFFF},
      {"no pen", QPen(), 0x00FFFF, 1, PenStyle::None, 0x00FFFF},
      {"two wide", QPen(), 0x00FFFF, 2, PenStyle::Solid, 0x00FFFF},
      {"flat ends", QPen(Qt::white, 1, Qt::SolidLine, Qt::FlatCap), 0x00FFFF, 1, PenStyle::Solid, 0x00FFFF},
  };
  for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
    for (const RectanglePen& pen : pens) ExpectRectanglesAsThePainterDraws(format, pen, wholePixels);
  const RectanglePen inItsColour = {"brush of the pen's colour", QPen(), 0x00FFFF, 1, PenStyle::Solid, 0x00FFFF};
  ExpectRectanglesAsThePainterDraws(QImage::Format_RGB32, inItsColour,
                                    {{5.5, 4.25, 30.5, 22}, {5, 4.75, 29.75, 21.5}, {7.5, 6.5, 7.5, 6.5}, {-0.5, 2, 9, 12},
                                     {5, 3, 100000, 20}, {3, 2, 9, 1e12}});
}

}  // namespace
}  // namespace quorvat
