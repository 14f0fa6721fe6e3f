// Where the bars of a beam face are lapped: the laps of neighbouring bars staggered.
#include "reinforcement/BeamLapPlacing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "core/BeamBarMeasure.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSelection.h"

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

// The span (from 1) that holds `x` along the beam.
int SpanAt(const BeamBarGeometry& beam, double x) {
  int span = 1;
  while (span < static_cast<int>(beam.spanLengths.size()) && x > Along(beam, span + 1, 0.0)) ++span;
  return span;
}

// A place along the beam as the span it lies in and the distance into it.
std::pair<int, double> SpanPlace(const BeamBarGeometry& beam, double x) {
  const int span = SpanAt(beam, x);
  return {span, x - Along(beam, span, 0.0)};
}

// The row of mark `m` in span j with the bars of `lines` (two lines at one place beside each other
// a lap's pair), as the drawings stand it (mm): the span's width, its side inset, the row's lines
// within the span and the largest of their bars.
struct SpanRow {
  double width = 0.0;
  double side = 0.0;
  std::vector<RowRun> runs;
  double largest = 0.0;
};

// Adds `line` to the row of mark `m` in span `span` where it stands in that row there.
void TakeLine(SpanRow& row, const std::vector<FaceMark>& marks, const FaceLine& line, std::size_t m, int span,
              const BeamBarGeometry& beam) {
  const double spanFrom = Along(beam, span, 0.0), spanTo = Along(beam, span + 1, 0.0);
  const double same = 1e-6 * beam.unitsPerMetre;
  const FaceMark* mark = nullptr;
  for (const FaceMark& candidate : marks) {
    if (candidate.mark == line.mark) mark = &candidate;
  }
  if (mark == nullptr || static_cast<int>(line.places.size()) != line.count) return;
  if (mark->secondRow != marks[m].secondRow) return;
  const double from = Along(beam, line.piece.startSpan, line.piece.startPos);
  const double to = Along(beam, line.piece.endSpan, line.piece.endPos);
  if (!(from < spanTo - same && spanFrom + same < to)) return;
  row.runs.push_back({{line.places, mark->diameter}, std::max(from, spanFrom), std::min(to, spanTo)});
  row.largest = std::max(row.largest, mark->diameter);
}

SpanRow RowInSpan(const std::vector<FaceMark>& marks, const std::vector<FaceLine>& lines, std::size_t m, int span,
                  const BeamBarGeometry& beam, const BarCover& coverMm) {
  SpanRow row;
  const double mm = 1000.0 / beam.unitsPerMetre;
  row.width = beam.spanWidths[static_cast<std::size_t>(span - 1)] * mm;
  const double spanFrom = Along(beam, span, 0.0), spanTo = Along(beam, span + 1, 0.0);
  for (const FaceLine& line : lines) TakeLine(row, marks, line, m, span, beam);
  // The row's corner bars at the span's side inset, as the drawings place them: of the beam's rows
  // where the geometry holds them, and of this face's outer marks in the span at `coverMm`.
  SideInset side{SpanSideInset(beam, span)};
  for (const FaceMark& mark : marks) {
    const double from = Along(beam, mark.bar.startSpan, mark.bar.startPos);
    const double to = Along(beam, mark.bar.endSpan, mark.bar.endPos);
    if (mark.secondRow || !(from < spanTo && spanFrom < to) || !StandsAtCorner(mark.places, mark.count)) continue;
    side.Take(coverMm, mark.diameter);
  }
  row.side = side.at;
  return row;
}

// Whether the row of mark `m` in span j holds the lap pairs `lines` set there (none: it holds as
// it stands), and the clear gap its places keep and the least the code asks (mm): the places set
// once along the span (FixedRowPlaces, FixedRowGap), at least LeastClearSpacing of the row's
// largest bar.
struct RowStand {
  bool holds = true;
  int span = 0;
  double clear = 0.0;
  double need = 0.0;
};

// How the row `row` of mark `m` in span `span` stands (SpanHolds).
RowStand RowHolds(const SpanRow& row, const std::vector<FaceMark>& marks, std::size_t m, int span,
                  const BeamBarGeometry& beam) {
  RowStand stand;
  stand.span = span;
  const FixedRow fixed = FixedRowOf(row.width, row.side, row.runs, 1e-6 * beam.unitsPerMetre);
  if (fixed.places.empty()) return stand;
  stand.clear = fixed.gap;
  stand.need = LeastClearSpacing(marks[m].bar.top, row.largest / 10.0) * 10.0;
  stand.holds = stand.clear >= stand.need - 1e-9;
  return stand;
}

RowStand SpanHolds(const std::vector<FaceMark>& marks, const std::vector<FaceLine>& lines, std::size_t m, int span,
                   const BeamBarGeometry& beam, const BarCover& coverMm) {
  if (span < 1 || span > static_cast<int>(beam.spanWidths.size())) {
    RowStand stand;
    stand.span = span;
    return stand;
  }
  return RowHolds(RowInSpan(marks, lines, m, span, beam, coverMm), marks, m, span, beam);
}

// Whether the row of mark `m` holds, inside inner support k, the bars of `lines` that stand there:
// the lines that run through it and those that stop in it (each on to its end inside the far face),
// so that where a bar stops at the support from both sides its two pieces stand side by side there.
// As the beam's rows are checked at a support: every bar spread evenly across the narrower of the
// two spans, its outer bars at the side inset (LayerClearSpacing); the bottom rows of spans of
// different depths stand at their own soffits and are not compared.
RowStand SupportHolds(const std::vector<FaceMark>& marks, const std::vector<FaceLine>& lines, std::size_t m, int k,
                      const BeamBarGeometry& beam, const BarCover& coverMm) {
  RowStand stand;
  const int spans = static_cast<int>(beam.spanLengths.size());
  if (k < 2 || k > spans || static_cast<int>(beam.spanWidths.size()) < spans) return stand;
  const bool top = marks[m].bar.top;
  if (!top && std::fabs(beam.spanDepths[static_cast<std::size_t>(k - 2)] - beam.spanDepths[static_cast<std::size_t>(k - 1)]) >
                  1e-6 * beam.unitsPerMetre) {
    return stand;
  }
  const double x = Along(beam, k, 0.0);
  const double same = 1e-6 * beam.unitsPerMetre;
  int bars = 0;
  double largest = 0.0;
  for (const FaceLine& line : lines) {
    const FaceMark* mark = nullptr;
    for (const FaceMark& candidate : marks) {
      if (candidate.mark == line.mark) mark = &candidate;
    }
    if (mark == nullptr || mark->secondRow != marks[m].secondRow) continue;
    const double from = Along(beam, line.piece.startSpan, line.piece.startPos);
    const double to = Along(beam, line.piece.endSpan, line.piece.endPos);
    if (!(from < x + same && x - same < to)) continue;
    bars += line.count;
    largest = std::max(largest, mark->diameter);
  }
  // Across the narrower span, at its side inset.
  const int narrower = beam.spanWidths[static_cast<std::size_t>(k - 2)] <= beam.spanWidths[static_cast<std::size_t>(k - 1)] ? k - 1 : k;
  const SpanRow span = RowInSpan(marks, lines, m, narrower, beam, coverMm);
  stand.span = narrower;
  stand.clear = bars < 2 ? span.width
                         : LayerClearSpacing(span.width / 10.0, (span.side + largest / 2) / 10.0, bars, largest / 10.0) * 10.0;
  stand.need = LeastClearSpacing(top, largest / 10.0) * 10.0;
  stand.holds = stand.clear >= stand.need - 1e-9;
  return stand;
}

// The spans (from 1) that [from, to] along the beam reaches into.
std::pair<int, int> SpansOf(const BeamBarGeometry& beam, double from, double to) {
  const double same = 1e-6 * beam.unitsPerMetre;
  return {SpanAt(beam, from + same), SpanAt(beam, to - same)};
}

// The stretches along the beam where the row of mark `m`, its marks' bars whole with the pairs of
// the laps decided before (`pairs`), cannot hold a pair at each of `places` (a group's laps of
// the mark) as well. As the row's places are set once along a span, a pair is tried over each
// stretch between the ends of the lines in the span (where the bars beside it stay the same): a
// stretch where the span cannot hold it is crowded.
std::vector<std::pair<double, double>> Crowded(const std::vector<FaceMark>& marks, std::size_t m,
                                               const std::vector<int>& places, const std::vector<FaceLine>& pairs,
                                               const BeamBarGeometry& beam, const BarCover& coverMm) {
  std::vector<std::pair<double, double>> crowded;
  if (coverMm.design <= 0 || places.empty()) return crowded;
  std::vector<FaceLine> lines;
  for (const FaceMark& mark : marks) lines.push_back({mark.mark, mark.count, mark.bar, mark.places});
  lines.insert(lines.end(), pairs.begin(), pairs.end());
  const auto [first, last] = SpansOf(beam, Along(beam, marks[m].bar.startSpan, marks[m].bar.startPos),
                                     Along(beam, marks[m].bar.endSpan, marks[m].bar.endPos));
  const double same = 1e-6 * beam.unitsPerMetre;
  for (int j = first; j <= last; ++j) {
    const double spanFrom = Along(beam, j, 0.0), spanTo = Along(beam, j + 1, 0.0);
    std::vector<double> cuts{spanFrom, spanTo};
    for (const FaceLine& line : lines) {
      for (const double x : {Along(beam, line.piece.startSpan, line.piece.startPos), Along(beam, line.piece.endSpan, line.piece.endPos)}) {
        if (x > spanFrom + same && x < spanTo - same) cuts.push_back(x);
      }
    }
    std::sort(cuts.begin(), cuts.end());
    // The row in span j as the lines stand it, worked out once for the stretches tried.
    const bool inBeam = j >= 1 && j <= static_cast<int>(beam.spanWidths.size());
    const SpanRow row = inBeam ? RowInSpan(marks, lines, m, j, beam, coverMm) : SpanRow{};
    SpanRow tried;
    for (std::size_t k = 1; k < cuts.size(); ++k) {
      if (cuts[k] - cuts[k - 1] <= same) continue;
      if (!inBeam) continue;  // a span the beam does not have holds whatever is tried in it
      BeamBar piece = marks[m].bar;
      std::tie(piece.startSpan, piece.startPos) = std::pair{j, cuts[k - 1] - spanFrom};
      std::tie(piece.endSpan, piece.endPos) = std::pair{j, cuts[k] - spanFrom};
      // The pair tried over the stretch, after the lines.
      tried = row;
      TakeLine(tried, marks, {marks[m].mark, static_cast<int>(places.size()), piece, places}, m, j, beam);
      if (RowHolds(tried, marks, m, j, beam).holds) continue;
      if (!crowded.empty() && crowded.back().second >= cuts[k - 1] - same) {
        crowded.back().second = cuts[k];
      } else {
        crowded.emplace_back(cuts[k - 1], cuts[k]);
      }
    }
  }
  return crowded;
}

// The line a lap of `places` of `mark` centred at `centre` adds to its row: the second piece
// beside the first along the lap.
FaceLine PairLine(const FaceMark& mark, const std::vector<int>& places, double centre, const BeamBarGeometry& beam) {
  BeamBar piece = mark.bar;
  std::tie(piece.startSpan, piece.startPos) = SpanPlace(beam, centre - mark.lapLength / 2);
  std::tie(piece.endSpan, piece.endPos) = SpanPlace(beam, centre + mark.lapLength / 2);
  return {mark.mark, static_cast<int>(places.size()), piece, places};
}

// The lines of a face with `groups` groups of laps, and the centres of the laps (along the beam)
// with the mark each belongs to.
struct LapLayout {
  std::vector<FaceLine> lines;
  std::vector<std::pair<double, std::size_t>> laps;
  std::vector<LapProblem> problems;
  // Inner supports (k) where a mark's bars stop from both sides, laid so where no lap could go.
  std::vector<std::pair<int, std::size_t>> passes;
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
  std::vector<FaceLine> pairs;  // the pairs of the laps decided so far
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
      const std::vector<int>& places = placesOf[m][static_cast<std::size_t>(g)];
      rules.crowded = Crowded(marks, m, places, pairs, beam, coverMm);
      // Where no lap can go the bars stop and anchor at the supports; a lap is held as long as
      // the anchorage there, on the safe side.
      rules.anchorage = mark.anchorage > 0 ? mark.anchorage : mark.lapLength;
      const LapSplit split = SplitBarAtLaps(mark.bar, beam, rules);
      for (const BeamBar& piece : split.pieces) linesOf[m].push_back({mark.mark, count, piece, places});
      for (const double at : split.centres) {
        layout.laps.emplace_back(at, m);
        pairs.push_back(PairLine(mark, places, at, beam));
      }
      centres.insert(centres.end(), split.centres.begin(), split.centres.end());
      for (std::size_t p = 1; split.anchored && p < split.pieces.size(); ++p) {
        layout.passes.emplace_back(split.pieces[p].startSpan, m);
      }
      if (split.tooLong) {
        LapProblem problem{mark.mark, mark.diameter, Along(beam, mark.bar.startSpan, mark.bar.startPos), true};
        problem.span = mark.bar.startSpan;
        layout.problems.push_back(problem);
      }
    }
    planned.insert(planned.end(), centres.begin(), centres.end());
  }
  for (const std::vector<FaceLine>& of : linesOf) layout.lines.insert(layout.lines.end(), of.begin(), of.end());
  return layout;
}

// The beam with its top bars as `lines` lay them (each line's bars at its places), the other faces'
// as `beam.rows` holds them: as Arrange's check of the top bars' anchorage measures it.
BeamBarGeometry WithTopLines(const BeamBarGeometry& beam, const std::vector<FaceLine>& lines) {
  BeamBarGeometry laid = beam;
  std::erase_if(laid.rows, [](const BeamBar& row) { return row.top && BarLayer(row) != SideLayer; });
  for (const FaceLine& line : lines) {
    BeamBar piece = line.piece;
    piece.count = line.count;
    piece.places = line.places;
    laid.rows.push_back(piece);
  }
  return laid;
}

// Where a top mark's bars stop at inner support k from both sides and an end is held there short of
// its anchorage, its two pieces run on past the support, straight, each to its anchorage past its
// own near face, where the stock, the next supports, the row and the other laps allow
// (PlaceFaceLaps). `apart`: the least distance from the support to another lap's centre.
void RunOnPastShortStops(const std::vector<FaceMark>& marks, const BeamBarGeometry& beam, double stockLength,
                         const BarCover& coverMm, double apart, LapLayout& layout) {
  const int spans = static_cast<int>(beam.spanLengths.size());
  if (beam.supportWidths.size() != beam.spanLengths.size() + 1) return;
  const double tolerance = 1e-9 * beam.unitsPerMetre;
  const auto width = [&beam](int k) { return beam.supportWidths[static_cast<std::size_t>(k - 1)]; };
  const auto length = [&beam](int j) { return beam.spanLengths[static_cast<std::size_t>(j - 1)]; };
  std::vector<double> centres;  // of the laps, and of the pieces that now overlap across a support
  for (const auto& lap : layout.laps) centres.push_back(lap.first);
  // The beam with its top bars as the lines lay them, made when first asked and again once a pair
  // has run on (a pair tried and given up leaves the lines as they were).
  std::optional<BeamBarGeometry> laid;
  for (const auto& [k, m] : layout.passes) {
    const FaceMark& mark = marks[m];
    const double need = mark.runOnAnchorage;
    if (!mark.bar.top || !(need > 0.0) || k < 2 || k > spans) continue;
    const double x = Along(beam, k, 0.0);
    const auto staggered = [&] {
      return std::none_of(centres.begin(), centres.end(),
                          [&](double c) { return std::fabs(c - x) < apart - tolerance; });
    };
    // Past the support's near face by the anchorage: this far past its centre, into the next span,
    // where it stays clear of that span's far support.
    const double past = need - width(k) / 2;
    if (!(past > 0.0) || past > length(k) - width(k + 1) / 2 - tolerance ||
        past > length(k - 1) - width(k - 1) / 2 - tolerance) {
      continue;
    }
    for (std::size_t a = 0; a < layout.lines.size(); ++a) {
      const FaceLine ending = layout.lines[a];
      if (ending.mark != mark.mark || ending.piece.endSpan != k - 1 || !FinishesOnSupport(ending.piece, beam)) continue;
      if (!staggered()) break;
      const auto starting = std::find_if(layout.lines.begin(), layout.lines.end(), [&](const FaceLine& line) {
        return line.mark == mark.mark && line.places == ending.places && line.count == ending.count &&
               line.piece.startSpan == k && StartsOnSupport(line.piece);
      });
      if (starting == layout.lines.end()) continue;
      const std::size_t b = static_cast<std::size_t>(starting - layout.lines.begin());
      if (!laid) laid = WithTopLines(beam, layout.lines);
      BeamBar first = ending.piece, second = layout.lines[b].piece;
      first.count = second.count = ending.count;
      first.places = second.places = ending.places;
      if (TopEndHeld(first, *laid, k, k - 1) >= need - tolerance &&
          TopEndHeld(second, *laid, k, k) >= need - tolerance) {
        continue;
      }
      first = ending.piece;
      second = layout.lines[b].piece;
      first.endSpan = k;
      first.endPos = past;
      first.endUp = 0.0;
      second.startSpan = k - 1;
      second.startPos = length(k - 1) - past;
      second.startUp = 0.0;
      if (PieceCutLength(first, mark.bar, beam) > stockLength + tolerance ||
          PieceCutLength(second, mark.bar, beam) > stockLength + tolerance) {
        continue;
      }
      const FaceLine before[2] = {layout.lines[a], layout.lines[b]};
      layout.lines[a].piece = first;
      layout.lines[b].piece = second;
      if (!SpanHolds(marks, layout.lines, m, k - 1, beam, coverMm).holds ||
          !SpanHolds(marks, layout.lines, m, k, beam, coverMm).holds) {
        layout.lines[a] = before[0];
        layout.lines[b] = before[1];
        continue;
      }
      centres.push_back(x);
      laid.reset();
    }
  }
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
        // In every span the lap reaches into.
        const double reach = marks[m].lapLength / 2;
        const auto [first, last] = SpansOf(beam, at - reach, at + reach);
        for (int j = first; j <= last; ++j) {
          if (!SpanHolds(marks, layout.lines, m, j, beam, coverMm).holds) {
            tight.emplace_back(at, m);
            break;
          }
        }
      }
    }
    if (tight.empty() || groups >= lapped) break;
  }
  problems.insert(problems.end(), layout.problems.begin(), layout.problems.end());
  // Bars stopped at a support from both sides pass each other inside it: once for each mark there.
  std::sort(layout.passes.begin(), layout.passes.end());
  layout.passes.erase(std::unique(layout.passes.begin(), layout.passes.end()), layout.passes.end());
  // A top bar stopped short of its anchorage there runs on past the support where it can.
  RunOnPastShortStops(marks, beam, stockLength, coverMm, LapStagger * longestLap, layout);
  for (const auto& [k, m] : layout.passes) {
    const RowStand stand = SupportHolds(marks, layout.lines, m, k, beam, coverMm);
    if (stand.holds) continue;
    LapProblem problem{marks[m].mark, marks[m].diameter, Along(beam, k, 0.0), false};
    problem.tooTight = true;
    problem.span = stand.span;
    problem.support = k;
    problem.clear = stand.clear;
    problem.need = stand.need;
    problems.push_back(problem);
  }
  for (const auto& [at, m] : tight) {
    LapProblem problem{marks[m].mark, marks[m].diameter, at, false};
    problem.tooTight = true;
    // The span along the lap where its row stands tightest.
    const double reach = marks[m].lapLength / 2;
    const auto [first, last] = SpansOf(beam, at - reach, at + reach);
    RowStand worst;
    worst.clear = std::numeric_limits<double>::infinity();
    for (int j = first; j <= last; ++j) {
      const RowStand stand = SpanHolds(marks, layout.lines, m, j, beam, coverMm);
      if (!stand.holds && stand.clear < worst.clear) worst = stand;
    }
    problem.span = worst.span > 0 ? worst.span : SpanAt(beam, at);
    problem.clear = std::isfinite(worst.clear) ? worst.clear : 0.0;
    problem.need = worst.need;
    problems.push_back(problem);
  }
  return layout.lines;
}

}  // namespace quorvat
