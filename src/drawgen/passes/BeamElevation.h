// Beam elevations: the concrete outline with its support stubs and break marks, and the
// longitudinal bars with their bends and hooks at the supports.
#pragma once

#include <string>
#include <vector>

#include "drawgen/DrawContext.h"
#include "drawgen/DrawingPasses.h"

namespace quorvat::drawgen {

// The kinds of a beam bar line by their place in the section.
inline constexpr int TopRow = 1;
inline constexpr int SecondTopRow = 2;
inline constexpr int SecondBottomRow = 3;
inline constexpr int BottomRow = 4;
inline constexpr int SideBars = 5;

// How far a break line reaches past each face of a support stub, in drawing units.
inline constexpr double BreakLineOverhang = 1.0;

// The depths below a span's top edge (metres) at which a bar line of `kind` lies: 1 and 2 the
// top rows, 3 and 4 the bottom rows, 5 the side bars (one line for `count` 2, two for 4). Any
// other kind or count has no line.
std::vector<double> BarLevels(int kind, int count, double depth);

// The top and bottom edges of every span, the closing lines at the member's ends and, in a job
// without columns (ColumnCount 0), the column stubs with break marks at the supports.
void DrawBeamOutline(DrawContext& context, int beam, const std::string& layer);

// The stubs of the column above and below a support centred on (x, y) (metres), each as high as
// the support is wide and cut by a break line, between the span on the left and the one on the right.
void DrawBreakMark(DrawContext& context, const std::string& layer, double x, double y, double leftDepth,
                   double leftOffset, double rightDepth, double rightOffset, double supportWidth, double leftAngle,
                   double rightAngle);

// Every bar line of the beam, with the start and end shapes where a bar meets a support.
void DrawBeamBars(DrawContext& context, int beam, const std::string& layer);

// One bar line between two distances of a span, `offset` metres below its top edge.
void DrawStraightBar(DrawContext& context, const std::string& layer, double distance1, double distance2, double startX,
                     double startY, double angle, double depth, double levelOffset, double offset);

// Where a bar end is shaped when the job places its row: its depth below the top edge and the leg
// of a top bar bent down (metres); negative values keep the fixed levels of the cover given.
struct RowPlace {
  double level = -1;
  double leg = -1;
};

// The shape of a bar end at a support: the continuation to `cover` inside the support's far face,
// and the leg or tick that its kind asks for, pointing into the span. `sideLevel` is the depth
// below the top edge of a side bar (one of its levels, BeamBarLevels); `up` the leg (metres) a bottom bar is bent up
// into in the support instead of its tick. The end shape is the start shape's mirror.
void DrawBarStartShape(DrawContext& context, int kind, double position, double startX, double startY,
                       double angle, double depth, double levelOffset, double supportWidth, double cover,
                       double sideLevel, const std::string& layer, double up = 0, const RowPlace& row = {});
void DrawBarEndShape(DrawContext& context, int kind, double position, double startX, double startY,
                     double angle, double depth, double levelOffset, double supportWidth, double cover,
                     double sideLevel, const std::string& layer, double up = 0, const RowPlace& row = {});

// The beam elevation group of the drawing passes.
class BeamElevationDrawing final : public BeamElevationPasses {
 public:
  void DrawBeamOutline(DrawContext& context, int beam, const std::string& layer) override;
  void DrawBeamBars(DrawContext& context, int beam, const std::string& lineLayer, const std::string& barLayer) override;
  void DrawBeamBarCallouts(DrawContext& context, int beam, const std::string& layer,
                           const std::string& textLayer) override;
  void DrawBeamStirrups(DrawContext& context, int beam, const std::string& lineLayer,
                        const std::string& barLayer) override;
  void DrawBeamAxisMarks(DrawContext& context, int beam, const std::string& lineLayer,
                         const std::string& textLayer) override;
  void DrawBeamLevelMarks(DrawContext& context, int beam, const std::string& lineLayer,
                          const std::string& textLayer) override;
  void DrawBeamTitle(DrawContext& context, int beam) override;
};

}  // namespace quorvat::drawgen
