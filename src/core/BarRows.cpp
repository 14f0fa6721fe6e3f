// Where the bars of a row stand across a member's face and how far from its faces the rows stand.
#include "core/BarRows.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace quorvat {

namespace {

// The least clear distance between the bars of a row and between rows, cm: top bars are
// concreted through, bottom bars below them.
constexpr double TopClearSpacing = 3.0;
constexpr double BottomClearSpacing = 2.5;

}  // namespace

bool PlaceLeftOf(int a, int b) {
  // Left to right: the places from the left end ascending, the middle, the places from the right
  // end ascending (-3 stands left of -1).
  const auto rank = [](int p) { return p > 0 ? std::pair{0, p} : p == 0 ? std::pair{1, 0} : std::pair{2, p}; };
  return rank(a) < rank(b);
}

namespace {

// A row's distinct places from left to right.
std::vector<int> PlacesOf(const std::vector<RowLine>& lines) {
  std::vector<int> places;
  for (const RowLine& line : lines) places.insert(places.end(), line.places.begin(), line.places.end());
  std::sort(places.begin(), places.end(), PlaceLeftOf);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  return places;
}

// RowCentres with the outer places' centres `left` and `right` from the face's left side.
std::vector<std::vector<double>> RowCentresBetween(double width, double left, double right,
                                                   const std::vector<RowLine>& lines) {
  const std::vector<int> places = PlacesOf(lines);
  const int n = static_cast<int>(places.size());
  const auto centre = [&](int place) {
    if (n == 1) return place > 0 ? left : place < 0 ? right : width / 2;
    const auto at = std::find(places.begin(), places.end(), place) - places.begin();
    return left + static_cast<double>(at) * (right - left) / (n - 1);
  };
  // At each place the bars already standing there, the outermost's edge towards the middle.
  std::vector<double> reached(static_cast<std::size_t>(n), 0.0);
  std::vector<bool> held(static_cast<std::size_t>(n), false);
  std::vector<std::vector<double>> centres;
  for (const RowLine& line : lines) {
    std::vector<double>& of = centres.emplace_back();
    for (const int place : line.places) {
      const auto k = static_cast<std::size_t>(std::find(places.begin(), places.end(), place) - places.begin());
      const double x = centre(place);
      const double inwards = x <= width / 2 + 1e-9 ? 1.0 : -1.0;
      if (!held[k]) {
        of.push_back(x);
        held[k] = true;
        reached[k] = x + inwards * line.diameter / 2;
      } else {
        of.push_back(reached[k] + inwards * line.diameter / 2);
        reached[k] += inwards * line.diameter;
      }
    }
  }
  return centres;
}

}  // namespace

std::vector<std::vector<double>> RowCentres(double width, double edge, const std::vector<RowLine>& lines) {
  return RowCentresBetween(width, edge, width - edge, lines);
}

std::vector<std::vector<double>> RowCentresAtSide(double width, double side, const std::vector<RowLine>& lines) {
  // The diameter of the first line holding each outer place.
  const std::vector<int> places = PlacesOf(lines);
  const auto firstAt = [&lines](int place) {
    for (const RowLine& line : lines) {
      if (std::find(line.places.begin(), line.places.end(), place) != line.places.end()) return line.diameter;
    }
    return 0.0;
  };
  if (places.empty()) return RowCentres(width, side, lines);
  return RowCentresBetween(width, side + firstAt(places.front()) / 2, width - side - firstAt(places.back()) / 2, lines);
}

namespace {

// The room a place of a row takes across the face, left and right of its centre, anywhere along a
// span; and whether a pair stands at it.
struct PlaceRoom {
  int place = 0;
  double left = 0.0;
  double right = 0.0;
  bool pair = false;
};

// Towards the row's middle from a place: right from the left end's places and the middle.
double Inwards(int place) { return place < 0 ? -1.0 : 1.0; }

// The rooms of the places a row's `runs` hold along their stretch, left to right.
std::vector<PlaceRoom> PlaceRooms(const std::vector<RowRun>& runs, double same) {
  std::vector<double> cuts;
  for (const RowRun& run : runs) cuts.insert(cuts.end(), {run.from, run.to});
  std::sort(cuts.begin(), cuts.end());
  std::vector<PlaceRoom> rooms;
  const auto roomOf = [&rooms](int place) -> PlaceRoom& {
    for (PlaceRoom& room : rooms) {
      if (room.place == place) return room;
    }
    return rooms.emplace_back(PlaceRoom{place});
  };
  for (std::size_t k = 1; k < cuts.size(); ++k) {
    if (cuts[k] - cuts[k - 1] <= same) continue;
    const double at = (cuts[k] + cuts[k - 1]) / 2;
    // At each place the first bar standing there and how far the bars beside it reach inwards.
    std::vector<std::pair<int, std::pair<double, double>>> standing;  // place, (half the first, reach)
    for (const RowRun& run : runs) {
      if (!(run.from < at && at < run.to)) continue;
      for (const int place : run.line.places) {
        const auto held = std::find_if(standing.begin(), standing.end(), [place](const auto& s) { return s.first == place; });
        if (held == standing.end()) {
          standing.push_back({place, {run.line.diameter / 2, run.line.diameter / 2}});
        } else {
          held->second.second += run.line.diameter;
          roomOf(place).pair = true;
        }
      }
    }
    for (const auto& [place, extent] : standing) {
      PlaceRoom& room = roomOf(place);
      double& outwards = Inwards(place) > 0 ? room.left : room.right;
      double& inwards = Inwards(place) > 0 ? room.right : room.left;
      outwards = std::max(outwards, extent.first);
      inwards = std::max(inwards, extent.second);
    }
  }
  std::sort(rooms.begin(), rooms.end(), [](const PlaceRoom& a, const PlaceRoom& b) { return PlaceLeftOf(a.place, b.place); });
  return rooms;
}

// The clear gap between the rooms of `rooms` across a face `width` wide, the outer rooms `side`
// in from its sides.
double GapBetween(double width, double side, const std::vector<PlaceRoom>& rooms) {
  if (rooms.size() < 2) return width;
  double taken = 0.0;
  for (const PlaceRoom& room : rooms) taken += room.left + room.right;
  return (width - 2 * side - taken) / static_cast<double>(rooms.size() - 1);
}

}  // namespace

std::vector<FixedPlace> FixedRowPlaces(double width, double side, const std::vector<RowRun>& runs, double same) {
  const std::vector<PlaceRoom> rooms = PlaceRooms(runs, same);
  if (std::none_of(rooms.begin(), rooms.end(), [](const PlaceRoom& room) { return room.pair; })) return {};
  std::vector<FixedPlace> fixed;
  if (rooms.size() == 1) {
    // One place stands at its side, or in the middle.
    const PlaceRoom& room = rooms.front();
    const double at = room.place > 0 ? side + room.left : room.place < 0 ? width - side - room.right : width / 2;
    return {{room.place, at}};
  }
  const double gap = GapBetween(width, side, rooms);
  double at = side + rooms.front().left;
  for (std::size_t k = 0; k < rooms.size(); ++k) {
    if (k > 0) at += rooms[k - 1].right + gap + rooms[k].left;
    fixed.push_back({rooms[k].place, at});
  }
  return fixed;
}

double FixedRowGap(double width, double side, const std::vector<RowRun>& runs, double same) {
  return GapBetween(width, side, PlaceRooms(runs, same));
}

std::vector<std::vector<double>> RowCentresAtPlaces(double width, double side, const std::vector<FixedPlace>& fixed,
                                                    const std::vector<RowLine>& lines) {
  const auto find = [&fixed](int place) {
    return std::find_if(fixed.begin(), fixed.end(), [place](const FixedPlace& f) { return f.place == place; });
  };
  for (const RowLine& line : lines) {
    for (const int place : line.places) {
      if (find(place) == fixed.end()) return RowCentresAtSide(width, side, lines);
    }
  }
  // At each place how far the bars already standing there reach towards the middle.
  std::vector<std::pair<int, double>> reached;
  std::vector<std::vector<double>> centres;
  for (const RowLine& line : lines) {
    std::vector<double>& of = centres.emplace_back();
    for (const int place : line.places) {
      const double inwards = Inwards(place);
      const auto held = std::find_if(reached.begin(), reached.end(), [place](const auto& r) { return r.first == place; });
      if (held == reached.end()) {
        const double x = find(place)->centre;
        of.push_back(x);
        reached.emplace_back(place, x + inwards * line.diameter / 2);
      } else {
        of.push_back(held->second + inwards * line.diameter / 2);
        held->second += inwards * line.diameter;
      }
    }
  }
  return centres;
}

namespace {

// The bars of a row standing at `centres`, left to right.
struct StandingBar {
  double centre, diameter;
  int place;
};
std::vector<StandingBar> StandingBars(const std::vector<RowLine>& lines, const std::vector<std::vector<double>>& centres) {
  std::vector<StandingBar> bars;
  for (std::size_t l = 0; l < lines.size() && l < centres.size(); ++l) {
    for (std::size_t b = 0; b < centres[l].size() && b < lines[l].places.size(); ++b) {
      bars.push_back({centres[l][b], lines[l].diameter, lines[l].places[b]});
    }
  }
  std::sort(bars.begin(), bars.end(), [](const StandingBar& a, const StandingBar& b) { return a.centre < b.centre; });
  return bars;
}

}  // namespace

double RowClearSpacing(double width, const std::vector<RowLine>& lines, const std::vector<std::vector<double>>& centres) {
  const std::vector<StandingBar> bars = StandingBars(lines, centres);
  // The two pieces of a lap touch: the clear distance is from a place's bars to the next place's.
  double least = width;
  for (std::size_t k = 1; k < bars.size(); ++k) {
    if (bars[k].place == bars[k - 1].place) continue;
    least = std::min(least, bars[k].centre - bars[k - 1].centre - (bars[k].diameter + bars[k - 1].diameter) / 2);
  }
  return least;
}

bool RowKeepsClearSpacing(const std::vector<RowLine>& lines, const std::vector<std::vector<double>>& centres, bool top,
                          double perCm) {
  return !RowClearShortfall(lines, centres, top, perCm);
}

std::optional<ClearShortfall> RowClearShortfall(const std::vector<RowLine>& lines,
                                                const std::vector<std::vector<double>>& centres, bool top,
                                                double perCm) {
  const std::vector<StandingBar> bars = StandingBars(lines, centres);
  std::optional<ClearShortfall> worst;
  for (std::size_t k = 1; k < bars.size(); ++k) {
    if (bars[k].place == bars[k - 1].place) continue;
    const double clear = bars[k].centre - bars[k - 1].centre - (bars[k].diameter + bars[k - 1].diameter) / 2;
    const double larger = std::max(bars[k].diameter, bars[k - 1].diameter);
    const double needed = LeastClearSpacing(top, larger / perCm) * perCm;
    if (clear >= needed - 1e-9 * perCm) continue;
    if (!worst || clear - needed < worst->clear - worst->needed) worst = ClearShortfall{clear, needed};
  }
  return worst;
}

double LeastClearSpacing(bool top, double largestDiameter) {
  return std::max(top ? TopClearSpacing : BottomClearSpacing, largestDiameter);
}

double OuterRowCentre(const BarCover& cover, double largestDiameter) {
  const double half = largestDiameter / 2;
  return std::max({cover.design, std::max(cover.overBar, largestDiameter) + half, cover.toStirrupInside + half});
}

double CornerSideInset(const BarCover& cover, double cornerDiameter) {
  return OuterRowCentre(cover, cornerDiameter) - cornerDiameter / 2;
}

bool StandsAtCorner(const std::vector<int>& places, int count) {
  if (static_cast<int>(places.size()) != count) return true;
  return std::find(places.begin(), places.end(), 1) != places.end() ||
         std::find(places.begin(), places.end(), -1) != places.end();
}

double SecondRowCentre(const BarCover& cover, double firstDiameter, double secondDiameter, bool top) {
  return OuterRowCentre(cover, firstDiameter) + firstDiameter / 2 +
         LeastClearSpacing(top, std::max(firstDiameter, secondDiameter)) + secondDiameter / 2;
}

}  // namespace quorvat
