// The plain model layers: grid points, plate outlines, members, joints and the axes triad.
#include "view/WireFrameLayers.h"

#include <cmath>

#include "view/Canvas.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"

namespace quorvat {

namespace {

// View 1 reads entry 0 and view 2 entry 1; only the value 1 counts as shown.
bool Shown(const std::array<std::uint8_t, 2>& visible, int view) {
  return visible[static_cast<std::size_t>(view - 1)] == 1;
}

}  // namespace

// Each grid point becomes a small cross through its pixel, from x-1 to x+2 across and y-1 to y+2
// down, all in the one grid pen set before the loop.
void DrawGridPoints(ViewPicture& picture) {
  if (!picture.model.DisplayFlags.ShowGrid) return;
  Canvas& canvas = picture.Target();
  canvas.SetPen(picture.colours.Grid, 1, PenStyle::Solid);
  for (const TPoint3& point : picture.model.GridPoints) {
    const ScreenPixel p = picture.camera.WorldToScreen(point.X, point.Y, point.Z);
    OutLine(picture.context, canvas, p.x - 1, p.y, p.x + 2, p.y);
    OutLine(picture.context, canvas, p.x, p.y - 1, p.x, p.y + 2);
  }
}

// A plate is outlined only when all four corner numbers name joints and the plate is shown in this
// view.
void DrawPlateOutlines(ViewPicture& picture) {
  Canvas& canvas = picture.Target();
  for (const TGraphShell& shell : picture.model.Shells) {
    if (!Shown(shell.Visible, picture.view)) continue;
    ScreenPixel corners[4];
    bool complete = true;
    for (std::size_t k = 0; k < 4; ++k) {
      const int index = picture.JointIndex(shell.Corners[k]);
      // Every corner is still looked up after a miss, but one miss is enough to skip the plate.
      complete = complete && index >= 0;
      if (index >= 0) corners[k] = picture.JointPixel(index);
    }
    if (!complete) continue;
    canvas.SetPen(shell.Selected == 1 ? SelectedColour : picture.colours.Plate, 1, PenStyle::Solid);
    for (std::size_t k = 0; k < 4; ++k) {
      // The modulo closes the outline: for k = 3 the edge runs from the fourth corner back to the
      // first.
      const ScreenPixel a = corners[k], b = corners[(k + 1) % 4];
      OutLine(picture.context, canvas, a.x, a.y, b.x, b.y);
    }
  }
}

void DrawMembers(ViewPicture& picture) {
  Canvas& canvas = picture.Target();
  // The current pen colour is tracked here so the canvas is told only when a member's colour
  // differs from the previous member's.
  std::uint32_t pen = picture.colours.Member;
  canvas.SetPen(pen, 1, PenStyle::Solid);
  for (const TGraphLine& member : picture.model.Members) {
    if (!Shown(member.Visible, picture.view)) continue;
    const int i = picture.JointIndex(member.NodeI);
    const int j = picture.JointIndex(member.NodeJ);
    if (i < 0 || j < 0) continue;
    // The pen changes only between selected and plain members, not for every member.
    const std::uint32_t colour = member.Selected == 1 ? SelectedColour : picture.colours.Member;
    if (colour != pen) {
      pen = colour;
      canvas.SetPenColour(pen);
    }
    const ScreenPixel a = picture.JointPixel(i), b = picture.JointPixel(j);
    OutLine(picture.context, canvas, a.x, a.y, b.x, b.y);
  }
}

// Joints are drawn only when both ShowJoints and FullDetail are on.
void DrawJoints(ViewPicture& picture) {
  const Model& model = picture.model;
  if (!model.DisplayFlags.ShowJoints || !model.DisplayFlags.FullDetail) return;
  Canvas& canvas = picture.Target();
  for (std::size_t i = 0; i < model.Nodes.size(); ++i) {
    const TGraphNode& node = model.Nodes[i];
    if (!Shown(node.Visible, picture.view)) continue;
    const std::uint32_t colour = node.Selected == 1 ? SelectedColour : picture.colours.Joint;
    canvas.SetPen(colour, 1, PenStyle::Solid);
    canvas.SetBrush(colour);
    // The place i in model.Nodes is the same index JointIndex answers, so JointPixel needs no
    // lookup.
    const ScreenPixel p = picture.JointPixel(static_cast<int>(i));
    // The mark runs JointMarkHalfSide (2) pixels each way from the joint, a 4-pixel square.
    OutJointMark(picture.context, canvas, p.x - JointMarkHalfSide, p.y - JointMarkHalfSide, p.x + JointMarkHalfSide,
                 p.y + JointMarkHalfSide);
  }
}

void DrawAxesTriad(ViewPicture& picture) {
  // The triad goes onto the back canvas, not the picture's current target.
  Canvas& canvas = picture.back;
  canvas.SetPen(picture.colours.Axes, 1, PenStyle::Solid);
  // The triad's origin sits 45 pixels in from the left and 45 up from the bottom.
  const ScreenPixel base{TriadInset, picture.height - TriadInset};
  const struct {
    double x, y, z;
    const std::string& label;
  } axes[] = {{1, 0, 0, picture.axisLabels[0]}, {0, 1, 0, picture.axisLabels[1]}, {0, 0, 1, picture.axisLabels[2]}};
  for (const auto& axis : axes) {
    // Each unit axis is projected onto the view plane and scaled by 30 pixels; v is subtracted
    // because screen y grows downward, so an axis projecting to (1, 0) ends at (75, height - 45).
    const ViewPlanePoint p = picture.camera.Project(axis.x, axis.y, axis.z);
    const ScreenPixel tip{base.x + RoundPixel(static_cast<double>(p.u) * TriadAxisLength),
                          base.y - RoundPixel(static_cast<double>(p.v) * TriadAxisLength)};
    OutLine(picture.context, canvas, base.x, base.y, tip.x, tip.y);
    // Each label is placed at its axis's tip.
    OutText(picture.context, canvas, tip.x, tip.y, axis.label, 0);
  }
}

// Layers not assigned here keep their default, empty value.
ViewLayers WireFrameLayers() {
  ViewLayers layers;
  layers.Grid = DrawGridPoints;
  layers.Plates = DrawPlateOutlines;
  layers.Members = DrawMembers;
  layers.Joints = DrawJoints;
  layers.AxesTriad = DrawAxesTriad;
  return layers;
}

}  // namespace quorvat
