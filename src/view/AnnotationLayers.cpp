// The annotation layers: dimensions, local axes, supports and springs, and the labels along members.
#include "view/AnnotationLayers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "core/MemberAxes.h"
#include "core/NumberFormat.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "view/Canvas.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/ViewCamera.h"

namespace quorvat {

namespace {

int TextSize(const Model& model) {
  return model.DisplayScales.TextSize > 0 ? model.DisplayScales.TextSize : DefaultTextSize;
}

void Segment(ViewPicture& picture, Canvas& canvas, ScreenPixel a, ScreenPixel b) {
  OutLine(picture.context, canvas, a.x, a.y, b.x, b.y);
}

ScreenPixel Project(const ViewPicture& picture, double x, double y, double z) {
  return picture.camera.WorldToScreen(x, y, z);
}

ScreenPixel Project(const ViewPicture& picture, const TPoint3& p) { return Project(picture, p.X, p.Y, p.Z); }

// One dimension's lines, end circles and value, offsets already turned to the dimension's side.
struct DimensionShape {
  ScreenPixel start, end;               // the two feet on the joints' side
  ScreenPixel near, line, far;          // offsets of the extension start, the dimension line, the extension end
  ScreenPixel text;
  int angle = 0;
};

ScreenPixel Plus(ScreenPixel a, ScreenPixel d) { return ScreenPixel{a.x + d.x, a.y + d.y}; }

void DrawDimensionShape(ViewPicture& picture, Canvas& canvas, const DimensionShape& d, const std::string& value) {
  RenderContext& context = picture.context;
  const std::uint32_t colour = picture.colours.Dimension;
  for (const ScreenPixel foot : {d.start, d.end}) Segment(picture, canvas, Plus(foot, d.near), Plus(foot, d.far));
  const ScreenPixel a = Plus(d.start, d.line), b = Plus(d.end, d.line);
  Segment(picture, canvas, a, b);
  canvas.SetBrush(colour);
  OutCircle(context, canvas, a.x, a.y, DimensionCircleRadius);
  OutCircle(context, canvas, b.x, b.y, DimensionCircleRadius);
  canvas.ClearBrush();
  OutText(context, canvas, d.text.x, d.text.y, value, d.angle);
}

// The shape of the dimension between the pixels p1 and p2 of two joints whose model midpoint
// projects to `middle`.
DimensionShape ShapeOf(ScreenPixel p1, ScreenPixel p2, ScreenPixel middle, int textSize) {
  const int xmin = std::min(p1.x, p2.x), xmax = std::max(p1.x, p2.x);
  const int ymin = std::min(p1.y, p2.y), ymax = std::max(p1.y, p2.y);
  DimensionShape d;
  if (ymin == ymax) {
    d.start = {xmin, ymin};
    d.end = {xmax, ymin};
    d.near = {0, DimensionExtensionStart};
    d.line = {0, DimensionLineOffset};
    d.far = {0, DimensionExtensionEnd};
    d.text = {(xmin + xmax) / 2, ymin + DimensionTextOffset - textSize};
    return d;
  }
  if (xmin == xmax) {
    d.start = {xmin, ymin};
    d.end = {xmin, ymax};
    d.near = {DimensionExtensionStart, 0};
    d.line = {DimensionLineOffset, 0};
    d.far = {DimensionExtensionEnd, 0};
    d.text = {xmin + DimensionVerticalTextOffset - textSize, (ymin + ymax) / 2};
    d.angle = 900;
    return d;
  }
  const double a = std::atan(static_cast<double>(ymax - ymin) / (xmax - xmin));
  const auto s = [&](int length) { return RoundPixel(length * std::sin(a)); };
  const auto c = [&](int length) { return RoundPixel(length * std::cos(a)); };
  const int angle = RoundPixel(a * 180.0 / std::numbers::pi * 10.0);
  const ScreenPixel right = p1.x > p2.x ? p1 : p2, left = p1.x > p2.x ? p2 : p1;
  if (right.y < left.y) {
    // Rising to the right: the dimension lies below and to the right of the segment.
    d.start = {xmin, ymax};
    d.end = {xmax, ymin};
    d.near = {s(DimensionExtensionStart), c(DimensionExtensionStart)};
    d.line = {s(DimensionLineOffset), c(DimensionLineOffset)};
    d.far = {s(DimensionExtensionEnd), c(DimensionExtensionEnd)};
    d.text = {middle.x + DimensionRisingTextOffset - textSize, middle.y + DimensionRisingTextOffset - textSize};
    d.angle = angle;
  } else {
    d.start = {xmin, ymin};
    d.end = {xmax, ymax};
    d.near = {-s(DimensionExtensionStart), c(DimensionExtensionStart)};
    d.line = {-s(DimensionLineOffset), c(DimensionLineOffset)};
    d.far = {-s(DimensionExtensionEnd), c(DimensionExtensionEnd)};
    d.text = {middle.x - DimensionFallingTextOffset + textSize, middle.y + DimensionFallingTextOffset - textSize};
    d.angle = -angle;
  }
  return d;
}

// The model's visibility byte for the view; the supports and axes draw only what is plainly shown.
std::uint8_t VisibleByte(const std::array<std::uint8_t, 2>& visible, int view) {
  return visible[static_cast<std::size_t>(view - 1)];
}

// The pixel of the member's midpoint; false for a member without two distinct end joints, which
// has neither a midpoint direction nor axes to show.
bool Midpoint(const ViewPicture& picture, int index, ScreenPixel& pixel) {
  std::array<TPoint3, 4> points{};
  if (!MemberStationPoints(picture.model, index, false, 0.5, 0.0, 0.0, 0.0, points)) return false;
  pixel = Project(picture, points[3]);
  return true;
}

// The kinds of name written along the members, in the order their layers run.
enum class MemberLabel { Section, Material, Design, Component };

// Whether the layer of a kind writes anything: its switch is on and its table has entries.
bool LabelsWritten(const Model& model, MemberLabel kind) {
  const TDisplayFlags& flags = model.DisplayFlags;
  switch (kind) {
    case MemberLabel::Section: return flags.ShowSections && model.Sections.Count() >= 1;
    case MemberLabel::Material: return flags.ShowMaterials && model.Materials.Count() >= 1;
    case MemberLabel::Design:
      return flags.ShowDesigns && (!model.ConcreteDesigns.Empty() || !model.SteelDesigns.Empty());
    case MemberLabel::Component: return flags.ShowComponentNames && !model.DetailingMembers.Empty();
  }
  return false;
}

// How many lines of names stand above this kind's at each member: one for each earlier kind
// written, so that names shown together do not cover one another.
int LabelLine(const Model& model, MemberLabel kind) {
  int line = 0;
  for (MemberLabel earlier : {MemberLabel::Section, MemberLabel::Material, MemberLabel::Design})
    if (earlier < kind && LabelsWritten(model, earlier)) ++line;
  return line;
}

// The distance between two lines of names, in pixels of the target.
int LabelLinePixels(const ViewPicture& picture) {
  const double points = picture.context.OutputTarget == OutputPrinter ? PrintTextPoints : TextSize(picture.model);
  return static_cast<int>(std::lround(points * picture.context.PixelsPerPoint * 1.3));
}

void WriteMemberLabel(ViewPicture& picture, Canvas& canvas, int index, std::string_view name, int line) {
  ScreenPixel middle{};
  if (!Midpoint(picture, index, middle)) return;
  const int angle = MemberScreenAngle(picture.model, picture.camera, index);
  // Lower lines move across the text's direction, downwards as the text reads.
  const double radians = angle / 10.0 * std::numbers::pi / 180.0;
  const double across = static_cast<double>(line) * LabelLinePixels(picture);
  OutText(picture.context, canvas, middle.x + RoundPixel(across * std::sin(radians)),
          middle.y + RoundPixel(across * std::cos(radians)), Tcvn3ToUtf8(TrimBlanksView(name)), angle);
}

// Writes every shown member's name chosen by `name` along the member.
template <typename NameOf>
void DrawMemberLabels(ViewPicture& picture, MemberLabel kind, NameOf name) {
  Canvas& canvas = picture.Target();
  canvas.ClearBrush();
  canvas.SetPenColour(MemberLabelColour);
  const Model& model = picture.model;
  const int line = LabelLine(model, kind);
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    const TGraphLine& member = model.Members[m];
    if (VisibleByte(member.Visible, picture.view) == 0) continue;
    WriteMemberLabel(picture, canvas, static_cast<int>(m), name(member), line);
  }
}

// The restraint pattern's text read as a decimal number ("000111" is 111); -1 when it is none.
long PatternValue(std::string_view text) {
  text = TrimBlanksView(text);
  long value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() ? value : -1;
}

}  // namespace

void DrawDimensions(ViewPicture& picture) {
  const Model& model = picture.model;
  if (model.Dimensions.Count() < 1) return;
  Canvas& canvas = picture.Target();
  canvas.SetPenColour(picture.colours.Dimension);
  canvas.SetBrush(picture.colours.Dimension);
  const int textSize = TextSize(model);
  for (const TDimension& dimension : model.Dimensions) {
    const int i = picture.JointIndex(dimension.NodeA);
    const int j = picture.JointIndex(dimension.NodeB);
    // A dimension left behind by a deleted joint has nothing to measure.
    if (i < 0 || j < 0) continue;
    const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
    const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const std::string value = FormatFixed(2, std::sqrt(dx * dx + dy * dy + dz * dz));
    const ScreenPixel middle = Project(picture, (a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2);
    DrawDimensionShape(picture, canvas,
                       ShapeOf(picture.JointPixel(i), picture.JointPixel(j), middle, textSize), value);
  }
}

void DrawLocalAxes(ViewPicture& picture) {
  const Model& model = picture.model;
  Canvas& canvas = picture.Target();
  const std::array<std::uint32_t, 3> colours{LocalAxis1Colour, LocalAxis2Colour, LocalAxis3Colour};
  for (std::size_t m = 0; m < model.Members.size(); ++m) {
    if (VisibleByte(model.Members[m].Visible, picture.view) != 1) continue;
    std::array<TPoint3, 4> points{};
    const double l = LocalAxisLength;
    if (!MemberStationPoints(model, static_cast<int>(m), false, 0.5, l, l, l, points)) continue;
    const ScreenPixel s = Project(picture, points[3]);
    for (std::size_t axis = 0; axis < 3; ++axis) {
      canvas.SetPenColour(colours[axis]);
      Segment(picture, canvas, s, Project(picture, points[axis]));
    }
  }
}

void DrawSupports(ViewPicture& picture) {
  const Model& model = picture.model;
  Canvas& canvas = picture.Target();
  canvas.SetPenColour(picture.colours.Support);
  const double d = SupportDepth, e = SupportEllipseHalf, k = SpringStep;
  for (std::size_t n = 0; n < model.Nodes.size(); ++n) {
    const TGraphNode& node = model.Nodes[n];
    if (VisibleByte(node.Visible, picture.view) != 1) continue;
    const double x = node.X, y = node.Y, z = node.Z;
    const ScreenPixel joint = picture.JointPixel(static_cast<int>(n));
    const ScreenPixel base = Project(picture, x, y, z - d);
    const auto at = [&](double dx, double dy, double dz) { return Project(picture, x + dx, y + dy, z + dz); };
    const auto baseCross = [&] {
      Segment(picture, canvas, at(d, 0, -d), at(-d, 0, -d));
      Segment(picture, canvas, at(0, d, -d), at(0, -d, -d));
    };
    if (node.Restraint != 0 && node.Restraint <= model.RestraintPatterns.Count()) {
      const long pattern = PatternValue(model.RestraintPatterns[node.Restraint].view());
      if (pattern == FixedPattern || pattern == PinnedPattern) {
        Segment(picture, canvas, joint, base);
        baseCross();
        if (pattern == PinnedPattern)
          for (const ScreenPixel corner : {at(d, 0, -d), at(-d, 0, -d), at(0, d, -d), at(0, -d, -d)})
            Segment(picture, canvas, joint, corner);
      } else {
        // Drawn on the target itself: a DXF file has no ellipse of ours.
        canvas.ClearBrush();
        const auto ellipse = [&](ScreenPixel p, ScreenPixel q) {
          canvas.Ellipse(std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y));
        };
        ellipse(at(e, 0, e), at(-e, 0, -e));
        ellipse(at(0, e, e), at(0, -e, -e));
      }
    }
    const bool spring = std::any_of(node.Springs.begin(), node.Springs.end(), [](double v) { return v != 0.0; });
    if (!spring) continue;
    for (const double side : {1.0, -1.0}) {
      const std::array<ScreenPixel, 5> zigzag{joint, at(-side * k, -side * k, -k), at(side * k, side * k, -2 * k),
                                              at(-side * k, -side * k, -3 * k), base};
      for (std::size_t p = 1; p < zigzag.size(); ++p) Segment(picture, canvas, zigzag[p - 1], zigzag[p]);
    }
    baseCross();
  }
}

void DrawSectionLabels(ViewPicture& picture) {
  if (picture.model.Sections.Count() < 1) return;
  DrawMemberLabels(picture, MemberLabel::Section,
                   [](const TGraphLine& member) -> std::string_view { return member.SectionName; });
}

void DrawMaterialLabels(ViewPicture& picture) {
  if (picture.model.Materials.Count() < 1) return;
  DrawMemberLabels(picture, MemberLabel::Material,
                   [](const TGraphLine& member) -> std::string_view { return member.MaterialName; });
}

void DrawDesignLabels(ViewPicture& picture) {
  // The names are those of the design definitions: they show whenever there are any.
  if (picture.model.ConcreteDesigns.Empty() && picture.model.SteelDesigns.Empty()) return;
  DrawMemberLabels(picture, MemberLabel::Design,
                   [](const TGraphLine& member) -> std::string_view { return member.DesignName; });
}

void DrawComponentLabels(ViewPicture& picture) {
  const Model& model = picture.model;
  if (model.DetailingMembers.Empty()) return;
  Canvas& canvas = picture.Target();
  // In the colour of the member numbers, over whatever lies behind, whichever layer ran before.
  canvas.SetPenColour(picture.colours.MemberName);
  canvas.ClearBrush();
  for (const TDetailingMember& component : model.DetailingMembers) {
    const int spans = std::clamp<int>(component.SpanCount, 1, MaxDetailingSpans);
    const TDetailingSpan& span = component.Spans[static_cast<std::size_t>(spans < 2 ? 0 : (spans + 1) / 2 - 1)];
    const int count = std::min<int>(span.MemberCount, MaxSpanMembers);
    if (count < 1) continue;
    const int number = span.SpanMembers[static_cast<std::size_t>(count < 2 ? 0 : (count + 1) / 2 - 1)];
    const int index = FindMemberIndex(model, number);
    if (index < 0) continue;
    WriteMemberLabel(picture, canvas, index, component.Name.view(), LabelLine(model, MemberLabel::Component));
  }
}

ViewLayers WithAnnotationLayers(ViewLayers layers) {
  layers.Dimensions = DrawDimensions;
  layers.LocalAxes = DrawLocalAxes;
  layers.Supports = DrawSupports;
  layers.SectionLabels = DrawSectionLabels;
  layers.MaterialLabels = DrawMaterialLabels;
  layers.DesignLabels = DrawDesignLabels;
  layers.ComponentNames = DrawComponentLabels;
  return layers;
}

}  // namespace quorvat
