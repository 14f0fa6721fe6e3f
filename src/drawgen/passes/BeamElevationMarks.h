// The rest of a beam elevation after its outline and bars: the bar callouts, the stirrup zones,
// the axis bubbles, the level marks and the title.
#pragma once

#include <string>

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

// The two ends of every stirrup zone, each a vertical line between the covers.
void DrawBeamStirrups(DrawContext& context, int beam, const std::string& layer);
void DrawStirrupPair(DrawContext& context, const std::string& layer, double distance1, double distance2,
                     double startX, double startY, double angle, double depth, double levelOffset, double cover);

// An axis bubble under each of the beam's supports that carries an axis.
void DrawBeamAxisMarks(DrawContext& context, int beam, const std::string& lineLayer, const std::string& textLayer);

// The level mark left of the beam, and a second one at its top for a beam that is not level.
void DrawBeamLevelMarks(DrawContext& context, int beam, const std::string& lineLayer, const std::string& textLayer);

// The beam's name underlined above it, on the title layer.
void DrawBeamTitle(DrawContext& context, int beam);

}  // namespace quorvat::drawgen
