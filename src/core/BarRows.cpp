// Where the bars of a row stand across a member's face and how far from its faces the rows stand.
#include "core/BarRows.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <optional>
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

// The room a place of a row takes across the face, left and right of its centre; and whether a
// pair stands at it.
struct PlaceRoom {
  int place = 0;
  double left = 0.0;
  double right = 0.0;
  bool pair = false;
};

// Towards the row's middle from a place: right from the left end's places and the middle.
double Inwards(int place) { return place < 0 ? -1.0 : 1.0; }

bool RoomLeftOf(const PlaceRoom& a, const PlaceRoom& b) { return PlaceLeftOf(a.place, b.place); }

// The places a row's `runs` hold along each stretch between their ends (over more than `same`),
// left to right, with the room each takes there: its first bar, and every bar beside it towards
// the row's middle.
std::vector<std::vector<PlaceRoom>> StretchRooms(const std::vector<RowRun>& runs, double same) {
  std::vector<double> cuts;
  for (const RowRun& run : runs) cuts.insert(cuts.end(), {run.from, run.to});
  std::sort(cuts.begin(), cuts.end());
  std::size_t most = 0;  // the places of all the runs: no stretch holds more
  for (const RowRun& run : runs) most += run.line.places.size();
  std::vector<std::vector<PlaceRoom>> stretches;
  for (std::size_t k = 1; k < cuts.size(); ++k) {
    if (cuts[k] - cuts[k - 1] <= same) continue;
    const double at = (cuts[k] + cuts[k - 1]) / 2;
    std::vector<PlaceRoom> rooms;
    rooms.reserve(most);
    for (const RowRun& run : runs) {
      if (!(run.from < at && at < run.to)) continue;
      for (const int place : run.line.places) {
        const auto held = std::find_if(rooms.begin(), rooms.end(), [place](const PlaceRoom& r) { return r.place == place; });
        const double half = run.line.diameter / 2;
        if (held == rooms.end()) {
          rooms.push_back({place, half, half, false});
        } else {
          (Inwards(place) > 0 ? held->right : held->left) += run.line.diameter;
          held->pair = true;
        }
      }
    }
    std::sort(rooms.begin(), rooms.end(), RoomLeftOf);
    if (!rooms.empty()) stretches.push_back(std::move(rooms));
  }
  return stretches;
}

// The largest room each place takes anywhere along the runs, left to right.
std::vector<PlaceRoom> LargestRooms(const std::vector<std::vector<PlaceRoom>>& stretches) {
  std::vector<PlaceRoom> rooms;
  std::size_t most = 0;
  for (const std::vector<PlaceRoom>& stretch : stretches) most += stretch.size();
  rooms.reserve(most);
  for (const std::vector<PlaceRoom>& stretch : stretches) {
    for (const PlaceRoom& room : stretch) {
      auto held = std::find_if(rooms.begin(), rooms.end(), [&room](const PlaceRoom& r) { return r.place == room.place; });
      if (held == rooms.end()) {
        rooms.push_back(room);
        continue;
      }
      held->left = std::max(held->left, room.left);
      held->right = std::max(held->right, room.right);
      held->pair = held->pair || room.pair;
    }
  }
  std::sort(rooms.begin(), rooms.end(), RoomLeftOf);
  return rooms;
}

// The places of a row beside each other along its stretches (places that stand in no stretch
// together never meet), found once for the many gaps tried.
class RowPacking {
 public:
  // `rooms`: the row's places, left to right; each place of `stretches` is one of them.
  RowPacking(const std::vector<PlaceRoom>& rooms, const std::vector<std::vector<PlaceRoom>>& stretches)
      : rooms_(rooms), before_(rooms.size()), after_(rooms.size()) {
    const auto index = [&rooms](int place) {
      return static_cast<std::size_t>(
          std::find_if(rooms.begin(), rooms.end(), [place](const PlaceRoom& r) { return r.place == place; }) - rooms.begin());
    };
    for (const std::vector<PlaceRoom>& stretch : stretches) {
      for (std::size_t i = 1; i < stretch.size(); ++i) {
        const std::size_t a = index(stretch[i - 1].place), b = index(stretch[i].place);
        assert(a < rooms.size() && b < rooms.size());
        before_[b].push_back({a, stretch[i - 1].right, stretch[i].left});
        after_[a].push_back({b, stretch[i - 1].right, stretch[i].left});
      }
    }
  }

  // The centres of the places that keep at least `gap` clear between the rooms of neighbouring
  // places along every stretch, the outer places against the sides `side` in: packed to the left
  // (`fromLeft`) or to the right. Empty where they cannot keep it.
  std::vector<double> Centres(double width, double side, double gap, bool fromLeft) const {
    std::vector<double> at;
    if (!Pack(width, side, gap, fromLeft, at)) return {};
    return at;
  }

  // Whether they can keep it, the centres in `at` (its room kept for the many gaps tried).
  bool Pack(double width, double side, double gap, bool fromLeft, std::vector<double>& at) const {
    const std::vector<PlaceRoom>& rooms = rooms_;
    const std::size_t n = rooms.size();
    const double first = side + rooms.front().left, last = width - side - rooms.back().right;
    at.resize(n);
    for (std::size_t k = 0; k < n; ++k) at[k] = fromLeft ? side + rooms[k].left : width - side - rooms[k].right;
    at.front() = first;
    at.back() = last;
    // Each neighbour pushes the next one on by the rooms they take there and the gap.
    for (std::size_t step = 0; step < n; ++step) {
      const std::size_t k = fromLeft ? step : n - 1 - step;
      for (const Beside& beside : (fromLeft ? before_ : after_)[k]) {
        const double apart = beside.leftRoom + gap + beside.rightRoom;
        at[k] = fromLeft ? std::max(at[k], at[beside.other] + apart) : std::min(at[k], at[beside.other] - apart);
      }
    }
    const double tolerance = 1e-9 * std::max(1.0, width);
    for (std::size_t k = 0; k < n; ++k) {
      if (at[k] < side + rooms[k].left - tolerance || at[k] > width - side - rooms[k].right + tolerance) return false;
    }
    return !(std::fabs(at.front() - first) > tolerance || std::fabs(at.back() - last) > tolerance);
  }

  // The largest gap Pack keeps packed to the left, as it would be worked out exactly: each place
  // pushed on by every chain of neighbours before it, by their rooms and a gap between each two,
  // and no further than its side (the last place no further than its own). Rounding may leave it a
  // few digits off; nothing where no chain limits the gap.
  std::optional<double> GapEstimate(double width, double side) const {
    const std::vector<PlaceRoom>& rooms = rooms_;
    const std::size_t n = rooms.size();
    // A row holds a few places; more than these are left to the halving.
    constexpr std::size_t MostPlaces = 64;
    if (n < 2 || n > MostPlaces) return std::nullopt;
    const double tolerance = 1e-9 * std::max(1.0, width);
    const double first = side + rooms.front().left, last = width - side - rooms.back().right;
    constexpr double none = -std::numeric_limits<double>::infinity();
    // reach(k, l): the furthest centre of place k at no gap, pushed on by a chain of l neighbours
    // (one table for them all: a row is tried many times).
    std::vector<double> table(n * (n + 1), none);
    const auto reach = [&table, n](std::size_t k, std::size_t l) -> double& { return table[k * (n + 1) + l]; };
    for (std::size_t k = 0; k < n; ++k) reach(k, 0) = k == 0 ? first : k == n - 1 ? last : side + rooms[k].left;
    std::optional<double> gap;
    for (std::size_t k = 0; k < n; ++k) {
      for (const Beside& beside : before_[k]) {
        // Pack pushes from a neighbour as it stands then: one not yet pushed on stands where it starts.
        const std::size_t chains = beside.other < k ? n : 1;
        for (std::size_t l = 0; l + 1 <= n && l < chains; ++l) {
          if (reach(beside.other, l) == none) continue;
          reach(k, l + 1) = std::max(reach(k, l + 1), reach(beside.other, l) + beside.leftRoom + beside.rightRoom);
        }
      }
      double most = width - side - rooms[k].right + tolerance;
      if (k == 0) most = std::min(most, first + tolerance);
      if (k == n - 1) most = std::min(most, last + tolerance);
      for (std::size_t l = 1; l <= n; ++l) {
        if (reach(k, l) == none) continue;
        const double limit = (most - reach(k, l)) / static_cast<double>(l);
        gap = gap ? std::min(*gap, limit) : limit;
      }
    }
    return gap;
  }

 private:
  // A place beside another on a stretch: the other's place among the rooms, the room the left one
  // of the two takes there to its right and the right one to its left.
  struct Beside {
    std::size_t other;
    double leftRoom;
    double rightRoom;
  };
  const std::vector<PlaceRoom>& rooms_;
  std::vector<std::vector<Beside>> before_;  // by place: its neighbours to the left, stretch by stretch
  std::vector<std::vector<Beside>> after_;   // and to the right
};

// The largest clear gap the places of `stretches` keep between neighbours along every stretch, and
// their centres then: halfway between the places packed to the left and to the right at that gap,
// which keeps it too (each bound is a difference of two centres).
std::pair<double, std::vector<double>> SpreadPlaces(double width, double side, const std::vector<PlaceRoom>& rooms,
                                                    const std::vector<std::vector<PlaceRoom>>& stretches) {
  const RowPacking packing(rooms, stretches);
  double low = -width, high = width;
  std::vector<double> tried;
  if (!packing.Pack(width, side, low, true, tried)) return {low, {}};
  // The gaps the places keep run up to a largest one: it is the last digit a double holds below
  // the first gap they cannot keep (below `width` at the most). Found from the gap worked out by
  // the chains of neighbours, a digit at a time, where that is only a few digits off; else halved.
  const auto fits = [&](double gap) { return packing.Pack(width, side, gap, true, tried); };
  std::optional<double> found;
  if (const std::optional<double> estimate = packing.GapEstimate(width, side); estimate && *estimate > low && *estimate < high) {
    double gap = *estimate;
    const bool up = fits(gap);
    for (int step = 0; step < 64 && !found; ++step) {
      const double next = std::nextafter(gap, up ? high : low);
      if (!(low < next && next < high)) break;
      if (fits(next) == up) gap = next;
      else found = up ? gap : next;
    }
  }
  if (found) {
    low = *found;
  } else {
    // Halved to the last digit a double holds.
    for (int k = 0; k < 200; ++k) {
      const double mid = (low + high) / 2;
      if (!(low < mid && mid < high)) break;
      (fits(mid) ? low : high) = mid;
    }
  }
  const std::vector<double> left = packing.Centres(width, side, low, true);
  const std::vector<double> right = packing.Centres(width, side, low, false);
  std::vector<double> at(rooms.size());
  for (std::size_t k = 0; k < at.size(); ++k) at[k] = right.empty() ? left[k] : (left[k] + right[k]) / 2;
  return {low, at};
}

}  // namespace

FixedRow FixedRowOf(double width, double side, const std::vector<RowRun>& runs, double same) {
  const std::vector<std::vector<PlaceRoom>> stretches = StretchRooms(runs, same);
  const std::vector<PlaceRoom> rooms = LargestRooms(stretches);
  FixedRow row;
  row.gap = width;
  if (std::none_of(rooms.begin(), rooms.end(), [](const PlaceRoom& room) { return room.pair; })) return row;
  if (rooms.size() == 1) {
    // One place stands at its side, or in the middle.
    const PlaceRoom& room = rooms.front();
    const double at = room.place > 0 ? side + room.left : room.place < 0 ? width - side - room.right : width / 2;
    row.places = {{room.place, at}};
    return row;
  }
  const auto [gap, centres] = SpreadPlaces(width, side, rooms, stretches);
  row.gap = gap;
  for (std::size_t k = 0; k < rooms.size() && k < centres.size(); ++k) row.places.push_back({rooms[k].place, centres[k]});
  return row;
}

std::vector<FixedPlace> FixedRowPlaces(double width, double side, const std::vector<RowRun>& runs, double same) {
  return FixedRowOf(width, side, runs, same).places;
}

double FixedRowGap(double width, double side, const std::vector<RowRun>& runs, double same) {
  const std::vector<std::vector<PlaceRoom>> stretches = StretchRooms(runs, same);
  const std::vector<PlaceRoom> rooms = LargestRooms(stretches);
  if (rooms.size() < 2) return width;
  return SpreadPlaces(width, side, rooms, stretches).first;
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
