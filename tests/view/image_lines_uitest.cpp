// Lines written straight into a picture must be the painter's lines, pixel for pixel: at fractional,
// half-pixel and integer ends, in every direction, cut by the edges, far outside and of no length.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "view/ui/ImageLines.h"

namespace quorvat {
namespace {

constexpr int Width = 64;
constexpr int Height = 48;

struct PenCase {
  const char* what;
  QImage::Format format;
  int width;
  Qt::PenCapStyle cap;
};

const PenCase Pens[] = {{"width 1", QImage::Format_RGB32, 1, Qt::SquareCap},
                        {"width 0", QImage::Format_RGB32, 0, Qt::SquareCap},
                        {"round ends", QImage::Format_RGB32, 1, Qt::RoundCap},
                        {"premultiplied", QImage::Format_ARGB32_Premultiplied, 1, Qt::SquareCap}};

const QColor LineColour(0x30, 0xC0, 0x90);

// The line as the painter draws it, and as it is written.
std::pair<QImage, QImage> BothWays(const PenCase& pen, const QLineF& line) {
  QImage drawn(Width, Height, pen.format), written(Width, Height, pen.format);
  drawn.fill(Qt::black);
  written.fill(Qt::black);
  QPen qpen(LineColour, pen.width);
  qpen.setCapStyle(pen.cap);
  {
    QPainter painter(&drawn);
    painter.setPen(qpen);
    painter.drawLine(line);
  }
  QPainter painter(&written);
  painter.setPen(qpen);
  const std::optional<QRgb> colour = ThinLineColour(painter);
  EXPECT_TRUE(colour.has_value()) << pen.what;
  if (colour) WriteThinLines(written, &line, 1, *colour);
  return {drawn, written};
}

void ExpectSame(const PenCase& pen, const QLineF& line) {
  const auto [drawn, written] = BothWays(pen, line);
  EXPECT_EQ(drawn, written) << pen.what << ": (" << line.x1() << ", " << line.y1() << ") – (" << line.x2() << ", "
                            << line.y2() << ")";
}

TEST(ImageLines, ChosenLinesAreThePaintersLines) {
  const QLineF lines[] = {
      {3, 5, 40, 5},            {40, 5, 3, 5},                // level, both ways
      {7, 2, 7, 30},            {7, 30, 7, 2},                // upright, both ways
      {2, 2, 30, 30},           {30, 2, 2, 30},               // diagonals
      {2.5, 3.5, 20.5, 9.5},    {20.5, 9.5, 2.5, 3.5},        // ends on half pixels
      {1.49, 1.51, 1.51, 22.49}, {0.3, 0.7, 0.6, 0.2},        // nearly upright; shorter than a pixel
      {10, 10, 10, 10},         {10.2, 10.4, 10.2, 10.4},     // points
      {-0.5, -0.5, -0.5, -0.5}, {Width - 0.5, Height - 0.5, Width - 0.5, Height - 0.5},
      {Width - 0.4, 3, Width - 0.4, 3},                       // a point rounding off the picture
      {-20, 10, 90, 30},        {30, -15, 35, 70},            // through the picture
      {-20, -20, 100, 80},      {100, 80, -20, -20},          // through two corners
      {-5, 60, -1, 70},         {70, -3, 90, -10},            // wholly outside
      {-1e7, 20, 1e7, 21},      {12, -3e9, 13, 4e9},          // far outside
      {0, -1, Width, -1},       {0, Height, Width, Height},    // along the cut lines
      {Width + 0.7, 4, -0.7, 4}, {5, Height + 1.2, 5, -1.2}};
  for (const PenCase& pen : Pens)
    for (const QLineF& line : lines) ExpectSame(pen, line);
}

TEST(ImageLines, RandomLinesAreThePaintersLines) {
  std::mt19937 random(131);
  std::uniform_real_distribution<double> x(-25, Width + 25), y(-25, Height + 25), shortStep(-4, 4);
  std::uniform_int_distribution<int> half(-30, 2 * Width + 30);
  for (const PenCase& pen : Pens)
    for (int n = 0; n < 6000; ++n) {
      QLineF line;
      switch (n % 4) {
        case 0: line = QLineF(x(random), y(random), x(random), y(random)); break;
        case 1: {  // short, as load arrows are
          const double x1 = x(random), y1 = y(random);
          line = QLineF(x1, y1, x1 + shortStep(random), y1 + shortStep(random));
          break;
        }
        case 2:  // on half and whole pixels
          line = QLineF(half(random) / 2.0, half(random) / 2.0, half(random) / 2.0, half(random) / 2.0);
          break;
        default: {  // nearly level or upright
          const double x1 = x(random), y1 = y(random), d = shortStep(random) / 8;
          line = n % 8 == 3 ? QLineF(x1, y1, x(random), y1 + d) : QLineF(x1, y1, x1 + d, y(random));
        }
      }
      const auto [drawn, written] = BothWays(pen, line);
      ASSERT_EQ(drawn, written) << pen.what << ": (" << line.x1() << ", " << line.y1() << ") – (" << line.x2()
                                << ", " << line.y2() << ")";
    }
}

// Many lines written at once, as a load diagram's, some given again soon or long after (more lines
// apart than are remembered, and across the ranges the free cores take): the painter's picture of
// them all, each line by its own pixels (they cover a tenth of the picture).
TEST(ImageLines, LinesGivenAgainInOneWritingAreThePaintersLines) {
  constexpr int Wide = 800, High = 600;
  std::mt19937 random(165);
  std::uniform_int_distribution<int> x(-10, Wide + 10), y(-10, High + 10), step(-5, 5);
  std::uniform_int_distribution<std::size_t> back(1, 12000);
  std::vector<QLineF> lines;
  for (int n = 0; n < 14000; ++n) {
    const double x1 = x(random) + (n % 5 == 0 ? 0.5 : 0.0), y1 = y(random);
    lines.emplace_back(x1, y1, x1 + step(random), y1 + step(random));
    if (n % 3 == 0) lines.push_back(lines[lines.size() - 1 - std::min(lines.size() - 1, n % 2 == 0 ? 4 : back(random))]);
  }
  QImage drawn(Wide, High, QImage::Format_RGB32), written(Wide, High, QImage::Format_RGB32);
  drawn.fill(Qt::black);
  written.fill(Qt::black);
  {
    QPainter painter(&drawn);
    painter.setPen(QPen(LineColour, 1));
    for (const QLineF& line : lines) painter.drawLine(line);
  }
  WriteThinLines(written, lines.data(), lines.size(), LineColour.rgba());
  EXPECT_EQ(drawn, written);
}

// Lines are written only where the painter would draw them in the same way.
TEST(ImageLines, OnlyPlainPensOnPlainPicturesAreWritten) {
  const struct {
    const char* what;
    QImage::Format format;
    std::function<void(QPainter&)> setUp;
    bool written;
  } cases[] = {
      {"plain", QImage::Format_RGB32, [](QPainter&) {}, true},
      {"width 0", QImage::Format_RGB32, [](QPainter& p) { p.setPen(QPen(Qt::red, 0)); }, true},
      {"not premultiplied", QImage::Format_ARGB32, [](QPainter&) {}, false},
      {"16-bit", QImage::Format_RGB16, [](QPainter&) {}, false},
      {"smoothed", QImage::Format_RGB32, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }, false},
      {"moved", QImage::Format_RGB32, [](QPainter& p) { p.translate(1, 0); }, false},
      {"clipped", QImage::Format_RGB32, [](QPainter& p) { p.setClipRect(0, 0, 10, 10); }, false},
      {"xor", QImage::Format_RGB32, [](QPainter& p) { p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); },
       false},
      {"half opacity", QImage::Format_RGB32, [](QPainter& p) { p.setOpacity(0.5); }, false},
      {"dashed", QImage::Format_RGB32, [](QPainter& p) { p.setPen(QPen(Qt::red, 1, Qt::DashLine)); }, false},
      {"two wide", QImage::Format_RGB32, [](QPainter& p) { p.setPen(QPen(Qt::red, 2)); }, false},
      {"see-through", QImage::Format_RGB32, [](QPainter& p) { p.setPen(QPen(QColor(255, 0, 0, 128), 1)); }, false},
      {"flat ends", QImage::Format_RGB32,
       [](QPainter& p) {
         QPen pen(Qt::red, 1);
         pen.setCapStyle(Qt::FlatCap);
         p.setPen(pen);
       },
       false},
  };
  for (const auto& c : cases) {
    QImage image(Width, Height, c.format);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 1));
    c.setUp(painter);
    EXPECT_EQ(ThinLineColour(painter).has_value(), c.written) << c.what;
  }
  QPainter idle;
  EXPECT_FALSE(ThinLineColour(idle).has_value());
}

}  // namespace
}  // namespace quorvat
