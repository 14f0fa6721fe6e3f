// Where the bars of a beam face are lapped: the laps of neighbouring bars staggered.
#include "reinforcement/BeamLapPlacing.h"

#include <algorithm>

namespace quorvat {

namespace {

// A place along the beam from the start of span 1.
double Along(const BeamBarGeometry& beam, int span, double pos) {
  double x = pos;
  for (int j = 1; j < span && j <= static_cast<int>(beam.spanLengths.size()); ++j) x += beam.spanLengths[static_cast<std::size_t>(j - 1)];
  return x;
}

}  // namespace

std::vector<FaceLine> PlaceFaceLaps(const std::vector<FaceMark>& marks, const BeamBarGeometry& beam,
                                    double stockLength, std::vector<LapProblem>& problems) {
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
  const int groups = lapped <= 1 ? 1 : lapped % 2 == 0 ? 2 : 3;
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
      const LapSplit split = SplitBarAtLaps(mark.bar, beam, rules);
      for (const BeamBar& piece : split.pieces) {
        linesOf[m].push_back({mark.mark, count, piece, placesOf[m][static_cast<std::size_t>(g)]});
      }
      centres.insert(centres.end(), split.centres.begin(), split.centres.end());
      for (const double at : split.outsideZones) problems.push_back({mark.mark, mark.diameter, at, false});
      if (split.tooLong) {
        problems.push_back({mark.mark, mark.diameter, Along(beam, mark.bar.startSpan, mark.bar.startPos), true});
      }
    }
    planned.insert(planned.end(), centres.begin(), centres.end());
  }
  std::vector<FaceLine> lines;
  for (const std::vector<FaceLine>& of : linesOf) lines.insert(lines.end(), of.begin(), of.end());
  return lines;
}

}  // namespace quorvat
