// The bars of a continuous beam: corner diameters per face, bars per third, and their extents.
#include "reinforcement/BeamLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "core/LengthUnitFactor.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/ColumnLayout.h"
#include "reinforcement/LaidDepth.h"
#include "reinforcement/MemberMaterials.h"

namespace quorvat {

namespace {

// An area this much below the required one still counts as provided.
constexpr double AreaRoundOff = 1e-6;
// Side insets closer than this (cm) are one; the bars are laid at most this many times over for
// the side inset (each pass at a larger one of the few the corner sizes give).
constexpr double SameInset = 1e-9;
constexpr int MostInsetPasses = 8;

TDetailingSpan& Span(TDetailingMember& member, int s) { return member.Spans[static_cast<std::size_t>(s - 1)]; }

// The side inset (cm) corner bars of index `corner` of the top or the bottom face ask.
double CornerAsks(const ArrangementWork& work, bool top, int corner) {
  return CornerSideInset(work.Cover(top), BarDiameter(corner));
}
TSpanThird& Third(TDetailingMember& member, bool top, int s, int t) {
  TDetailingSpan& span = Span(member, s);
  return (top ? span.Face2 : span.Face1)[static_cast<std::size_t>(t - 1)];
}

void SetExtent(TBarRun& run, int startSpan, double startFraction, int endSpan, double endFraction) {
  run.StartSpan = static_cast<std::uint8_t>(startSpan);
  run.StartFraction = startFraction;
  run.EndSpan = static_cast<std::uint8_t>(endSpan);
  run.EndFraction = endFraction;
}

struct Extent {
  int startSpan = 0;
  double startFraction = 0.0;
  int endSpan = 0;
  double endFraction = 0.0;
};

// The extra runs of a third are those after the corner pair.
void SetExtraExtent(TSpanThird& third, const Extent& e) {
  for (int r = 1; r < third.RunCount; ++r) {
    SetExtent(third.Runs[static_cast<std::size_t>(r)], e.startSpan, e.startFraction, e.endSpan, e.endFraction);
  }
}

struct ThirdRef {
  int span;
  int third;
};

// Thirds that carry one set of bars: its extra bars run over all of them with one extent (none
// for a zone of a single third, whose runs keep that third's own extent).
struct Zone {
  std::vector<ThirdRef> thirds;
  bool extended = false;
  Extent extras;
};

// A span whose far end (or, for the first span, whose near end) is a free end.
bool IsCantilever(const TDetailingMember& member, int s) {
  const int n = member.SpanCount;
  if (member.SupportCount != n + 1) return false;
  return (s == 1 && member.Supports[0].SupportKind == 0) ||
         (s == n && member.Supports[static_cast<std::size_t>(n)].SupportKind == 0);
}

// The top zones. Spans whose top middle third needs more than the corner bars, and cantilevers,
// join the supports on either side into one zone whose bars run through; every interior support
// otherwise has one zone of the thirds on its two sides, so that one set of bars serves the larger
// need of the two; the end supports and the middle thirds that need only the corner bars have a
// zone each.
std::vector<Zone> TopZones(TDetailingMember& member, int corner) {
  const int n = member.SpanCount;
  const double cornerPair = 2.0 * BarArea(corner);
  for (int s = 1; s <= n; ++s) {
    TDetailingSpan& span = Span(member, s);
    span.Face2MiddleFlag = span.Face2[1].RequiredArea > cornerPair || IsCantilever(member, s) ? 1 : 0;
  }
  std::vector<Zone> zones;
  if (Span(member, 1).Face2MiddleFlag == 0) zones.push_back({{{1, 1}}, false, {}});
  int j = 1;
  while (j <= n) {
    int k = n + 1;
    for (int s = j + 1; s <= n; ++s) {
      if (Span(member, s).Face2MiddleFlag == 0) {
        k = s;
        break;
      }
    }
    Zone zone;
    zone.extended = true;
    const bool fromStart = j == 1 && Span(member, 1).Face2MiddleFlag == 1;
    if (fromStart) {
      for (int t = 1; t <= 3; ++t) zone.thirds.push_back({1, t});
    } else {
      zones.push_back({{{j, 2}}, false, {}});
      zone.thirds.push_back({j, 3});
    }
    for (int s = j + 1; s <= k - 1; ++s) {
      for (int t = 1; t <= 3; ++t) zone.thirds.push_back({s, t});
    }
    if (k <= n) zone.thirds.push_back({k, 1});
    zone.extras = {fromStart ? 1 : j, fromStart ? 0.0 : 2.0 / 3.0, k <= n ? k : n, k <= n ? 1.0 / 3.0 : 1.0};
    zones.push_back(zone);
    j = k;
  }
  return zones;
}

// A stretch of neighbouring spans, first to last, whose bottom bars are one set.
struct SpanGroup {
  int first, last;
};

// The bottom zones: each group's thirds, its extra bars over its spans.
std::vector<Zone> BottomZones(const std::vector<SpanGroup>& groups) {
  std::vector<Zone> zones;
  for (const SpanGroup& group : groups) {
    Zone zone{{}, true, {group.first, 0.0, group.last, 1.0}};
    for (int s = group.first; s <= group.last; ++s) {
      for (int t = 1; t <= 3; ++t) zone.thirds.push_back({s, t});
    }
    zones.push_back(zone);
  }
  return zones;
}

struct FaceSection {
  double width = 0.0;   // cm, the narrowest span of the zone
  double height = 0.0;  // the model's unit, for the side bars
  BarCover cover;       // cm, to the bars' centres and the code's least
  bool top = false;
  double side = 0.0;    // cm: the least side inset the rows are checked at (the other face's)
  int mostInRow = 0;    // the most bars a row may hold, 0 for no bound (ArrangementWork::FaceBound)
};

double LargestOf(const std::vector<int>& layer) {
  double largest = 0.0;
  for (int i : layer) largest = std::max(largest, BarDiameter(i));
  return largest;
}

// Each row's bars as Arrange lays them (LayThirdBars: each at its place, MarkPlaces), spread
// evenly across the face with its corner bars at the side inset (SideInset: the larger of the one
// the choice's corner bars ask and the face's `side`), keep the code's clear spacing between every
// two neighbours (RowKeepsClearSpacing), as the drawings place them.
bool ChoiceFits(const TBarChoice& choice, const FaceSection& face) {
  const std::array<std::vector<int>, 2> layers = LayersOf(choice);
  for (const std::vector<int>& layer : layers) {
    if (face.mostInRow > 0 && static_cast<int>(layer.size()) > face.mostInRow) return false;
  }
  SideInset side{face.side};
  if (!layers[0].empty()) side.Take(face.cover, BarDiameter(layers[0].front()));
  TSpanThird laid{};
  LayThirdBars(choice, 1, 1, laid);
  std::array<std::vector<RowLine>, 2> rows;
  for (int r = 0; r < laid.RunCount && r < MaxBarRunsPerThird; ++r) {
    const TBarRun& run = laid.Runs[static_cast<std::size_t>(r)];
    if (run.Layer != 1 && run.Layer != 2) continue;
    rows[run.Layer == 1 ? 0 : 1].push_back({MarkPlaces(run), BarDiameter(run.DiameterIndex)});
  }
  for (const std::vector<RowLine>& row : rows) {
    if (!RowKeepsClearSpacing(row, RowCentresAtSide(face.width, side.at, row), face.top, 1.0)) return false;
  }
  return true;
}

// Whether the bottom bars of two neighbouring zones crowd the inner support k between them: the
// bars of each side run into the support to its far face, so that inside it two rows whose bars
// stand at about one level (closer than the two bars' half diameters and the clear distance
// between layers) stand side by side across the narrower of the two spans. Where the depths are
// the same the corner pair of the first layer is the same bars on both sides; where the soffit
// steps each side's rows stand at their own span's soffit and meet only where the step is small.
bool SupportCrowded(const TDetailingMember& member, const ArrangementWork& work, int k, const TBarChoice& left,
                    const TBarChoice& right) {
  const TDetailingSpan& before = member.Spans[static_cast<std::size_t>(k - 2)];
  const TDetailingSpan& after = member.Spans[static_cast<std::size_t>(k - 1)];
  const double toCm = LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  const bool sameDepth = before.SectionH == after.SectionH;
  FaceSection face;
  face.width = std::min(before.SectionB, after.SectionB) * toCm;
  face.cover = work.Cover(false);
  const std::array<std::vector<int>, 2> sides[2] = {LayersOf(left), LayersOf(right)};
  // The rows' corner bars at the side inset both sides' corner bars and the top's ask.
  SideInset side{work.sideInset};
  for (const auto& layers : sides) {
    if (!layers[0].empty()) side.Take(face.cover, BarDiameter(layers[0].front()));
  }
  const auto largestOf = [](const std::vector<int>& row) { return LargestOf(row); };
  // Each row's centre above the lower soffit of the two, cm.
  const double soffit[2] = {sameDepth ? 0.0 : std::max(0.0, (after.SectionH - before.SectionH) * toCm),
                            sameDepth ? 0.0 : std::max(0.0, (before.SectionH - after.SectionH) * toCm)};
  double level[2][2] = {};
  for (int side = 0; side < 2; ++side) {
    const double first = largestOf(sides[side][0]), second = largestOf(sides[side][1]);
    // The rows where they stand (BarPlacement.h).
    level[side][0] = soffit[side] + OuterRowCentre(face.cover, first);
    level[side][1] = soffit[side] + SecondRowCentre(face.cover, first, second, false);
  }
  for (int a = 0; a < 2; ++a) {
    for (int b = 0; b < 2; ++b) {
      const std::vector<int>& one = sides[0][static_cast<std::size_t>(a)];
      const std::vector<int>& other = sides[1][static_cast<std::size_t>(b)];
      if (one.empty() || other.empty() || (sameDepth && a != b)) continue;
      const double d1 = largestOf(one), d2 = largestOf(other);
      if (std::fabs(level[0][a] - level[1][b]) >= (d1 + d2) / 2 + LeastClearSpacing(false, std::max(d1, d2)) - 1e-9) continue;
      std::vector<int> row = one;
      // The corner pair of the first layer is the same bars on both sides of a support where the
      // depth does not change.
      const bool shared = sameDepth && a == 0 && b == 0;
      row.insert(row.end(), other.begin() + (shared && other.size() >= 2 ? 2 : 0), other.end());
      if (row.size() < 2) continue;
      const double largest = largestOf(row);
      const double edge = side.at + std::max(BarDiameter(one.front()), BarDiameter(other.front())) / 2;
      if (LayerClearSpacing(face.width, edge, static_cast<int>(row.size()), largest) < LeastClearSpacing(false, largest)) {
        return true;
      }
    }
  }
  return false;
}

// Chooses one set of bars for every zone of a face with corner index c: the zone's largest
// required area on its narrowest span, only bars whose layers keep the code's clear spacing. A zone
// for which none fit gets the empty choice. False when a zone gets no bars.
bool PlanZones(TDetailingMember& member, const ArrangementWork& work, const std::vector<Zone>& zones, int c, bool top,
               bool manyBars, std::vector<TBarChoice>& plans) {
  plans.clear();
  bool all = true;
  const double toCm = LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  for (const Zone& zone : zones) {
    double required = 0.0;
    FaceSection face;
    face.top = top;
    face.cover = work.Cover(top);
    face.side = work.sideInset;
    face.mostInRow = work.faceBounds[top ? 1 : 0].mostInRow;
    double width = 0.0;  // the model's unit
    for (std::size_t k = 0; k < zone.thirds.size(); ++k) {
      const ThirdRef& ref = zone.thirds[k];
      required = std::max(required, Third(member, top, ref.span, ref.third).RequiredArea);
      const TDetailingSpan& span = Span(member, ref.span);
      if (k == 0 || span.SectionB < width) width = span.SectionB;
      if (k == 0 || span.SectionH > face.height) face.height = span.SectionH;
    }
    face.width = width * toCm;
    const auto fits = [&face](const TBarChoice& choice) { return ChoiceFits(choice, face); };
    plans.push_back(
        SelectBeamBarsWithCorner(work.lengthUnit, work.setting.MinDiameter, c, face.height, width, required, fits,
                                 manyBars));
    if (plans.back().Pattern == 0) all = false;
  }
  return all;
}

// What the design asks of the bottom face at inner support k: the larger of the areas at the
// ends of its two spans.
double SupportBottomDemand(const ArrangementWork& work, int k) {
  if (k < 2 || k - 1 >= static_cast<int>(work.demands.size())) return 0.0;
  return std::max(work.demands[static_cast<std::size_t>(k - 2)].End[0],
                  work.demands[static_cast<std::size_t>(k - 1)].Start[0]);
}

// Runs the extra bars of a bottom zone that ends (`atEnd`) or starts at inner support k on through
// the support into the neighbouring span, by their tension anchorage past the support's face on
// that side (rounded up to 10 mm), so that both sides of the support hold them. False where that
// length does not stay inside the neighbouring span, or where the soffit steps at the support.
bool RunOnThroughSupport(const TDetailingMember& member, const ArrangementWork& work, const TBarChoice& plan, int k,
                         bool atEnd, Zone& zone) {
  const std::array<std::vector<int>, 2> layers = LayersOf(plan);
  double largest = 0.0;  // mm, of the bars beyond the corner pair
  for (std::size_t l = 0; l < 2; ++l) {
    for (std::size_t i = l == 0 ? 2 : 0; i < layers[l].size(); ++i) largest = std::max(largest, BarDiameter(layers[l][i]) * 10.0);
  }
  if (largest <= 0.0) return false;
  const std::optional<LapMaterials> materials =
      work.joints != nullptr ? MemberLapMaterials(*work.joints, member) : MemberLapMaterials(work.model, member);
  const double perMetre = LengthUnitFactor(LengthUnitMetre, work.lengthUnit);
  const double anchorage = std::ceil(AnchorageLength(largest, BarStress::Tension, materials ? &*materials : nullptr) * 100.0 - 1e-9) / 100.0;
  const double reach = member.Supports[static_cast<std::size_t>(k - 1)].Width / 2.0 + anchorage * perMetre;
  const int into = atEnd ? k : k - 1;  // the neighbouring span
  // Where the soffit steps, a bar run on stands at its own span's level inside the other: there each
  // side's bars are anchored in the support (StopAtSoffitSteps), and the spans take one set.
  if (member.Spans[static_cast<std::size_t>(k - 2)].SectionH != member.Spans[static_cast<std::size_t>(k - 1)].SectionH) {
    return false;
  }
  const double length = member.Spans[static_cast<std::size_t>(into - 1)].Length;
  if (!(length > 0.0) || reach >= length) return false;
  if (atEnd) {
    zone.extras.endSpan = into;
    zone.extras.endFraction = reach / length;
  } else {
    zone.extras.startSpan = into;
    zone.extras.startFraction = 1.0 - reach / length;
  }
  return true;
}

// Plans the bottom zones with corner index c: each span its own zone, and where the bars of two
// neighbouring zones would crowd the support between them, one zone over both, whose bars run
// through the support as one set (the larger need of the two, on the narrower span). Where an
// inner support asks more than the bars of one side give (a short span between long ones, whose
// moments reverse under wind), the extra bars of the side that serves it run on through the
// support by their anchorage; where that side's bars cannot, the two zones become one.
bool PlanBottomZones(TDetailingMember& member, const ArrangementWork& work, int c, bool manyBars,
                     std::vector<Zone>& zones, std::vector<TBarChoice>& plans) {
  std::vector<SpanGroup> groups;
  for (int s = 1; s <= member.SpanCount; ++s) groups.push_back({s, s});
  for (;;) {
    zones = BottomZones(groups);
    const bool all = PlanZones(member, work, zones, c, false, manyBars, plans);
    std::size_t joined = groups.size();
    for (std::size_t g = 0; g + 1 < groups.size() && joined == groups.size(); ++g) {
      if (plans[g].Pattern == 0 || plans[g + 1].Pattern == 0) continue;
      if (SupportCrowded(member, work, groups[g].last + 1, plans[g], plans[g + 1])) joined = g;
    }
    for (std::size_t g = 0; g + 1 < groups.size() && joined == groups.size(); ++g) {
      if (plans[g].Pattern == 0 || plans[g + 1].Pattern == 0) continue;
      const int k = groups[g].last + 1;
      const double required = SupportBottomDemand(work, k) - AreaRoundOff;
      const double left = plans[g].ProvidedArea, right = plans[g + 1].ProvidedArea;
      if (std::min(left, right) >= required) continue;
      const bool served = right >= required ? RunOnThroughSupport(member, work, plans[g + 1], k, false, zones[g + 1])
                          : left >= required ? RunOnThroughSupport(member, work, plans[g], k, true, zones[g])
                                             : false;
      if (!served) joined = g;
    }
    if (joined == groups.size()) return all;
    groups[joined].last = groups[joined + 1].last;
    groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(joined) + 1);
  }
}

// Lays a face: the zones with the member's corner index, or the next larger corner bars where a
// zone's bars do not fit in their layers or do not reach its area. When the six patterns serve no
// corner size of the range, heavy zones take more bars (pattern 8), again from the member's corner
// index up. When even that serves no size, the largest lays the zones it serves and the others stay
// empty: the check after the layout names them, and the member is not drawn with bars closer than
// the code allows or with less steel than its design. A face bound (ArrangementWork::FaceBound)
// starts the corner sizes at its least corner (within the range) and keeps every row within its
// most bars. Answers the number of thirds left empty.
int LayFace(TDetailingMember& member, ArrangementWork& work, bool top) {
  int& corner = top ? work.topCornerIndex : work.bottomCornerIndex;
  int largest = std::max(corner, work.setting.MaxDiameter);
  corner = std::min(std::max(corner, work.faceBounds[top ? 1 : 0].leastCorner), largest);
  if (!top && work.bottomLargestIndex > 0) {
    largest = std::min(largest, work.bottomLargestIndex);
    corner = std::min(corner, largest);
  }
  std::vector<Zone> zones;
  std::vector<TBarChoice> plans;
  bool laid = false;
  for (const bool manyBars : {false, true}) {
    for (int c = corner; c <= largest && !laid; ++c) {
      // Corner bars that ask a larger side inset than the layout allows are passed over (the
      // largest is laid all the same: a face is never left without its zones).
      if (c < largest && CornerAsks(work, top, c) > work.cornerInsetLimit + SameInset) continue;
      if (top) {
        zones = TopZones(member, c);
        laid = PlanZones(member, work, zones, c, top, manyBars, plans);
      } else {
        laid = PlanBottomZones(member, work, c, manyBars, zones, plans);
      }
      laid = laid || (manyBars && c == largest);
      if (laid) corner = c;
    }
  }
  int empty = 0;
  for (std::size_t z = 0; z < zones.size(); ++z) {
    const Zone& zone = zones[z];
    const TBarChoice& plan = plans[z];
    if (plan.Pattern == 0) empty += static_cast<int>(zone.thirds.size());
    for (const ThirdRef& ref : zone.thirds) {
      TSpanThird& third = Third(member, top, ref.span, ref.third);
      LayThirdBars(plan, ref.third, ref.span, third);
      if (zone.extended) SetExtraExtent(third, zone.extras);
    }
  }
  work.emptyThirds += empty;
  return empty;
}

// Side bars: a span deeper than 700 mm gets bars on both side faces at levels spread evenly
// between its top and bottom bars, no level more than 400 mm from the next, each bar at least
// 0.1 % of the concrete it serves (the distance between levels times half the web's width, at most
// 200 mm); never smaller than 10 mm.
constexpr double SideBarDepth = 70.0;         // cm: deeper spans get side bars
constexpr double SideBarLevelPitch = 40.0;    // cm
constexpr double SideBarAreaRatio = 0.001;
constexpr double SideBarServedWidth = 20.0;   // cm: the most of the web one bar serves
constexpr int LeastSideBarIndex = 3;          // 10 mm

struct SideBars {
  int count = 0;  // on both faces together
  int index = 0;
  bool operator==(const SideBars&) const = default;
};

SideBars SideBarsOf(const TDetailingSpan& span, const ArrangementWork& work) {
  const double toCm = LengthUnitFactor(work.lengthUnit, LengthUnitCentimetre);
  const double h = span.SectionH * toCm;
  const double b = span.SectionB * toCm;
  if (!(h > SideBarDepth + 1e-9)) return {};
  const auto edge = [](const BarCover& cover, int corner) {
    return OuterRowCentre(cover, corner > 0 ? BarDiameter(corner) : 0.0);
  };
  const double between = h - edge(work.Cover(true), work.topCornerIndex) - edge(work.Cover(false), work.bottomCornerIndex);
  const int levels = std::max(1, static_cast<int>(std::ceil(between / SideBarLevelPitch - 1e-9)) - 1);
  const double pitch = between / (levels + 1);
  const double least = SideBarAreaRatio * pitch * std::min(b / 2.0, SideBarServedWidth);
  int index = LeastSideBarIndex;
  while (index < BarDiameterCount && BarArea(index) < least) ++index;
  return {2 * levels, index};
}

// Adds the side bars of every deep span to its bottom thirds, after the pattern's runs: one run
// over each stretch of neighbouring spans that take the same bars.
void LaySideBars(TDetailingMember& member, const ArrangementWork& work) {
  const int n = member.SpanCount;
  int s = 1;
  while (s <= n) {
    const SideBars bars = SideBarsOf(Span(member, s), work);
    int last = s;
    while (last < n && SideBarsOf(Span(member, last + 1), work) == bars) ++last;
    if (bars.count > 0) {
      for (int j = s; j <= last; ++j) {
        for (TSpanThird& third : Span(member, j).Face1) {
          if (third.RunCount >= MaxBarRunsPerThird) continue;
          TBarRun& run = third.Runs[third.RunCount++];
          run = {};
          run.Layer = SideBarLayer;
          run.Placement = 1;
          run.BarCount = static_cast<std::uint8_t>(bars.count);
          run.DiameterIndex = static_cast<std::uint8_t>(bars.index);
          SetExtent(run, s, 0.0, last, 1.0);
        }
      }
    }
    s = last + 1;
  }
}

}  // namespace

// The most bars a row of a beam is tried with (the heavy face's corner pair and middle bars).
constexpr int MostRowBars = 22;

BeamFaceRows MostBeamFaceRows(double width, bool top, const BarCover& cover, int index) {
  FaceSection face;
  face.width = width;
  face.cover = cover;
  face.top = top;
  // The outer row as full as it stands clear, then the second row under it (no more bars than
  // the outer row holds); more bars of a row stand only closer.
  const auto choice = [index](int outer, int second) {
    TBarChoice c;
    c.Pattern = outer == 2 && second == 0 ? 1 : ManyBarsPattern;
    c.DiameterIndex1 = index;
    c.BarCount1 = 2;
    c.DiameterIndex2 = outer > 2 ? index : 0;
    c.BarCount2 = outer - 2;
    c.DiameterIndex3 = second > 0 ? index : 0;
    c.BarCount3 = second;
    return c;
  };
  BeamFaceRows rows;
  for (int n = 2; n <= MostRowBars && ChoiceFits(choice(n, 0), face); ++n) rows.outer = n;
  if (rows.outer == 0) return rows;
  for (int n = 2; n <= rows.outer && ChoiceFits(choice(rows.outer, n), face); ++n) rows.second = n;
  return rows;
}

double MostBeamFaceArea(double width, bool top, const BarCover& cover, int first, int last) {
  double most = 0.0;
  for (int i = std::max(first, 1); i <= last && i <= BarDiameterCount; ++i) {
    const BeamFaceRows rows = MostBeamFaceRows(width, top, cover, i);
    most = std::max(most, (rows.outer + rows.second) * BarArea(i));
  }
  return most;
}

void ArrangeBeamBars(TDetailingMember& member, ArrangementWork& work) {
  StartMemberArrangement(member, work);
  for (int s = 1; s <= member.SpanCount; ++s) {
    if (!PrepareSpan(member, s, work, true)) return;
  }
  LayBeamBars(member, work);
  CheckLaidDepth(member, work);
}

void ClearLaidBars(TDetailingMember& member) {
  for (TDetailingSpan& span : member.Spans) {
    for (auto* face : {&span.Face1, &span.Face2}) {
      for (TSpanThird& third : *face) {
        third.Pattern = 0;
        third.RunCount = 0;
        third.Runs = {};
      }
    }
  }
}

namespace {

// Lays both faces with every row's corner bars at one side inset, the larger of the two the outer
// rows' corner bars ask (SideInset): the top is laid at the inset its own corners ask, the bottom
// at the larger of that and its own. Where the bottom's corners ask more, both are laid again at
// it, until a pass lays the top at an inset no smaller than the bottom's corners ask. The inset
// only grows and takes one of the few values the corner sizes give, so the passes end. Corner
// bars asking more than `limit` are passed over. Answers the thirds left empty.
int LayFacesAtOneInset(TDetailingMember& member, ArrangementWork& work, double limit) {
  const int emptyBefore = work.emptyThirds;
  const std::size_t notesBefore = work.notes.size();
  const auto asks = [&work](bool top) {
    const int corner = top ? work.topCornerIndex : work.bottomCornerIndex;
    return corner >= 1 && corner <= BarDiameterCount ? CornerAsks(work, top, corner) : 0.0;
  };
  work.cornerInsetLimit = limit;
  work.sideInset = 0.0;
  for (int pass = 1;; ++pass) {
    // A face whose largest area no corner pattern meets is said only when its bars could not all
    // be laid: more bars in more layers may serve it.
    if (LayFace(member, work, true) > 0 && !work.topCornerMet) work.notes.push_back({ArrangementProblem::TopCornerNotMet, 0});
    const double topLaidAt = std::max(work.sideInset, asks(true));
    work.sideInset = topLaidAt;
    if (LayFace(member, work, false) > 0 && !work.bottomCornerMet) {
      work.notes.push_back({ArrangementProblem::BottomCornerNotMet, 0});
    }
    const double needed = std::max(asks(true), asks(false));
    if (needed <= topLaidAt + SameInset || pass >= MostInsetPasses) break;
    work.sideInset = needed;
    work.emptyThirds = emptyBefore;
    work.notes.resize(notesBefore);
    ClearLaidBars(member);
  }
  work.cornerInsetLimit = std::numeric_limits<double>::infinity();
  return work.emptyThirds - emptyBefore;
}

}  // namespace

void LayBeamBars(TDetailingMember& member, ArrangementWork& work) {
  const int n = member.SpanCount;
  // The corner sizes the faces would take by themselves first. Where a face is then left with
  // empty thirds, larger corner bars of a face may ask a smaller side inset (where the design's
  // cover governs, the larger the bar the nearer the side its face comes) and so leave the other
  // face room: the smallest side inset the corner sizes give that lays every third is taken, else
  // the first layout with its empty thirds.
  const int emptyBefore = work.emptyThirds;
  const std::size_t notesBefore = work.notes.size();
  const int topStart = work.topCornerIndex, bottomStart = work.bottomCornerIndex;
  const auto attempt = [&](double limit) {
    work.topCornerIndex = topStart;
    work.bottomCornerIndex = bottomStart;
    work.emptyThirds = emptyBefore;
    work.notes.resize(notesBefore);
    ClearLaidBars(member);
    return LayFacesAtOneInset(member, work, limit);
  };
  const double free = std::numeric_limits<double>::infinity();
  if (LayFacesAtOneInset(member, work, free) > 0) {
    std::vector<double> limits;
    for (const bool top : {true, false}) {
      const int from = top ? topStart : bottomStart;
      for (int c = std::max(from, 1); c <= std::min(std::max(from, work.setting.MaxDiameter), BarDiameterCount); ++c) {
        limits.push_back(CornerAsks(work, top, c));
      }
    }
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    bool laid = false;
    for (const double limit : limits) {
      if (attempt(limit) == 0) {
        laid = true;
        break;
      }
    }
    if (!laid) attempt(free);
  }

  // The corner bars of both faces run over the whole beam.
  for (int s = 1; s <= n; ++s) {
    for (TSpanThird& third : Span(member, s).Face2) SetExtent(third.Runs[0], 1, 0.0, n, 1.0);
    for (TSpanThird& third : Span(member, s).Face1) SetExtent(third.Runs[0], 1, 0.0, n, 1.0);
  }
  LaySideBars(member, work);
}

}  // namespace quorvat
