// The dimension writer: an anonymous block per dimension and a DIMENSION entity naming it.
#include "drawgen/DimensionWriter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "drawgen/DxfEntities.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

namespace {

// Everything a dimension derives from its two points.
struct DimensionGeometry {
  DimensionGeometry(const DrawingData& data, double x1, double y1, double x2, double y2, double textShift) {
    a = VectorAngle(x2 - x1, y2 - y1) * std::numbers::pi / 180;
    ux = std::cos(a);
    uy = std::sin(a);
    nx = -uy;
    ny = ux;
    length = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    tx = (x1 + x2) / 2 + data.MarkTextHeight * nx + textShift * ux;
    ty = (y1 + y2) / 2 + data.MarkTextHeight * ny + textShift * uy;
  }
  double a = 0;             // direction, radians
  double ux = 0, uy = 0;    // along the dimension
  double nx = 0, ny = 0;    // to its left
  double length = 0;
  double tx = 0, ty = 0;    // the text point
};

std::string TextOf(std::string_view overrideText, double length, int scale) {
  return overrideText.empty() ? MeasuredText(length, scale) : std::string(overrideText);
}

// A text moved along its line out of a neighbour's way is not left to the reader: CAD programs
// that place dimension texts themselves would centre it again over its own short dimension and
// run it into the neighbour's. The dimension then carries no text of its own (a single blank, the
// DXF sign for none), and the text stands as a text of the drawing where the writer put it.
bool TextStandsApart(double textShift) { return std::fabs(textShift) > 1e-9; }
constexpr std::string_view NoDimensionText = " ";

}  // namespace

std::string DimensionBlockName(int number) { return "*D" + std::to_string(number - 1); }

std::string MeasuredText(double length, int scale) {
  const double value = std::floor(length * scale + 0.5);
  if (!std::isfinite(value)) return "0";
  return std::to_string(static_cast<long long>(value));
}

void DimensionBlock(DxfWriter& file, const DrawingData& data, int number, int scale, double x1, double y1,
                    double x2, double y2, std::string_view lineLayer, std::string_view textLayer,
                    std::string_view overrideText, double textShift) {
  const DimensionGeometry g(data, x1, y1, x2, y2, textShift);
  file.Group("  0", "BLOCK");
  file.Group("  8", "0");
  file.Group("  2", DimensionBlockName(number));
  file.Group(" 70", IntegerField(65, 6));
  file.Group(" 10", file.Fixed(0, 3, 1));
  file.Group(" 20", file.Fixed(0, 3, 1));
  file.Group(" 30", file.Fixed(0, 3, 1));
  file.Group("  3", "*D");

  ViewDxfLine(file, lineLayer, x1, y1, x1 + ExtensionBeyondLine * g.nx, y1 + ExtensionBeyondLine * g.ny);
  ViewDxfLine(file, lineLayer, x1, y1, x1 - ExtensionBelowLine * g.nx, y1 - ExtensionBelowLine * g.ny);
  ViewDxfLine(file, lineLayer, x2, y2, x2 + ExtensionBeyondLine * g.nx, y2 + ExtensionBeyondLine * g.ny);
  ViewDxfLine(file, lineLayer, x2, y2, x2 - ExtensionBelowLine * g.nx, y2 - ExtensionBelowLine * g.ny);
  const double tickX = TickHalfLength * std::cos(g.a + std::numbers::pi / 4);
  const double tickY = TickHalfLength * std::sin(g.a + std::numbers::pi / 4);
  ViewDxfLine(file, lineLayer, x1 - tickX, y1 - tickY, x1 + tickX, y1 + tickY);
  ViewDxfLine(file, lineLayer, x2 - tickX, y2 - tickY, x2 + tickX, y2 + tickY);
  ViewDxfLine(file, lineLayer, x1, y1, x2, y2);

  if (!TextStandsApart(textShift)) {
    DxfText(file, textLayer, TextOf(overrideText, g.length, scale), g.tx, g.ty, data.MarkTextHeight,
            g.a * 180 / std::numbers::pi, data.StyleWidth[4], data.StyleName[2]);
  }
  DxfPoint(file, lineLayer, x1, y1);
  DxfPoint(file, lineLayer, x2, y2);
  file.Group("  0", "ENDBLK");
  file.Group("  8", "0");
}

void DimensionEntity(DxfWriter& file, const DrawingData& data, int number, int scale, double x1, double y1,
                     double x2, double y2, std::string_view lineLayer, std::string_view textLayer,
                     std::string_view overrideText, double textShift) {
  const DimensionGeometry g(data, x1, y1, x2, y2, textShift);
  const std::string zero = file.Fixed(0, 5, 1);
  file.Group("  0", "DIMENSION");
  file.Group("  8", lineLayer);
  file.Group("  2", DimensionBlockName(number));
  file.Group(" 10", file.Fixed(x2, 5, 3));
  file.Group(" 20", file.Fixed(y2, 5, 3));
  file.Group(" 30", zero);
  file.Group(" 11", file.Fixed(g.tx, 5, 3));
  file.Group(" 21", file.Fixed(g.ty, 5, 3));
  file.Group(" 31", zero);
  file.Group(" 70", IntegerField(1, 8));  // aligned
  file.TextGroup("  1",
                 TextStandsApart(textShift) ? std::string(NoDimensionText) : TextOf(overrideText, g.length, scale));
  file.Group(" 13", file.Fixed(x1 + ExtensionBeyondLine * g.nx, 5, 3));
  file.Group(" 23", file.Fixed(y1 + ExtensionBeyondLine * g.ny, 5, 3));
  file.Group(" 33", zero);
  file.Group(" 14", file.Fixed(x2 + ExtensionBeyondLine * g.nx, 5, 3));
  file.Group(" 24", file.Fixed(y2 + ExtensionBeyondLine * g.ny, 5, 3));
  file.Group(" 34", zero);
  // The dimension style the drawing declares, so that CAD programs find it.
  file.Group("  3", data.DimStyleName[1]);
  if (!TextStandsApart(textShift)) return;
  // The text apart, and a leader to it from the middle of the dimension line when it stands
  // beyond the dimension's ends.
  DxfText(file, textLayer, TextOf(overrideText, g.length, scale), g.tx, g.ty, data.MarkTextHeight,
          g.a * 180 / std::numbers::pi, data.StyleWidth[4], data.StyleName[2]);
  const std::string text = TextOf(overrideText, g.length, scale);
  const double half = DimensionTextWidth(data, text) / 2;
  if (std::fabs(textShift) > g.length / 2) {
    // To the lower corner of the text nearer the dimension.
    const double lift = data.MarkTextHeight / 2;
    const double back = textShift > 0 ? -half : half;
    ViewDxfLine(file, textLayer, (x1 + x2) / 2, (y1 + y2) / 2, g.tx - lift * g.nx + back * g.ux,
                g.ty - lift * g.ny + back * g.uy);
  }
}

void WriteDimension(DrawContext& context, int number, int scale, double x1, double y1, double x2, double y2,
                    std::string_view lineLayer, std::string_view textLayer, std::string_view overrideText,
                    double textShift) {
  if (context.pass == DrawingPass::Blocks) {
    DimensionBlock(context.file, context.data, number, scale, x1, y1, x2, y2, lineLayer, textLayer, overrideText,
                   textShift);
  } else {
    DimensionEntity(context.file, context.data, number, scale, x1, y1, x2, y2, lineLayer, textLayer, overrideText,
                    textShift);
  }
}

double DimensionTextWidth(const DrawingData& data, std::string_view text) {
  return TextWidth(text, data.MarkTextHeight, data.StyleWidth[4]);
}

std::vector<double> ChainTextShifts(const std::vector<double>& lengths, const std::vector<double>& widths) {
  const size_t n = std::min(lengths.size(), widths.size());
  std::vector<double> centre(n);
  double at = 0;
  for (size_t i = 0; i < n; ++i) {
    centre[i] = at + lengths[i] / 2;
    at += lengths[i];
  }
  return SpreadTextShifts(centre, widths);
}

std::vector<double> SpreadTextShifts(const std::vector<double>& centre, const std::vector<double>& widths) {
  const size_t n = std::min(centre.size(), widths.size());
  std::vector<double> shifted(centre.begin(), centre.begin() + static_cast<std::ptrdiff_t>(n));
  // Each pair of neighbours that would touch moves apart, half the shortfall each, until none does.
  for (int pass = 0; pass < 20; ++pass) {
    bool moved = false;
    for (size_t i = 1; i < n; ++i) {
      const double need = (widths[i - 1] + widths[i]) / 2 + TextGapInChain;
      const double have = shifted[i] - shifted[i - 1];
      if (have < need - 1e-9) {
        shifted[i - 1] -= (need - have) / 2;
        shifted[i] += (need - have) / 2;
        moved = true;
      }
    }
    if (!moved) break;
  }
  std::vector<double> shifts(n);
  for (size_t i = 0; i < n; ++i) shifts[i] = shifted[i] - centre[i];
  return shifts;
}

}  // namespace quorvat::drawgen
