// A canvas that records what is drawn on it, for tests.
#include "view/RecordingCanvas.h"

#include <cmath>

namespace quorvat {

namespace {

// Rounds to the nearest whole pixel with halves away from zero, so a recorded call does not change
// with sub-pixel differences: 10.5 gives "11" and -10.5 gives "-11".
std::string Pixels(double value) { return std::to_string(std::lround(value)); }

// PenStyle::None and any value outside the enum both fall through to "none".
const char* StyleName(PenStyle style) {
  switch (style) {
    case PenStyle::Solid: return "solid";
    case PenStyle::Dash: return "dash";
    case PenStyle::Dot: return "dot";
    case PenStyle::None: break;
  }
  return "none";
}

// Joins a kind and four rounded coordinates into one call's text, e.g. Corners("rect", 1.4, 2.6,
// 3, 4) gives "rect 1 3 3 4".
std::string Corners(const char* kind, double a, double b, double c, double d) {
  return std::string(kind) + " " + Pixels(a) + " " + Pixels(b) + " " + Pixels(c) + " " + Pixels(d);
}

}  // namespace

void RecordingCanvas::SetPen(std::uint32_t colour, int width, PenStyle style) {
  // The colour is written as a decimal integer, so Black records as "0" and White as "16777215".
  calls_.push_back("pen " + std::to_string(colour) + " " + std::to_string(width) + " " + StyleName(style));
}
void RecordingCanvas::SetPenColour(std::uint32_t colour) { calls_.push_back("pencolour " + std::to_string(colour)); }
void RecordingCanvas::SetPenWidth(int width) { calls_.push_back("penwidth " + std::to_string(width)); }
void RecordingCanvas::SetBrush(std::uint32_t colour) { calls_.push_back("brush " + std::to_string(colour)); }
void RecordingCanvas::ClearBrush() { calls_.emplace_back("brush none"); }
void RecordingCanvas::SetFont(const std::string& family, int pixels, bool italic) {
  calls_.push_back("font " + family + " " + std::to_string(pixels) + (italic ? " italic" : ""));
}
void RecordingCanvas::Line(double x1, double y1, double x2, double y2) { calls_.push_back(Corners("line", x1, y1, x2, y2)); }
void RecordingCanvas::Ellipse(double l, double t, double r, double b) { calls_.push_back(Corners("ellipse", l, t, r, b)); }
void RecordingCanvas::Rectangle(double l, double t, double r, double b) { calls_.push_back(Corners("rect", l, t, r, b)); }
void RecordingCanvas::Pixel(double x, double y, std::uint32_t colour) {
  calls_.push_back("pixel " + Pixels(x) + " " + Pixels(y) + " " + std::to_string(colour));
}
// The text goes last so that it may contain spaces without shifting the coordinates before it.
void RecordingCanvas::Text(double x, double y, const std::string& text, int escapement) {
  calls_.push_back("text " + Pixels(x) + " " + Pixels(y) + " " + std::to_string(escapement) + " " + text);
}
// The width is the byte count times CharacterWidth, so "abc" measures 18 pixels and a two-byte
// UTF-8 character counts twice.
double RecordingCanvas::TextWidth(const std::string& text) { return CharacterWidth * static_cast<double>(text.size()); }
void RecordingCanvas::Fill(std::uint32_t colour) { calls_.push_back("fill " + std::to_string(colour)); }

std::vector<std::string> RecordingCanvas::CallsOf(const std::string& kind) const {
  std::vector<std::string> found;
  for (const std::string& call : calls_) {
    // Matches the kind followed by a space, so "pen" finds "pen 255 1 solid" but not "pencolour
    // 255"; a call shorter than the kind simply compares unequal.
    if (call.compare(0, kind.size() + 1, kind + " ") == 0) found.push_back(call);
  }
  return found;
}

}  // namespace quorvat
