// The sketches of the five parametric section shapes with the letters of their dimensions.
#include "definition/SectionSketch.h"

#include "definition/SectionEditorLogic.h"

namespace quorvat {

namespace {

// Proportions of the drawn shapes: a section of typical build, with room around it for the
// dimension lines.
constexpr double Left = 0.25, Right = 0.75, Top = 0.15, Bottom = 0.85;
constexpr double Middle = 0.5;
constexpr double Flange = 0.1;      // flange thickness
constexpr double HalfWeb = 0.04;    // half the web thickness of a T and an I
constexpr double Wall = 0.08;       // wall of the box
constexpr double NarrowLeft = 0.32, NarrowRight = 0.68;  // bottom flange of the I
constexpr double Offset = 0.08;     // dimension lines stand this far off the outline

using Polygon = std::vector<SketchPoint>;

Polygon Rectangle(double left, double top, double right, double bottom) {
  return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
}

}  // namespace

SectionSketch SketchOfShape(int shapePosition) {
  SectionSketch s;
  switch (shapePosition) {
    case RectanglePosition:
      s.Outlines.push_back(Rectangle(Left, Top, Right, Bottom));
      s.Dimensions = {{{Left, Bottom + Offset}, {Right, Bottom + Offset}, "b"},
                      {{Right + Offset, Top}, {Right + Offset, Bottom}, "h"}};
      break;
    case CirclePosition: {
      constexpr double outer = Right - Left;
      constexpr double inner = 0.6 * outer;
      s.CircleDiameters = {outer, inner};
      s.Dimensions = {{{Left, Middle + outer / 2 + Offset}, {Right, Middle + outer / 2 + Offset}, "d"},
                      {{Middle - inner / 2, Middle}, {Middle + inner / 2, Middle}, "d1"}};
      break;
    }
    case TeePosition:
      s.Outlines.push_back({{Left, Top},
                            {Right, Top},
                            {Right, Top + Flange},
                            {Middle + HalfWeb, Top + Flange},
                            {Middle + HalfWeb, Bottom},
                            {Middle - HalfWeb, Bottom},
                            {Middle - HalfWeb, Top + Flange},
                            {Left, Top + Flange}});
      s.Dimensions = {{{Left, Top - Offset}, {Right, Top - Offset}, "a"},
                      {{Middle - HalfWeb, Bottom + Offset}, {Middle + HalfWeb, Bottom + Offset}, "b"},
                      {{Left - Offset, Top}, {Left - Offset, Top + Flange}, "h1"},
                      {{Right + Offset, Top}, {Right + Offset, Bottom}, "h"}};
      break;
    case IPosition:
      s.Outlines.push_back({{Left, Top},
                            {Right, Top},
                            {Right, Top + Flange},
                            {Middle + HalfWeb, Top + Flange},
                            {Middle + HalfWeb, Bottom - Flange},
                            {NarrowRight, Bottom - Flange},
                            {NarrowRight, Bottom},
                            {NarrowLeft, Bottom},
                            {NarrowLeft, Bottom - Flange},
                            {Middle - HalfWeb, Bottom - Flange},
                            {Middle - HalfWeb, Top + Flange},
                            {Left, Top + Flange}});
      s.Dimensions = {{{Middle - HalfWeb, Middle}, {Middle + HalfWeb, Middle}, "bb"},
                      {{Right + Offset, Top}, {Right + Offset, Bottom}, "h"},
                      {{Left, Top - Offset}, {Right, Top - Offset}, "b1"},
                      {{NarrowLeft, Bottom + Offset}, {NarrowRight, Bottom + Offset}, "b2"},
                      {{Left - Offset, Top}, {Left - Offset, Top + Flange}, "h1"},
                      {{Left - Offset, Bottom - Flange}, {Left - Offset, Bottom}, "h2"}};
      break;
    case BoxPosition:
      s.Outlines.push_back(Rectangle(Left, Top, Right, Bottom));
      s.Outlines.push_back(Rectangle(Left + Wall, Top + Wall, Right - Wall, Bottom - Wall));
      s.Dimensions = {{{Left, Bottom + Offset}, {Right, Bottom + Offset}, "a"},
                      {{Left + Wall, Middle}, {Right - Wall, Middle}, "b"},
                      {{Left - Offset, Top}, {Left - Offset, Top + Wall}, "h1"},
                      {{Right + Offset, Top}, {Right + Offset, Bottom}, "h"}};
      break;
    default:
      break;
  }
  return s;
}

}  // namespace quorvat
