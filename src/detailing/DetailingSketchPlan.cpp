// The span sketch's plan: the mark table and the relations of a bar mark to the span shown.
#include "detailing/DetailingSketchPlan.h"

#include <cassert>

#include "core/Numbers.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

namespace {

// One place per SketchEdit, indexed by the enum's value, so this table must keep the enum's order:
// an entry moved in one and not the other puts an edit's text in another edit's place. Each entry
// gives the name, x, y in panel coordinates and the width in characters.
constexpr std::array<SketchEditPlace, SketchEditCount> kPlaces{{
    {"EdSL1", 92, 18, 1},   {"EdSL2", 167, 18, 1},  {"EdSL3", 242, 18, 1},  {"EdSL4", 339, 18, 1},
    {"EdSL5", 414, 18, 1},  {"EdSL6", 112, 113, 1}, {"EdSL7", 222, 113, 1}, {"EdSL8", 322, 113, 1},
    {"EdDK1", 112, 18, 2},  {"EdDK2", 187, 18, 2},  {"EdDK3", 262, 18, 2},  {"EdDK4", 359, 18, 2},
    {"EdDK5", 434, 18, 2},  {"EdDK6", 132, 113, 2}, {"EdDK7", 242, 113, 2}, {"EdDK8", 342, 113, 2},
    {"EdDK10", 123, 157, 2}, {"EdDK11", 258, 157, 2}, {"EdDK12", 398, 157, 2},
    {"EdKC1", 149, 157, 3}, {"EdKC2", 284, 157, 3}, {"EdKC3", 424, 157, 3},
    // Below a support its two halves are 20 pixels each, narrower than a field of three digits: the
    // half before the axis is written above the dimension line, the half after it below the line,
    // so that neither field covers the other.
    {"EdDim1", 33, 3, 3},   {"EdDim2", 23, 158, 3}, {"EdDim3", 43, 174, 3}, {"EdDim4", 482, 3, 3},
    {"EdDim5", 473, 158, 3}, {"EdDim6", 493, 174, 3}, {"EdDim7", 249, 178, 5},
}};

// How a bar mark lies against the span shown.
enum class Relation { Apart, Passes, Ends, Starts, Within };

// Spans are compared as numbers from 1. For example, a mark from span 2 to span 4 is Starts at
// span 2, Passes at 3, Ends at 4 and Apart at 1 or 5; a mark that starts and ends in the shown
// span is Within.
Relation RelationOf(const TBarRun& mark, int span) {
  if (mark.StartSpan > span || mark.EndSpan < span) return Relation::Apart;
  if (mark.StartSpan < span && span < mark.EndSpan) return Relation::Passes;
  if (mark.StartSpan < span) return Relation::Ends;
  if (span < mark.EndSpan) return Relation::Starts;
  return Relation::Within;
}

// The two layouts with a free outer end; PlanMark drops the placement-11 callout of layer 1 in
// them.
bool FreeEnded(SketchLayout layout) { return layout == SketchLayout::FirstFree || layout == SketchLayout::LastFree; }

// Collects callouts and edit texts into one plan; it only writes and never clears what an earlier
// call wrote.
class Planner {
 public:
  explicit Planner(SketchPlan& plan) : plan_(plan) {}

  // Shows the count and diameter edits of one callout and draws it.
  void Callout(int mark, const TBarRun& run, int x, int y, int leader, bool top, bool left, SketchEdit count,
               std::string countText, SketchEdit diameter, std::vector<SketchLine> bars = {}) {
    // The mark is appended before its edits are shown, so marks stay in the order PlanMark is
    // called. Two callouts that share an edit leave the later one's text in it.
    plan_.Marks.push_back({std::move(bars), SketchCallout{mark, x, y, leader, top, left}});
    Show(count, std::move(countText));
    Show(diameter, BarDiameterText(run.DiameterIndex));
  }
  void Show(SketchEdit edit, std::string text) { plan_.Edits[edit] = {true, std::move(text)}; }

 private:
  SketchPlan& plan_;
};

// Adds nothing for a mark that does not reach `span`. Otherwise the mark's layer and placement
// choose a fixed callout position, its edits and any red bar or end tick. Layers outside 1 to 4,
// and placements the branches do not name, add nothing.
void PlanMark(Planner& planner, SketchLayout layout, const TBarRun& run, int mark, int span) {
  const Relation relation = RelationOf(run, span);
  if (relation == Relation::Apart) return;
  const bool starts = relation == Relation::Starts;
  const bool ends = relation == Relation::Ends;
  switch (run.Layer) {
    case 1:
      if (run.Placement == 1) planner.Callout(mark, run, 100, 95, 30, false, false, EdSL6, "2", EdDK6);
      if (run.Placement == 2) planner.Callout(mark, run, 210, 95, 30, false, false, EdSL7, "1", EdDK7);
      if (run.Placement == 3) planner.Callout(mark, run, 310, 95, 30, false, false, EdSL8, std::to_string(MarkBars(run)), EdDK8);
      if (run.Placement == 11 && !FreeEnded(layout))
        planner.Callout(mark, run, 230, 55, 25, true, false, EdSL3, std::to_string(run.BarCount), EdDK3);
      return;
    case 2:
      planner.Callout(mark, run, 310, 90, 35, false, false, EdSL8, std::to_string(MarkBars(run)), EdDK8, {{25, 90, 520, 90}});
      return;
    case 3: {
      if (run.Placement == 1) {
        planner.Callout(mark, run, 230, 55, 25, true, false, EdSL3, "2", EdDK3);
        return;
      }
      if (run.Placement != 2 && run.Placement != 3) return;
      const std::string count = run.Placement == 2 ? "1" : std::to_string(MarkBars(run));
      // A mark that starts in this span is called out on the right and points left; every other
      // case, passing, ending or lying within, takes the left callout.
      if (starts) {
        std::vector<SketchLine> tick;
        if (run.StartFraction > 0) tick.push_back({335, 55, 340, 58});
        planner.Callout(mark, run, 450, 55, 25, true, true, EdSL5, count, EdDK5, std::move(tick));
        return;
      }
      std::vector<SketchLine> tick;
      // The tick marks a bar that stops short inside the span: only when the mark ends here and
      // its end fraction is below 1.
      if (ends && run.EndFraction < 1) tick.push_back({205, 55, 200, 58});
      planner.Callout(mark, run, 80, 55, 25, true, false, EdSL1, count, EdDK1, std::move(tick));
      return;
    }
    case 4: {
      if (starts) {
        const SketchLine bar = run.StartFraction > 0 ? SketchLine{335, 60, 520, 60} : SketchLine{25, 60, 520, 60};
        planner.Callout(mark, run, 375, 60, 30, true, true, EdSL4, "2", EdDK4, {bar});
        return;
      }
      const SketchLine bar = ends && run.EndFraction < 1 ? SketchLine{25, 60, 205, 60} : SketchLine{25, 60, 520, 60};
      planner.Callout(mark, run, 155, 60, 30, true, false, EdSL2, "2", EdDK2, {bar});
      return;
    }
    default:
      return;
  }
}

}  // namespace

const SketchEditPlace& PlaceOf(SketchEdit edit) {
  assert(edit >= 0 && edit < SketchEditCount);
  return kPlaces[static_cast<std::size_t>(edit)];
}

SketchEditRect RectOf(SketchEdit edit) {
  const SketchEditPlace& place = PlaceOf(edit);
  // For example, a three-character edit is 3 × 8 + 4 = 28 pixels wide and 14 high.
  return {place.X, place.Y, place.Characters * SketchEditCharacterPixels + SketchEditSlack, SketchEditHeight};
}

std::string BarDiameterText(int diameterIndex) {
  // A mark the arrangement left without a bar size has nothing to show, and nothing is looked up.
  if (diameterIndex < 1 || diameterIndex > BarDiameterCount) return {};
  return RealText(10.0 * BarDiameter(diameterIndex));
}

std::string MillimetreText(double length, int lengthFactor) {
  assert(lengthFactor > 0);
  // For example, a length of 250 with a factor of 100 (centimetres) gives 2500.
  return FixedText(length * 1000.0 / lengthFactor, 0);
}

SketchLayout ChooseSketchLayout(const TDetailingMember& member, int span) {
  assert(span >= 1 && span <= member.SpanCount);
  // Supports[0] is support 1, the outer end of span 1. A member of one span is caught here, so it
  // never gets a last-span layout.
  if (span == 1)
    return member.Supports[0].SupportKind == 1 ? SketchLayout::FirstSupported : SketchLayout::FirstFree;
  if (span == member.SpanCount)
    return member.Supports[static_cast<std::size_t>(span)].SupportKind == 1 ? SketchLayout::LastSupported
                                                                            : SketchLayout::LastFree;
  return SketchLayout::Middle;
}

SketchPlan PlanSketch(const TDetailingMember& member, int span, int lengthFactor) {
  SketchPlan plan;
  plan.Layout = ChooseSketchLayout(member, span);
  plan.Beam = member.Kind != 0;
  Planner planner(plan);
  // The shown span's left support is Supports[span - 1] and its right support is Supports[span].
  const TDetailingSpan& shown = member.Spans[static_cast<std::size_t>(span - 1)];

  // The support dimensions: beams show both supports except at a free end; columns only the
  // supported side of a free-end layout.
  const bool left = plan.Layout == SketchLayout::LastFree ||
                    (plan.Beam && plan.Layout != SketchLayout::FirstFree);
  const bool right = plan.Layout == SketchLayout::FirstFree ||
                     (plan.Beam && plan.Layout != SketchLayout::LastFree);
  const auto showSupport = [&](const TDetailingSupport& support, SketchEdit width, SketchEdit axis,
                               SketchEdit rest) {
    planner.Show(width, MillimetreText(support.Width, lengthFactor));
    planner.Show(axis, MillimetreText(support.AxisPosition, lengthFactor));
    // The third dimension is the part of the width after the axis: for example, a width of 40 with
    // the axis at 15 shows 25.
    planner.Show(rest, MillimetreText(support.Width - support.AxisPosition, lengthFactor));
  };
  if (left) showSupport(member.Supports[static_cast<std::size_t>(span - 1)], EdDim1, EdDim2, EdDim3);
  if (right) showSupport(member.Supports[static_cast<std::size_t>(span)], EdDim4, EdDim5, EdDim6);
  planner.Show(EdDim7, MillimetreText(shown.Length, lengthFactor));

  // Marks are numbered from 1 in record order; a later mark draws over an earlier one and
  // overwrites any edit they share.
  for (int k = 1; k <= member.MarkCount; ++k)
    PlanMark(planner, plan.Layout, member.Marks[static_cast<std::size_t>(k - 1)], k, span);

  for (int third = 0; third < 3; ++third) {
    const TStirrups& stirrups = shown.Stirrups[static_cast<std::size_t>(third)];
    // The three stirrup zones fill consecutive edits, EdDK10 to EdDK12 and EdKC1 to EdKC3, so both
    // runs must stay adjacent in the enum. Spacing is shown multiplied by 10, without decimals.
    planner.Show(static_cast<SketchEdit>(EdDK10 + third), std::to_string(stirrups.StirrupDiameter));
    planner.Show(static_cast<SketchEdit>(EdKC1 + third), FixedText(stirrups.StirrupSpacing * 10.0, 0));
  }
  return plan;
}

}  // namespace quorvat
