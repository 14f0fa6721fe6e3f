// The only way the view's layers draw: lines, circles, texts and joint marks that go to the
// screen, the printer or the view DXF file by the render context's target, and take their DXF
// layer and printer pen from its drawing kind.
#pragma once

#include <cstdint>
#include <string>

#include "core/ScreenGeometry.h"

namespace quorvat {

class Canvas;
class ViewCamera;
struct Model;
struct RenderContext;

// The face the view writes its texts in on every target, and the print fonts' sizes in points.
inline constexpr const char* ViewFontFamily = "DejaVu Sans";
inline constexpr int PrintTextPoints = 10;
inline constexpr int PrintTitlePoints = 14;
// How far a joint's SOLID reaches beyond its mark in a DXF file, in drawing units.
inline constexpr int DxfJointMarkMargin = 50;

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;

void OutLine(RenderContext& context, Canvas& canvas, int x1, int y1, int x2, int y2);
void OutCircle(RenderContext& context, Canvas& canvas, int x, int y, int radius);
// `text` is UTF-8; (x, y) is the top centre of the text, `angle` in tenths of a degree
// anticlockwise. The DXF file gets the text in TCVN3, without its angle.
void OutText(RenderContext& context, Canvas& canvas, int x, int y, const std::string& text, int angle);
// OutText on the screen of a text whose width in the canvas's present font is known (`width`, as
// TextWidth gives it): a canvas replayed writes the same texts many times.
void OutScreenText(Canvas& canvas, int x, int y, const std::string& text, int angle, double width);
void OutJointMark(RenderContext& context, Canvas& canvas, int x1, int y1, int x2, int y2);

// Where a text goes so that it stays whole inside a picture of `width` x `height` pixels: its
// anchor (the top centre, as OutText takes it) moved the least way that brings the box of the text
// (`textWidth` along its direction, `textHeight` across, turned by `angle` tenths of a degree
// anticlockwise) inside; a text larger than the picture keeps its top or left edge inside.
ScreenPixel TextAnchorInside(ScreenPixel anchor, double textWidth, double textHeight, int angle, int width,
                             int height);

// The on-screen angle of the segment P1-P2 in tenths of a degree, anticlockwise, -900..900:
// the same for both directions of the segment; 0 for coincident points.
int ScreenAngle(ScreenPixel p1, ScreenPixel p2);
// The on-screen angle of the member at `memberIndex`; 0 when an end joint is missing.
int MemberScreenAngle(const Model& model, const ViewCamera& camera, int memberIndex);

// Fills the control's client rectangle: white with a black pen while printing, else in the
// control's colour.
void FillBackground(const RenderContext& context, Canvas& canvas, std::uint32_t controlColour, int width, int height);

}  // namespace quorvat
