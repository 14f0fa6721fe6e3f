// The plain wire-frame picture of a model view.
#include "view/WireFrameDrawing.h"

namespace quorvat {

namespace {

// Places of the colours in the view's colour set.
constexpr std::size_t GridColour = 0;
// The colour set's second entry paints joints and the third paints members; any other set of
// places would swap their colours.
constexpr std::size_t JointColour = 1;
constexpr std::size_t MemberColour = 2;
// Half the side of a joint's square, in pixels.
constexpr double JointHalfSide = 2.0;
// A selected joint's square is 6 pixels a side against 4 for a plain one, so selection shows
// without a colour change.
constexpr double SelectedJointHalfSide = 3.0;

}  // namespace

void DrawWireFrame(const Model& model, int slot, const ViewProjection& projection, const ViewColourSet& colours,
                   int width, int height, Canvas& canvas) {
  // Slot 1 reads the first entry of each Visible array and slot 2 the second.
  const std::size_t view = static_cast<std::size_t>(slot - 1);
  const auto screen = [&](double x, double y, double z) { return projection.WorldToScreen(x, y, z, width, height); };
  canvas.Fill(model.ViewBackground);

  if (model.DisplayFlags.ShowGrid) {
    for (const TPoint3& point : model.GridPoints) {
      const ScreenPoint p = screen(point.X, point.Y, point.Z);
      canvas.Pixel(p.x, p.y, colours[GridColour]);
    }
  }

  // Members name their ends by joint number; the index turns a number into its place in
  // model.Nodes, answering negative when no joint has it.
  const ElementIndex nodes = ElementIndex::Build(model.Nodes);
  for (const TGraphLine& member : model.Members) {
    if (member.Visible[view] == 0) continue;
    const int i = nodes.Find(member.NodeI);
    const int j = nodes.Find(member.NodeJ);
    // A member with an end naming no joint is left out rather than drawn to a wrong point.
    if (i < 0 || j < 0) continue;
    const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
    const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
    const bool selected = member.Selected != 0;
    canvas.SetPen(colours[MemberColour], selected ? 2 : 1, selected ? PenStyle::Dash : PenStyle::Solid);
    const ScreenPoint pa = screen(a.X, a.Y, a.Z);
    const ScreenPoint pb = screen(b.X, b.Y, b.Z);
    canvas.Line(pa.x, pa.y, pb.x, pb.y);
  }

  if (model.DisplayFlags.ShowJoints) {
    // Joints come after members so their squares cover the member ends; with no pen, the brush
    // alone fills each square.
    canvas.SetPen(colours[JointColour], 0, PenStyle::None);
    canvas.SetBrush(colours[JointColour]);
    for (const TGraphNode& node : model.Nodes) {
      if (node.Visible[view] == 0) continue;
      const ScreenPoint p = screen(node.X, node.Y, node.Z);
      const double half = node.Selected != 0 ? SelectedJointHalfSide : JointHalfSide;
      // A plain joint at pixel (100, 50) fills the square from (98, 48) to (102, 52).
      canvas.Rectangle(p.x - half, p.y - half, p.x + half, p.y + half);
    }
  }
}

}  // namespace quorvat
