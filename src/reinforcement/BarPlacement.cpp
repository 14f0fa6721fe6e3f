// Where a bar stands in a member's section.
#include "reinforcement/BarPlacement.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/LengthUnitFactor.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/MemberMaterials.h"

namespace quorvat {

namespace {

// The least clear distance between the bars of a row and between rows, cm: top bars are
// concreted through, bottom bars below them.
constexpr double TopClearSpacing = 3.0;
constexpr double BottomClearSpacing = 2.5;
// No bar has less concrete over it than its diameter: its centre one and a half diameters in.
constexpr double LeastCentreDepth = 1.5;
// Places closer than this (in spans) are one place.
constexpr double SamePlace = 1e-4;

}  // namespace

int MarkBars(const TBarRun& mark) {
  if (mark.BarCount > 0) return mark.BarCount;
  switch (mark.Placement) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
  }
}

std::vector<int> MarkPlaces(const TBarRun& mark) {
  // The first place from each end and the bars: half of them from the left end inwards, half
  // from the right, an odd one in the middle.
  int first = 0;
  const bool outerRow = mark.Layer == 1 || mark.Layer == 3;
  const bool secondRow = mark.Layer == 2 || mark.Layer == 4;
  if (outerRow && (mark.Placement == 1 || mark.Placement == 2)) first = 1;
  if (outerRow && mark.Placement == 3) first = 2;
  if (secondRow && mark.Placement == 1) first = 1;
  const int bars = MarkBars(mark);
  if (first == 0 || bars < 1) return {};
  std::vector<int> places;
  for (int k = 0; k < bars / 2; ++k) places.push_back(first + k);
  if (bars % 2 == 1) places.push_back(0);
  for (int k = bars / 2 - 1; k >= 0; --k) places.push_back(-(first + k));
  return places;
}

bool PlaceLeftOf(int a, int b) {
  // Left to right: the places from the left end ascending, the middle, the places from the right
  // end ascending (-3 stands left of -1).
  const auto rank = [](int p) { return p > 0 ? std::pair{0, p} : p == 0 ? std::pair{1, 0} : std::pair{2, p}; };
  return rank(a) < rank(b);
}

std::vector<std::vector<double>> RowCentres(double width, double edge, const std::vector<RowLine>& lines) {
  std::vector<int> places;
  for (const RowLine& line : lines) places.insert(places.end(), line.places.begin(), line.places.end());
  std::sort(places.begin(), places.end(), PlaceLeftOf);
  places.erase(std::unique(places.begin(), places.end()), places.end());
  const int n = static_cast<int>(places.size());
  const auto centre = [&](int place) {
    if (n == 1) return place > 0 ? edge : place < 0 ? width - edge : width / 2;
    const auto at = std::find(places.begin(), places.end(), place) - places.begin();
    return edge + static_cast<double>(at) * (width - 2 * edge) / (n - 1);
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

double RowClearSpacing(double width, const std::vector<RowLine>& lines, const std::vector<std::vector<double>>& centres) {
  struct Bar {
    double centre, diameter;
    int place;
  };
  std::vector<Bar> bars;
  for (std::size_t l = 0; l < lines.size() && l < centres.size(); ++l) {
    for (std::size_t b = 0; b < centres[l].size() && b < lines[l].places.size(); ++b) {
      bars.push_back({centres[l][b], lines[l].diameter, lines[l].places[b]});
    }
  }
  std::sort(bars.begin(), bars.end(), [](const Bar& a, const Bar& b) { return a.centre < b.centre; });
  // The two pieces of a lap touch: the clear distance is from a place's bars to the next place's.
  double least = width;
  for (std::size_t k = 1; k < bars.size(); ++k) {
    if (bars[k].place == bars[k - 1].place) continue;
    least = std::min(least, bars[k].centre - bars[k - 1].centre - (bars[k].diameter + bars[k - 1].diameter) / 2);
  }
  return least;
}

double LeastClearSpacing(bool top, double largestDiameter) {
  return std::max(top ? TopClearSpacing : BottomClearSpacing, largestDiameter);
}

double OuterRowCentre(double cover, double largestDiameter) {
  return std::max(cover, LeastCentreDepth * largestDiameter);
}

double ColumnBarCentre(double cover, double largestDiameter) {
  return cover > 0.0 ? OuterRowCentre(cover, largestDiameter) : ColumnBarInset;
}

double SecondRowCentre(double cover, double firstDiameter, double secondDiameter, bool top) {
  return OuterRowCentre(cover, firstDiameter) + firstDiameter / 2 +
         LeastClearSpacing(top, std::max(firstDiameter, secondDiameter)) + secondDiameter / 2;
}

std::optional<MemberCovers> CoversOf(const Model& model, const TDetailingMember& member) {
  return CoversOfDesigns(MemberDesigns(model, member), member.Kind == 1);
}

std::optional<MemberCovers> CoversOfDesigns(const std::vector<const TTKeBT*>& designs, bool beam) {
  MemberCovers covers;
  for (const TTKeBT* design : designs) {
    covers.top = std::max(covers.top, design->Cover1);
    covers.bottom = std::max(covers.bottom, design->Cover2);
  }
  if (!beam) covers.top = covers.bottom = std::max(covers.top, covers.bottom);
  if (!(covers.top > 0.0) || !(covers.bottom > 0.0)) return std::nullopt;
  return covers;
}

int TightPlaces(const TDetailingMember& beam, const MemberCovers& coversCm, int lengthUnit) {
  const double toCm = LengthUnitFactor(lengthUnit, LengthUnitCentimetre);
  int tight = 0;
  for (int s = 1; s <= beam.SpanCount && s <= MaxDetailingSpans; ++s) {
    const double width = beam.Spans[static_cast<std::size_t>(s - 1)].SectionB * toCm;
    for (int t = 1; t <= 3; ++t) {
      const double at = s - 1 + (t - 0.5) / 3.0;
      for (const bool top : {false, true}) {
        // Rows 1 (outer) and 2 of the face: the bars and the largest of them.
        std::array<int, 2> bars{};
        std::array<double, 2> largest{};
        for (int m = 0; m < beam.MarkCount && m < MaxBarMarks; ++m) {
          const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m)];
          const int first = top ? 3 : 1;
          if (mark.Layer != first && mark.Layer != first + 1) continue;
          if (mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount) continue;
          const double from = mark.StartSpan - 1 + mark.StartFraction;
          const double to = mark.EndSpan - 1 + mark.EndFraction;
          if (!(from < at - SamePlace && at + SamePlace < to)) continue;
          const std::size_t row = static_cast<std::size_t>(mark.Layer - first);
          bars[row] += MarkBars(mark);
          largest[row] = std::max(largest[row], BarDiameter(mark.DiameterIndex));
        }
        const double edge = OuterRowCentre(top ? coversCm.top : coversCm.bottom, largest[0]);
        bool closer = false;
        for (std::size_t row = 0; row < 2; ++row) {
          if (bars[row] < 2) continue;
          if (LayerClearSpacing(width, edge, bars[row], largest[row]) < LeastClearSpacing(top, largest[row]) - 1e-9) {
            closer = true;
          }
        }
        if (closer) ++tight;
      }
    }
  }
  return tight;
}

}  // namespace quorvat
