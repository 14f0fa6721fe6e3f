// The bars of a column line, segment by segment.
#include "reinforcement/ColumnLayout.h"

#include <algorithm>

#include "reinforcement/BarSelection.h"

namespace quorvat {

namespace {

// Lays a choice and counts a third for which nothing fits: it stays empty and the run says so.
void Lay(const TBarChoice& choice, int t, int s, TSpanThird& third, ArrangementWork& work) {
  if (choice.Pattern == 0) ++work.emptyThirds;
  LayThirdBars(choice, t, s, third);
}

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

}  // namespace quorvat
