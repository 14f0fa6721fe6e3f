// The composite marks of the drawings: the bar-mark callout, the axis bubble and the level mark.
#pragma once

#include <string>
#include <string_view>

#include "core/DxfWriter.h"
#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// Callout directions: 1 and 2 lead up-left of a bar (text running forward or back), 3 and 4 down,
// 5 the column form (no leader, the label line shifted back by g).
inline constexpr int CalloutUpForward = 1;
inline constexpr int CalloutColumn = 5;

// A bar-mark callout at (x, y) on a bar at `angle` degrees: a 45-degree tick, a leader of 2g, a
// label line as long as the label (h per character) with the label above it, and the mark number
// in a circle of radius h at its end. A direction outside 1..5 is drawn as direction 1.
void BarMarkCallout(DxfWriter& file, const DrawingData& data, std::string_view layer, std::string_view label,
                    double angle, double x, double y, double h, double g, std::string_view mark, int direction);

// An axis bubble hanging from (x, y): a leader of 2h and the label in a circle of radius h; `angle`
// in radians (0 hangs it straight down).
void AxisMark(DxfWriter& file, const DrawingData& data, std::string_view text, std::string_view lineLayer, double x,
              double y, double angle, double h, std::string_view textLayer);

// The scale of a view as written under its title, "TỶ LỆ 1:40" in the drawing texts' coding.
std::string ScaleText(int scale);

// The scale of a view of `scale` centred on (x, y), in a text of height h on `layer`.
void ScaleMark(DxfWriter& file, const DrawingData& data, std::string_view layer, double x, double y, double h,
               int scale);

// A level mark at (x, y) of size s: a filled triangle on the level, a shelf with the text above it.
void LevelMark(DxfWriter& file, const DrawingData& data, std::string_view lineLayer, std::string_view textLayer,
               double x, double y, double s, std::string_view text);

}  // namespace quorvat::drawgen
