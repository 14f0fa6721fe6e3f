// Load arrows, the point-load scale, joint loads and reactions.
#include "view/LoadArrows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/NumberFormat.h"
#include "core/Numbers.h"
#include "core/ResultFiles.h"
#include "core/ScreenGeometry.h"
#include "view/AnnotationLayers.h"
#include "view/Canvas.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"

namespace quorvat {

namespace {

// Member loads of types 1..12 are point forces and moments; their values are the 2nd, 4th, 6th and
// 8th reals.
constexpr int LastPointLoadType = 12;

ScreenPixel Along(ScreenPixel from, double dx, double dy, double factor) {
  return {RoundPixel(from.x + dx * factor), RoundPixel(from.y + dy * factor)};
}

void Head(ViewPicture& picture, Canvas& canvas, ScreenPixel a, ScreenPixel tip) {
  ScreenPixel c1, c2;
  ArrowheadPoints(a, tip, ArrowHeadLength, c1, c2);
  OutLine(picture.context, canvas, c1.x, c1.y, tip.x, tip.y);
  OutLine(picture.context, canvas, c2.x, c2.y, tip.x, tip.y);
}

// The six components of one joint (forces along X, Y, Z, then moments about them), drawn at the
// joint with the picture's point-load scale.
// The values' labels are `labelShare` of them: a reaction's are written in the unit Details lists.
void DrawSixAtJoint(ViewPicture& picture, const TGraphNode& node, const SixValues& values,
                    const SixValues& labelShare = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0}) {
  const double scale = picture.context.PointLoadScale;
  for (int c = 0; c < 6; ++c) {
    const double v = values[static_cast<std::size_t>(c)];
    if (std::fabs(v) <= DrawnLoadThreshold) continue;
    const int axis = c % 3;
    const auto moved = [&](double by) {
      TPoint3 p{node.X, node.Y, node.Z};
      (axis == 0 ? p.X : axis == 1 ? p.Y : p.Z) += by;
      return p;
    };
    const TPoint3 at{node.X, node.Y, node.Z};
    if (c < 3) {
      DrawArrow(picture, moved(-v * scale), at, ArrowKind::Force, v * labelShare[static_cast<std::size_t>(c)]);
    } else {
      DrawArrow(picture, at, moved(v * scale), ArrowKind::Moment, v * labelShare[static_cast<std::size_t>(c)]);
    }
  }
}

double LargestJointLoad(const Model& model, int loadCase) {
  double largest = 0.0;
  for (const TGraphNode& node : model.Nodes) {
    if (!node.JointLoads.Has(loadCase)) continue;
    for (const double v : node.JointLoads.Get(loadCase)) largest = std::max(largest, std::fabs(v));
  }
  return largest;
}

}  // namespace

void UseLoadPen(ViewPicture& picture) {
  Canvas& canvas = picture.Target();
  canvas.SetPenWidth(1);
  canvas.SetPenColour(picture.context.PrintInProgress != 0 ? Black : LoadColour);
}

std::string ArrowLabel(double value) {
  if (std::fabs(value) <= ArrowLabelThreshold) return {};
  double rounded = 0.0;
  ParseReal(FormatFixed(2, value), rounded);
  return RealText(rounded);
}

namespace {

// The labels of the values already written, by the value's bits: a load diagram with its values
// writes the same few values hundreds of thousands of times, and making a label costs more than
// drawing it. Kept per thread, and forgotten when it grows beyond this many values.
constexpr std::size_t KeptLabelsAtMost = 4096;

const std::string& KeptArrowLabel(double value) {
  thread_local std::unordered_map<std::uint64_t, std::string> kept;
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  if (const auto found = kept.find(bits); found != kept.end()) return found->second;
  if (kept.size() >= KeptLabelsAtMost) kept.clear();
  return kept.emplace(bits, ArrowLabel(value)).first->second;
}

}  // namespace

void DrawArrow(ViewPicture& picture, const TPoint3& tail, const TPoint3& head, ArrowKind kind, double value) {
  DrawArrowAt(picture, picture.camera.WorldToScreen(tail.X, tail.Y, tail.Z),
              picture.camera.WorldToScreen(head.X, head.Y, head.Z), kind, value);
}

void DrawArrowAt(ViewPicture& picture, ScreenPixel a, ScreenPixel b, ArrowKind kind, double value) {
  RenderContext& context = picture.context;
  Canvas& canvas = picture.Target();
  const int f = kind == ArrowKind::Force ? 1 : 2;
  const double shortest = ArrowHeadLength * f;
  double d = std::hypot(b.x - a.x, b.y - a.y);
  if (d > 0.0) {
    // A short force keeps its head on the loaded point; a short moment grows outward from it.
    if (d < shortest && kind == ArrowKind::Moment) {
      b = Along(a, b.x - a.x, b.y - a.y, shortest / d);
      d = shortest;
    } else if (d < shortest && kind == ArrowKind::Force) {
      a = Along(b, a.x - b.x, a.y - b.y, shortest / d);
      d = shortest;
    }
    UseLoadPen(picture);
    OutLine(context, canvas, a.x, a.y, b.x, b.y);
    Head(picture, canvas, a, b);
    if (kind == ArrowKind::Moment) {
      const ScreenPixel b2 = Along(a, b.x - a.x, b.y - a.y, (d - ArrowHeadLength) / d);
      Head(picture, canvas, a, b2);
      b = b2;
    }
  } else if (kind != ArrowKind::Ordinate) {
    OutLine(context, canvas, a.x - ArrowCrossHalf, a.y - ArrowCrossHalf, a.x + ArrowCrossHalf, a.y + ArrowCrossHalf);
    OutLine(context, canvas, a.x - ArrowCrossHalf, a.y + ArrowCrossHalf, a.x + ArrowCrossHalf, a.y - ArrowCrossHalf);
  }

  if (!picture.model.ShowLoadValues) return;
  const std::string& label = KeptArrowLabel(value);
  if (label.empty()) return;
  const double apart = std::hypot(b.x - a.x, b.y - a.y);
  if (apart <= 0.0) {
    // Along the line of sight (a plane frame's moments): the value stands to the upper right of
    // its X, clear of it.
    if (kind == ArrowKind::Ordinate) return;
    canvas.ClearBrush();
    const int left = a.x + ArrowCrossHalf + ArrowLabelRise;
    const int top = a.y - ArrowCrossHalf - ViewTextPixels(picture.model, context);
    OutText(context, canvas, left + static_cast<int>(std::lround(canvas.TextWidth(label) / 2.0)), top, label, 0);
    return;
  }
  const double beyond = ArrowHeadLength * f / apart;
  const ScreenPixel at = kind == ArrowKind::Moment ? Along(b, b.x - a.x, b.y - a.y, beyond)
                                                   : Along(a, a.x - b.x, a.y - b.y, beyond);
  canvas.ClearBrush();
  OutText(context, canvas, at.x, at.y - ArrowLabelRise, label, 0);
}

bool IsModelLoadCase(const Model& model, int loadCase) {
  return loadCase >= 1 && loadCase <= std::min(model.LoadCaseCount, MaxLoadCases);
}

double PointLoadScaleFor(const Model& model, int loadCase, double largest) {
  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  const std::size_t view = ActiveViewSlot(model);
  double pointLoads = 0.0;
  double longest = 0.0;
  for (const TGraphLine& member : model.Members) {
    const int i = joints.Find(member.NodeI);
    const int j = joints.Find(member.NodeJ);
    if (i >= 0 && j >= 0) {
      const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
      const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
      longest = std::max(longest, std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) +
                                            (b.Z - a.Z) * (b.Z - a.Z)));
    }
    if (member.Visible[view] != 1 || !member.UserLoads.Has(loadCase)) continue;
    for (const TMemberLoad& load : member.UserLoads.Get(loadCase).Loads) {
      if (load.Type < 1 || load.Type > LastPointLoadType) continue;
      for (const std::size_t k : {1u, 3u, 5u, 7u}) pointLoads = std::max(pointLoads, std::fabs(load.Values[k]));
    }
  }
  if (longest == 0.0) longest = 1.0;
  const double m = std::max(pointLoads, largest);
  const double scale = m >= LoadScaleThreshold ? longest / LargestPointLoadShare / m : m;
  return scale * model.DisplayScales.PointLoad;
}

double JointLoadScale(const Model& model, int loadCase) {
  return PointLoadScaleFor(model, loadCase, LargestJointLoad(model, loadCase));
}

void DrawNodalLoads(ViewPicture& picture, int loadCase) {
  const Model& model = picture.model;
  if (!IsModelLoadCase(model, loadCase)) return;
  const double largest = LargestJointLoad(model, loadCase);
  picture.context.PointLoadScale = JointLoadScale(model, loadCase);
  if (largest <= DrawnLoadThreshold) return;
  UseLoadPen(picture);
  const std::size_t view = ActiveViewSlot(model);
  for (const TGraphNode& node : model.Nodes) {
    if (node.Visible[view] != 1 || !node.JointLoads.Has(loadCase)) continue;
    DrawSixAtJoint(picture, node, node.JointLoads.Get(loadCase));
  }
}

namespace {

// The reactions' force arrows reach at least this far beyond the support symbol, so that their
// tails and values stand clear of it.
constexpr int ReactionClearance = ArrowHeadLength;

// The pixel length of SupportDepth along each model axis at the joint: the support symbol reaches
// that far below the joint and to each side.
double SupportReachPixels(const ViewPicture& picture, const TGraphNode& node) {
  const ScreenPixel joint = picture.camera.WorldToScreen(node.X, node.Y, node.Z);
  double reach = 0.0;
  for (const TPoint3 p : {TPoint3{node.X + SupportDepth, node.Y, node.Z}, TPoint3{node.X, node.Y + SupportDepth, node.Z},
                          TPoint3{node.X, node.Y, node.Z - SupportDepth}}) {
    const ScreenPixel q = picture.camera.WorldToScreen(p.X, p.Y, p.Z);
    reach = std::max(reach, std::hypot(q.x - joint.x, q.y - joint.y));
  }
  return reach;
}

// One force arrow of a reaction, its head on the joint.
struct ReactionArrow {
  ScreenPixel head;
  double dx = 0.0, dy = 0.0;  // unit vector from the head to the tail, on the picture
  double length = 0.0;        // as the scale gives it
  double shortest = 0.0;      // clear of the support symbol
  double value = 0.0;
  double label = 0.0;         // the value in the unit Details lists reactions in
  bool onScreen = false;      // the projection has a length: an X otherwise
};

// The share (ReactionSmallestFitShare..1) of their scaled lengths that keeps the reactions' tails and
// values inside the picture, as the fit keeps the force diagrams' tips: a support at the bottom of
// the picture (after View > All) has its upward reaction drawn shorter rather than below the window.
// Arrows whose joint is outside the picture, or that stand at their shortest, do not count.
double ReactionFitShare(ViewPicture& picture, const std::vector<ReactionArrow>& arrows) {
  Canvas& canvas = picture.Target();
  const double textHeight = ViewTextPixels(picture.model, picture.context);
  const double right = picture.width - 1.0, bottom = picture.height - 1.0;
  double share = 1.0;
  for (const ReactionArrow& r : arrows) {
    if (!r.onScreen || r.length <= r.shortest) continue;
    if (r.head.x < 0 || r.head.y < 0 || r.head.x > right || r.head.y > bottom) continue;
    // The value stands a head's length beyond the tail, centred on the arrow's line.
    const double halfWidth = picture.model.ShowLoadValues ? canvas.TextWidth(ArrowLabel(r.label)) / 2.0 : 0.0;
    const double beyond = ArrowHeadLength;
    const double marginX = std::fabs(r.dx) * beyond + halfWidth + ReactionFitMargin;
    const double marginY = std::fabs(r.dy) * beyond + (picture.model.ShowLoadValues ? textHeight : 0.0) +
                           ReactionFitMargin;
    const auto reach = [](double from, double d, double length, double low, double high) {
      const double to = from + d * length;
      if (to > high && d != 0.0) return (high - from) / (d * length);
      if (to < low && d != 0.0) return (low - from) / (d * length);
      return 1.0;
    };
    const double fit = std::min(reach(r.head.x, r.dx, r.length, marginX, right - marginX),
                                reach(r.head.y, r.dy, r.length, marginY, bottom - marginY));
    share = std::min(share, std::max(fit, r.shortest / r.length));
  }
  return std::max(share, ReactionSmallestFitShare);
}

}  // namespace

void DrawReactions(ViewPicture& picture, int loadCase) {
  const Model& model = picture.model;
  if (!IsModelLoadCase(model, loadCase)) return;
  std::vector<TJointResultRecord> records;
  if (!ReadJointResultFile(ReactionFileName(model.ModelBaseName, loadCase), records).Opened) return;
  double largest = 0.0;
  for (const TJointResultRecord& record : records) {
    for (const double v : record.Values) largest = std::max(largest, std::fabs(v));
  }
  picture.context.PointLoadScale = PointLoadScaleFor(model, loadCase, largest);
  if (largest <= DrawnLoadThreshold) return;
  UseLoadPen(picture);
  const std::size_t view = ActiveViewSlot(model);
  const double scale = picture.context.PointLoadScale;
  // The values are written in tonnes and tonne-metres, as Details lists them (ReactionUnitSuffix);
  // the arrows keep the scale the loads share.
  const double force = model.ForceFactor > 0 ? 1.0 / model.ForceFactor : 1.0;
  const double moment = model.ForceFactor > 0 && model.LengthFactor > 0
                            ? 1.0 / (static_cast<double>(model.ForceFactor) * model.LengthFactor)
                            : 1.0;
  const SixValues labelShare{force, force, force, moment, moment, moment};
  // The forces first as arrows on the picture, to fit them in; the moments as the joint loads'.
  std::vector<ReactionArrow> arrows;
  for (const TJointResultRecord& record : records) {
    const int index = picture.JointIndex(record.JointNumber);
    // A result file of an older model may name a joint this one lacks.
    if (index < 0) continue;
    const TGraphNode& node = model.Nodes[static_cast<std::size_t>(index)];
    if (node.Visible[view] != 1) continue;
    const double clear = SupportReachPixels(picture, node) + ReactionClearance;
    for (int c = 0; c < 3; ++c) {
      const double v = record.Values[static_cast<std::size_t>(c)];
      if (std::fabs(v) <= DrawnLoadThreshold) continue;
      ReactionArrow& r = arrows.emplace_back();
      r.head = picture.JointPixel(index);
      r.value = v;
      r.label = v * force;
      // The arrow's direction on the picture from a point far along its axis: a small reaction's
      // own tail may round to the joint's pixel. Along the line of sight it has no direction: an X.
      constexpr double Probe = 1e5;
      TPoint3 far{node.X, node.Y, node.Z};
      (c == 0 ? far.X : c == 1 ? far.Y : far.Z) -= v > 0.0 ? Probe : -Probe;
      const ScreenPixel t = picture.camera.WorldToScreen(far.X, far.Y, far.Z);
      const double probed = std::hypot(t.x - r.head.x, t.y - r.head.y);
      r.onScreen = probed >= 1.0;
      if (!r.onScreen) continue;
      r.dx = (t.x - r.head.x) / probed;
      r.dy = (t.y - r.head.y) / probed;
      r.length = std::fabs(v * scale) * probed / Probe;
      r.shortest = std::max<double>(clear, ArrowHeadLength);
    }
    SixValues moments{};
    for (std::size_t c = 3; c < 6; ++c) moments[c] = record.Values[c];
    DrawSixAtJoint(picture, node, moments, labelShare);
  }
  // Only the screen's picture is the control's size; the page and the DXF file take the arrows as
  // the scale gives them.
  const double share = picture.context.OutputTarget == OutputScreen ? ReactionFitShare(picture, arrows) : 1.0;
  for (const ReactionArrow& r : arrows) {
    if (!r.onScreen) {
      DrawArrowAt(picture, r.head, r.head, ArrowKind::Force, r.label);
      continue;
    }
    const double length = std::max(r.length * share, r.shortest);
    const ScreenPixel tail{RoundPixel(r.head.x + r.dx * length), RoundPixel(r.head.y + r.dy * length)};
    DrawArrowAt(picture, tail, r.head, ArrowKind::Force, r.label);
  }
}

}  // namespace quorvat
