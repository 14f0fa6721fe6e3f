// The check after arranging: the steel the bar marks provide against what the design requires,
// place by place.
#include "reinforcement/ArrangementCheck.h"

#include <algorithm>
#include <limits>

#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BeamBarEnds.h"
#include "reinforcement/MemberMaterials.h"
#include "reinforcement/ColumnLayout.h"

namespace quorvat {

namespace {

// Places closer than this (in spans) are one place: a fraction typed as 0.33333 is a third.
constexpr double SamePlace = 1e-4;
// An area this much below the required one still counts as provided (the areas' own rounding).
constexpr double AreaRoundOff = 1e-6;

// The pieces of faces 3 and 4 of a column, which carry the same bars.
constexpr int SecondAxisFaces = 3;

struct Piece {
  int face;
  double from, to, area;
};

std::vector<Piece> PiecesOf(const TDetailingMember& member) {
  std::vector<Piece> pieces;
  for (int k = 0; k < member.MarkCount; ++k) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(k)];
    if (mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount) continue;
    const double from = mark.StartSpan - 1 + mark.StartFraction;
    const double to = mark.EndSpan - 1 + mark.EndFraction;
    const double area = MarkBars(mark) * BarArea(mark.DiameterIndex);
    if (mark.Layer >= 1 && mark.Layer <= 4) pieces.push_back({mark.Layer <= 2 ? 1 : 2, from, to, area});
    if (member.Kind == 1) continue;
    // A column's faces about its second axis (3 and 4, alike): one bar of each outer corner pair
    // of faces 1 and 2 stands on either of them, and half the bars of the second-axis mark.
    const bool corner = (mark.Layer == 1 || mark.Layer == 3) && mark.Placement == 1;
    if (corner || mark.Layer == ColumnSecondAxisLayer) pieces.push_back({SecondAxisFaces, from, to, area / 2});
  }
  return pieces;
}

double CoveringArea(const std::vector<Piece>& pieces, int face, double x) {
  double area = 0.0;
  for (const Piece& p : pieces) {
    if (p.face == face && p.from < x && x < p.to) area += p.area;
  }
  return area;
}

}  // namespace

double ProvidedOver(const TDetailingMember& member, int face, double from, double to) {
  const std::vector<Piece> pieces = PiecesOf(member);
  std::vector<double> cuts{from, to};
  for (const Piece& p : pieces) {
    for (double x : {p.from, p.to}) {
      if (p.face == face && x > from + SamePlace && x < to - SamePlace) cuts.push_back(x);
    }
  }
  std::sort(cuts.begin(), cuts.end());
  double least = std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
    if (cuts[k + 1] - cuts[k] <= SamePlace) continue;
    least = std::min(least, CoveringArea(pieces, face, (cuts[k] + cuts[k + 1]) / 2.0));
  }
  return least == std::numeric_limits<double>::infinity() ? CoveringArea(pieces, face, (from + to) / 2.0) : least;
}

double ProvidedAt(const TDetailingMember& member, int face, double at) {
  const std::vector<Piece> pieces = PiecesOf(member);
  double least = std::numeric_limits<double>::infinity();
  if (at > SamePlace) least = std::min(least, CoveringArea(pieces, face, at - 2.0 * SamePlace));
  if (at < member.SpanCount - SamePlace) least = std::min(least, CoveringArea(pieces, face, at + 2.0 * SamePlace));
  return least == std::numeric_limits<double>::infinity() ? 0.0 : least;
}

std::vector<ArrangementNote> CheckProvidedSteel(const TDetailingMember& member, const std::vector<SpanDemand>& demands) {
  std::vector<ArrangementNote> notes;
  const int n = std::min<int>(member.SpanCount, static_cast<int>(demands.size()));
  const auto compare = [&notes](ArrangementProblem problem, int place, int third, int face, double required,
                                double provided) {
    if (provided < required - AreaRoundOff) notes.push_back({problem, place, third, face, required, provided});
  };
  if (member.Kind == 1) {
    for (int s = 1; s <= n; ++s) {
      const SpanDemand& d = demands[static_cast<std::size_t>(s - 1)];
      for (int face = 1; face <= 2; ++face) {
        for (int t = 1; t <= 3; ++t) {
          const double from = s - 1 + (t - 1) / 3.0;
          const double to = s - 1 + t / 3.0;
          compare(ArrangementProblem::ShortThird, s, t, face, d.Thirds[face - 1][t - 1],
                  ProvidedOver(member, face, from, to));
        }
      }
    }
    for (int k = 1; k <= n + 1; ++k) {
      for (int face = 1; face <= 2; ++face) {
        double required = 0.0;
        if (k > 1) required = std::max(required, demands[static_cast<std::size_t>(k - 2)].End[face - 1]);
        if (k <= n) required = std::max(required, demands[static_cast<std::size_t>(k - 1)].Start[face - 1]);
        compare(ArrangementProblem::ShortSupport, k, 0, face, required, ProvidedAt(member, face, k - 1));
      }
    }
  } else {
    for (int s = 1; s <= n; ++s) {
      const SpanDemand& d = demands[static_cast<std::size_t>(s - 1)];
      // A circular segment carries all its bars on the first face.
      const int faces = member.Spans[static_cast<std::size_t>(s - 1)].ReinforcementKind == 3 ? 1 : 2;
      for (int face = 1; face <= faces; ++face) {
        const auto& thirds = d.Thirds[face - 1];
        compare(ArrangementProblem::ShortSegment, s, 0, face, *std::max_element(thirds.begin(), thirds.end()),
                ProvidedOver(member, face, s - 1, s));
      }
      if (faces == 1) continue;
      const double provided = ProvidedOver(member, SecondAxisFaces, s - 1, s);
      for (int face = 3; face <= 4; ++face) {
        compare(ArrangementProblem::ShortSegment, s, 0, face, d.Axis2[static_cast<std::size_t>(face - 3)], provided);
      }
    }
  }
  return notes;
}

std::vector<ArrangementNote> CheckStepAnchorages(const std::vector<TDecidedShortAnchorage>& shortOnes,
                                                 double unitsPerMetre) {
  std::vector<ArrangementNote> notes;
  for (const TDecidedShortAnchorage& a : shortOnes) {
    ArrangementNote note;
    note.Problem = ArrangementProblem::AnchorageShort;
    note.Value = a.Support;
    note.Diameter = static_cast<int>(a.Diameter);
    note.Required = a.Needed / unitsPerMetre * 1000;
    note.Provided = a.Available / unitsPerMetre * 1000;
    note.WouldAnchor = static_cast<int>(a.WouldAnchor);
    notes.push_back(note);
  }
  return notes;
}

}  // namespace quorvat
