// A beam's steel checked at the depth of the bars as they are laid.
#include "reinforcement/LaidDepth.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/LengthUnitFactor.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/BeamLayout.h"
#include "reinforcement/MemberMaterials.h"

namespace quorvat {

namespace {

// An area this much above what is laid still counts as laid (the areas' own rounding).
constexpr double AreaRoundOff = 1e-6;
// The bars are laid again at most this many times.
constexpr int MostRelays = 3;
double LaidArea(const TSpanThird& third) {
  double area = 0.0;
  for (int r = 0; r < third.RunCount && r < MaxBarRunsPerThird; ++r) {
    const TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
    if (run.Layer != 1 && run.Layer != 2) continue;
    if (run.DiameterIndex < 1 || run.DiameterIndex > BarDiameterCount) continue;
    area += MarkBars(run) * BarArea(run.DiameterIndex);
  }
  return area;
}

// The demands of the member at the depth of the bars laid now, from those the design gives. A
// place whose section cannot carry its moment at that depth without compression steel keeps the
// design's area and is named in `uncarried` (span, third and face), once.
std::vector<SpanDemand> LaidDemands(const TDetailingMember& member, const ArrangementWork& work,
                                    const std::vector<SpanDemand>& designed, const LapMaterials& materials,
                                    std::vector<ArrangementNote>& uncarried) {
  uncarried.clear();
  std::vector<SpanDemand> laid = designed;
  const double toCm = LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  const int n = std::min<int>(member.SpanCount, static_cast<int>(designed.size()));
  for (int s = 1; s <= n; ++s) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    const double b = span.SectionB * toCm, h = span.SectionH * toCm;
    SpanDemand& d = laid[static_cast<std::size_t>(s - 1)];
    for (int face = 0; face < 2; ++face) {
      const bool top = face == 1;
      const BarCover cover = work.Cover(top);
      const auto& thirds = top ? span.Face2 : span.Face1;
      const auto at = [&](double area, int t) {
        const std::optional<double> laidArea =
            AreaAtLaidDepth(area, b, h, cover.design, LaidCentroid(thirds[static_cast<std::size_t>(t)], cover, top), materials);
        if (laidArea) return *laidArea;
        const ArrangementNote note{ArrangementProblem::NeedsCompressionSteel, s, t + 1, face + 1, area, 0.0};
        const bool named = std::any_of(uncarried.begin(), uncarried.end(), [&note](const ArrangementNote& n) {
          return n.Value == note.Value && n.Third == note.Third && n.Face == note.Face;
        });
        if (!named) uncarried.push_back(note);
        return area;
      };
      for (int t = 0; t < 3; ++t) d.Thirds[face][t] = at(d.Thirds[face][t], t);
      d.Start[face] = at(d.Start[face], 0);
      d.End[face] = at(d.End[face], 2);
    }
  }
  return laid;
}

}  // namespace

double LaidCentroid(const TSpanThird& third, const BarCover& cover, bool top) {
  double area[2] = {0.0, 0.0}, largest[2] = {0.0, 0.0};
  for (int r = 0; r < third.RunCount && r < MaxBarRunsPerThird; ++r) {
    const TBarRun& run = third.Runs[static_cast<std::size_t>(r)];
    if (run.Layer != 1 && run.Layer != 2) continue;
    if (run.DiameterIndex < 1 || run.DiameterIndex > BarDiameterCount) continue;
    area[run.Layer - 1] += MarkBars(run) * BarArea(run.DiameterIndex);
    largest[run.Layer - 1] = std::max(largest[run.Layer - 1], BarDiameter(run.DiameterIndex));
  }
  if (area[0] + area[1] <= 0.0) return cover.design;
  const double first = OuterRowCentre(cover, largest[0]);
  const double second = SecondRowCentre(cover, largest[0], largest[1], top);
  return (area[0] * first + area[1] * second) / (area[0] + area[1]);
}

std::optional<double> AreaAtLaidDepth(double area, double b, double h, double designCover, double laidCover,
                                      const LapMaterials& materials) {
  const double rs = materials.steelStrength, rb = materials.concreteStrength;
  if (!(area > 0.0) || !(laidCover > designCover + 1e-9) || !(rs > 0.0) || !(rb > 0.0) || !(b > 0.0)) return area;
  const double h0 = h - designCover;
  const double laidH0 = h - laidCover;
  if (!(h0 > 0.0) || !(laidH0 > 0.0)) return std::nullopt;
  const double xi = std::min(area * rs / (rb * b * h0), 1.0);
  const double moment = xi * (1.0 - xi / 2.0) * rb * b * h0 * h0;
  const double alpha = moment / (rb * b * laidH0 * laidH0);
  if (alpha >= 0.5) return std::nullopt;
  const double laidXi = 1.0 - std::sqrt(1.0 - 2.0 * alpha);
  return std::max(area, laidXi * rb * b * laidH0 / rs);
}

void CheckLaidDepth(TDetailingMember& member, ArrangementWork& work) {
  if (member.Arranged == 0 || !(work.topCover > 0.0) || !(work.bottomCover > 0.0)) return;
  const std::optional<LapMaterials> materials = MemberLapMaterials(work.model, member);
  if (!materials) return;
  const std::vector<SpanDemand> designed = work.demands;
  const std::size_t notesBefore = work.notes.size();
  const int n = std::min<int>(member.SpanCount, static_cast<int>(designed.size()));
  std::vector<ArrangementNote> uncarried;
  for (int relay = 0;; ++relay) {
    const std::vector<SpanDemand> laid = LaidDemands(member, work, designed, *materials, uncarried);
    work.demands = laid;
    bool short_ = false;
    for (int s = 1; s <= n; ++s) {
      TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
      for (int face = 0; face < 2; ++face) {
        auto& thirds = face == 1 ? span.Face2 : span.Face1;
        for (int t = 0; t < 3; ++t) {
          TSpanThird& third = thirds[static_cast<std::size_t>(t)];
          const double need = laid[static_cast<std::size_t>(s - 1)].Thirds[face][t];
          if (LaidArea(third) < need - AreaRoundOff && third.Pattern != 0) short_ = true;
          third.RequiredArea = std::max(third.RequiredArea, need);
        }
      }
    }
    if (!short_ || relay >= MostRelays) {
      work.notes.insert(work.notes.end(), uncarried.begin(), uncarried.end());
      return;
    }
    // Laid again for the larger areas, from empty thirds.
    for (TDetailingSpan& span : member.Spans) {
      for (auto* face : {&span.Face1, &span.Face2}) {
        for (TSpanThird& third : *face) {
          third.Pattern = 0;
          third.RunCount = 0;
          third.Runs = {};
        }
      }
    }
    work.notes.resize(notesBefore);
    work.emptyThirds = 0;
    LayBeamBars(member, work);
  }
}

}  // namespace quorvat
