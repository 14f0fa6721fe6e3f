// Lines, circles, texts and joint marks on the screen, the printer or the view DXF file.
#include "view/OutputPrimitives.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

#include "core/Bien.h"
#include "core/Tcvn3.h"
#include "view/Canvas.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"
#include "view/ViewDxfFile.h"

namespace quorvat {

namespace {

// Kinds whose elements a DXF file receives (kind 0, the grid, stays on the screen).
bool WritesToDxf(const RenderContext& context) {
  assert(context.Dxf != nullptr);
  return context.DrawKind >= 1 && context.DrawKind <= 9;
}

// Thin pens for the results and the displaced shape, thick ones for the model.
int PrinterPenWidth(int drawKind) { return drawKind == 1 || drawKind == 8 || drawKind == 9 ? 2 : 4; }

}  // namespace

void OutLine(RenderContext& context, Canvas& canvas, int x1, int y1, int x2, int y2) {
  switch (context.OutputTarget) {
    case OutputDxf:
      if (WritesToDxf(context)) ViewDxfLine(*context.Dxf, ViewDxfLineLayer(context.DrawKind), x1, -y1, x2, -y2);
      return;
    case OutputPrinter:
      if (context.DrawKind != DrawKindGrid) canvas.SetPenWidth(PrinterPenWidth(context.DrawKind));
      canvas.SetPenColour(Black);
      break;
    default:
      canvas.SetPenWidth(1);
      break;
  }
  canvas.Line(x1, y1, x2, y2);
}

void OutCircle(RenderContext& context, Canvas& canvas, int x, int y, int radius) {
  if (context.OutputTarget == OutputDxf) return;
  if (context.OutputTarget == OutputPrinter) canvas.SetPenColour(Black);
  canvas.Ellipse(x - radius, y - radius, x + radius, y + radius);
}

void OutText(RenderContext& context, Canvas& canvas, int x, int y, const std::string& text, int angle) {
  if (context.OutputTarget == OutputDxf) {
    if (WritesToDxf(context))
      ViewDxfText(*context.Dxf, ViewDxfTextLayer(context.DrawKind), Utf8ToTcvn3Lossy(text), x, -y, ViewDxfTextHeight);
    return;
  }
  if (context.OutputTarget == OutputPrinter) {
    canvas.SetPenColour(Black);
    canvas.SetFont(ViewFontFamily, static_cast<int>(std::lround(PrintTextPoints * context.PixelsPerPoint)), false);
    canvas.ClearBrush();
  }
  OutScreenText(canvas, x, y, text, angle, canvas.TextWidth(text));
}

void OutScreenText(Canvas& canvas, int x, int y, const std::string& text, int angle, double width) {
  // (x, y) is the top centre: the top left lies half the text's width back along its direction.
  // Labels come by the thousand along members of a few directions, by turns (a building's columns
  // and its beams both ways): the turns of the last few angles are kept.
  struct Turn {
    int angle = 0;
    double cos = 1.0;
    double sin = 0.0;
  };
  thread_local std::array<Turn, 4> turns{};
  thread_local std::size_t nextTurn = 0;
  const Turn* turn = nullptr;
  for (const Turn& known : turns) {
    if (known.angle != angle) continue;
    turn = &known;
    break;
  }
  if (turn == nullptr) {
    const double radians = angle / 10.0 * std::numbers::pi / 180.0;
    turns[nextTurn] = {angle, std::cos(radians), std::sin(radians)};
    turn = &turns[nextTurn];
    nextTurn = (nextTurn + 1) % turns.size();
  }
  const double half = width / 2.0;
  canvas.Text(x - half * turn->cos, y + half * turn->sin, text, angle);
}

void OutJointMark(RenderContext& context, Canvas& canvas, int x1, int y1, int x2, int y2) {
  if (context.OutputTarget == OutputDxf) {
    if (context.DrawKind != DrawKindJoints) return;
    const int m = DxfJointMarkMargin;
    ViewDxfSolid(*context.Dxf, ViewDxfJointLayer, x1 - m, -(y1 + m), x2 + m, -(y1 + m), x1 - m, -(y2 - m), x2 + m,
                 -(y2 - m));
    return;
  }
  canvas.Rectangle(x1, y1, x2, y2);
}

ScreenPixel TextAnchorInside(ScreenPixel anchor, double textWidth, double textHeight, int angle, int width,
                             int height) {
  // The corners of the text's box: from its top left along the text and down across it.
  const double radians = angle / 10.0 * std::numbers::pi / 180.0;
  const double alongX = std::cos(radians), alongY = -std::sin(radians);
  const double downX = std::sin(radians), downY = std::cos(radians);
  const double left = anchor.x - textWidth / 2.0 * alongX, top = anchor.y - textWidth / 2.0 * alongY;
  const double xs[4] = {left, left + textWidth * alongX, left + textHeight * downX,
                        left + textWidth * alongX + textHeight * downX};
  const double ys[4] = {top, top + textWidth * alongY, top + textHeight * downY,
                        top + textWidth * alongY + textHeight * downY};
  // The shift that brings [low, high] into [0, size - 1], the low edge first.
  const auto shift = [](const double* values, int size) {
    const double low = *std::min_element(values, values + 4), high = *std::max_element(values, values + 4);
    double by = 0.0;
    if (high > size - 1) by = size - 1 - high;
    if (low + by < 0.0) by = -low;
    return static_cast<int>(by > 0.0 ? std::ceil(by - 1e-9) : std::floor(by + 1e-9));
  };
  return {anchor.x + shift(xs, width), anchor.y + shift(ys, height)};
}

int ScreenAngle(ScreenPixel p1, ScreenPixel p2) {
  if (p1.x > p2.x) std::swap(p1, p2);
  double radians = 0.0;
  if (p1 == p2) {
    radians = 0.0;
  } else if (p1.x == p2.x) {
    radians = std::numbers::pi / 2.0;
  } else {
    radians = std::atan(static_cast<double>(p1.y - p2.y) / (p2.x - p1.x));
  }
  return RoundPixel(radians * 1800.0 / std::numbers::pi);
}

int MemberScreenAngle(const Model& model, const ViewCamera& camera, int memberIndex) {
  const TGraphLine& member = model.Members.at(static_cast<std::size_t>(memberIndex));
  const int i = FindNodeIndex(model, member.NodeI);
  const int j = FindNodeIndex(model, member.NodeJ);
  if (i < 0 || j < 0) return 0;
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
  return ScreenAngle(camera.WorldToScreen(a.X, a.Y, a.Z), camera.WorldToScreen(b.X, b.Y, b.Z));
}

void FillBackground(const RenderContext& context, Canvas& canvas, std::uint32_t controlColour, int width, int height) {
  if (context.OutputTarget == OutputPrinter) {
    canvas.SetPen(Black, 1, PenStyle::Solid);
    canvas.SetBrush(White);
  } else {
    canvas.SetPen(controlColour, 1, PenStyle::Solid);
    canvas.SetBrush(controlColour);
  }
  canvas.Rectangle(0, 0, width, height);
}

}  // namespace quorvat
