// The check after arranging: the steel the bar marks provide against what the design requires,
// place by place.
#include "reinforcement/ArrangementCheck.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <tuple>
#include <utility>

#include "core/BarRows.h"
#include "core/BeamBarEnd.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BeamBarEnds.h"
#include "reinforcement/BeamLayout.h"
#include "reinforcement/MemberMaterials.h"
#include "reinforcement/ColumnLayout.h"

namespace quorvat {

namespace {

// Places closer than this (in spans) are one place: a fraction typed as 0.33333 is a third.
constexpr double SamePlace = 1e-4;
// An area this much below the required one still counts as provided (the areas' own rounding).
constexpr double AreaRoundOff = 1e-6;

// Two areas this close read alike in a message (two decimals of cm2).
constexpr double SameAreaFigure = 0.005;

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

// The most tension steel a beam face `b` x `h` (cm) carries without compression steel (cm2), with
// its bars where they would stand: `ratio` b h0, h0 to the centroid of the bars of that area, in
// one row while the outer row holds it, else the outer row full and the rest in the second row
// under it; the best of the bar sizes first..last. Negative where no bars of them fit.
double SectionLimitAtBars(double b, double h, bool top, const BarCover& cover, int first, int last, double ratio) {
  double best = -1.0;
  for (int i = std::max(first, 1); i <= last && i <= BarDiameterCount; ++i) {
    const BeamFaceRows rows = MostBeamFaceRows(b, top, cover, i);
    if (rows.outer == 0) continue;
    const double diameter = BarDiameter(i);
    const double outer = OuterRowCentre(cover, diameter);
    const double second = SecondRowCentre(cover, diameter, diameter, top);
    const double outerArea = rows.outer * BarArea(i);
    const auto centroid = [&](double area) {
      return area <= outerArea ? outer : (outerArea * outer + (area - outerArea) * second) / area;
    };
    // The limit falls as the area it is asked for lies deeper: the largest area within its own.
    double within = 0.0, beyond = ratio * b * (h - outer);
    if (!(beyond > 0.0)) continue;
    if (beyond <= outerArea) {
      best = std::max(best, beyond);
      continue;
    }
    for (int step = 0; step < 60; ++step) {
      const double area = (within + beyond) / 2.0;
      (area <= ratio * b * (h - centroid(area)) ? within : beyond) = area;
    }
    best = std::max(best, within);
  }
  return best;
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

void NoteWhatFits(std::vector<ArrangementNote>& notes, const TDetailingMember& member, int lengthUnit,
                  const MemberCovers& coversCm, const BarRange& range, std::optional<double> limitRatio) {
  const int first = BarIndexOfMillimetres(range.smallest);
  const int last = BarIndexOfMillimetres(range.largest);
  const double toCm = LengthUnitFactor(lengthUnit, LengthUnitCentimetre);
  const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
  const auto spanOf = [&member](int s) -> const TDetailingSpan& { return member.Spans[static_cast<std::size_t>(s - 1)]; };
  const bool beam = member.Kind == 1;
  bool topBeyond = false, bottomBeyond = false;
  // A member's places share a few widths: each face's most is found once.
  std::vector<std::pair<std::pair<double, bool>, double>> found;
  const auto beamMost = [&](double width, bool top, const BarCover& cover) {
    for (const auto& [key, most] : found) {
      if (key.first == width && key.second == top) return most;
    }
    found.push_back({{width, top}, MostBeamFaceArea(width, top, cover, first, last)});
    return found.back().second;
  };
  for (ArrangementNote& note : notes) {
    const bool place = note.Problem == ArrangementProblem::ShortThird || note.Problem == ArrangementProblem::ShortSupport ||
                       note.Problem == ArrangementProblem::ShortSegment;
    if (!place || spans < 1) continue;
    // The span the place lies in; at a support the narrower of the two beside it.
    int s = std::clamp(note.Value, 1, spans);
    if (note.Problem == ArrangementProblem::ShortSupport && note.Value >= 2 && note.Value <= spans &&
        spanOf(note.Value - 1).SectionB < spanOf(note.Value).SectionB) {
      s = note.Value - 1;
    }
    const TDetailingSpan& span = spanOf(s);
    note.Width = span.SectionB;
    note.Depth = span.SectionH;
    const double b = span.SectionB * toCm, h = span.SectionH * toCm;
    if (beam) {
      const bool top = note.Face == 2;
      const BarCover cover = top ? coversCm.Top() : coversCm.Bottom();
      if (first >= 1 && last >= first) note.Most = beamMost(b, top, cover);
      if (limitRatio && cover.design > 0.0 && h > cover.design) {
        // At the depth the bars would stand: a second row lies deeper, and carries less.
        note.Limit = SectionLimitAtBars(b, h, top, cover, first, last, *limitRatio);
        if (note.Limit < 0.0) note.Limit = *limitRatio * b * (h - cover.design);
      }
      const bool beyond = (note.Limit >= 0.0 && note.Required > note.Limit + AreaRoundOff) ||
                          (note.Most >= 0.0 && note.Required > note.Most + AreaRoundOff);
      (top ? topBeyond : bottomBeyond) = (top ? topBeyond : bottomBeyond) || beyond;
      continue;
    }
    if (first < 1 || last < first || !(b > 0.0) || !(h > 0.0) || span.ReinforcementKind == 3) continue;
    // A column's faces 1 and 2 stand along b, faces 3 and 4 along h, each at the column's one cover.
    const BarCover cover{std::max(coversCm.top, coversCm.bottom), coversCm.overBar, coversCm.toStirrupInside};
    note.Most = MostAreaOfColumnFace(note.Face <= 2 ? b : h, first, last, MostColumnFaceMiddles + 2, cover);
    if (note.Required <= note.Most + AreaRoundOff) continue;
    note.Problem = ArrangementProblem::ColumnFaceTooSmall;
    note.Provided = note.Most;
    note.Smallest = range.smallest;
    note.Diameter = range.largest;
    // Whether larger bars than the range allows could serve it at all: the most of every size.
    note.Limit = MostAreaOfColumnFace(note.Face <= 2 ? b : h, first, BarDiameterCount, MostColumnFaceMiddles + 2, cover);
  }
  // A face the layout refused: whether bars of any size would serve it.
  for (ArrangementNote& note : notes) {
    if (beam || note.Problem != ArrangementProblem::ColumnFaceTooSmall || note.Limit >= 0.0 || spans < 1) continue;
    const TDetailingSpan& span = spanOf(std::clamp(note.Value, 1, spans));
    const double b = span.SectionB * toCm, h = span.SectionH * toCm;
    if (first < 1 || !(b > 0.0) || !(h > 0.0) || span.ReinforcementKind == 3) continue;
    const BarCover cover{std::max(coversCm.top, coversCm.bottom), coversCm.overBar, coversCm.toStirrupInside};
    const double length = note.Face == 3 || note.Face == 4 ? h : b;
    note.Limit = MostAreaOfColumnFace(length, first, BarDiameterCount, MostColumnFaceMiddles + 2, cover);
  }
  // Faces 3 and 4 of a segment carry the same bars: named once, with the larger area.
  for (std::size_t k = 0; k < notes.size(); ++k) {
    ArrangementNote& face3 = notes[k];
    if (face3.Problem != ArrangementProblem::ColumnFaceTooSmall || face3.Face < 3) continue;
    face3.Face = 3;
    for (std::size_t j = notes.size(); j-- > k + 1;) {
      const ArrangementNote& other = notes[j];
      if (other.Problem == ArrangementProblem::ColumnFaceTooSmall && other.Value == face3.Value && other.Face >= 3) {
        face3.Required = std::max(face3.Required, other.Required);
        notes.erase(notes.begin() + static_cast<std::ptrdiff_t>(j));
      }
    }
  }
  // A segment refused for a face is named by that face alone: its other faces, for which Arrange
  // laid no bars once the segment was refused, are not short of bars that could stand.
  std::erase_if(notes, [&notes](const ArrangementNote& note) { return ShortfallExplained(notes, note); });
  // Faces 1 and 2 of a segment short alike (a symmetric column) are named once.
  if (!beam) {
    for (std::size_t k = 0; k < notes.size(); ++k) {
      ArrangementNote& one = notes[k];
      if (one.Problem != ArrangementProblem::ShortSegment && one.Problem != ArrangementProblem::ColumnFaceTooSmall) continue;
      if (one.Face != 1) continue;
      const auto alike = std::find_if(notes.begin() + static_cast<std::ptrdiff_t>(k) + 1, notes.end(),
                                      [&one](const ArrangementNote& other) {
                                        return other.Problem == one.Problem && other.Value == one.Value && other.Face == 2 &&
                                               std::fabs(other.Required - one.Required) < SameAreaFigure &&
                                               std::fabs(other.Provided - one.Provided) < SameAreaFigure;
                                      });
      if (alike == notes.end()) continue;
      one.Face = ColumnSides1And2;
      notes.erase(alike);
    }
  }
  // A beam's thirds left empty are among its places short, each named with its real limit.
  std::erase_if(notes, [&](const ArrangementNote& note) {
    return (note.Problem == ArrangementProblem::TopCornerNotMet && topBeyond) ||
           (note.Problem == ArrangementProblem::BottomCornerNotMet && bottomBeyond) ||
           (note.Problem == ArrangementProblem::NoBarsFit && beam && (topBeyond || bottomBeyond));
  });
}

std::vector<ArrangementNote> CheckTopBarAnchorages(const BeamBarGeometry& beam,
                                                   const std::function<double(double)>& anchorage) {
  std::vector<ArrangementNote> notes;
  const double u = beam.unitsPerMetre;
  const int spans = static_cast<int>(beam.spanLengths.size());
  if (spans < 1 || beam.supportWidths.size() != beam.spanLengths.size() + 1) return notes;
  const BeamLine line(beam);
  const auto mm = [u](double length) { return length / u * 1000.0; };
  // The rows' places for every bar's end and leg, the geometry as it stands throughout.
  SpanRowsOf rows(beam);
  for (const BeamBar& bar : beam.rows) {
    const int layer = BarLayer(bar);
    if ((layer != 3 && layer != 4) || bar.count < 1 || !(bar.diameter > 0.0) || bar.startSpan < 1 ||
        bar.endSpan > spans || bar.startSpan > bar.endSpan) {
      continue;
    }
    std::vector<std::pair<int, int>> ends;  // support, span
    if (StartsOnSupport(bar)) ends.emplace_back(bar.startSpan, bar.startSpan);
    if (FinishesOnSupport(bar, beam)) ends.emplace_back(bar.endSpan + 1, bar.endSpan);
    for (const auto& [k, span] : ends) {
      const double width = beam.supportWidths[static_cast<std::size_t>(k - 1)];
      if (!line.Supported(k) || !(width > 0.0)) continue;
      const double held = TopEndHeld(bar, beam, k, span, &rows);
      const double need = anchorage(bar.diameter);
      if (!(need > 0.0) || held >= need - 1e-9 * u) continue;
      const BarEndOnSupport end = BarEndAt(bar, beam, k, span, 0.0, &rows);
      ArrangementNote note;
      note.Problem = ArrangementProblem::TopAnchorageShort;
      note.Value = k;
      note.Diameter = static_cast<int>(std::lround(bar.diameter));
      note.Required = mm(need);
      note.Provided = mm(held);
      note.Leg = mm(end.leg);
      if (const std::optional<LegStop> stop = LegStopAt(bar, beam, span, k, &rows)) {
        note.StopDiameter = stop->diameter;
        note.Apart = stop->apart;
        note.Need = stop->need;
        note.Straight = stop->straight;
      }
      const auto same = std::find_if(notes.begin(), notes.end(), [&note](const ArrangementNote& n) {
        return n.Value == note.Value && n.Diameter == note.Diameter;
      });
      if (same == notes.end()) notes.push_back(note);
      else if (note.Provided < same->Provided) *same = note;
    }
  }
  std::sort(notes.begin(), notes.end(), [](const ArrangementNote& a, const ArrangementNote& b) {
    return std::pair{a.Value, a.Diameter} < std::pair{b.Value, b.Diameter};
  });
  return notes;
}

std::vector<ArrangementNote> CheckTurnedSupports(const BeamBarGeometry& beam) {
  std::vector<ArrangementNote> notes;
  const double u = beam.unitsPerMetre;
  const int supports = static_cast<int>(beam.supportWidths.size());
  if (beam.spanLengths.empty() || supports != static_cast<int>(beam.spanLengths.size()) + 1) return notes;
  const BeamLine line(beam);
  const auto mm = [u](double length) { return length / u * 1000.0; };
  for (const BeamBar& bar : beam.rows) {
    if (bar.count < 1 || !(bar.diameter > 0.0)) continue;
    const int layer = BarLayer(bar);
    for (int k = 1; k <= supports; ++k) {
      if (!line.Supported(k)) continue;
      for (const TurnedEndRoom& room : TurnedEndRooms(bar, beam, k)) {
        if (room.found >= room.needed - 1e-9 * u) continue;
        ArrangementNote note;
        note.Problem = room.found < room.least - 1e-9 * u ? ArrangementProblem::TurnedEndNotHeld
                                                           : ArrangementProblem::TurnedEndNarrow;
        note.Value = k;
        note.Face = layer == SideLayer ? 3 : (layer == 3 || layer == 4 ? 2 : 1);
        note.Diameter = static_cast<int>(std::lround(bar.diameter));
        note.Provided = mm(room.found);
        note.Required = mm(room.needed);
        note.Need = mm(room.least);
        note.Across = std::fabs(room.across);
        note.Meets = mm(room.length);
        const auto same = std::find_if(notes.begin(), notes.end(), [&note](const ArrangementNote& n) {
          return n.Value == note.Value && n.Face == note.Face && n.Diameter == note.Diameter;
        });
        if (same == notes.end()) notes.push_back(note);
        else if (note.Provided < same->Provided) *same = note;
      }
    }
  }
  std::sort(notes.begin(), notes.end(), [](const ArrangementNote& a, const ArrangementNote& b) {
    return std::tuple{a.Value, a.Face, a.Diameter} < std::tuple{b.Value, b.Face, b.Diameter};
  });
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
