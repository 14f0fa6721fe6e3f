// Where a beam's side bars stand: the one rule by which Arrange measures them and the drawings
// place them in the elevation and the sections.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quorvat {

// One line of side bars along a beam (any one unit): from, to, and its bars.
struct SideBarLine {
  double from = 0.0;
  double to = 0.0;
  int count = 0;
};

// Where the bars of line `own` of a beam's side bar lines `lines` (in the job's order) stand. A
// lapped side bar is a chain of lines, each piece overlapping the one before it (a mark of two side
// bars lapped as lines of one, a mark of four as lines of two). The bars of the chains that run
// beside one another stand a pair a level, in the lines' order, each pair's first bar at the left
// face and its second at the right, the levels spread evenly over the depth (a line of two alone
// at mid-depth, of four at the thirds): `places` gives each bar of the line its level counted from
// the top (1, 2, ...), positive at the left face and negative at the right, of `levels`. Both
// pieces of a chain where they overlap (its lap) stand at its places. `samePlace` is how close two
// ends count as one place.
struct SideBarStand {
  int levels = 1;
  std::vector<int> places;
  // The depth below the top of each level the line's bars stand at, from the top, in a span
  // `depth` deep.
  std::vector<double> Depths(double depth) const {
    std::vector<int> at;
    for (const int place : places) at.push_back(place < 0 ? -place : place);
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    std::vector<double> depths;
    for (const int level : at) depths.push_back(depth * level / (levels + 1));
    return depths;
  }
};

inline SideBarStand StandOfSideBars(const std::vector<SideBarLine>& lines, std::size_t own, double samePlace) {
  struct Chain {
    double from, to;
    int bars;
  };
  std::vector<Chain> chains;
  std::size_t ownChain = 0;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const SideBarLine& piece = lines[n];
    const bool continues = n > 0 && piece.from < lines[n - 1].to - samePlace &&
                           piece.from > lines[n - 1].from + samePlace && piece.count == lines[n - 1].count;
    if (continues) {
      chains.back().to = std::max(chains.back().to, piece.to);
    } else {
      chains.push_back({piece.from, piece.to, std::max(piece.count, 0)});
    }
    if (n == own) ownChain = chains.size() - 1;
  }
  SideBarStand stand;
  if (own >= lines.size()) return stand;
  // The bars of the chains beside this one, and where its own come among them.
  int beside = 0, before = 0;
  const Chain& mine = chains[ownChain];
  for (std::size_t c = 0; c < chains.size(); ++c) {
    const bool overlaps = chains[c].from < mine.to - samePlace && mine.from < chains[c].to - samePlace;
    if (!overlaps && c != ownChain) continue;
    beside += chains[c].bars;
    if (c < ownChain) before += chains[c].bars;
  }
  stand.levels = std::max((beside + 1) / 2, 1);
  for (int k = 0; k < lines[own].count; ++k) {
    const int at = before + k;
    stand.places.push_back(at % 2 == 0 ? at / 2 + 1 : -(at / 2 + 1));
  }
  return stand;
}

}  // namespace quorvat
