// The bar selections: a required steel area on one face becomes a bar choice, and a choice
// becomes the bar runs of one third of a span.
#include "reinforcement/BarSelection.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/LengthUnitFactor.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

namespace {

constexpr double Pi = std::numbers::pi;
// Twice the 2 cm cover: the width the bars of a beam face do not use.
constexpr double TwoCovers = 4.0;
// The smallest clear distance between a beam's bars, which concrete is placed through, cm.
constexpr double MinClearSpacing = 3.0;
// Upper bounds of the provided area, as multiples of the required area.
constexpr double BeamAreaBound = 1.2;
constexpr double ColumnAreaBound = 2.0;
constexpr double PerimeterAreaBound = 1.2;
// Sections at least this high (cm) carry side bars of SideBarIndex (10 mm). A height entered as
// 0.7 m must count as 70 cm whatever the unit conversion rounds it to.
constexpr double SideBarHeight = 70.0;
constexpr double SideBarHeightRoundOff = 1e-9;
constexpr int SideBarIndex = 3;
// Fewest bars round a column perimeter.
constexpr int MinPerimeterBars = 6;
// The counting loop of the perimeter rule raises a count while it is at most this.
constexpr long long PerimeterCountLimit = 100;

double d(int i) { return BarDiameter(i); }
double a(int i) { return BarArea(i); }

double ToCentimetres(int lengthUnit, double length) {
  return length * LengthUnitFactor(lengthUnit, LengthUnitCentimetre);
}

// The candidates kept as the selections compare them: the list is sorted smallest provided area
// first by the exchange sort whose tie order decides between equal areas.
void SortByProvidedArea(std::vector<TBarChoice>& list) {
  for (std::size_t k = 0; k + 1 < list.size(); ++k) {
    for (std::size_t j = k + 1; j < list.size(); ++j) {
      if (list[k].ProvidedArea > list[j].ProvidedArea) std::swap(list[k], list[j]);
    }
  }
}

// The first index of m..M whose diameter reaches dmin; 0 when none does.
int FirstReaching(int m, int M, double dmin) {
  for (int i = m; i <= M; ++i) {
    if (d(i) >= dmin) return i;
  }
  return 0;
}

// The first index of from..to whose `count` bars added to `base` give the area As; 0 when none.
int FirstMeeting(int from, int to, double base, int count, double As) {
  for (int i = from; i <= to; ++i) {
    if (base + count * a(i) >= As) return i;
  }
  return 0;
}

// The index of `count` middle bars beside a corner pair of index i: two sizes smaller when that
// still gives the area, else one size smaller, else i. Tried only when two sizes below i are in
// the range (not even one size smaller otherwise).
int ReducedIndex(int i, int m, int count, double As) {
  if (m > i - 2) return i;
  if (2.0 * a(i) + count * a(i - 2) >= As) return i - 2;
  if (2.0 * a(i) + count * a(i - 1) >= As) return i - 1;
  return i;
}

// The first candidate of pattern `from`, appended again as pattern `to` (the same bars with the
// pair moved into a second layer) with the clear spacing that pattern is tested by.
template <typename Spacing>
void AppendAgain(std::vector<TBarChoice>& list, std::uint8_t from, std::uint8_t to, const Spacing& spacing) {
  for (const TBarChoice& candidate : list) {
    if (candidate.Pattern != from) continue;
    TBarChoice copy = candidate;
    copy.Pattern = to;
    copy.ClearSpacing = spacing(copy);
    list.push_back(copy);
    return;
  }
}

// The bars of a face's one row in a choice of patterns 1 to 4 (0 for a choice with a second
// layer), and the largest of them (cm).
int OuterRowBars(const TBarChoice& c) {
  return c.Pattern >= 1 && c.Pattern <= 4 ? static_cast<int>(LayersOf(c)[0].size()) : 0;
}
double LargestOfFace(const TBarChoice& c) {
  double largest = 0.0;
  const std::array<std::vector<int>, 2> layers = LayersOf(c);
  for (const int index : layers[0]) largest = std::max(largest, d(index));
  return largest;
}

// The spacing rules a face is selected by: a beam's (bars 2 cm inside, 3 cm and a diameter clear,
// a second layer allowed) or an upright column face's (one row of bars at ColumnBarInset, the
// upright spacing).
enum class FaceRule { Beam, UprightColumn };

TBarChoice SelectBars(int lengthUnit, int m, int M, double width, double As, double bound,
                      FaceRule rule = FaceRule::Beam, const BarCover& columnCover = {}) {
  const double b = ToCentimetres(lengthUnit, width);
  std::vector<TBarChoice> list;
  // One working choice serves every pattern: a field a pattern does not set keeps what the
  // previous pattern left in it, and the copies in the list show it.
  TBarChoice w;

  // Pattern 1: the corner pair alone.
  double dmin = std::sqrt(2.0 * As / Pi);
  w.DiameterIndex1 = m;
  w.BarCount1 = 2;
  if (const int i = FirstReaching(m, M, dmin); i != 0) {
    w.DiameterIndex1 = i;
    w.ProvidedArea = 2.0 * a(i);
    w.Pattern = 1;
    w.ClearSpacing = b - TwoCovers - 2.0 * d(i);
    list.push_back(w);
  }

  // Pattern 2: corners and one middle bar, the middle bar made smaller while the area allows.
  dmin = std::sqrt(4.0 * As / (3.0 * Pi));
  w.DiameterIndex1 = m;
  w.BarCount1 = 2;
  w.BarCount2 = 1;
  w.DiameterIndex2 = m;
  if (const int i = FirstReaching(m, M, dmin); i != 0) {
    w.DiameterIndex1 = i;
    w.DiameterIndex2 = ReducedIndex(i, m, 1, As);
    w.ProvidedArea = 2.0 * a(i) + a(w.DiameterIndex2);
    const double d1 = d(i);
    w.ClearSpacing = (b - TwoCovers - d1) / 2.0 - d1 / 2.0 - d(w.DiameterIndex2) / 2.0;
    w.Pattern = 2;
    list.push_back(w);
  }

  // Pattern 3: corners and a middle pair, the pair made smaller while the area allows.
  dmin = std::sqrt(As / Pi);
  w.DiameterIndex1 = m;
  w.BarCount1 = 2;
  w.BarCount3 = 2;
  if (const int i = FirstReaching(m, M, dmin); i != 0) {
    w.DiameterIndex1 = i;
    w.DiameterIndex3 = ReducedIndex(i, m, 2, As);
    w.ProvidedArea = 2.0 * a(i) + 2.0 * a(w.DiameterIndex3);
    const double d1 = d(i);
    w.ClearSpacing = (b - TwoCovers - d1) / 3.0 - d1 / 2.0 - d(w.DiameterIndex3) / 2.0;
    w.Pattern = 3;
    list.push_back(w);
  }

  // Pattern 4: corners, a middle bar and a middle pair; the smallest of six reduced variants.
  dmin = std::sqrt(4.0 * As / (5.0 * Pi));
  w.DiameterIndex1 = m;
  w.BarCount1 = 2;
  w.BarCount2 = 1;
  w.BarCount3 = 2;
  if (const int i = FirstReaching(m, M, dmin); i != 0) {
    w.DiameterIndex1 = i;
    w.DiameterIndex2 = i;
    w.DiameterIndex3 = i;
    w.ProvidedArea = 5.0 * a(i);
    struct Variant {
      int reduction;   // sizes below i
      int middle;      // reduction of the middle bar: 0 or `reduction`
      int pair;        // reduction of the pair
    };
    // In the order they are compared: pair, middle, both; two sizes before one each time.
    constexpr Variant variants[6] = {{2, 0, 2}, {1, 0, 1}, {2, 2, 0}, {1, 1, 0}, {2, 2, 2}, {1, 1, 1}};
    const Variant* best = nullptr;
    double bestArea = 0.0;
    for (const Variant& v : variants) {
      if (m > i - v.reduction) continue;
      const double area = 2.0 * a(i) + a(i - v.middle) + 2.0 * a(i - v.pair);
      if (area < As) continue;
      if (best == nullptr || area < bestArea) {
        best = &v;
        bestArea = area;
      }
    }
    if (best != nullptr) {
      w.DiameterIndex2 = i - best->middle;
      w.DiameterIndex3 = i - best->pair;
      w.ProvidedArea = bestArea;
    }
    const double d1 = d(i);
    w.ClearSpacing = (b - TwoCovers - d1) / 4.0 - d1 / 2.0 - d(w.DiameterIndex3) / 2.0;
    w.Pattern = 4;
    list.push_back(w);
  }

  // Patterns 5 and 6: the pair of patterns 3 and 4 moved into a second layer.
  AppendAgain(list, 3, 5, [b](const TBarChoice& c) { return b - TwoCovers - 2.0 * d(c.DiameterIndex1); });
  AppendAgain(list, 4, 6, [b](const TBarChoice& c) {
    const double d1 = d(c.DiameterIndex1);
    return (b - TwoCovers - d1) / 2.0 - d1 / 2.0 - d(c.DiameterIndex2) / 2.0;
  });

  if (rule == FaceRule::UprightColumn) {
    // A column face holds one row: a second layer would stand closer to the first than the
    // upright spacing. Each candidate's spacing is that of its bars as they stand.
    std::erase_if(list, [](const TBarChoice& c) { return OuterRowBars(c) == 0; });
    for (TBarChoice& c : list) c.ClearSpacing = ColumnRowClearSpacing(b, ColumnFaceRowOf(c), columnCover);
  }
  if (list.empty()) return {};
  SortByProvidedArea(list);
  for (const TBarChoice& c : list) {
    const double s = c.ClearSpacing;
    const bool bounded = c.ProvidedArea <= bound * As;
    if (rule == FaceRule::UprightColumn) {
      // The corner pair alone has no bound, as on a beam.
      if (s >= LargestOfFace(c) && s >= UprightClearSpacing && (c.Pattern == 1 || bounded)) return c;
      continue;
    }
    bool passes = false;
    switch (c.Pattern) {
      case 1: passes = s >= d(c.DiameterIndex1) && s >= MinClearSpacing; break;
      case 2:
      case 4:
      case 6: passes = s >= d(c.DiameterIndex2) && s >= MinClearSpacing && bounded; break;
      case 3: passes = s >= d(c.DiameterIndex3) && s >= MinClearSpacing && bounded; break;
      case 5: passes = s >= d(c.DiameterIndex1) && s >= MinClearSpacing && bounded; break;
      default: break;
    }
    if (passes) return c;
  }
  return {};
}

bool ValidRange(int first, int last) { return first >= 1 && last <= BarDiameterCount; }

// Most middle bars tried beside a corner pair, and most bars tried in a second layer.
constexpr int MostMiddleBars = 20;

// A heavy face: the corner pair of index c with n2 middle bars of one size beside it and n3 bars of
// one size in a second layer (none, or at least two, and no more than the outer layer holds), the
// sizes from `low` to c. The outer layer's clear spacing with the corner bars' centres one and a
// half diameters inside the faces must reach the largest bar and 3 cm, and `fits` must pass. The
// least provided area wins, then the fewest bars.
TBarChoice SelectManyBars(double b, int low, int c, double As, const std::function<bool(const TBarChoice&)>& fits) {
  const double dc = d(c);
  TBarChoice best;
  int bestBars = 0;
  for (int i2 = low; i2 <= c; ++i2) {
    for (int n2 = 0; n2 <= MostMiddleBars; ++n2) {
      const int outer = 2 + n2;
      const double largest = n2 > 0 ? std::max(dc, d(i2)) : dc;
      const double clear = (b - 3.0 * dc) / static_cast<double>(outer - 1) - largest;
      if (clear < largest || clear < MinClearSpacing) break;  // more middle bars stand only closer
      for (int i3 = low; i3 <= c; ++i3) {
        for (int n3 = 0; n3 <= outer; n3 += n3 == 0 ? 2 : 1) {
          if (n2 == 0 && n3 == 0) continue;  // the corner pair alone is pattern 1
          const double area = 2.0 * a(c) + n2 * a(i2) + n3 * a(i3);
          if (area < As) continue;
          const int bars = outer + n3;
          const bool better = best.Pattern == 0 || area < best.ProvidedArea - 1e-9 ||
                              (area < best.ProvidedArea + 1e-9 && bars < bestBars);
          if (!better) break;  // more bars of this size give only more area
          TBarChoice w;
          w.Pattern = ManyBarsPattern;
          w.DiameterIndex1 = c;
          w.BarCount1 = 2;
          w.DiameterIndex2 = n2 > 0 ? i2 : 0;
          w.BarCount2 = n2;
          w.DiameterIndex3 = n3 > 0 ? i3 : 0;
          w.BarCount3 = n3;
          w.ProvidedArea = area;
          w.ClearSpacing = clear;
          if (fits && !fits(w)) continue;
          best = w;
          bestBars = bars;
          break;
        }
      }
    }
  }
  return best;
}

}  // namespace

TBarChoice SelectBeamBars(int lengthUnit, int m, int M, double height, double width, double requiredArea) {
  (void)height;
  if (!ValidRange(m, M)) return {};
  return SelectBars(lengthUnit, m, M, width, requiredArea, BeamAreaBound);
}

TBarChoice SelectRectangularColumnBars(int lengthUnit, int m, int M, double height, double width,
                                       double requiredArea, const BarCover& cover) {
  (void)height;
  if (!ValidRange(m, M)) return {};
  return SelectBars(lengthUnit, m, M, width, requiredArea, ColumnAreaBound, FaceRule::UprightColumn, cover);
}

TBarChoice SelectBeamBarsWithCorner(int lengthUnit, int m, int c, double height, double width,
                                    double requiredArea, const std::function<bool(const TBarChoice&)>& fits,
                                    bool manyBars) {
  if (c < 1 || c > BarDiameterCount || m < 1) return {};
  const double As = requiredArea;
  const double b = ToCentimetres(lengthUnit, width);
  const double h = ToCentimetres(lengthUnit, height);
  const double dc = d(c);
  const int low = std::max(c - 2, m);
  std::vector<TBarChoice> list;
  TBarChoice w;

  // Pattern 1: the corner pair; the bars' centres lie one and a half diameters inside each edge.
  w.DiameterIndex1 = c;
  w.BarCount1 = 2;
  w.ProvidedArea = 2.0 * a(c);
  if (w.ProvidedArea >= As) {
    w.Pattern = 1;
    w.ClearSpacing = b - 4.0 * dc;
    list.push_back(w);
  }

  // Pattern 2: a middle bar up to two sizes below the corners.
  w.BarCount2 = 1;
  if (const int i = FirstMeeting(low, c, 2.0 * a(c), 1, As); i != 0) {
    w.DiameterIndex2 = i;
    w.ProvidedArea = 2.0 * a(c) + a(i);
    w.ClearSpacing = (b - 3.0 * dc) / 2.0 - dc / 2.0 - d(i) / 2.0;
    w.Pattern = 2;
    list.push_back(w);
  }

  // Pattern 3: a middle pair.
  w.BarCount3 = 2;
  if (const int i = FirstMeeting(low, c, 2.0 * a(c), 2, As); i != 0) {
    w.DiameterIndex3 = i;
    w.ProvidedArea = 2.0 * a(c) + 2.0 * a(i);
    w.ClearSpacing = (b - 3.0 * dc) / 3.0 - dc / 2.0 - d(i) / 2.0;
    w.Pattern = 3;
    list.push_back(w);
  }

  // Pattern 4: a middle bar and a pair, the pair's size varying slowest.
  w.BarCount2 = 1;
  w.BarCount3 = 2;
  bool taken = false;
  for (int pair = low; pair <= c && !taken; ++pair) {
    for (int middle = low; middle <= pair; ++middle) {
      if (2.0 * a(c) + a(middle) + 2.0 * a(pair) < As) continue;
      w.DiameterIndex2 = middle;
      w.DiameterIndex3 = pair;
      w.ProvidedArea = 2.0 * a(c) + a(middle) + 2.0 * a(pair);
      w.ClearSpacing = (b - 3.0 * dc) / 4.0 - dc / 2.0 - d(pair) / 2.0;
      w.Pattern = 4;
      list.push_back(w);
      taken = true;
      break;
    }
  }

  // Patterns 5 and 6: the pair in a second layer.
  AppendAgain(list, 3, 5, [b, dc](const TBarChoice&) { return b - 4.0 * dc; });
  AppendAgain(list, 4, 6, [b, dc](const TBarChoice& c) { return (b - 3.0 * dc) / 2.0 - dc / 2.0 - d(c.DiameterIndex2) / 2.0; });

  const auto withSideBars = [h](TBarChoice choice) {
    if (h >= SideBarHeight - SideBarHeightRoundOff) {
      choice.SideDiameterIndex = SideBarIndex;
      choice.SideBarCount = 2;
    } else {
      choice.SideBarCount = 0;
    }
    return choice;
  };
  SortByProvidedArea(list);
  for (const TBarChoice& c2 : list) {
    int x = c2.DiameterIndex1;
    if (c2.Pattern == 2 || c2.Pattern == 4 || c2.Pattern == 6) x = c2.DiameterIndex2;
    else if (c2.Pattern == 3) x = c2.DiameterIndex3;
    if (1.5 * d(x) > c2.ClearSpacing || c2.ClearSpacing < MinClearSpacing) continue;
    if (fits && !fits(c2)) continue;
    return withSideBars(c2);
  }
  if (!manyBars) return {};
  const TBarChoice many = SelectManyBars(b, low, c, As, fits);
  return many.Pattern == 0 ? TBarChoice{} : withSideBars(many);
}

TBarChoice SelectColumnBars(int lengthUnit, int first, int last, double height, double width, double requiredArea,
                            const BarCover& cover) {
  if (first < 1 || last > BarDiameterCount) return {};
  const double As = requiredArea;
  const double w = ToCentimetres(lengthUnit, width);
  const double h = ToCentimetres(lengthUnit, height);
  for (int i = first; i <= last; ++i) {
    const double di = d(i);
    // The bars stand on the line ColumnBarCentre inside the outline and are spaced along it; the
    // pitch as the drawings' sections show them (without a cover on a line nearer the outline).
    const double inset = ColumnBarCentre(cover, di);
    const double barLine = w == 0.0 ? Pi * (h - 2.0 * inset) : 2.0 * (w + h) - 8.0 * inset;
    const double pitchLine =
        w == 0.0 ? Pi * ColumnPitchLine(h, cover, di) : 2.0 * (ColumnPitchLine(w, cover, di) + ColumnPitchLine(h, cover, di));
    const double barArea = Pi * di * di / 4.0;
    const double estimate = As / barArea;
    // An estimate beyond any bar run is refused before it is counted: the count must fit a run.
    if (!std::isfinite(estimate) || estimate > MaxBarsInRun) continue;
    long long n = static_cast<long long>(std::nearbyint(estimate));  // a half goes to the even count
    // The fewest bars a compressed member's pitch allows along the line of their centres.
    const long long fewest =
        std::max<long long>(MinPerimeterBars, static_cast<long long>(std::ceil(pitchLine / ColumnPitchAcross - 1e-9)));
    if (n < fewest) n = fewest;
    while (barArea * static_cast<double>(n) < As && n <= PerimeterCountLimit) ++n;
    if (n > MaxBarsInRun) continue;
    const double provided = barArea * static_cast<double>(n);
    const double spacing = barLine / static_cast<double>(n) - di;
    const bool spaced = spacing >= di && spacing >= UprightClearSpacing;
    const bool withinBound = As <= provided && provided <= PerimeterAreaBound * As;
    // Six bars of the smallest allowed size (more where the pitch asks) are the least a column
    // gets, whatever the area.
    const bool minimum = i == first && n == fewest && provided >= As;
    if (!spaced || !(withinBound || minimum)) continue;
    TBarChoice choice;
    choice.Pattern = 7;
    choice.DiameterIndex1 = i;
    choice.BarCount1 = static_cast<int>(n);
    choice.ProvidedArea = provided;
    choice.ClearSpacing = spacing;
    return choice;
  }
  return {};
}

std::array<std::vector<int>, 2> LayersOf(const TBarChoice& c) {
  const int c1 = c.DiameterIndex1, c2 = c.DiameterIndex2, c3 = c.DiameterIndex3;
  switch (c.Pattern) {
    case 1: return {{{c1, c1}, {}}};
    case 2: return {{{c1, c1, c2}, {}}};
    case 3: return {{{c1, c1, c3, c3}, {}}};
    case 4: return {{{c1, c1, c2, c3, c3}, {}}};
    case 5: return {{{c1, c1}, {c3, c3}}};
    case 6: return {{{c1, c1, c2}, {c3, c3}}};
    case ManyBarsPattern: {
      std::array<std::vector<int>, 2> layers{{{c1, c1}, {}}};
      layers[0].insert(layers[0].end(), static_cast<std::size_t>(std::max(c.BarCount2, 0)), c2);
      layers[1].assign(static_cast<std::size_t>(std::max(c.BarCount3, 0)), c3);
      return layers;
    }
    default: return {};
  }
}

double LayerClearSpacing(double width, double edge, int count, double largestDiameter) {
  if (count < 2) return width;
  return (width - 2.0 * edge) / static_cast<double>(count - 1) - largestDiameter;
}

double ColumnPitchLine(double face, const BarCover& cover, double largestDiameter) {
  return face - 2.0 * (cover.design > 0.0 ? ColumnBarCentre(cover, largestDiameter) : SectionBarInset);
}

double ColumnFaceClearSpacing(double face, int bars, double largestDiameter, const BarCover& cover, double sectionLargest) {
  if (bars < 2) return 0.0;
  return ColumnRowClearSpacing(face, std::vector<double>(static_cast<std::size_t>(bars), largestDiameter), cover,
                               sectionLargest);
}

std::vector<double> ColumnFaceRow(double corner, double middle, int middles) {
  std::vector<double> row(static_cast<std::size_t>(std::max(middles, 0)) + 2, middle);
  row.front() = row.back() = corner;
  return row;
}

double ColumnRowClearSpacing(double face, const std::vector<double>& row, const BarCover& cover, double sectionLargest) {
  if (row.size() < 2) return 0.0;
  const double largest = *std::max_element(row.begin(), row.end());
  const double edge = ColumnBarCentre(cover, std::max(largest, sectionLargest));
  const double pitch = (face - 2.0 * edge) / static_cast<double>(row.size() - 1);
  double clear = pitch;
  for (std::size_t k = 0; k + 1 < row.size(); ++k) clear = std::min(clear, pitch - (row[k] + row[k + 1]) / 2.0);
  return clear;
}

std::vector<double> ColumnFaceRowOf(const TBarChoice& c) {
  const double c1 = d(c.DiameterIndex1);
  switch (c.Pattern) {
    case 1: return {c1, c1};
    case 2: return {c1, d(c.DiameterIndex2), c1};
    case 3: return {c1, d(c.DiameterIndex3), d(c.DiameterIndex3), c1};
    case 4: return {c1, d(c.DiameterIndex3), d(c.DiameterIndex2), d(c.DiameterIndex3), c1};
    case ManyBarsPattern:
      // A column face's many middle bars stand in its one row; a second layer is a beam's.
      if (c.BarCount3 > 0) return {};
      return ColumnFaceRow(c1, c.BarCount2 > 0 ? d(c.DiameterIndex2) : 0.0, c.BarCount2);
    default: return {};
  }
}

void LayThirdBars(const TBarChoice& choice, int t, int s, TSpanThird& third) {
  assert(t >= 1 && t <= 3);
  const auto run = [&](int r, int layer, int placement, int bars, int index) {
    TBarRun& out = third.Runs[static_cast<std::size_t>(r)];
    out.Layer = static_cast<std::uint8_t>(layer);
    out.Placement = static_cast<std::uint8_t>(placement);
    out.BarCount = static_cast<std::uint8_t>(bars);
    out.DiameterIndex = static_cast<std::uint8_t>(index);
    out.StartSpan = static_cast<std::uint8_t>(s);
    out.StartFraction = (t - 1) / 3.0;
    out.EndSpan = static_cast<std::uint8_t>(s);
    out.EndFraction = t / 3.0;
  };
  if (choice.Pattern == ManyBarsPattern) {
    // The corner pair, the middle bars of the outer layer (one bar or several), the second layer.
    int r = 0;
    run(r++, 1, 1, 2, choice.DiameterIndex1);
    if (choice.BarCount2 > 0) run(r++, 1, choice.BarCount2 == 1 ? 2 : 3, choice.BarCount2, choice.DiameterIndex2);
    if (choice.BarCount3 > 0) run(r++, 2, 1, choice.BarCount3, choice.DiameterIndex3);
    third.Pattern = ManyBarsPattern;
    third.RunCount = static_cast<std::uint8_t>(r);
    return;
  }
  if (choice.Pattern < 1 || choice.Pattern > 7) return;
  struct RunShape {
    int layer, placement, bars, group;
  };
  // Runs of each pattern: layer, placement (1 corner pair, 2 middle bar, 3 middle pair, 11
  // perimeter), bars per section and the group whose diameter they take.
  static constexpr RunShape shapes[8][3] = {
      {},
      {{1, 1, 2, 1}},
      {{1, 1, 2, 1}, {1, 2, 1, 2}},
      {{1, 1, 2, 1}, {1, 3, 2, 3}},
      {{1, 1, 2, 1}, {1, 2, 1, 2}, {1, 3, 2, 3}},
      {{1, 1, 2, 1}, {2, 1, 2, 3}},
      {{1, 1, 2, 1}, {1, 2, 1, 2}, {2, 1, 2, 3}},
      {{1, 11, 0, 1}},
  };
  static constexpr int runCounts[8] = {0, 1, 2, 2, 3, 2, 3, 1};
  const int p = choice.Pattern;
  third.Pattern = static_cast<std::uint8_t>(p);
  third.RunCount = static_cast<std::uint8_t>(runCounts[p]);
  for (int r = 0; r < runCounts[p]; ++r) {
    const RunShape& shape = shapes[p][r];
    const int index = shape.group == 1 ? choice.DiameterIndex1 : shape.group == 2 ? choice.DiameterIndex2 : choice.DiameterIndex3;
    run(r, shape.layer, shape.placement, p == 7 ? choice.BarCount1 : shape.bars, index);
  }
}

}  // namespace quorvat
