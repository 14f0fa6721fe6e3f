// The stirrup spacing a third of a span is laid with: buildable steps within the limits.
#include "reinforcement/StirrupSpacing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "core/DrawingJobCapacities.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

namespace {

constexpr double FineStep = 1.0;     // cm, below CoarseFrom
constexpr double CoarseStep = 5.0;   // cm, from CoarseFrom up
constexpr double CoarseFrom = 10.0;  // cm
// A spacing that is a step within rounding (15.000000001 from 1 / (1/15)) stays on that step.
constexpr double StepRoundOff = 1e-9;

double Down(double spacing, double step) { return step * std::floor(spacing / step + StepRoundOff); }

}  // namespace

double RoundStirrupSpacingDown(double spacing) {
  if (!(spacing >= FineStep)) return spacing;
  return spacing >= CoarseFrom - StepRoundOff ? Down(spacing, CoarseStep) : Down(spacing, FineStep);
}

double ThirdStirrupSpacing(double need, double limit) {
  double spacing = MaxArrangedStirrupSpacing;
  if (need > 0.0) spacing = std::min(spacing, need);
  if (limit > 0.0) spacing = std::min(spacing, limit);
  return RoundStirrupSpacingDown(spacing);
}

double DrawnLegsSpacing(double spacing, int legs) {
  return legs > DrawnStirrupLegs ? spacing * DrawnStirrupLegs / legs : spacing;
}

double StirrupLegArea(int diameter) { return std::numbers::pi * diameter * diameter / 400.0; }

ThirdStirrups LayThirdStirrups(double area, double limit, int least, int legs) {
  const auto spacingOf = [&](int diameter) {
    return ThirdStirrupSpacing(area > 0.0 ? legs * StirrupLegArea(diameter) / area : 0.0, limit);
  };
  ThirdStirrups laid{least, spacingOf(least)};
  if (laid.spacing >= LeastStirrupSpacing - StepRoundOff || !(area > 0.0) || least <= 0) return laid;
  for (int k = 1; k <= BarDiameterCount; ++k) {
    const int size = static_cast<int>(std::lround(10.0 * BarDiameter(k)));
    if (size <= least || size > ThickestLaidStirrup) continue;
    laid = {size, spacingOf(size)};
    if (laid.spacing >= LeastStirrupSpacing - StepRoundOff) return laid;
  }
  laid.diameter = 0;
  return laid;
}

int DrawnLegsFor(int designLegs, int bottomBars, int topBars) {
  const int rows = std::min(bottomBars, topBars);
  return std::max(DrawnStirrupLegs, std::min({designLegs, rows, MostDrawnStirrupLegs}));
}

namespace {

// The bars of a beam's bottom (layer 1) and top (layer 3) outer rows at `at` along it (spans from 0).
std::pair<int, int> OuterRowBarsAt(const TDetailingMember& member, double at) {
  int bottom = 0, top = 0;
  for (int m = 0; m < member.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
    if (mark.Layer != 1 && mark.Layer != 3) continue;
    if (!(mark.StartSpan - 1 + mark.StartFraction < at && at < mark.EndSpan - 1 + mark.EndFraction)) continue;
    (mark.Layer == 1 ? bottom : top) += MarkBars(mark);
  }
  return {bottom, top};
}

}  // namespace

std::vector<int> LayStirrupLegs(TDetailingMember& member, const std::vector<SpanDemand>& demands,
                                std::vector<ArrangementNote>& notes) {
  std::vector<int> legs;
  std::optional<ArrangementNote> fewer;
  const int spans = std::min({static_cast<int>(member.SpanCount), MaxDetailingSpans, static_cast<int>(demands.size())});
  for (int s = 1; s <= spans; ++s) {
    const SpanDemand& d = demands[static_cast<std::size_t>(s - 1)];
    TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    for (int t = 0; t < 3; ++t) {
      const auto [bottom, top] = OuterRowBarsAt(member, s - 1 + (t + 0.5) / 3.0);
      const int drawn = DrawnLegsFor(d.DesignLegs, bottom, top);
      legs.push_back(drawn);
      if (drawn < d.DesignLegs && !fewer) {
        fewer = ArrangementNote{ArrangementProblem::StirrupsForDrawnLegs, s};
        fewer->Third = t + 1;
        fewer->Diameter = d.DesignLegs;
        fewer->Smallest = drawn;
      }
      TStirrups& laid = span.Stirrups[static_cast<std::size_t>(t)];
      if (drawn == DrawnStirrupLegs || !(laid.StirrupSpacing > 0.0)) continue;
      const ThirdStirrups more = LayThirdStirrups(d.StirrupArea[static_cast<std::size_t>(t)],
                                                  d.WidestStirrup[static_cast<std::size_t>(t)], d.LeastStirrup, drawn);
      if (more.diameter == 0) continue;  // never for more legs than the two laid before
      laid.StirrupDiameter = static_cast<std::uint8_t>(more.diameter);
      laid.StirrupSpacing = more.spacing;
      // Thickened for two legs, perhaps not for these.
      std::erase_if(notes, [&](const ArrangementNote& note) {
        return note.Problem == ArrangementProblem::StirrupsThickened && note.Value == s && note.Third == t + 1;
      });
      if (more.diameter != d.LeastStirrup) {
        ArrangementNote note{ArrangementProblem::StirrupsThickened, s};
        note.Third = t + 1;
        note.Diameter = more.diameter;
        note.Smallest = d.LeastStirrup;
        notes.push_back(note);
      }
    }
  }
  if (fewer) notes.push_back(*fewer);
  if (std::all_of(legs.begin(), legs.end(), [](int n) { return n == DrawnStirrupLegs; })) legs.clear();
  return legs;
}

int DrawnLegsAt(const TDetailingMember& member, int span, int third) {
  if (!member.Decisions || span < 1 || third < 0 || third > 2) return DrawnStirrupLegs;
  const std::vector<int>& legs = member.Decisions->StirrupLegs;
  const std::size_t at = 3 * static_cast<std::size_t>(span - 1) + static_cast<std::size_t>(third);
  return at < legs.size() ? legs[at] : DrawnStirrupLegs;
}

}  // namespace quorvat
