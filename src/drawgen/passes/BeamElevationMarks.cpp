// The rest of a beam elevation after its outline and bars: the bar callouts, the stirrup zones,
// the axis bubbles, the level marks and the title.
#include "drawgen/passes/BeamElevationMarks.h"

#include <cmath>
#include <cstdio>

#include "core/DxfWriter.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// Leaders of the bottom rows are a quarter longer, clear of the bottom edge; a second bar of a row
// starting in the same span gets twice the mark size, clear of the first one's label.
constexpr double BottomLeaderFactor = 1.25;
constexpr double StackedLeaderFactor = 2.0;

// The reader's end code of the first top bar line that is not a single bar: the one named in
// every span it runs through.
constexpr int FirstTopBar = -1;

// True when a bar line before `k` has the same kind and starts in the same span.
bool FollowsSameRow(const dam_l_t& b, int k) {
  for (int n = 1; n < k; ++n) {
    if (b.Bars[n].Kind == b.Bars[k].Kind && b.Bars[n].StartSpan == b.Bars[k].StartSpan) return true;
  }
  return false;
}

void Callout(DrawContext& context, const dam_l_t& b, BarLine& bar, const std::string& layer, int span,
             double position) {
  const DrawingData& data = context.data;
  // Callouts name the four rows, each of which lies on one level.
  const double level = BarLevels(bar.Kind, bar.Count, b.Depth[span]).front();
  const Point2 at = BeamTopPoint(data, position, b.StartX[span], b.StartY[span], b.Angle[span],
                                 b.Depth[span] - 2 * level, b.LevelOffset[span]);
  const std::string label = std::to_string(bar.Count) + "/g" + std::to_string(bar.Diameter);
  BarMarkCallout(context.file, data, layer, label, b.Angle[span], at.x, at.y, data.MarkTextHeight, bar.CalloutOffset,
                 std::to_string(bar.Number), bar.Kind);
}

}  // namespace

void DrawBeamBarCallouts(DrawContext& context, int beam, const std::string& layer) {
  dam_l_t& b = context.data.Beams[beam];
  const double h = context.data.MarkTextHeight;
  const auto xLength = [&](int j) { return b.EndX[j] - b.StartX[j]; };
  for (int k = 1; k <= b.BarCount; ++k) {
    BarLine& bar = b.Bars[k];
    const int s = bar.StartSpan;
    const double along = bar.EndPos - bar.StartPos;
    bar.CalloutOffset = h;

    // In the start span.
    double position = 0;
    bool named = true;
    switch (bar.Kind) {
      case TopRow:
        if (bar.EndSpan == s) {
          position = bar.StartPos + along * 3 / 7;
        } else if (bar.Count < 2) {
          position = bar.StartPos + b.Depth[s];
        } else {
          position = xLength(s) * 3 / 7;
        }
        break;
      case SecondBottomRow:
        bar.CalloutOffset = BottomLeaderFactor * h;
        position = bar.StartPos + along / 4;
        break;
      case BottomRow:
        bar.CalloutOffset = BottomLeaderFactor * h;
        position = bar.StartPos + along / 2;
        break;
      default:
        named = false;  // second top rows and side bars are named in no start span
    }
    if ((bar.Kind == TopRow || bar.Kind == BottomRow) && FollowsSameRow(b, k)) {
      bar.CalloutOffset = StackedLeaderFactor * h;
    }
    if (named) Callout(context, b, bar, layer, s, position);

    // In each further span.
    for (int j = s + 1; j <= bar.EndSpan; ++j) {
      if (bar.Kind == SecondTopRow) {
        bar.CalloutOffset = h;
        Callout(context, b, bar, layer, j, xLength(j) / 4);
      } else if (bar.Kind == BottomRow) {
        if (FollowsSameRow(b, k)) bar.CalloutOffset = StackedLeaderFactor * h;
        Callout(context, b, bar, layer, j, xLength(j) / 2);
      } else if (bar.Kind == TopRow && bar.Count >= 2 && bar.EndCode == FirstTopBar) {
        bar.CalloutOffset = h;
        Callout(context, b, bar, layer, j, xLength(j) / 2);
      }
    }
  }
}

void DrawStirrupPair(DrawContext& context, const std::string& layer, double distance1, double distance2,
                     double startX, double startY, double angle, double depth, double levelOffset, double cover) {
  const double k = ElevationUnits(context.data);
  for (double distance : {distance1, distance2}) {
    const Point2 top = BeamTopPoint(context.data, distance, startX, startY, angle, depth, levelOffset);
    ViewDxfLine(context.file, layer, top.x, top.y - cover * k, top.x, top.y - (depth - cover) * k);
  }
}

void DrawBeamStirrups(DrawContext& context, int beam, const std::string& layer) {
  const dam_l_t& b = context.data.Beams[beam];
  for (int t = 1; t <= b.StirrupCount; ++t) {
    const BarLine& zone = b.Stirrups[t];
    const int s = zone.StartSpan;
    DrawStirrupPair(context, layer, zone.StartPos, zone.EndPos, b.StartX[s], b.StartY[s], b.Angle[s], b.Depth[s],
                    b.LevelOffset[s], ElevationCover);
  }
}

void DrawBeamAxisMarks(DrawContext& context, int beam, const std::string& lineLayer, const std::string& textLayer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  const double y = data.ColumnCount > 0 ? AxisMarkLevelWithColumns : BeamMinY(data, beam) * k - AxisMarkDrop;
  for (int a = 1; a <= b.AxisCount; ++a) {
    AxisMark(context.file, data, b.Axes[a].Label, lineLayer, BeamAxisX(b, a) * k, y, 0, data.MarkTextHeight,
             textLayer);
  }
}

void DrawBeamLevelMarks(DrawContext& context, int beam, const std::string& lineLayer, const std::string& textLayer) {
  const DrawingData& data = context.data;
  const dam_l_t& b = data.Beams[beam];
  const double k = ElevationUnits(data);
  const bool holdsColumns = data.ColumnCount > 0;
  const double low = BeamMinY(data, beam);
  const double high = BeamMaxY(data, beam);
  const double h = data.MarkTextHeight;
  LevelMark(context.file, data, lineLayer, textLayer, BeamsMinX(data, data.BeamCount) * k - LevelMarkInset,
            (low + b.Depth[1] / 2) * k, h, LevelText(holdsColumns ? low : b.LineValue));
  if (low != high) {
    LevelMark(context.file, data, lineLayer, textLayer, b.StartX[1] * k - LevelMarkInset, (high + b.Depth[1] / 2) * k,
              h, LevelText(holdsColumns ? high : b.LineValue));
  }
}

void DrawBeamTitle(DrawContext& context, int beam) {
  const DrawingData& data = context.data;
  const double k = ElevationUnits(data);
  DxfText(context.file, data.LayerName[5], "%%u" + data.Beams[beam].Name + "%%u", BeamMaxX(data, beam) * k / 2,
          (BeamMaxY(data, beam) + 2 * BeamMaxDepth(data, beam)) * k, BeamTitleHeight, 0, data.StyleWidth[4],
          data.StyleName[2]);
}

}  // namespace quorvat::drawgen
