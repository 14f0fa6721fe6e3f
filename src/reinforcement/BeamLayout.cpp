// The bars of a continuous beam: corner diameters per face, bars per third, and their extents.
#include "reinforcement/BeamLayout.h"

#include <vector>

#include "reinforcement/BarSelection.h"
#include "reinforcement/ColumnLayout.h"

namespace quorvat {

namespace {

TDetailingSpan& Span(TDetailingMember& member, int s) { return member.Spans[static_cast<std::size_t>(s - 1)]; }
TSpanThird& Top(TDetailingMember& member, int s, int t) { return Span(member, s).Face2[static_cast<std::size_t>(t - 1)]; }

void SetExtent(TBarRun& run, int startSpan, double startFraction, int endSpan, double endFraction) {
  run.StartSpan = static_cast<std::uint8_t>(startSpan);
  run.StartFraction = startFraction;
  run.EndSpan = static_cast<std::uint8_t>(endSpan);
  run.EndFraction = endFraction;
}

// The extra runs of a third are those after the corner pair.
void SetExtraExtent(TSpanThird& third, int startSpan, double startFraction, int endSpan, double endFraction) {
  for (int r = 1; r < third.RunCount; ++r) {
    SetExtent(third.Runs[static_cast<std::size_t>(r)], startSpan, startFraction, endSpan, endFraction);
  }
}

struct ThirdRef {
  int span;
  int third;
};

// The top runs over the supports and over runs of spans whose top middle third needs extra bars.
void ExtendTopRuns(TDetailingMember& member, int n) {
  int j = 1;
  while (j <= n) {
    int k = n + 1;
    for (int s = j + 1; s <= n; ++s) {
      if (Span(member, s).Face2MiddleFlag == 0) {
        k = s;
        break;
      }
    }
    std::vector<ThirdRef> group;
    if (j == 1 && Span(member, 1).Face2MiddleFlag == 1) {
      // From the start of the beam: the whole run of spans takes its least demanding top third.
      for (int s = 1; s <= k - 1; ++s) {
        for (int t = 1; t <= 3; ++t) group.push_back({s, t});
      }
      if (k <= n) group.push_back({k, 1});
      ThirdRef kept = group.front();
      for (const ThirdRef& ref : group) {
        if (Top(member, ref.span, ref.third).RequiredArea < Top(member, kept.span, kept.third).RequiredArea) kept = ref;
      }
      const TSpanThird copy = Top(member, kept.span, kept.third);
      for (const ThirdRef& ref : group) Top(member, ref.span, ref.third) = copy;
      for (const ThirdRef& ref : group) {
        if (ref.span == k) continue;  // span k's first third gets its extent as the support bars of k
        if (k <= n) SetExtraExtent(Top(member, ref.span, ref.third), 1, 0.0, k, 1.0 / 3.0);
        else SetExtraExtent(Top(member, ref.span, ref.third), 1, 0.0, n, 1.0);
      }
    } else {
      if (j > 1) SetExtraExtent(Top(member, j, 1), j - 1, 2.0 / 3.0, j, 1.0 / 3.0);
      group.push_back({j, 3});
      for (int s = j + 1; s <= k - 1; ++s) {
        for (int t = 1; t <= 3; ++t) group.push_back({s, t});
      }
      ThirdRef kept = group.front();
      for (const ThirdRef& ref : group) {
        if (Top(member, ref.span, ref.third).RequiredArea > Top(member, kept.span, kept.third).RequiredArea) kept = ref;
      }
      const TSpanThird copy = Top(member, kept.span, kept.third);
      for (const ThirdRef& ref : group) {
        TSpanThird& third = Top(member, ref.span, ref.third);
        third = copy;
        if (k <= n) SetExtraExtent(third, j, 2.0 / 3.0, k, 1.0 / 3.0);
        else SetExtraExtent(third, j, 2.0 / 3.0, n, 1.0);
      }
    }
    j = k;
  }
}

}  // namespace

void ArrangeBeamBars(TDetailingMember& member, ArrangementWork& work) {
  StartMemberArrangement(member, work);
  for (int s = 1; s <= member.SpanCount; ++s) {
    if (!PrepareSpan(member, s, work, true)) return;
  }
  LayBeamBars(member, work);
}

void LayBeamBars(TDetailingMember& member, ArrangementWork& work) {
  const int n = member.SpanCount;
  if (!work.topCornerMet) work.notes.push_back({ArrangementProblem::TopCornerNotMet, 0});
  if (!work.bottomCornerMet) work.notes.push_back({ArrangementProblem::BottomCornerNotMet, 0});

  // Every span's thirds take the first index that the last span's preparation left.
  const int m = work.setting.MinDiameter;
  for (int s = 1; s <= n; ++s) {
    TDetailingSpan& span = Span(member, s);
    for (int t = 1; t <= 3; ++t) {
      for (auto [face, corner] : {std::pair{&span.Face2, work.topCornerIndex}, std::pair{&span.Face1, work.bottomCornerIndex}}) {
        TSpanThird& third = (*face)[static_cast<std::size_t>(t - 1)];
        const TBarChoice choice =
            SelectBeamBarsWithCorner(work.lengthUnit, m, corner, span.SectionH, span.SectionB, third.RequiredArea);
        if (choice.Pattern == 0) ++work.emptyThirds;
        LayThirdBars(choice, t, s, third);
      }
    }
  }

  for (int s = 1; s <= n; ++s) {
    TDetailingSpan& span = Span(member, s);
    span.Face2MiddleFlag = span.Face2[1].Pattern == 1 ? 0 : 1;
  }

  ExtendTopRuns(member, n);

  // The top corner bars run over the whole beam.
  for (int s = 1; s <= n; ++s) {
    for (TSpanThird& third : Span(member, s).Face2) SetExtent(third.Runs[0], 1, 0.0, n, 1.0);
  }

  // Bottom: each span's most demanding layout over the span, its corner bars over the whole beam.
  for (int s = 1; s <= n; ++s) {
    std::array<TSpanThird, 3>& bottom = Span(member, s).Face1;
    CopyMostDemandingThird(bottom);
    for (TSpanThird& third : bottom) {
      SetExtent(third.Runs[0], 1, 0.0, n, 1.0);
      SetExtraExtent(third, s, 0.0, s, 1.0);
    }
  }
}

}  // namespace quorvat
