// Where the bars of a beam face are lapped: the laps of neighbouring bars staggered.
#include "reinforcement/BeamLapPlacing.h"

#include <algorithm>
#include <utility>

#include "reinforcement/BarPlacement.h"

namespace quorvat {

namespace {

// A place along the beam from the start of span 1.
double Along(const BeamBarGeometry& beam, int span, double pos) {
  double x = pos;
  for (int j = 1; j < span && j <= static_cast<int>(beam.spanLengths.size()); ++j) x += beam.spanLengths[static_cast<std::size_t>(j - 1)];
  return x;
}

}  // namespace

namespace {

// Whether the row of mark `m` holds the bars of `lines` that stand in it at `x` (along the beam),
// two lines at one place a lap's pair: the clear distance between every two neighbouring places
// at least LeastClearSpacing of their larger bar (RowKeepsClearSpacing).
bool RowHolds(const std::vector<FaceMark>& marks, const std::vector<FaceLine>& lines, std::size_t m, double x,
              const BeamBarGeometry& beam, const BarCover& coverMm) {
  const double mm = 1000.0 / beam.unitsPerMetre;
  int span = 1;
  while (span < static_cast<int>(beam.spanLengths.size()) && x > Along(beam, span + 1, 0.0)) ++span;
  if (span > static_cast<int>(beam.spanWidths.size())) return true;
  const double width = beam.spanWidths[static_cast<std::size_t>(span - 1)] * mm;
  std::vector<RowLine> row;
  for (const FaceLine& line : lines) {
    const FaceMark* mark = nullptr;
    for (const FaceMark& candidate : marks) {
      if (candidate.mark == line.mark) mark = &candidate;
    }
    if (mark == nullptr || static_cast<int>(line.places.size()) != line.count) continue;
    const double from = Along(beam, line.piece.startSpan, line.piece.startPos);
    const double to = Along(beam, line.piece.endSpan, line.piece.endPos);
    if (x < from || x > to) continue;
    if (mark->secondRow != marks[m].secondRow) continue;
    row.push_back({line.places, mark->diameter});
  }
  if (row.size() < 2) return true;
  // The row's corner bars at the span's side inset, as the drawings place them: of the beam's rows
  // where the geometry holds them, and of this face's outer marks in the span at `coverMm`.
  SideInset side{SpanSideInset(beam, span)};
  const double spanFrom = Along(beam, span, 0.0), spanTo = Along(beam, span + 1, 0.0);
  for (const FaceMark& mark : marks) {
    const double from = Along(beam, mark.bar.startSpan, mark.bar.startPos);
    const double to = Along(beam, mark.bar.endSpan, mark.bar.endPos);
    if (mark.secondRow || !(from < spanTo && spanFrom < to) || !StandsAtCorner(mark.places, mark.count)) continue;
    side.Take(coverMm, mark.diameter);
  }
  return RowKeepsClearSpacing(row, RowCentresAtSide(width, side.at, row), marks[m].bar.top, 10.0);
}

// The stretches along the beam where the row of mark `m`, its marks' bars whole, cannot hold a
// pair at each of `places` (a group's laps of the mark): tested between the places where a bar
// of the face starts or ends or a span starts.
std::vector<std::pair<double, double>> Crowded(const std::vector<FaceMark>& marks, std::size_t m,
                                               const std::vector<int>& places, const BeamBarGeometry& beam,
                                               const BarCover& coverMm) {
  std::vector<std::pair<double, double>> crowded;
  if (coverMm.design <= 0 || places.empty()) return crowded;
  std::vector<FaceLine> lines;
  std::vector<double> cuts;
  for (const FaceMark& mark : marks) {
    lines.push_back({mark.mark, mark.count, mark.bar, mark.places});
    cuts.push_back(Along(beam, mark.bar.startSpan, mark.bar.startPos));
    cuts.push_back(Along(beam, mark.bar.endSpan, mark.bar.endPos));
  }
  lines.push_back({marks[m].mark, static_cast<int>(places.size()), marks[m].bar, places});
  for (int j = 1; j <= static_cast<int>(beam.spanLengths.size()) + 1; ++j) cuts.push_back(Along(beam, j, 0.0));
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t k = 1; k < cuts.size(); ++k) {
    const double from = cuts[k - 1], to = cuts[k];
    if (to - from < 1e-9 * beam.unitsPerMetre) continue;
    if (RowHolds(marks, lines, m, (from + to) / 2, beam, coverMm)) continue;
    if (!crowded.empty() && crowded.back().second >= from) {
      crowded.back().second = to;
    } else {
      crowded.emplace_back(from, to);
    }
  }
  return crowded;
}

// The lines of a face with `groups` groups of laps, and the centres of the laps (along the beam)
// with the mark each belongs to.
struct LapLayout {
  std::vector<FaceLine> lines;
  std::vector<std::pair<double, std::size_t>> laps;
  std::vector<LapProblem> problems;
};

LapLayout LayLaps(const std::vector<FaceMark>& marks, const std::vector<bool>& needs, int groups, double longestLap,
                  const BeamBarGeometry& beam, double stockLength, const BarCover& coverMm) {
  LapLayout layout;
  // Per mark and group: its bars in the group and their places.
  std::vector<std::vector<int>> inGroup(marks.size(), std::vector<int>(static_cast<std::size_t>(groups), 0));
  std::vector<std::vector<std::vector<int>>> placesOf(marks.size(), std::vector<std::vector<int>>(static_cast<std::size_t>(groups)));
  int next = 0;
  for (std::size_t m = 0; m < marks.size(); ++m) {
    if (!needs[m]) continue;
    const bool placed = static_cast<int>(marks[m].places.size()) == marks[m].count;
    for (int bar = 0; bar < marks[m].count; ++bar) {
      const std::size_t g = static_cast<std::size_t>(next++ % groups);
      ++inGroup[m][g];
      if (placed) placesOf[m][g].push_back(marks[m].places[static_cast<std::size_t>(bar)]);
    }
  }

  std::vector<std::vector<FaceLine>> linesOf(marks.size());
  std::vector<double> planned;  // lap centres of the groups before
  for (int g = 0; g < groups; ++g) {
    std::vector<double> centres;
    for (std::size_t m = 0; m < marks.size(); ++m) {
      const FaceMark& mark = marks[m];
      if (!needs[m]) {
        if (g == 0) linesOf[m].push_back({mark.mark, mark.count, mark.bar, mark.places});
        continue;
      }
      const int count = inGroup[m][static_cast<std::size_t>(g)];
      if (count == 0) continue;
      LapRules rules;
      rules.stockLength = stockLength;
      rules.lapLength = mark.lapLength;
      rules.leastPiece = LeastPieceLength(mark.lapLength, beam.unitsPerMetre);
      rules.avoid = planned;
      rules.apart = LapStagger * longestLap;
      rules.crowded = Crowded(marks, m, placesOf[m][static_cast<std::size_t>(g)], beam, coverMm);
      const LapSplit split = SplitBarAtLaps(mark.bar, beam, rules);
      for (const BeamBar& piece : split.pieces) {
        linesOf[m].push_back({mark.mark, count, piece, placesOf[m][static_cast<std::size_t>(g)]});
      }
      for (const double at : split.centres) layout.laps.emplace_back(at, m);
      centres.insert(centres.end(), split.centres.begin(), split.centres.end());
      for (const double at : split.outsideZones) layout.problems.push_back({mark.mark, mark.diameter, at, false});
      if (split.tooLong) {
        layout.problems.push_back({mark.mark, mark.diameter, Along(beam, mark.bar.startSpan, mark.bar.startPos), true});
      }
    }
    planned.insert(planned.end(), centres.begin(), centres.end());
  }
  for (const std::vector<FaceLine>& of : linesOf) layout.lines.insert(layout.lines.end(), of.begin(), of.end());
  return layout;
}

}  // namespace

std::vector<FaceLine> PlaceFaceLaps(const std::vector<FaceMark>& marks, const BeamBarGeometry& beam,
                                    double stockLength, std::vector<LapProblem>& problems, const BarCover& coverMm) {
  // The bars that need laps, dealt in turn into the groups.
  int lapped = 0;
  double longestLap = 0.0;
  std::vector<bool> needs(marks.size(), false);
  for (std::size_t m = 0; m < marks.size(); ++m) {
    needs[m] = marks[m].lapLength > 0 && BarCutLength(marks[m].bar, beam) > stockLength;
    if (!needs[m]) continue;
    lapped += marks[m].count;
    longestLap = std::max(longestLap, marks[m].lapLength);
  }
  // Where the row cannot hold the laps' pairs as they stand, the laps are staggered further: more
  // groups, each clear of the laps of the groups before, up to a group for every bar.
  LapLayout layout;
  std::vector<std::pair<double, std::size_t>> tight;
  for (int groups = lapped <= 1 ? 1 : lapped % 2 == 0 ? 2 : 3;; ++groups) {
    layout = LayLaps(marks, needs, groups, longestLap, beam, stockLength, coverMm);
    tight.clear();
    if (coverMm.design > 0) {
      for (const auto& [at, m] : layout.laps) {
        // Along the whole lap: at its centre and just inside both its ends.
        const double reach = marks[m].lapLength / 2 * (1 - 1e-6);
        const bool holds = RowHolds(marks, layout.lines, m, at, beam, coverMm) &&
                           RowHolds(marks, layout.lines, m, at - reach, beam, coverMm) &&
                           RowHolds(marks, layout.lines, m, at + reach, beam, coverMm);
        if (!holds) tight.emplace_back(at, m);
      }
    }
    if (tight.empty() || groups >= lapped) break;
  }
  problems.insert(problems.end(), layout.problems.begin(), layout.problems.end());
  for (const auto& [at, m] : tight) {
    LapProblem problem{marks[m].mark, marks[m].diameter, at, false};
    problem.tooTight = true;
    problems.push_back(problem);
  }
  return layout.lines;
}

}  // namespace quorvat
