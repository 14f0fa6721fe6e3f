// The model layers: grid, plates, members with their marks, joints, numbers and the axes triad.
#include "view/ModelLayers.h"

#include <array>
#include <cmath>
#include <string>

#include "core/MemberAxes.h"
#include "core/ViewGeometry.h"
#include "view/Canvas.h"
#include "view/GridVisibility.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"

namespace quorvat {

namespace {

// The visibility pair holds one byte per view: view 1 reads element 0 and view 2 element 1, and
// only the value 1 counts as shown, so `view` must be 1 or 2.
bool Shown(const std::array<std::uint8_t, 2>& visible, int view) {
  return visible[static_cast<std::size_t>(view - 1)] == 1;
}

// Every model line goes through OutLine, so the printer gets its black, thicker pen and the DXF
// file gets the line with y negated.
void Segment(ViewPicture& picture, Canvas& canvas, ScreenPixel a, ScreenPixel b) {
  OutLine(picture.context, canvas, a.x, a.y, b.x, b.y);
}

// The pixel of the station at fraction `t` of member `index`, moved `across` model units along its
// local axis 2.
ScreenPixel Station(const ViewPicture& picture, int index, double t, double across = 0.0) {
  // MemberStationPoints is called with fractional stations; the code takes element 3 for a point
  // on the member and element 1 for a point moved `across` along axis 2.
  std::array<TPoint3, 4> points{};
  if (!MemberStationPoints(picture.model, index, false, t, 0.0, across, 0.0, points)) {
    const TGraphLine& member = picture.model.Members[static_cast<std::size_t>(index)];
    // A member of zero length: every station is its end joint.
    return picture.JointPixel(picture.JointIndex(member.NodeI));
  }
  const TPoint3& p = across == 0.0 ? points[3] : points[1];
  return picture.camera.WorldToScreen(p.X, p.Y, p.Z);
}

// The station `distance` model units from end I, limited to the member.
ScreenPixel StationAt(const ViewPicture& picture, int index, double distance) {
  std::array<TPoint3, 4> points{};
  if (!MemberStationPoints(picture.model, index, true, distance, 0.0, 0.0, 0.0, points)) {
    const TGraphLine& member = picture.model.Members[static_cast<std::size_t>(index)];
    return picture.JointPixel(picture.JointIndex(member.NodeI));
  }
  return picture.camera.WorldToScreen(points[3].X, points[3].Y, points[3].Z);
}

// Drawn straight on the canvas as a box of side twice the radius around `c`: with radius 2 at
// (100, 50) the box is (98, 48)-(102, 52).
void ReleaseCircle(Canvas& canvas, ScreenPixel c) {
  canvas.Ellipse(c.x - ReleaseCircleRadius, c.y - ReleaseCircleRadius, c.x + ReleaseCircleRadius,
                 c.y + ReleaseCircleRadius);
}

// The first special mark of the member whose switch is on; false when none applies.
bool DrawMark(ViewPicture& picture, Canvas& canvas, int index, ScreenPixel p1, ScreenPixel p2) {
  // The checks run in order: truss, tension-only and compression-only go by end I's code and need
  // their own switch, and only then come the releases. A true result tells DrawMembers not to draw
  // the plain line between the joints.
  const TGraphLine& member = picture.model.Members[static_cast<std::size_t>(index)];
  const TDisplayFlags& flags = picture.model.DisplayFlags;
  const std::string_view codeI = member.EndCodeI.view();
  const std::string_view codeJ = member.EndCodeJ.view();
  const auto at = [&](double t, double across = 0.0) { return Station(picture, index, t, across); };
  // Both lines lie 0.06 model units to either side along axis 2 and run the member's full length,
  // so their spacing on screen scales with the zoom.
  if (codeI == "2" && flags.ShowTruss) {
    // Two lines beside the member's line.
    Segment(picture, canvas, at(0, 0.06), at(1, 0.06));
    Segment(picture, canvas, at(0, -0.06), at(1, -0.06));
    return true;
  }
  if (codeI == "3" && flags.ShowTensionOnly) {
    // A break in the member's line, like a spring.
    const ScreenPixel t1 = at(0.4), t2 = at(0.52, 0.3), t3 = at(0.52, -0.1), t4 = at(0.6), t5 = at(0.48, -0.3),
                      t6 = at(0.48, 0.1);
    Segment(picture, canvas, p1, t1);
    Segment(picture, canvas, t1, t2);
    Segment(picture, canvas, t2, t3);
    Segment(picture, canvas, t6, t5);
    Segment(picture, canvas, t5, t4);
    Segment(picture, canvas, t4, p2);
    return true;
  }
  // The line stops at 48% and starts again at 52%, and the bars at both stations reach 0.3 model
  // units to each side.
  if (codeI == "4" && flags.ShowCompressionOnly) {
    // Two bars across a gap in the member's line.
    const ScreenPixel c1 = at(0.48), c2 = at(0.48, -0.3), c3 = at(0.48, 0.3), c4 = at(0.52), c5 = at(0.52, -0.3),
                      c6 = at(0.52, 0.3);
    Segment(picture, canvas, p1, c1);
    Segment(picture, canvas, c2, c3);
    Segment(picture, canvas, c5, c6);
    Segment(picture, canvas, c4, p2);
    return true;
  }
  // Any end code other than "111111" counts as released here. For example, code "3" with
  // ShowTensionOnly off but ShowReleases on gets a release circle at 10%.
  if (!flags.ShowReleases) return false;
  const bool releasedI = codeI != ConnectedEndCode, releasedJ = codeJ != ConnectedEndCode;
  // With both ends released, the circles sit at 10% and 90%, and the stretches from the joints to
  // the circles are left undrawn.
  if (releasedI && releasedJ) {
    const ScreenPixel a = at(0.1), b = at(0.9);
    ReleaseCircle(canvas, a);
    ReleaseCircle(canvas, b);
    Segment(picture, canvas, a, b);
    return true;
  }
  if (releasedI) {
    const ScreenPixel a = at(0.1);
    ReleaseCircle(canvas, a);
    Segment(picture, canvas, a, p2);
    return true;
  }
  if (releasedJ) {
    const ScreenPixel b = at(0.9);
    ReleaseCircle(canvas, b);
    Segment(picture, canvas, p1, b);
    return true;
  }
  return false;
}

// The rigid end zones, thick from each end to its inner point; the zones are lengths from the ends,
// as the model file and the rigid-zone dialog hold them.
bool DrawRigidZones(ViewPicture& picture, Canvas& canvas, int index, ScreenPixel p1, ScreenPixel p2) {
  // Each zone is a thick line drawn straight on the canvas, then the pen width goes back to 1
  // before the thin rest is drawn through Segment. When both zones are present, the two thin
  // segments overlap in the middle of the member.
  const TGraphLine& member = picture.model.Members[static_cast<std::size_t>(index)];
  if (!picture.model.DisplayFlags.ShowRigidZones) return false;
  bool drawn = false;
  if (member.RigidZoneI > 0) {
    const ScreenPixel r1 = StationAt(picture, index, member.RigidZoneI);
    canvas.SetPenWidth(RigidZonePenWidth);
    canvas.Line(p1.x, p1.y, r1.x, r1.y);
    canvas.SetPenWidth(1);
    Segment(picture, canvas, r1, p2);
    drawn = true;
  }
  // The J zone is turned into a distance from end I. A member 6 units long with RigidZoneJ 0.5
  // puts the inner point at 5.5. The joint lookups below rely on DrawMembers having already
  // checked that both joints exist.
  if (member.RigidZoneJ > 0) {
    const TGraphNode& a = picture.model.Nodes[static_cast<std::size_t>(picture.JointIndex(member.NodeI))];
    const TGraphNode& b = picture.model.Nodes[static_cast<std::size_t>(picture.JointIndex(member.NodeJ))];
    const double length = std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
    const ScreenPixel r2 = StationAt(picture, index, length - member.RigidZoneJ);
    canvas.SetPenWidth(RigidZonePenWidth);
    canvas.Line(r2.x, r2.y, p2.x, p2.y);
    canvas.SetPenWidth(1);
    Segment(picture, canvas, p1, r2);
    drawn = true;
  }
  return drawn;
}

}  // namespace

// GridCount holds the number of intervals along each axis, so the point list must hold
// (nx+1)(ny+1)(nz+1) points, laid out with i changing fastest, then j, then k.
void DrawGrid(ViewPicture& picture) {
  const Model& model = picture.model;
  if (!model.DisplayFlags.ShowGrid || model.GridPoints.empty()) return;
  const std::size_t nx = static_cast<std::size_t>(model.GridCount[0]);
  const std::size_t ny = static_cast<std::size_t>(model.GridCount[1]);
  const std::size_t nz = static_cast<std::size_t>(model.GridCount[2]);
  // Points built from other counts than the present ones cannot be joined into lines.
  if (model.GridPoints.size() != (nx + 1) * (ny + 1) * (nz + 1)) return;
  Canvas& canvas = picture.Target();
  canvas.SetPen(picture.colours.Grid, 1, PenStyle::Solid);
  // With nx = 2 and ny = 1, item(1, 1, 0) = 0 + 1*3 + 1 = 4.
  const auto item = [&](std::size_t i, std::size_t j, std::size_t k) { return k * (nx + 1) * (ny + 1) + j * (nx + 1) + i; };
  const auto segment = [&](std::size_t a, std::size_t b) {
    // A grid line is left out when either of its end points is hidden in this view.
    if (!GridPointShown(model, a, picture.view) || !GridPointShown(model, b, picture.view)) return;
    const TPoint3& pa = model.GridPoints[a];
    const TPoint3& pb = model.GridPoints[b];
    Segment(picture, canvas, picture.camera.WorldToScreen(pa.X, pa.Y, pa.Z), picture.camera.WorldToScreen(pb.X, pb.Y, pb.Z));
  };
  // On each level k the lines along X are drawn, then the lines along Y; the loop after this one
  // adds the lines along Z between levels.
  for (std::size_t k = 0; k <= nz; ++k) {
    for (std::size_t j = 0; j <= ny; ++j)
      for (std::size_t i = 1; i <= nx; ++i) segment(item(i - 1, j, k), item(i, j, k));
    for (std::size_t i = 0; i <= nx; ++i)
      for (std::size_t j = 1; j <= ny; ++j) segment(item(i, j - 1, k), item(i, j, k));
  }
  for (std::size_t j = 0; j <= ny; ++j)
    for (std::size_t i = 0; i <= nx; ++i)
      for (std::size_t k = 1; k <= nz; ++k) segment(item(i, j, k - 1), item(i, j, k));
}

// A plate is drawn only when all four of its corner joints exist. Its solid outline joins the
// projected corners, and the dotted inner outline is inset on screen, so its gap stays the same
// number of pixels at any zoom.
void DrawShells(ViewPicture& picture) {
  Canvas& canvas = picture.Target();
  // The plain plates first, then the selected ones in green, so that each plate is drawn once.
  for (const std::uint8_t selected : {std::uint8_t{0}, std::uint8_t{1}}) {
    const std::uint32_t colour = selected == 0 ? picture.colours.Plate : SelectedColour;
    for (const TGraphShell& shell : picture.model.Shells) {
      if (!Shown(shell.Visible, picture.view) || (shell.Selected != 0) != (selected != 0)) continue;
      std::array<ScreenPixel, 4> corners{};
      std::array<Point2, 4> plane{};
      bool complete = true;
      for (std::size_t k = 0; k < 4; ++k) {
        const int index = picture.JointIndex(shell.Corners[k]);
        complete = complete && index >= 0;
        // Stop at the first missing corner; `complete` then skips the whole plate.
        if (index < 0) break;
        corners[k] = picture.JointPixel(index);
        plane[k] = Point2{static_cast<double>(corners[k].x), static_cast<double>(corners[k].y)};
      }
      if (!complete) continue;
      canvas.SetPen(colour, 1, PenStyle::Solid);
      for (std::size_t k = 0; k < 4; ++k) Segment(picture, canvas, corners[k], corners[(k + 1) % 4]);
      const std::array<ScreenPixel, 4> inner = InsetQuad(PlateInsetPixels, plane);
      canvas.SetPen(colour, 1, PenStyle::Dot);
      for (std::size_t k = 0; k < 4; ++k) Segment(picture, canvas, inner[k], inner[(k + 1) % 4]);
    }
  }
}

// All member lines are drawn before any number, so no later line can cross a number.
void DrawMembers(ViewPicture& picture) {
  const Model& model = picture.model;
  Canvas& canvas = picture.Target();
  canvas.SetPen(picture.colours.Member, 1, PenStyle::Solid);
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    const TGraphLine& member = model.Members[m];
    if (!Shown(member.Visible, picture.view)) continue;
    const int i = picture.JointIndex(member.NodeI);
    const int j = picture.JointIndex(member.NodeJ);
    if (i < 0 || j < 0) continue;
    canvas.SetPenColour(member.Selected != 0 ? SelectedColour : picture.colours.Member);
    const ScreenPixel p1 = picture.JointPixel(i), p2 = picture.JointPixel(j);
    const int index = static_cast<int>(m);
    bool drawn = DrawMark(picture, canvas, index, p1, p2);
    // The rigid zones are called before the `||`, so they are drawn even when a mark has already
    // drawn the member.
    drawn = DrawRigidZones(picture, canvas, index, p1, p2) || drawn;
    if (!drawn) Segment(picture, canvas, p1, p2);
  }
  // Numbers need both ShowMemberLabels and FullDetail.
  if (!model.DisplayFlags.ShowMemberLabels || !model.DisplayFlags.FullDetail) return;
  canvas.SetPenColour(picture.colours.MemberName);
  // The number covers what lies behind it.
  canvas.SetBrush(picture.colours.Back);
  for (const TGraphLine& member : model.Members) {
    if (!Shown(member.Visible, picture.view)) continue;
    const int i = picture.JointIndex(member.NodeI);
    const int j = picture.JointIndex(member.NodeJ);
    if (i < 0 || j < 0) continue;
    const ScreenPixel p1 = picture.JointPixel(i), p2 = picture.JointPixel(j);
    // The label goes at the integer midpoint of the projected ends, 7 pixels higher. For example,
    // x 10 and 15 give 12.
    OutText(picture.context, canvas, (p1.x + p2.x) / 2, (p1.y + p2.y) / 2 - MemberLabelRise,
            std::to_string(member.Number), 0);
  }
}

// Joints are addressed by their position in the node list, so no lookup is needed. Unlike member
// numbers, joint numbers are written with no brush, so they leave what lies behind them visible.
void DrawJoints(ViewPicture& picture) {
  const Model& model = picture.model;
  if (!model.DisplayFlags.FullDetail) return;
  Canvas& canvas = picture.Target();
  if (model.DisplayFlags.ShowJoints) {
    for (std::size_t n = 0; n < model.Nodes.size(); ++n) {
      if (!Shown(model.Nodes[n].Visible, picture.view)) continue;
      const ScreenPixel p = picture.JointPixel(static_cast<int>(n));
      const bool selected = model.Nodes[n].Selected != 0;
      const std::uint32_t colour = selected ? SelectedColour : picture.colours.Joint;
      canvas.SetPen(colour, 1, PenStyle::Solid);
      canvas.SetBrush(colour);
      // A selected joint gets a cross with 6-pixel half-arms under its square mark.
      if (selected) {
        const int h = SelectedJointCrossHalf;
        OutLine(picture.context, canvas, p.x - h, p.y - h, p.x + h, p.y + h);
        OutLine(picture.context, canvas, p.x - h, p.y + h, p.x + h, p.y - h);
      }
      OutJointMark(picture.context, canvas, p.x - JointMarkHalfSide, p.y - JointMarkHalfSide, p.x + JointMarkHalfSide,
                   p.y + JointMarkHalfSide);
    }
  }
  if (!model.DisplayFlags.ShowJointLabels) return;
  canvas.SetPenColour(picture.colours.JointName);
  canvas.ClearBrush();
  for (std::size_t n = 0; n < model.Nodes.size(); ++n) {
    if (!Shown(model.Nodes[n].Visible, picture.view)) continue;
    const ScreenPixel p = picture.JointPixel(static_cast<int>(n));
    OutText(picture.context, canvas, p.x + JointLabelShift, p.y, std::to_string(model.Nodes[n].Number), 0);
  }
}

// The triad is drawn on the picture's `back` canvas rather than on Target().
void DrawAxesTriad(ViewPicture& picture) {
  Canvas& canvas = picture.back;
  canvas.SetPen(picture.colours.Axes, 1, PenStyle::Solid);
  canvas.ClearBrush();
  const ScreenPixel origin{TriadInset, picture.height - TriadInset};
  // This model length projects to TriadAxisLength pixels at the camera's X scale, so an axis lying
  // in the screen plane is 30 pixels long.
  const double reach = TriadAxisLength / static_cast<double>(picture.camera.ScaleX());
  const ScreenPixel p0 = picture.camera.WorldToScreen(0, 0, 0);
  const std::array<TPoint3, 3> ends = {TPoint3{reach, 0, 0}, TPoint3{0, reach, 0}, TPoint3{0, 0, reach}};
  for (std::size_t a = 0; a < 3; ++a) {
    const ScreenPixel p1 = picture.camera.WorldToScreen(ends[a].X, ends[a].Y, ends[a].Z);
    // Only the direction of the projection is kept: the offset of each axis end from the projected
    // world origin is moved to the triad's corner, 25 pixels from the bottom left.
    const ScreenPixel end{origin.x + (p1.x - p0.x), origin.y + (p1.y - p0.y)};
    // An axis that points at the viewer has no line and no name.
    if (end.x == origin.x && end.y == origin.y) continue;
    Segment(picture, canvas, origin, end);
    // The Z name is moved 5 pixels to the right.
    OutText(picture.context, canvas, a == 2 ? end.x + 5 : end.x, end.y, picture.axisLabels[a], 0);
  }
}

// The annotation and result slots of the returned ViewLayers are left as ViewLayers builds them.
ViewLayers ModelLayers() {
  ViewLayers layers;
  layers.Grid = DrawGrid;
  layers.Plates = DrawShells;
  layers.Members = DrawMembers;
  layers.Joints = DrawJoints;
  layers.AxesTriad = DrawAxesTriad;
  return layers;
}

}  // namespace quorvat
