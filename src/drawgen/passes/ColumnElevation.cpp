// Column elevations: the concrete outline segment by segment with the stubs of the beams that frame
// in at its joints, the stirrup lines, the level marks, the axis bubble and the title.
#include "drawgen/passes/ColumnElevation.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "core/DxfWriter.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "drawgen/passes/LevelText.h"

namespace quorvat::drawgen {

namespace {

// Faces closer than this (metres) stand in one line: no step is drawn between them.
constexpr double StepTolerance = 0.0005;

// The vertical break line that cuts a beam stub of size r at px, from a tenth of r below the
// soffit (drawing units) to a tenth above the beam's top, with its jog to the right first.
void StubBreakLine(DxfWriter& file, const std::string& layer, double px, double soffit, double r) {
  const double y1 = soffit + 2 * r / 5;
  const double y2 = soffit + 3 * r / 5;
  ViewDxfLine(file, layer, px, soffit - BreakOverhangRatio * r, px, y1);
  ViewDxfLine(file, layer, px, y1, px + r / 5, y1);
  ViewDxfLine(file, layer, px + r / 5, y1, px - r / 5, y2);
  ViewDxfLine(file, layer, px - r / 5, y2, px, y2);
  ViewDxfLine(file, layer, px, y2, px, soffit + (1 + BreakOverhangRatio) * r);
}

// The horizontal break line across the foot at y0 between xl and xl + d (drawing units).
void FootBreakLine(DxfWriter& file, const std::string& layer, double xl, double y0, double d) {
  const double x1 = xl + 2 * d / 5;
  const double x2 = xl + 3 * d / 5;
  ViewDxfLine(file, layer, xl - BreakOverhangRatio * d, y0, x1, y0);
  ViewDxfLine(file, layer, x1, y0, x1, y0 + d / 5);
  ViewDxfLine(file, layer, x2, y0 - d / 5, x1, y0 + d / 5);
  ViewDxfLine(file, layer, x2, y0 - d / 5, x2, y0);
  ViewDxfLine(file, layer, x2, y0, xl + d + BreakOverhangRatio * d, y0);
}

}  // namespace

int SegmentAbove(const cot_l_t& column, int segment) {
  assert(segment >= 1 && segment <= column.SegmentCount);
  return segment < column.SegmentCount ? segment + 1 : column.SegmentCount;
}

Point2 ColumnRightFace(const DrawingData& data, const cot_l_t& column, int segment, double height) {
  return ColumnFacePoint(data, height, column.StartX[segment], column.StartY[segment], column.Angle[segment],
                         column.Depth[segment], column.Eccentricity[segment]);
}

void DrawColumnBreakMark(DrawContext& context, const std::string& layer, double x, double y, double depth,
                         double nextDepth, double eccentricity, double nextEccentricity, double leftBeamDepth,
                         double rightBeamDepth, double angle) {
  DxfWriter& file = context.file;
  const double k = ElevationUnits(context.data);
  const double top = y * k;

  // Right stub: from the right face at the right beam's soffit out by the beam's depth. A side
  // without a beam has no stub: the face runs on, with a step where the segment above is narrower.
  const double r = rightBeamDepth * k;
  const Point2 rightFace = ColumnFacePoint(context.data, y - rightBeamDepth, x, y, angle, depth, eccentricity);
  const double pr = rightFace.x + r;
  const double rightAbove = (x + nextDepth / 2 + nextEccentricity) * k;
  if (r > 0) {
    ViewDxfLine(file, layer, rightFace.x, rightFace.y, pr, rightFace.y);
    ViewDxfLine(file, layer, rightAbove, top, pr, top);
    StubBreakLine(file, layer, pr, rightFace.y, r);
  } else if (std::abs(rightAbove - pr) > StepTolerance * k) {
    ViewDxfLine(file, layer, rightAbove, top, pr, top);
  }

  // Left stub: the same on the left face, out to the left.
  const double l = leftBeamDepth * k;
  const Point2 leftSoffit = ColumnFacePoint(context.data, y - leftBeamDepth, x, y, angle, depth, eccentricity);
  const double leftFace = leftSoffit.x - depth * k;
  const double pl = leftFace - l;
  const double leftAbove = (x - nextDepth / 2 + nextEccentricity) * k;
  if (l > 0) {
    ViewDxfLine(file, layer, leftFace, leftSoffit.y, pl, leftSoffit.y);
    ViewDxfLine(file, layer, leftAbove, top, pl, top);
    StubBreakLine(file, layer, pl, leftSoffit.y, l);
  } else if (std::abs(leftAbove - pl) > StepTolerance * k) {
    ViewDxfLine(file, layer, leftAbove, top, pl, top);
  }
}

void DrawColumnOutline(DrawContext& context, int column, const std::string& layer) {
  const DrawingData& data = context.data;
  const cot_l_t& c = data.Columns[column];
  const double k = ElevationUnits(data);
  const bool holdsBeams = data.BeamCount > 0;
  for (int v = 1; v <= c.SegmentCount; ++v) {
    const Point2 rightFoot = ColumnRightFace(data, c, v, c.StartY[v]);
    const Point2 rightTop = ColumnRightFace(data, c, v, c.EndY[v] - c.SupportValueEnd[v]);
    const Point2 leftTop = ColumnRightFace(data, c, v, c.EndY[v] - c.SupportValueStart[v]);
    const double d = c.Depth[v] * k;
    ViewDxfLine(context.file, layer, rightFoot.x, rightFoot.y, rightTop.x, rightTop.y);
    ViewDxfLine(context.file, layer, rightFoot.x - d, rightFoot.y, leftTop.x - d, leftTop.y);

    if (!holdsBeams) {
      const int above = SegmentAbove(c, v);
      DrawColumnBreakMark(context, layer, c.EndX[v], c.EndY[v], c.Depth[v], c.Depth[above], c.Eccentricity[v],
                          c.Eccentricity[above], c.SupportValueStart[v], c.SupportValueEnd[v], c.Angle[v]);
    }
    if (v == c.SegmentCount) {
      const double y = c.EndY[v] * k;
      ViewDxfLine(context.file, layer, (c.EndX[v] + c.Depth[v] / 2 + c.Eccentricity[v]) * k, y,
                  (c.EndX[v] - c.Depth[v] / 2 + c.Eccentricity[v]) * k, y);
    }
    if (v == 1) {
      FootBreakLine(context.file, layer, (c.StartX[1] - c.Depth[1] / 2 + c.Eccentricity[1]) * k, c.StartY[1] * k, d);
    }
  }
}

void DrawColumnStirrupLine(DrawContext& context, const std::string& layer, double height, double startX, double startY,
                           double angle, double depth, double eccentricity, double cover) {
  const double k = ElevationUnits(context.data);
  const Point2 face = ColumnFacePoint(context.data, height, startX, startY, angle, depth, eccentricity);
  ViewDxfLine(context.file, layer, face.x - cover * k, face.y, face.x - (depth - cover) * k, face.y);
}

void DrawColumnStirrups(DrawContext& context, int column, const std::string& layer) {
  const cot_l_t& c = context.data.Columns[column];
  // Levels closer than this (metres) are one stirrup: the job writes zone ends in millimetres.
  constexpr double SameLevel = 0.0005;
  // No stirrup line at the foot or on the top edge, where the outline is; where one zone ends and
  // the next begins, in one segment or across a joint, one line is drawn.
  std::vector<double> drawn;
  if (c.SegmentCount >= 1) {
    drawn.push_back(c.StartY[1]);
    drawn.push_back(c.EndY[c.SegmentCount]);
  }
  for (int t = 1; t <= c.StirrupCount; ++t) {
    const BarLine& zone = c.Stirrups[t];
    const int s = zone.StartSpan;
    if (s < 1 || s > c.SegmentCount) continue;
    const double end = zone.EndPos > zone.StartPos ? zone.EndPos : zone.StartPos;
    for (const double at : ZoneStirrupPositions(zone.StartPos, end, zone.Spacing)) {
      const double level = c.StartY[s] + at;
      const bool twice =
          std::any_of(drawn.begin(), drawn.end(), [&](double d) { return std::abs(d - level) <= SameLevel; });
      if (twice) continue;
      drawn.push_back(level);
      // Round the bars as laid (the section's tie), else between the fixed rows.
      DrawColumnStirrupLine(context, layer, level, c.StartX[s], c.StartY[s], c.Angle[s], c.Depth[s],
                            c.Eccentricity[s], ColumnTieInset(c, s, zone.StirrupDiameter(), ElevationCover));
    }
  }
}

void DrawColumnLevelMarks(DrawContext& context, int column, const std::string& lineLayer,
                          const std::string& textLayer) {
  const DrawingData& data = context.data;
  const cot_l_t& c = data.Columns[column];
  const double k = ElevationUnits(data);
  auto mark = [&](int segment, double level) {
    const Point2 face = ColumnRightFace(data, c, segment, level);
    LevelMark(context.file, data, lineLayer, textLayer, face.x - c.Depth[segment] * k - LevelMarkOffset, level * k,
              data.MarkTextHeight, LevelText(level));
  };
  for (int i = 1; i <= c.SegmentCount; ++i) mark(i, c.StartY[i]);
  if (c.SegmentCount >= 1) mark(c.SegmentCount, c.EndY[c.SegmentCount]);
}

void DrawColumnAxisMark(DrawContext& context, int column, const std::string& lineLayer, const std::string& textLayer) {
  const DrawingData& data = context.data;
  const cot_l_t& c = data.Columns[column];
  if (c.AxisLabel.empty()) return;  // a column on no axis has no bubble
  const double k = ElevationUnits(data);
  AxisMark(context.file, data, c.AxisLabel, lineLayer, (c.StartX[1] + c.AxisPosition) * k,
           ColumnMinY(data, column) * k - AxisMarkDrop, 0, data.MarkTextHeight, textLayer);
}

void DrawColumnTitle(DrawContext& context, int column) {
  const DrawingData& data = context.data;
  const double k = ElevationUnits(data);
  // The scale stands where the title stood, the title one line higher.
  const double x = ColumnMaxX(data, column) * k;
  const double scaleY = ColumnMaxY(data, column) * k + TitleRise;
  const double y = scaleY + data.MarkTextHeight / 2 + ColumnTitleGap + TitleHeight / 2;
  DxfText(context.file, data.LayerName[5], "%%u" + data.Columns[column].Name + "%%u", x, y, TitleHeight, 0,
          data.StyleWidth[4], data.StyleName[2]);
  ScaleMark(context.file, data, data.LayerName[5], x, scaleY, data.MarkTextHeight, data.ElevationScale);
}

double FramingBeamDepth(const DrawingData& data, double x, double level) {
  double depth = 0;
  auto at = [&](double px, double py) {
    return std::abs(px - x) <= JobCoordinateTolerance && std::abs(py - level) <= JobCoordinateTolerance;
  };
  for (int b = 1; b <= data.BeamCount; ++b) {
    const dam_l_t& beam = data.Beams[b];
    for (int s = 1; s <= beam.SpanCount; ++s) {
      if (at(beam.StartX[s], beam.StartY[s]) || at(beam.EndX[s], beam.EndY[s])) depth = std::max(depth, beam.Depth[s]);
    }
  }
  return depth;
}

void PrepareColumns(DrawingData& data) {
  for (int i = 1; i <= data.ColumnCount; ++i) {
    cot_l_t& c = data.Columns[i];
    for (int j = 1; j <= c.SegmentCount; ++j) {
      if (j > 1) c.StartY[j] = c.EndY[j - 1];
      c.EndY[j] += FramingBeamDepth(data, c.EndX[j], c.EndY[j]) / 2;
      c.DrawnLength[j] = std::hypot(c.EndX[j] - c.StartX[j], c.EndY[j] - c.StartY[j]);
    }
  }
}

void ColumnElevationDrawing::PrepareColumns(DrawContext& context) { drawgen::PrepareColumns(context.data); }

void ColumnElevationDrawing::MarkColumnBars(DrawContext& context, int column) {
  drawgen::MarkColumnBars(context.data.Columns[column]);
}

void ColumnElevationDrawing::DrawColumnOutline(DrawContext& context, int column, const std::string& layer) {
  drawgen::DrawColumnOutline(context, column, layer);
}

void ColumnElevationDrawing::DrawColumnBars(DrawContext& context, int column, const std::string&,
                                            const std::string& barLayer) {
  drawgen::DrawColumnBars(context, column, barLayer);
}

void ColumnElevationDrawing::DrawColumnBarCallouts(DrawContext& context, int column, const std::string& layer,
                                                   const std::string&) {
  drawgen::DrawColumnBarCallouts(context, column, layer);
}

void ColumnElevationDrawing::DrawColumnStirrups(DrawContext& context, int column, const std::string&,
                                                const std::string& barLayer) {
  drawgen::DrawColumnStirrups(context, column, barLayer);
}

void ColumnElevationDrawing::DrawColumnAxisMark(DrawContext& context, int column, const std::string& lineLayer,
                                                const std::string& textLayer) {
  drawgen::DrawColumnAxisMark(context, column, lineLayer, textLayer);
}

void ColumnElevationDrawing::DrawColumnLevelMarks(DrawContext& context, int column, const std::string& lineLayer,
                                                  const std::string& textLayer) {
  drawgen::DrawColumnLevelMarks(context, column, lineLayer, textLayer);
}

void ColumnElevationDrawing::DrawColumnTitle(DrawContext& context, int column) {
  drawgen::DrawColumnTitle(context, column);
}

}  // namespace quorvat::drawgen
