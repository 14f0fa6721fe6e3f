// The entity writers of the drawing generator.
#include "drawgen/DxfEntities.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <string>

namespace quorvat::drawgen {

namespace {

// Entity coordinates and sizes: three decimals (a thousandth of a drawing unit) in a field of 5.
std::string F53(DxfWriter& file, double value) { return file.Fixed(value, 5, 3); }
// The bulge of a half circle and the dot's own origin, which are exact.
std::string F31(DxfWriter& file, double value) { return file.Fixed(value, 3, 1); }
// The style of the texts that show a bar's diameter sign in the Unicode coding: the drawings'
// first style, whose name every CAD program's own standard font answers to.
constexpr char DiameterSignStyle[] = "STANDARD";

}  // namespace

void DxfPoint(DxfWriter& file, std::string_view layer, double x, double y) {
  file.Group("  0", "POINT");
  file.Group("  8", layer);
  file.Group("10", F53(file, x));
  file.Group("20", F53(file, y));
  file.Group("30", F53(file, 0));
}

void DxfPolyline(DxfWriter& file, std::string_view layer, double x, double y, double a, double b) {
  const double width = a - b;
  file.Group("  0", "POLYLINE");
  file.Group("  8", layer);
  file.Group(" 66", IntegerField(1, 6));
  file.Group(" 10", F31(file, 0));
  file.Group(" 20", F31(file, 0));
  file.Group(" 30", F31(file, 0));
  file.Group(" 70", IntegerField(1, 6));
  // The width and the vertices to three decimals, so that dots of bars a size apart differ.
  file.Group(" 40", F53(file, width));
  file.Group(" 41", F53(file, width));
  // Two half circles (bulge 1) through the points half a width left and right of the centre.
  for (const double vx : {x - width / 2, x + width / 2}) {
    file.Group("  0", "VERTEX");
    file.Group("  8", layer);
    file.Group(" 10", F53(file, vx));
    file.Group(" 20", F53(file, y));
    file.Group(" 30", F31(file, 0));
    file.Group(" 42", F31(file, 1));
  }
  file.Group("  0", "SEQEND");
  file.Group("  8", "0");
}

void DxfCircle(DxfWriter& file, std::string_view layer, double x, double y, double r) {
  file.Group("  0", "CIRCLE");
  file.Group("  8", layer);
  file.Group("10", file.Fixed(x, 8, 3));
  file.Group("20", file.Fixed(y, 8, 3));
  file.Group("30", file.Fixed(0, 8, 3));
  // The radius to three decimals like the centre: circles a small step apart (a round column's
  // outline and its stirrup) keep their sizes.
  file.Group("40", file.Fixed(r, 8, 3));
}

namespace {

// The gap between a text's lower edge and its underline, in text heights.
constexpr double UnderlineGap = 0.3;

// The text without its underline codes when it starts with one; nothing otherwise.
std::optional<std::string> Underlined(std::string_view text) {
  if (text.substr(0, UnderlineCode.size()) != UnderlineCode) return std::nullopt;
  std::string plain;
  for (std::size_t at = 0; at < text.size();) {
    if (text.substr(at, UnderlineCode.size()) == UnderlineCode) {
      at += UnderlineCode.size();
    } else {
      plain += text[at++];
    }
  }
  return plain;
}

void WriteText(DxfWriter& file, std::string_view layer, std::string_view text, double x, double y, double h,
               double angle, double widthFactor, std::string_view style);

}  // namespace

double TextWidth(std::string_view text, double height, double widthFactor) {
  return static_cast<double>(text.size()) * height * widthFactor * TextCharAdvance;
}

void DxfText(DxfWriter& file, std::string_view layer, std::string_view text, double x, double y, double h,
             double angle, double widthFactor, std::string_view style) {
  const std::optional<std::string> plain = Underlined(text);
  if (!plain) {
    WriteText(file, layer, text, x, y, h, angle, widthFactor, style);
    return;
  }
  WriteText(file, layer, *plain, x, y, h, angle, widthFactor, style);
  // The line under the text: half its width either side of the middle, below its lower edge.
  const double a = angle * std::numbers::pi / 180;
  const double ux = std::cos(a), uy = std::sin(a);
  const double half = TextWidth(*plain, h, widthFactor) / 2;
  const double down = h / 2 + UnderlineGap * h;
  const double cx = x + down * uy, cy = y - down * ux;
  ViewDxfLine(file, layer, cx - half * ux, cy - half * uy, cx + half * ux, cy + half * uy);
}

namespace {

// Whether a text as the drawing routines build it shows a bar's diameter sign ("/g" before a
// number, or the DXF code "%%c").
bool HoldsDiameterSign(std::string_view text) {
  for (std::size_t i = 0; i + 2 < text.size(); ++i) {
    if (text[i] == '/' && text[i + 1] == 'g' && text[i + 2] >= '0' && text[i + 2] <= '9') return true;
  }
  return text.find("%%c") != std::string_view::npos || text.find("%%C") != std::string_view::npos;
}

void WriteText(DxfWriter& file, std::string_view layer, std::string_view text, double x, double y, double h,
               double angle, double widthFactor, std::string_view style) {
  // In the Unicode coding every style names the same TrueType font, and CAD programs draw them
  // alike; a program that draws each style with a stroke font of the style's own name has the
  // diameter sign in its standard font only: texts with the sign take that style.
  if (file.CodesTexts() && HoldsDiameterSign(text)) style = DiameterSignStyle;
  file.Group("  0", "TEXT");
  file.Group("  8", layer);
  file.Group("10", F53(file, x));
  file.Group("20", F53(file, y));
  file.Group("30", F53(file, 0));
  file.Group("40", F53(file, h));
  file.TextGroup("  1", text);
  file.Group("50", F53(file, angle));
  file.Group("41", F53(file, widthFactor));
  file.Group("7", style);
  file.Group("72", IntegerField(4, 2));
  file.Group("73", IntegerField(0, 2));
  file.Group("11", F53(file, x));
  file.Group("21", F53(file, y));
  file.Group("31", F53(file, 0));
}

}  // namespace

void DxfSolid(DxfWriter& file, std::string_view layer, double x1, double y1, double x2, double y2, double x3,
              double y3, double x4, double y4) {
  file.Group("  0", "SOLID");
  file.Group("  8", layer);
  const double corners[4][2] = {{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}};
  for (int k = 0; k < 4; ++k) {
    const std::string digit = std::to_string(k);
    file.Group("1" + digit, F53(file, corners[k][0]));
    file.Group("2" + digit, F53(file, corners[k][1]));
    file.Group("3" + digit, F53(file, 0));
  }
}

std::string ExponentText(DxfWriter& file, double value) {
  if (!std::isfinite(value)) {
    file.MarkNonFinite();
    value = 0;
  }
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1E", std::fabs(value));  // "2.4E+00"
  const std::string text = buffer;
  const size_t e = text.find('E');
  const int exponent = std::atoi(text.c_str() + e + 1);
  char out[32];
  std::snprintf(out, sizeof out, "%c%sE%c%04d", value < 0 ? '-' : ' ', text.substr(0, e).c_str(),
                exponent < 0 ? '-' : '+', std::abs(exponent));
  return out;
}

}  // namespace quorvat::drawgen
