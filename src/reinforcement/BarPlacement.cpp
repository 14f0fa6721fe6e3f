// Where a bar stands in a member's section.
#include "reinforcement/BarPlacement.h"

#include <algorithm>
#include <array>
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
