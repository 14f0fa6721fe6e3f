// The rest of a beam elevation after its outline and bars: the bar callouts, the stirrup zones,
// the axis bubbles, the level marks and the title.
#pragma once

#include <string>
#include <vector>

#include "drawgen/DrawContext.h"
#include "drawgen/passes/LevelText.h"  // level marks share their text with the column drawing

namespace quorvat::drawgen {

// Height of a beam title in drawing units.
inline constexpr double BeamTitleHeight = 5.0;

// How far below the beam's lowest line an axis bubble hangs in the beam drawing, and where it
// hangs in a job with columns, drawing units.
inline constexpr double AxisMarkDrop = 45.0;
inline constexpr double AxisMarkLevelWithColumns = -15.0;

// How far left of the beams' leftmost point the level marks stand, drawing units.
inline constexpr double LevelMarkInset = 20.0;

// One callout per bar line and span it is named in: count, "/g", diameter and the mark number in
// a circle, on the bar's row; the leader length is written into the line's CalloutOffset.
void DrawBeamBarCallouts(DrawContext& context, int beam, const std::string& layer);

// The stirrups of every zone, each a vertical line between the covers, within the span's clear
// length between its supports' faces; where one zone ends and the next begins one line is drawn.
void DrawBeamStirrups(DrawContext& context, int beam, const std::string& layer);
void DrawStirrupPair(DrawContext& context, const std::string& layer, double distance1, double distance2,
                     double startX, double startY, double angle, double depth, double levelOffset, double cover);

// An axis bubble under each of the beam's supports that carries an axis.
void DrawBeamAxisMarks(DrawContext& context, int beam, const std::string& lineLayer, const std::string& textLayer);

// The level mark left of the beam, and a second one at its top for a beam that is not level.
void DrawBeamLevelMarks(DrawContext& context, int beam, const std::string& lineLayer, const std::string& textLayer);

// The gap between a title and the scale under it, and between the scale and what lies below.
inline constexpr double TitleGap = 1.0;

// The level of the beam's title: 1.5 depths above its top line, or higher, clear of the row of
// cut-off dimensions above the beam with the scale line under the title.
double BeamTitleY(const DrawingData& data, int beam);

// The beam's name underlined above it, on the title layer, and the elevation's scale under it.
void DrawBeamTitle(DrawContext& context, int beam);

}  // namespace quorvat::drawgen
