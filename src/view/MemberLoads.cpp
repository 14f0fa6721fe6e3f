// The member-load layer: scale pass, the user's loads, then the slab-derived loads.
#include "view/MemberLoads.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "core/Numbers.h"
#include "core/Text.h"
#include "core/WorkThreads.h"
#include "view/ReplayCanvas.h"
#include "view/Canvas.h"
#include "view/LoadArrows.h"
#include "view/MemberOffsetPoint.h"
#include "view/OutputPrimitives.h"
#include "view/RenderContext.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"

namespace quorvat {

namespace {

// Models of this many members on have their loads worked out on the free cores, on as many threads
// at most.
constexpr std::size_t ThreadedLoadsAtLeast = 2048;
constexpr int LoadThreadsAtMost = 4;
// The members shown are drawn in parts of this many at least, several parts a thread, each thread
// taking the next: members of many loads and of few end on all threads together.
constexpr std::size_t MembersPerPartAtLeast = 256;
constexpr std::size_t PartsPerThread = 8;

bool IsPointForce(int type) { return (type >= 1 && type <= 3) || (type >= 7 && type <= 9); }
bool IsPointMoment(int type) { return (type >= 4 && type <= 6) || (type >= 10 && type <= 12); }
bool IsUniform(int type) { return type == MemberLoadType::UniformLocal || type == MemberLoadType::UniformGlobal; }
bool IsTrapezoid(int type) { return type >= MemberLoadType::TrapezoidalLocal1 && type <= 20; }
bool IsWind(int type) { return type >= MemberLoadType::WindLocal1 && type <= 31; }

// The direction of a load type: types 1-3, 4-6, 15-17 and 26-28 along (or about) local axes 1..3,
// their global partners along X, Y, Z.
OffsetAxis AxisOf(int type) {
  int first = 1;
  bool global = false;
  if (type <= 12) {
    first = type <= 6 ? (type <= 3 ? 1 : 4) : (type <= 9 ? 7 : 10);
    global = type >= 7;
  } else if (IsTrapezoid(type)) {
    first = type <= 17 ? 15 : 18;
    global = type >= 18;
  } else if (IsWind(type)) {
    first = type <= 28 ? 26 : 29;
    global = type >= 29;
  }
  return static_cast<OffsetAxis>((global ? 3 : 0) + type - first);
}

// A uniform load's three components run along local 1, 2, 3 (type 13) or X, Y, Z (type 14).
OffsetAxis ComponentAxis(int type, int component) {
  return static_cast<OffsetAxis>((type == MemberLoadType::UniformGlobal ? 3 : 0) + component);
}

struct LoadScales {
  double point = 0.0;        // PointLoadScale
  double distributed = 0.0;  // DS
};

// One member of the picture: where its offset points lie, and the picture to draw them in.
struct LoadedMember {
  ViewPicture& picture;
  const MemberOffsets& offsets;
  const TGraphLine& member;
  int index;

  // The pixel of the point at position t on the member: the middle, where a full-length load's
  // middle arrow and the self weight's label both stand, is projected once.
  ScreenPixel OnMember(double t) const {
    if (t != 0.5) return offsets.PixelOnMember(picture, t);
    if (!middle) middle = offsets.PixelOnMember(picture, t);
    return *middle;
  }
  ScreenPixel Pixel(const TPoint3& p) const { return picture.camera.WorldToScreen(p.X, p.Y, p.Z); }
  // The projected point `length` back from the member against the axis.
  ScreenPixel Tail(double t, OffsetAxis axis, double length) const { return Pixel(offsets.At(t, axis, -length)); }
  // An arrow whose tail stands `length` back from the member against the axis; answers the
  // projected tail, which the lines between the tails join.
  ScreenPixel ArrowOnto(double t, OffsetAxis axis, double length, ArrowKind kind, double value) const {
    const ScreenPixel head = OnMember(t);
    // A trapezoid's zero ends stand on the member: one projection serves tail and head.
    const ScreenPixel tail = length == 0.0 ? head : Tail(t, axis, length);
    DrawArrowAt(picture, tail, head, kind, value);
    return tail;
  }
  void Join(ScreenPixel a, ScreenPixel b) const { OutLine(picture.context, picture.Target(), a.x, a.y, b.x, b.y); }

  mutable std::optional<ScreenPixel> middle;
};

void DrawPointLoads(const LoadedMember& m, const TMemberLoad& load, double scale) {
  const OffsetAxis axis = AxisOf(load.Type);
  for (std::size_t n = 0; n < 4; ++n) {
    const double p = load.Values[2 * n], v = load.Values[2 * n + 1];
    if (std::fabs(v) <= DrawnMemberLoadThreshold) continue;
    if (IsPointForce(load.Type)) {
      m.ArrowOnto(p, axis, v * scale, ArrowKind::Force, v);
    } else {
      DrawArrow(m.picture, m.offsets.At(p, axis, 0.0), m.offsets.At(p, axis, v * scale), ArrowKind::Moment, v);
    }
  }
}

void DrawUniformLoad(const LoadedMember& m, const TMemberLoad& load, double scale) {
  const std::array<double, 3> v{load.Values[1], load.Values[3], load.Values[5]};
  if (std::all_of(v.begin(), v.end(), [](double x) { return std::fabs(x) <= DrawnMemberLoadThreshold; })) return;
  const double stations[] = {load.Values[0], (load.Values[0] + load.Values[2]) / 2.0, load.Values[2]};
  std::array<std::optional<ScreenPixel>, 3> previous;
  for (const double t : stations) {
    for (int c = 0; c < 3; ++c) {
      const double value = v[static_cast<std::size_t>(c)];
      if (std::fabs(value) <= DrawnMemberLoadThreshold) continue;
      const ScreenPixel tail = m.ArrowOnto(t, ComponentAxis(load.Type, c), value * scale, ArrowKind::Force, value);
      if (previous[static_cast<std::size_t>(c)]) m.Join(*previous[static_cast<std::size_t>(c)], tail);
      previous[static_cast<std::size_t>(c)] = tail;
    }
  }
}

// A trapezoid of four points: each segment that rises above zero draws the arrows at its ends
// (the first only when the segment before did not draw it) and joins their tails.
void DrawTrapezoid(const LoadedMember& m, const TMemberLoad& load, double scale) {
  std::array<double, 4> p{}, q{};
  for (std::size_t n = 0; n < 4; ++n) {
    p[n] = std::clamp(load.Values[2 * n], 0.0, 1.0);
    q[n] = load.Values[2 * n + 1];
  }
  if (std::all_of(q.begin(), q.end(), [](double x) { return std::fabs(x) <= DrawnMemberLoadThreshold; })) return;
  const OffsetAxis axis = AxisOf(load.Type);
  bool drawn = false;
  for (std::size_t i = 0; i < 3; ++i) {
    if (p[i + 1] <= p[i]) continue;
    if (std::fabs(q[i]) <= DrawnMemberLoadThreshold && std::fabs(q[i + 1]) <= DrawnMemberLoadThreshold) {
      drawn = false;
      continue;
    }
    const ScreenPixel start =
        drawn ? m.Tail(p[i], axis, q[i] * scale) : m.ArrowOnto(p[i], axis, q[i] * scale, ArrowKind::Ordinate, q[i]);
    const ScreenPixel end = m.ArrowOnto(p[i + 1], axis, q[i + 1] * scale, ArrowKind::Ordinate, q[i + 1]);
    m.Join(start, end);
    drawn = true;
  }
}

void DrawWindLoad(const LoadedMember& m, const TMemberLoad& load, double scale) {
  MemberWindShape shape;
  if (!WindShapeOf(m.picture.model, m.offsets.EndI().z, m.offsets.EndJ().z, load, shape)) return;
  if (std::fabs(shape.startValue) <= DrawnMemberLoadThreshold && std::fabs(shape.endValue) <= DrawnMemberLoadThreshold) {
    return;
  }
  if (shape.endPosition <= shape.startPosition) return;
  const OffsetAxis axis = AxisOf(load.Type);
  const ScreenPixel start =
      m.ArrowOnto(shape.startPosition, axis, shape.startValue * scale, ArrowKind::Ordinate, shape.startValue);
  const ScreenPixel end =
      m.ArrowOnto(shape.endPosition, axis, shape.endValue * scale, ArrowKind::Ordinate, shape.endValue);
  m.Join(start, end);
}

// The label of the self weight drawn last, for its multipliers: a frame loaded by its own weight
// writes one label on every member, the same on all of them; and the angles of the last few
// directions the members stand at on the picture (a building's members stand at a few).
class SelfWeightLabels {
 public:
  // The member's angle as MemberAngleInPicture gives it: ScreenAngle depends only on the way from
  // one end's pixel to the other's.
  int AngleOf(const ViewPicture& picture, const TGraphLine& member) {
    const int i = picture.JointIndex(member.NodeI), j = picture.JointIndex(member.NodeJ);
    if (i < 0 || j < 0) return 0;
    const ScreenPixel a = picture.JointPixel(i), b = picture.JointPixel(j);
    const int dx = b.x - a.x, dy = b.y - a.y;
    for (const Direction& known : directions_)
      if (known.dx == dx && known.dy == dy && known.made) return known.angle;
    Direction& made = directions_[nextDirection_];
    nextDirection_ = (nextDirection_ + 1) % directions_.size();
    made = {true, dx, dy, ScreenAngle(a, b)};
    return made.angle;
  }

  const std::string& Of(const TMemberLoad& load) {
    const std::array<double, 3> multipliers{load.Values[1], load.Values[3], load.Values[5]};
    if (!made_ || std::memcmp(multipliers.data(), multipliers_.data(), sizeof multipliers) != 0) {
      label_ = SelfWeightLabel(load);
      multipliers_ = multipliers;
      made_ = true;
    }
    return label_;
  }

 private:
  bool made_ = false;
  std::array<double, 3> multipliers_{};
  std::string label_;
  struct Direction {
    bool made = false;
    int dx = 0;
    int dy = 0;
    int angle = 0;
  };
  std::array<Direction, 4> directions_{};
  std::size_t nextDirection_ = 0;
};

void DrawSelfWeight(const LoadedMember& m, const TMemberLoad& load, SelfWeightLabels& labels) {
  const std::string& label = labels.Of(load);
  // A self weight of no multiplier writes nothing (an empty text would only litter a DXF file).
  if (label.empty()) return;
  const ScreenPixel at = m.OnMember(0.5);
  Canvas& canvas = m.picture.Target();
  canvas.ClearBrush();
  OutText(m.picture.context, canvas, at.x, at.y, label, labels.AngleOf(m.picture, m.member));
}

// The user's loads draw every family; the slab-derived ones only their point, uniform and
// trapezoidal loads.
void DrawLoad(const LoadedMember& m, const TMemberLoad& load, const LoadScales& scales, bool user,
              SelfWeightLabels& selfWeightLabels) {
  const int type = load.Type;
  if (IsPointForce(type) || IsPointMoment(type)) {
    DrawPointLoads(m, load, scales.point);
  } else if (IsUniform(type)) {
    DrawUniformLoad(m, load, scales.distributed);
  } else if (IsTrapezoid(type)) {
    DrawTrapezoid(m, load, scales.distributed);
  } else if (user && IsWind(type)) {
    DrawWindLoad(m, load, scales.distributed);
  } else if (user && type == MemberLoadType::SelfWeight) {
    DrawSelfWeight(m, load, selfWeightLabels);
  }
}

// The largest distributed value of a load for the scale, and whether it is a self weight.
// `a` and `b` are the member's end joints.
double LargestDistributed(const Model& model, const TGraphNode& a, const TGraphNode& b, const TMemberLoad& load,
                          bool user) {
  const auto& r = load.Values;
  if (IsUniform(load.Type)) return std::max({std::fabs(r[1]), std::fabs(r[3]), std::fabs(r[5])});
  if (IsTrapezoid(load.Type)) return std::max({std::fabs(r[1]), std::fabs(r[3]), std::fabs(r[5]), std::fabs(r[7])});
  MemberWindShape shape;
  if (user && IsWind(load.Type) && WindShapeOf(model, a.Z, b.Z, load, shape)) {
    return std::max(std::fabs(shape.startValue), std::fabs(shape.endValue));
  }
  return 0.0;
}

}  // namespace

std::string SelfWeightLabel(const TMemberLoad& load) {
  std::string label;
  const char* names[] = {" X=", " Y=", " Z="};
  for (std::size_t c = 0; c < 3; ++c) {
    const double v = load.Values[2 * c + 1];
    if (std::fabs(v) >= SelfWeightLabelThreshold) label += names[c] + RealText(v);
  }
  return TrimBlanks(label);
}

void DrawMemberLoads(ViewPicture& picture, int loadCase, bool pointScaleGiven, const SlabLoadReader& readSlabLoads) {
  // Counted loosely: every member of the model shown with loads or not.
  const bool large = picture.model.Members.size() >= ThreadedLoadsAtLeast;
  DrawMemberLoads(picture, loadCase, pointScaleGiven, readSlabLoads,
                  large ? std::min(FreeCoreCount(), LoadThreadsAtMost) : 1);
}

void DrawMemberLoads(ViewPicture& picture, int loadCase, bool pointScaleGiven, const SlabLoadReader& readSlabLoads,
                     int threads) {
  Model& model = picture.model;
  if (!IsModelLoadCase(model, loadCase)) return;
  if (readSlabLoads) readSlabLoads(model);

  const std::size_t view = ActiveViewSlot(model);
  double largest = 0.0, longest = 0.0;
  bool selfWeight = false;
  // The loaded members shown, by index; their offsets are worked out as they are drawn.
  std::vector<int> shown;
  for (std::size_t index = 0; index < model.Members.size(); ++index) {
    const TGraphLine& member = model.Members[index];
    if (member.Visible[view] != 1) continue;
    const int i = picture.JointIndex(member.NodeI), j = picture.JointIndex(member.NodeJ);
    if (i < 0 || j < 0) continue;
    const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
    const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
    // The length as MemberOffsets works it out; a member of none has no points to draw at.
    const double dx = b.X - a.X, dy = b.Y - a.Y, dz = b.Z - a.Z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (length <= 0.0) continue;
    longest = std::max(longest, length);
    const bool loaded = member.UserLoads.Has(loadCase) || member.SlabLoads.Has(loadCase);
    if (!loaded) continue;
    shown.push_back(static_cast<int>(index));
    for (const bool user : {true, false}) {
      const TMemberLoadBlock& block = user ? member.UserLoads.Get(loadCase) : member.SlabLoads.Get(loadCase);
      for (const TMemberLoad& load : block.Loads) {
        largest = std::max(largest, LargestDistributed(model, a, b, load, user));
        selfWeight = selfWeight || load.Type == MemberLoadType::SelfWeight;
      }
    }
  }
  if (longest == 0.0) longest = 1.0;
  LoadScales scales;
  scales.point = pointScaleGiven ? picture.context.PointLoadScale : JointLoadScale(model, loadCase);
  if (largest <= DrawnMemberLoadThreshold && std::fabs(scales.point) <= DrawnMemberLoadThreshold && !selfWeight) return;
  scales.distributed = largest > DrawnMemberLoadThreshold
                           ? longest / LargestDistributedLoadShare / largest * model.DisplayScales.DistributedLoad
                           : 0.0;

  UseLoadPen(picture);
  // The loads of the members from `begin` to `end` of those shown, on the picture's target.
  const auto draw = [&](ViewPicture& on, bool user, std::size_t begin, std::size_t end) {
    SelfWeightLabels selfWeightLabels;
    for (std::size_t n = begin; n < end; ++n) {
      const int index = shown[n];
      const TGraphLine& member = model.Members[static_cast<std::size_t>(index)];
      if (!(user ? member.UserLoads.Has(loadCase) : member.SlabLoads.Has(loadCase))) continue;
      const std::optional<MemberOffsets> offsets = MemberOffsets::Of(on, index);
      if (!offsets) continue;
      const LoadedMember m{on, *offsets, member, index, {}};
      const TMemberLoadBlock& block = user ? member.UserLoads.Get(loadCase) : member.SlabLoads.Get(loadCase);
      for (const TMemberLoad& load : block.Loads) DrawLoad(m, load, scales, user, selfWeightLabels);
    }
  };
  // On several threads each share of the members is drawn on a canvas of its own, and the shares
  // are then drawn on the picture in the members' order: the same steps as one after another.
  // The printer and the DXF file take them one after another.
  if (picture.context.OutputTarget != OutputScreen) threads = 1;
  for (const bool user : {true, false}) {
    if (threads <= 1) {
      draw(picture, user, 0, shown.size());
      continue;
    }
    const std::size_t parts =
        std::clamp<std::size_t>(shown.size() / MembersPerPartAtLeast, 1, static_cast<std::size_t>(threads) * PartsPerThread);
    std::vector<ReplayCanvas> drawn(parts);
    ParallelParts(parts, threads, [&](std::size_t part) {
      ViewPicture on(picture, drawn[part]);
      draw(on, user, shown.size() * part / parts, shown.size() * (part + 1) / parts);
    });
    // The texts are held on the picture's canvas until its lines are written: room for them at once.
    std::size_t texts = 0;
    for (const ReplayCanvas& share : drawn) texts += share.TextCount();
    picture.Target().ExpectTexts(texts);
    for (const ReplayCanvas& share : drawn) share.DrawOn(picture.context, picture.Target());
  }
}

}  // namespace quorvat
