// Load arrows, the point-load scale, joint loads and reactions.
#include "view/LoadArrows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "core/NumberFormat.h"
#include "core/Numbers.h"
#include "core/ResultFiles.h"
#include "core/ScreenGeometry.h"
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
void DrawSixAtJoint(ViewPicture& picture, const TGraphNode& node, const SixValues& values) {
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
      DrawArrow(picture, moved(-v * scale), at, ArrowKind::Force, v);
    } else {
      DrawArrow(picture, at, moved(v * scale), ArrowKind::Moment, v);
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
  const double apart = std::hypot(b.x - a.x, b.y - a.y);
  if (label.empty() || apart <= 0.0) return;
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
  for (const TJointResultRecord& record : records) {
    const int index = picture.JointIndex(record.JointNumber);
    // A result file of an older model may name a joint this one lacks.
    if (index < 0) continue;
    const TGraphNode& node = model.Nodes[static_cast<std::size_t>(index)];
    if (node.Visible[view] == 1) DrawSixAtJoint(picture, node, record.Values);
  }
}

}  // namespace quorvat
