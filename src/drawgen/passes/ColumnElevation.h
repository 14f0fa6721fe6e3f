// Column elevations: the concrete outline segment by segment with the stubs of the beams that frame
// in at its joints, the stirrup lines, the level marks, the axis bubble and the title. The bars
// and their callouts are in ColumnBars.h.
#pragma once

#include <string>

#include "drawgen/DrawContext.h"
#include "drawgen/DrawingPasses.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

// A break line reaches this fraction of the cut member's size past each of its edges.
inline constexpr double BreakOverhangRatio = 0.1;

// How far left of the column's left face a level mark stands, drawing units.
inline constexpr double LevelMarkOffset = 48;

// How far below the column's lowest point the axis bubble hangs, drawing units.
inline constexpr double AxisMarkDrop = 10;

// The title of a member: its height and how far above the member it stands, drawing units.
inline constexpr double TitleHeight = 5.0;
inline constexpr double TitleRise = 7.5;

// The segment whose values the column continues with above `segment`: the next one, and above the
// top segment the top segment itself (the column ends there as it stands).
int SegmentAbove(const cot_l_t& column, int segment);

// The point of the right face of `segment` at the level `height` (metres), drawing units.
Point2 ColumnRightFace(const DrawingData& data, const cot_l_t& column, int segment, double height);

// Both faces of every segment up to the soffits of the beams at its top, the foot's break line,
// the closing line across the top and, in a job without beams (BeamCount 0), the beam stubs at
// every joint and at the top.
void DrawColumnOutline(DrawContext& context, int column, const std::string& layer);

// The stubs of the beams that frame in at the joint (x, y) (metres) of a segment of `depth` and
// `eccentricity` with the one above it: each as deep as its beam, from the face out by its depth,
// and cut by a vertical break line. A beam depth of 0 gives a stub of zero size, still written.
void DrawColumnBreakMark(DrawContext& context, const std::string& layer, double x, double y, double depth,
                         double nextDepth, double eccentricity, double nextEccentricity, double leftBeamDepth,
                         double rightBeamDepth, double angle);

// The stirrups of every zone, one spacing apart from its start to its end (as a beam's), one
// line where two zones meet and none at the column's foot.
void DrawColumnStirrups(DrawContext& context, int column, const std::string& layer);

// One horizontal stirrup line at `height` (metres) across a segment, `cover` inside both faces.
void DrawColumnStirrupLine(DrawContext& context, const std::string& layer, double height, double startX, double startY,
                           double angle, double depth, double eccentricity, double cover);

// A level mark left of the column at the foot of every segment and at the top of the last.
void DrawColumnLevelMarks(DrawContext& context, int column, const std::string& lineLayer, const std::string& textLayer);

// The column's axis bubble, below its lowest point, at the job's axis offset from the column's
// centre; none for a column without an axis label.
void DrawColumnAxisMark(DrawContext& context, int column, const std::string& lineLayer, const std::string& textLayer);

// The gap between a column's title and the scale under it.
inline constexpr double ColumnTitleGap = 1.0;

// The underlined name of the column above its top, and the elevation's scale under it.
void DrawColumnTitle(DrawContext& context, int column);

// The job file gives coordinates to the millimetre: a beam's span end within this (metres) of a
// column's joint frames into it there.
inline constexpr double JobCoordinateTolerance = 0.001;

// The depth of the deepest beam span that has an end at (x, level) (metres), 0 when none has.
double FramingBeamDepth(const DrawingData& data, double x, double level);

// Readies the columns for the combined drawing, where they stand among the beams: every segment
// starts at the top of the one below, and its top is raised by half the depth of the beam that
// frames into the column there (the deeper of two, none raising it where no beam frames in); its
// drawn length follows, its read length stays.
void PrepareColumns(DrawingData& data);

// The column elevation group of the drawing passes.
class ColumnElevationDrawing final : public ColumnElevationPasses {
 public:
  void MarkColumnBars(DrawContext& context, int column) override;
  void PrepareColumns(DrawContext& context) override;
  void DrawColumnOutline(DrawContext& context, int column, const std::string& layer) override;
  void DrawColumnBars(DrawContext& context, int column, const std::string& lineLayer,
                      const std::string& barLayer) override;
  void DrawColumnBarCallouts(DrawContext& context, int column, const std::string& layer,
                             const std::string& textLayer) override;
  void DrawColumnStirrups(DrawContext& context, int column, const std::string& lineLayer,
                          const std::string& barLayer) override;
  void DrawColumnAxisMark(DrawContext& context, int column, const std::string& lineLayer,
                          const std::string& textLayer) override;
  void DrawColumnLevelMarks(DrawContext& context, int column, const std::string& lineLayer,
                            const std::string& textLayer) override;
  void DrawColumnTitle(DrawContext& context, int column) override;
};

}  // namespace quorvat::drawgen
