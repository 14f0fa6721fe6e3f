// The bar schedule of a detailing member: every distinct kind of bar becomes one mark.
#include "reinforcement/BarSchedule.h"

#include <algorithm>
#include <cmath>

#include "reinforcement/BarSelection.h"

namespace quorvat {

namespace {

// Fractions of a span closer than this are the same place: a third typed in the editor as 0.33333
// is the third the layout wrote as 1/3.
constexpr double SameFraction = 0.0001;

struct MarkShape {
  int row, placement, bars;  // bars 0: the run's own count (perimeter bars)
};

// What each pattern's runs contribute, in run order, for the first face (the second adds 2 to the row).
constexpr MarkShape Shapes[8][3] = {
    {},
    {{1, 1, 2}},
    {{1, 1, 2}, {1, 2, 1}},
    {{1, 1, 2}, {1, 3, 2}},
    {{1, 1, 2}, {1, 2, 1}, {1, 3, 2}},
    {{1, 1, 2}, {2, 1, 2}},
    {{1, 1, 2}, {1, 2, 1}, {2, 1, 2}},
    {{1, 11, 0}},
};
constexpr int ShapeRuns[8] = {0, 1, 2, 2, 3, 2, 3, 1};

// The bar counts are compared too: the runs of a heavy face differ in their counts alone.
bool SameMark(const TBarRun& mark, const TBarRun& bars) {
  return mark.Layer == bars.Layer && mark.Placement == bars.Placement && mark.DiameterIndex == bars.DiameterIndex &&
         mark.BarCount == bars.BarCount &&
         mark.StartSpan == bars.StartSpan && std::fabs(mark.StartFraction - bars.StartFraction) < SameFraction &&
         mark.EndSpan == bars.EndSpan && std::fabs(mark.EndFraction - bars.EndFraction) < SameFraction;
}

// Schedules the runs of one third; false when a new mark finds no room.
bool ScheduleThird(TDetailingMember& member, const TSpanThird& third, int rowOffset, int lastPattern) {
  const int p = third.Pattern;
  const bool many = p == ManyBarsPattern;
  const bool known = (p >= 1 && p <= lastPattern) || many;
  // Only the runs the third holds: a pattern whose runs are not all laid schedules those it has.
  // A heavy face's runs carry their own rows and counts; side bars follow a pattern's own runs.
  const int patternRuns = !known ? 0 : many ? third.RunCount : std::min<int>(ShapeRuns[p], third.RunCount);
  for (int r = 0; r < std::min<int>(third.RunCount, MaxBarRunsPerThird); ++r) {
    const TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
    TBarRun mark = run;
    if (run.Layer == SideBarLayer && (r >= patternRuns || many)) {
      if (run.BarCount == 0) continue;  // side bars keep their own row and count
    } else if (r >= patternRuns) {
      continue;
    } else if (many) {
      if (run.Layer < 1 || run.Layer > 2) continue;
      mark.Layer = static_cast<std::uint8_t>(run.Layer + rowOffset);
    } else {
      const MarkShape& shape = Shapes[p][r];
      mark.Layer = static_cast<std::uint8_t>(shape.row + rowOffset);
      mark.Placement = static_cast<std::uint8_t>(shape.placement);
      mark.BarCount = static_cast<std::uint8_t>(shape.bars == 0 ? run.BarCount : shape.bars);
    }
    bool scheduled = false;
    for (int m = 0; m < member.MarkCount && !scheduled; ++m) scheduled = SameMark(member.Marks[static_cast<std::size_t>(m)], mark);
    if (scheduled) continue;
    if (member.MarkCount >= MaxBarMarks) return false;
    member.Marks[member.MarkCount] = mark;
    ++member.MarkCount;
  }
  return true;
}

}  // namespace

bool BuildBarSchedule(TDetailingMember& member) {
  member.MarkCount = 0;
  for (int s = 0; s < member.SpanCount; ++s) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
    bool room = true;
    for (const TSpanThird& third : span.Face1) room = room && ScheduleThird(member, third, 0, 7);
    // A circular column section carries all its bars on the first face.
    if (span.ReinforcementKind != 3) {
      for (const TSpanThird& third : span.Face2) room = room && ScheduleThird(member, third, 2, 6);
    }
    if (!room) {
      member.MarkCount = 0;
      return false;
    }
  }
  return true;
}

}  // namespace quorvat
