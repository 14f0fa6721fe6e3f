// The bars of a column line, segment by segment.
#include "reinforcement/ColumnLayout.h"

#include <algorithm>
#include <cmath>

#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarSelection.h"

namespace quorvat {

namespace {

// Lays a choice and counts a third for which nothing fits: it stays empty and the run says so,
// counting the segment once.
void Lay(const TBarChoice& choice, int t, int s, TSpanThird& third, ArrangementWork& work) {
  if (choice.Pattern == 0) {
    ++work.emptyThirds;
    if (std::find(work.emptySegments.begin(), work.emptySegments.end(), s) == work.emptySegments.end()) {
      work.emptySegments.push_back(s);
    }
  }
  LayThirdBars(choice, t, s, third);
}

// An area this much below the required one still counts as provided.
constexpr double AreaRoundOff = 1e-6;

// The diameter index of the outer corner pair of face 1 (layer 1) or face 2 (layer 3) of segment
// s; 0 when the face has none.
int CornerIndex(const TDetailingMember& member, int layer, int s) {
  for (int m = 0; m < member.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
    if (mark.Layer == layer && mark.Placement == 1 && mark.StartSpan == s) return mark.DiameterIndex;
  }
  return 0;
}

double AreaOfIndex(int index) { return index >= 1 && index <= BarDiameterCount ? BarArea(index) : 0.0; }

}  // namespace

void CopyMostDemandingThird(std::array<TSpanThird, 3>& face) {
  std::size_t kept = 0;
  for (std::size_t t = 1; t < 3; ++t) {
    if (face[t].RequiredArea > face[kept].RequiredArea) kept = t;
  }
  const TSpanThird copy = face[kept];
  for (TSpanThird& third : face) {
    // The bars are copied; each third keeps the area its own design requires.
    const double required = third.RequiredArea;
    third = copy;
    third.RequiredArea = required;
  }
}

void ArrangeColumnBars(TDetailingMember& member, ArrangementWork& work) {
  StartMemberArrangement(member, work);
  for (int s = 1; s <= member.SpanCount; ++s) {
    if (!PrepareSpan(member, s, work, false)) return;
  }
  LayColumnBars(member, work);
}

void LayColumnBars(TDetailingMember& member, ArrangementWork& work) {
  const int n = member.SpanCount;
  // The range and the layout text are those the last segment's preparation left.
  const int first = work.setting.MinDiameter;
  const int last = work.setting.MaxDiameter;
  const bool symmetric = work.setting.LayoutText == "DX";
  for (int s = 1; s <= n; ++s) {
    TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    const double h = span.SectionH;
    const double b = span.SectionB;
    if (b == 0.0 || h == 0.0) {
      for (int t = 1; t <= 3; ++t) {
        TSpanThird& third = span.Face1[static_cast<std::size_t>(t - 1)];
        Lay(SelectColumnBars(work.lengthUnit, first, last, h, b, third.RequiredArea), t, s, third, work);
      }
    } else if (symmetric) {
      double largest = 0.0;
      for (std::size_t t = 0; t < 3; ++t) {
        largest = std::max({largest, span.Face1[t].RequiredArea, span.Face2[t].RequiredArea});
      }
      for (int t = 1; t <= 3; ++t) {
        const TBarChoice choice = SelectRectangularColumnBars(work.lengthUnit, first, last, h, b, largest);
        Lay(choice, t, s, span.Face1[static_cast<std::size_t>(t - 1)], work);
        Lay(choice, t, s, span.Face2[static_cast<std::size_t>(t - 1)], work);
      }
    } else {
      for (int t = 1; t <= 3; ++t) {
        for (auto* face : {&span.Face1, &span.Face2}) {
          TSpanThird& third = (*face)[static_cast<std::size_t>(t - 1)];
          Lay(SelectRectangularColumnBars(work.lengthUnit, first, last, h, b, third.RequiredArea), t, s, third, work);
        }
      }
    }
  }

  for (int s = 1; s <= n; ++s) {
    TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    for (auto* face : {&span.Face1, &span.Face2}) {
      CopyMostDemandingThird(*face);
      for (TSpanThird& third : *face) {
        for (int r = 0; r < third.RunCount; ++r) {
          TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
          run.StartSpan = static_cast<std::uint8_t>(s);
          run.StartFraction = 0.0;
          run.EndSpan = static_cast<std::uint8_t>(s);
          run.EndFraction = 1.0;
        }
      }
    }
  }
}

bool AddSecondAxisBars(TDetailingMember& member, ArrangementWork& work) {
  const int n = std::min<int>(member.SpanCount, static_cast<int>(work.demands.size()));
  const double toCentimetres = LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  for (int s = 1; s <= n; ++s) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    if (span.SectionB == 0.0 || span.SectionH == 0.0) continue;  // bars round a circle
    const SpanDemand& demand = work.demands[static_cast<std::size_t>(s - 1)];
    const double required = std::max(demand.Axis2[0], demand.Axis2[1]);
    const int corner1 = CornerIndex(member, 1, s);
    const int corner2 = CornerIndex(member, 3, s);
    const double corners = AreaOfIndex(corner1) + AreaOfIndex(corner2);
    if (required <= corners + AreaRoundOff) continue;
    const double cornerDiameter = std::max(corner1 >= 1 ? BarDiameter(corner1) : 0.0, corner2 >= 1 ? BarDiameter(corner2) : 0.0);
    const double along = span.SectionH * toCentimetres;
    int chosen = 0;
    int count = 0;
    for (int i = work.setting.MinDiameter; i >= 1 && i <= work.setting.MaxDiameter && i <= BarDiameterCount; ++i) {
      const double d = BarDiameter(i);
      const int bars = static_cast<int>(std::ceil((required - corners) / BarArea(i) - 1e-9));
      // The corners and the middle bars as they stand along the face, cast upright.
      const double clear = ColumnFaceClearSpacing(along, bars + 2, std::max(d, cornerDiameter));
      if (clear + 1e-9 >= std::max(d, UprightClearSpacing)) {
        chosen = i;
        count = bars;
        break;
      }
    }
    if (chosen == 0 || 2 * count > 255) {
      if (std::find(work.emptySegments.begin(), work.emptySegments.end(), s) == work.emptySegments.end()) {
        work.emptySegments.push_back(s);
      }
      continue;
    }
    if (member.MarkCount >= MaxBarMarks) return false;
    TBarRun mark;
    mark.Layer = ColumnSecondAxisLayer;
    mark.Placement = ColumnSecondAxisPlacement;
    mark.BarCount = static_cast<std::uint8_t>(2 * count);
    mark.DiameterIndex = static_cast<std::uint8_t>(chosen);
    mark.StartSpan = static_cast<std::uint8_t>(s);
    mark.StartFraction = 0.0;
    mark.EndSpan = static_cast<std::uint8_t>(s);
    mark.EndFraction = 1.0;
    member.Marks[member.MarkCount] = mark;
    ++member.MarkCount;
  }
  return true;
}

}  // namespace quorvat
