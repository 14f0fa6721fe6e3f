// Where a bar stands in a member's section.
#include "reinforcement/BarPlacement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

#include "core/Language.h"
#include "core/LengthUnitFactor.h"
#include "core/MemberAxes.h"
#include "core/Numbers.h"
#include "core/SectionAlong.h"
#include "core/Tcvn3.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/MemberMaterials.h"
#include "reinforcement/ReinforcementTexts.h"

namespace quorvat {

namespace {

// TCVN 356-2005, 8.3.2 and 8.3.3 (cm): the least concrete over main bars in columns and in beams
// at least CodeDepth deep, and in shallower beams; over stirrups and ties in members at least
// CodeDepth deep, and in shallower ones.
constexpr double CodeDepth = 25.0;
constexpr double DeepBarCover = 2.0;
constexpr double ShallowBarCover = 1.5;
constexpr double DeepStirrupCover = 1.5;
constexpr double ShallowStirrupCover = 1.0;
// Places closer than this (in spans) are one place.
constexpr double SamePlace = 1e-4;
// Centres closer than this (cm) to the setting's cover stand at it.
constexpr double SameCover = 1e-6;

}  // namespace

int MarkBars(const TBarRun& mark) {
  if (mark.BarCount > 0) return mark.BarCount;
  switch (mark.Placement) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
  }
}

std::vector<int> MarkPlaces(const TBarRun& mark) {
  // The first place from each end and the bars: half of them from the left end inwards, half
  // from the right, an odd one in the middle.
  int first = 0;
  const bool outerRow = mark.Layer == 1 || mark.Layer == 3;
  const bool secondRow = mark.Layer == 2 || mark.Layer == 4;
  if (outerRow && (mark.Placement == 1 || mark.Placement == 2)) first = 1;
  if (outerRow && mark.Placement == 3) first = 2;
  if (secondRow && mark.Placement == 1) first = 1;
  const int bars = MarkBars(mark);
  if (first == 0 || bars < 1) return {};
  std::vector<int> places;
  for (int k = 0; k < bars / 2; ++k) places.push_back(first + k);
  if (bars % 2 == 1) places.push_back(0);
  for (int k = bars / 2 - 1; k >= 0; --k) places.push_back(-(first + k));
  return places;
}

LeastConcrete LeastConcreteOf(bool column, double depth, double stirrupDiameter) {
  const bool deep = depth >= CodeDepth - 1e-9;
  LeastConcrete least;
  least.overBar = column || deep ? DeepBarCover : ShallowBarCover;
  least.overStirrup = std::max(deep ? DeepStirrupCover : ShallowStirrupCover, stirrupDiameter);
  least.toStirrupInside = least.overStirrup + stirrupDiameter;
  return least;
}

double ColumnBarCentre(const BarCover& cover, double largestDiameter) {
  return cover.design > 0.0 ? OuterRowCentre(cover, largestDiameter) : ColumnBarInset;
}

namespace {

// The covers to the bars' centres the settings `designs` give (see MemberCovers), without the
// code's least; nothing when they give none.
std::optional<MemberCovers> CoversOfDesigns(const std::vector<const TTKeBT*>& designs, bool beam) {
  MemberCovers covers;
  for (const TTKeBT* design : designs) {
    covers.top = std::max(covers.top, design->Cover1);
    covers.bottom = std::max(covers.bottom, design->Cover2);
  }
  if (!beam) covers.top = covers.bottom = std::max(covers.top, covers.bottom);
  if (!(covers.top > 0.0) || !(covers.bottom > 0.0)) return std::nullopt;
  return covers;
}

}  // namespace

std::optional<MemberCovers> CoversOf(const Model& model, const TDetailingMember& member) {
  return CoversOf(model, member, MemberDesigns(model, member));
}

namespace {

// Whether model member `line` stands upright: its joints (found by `joint`) further apart in
// height than in plan.
template <typename JointOf>
bool Upright(const TGraphLine& line, const JointOf& joint) {
  const TGraphNode* i = joint(line.NodeI);
  const TGraphNode* j = joint(line.NodeJ);
  if (i == nullptr || j == nullptr) return false;
  const TPoint3 a = SupportJointPoint(*i), b = SupportJointPoint(*j);
  return std::fabs(b.Z - a.Z) > std::hypot(b.X - a.X, b.Y - a.Y);
}

// How far in from a column's faces the inner faces of its bars stand (cm, SupportCagesOf), for
// model member `line` at a support; nothing where it is no column of concrete design. Its design
// setting found by name, once for a run of members of one name.
class ColumnReach {
 public:
  explicit ColumnReach(const Model& model) : model_(model), toCm_(LengthUnitFactor(ModelLengthUnit(model), LengthUnitCentimetre)) {}
  double toCm() const { return toCm_; }

  template <typename JointOf>
  std::optional<double> Of(const TGraphLine& line, const JointOf& joint) {
    const TTKeBT* design = DesignNamed(line.DesignName);
    if (design == nullptr || !(design->Kind.view() == "COT" || Upright(line, joint))) return std::nullopt;
    const TTDThanh* section = SectionNamed(model_, line.SectionName);
    const auto [b, h] = SpanSectionSize(section);
    const double largest = design->MaxBarDiameter / 10.0;
    const double tie = design->StirrupDiameter / 10.0;
    const LeastConcrete least = LeastConcreteOf(true, std::max(b, h) * toCm_, tie);
    const BarCover cover(std::max(design->Cover1, design->Cover2) * toCm_, least.overBar, least.toStirrupInside);
    return ColumnBarCentre(cover, largest) + largest / 2;
  }

 private:
  const TTKeBT* DesignNamed(const std::string& name) {
    if (lastName_ == nullptr || *lastName_ != name) {
      const auto found = std::find_if(model_.ConcreteDesigns.begin(), model_.ConcreteDesigns.end(),
                                      [&](const TTKeBT& d) { return d.Name == name; });
      lastDesign_ = found == model_.ConcreteDesigns.end() ? nullptr : &*found;
      lastName_ = &name;
    }
    return lastDesign_;
  }

  const Model& model_;
  const double toCm_;
  const std::string* lastName_ = nullptr;
  const TTKeBT* lastDesign_ = nullptr;
};

}  // namespace

std::vector<double> SupportCagesOf(const Model& model, const TDetailingMember& member) {
  return SupportCagesOf(JointMembers(model), member);
}

std::vector<double> SupportCagesOf(const JointMembers& index, const TDetailingMember& member) {
  const Model& model = index.model();
  const int supports = std::min<int>(member.SupportCount, MaxDetailingSupports);
  std::vector<double> cages(static_cast<std::size_t>(supports), 0.0);  // cm
  ColumnReach columns(model);
  const auto joint = [&index](int number) { return index.Joint(number); };
  for (int k = 0; k < supports; ++k) {
    const int node = member.Supports[static_cast<std::size_t>(k)].Node;
    if (node == 0) continue;
    double& cage = cages[static_cast<std::size_t>(k)];
    for (const int listed : index.MembersAt(node)) {
      if (const std::optional<double> reach = columns.Of(model.Members[static_cast<std::size_t>(listed)], joint)) {
        cage = std::max(cage, *reach);
      }
    }
  }
  for (double& cage : cages) cage /= columns.toCm();
  return cages;
}

std::vector<TurnedColumn> SupportTurnsOf(const Model& model, const TDetailingMember& member) {
  return SupportTurnsOf(JointMembers(model), member);
}

std::vector<TurnedColumn> SupportTurnsOf(const JointMembers& index, const TDetailingMember& member) {
  const Model& model = index.model();
  const int supports = std::min<int>(member.SupportCount, MaxDetailingSupports);
  if (supports < 2) return {};
  const TGraphNode* first = index.Joint(member.Supports[0].Node);
  const TGraphNode* last = index.Joint(member.Supports[static_cast<std::size_t>(supports - 1)].Node);
  if (first == nullptr || last == nullptr) return {};
  // The beam's line in plan, from its first support towards its last.
  const double run = std::hypot(last->X - first->X, last->Y - first->Y);
  if (!(run > 0.0)) return {};
  const double ux = (last->X - first->X) / run, uy = (last->Y - first->Y) / run;
  const auto jointOf = [&index](int number) { return index.Joint(number); };
  std::vector<TurnedColumn> turns(static_cast<std::size_t>(supports));
  bool anyTurned = false;
  for (int k = 0; k < supports; ++k) {
    const int node = member.Supports[static_cast<std::size_t>(k)].Node;
    const TGraphNode* joint = index.Joint(node);
    if (node == 0 || joint == nullptr) continue;
    // The column under the joint, else the one standing on it.
    const TGraphLine* column = nullptr;
    bool under = false;
    for (const int m : index.MembersAt(node)) {
      const TGraphLine& line = model.Members[static_cast<std::size_t>(m)];
      const TGraphNode* far = index.Joint(line.NodeI == node ? line.NodeJ : line.NodeI);
      if (far == nullptr || !Upright(line, jointOf)) continue;
      const bool below = far->Z < joint->Z;
      if (column == nullptr || (below && !under)) {
        column = &line;
        under = below;
      }
    }
    if (column == nullptr) continue;
    const TTDThanh* section = SectionNamed(model, column->SectionName);
    const TGraphNode* i = index.Joint(column->NodeI);
    const TGraphNode* j = index.Joint(column->NodeJ);
    MemberLocalAxes axes;
    if (section == nullptr || section->Shape == ShapeCircle || i == nullptr || j == nullptr ||
        !ComputeMemberLocalAxes({i->X, i->Y, i->Z}, {j->X, j->Y, j->Z}, column->AxisMode, column->AxisData.data(), axes)) {
      continue;
    }
    const auto [depth2, width3] = SectionSizesOnAxes(*section);
    // Axis 2 in plan, from the beam's line.
    const double along = axes.axis2.x * ux + axes.axis2.y * uy;
    const double left = axes.axis2.y * ux - axes.axis2.x * uy;
    if (std::hypot(along, left) < 1e-9) continue;
    const TurnedColumn turned{depth2, width3, std::atan2(left, along) * 180.0 / std::numbers::pi};
    if (!IsTurned(turned)) continue;
    turns[static_cast<std::size_t>(k)] = turned;
    anyTurned = true;
  }
  return anyTurned ? turns : std::vector<TurnedColumn>{};
}

namespace {

// CoversOf, with the columns' cages and turns at a beam's supports from `cagesOf` and `turnsOf`.
template <typename CagesOf, typename TurnsOf>
std::optional<MemberCovers> CoversWith(const Model& model, const TDetailingMember& member,
                                       const std::vector<const TTKeBT*>& designs, const CagesOf& cagesOf,
                                       const TurnsOf& turnsOf) {
  std::optional<MemberCovers> covers = CoversOfDesigns(designs, member.Kind == 1);
  if (!covers) return covers;
  if (member.Kind == 1) {
    covers->supportCages = cagesOf();
    covers->supportTurns = turnsOf();
  }
  // The stirrups of the settings and as laid (the editor may have changed them) and the deepest
  // span, in the model's unit.
  int stirrup = 0;  // mm
  for (const TTKeBT* design : designs) stirrup = std::max<int>(stirrup, design->StirrupDiameter);
  double depth = 0.0;
  for (int s = 1; s <= member.SpanCount && s <= MaxDetailingSpans; ++s) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    depth = std::max(depth, member.Kind == 1 ? span.SectionH : std::max(span.SectionH, span.SectionB));
    for (const auto& third : span.Stirrups) stirrup = std::max<int>(stirrup, third.StirrupDiameter);
  }
  const double toCm = LengthUnitFactor(ModelLengthUnit(model), LengthUnitCentimetre);
  const LeastConcrete least = LeastConcreteOf(member.Kind != 1, depth * toCm, stirrup / 10.0);
  covers->overBar = least.overBar / toCm;
  covers->toStirrupInside = least.toStirrupInside / toCm;
  return covers;
}

}  // namespace

std::optional<MemberCovers> CoversOf(const Model& model, const TDetailingMember& member,
                                     const std::vector<const TTKeBT*>& designs) {
  // The joints' members indexed once, and only for a beam, which asks its supports.
  std::optional<JointMembers> index;
  const auto indexed = [&]() -> const JointMembers& {
    if (!index) index.emplace(model);
    return *index;
  };
  return CoversWith(model, member, designs, [&] { return SupportCagesOf(indexed(), member); },
                    [&] { return SupportTurnsOf(indexed(), member); });
}

std::optional<MemberCovers> CoversOf(const JointMembers& index, const TDetailingMember& member,
                                     const std::vector<const TTKeBT*>& designs) {
  return CoversWith(index.model(), member, designs, [&] { return SupportCagesOf(index, member); },
                    [&] { return SupportTurnsOf(index, member); });
}

std::vector<RaisedCover> RaisedCovers(const TDetailingMember& member, const MemberCovers& coversCm) {
  // The outer rows' largest bars: a beam's layers 1 (bottom) and 3 (top), every bar of a column.
  double largest[2] = {0.0, 0.0};
  for (int m = 0; m < member.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
    if (mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount) continue;
    int face = 0;
    if (member.Kind != 1) face = 1;
    else if (mark.Layer == 1) face = 1;
    else if (mark.Layer == 3) face = 2;
    if (face != 0) largest[face - 1] = std::max(largest[face - 1], BarDiameter(mark.DiameterIndex));
  }
  std::vector<RaisedCover> raised;
  for (int face = 1; face <= (member.Kind == 1 ? 2 : 1); ++face) {
    const BarCover cover = face == 2 ? coversCm.Top() : coversCm.Bottom();
    if (!(largest[face - 1] > 0.0)) continue;
    const double laid = OuterRowCentre(cover, largest[face - 1]);
    if (laid > cover.design + SameCover) raised.push_back({face, cover.design, laid});
  }
  return raised;
}

std::vector<std::string> RaisedCoverLines(const TDetailingMember& member, const MemberCovers& coversCm) {
  const double mmPerCm = 10.0;
  // To a tenth of a millimetre, as the sheets write the covers (37.5, not 38).
  const auto mm = [mmPerCm](double cm) { return RealText(std::round(cm * mmPerCm * 10.0) / 10.0); };
  std::vector<std::string> lines;
  for (const RaisedCover& raised : RaisedCovers(member, coversCm)) {
    const int face = member.Kind != 1 ? ReinforcementText::FaceEvery
                                      : (raised.face == 2 ? ReinforcementText::FaceTop : ReinforcementText::FaceBottom);
    lines.push_back(FormatText(ReinforcementText::CoverRaised, {Tcvn3ToUtf8(member.Name.view()), GetText(face),
                                                                mm(raised.setting), mm(raised.laid)}));
  }
  return lines;
}

namespace {

double MarkFrom(const TBarRun& mark) { return mark.StartSpan - 1 + mark.StartFraction; }
double MarkTo(const TBarRun& mark) { return mark.EndSpan - 1 + mark.EndFraction; }

// A mark of a beam's rows (outer and second, top and bottom) with a known diameter.
bool RowMark(const TBarRun& mark) {
  return mark.Layer >= 1 && mark.Layer <= 4 && mark.DiameterIndex >= 1 && mark.DiameterIndex <= BarDiameterCount;
}

// Span s's side inset (SideInset): of the marks standing at `places` (per mark) at the outer rows'
// corners anywhere in it.
SideInset SpanSideInsetOf(const TDetailingMember& beam, const std::vector<std::vector<int>>& places, int s,
                          const MemberCovers& coversCm) {
  SideInset side;
  for (int m = 0; m < beam.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m)];
    if ((mark.Layer != 1 && mark.Layer != 3) || !RowMark(mark)) continue;
    if (!(MarkFrom(mark) < s - SamePlace && s - 1 + SamePlace < MarkTo(mark)) ||
        !StandsAtCorner(places[static_cast<std::size_t>(m)], MarkBars(mark))) {
      continue;
    }
    side.Take(mark.Layer == 3 ? coversCm.Top() : coversCm.Bottom(), BarDiameter(mark.DiameterIndex));
  }
  return side;
}

// `bars` places of a row that `taken` leaves free, from left to right: an odd one in the middle
// where free, else at the first free place from the left end inwards; half the others from each
// end inwards, from place `first` (2 beside an outer row's corners, 1 in a second row).
std::vector<int> FreePlaces(const std::vector<int>& taken, int bars, int first) {
  const auto isFree = [&taken](int p) { return std::find(taken.begin(), taken.end(), p) == taken.end(); };
  std::vector<int> left, right;
  int next = first;
  for (int k = 0; k < bars / 2; ++k, ++next) {
    while (!isFree(next)) ++next;
    left.push_back(next);
  }
  next = first;
  for (int k = 0; k < bars / 2; ++k, ++next) {
    while (!isFree(-next)) ++next;
    right.push_back(-next);
  }
  std::vector<int> places = left;
  if (bars % 2 == 1) {
    int odd = 0;
    if (!isFree(0)) {
      odd = left.empty() ? first : left.back() + 1;
      while (!isFree(odd)) ++odd;
      places.push_back(odd);
    } else {
      places.push_back(0);
    }
  }
  places.insert(places.end(), right.rbegin(), right.rend());
  std::sort(places.begin(), places.end(), PlaceLeftOf);
  return places;
}

}  // namespace

std::vector<std::vector<int>> BeamMarkPlaces(const TDetailingMember& beam, const MemberCovers& coversCm, double toCm) {
  const int count = std::min<int>(beam.MarkCount, MaxBarMarks);
  std::vector<std::vector<int>> places;
  for (int m = 0; m < count; ++m) places.push_back(MarkPlaces(beam.Marks[static_cast<std::size_t>(m)]));
  const auto inside = [](double fraction) { return fraction > SamePlace && fraction < 1.0 - SamePlace; };
  for (int m = 0; m < count; ++m) {
    const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m)];
    std::vector<int>& own = places[static_cast<std::size_t>(m)];
    if (!RowMark(mark) || own.empty() || !(inside(mark.StartFraction) || inside(mark.EndFraction))) continue;
    const double from = MarkFrom(mark), to = MarkTo(mark);
    // The marks of its row beside it anywhere along it (over [a, b]), and the places they hold.
    const auto beside = [&](int o, double a, double b) {
      const TBarRun& other = beam.Marks[static_cast<std::size_t>(o)];
      return o != m && RowMark(other) && other.Layer == mark.Layer && MarkFrom(other) < b - SamePlace &&
             a + SamePlace < MarkTo(other);
    };
    std::vector<int> taken;
    for (int o = 0; o < count; ++o) {
      if (!beside(o, from, to)) continue;
      taken.insert(taken.end(), places[static_cast<std::size_t>(o)].begin(), places[static_cast<std::size_t>(o)].end());
    }
    if (std::find_first_of(own.begin(), own.end(), taken.begin(), taken.end()) == own.end()) continue;
    const bool outerRow = mark.Layer == 1 || mark.Layer == 3;
    const std::vector<int> free = FreePlaces(taken, static_cast<int>(own.size()), outerRow ? 2 : 1);
    // Every span it passes keeps the clear spacing with its bars there; and a line's places stay
    // within its bars and one more from either end, as decisions are read back (DrawingDecisionsFit).
    const int reach = std::max(static_cast<int>(own.size()), 2) + 1;
    bool keeps = std::all_of(free.begin(), free.end(), [reach](int p) { return std::abs(p) <= reach; });
    for (int s = std::max(1, static_cast<int>(std::floor(from + SamePlace)) + 1);
         keeps && s <= std::min<int>(beam.SpanCount, MaxDetailingSpans) && s - 1 < to - SamePlace; ++s) {
      std::vector<RowLine> lines{{free, BarDiameter(mark.DiameterIndex)}};
      const double a = std::max(from, s - 1.0), b = std::min(to, static_cast<double>(s));
      for (int o = 0; o < count; ++o) {
        if (beside(o, a, b)) lines.push_back({places[static_cast<std::size_t>(o)], BarDiameter(beam.Marks[static_cast<std::size_t>(o)].DiameterIndex)});
      }
      const double width = beam.Spans[static_cast<std::size_t>(s - 1)].SectionB * toCm;
      const SideInset side = SpanSideInsetOf(beam, places, s, coversCm);
      keeps = RowKeepsClearSpacing(lines, RowCentresAtSide(width, side.at, lines), mark.Layer >= 3, 1.0);
    }
    if (keeps) own = free;
  }
  return places;
}

int TightPlaces(const TDetailingMember& beam, const MemberCovers& coversCm, int lengthUnit,
                const std::vector<TDecidedLapNote>* laps, std::vector<TightPlace>* named) {
  const double toCm = LengthUnitFactor(lengthUnit, LengthUnitCentimetre);
  const std::vector<std::vector<int>> markPlaces = BeamMarkPlaces(beam, coversCm, toCm);
  int tight = 0;
  double spanStart = 0.0;
  for (int s = 1; s <= beam.SpanCount && s <= MaxDetailingSpans; ++s) {
    const double length = beam.Spans[static_cast<std::size_t>(s - 1)].Length;
    // The thirds (and faces, bottom then top) where a lap's pair stands too tight.
    std::array<std::array<bool, 2>, 3> lapped{};
    for (const TDecidedLapNote& lap : laps != nullptr ? *laps : std::vector<TDecidedLapNote>{}) {
      if (!lap.TooTight || lap.Mark < 1 || lap.Mark > beam.MarkCount || lap.Mark > MaxBarMarks || !(length > 0)) continue;
      const bool last = s == beam.SpanCount || s == MaxDetailingSpans;
      if (lap.Place < spanStart || (lap.Place >= spanStart + length && !last)) continue;
      const int layer = beam.Marks[static_cast<std::size_t>(lap.Mark - 1)].Layer;
      if (layer < 1 || layer > 4) continue;
      const int t = std::clamp(static_cast<int>((lap.Place - spanStart) / length * 3), 0, 2);
      lapped[static_cast<std::size_t>(t)][layer >= 3 ? 1 : 0] = true;
    }
    spanStart += length;
    const double width = beam.Spans[static_cast<std::size_t>(s - 1)].SectionB * toCm;
    // The span's side inset, of the marks at the outer rows' corners anywhere in it.
    const SideInset side = SpanSideInsetOf(beam, markPlaces, s, coversCm);
    // The rows (bottom outer and second, top outer and second) of each third: their bars, the
    // largest of them and the largest at the row's corners.
    std::array<std::array<int, 4>, 3> bars{};
    std::array<std::array<double, 4>, 3> largest{};
    std::array<std::array<double, 4>, 3> corner{};
    // And the lines of each row with their places, where every mark of the row gives them.
    std::array<std::array<std::vector<RowLine>, 4>, 3> lines{};
    std::array<std::array<bool, 4>, 3> placed{};
    for (auto& third : placed) third.fill(true);
    for (int t = 1; t <= 3; ++t) {
      const double at = s - 1 + (t - 0.5) / 3.0;
      for (int m = 0; m < beam.MarkCount && m < MaxBarMarks; ++m) {
        const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m)];
        if (mark.Layer < 1 || mark.Layer > 4) continue;
        if (mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount) continue;
        const double from = mark.StartSpan - 1 + mark.StartFraction;
        const double to = mark.EndSpan - 1 + mark.EndFraction;
        if (!(from < at - SamePlace && at + SamePlace < to)) continue;
        const std::size_t row = static_cast<std::size_t>(mark.Layer - 1);
        bars[t - 1][row] += MarkBars(mark);
        largest[t - 1][row] = std::max(largest[t - 1][row], BarDiameter(mark.DiameterIndex));
        const std::vector<int>& places = markPlaces[static_cast<std::size_t>(m)];
        if (StandsAtCorner(places, MarkBars(mark))) {
          corner[t - 1][row] = std::max(corner[t - 1][row], BarDiameter(mark.DiameterIndex));
        }
        // Two marks at one place are not a lap's pair: such a row is counted bar by bar.
        std::vector<RowLine>& inRow = lines[t - 1][row];
        const bool shared = std::any_of(inRow.begin(), inRow.end(), [&places](const RowLine& line) {
          return std::find_first_of(line.places.begin(), line.places.end(), places.begin(), places.end()) != line.places.end();
        });
        if (static_cast<int>(places.size()) != MarkBars(mark) || places.empty() || shared) placed[t - 1][row] = false;
        inRow.push_back({places, BarDiameter(mark.DiameterIndex)});
      }
    }
    for (int t = 0; t < 3; ++t) {
      for (const bool top : {false, true}) {
        // The corner bars of both rows stand at the span's side inset.
        const std::size_t first = top ? 2 : 0;
        std::optional<ClearShortfall> closer;  // the row furthest short of its clear distance
        const auto keep = [&closer](const ClearShortfall& row) {
          if (!closer || row.clear - row.needed < closer->clear - closer->needed) closer = row;
        };
        for (std::size_t row = 0; row < 2; ++row) {
          const std::size_t r = first + row;
          const int n = bars[static_cast<std::size_t>(t)][r];
          const double d = largest[static_cast<std::size_t>(t)][r];
          if (n < 2) continue;
          const std::vector<RowLine>& standing = lines[static_cast<std::size_t>(t)][r];
          if (placed[static_cast<std::size_t>(t)][r]) {
            // Each bar at its place, as the drawings stand them.
            if (const auto shortfall = RowClearShortfall(standing, RowCentresAtSide(width, side.at, standing), top, 1.0)) {
              keep(*shortfall);
            }
            continue;
          }
          const double atCorner = corner[static_cast<std::size_t>(t)][r];
          const double edge = side.at + (atCorner > 0.0 ? atCorner : d) / 2;
          const double clear = LayerClearSpacing(width, edge, n, d);
          if (clear < LeastClearSpacing(top, d) - 1e-9) keep({clear, LeastClearSpacing(top, d)});
        }
        if (closer && named != nullptr) named->push_back({s, t + 1, top ? 2 : 1, closer->clear, closer->needed});
        if (closer || lapped[static_cast<std::size_t>(t)][top ? 1 : 0]) ++tight;
      }
    }
  }
  return tight;
}

}  // namespace quorvat
