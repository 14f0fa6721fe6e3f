// A beam's steel checked at the depth of the bars as they are laid.
#include "reinforcement/LaidDepth.h"

#include <algorithm>
#include <cmath>
#include <functional>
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

// The centroid (cm from the face) of a face's two rows of `area` cm2 whose largest bars are
// `largest` cm: the outer row's centres at `cover` (never less than one and a half of its bar), the
// second's below them; `cover` for no bars.
double RowsCentroid(const double (&area)[2], const double (&largest)[2], const BarCover& cover, bool top) {
  if (area[0] + area[1] <= 0.0) return cover.design;
  const double outer = OuterRowCentre(cover, largest[0]);
  const double second = SecondRowCentre(cover, largest[0], largest[1], top);
  return (area[0] * outer + area[1] * second) / (area[0] + area[1]);
}

// Where the centroid of a third's bars on a face stands (cm from the face), the face's cover given.
using CentroidOf = std::function<double(int span, int third, bool top, const BarCover& cover)>;

// The demands of the member at the depth of the bars laid now, from those the design gives. A
// place whose section cannot carry its moment at that depth without compression steel keeps the
// design's area and is named in `uncarried` (span, third and face; the area asked and the section
// b x h in the model's unit), once.
std::vector<SpanDemand> LaidDemands(const TDetailingMember& member, int lengthUnit, const MemberCovers& coversCm,
                                    const std::vector<SpanDemand>& designed, const LapMaterials& materials,
                                    const CentroidOf& centroidOf, std::vector<ArrangementNote>& uncarried) {
  uncarried.clear();
  std::vector<SpanDemand> laid = designed;
  const double toCm = LengthUnitFactor(lengthUnit, LengthUnitCentimetre);
  const int n = std::min<int>(member.SpanCount, static_cast<int>(designed.size()));
  for (int s = 1; s <= n; ++s) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
    const double b = span.SectionB * toCm, h = span.SectionH * toCm;
    SpanDemand& d = laid[static_cast<std::size_t>(s - 1)];
    for (int face = 0; face < 2; ++face) {
      const bool top = face == 1;
      const BarCover cover = top ? coversCm.Top() : coversCm.Bottom();
      const auto at = [&](double area, int t) {
        const std::optional<double> laidArea = AreaAtLaidDepth(area, b, h, cover.design, centroidOf(s, t, top, cover), materials);
        if (laidArea) return *laidArea;
        ArrangementNote note{ArrangementProblem::NeedsCompressionSteel, s, t + 1, face + 1, area, 0.0};
        note.Width = span.SectionB;
        note.Depth = span.SectionH;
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
  return RowsCentroid(area, largest, cover, top);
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

double LaidCentroidOfMarks(const TDetailingMember& member, double at, const BarCover& cover, bool top) {
  double area[2] = {0.0, 0.0}, largest[2] = {0.0, 0.0};
  const int first = top ? 3 : 1;
  for (int m = 0; m < member.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
    if (mark.Layer != first && mark.Layer != first + 1) continue;
    if (mark.DiameterIndex < 1 || mark.DiameterIndex > BarDiameterCount) continue;
    const double from = mark.StartSpan - 1 + mark.StartFraction;
    const double to = mark.EndSpan - 1 + mark.EndFraction;
    if (!(from < at && at < to)) continue;
    const std::size_t row = static_cast<std::size_t>(mark.Layer - first);
    area[row] += MarkBars(mark) * BarArea(mark.DiameterIndex);
    largest[row] = std::max(largest[row], BarDiameter(mark.DiameterIndex));
  }
  return RowsCentroid(area, largest, cover, top);
}

std::vector<SpanDemand> DemandsAtMarksDepth(const TDetailingMember& member, int lengthUnit,
                                            const MemberCovers& coversCm, const std::vector<SpanDemand>& designed,
                                            const LapMaterials& materials, std::vector<ArrangementNote>& uncarried) {
  const CentroidOf ofMarks = [&member](int span, int third, bool top, const BarCover& cover) {
    return LaidCentroidOfMarks(member, span - 1 + (third + 0.5) / 3.0, cover, top);
  };
  return LaidDemands(member, lengthUnit, coversCm, designed, materials, ofMarks, uncarried);
}

void CheckLaidDepth(TDetailingMember& member, ArrangementWork& work) {
  if (member.Arranged == 0 || !(work.topCover > 0.0) || !(work.bottomCover > 0.0)) return;
  const std::optional<LapMaterials> materials =
      work.joints != nullptr ? MemberLapMaterials(*work.joints, member) : MemberLapMaterials(work.model, member);
  if (!materials) return;
  const std::vector<SpanDemand> designed = work.demands;
  const std::size_t notesBefore = work.notes.size();
  const int n = std::min<int>(member.SpanCount, static_cast<int>(designed.size()));
  std::vector<ArrangementNote> uncarried;
  for (int relay = 0;; ++relay) {
    const CentroidOf ofRuns = [&member](int span, int third, bool top, const BarCover& cover) {
      const TDetailingSpan& laidSpan = member.Spans[static_cast<std::size_t>(span - 1)];
      return LaidCentroid((top ? laidSpan.Face2 : laidSpan.Face1)[static_cast<std::size_t>(third)], cover, top);
    };
    const std::vector<SpanDemand> laid = LaidDemands(member, work.lengthUnit, work.Covers(),
                                                     designed, *materials, ofRuns, uncarried);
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
    ClearLaidBars(member);
    work.notes.resize(notesBefore);
    work.emptyThirds = 0;
    LayBeamBars(member, work);
  }
}

}  // namespace quorvat
