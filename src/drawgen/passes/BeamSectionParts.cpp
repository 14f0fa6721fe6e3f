// The parts of a beam cross-section drawn inside and beside its stirrup: each bar group's dots
// with leaders, line, label and mark circle, the stirrup callout and the section title.
#include "drawgen/passes/BeamSectionParts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/DxfWriter.h"
#include "drawgen/DimensionWriter.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/Vectors.h"
#include "drawgen/passes/BarPlacing.h"
#include "core/BarRows.h"

namespace quorvat::drawgen {

namespace {

// A bar dot is a filled circle of 1 unit whatever the bar's diameter.
constexpr double DotOuter = 0.5;
constexpr double DotInner = 0.0;

// How far a callout's label clears a slab cut on the left (which stands 5 units out from the
// web), or the web itself when there is no slab, drawing units.
constexpr double ClearOfSlab = 7.0;
constexpr double ClearOfWeb = 2.0;
// How far the bottom middle bar's callout drops below the intermediate bars' when both exist.
constexpr double PairDrop = 5.0;
// The stirrup callout starts this far right of the stirrup, or further when the right slab's
// underside lies less than StirrupCalloutClearance above mid-depth.
constexpr double StirrupCalloutClearance = 4.0;
constexpr double StirrupCalloutNear = 1.0;
constexpr double StirrupCalloutFar = 6.0;
// Texts above and below the stirrup callout's line; the title above the section's top edge.
constexpr double StirrupTextOffset = 2.0;
constexpr double TitleRise = 15.0;

// The current section's stirrup corners, its first-layer bar points 20 mm inside them, and s,
// one millimetre at the section scale.
struct Frame {
  Point2 c1, c2, c3, c4;
  Point2 t1, t2, b1, b2;
  double xm = 0;
  double s = 0;
};

Frame CurrentFrame(const DrawingData& data) {
  Frame f;
  f.c1 = {data.BeamSectionX2[1], data.BeamSectionY2[1]};
  f.c2 = {data.BeamSectionX2[2], data.BeamSectionY2[2]};
  f.c3 = {data.BeamSectionX2[3], data.BeamSectionY2[3]};
  f.c4 = {data.BeamSectionX2[4], data.BeamSectionY2[4]};
  f.s = 1.0 / data.SectionScale;
  const double in = 20 * f.s;
  f.t1 = {f.c1.x + in, f.c1.y - in};
  f.t2 = {f.c2.x - in, f.c1.y - in};
  f.b1 = {f.c3.x + in, f.c3.y + in};
  f.b2 = {f.c4.x - in, f.c3.y + in};
  f.xm = (f.c1.x + f.c2.x) / 2;
  return f;
}

// Where a group's parts go: its bar points, each bar's leader (signed, up positive) or the two
// crossing lines of four side bars, the line at height lineY from fromX to toX, the circle's and
// the label's centres.
struct Layout {
  std::vector<Point2> bars;
  double leader = 0;
  bool crossing = false;
  double lineY = 0;
  double fromX = 0;
  double toX = 0;
  Point2 circle;
  Point2 label;
};

// The two bars of a row's intermediate pair, at the thirds between its corner bars, or at the
// quarters when a middle bar stands between them too.
std::vector<Point2> IntermediatePair(const Point2& left, const Point2& right, bool pair) {
  const double q = pair ? 4 : 3;
  return {{left.x + (right.x - left.x) / q, left.y}, {left.x + (q - 1) * (right.x - left.x) / q, left.y}};
}

// The layout of a group whose label is L characters long; false for side bars other than 2 or 4.
bool GroupLayout(BarGroup group, const Frame& f, double L, const BarGroupOptions& o, Layout& out) {
  const double s = f.s;
  switch (group) {
    case BarGroup::TopCorner: {
      const double yl = f.t1.y + 120 * s;
      out = {{f.t1, f.t2}, 120 * s, false, yl, f.t1.x + L + 5, f.t1.x, {f.t1.x + L + 7.5, yl},
             {f.t1.x + L / 2 + 2.5, f.t1.y + 160 * s}};
      return true;
    }
    case BarGroup::TopMiddle: {
      if (o.pair) {
        // Right of the section, clear of the intermediate pair's callout on the left.
        const double yl = f.t1.y + 60 * s;
        out = {{{f.xm, f.t1.y}}, 60 * s, false, yl, f.xm, f.c2.x + 1.2 * L + 7, {f.c2.x + 1.2 * L + 9.5, yl},
               {f.c2.x + 0.6 * L + 7, f.t1.y + 100 * s}};
      } else {
        const double yl = f.t1.y + 90 * s;
        out = {{{f.xm, f.t1.y}}, 90 * s, false, yl, f.xm, f.t1.x - 1.2 * L, {f.t1.x - 1.2 * L - 2.5, yl},
               {f.t1.x - 0.6 * L, f.t1.y + 120 * s}};
      }
      return true;
    }
    case BarGroup::TopSecondLayer: {
      const double p = o.slab != 0 ? ClearOfSlab : ClearOfWeb;
      const double y = f.c1.y - 60 * s;
      const double yl = f.c1.y - 100 * s;
      out = {{{f.t1.x, y}, {f.t2.x, y}}, -40 * s, false, yl, f.c1.x - p - 1.2 * L, f.t2.x,
             {f.c1.x - p - 1.2 * L - 2.5, yl}, {f.c1.x - p - 0.6 * L, y}};
      return true;
    }
    case BarGroup::TopIntermediate: {
      const std::vector<Point2> bars = IntermediatePair(f.t1, f.t2, o.pair);
      const double yl = f.t1.y + 80 * s;
      out = {bars, 80 * s, false, yl, bars[1].x, f.c1.x - 1.2 * L, {f.c1.x - 1.2 * L - 2.5, yl},
             {f.c1.x - 0.6 * L, f.t1.y + 120 * s}};
      return true;
    }
    case BarGroup::BottomCorner: {
      const double yl = f.b1.y - 140 * s;
      out = {{f.b1, f.b2}, -140 * s, false, yl, f.b1.x, f.c4.x + 2 * L, {f.c4.x + 2 * L + 2.5, yl},
             {f.c4.x + L, f.b1.y - 100 * s}};
      return true;
    }
    case BarGroup::BottomMiddle: {
      const double drop = o.pair ? PairDrop : 0;
      const double yl = f.b1.y - 100 * s - drop;
      out = {{{f.xm, f.b1.y}}, -(100 * s + drop), false, yl, f.c3.x - 1.5 * L, f.xm, {f.c3.x - 1.5 * L - 2.5, yl},
             {f.c3.x - 0.75 * L, f.b1.y - 60 * s - drop}};
      return true;
    }
    case BarGroup::BottomSecondLayer: {
      const double g = o.slab != 0 ? ClearOfSlab : ClearOfWeb;
      const double y = f.c3.y + 60 * s;
      const double yl = f.c3.y + 100 * s;
      out = {{{f.b1.x, y}, {f.b2.x, y}}, 40 * s, false, yl, f.c3.x - 1.2 * L - g, f.b2.x,
             {f.c3.x - 1.2 * L - g - 2.5, yl}, {f.c3.x - 0.6 * L - g, f.c3.y + 140 * s}};
      return true;
    }
    case BarGroup::BottomIntermediate: {
      const std::vector<Point2> bars = IntermediatePair(f.b1, f.b2, o.pair);
      const double yl = f.b1.y - 100 * s;
      out = {bars, -100 * s, false, yl, f.c3.x - 1.5 * L, bars[1].x, {f.c3.x - 1.5 * L - 2.5, yl},
             {f.c3.x - 0.75 * L, f.b1.y - 60 * s}};
      return true;
    }
    case BarGroup::Side: {
      if (o.sideCount == 2) {
        const double ys = f.t1.y - (f.t1.y - f.b1.y) / 2;
        const double yl = ys - 60 * s;
        out = {{{f.t1.x, ys}, {f.t2.x, ys}}, -60 * s, false, yl, f.c3.x - 2 - 1.5 * L, f.t2.x,
               {f.c3.x - 2 - 1.5 * L - 2.5, yl}, {f.c3.x - 2 - 0.75 * L, ys - 20 * s}};
        return true;
      }
      if (o.sideCount == 4) {
        const double r = (f.t1.y - f.b1.y) / 3;
        const double yl = (f.c1.y + f.c3.y) / 2;
        out = {{{f.t1.x, f.t1.y - r}, {f.t2.x, f.t1.y - r}, {f.t1.x, f.t1.y - 2 * r}, {f.t2.x, f.t1.y - 2 * r}},
               0, true, yl, (f.t1.x + f.t2.x) / 2, f.c1.x - 1.5 * L, {f.c1.x - 1.5 * L - 2.5, yl},
               {f.c1.x - 0.75 * L, yl + 40 * s}};
        return true;
      }
      return false;
    }
  }
  return false;
}

std::string GroupLabel(BarGroup group, int diameter, int sideCount) {
  const std::string d = std::to_string(diameter);
  switch (group) {
    case BarGroup::TopMiddle:
    case BarGroup::BottomMiddle:
      return "1/g" + d;
    case BarGroup::Side:
      return std::to_string(sideCount) + "/g" + d;
    default:
      return "2/g" + d;
  }
}

// Rows of a section's bars by the bar line's kind.
constexpr int TopRowKind = 1;
constexpr int SecondTopRowKind = 2;
constexpr int SecondBottomRowKind = 3;
constexpr int BottomRowKind = 4;
constexpr int SideBarsKind = 5;

// The callout levels: the first this far beyond the section's edge (or the bars' row for the rows
// inside it), the next ones one pitch further each; a level's label stands above its line and its
// mark circle on it, so that a pitch clears a circle (2 radii) and a label.
constexpr double FirstLevelGap = 4.0;
constexpr double InnerLevelGap = 3.0;
constexpr double LevelPitch = 6.0;
// The label's width per character (the text height 2.5 at the width factor of the drawing style),
// and the gaps between the section's side, the label and the circle.
constexpr double LabelCharWidth = 1.2;
constexpr double LabelGap = 1.0;
constexpr double LabelLift = 1.75;
// The title stands this far clear of the highest callout.
constexpr double TitleClearance = 3.0;

int LinesInRow(const SectionBarLines& bars, int row) {
  int n = 0;
  for (int i = 0; i < bars.Count; ++i) n += bars[i].Row == row ? 1 : 0;
  return n;
}

// The places of `n` bars spread evenly between two corner points (one bar in the middle), handed
// out from the outside in: the corners first, then the places next to them, so that a bar line of
// two takes a symmetric pair; a bar line of an odd count takes its odd bar from the middle.
class RowPlaces {
 public:
  RowPlaces(const Point2& left, const Point2& right, int n) {
    for (int i = 0; i < n; ++i) {
      const double t = n == 1 ? 0.5 : static_cast<double>(i) / (n - 1);
      places_.push_back({left.x + t * (right.x - left.x), left.y + t * (right.y - left.y)});
    }
    for (int i = 0, j = n - 1; i <= j; ++i, --j) {
      order_.push_back(i);
      if (i != j) order_.push_back(j);
    }
  }
  std::vector<Point2> Take(int count) {
    std::vector<Point2> out;
    if (count % 2 == 1 && !order_.empty()) {
      out.push_back(places_[static_cast<size_t>(order_.back())]);
      order_.pop_back();
      --count;
    }
    for (; count > 0 && !order_.empty(); --count) {
      out.push_back(places_[static_cast<size_t>(order_.front())]);
      order_.erase(order_.begin());
    }
    return out;
  }

 private:
  std::vector<Point2> places_;
  std::vector<int> order_;
};

// One callout: the line at `y` from `from` (x of the bar it leaves) out past the label to the mark
// circle, the label above the line next to the section's side at `edge`, leading left or right.
void BarLineCallout(DrawContext& context, const BarSlot& bars, double from, double y, double edge, bool left) {
  const std::string& text = context.data.LayerName[3];
  const std::string label = std::to_string(bars.Count) + "/g" + std::to_string(bars.Diameter);
  const double w = LabelCharWidth * static_cast<double>(label.size());
  const double d = left ? -1 : 1;
  const double labelMiddle = edge + d * (LabelGap + w / 2);
  const double circle = edge + d * (LabelGap + w + LabelGap + MarkCircleRadius);
  ViewDxfLine(context.file, text, from, y, circle - d * MarkCircleRadius, y);
  MarkCircle(context, text, bars.Mark, {circle, y});
  SectionText(context, text, label, {labelMiddle, y + LabelLift}, SectionTextHeight);
}

}  // namespace

int BottomRowBarCount(const BeamCutSection& section) {
  if (section.AllBars.Count == 0) {
    return section.BottomCornerBars.Count + section.BottomMiddleBar.Count + section.BottomIntermediateBars.Count;
  }
  int n = 0;
  for (int i = 0; i < section.AllBars.Count; ++i) {
    n += section.AllBars[i].Row == BottomRowKind ? section.AllBars[i].Bars.Count : 0;
  }
  return n;
}

double SectionCalloutsAbove(const BeamCutSection& section) {
  const int n = LinesInRow(section.AllBars, TopRowKind);
  return n == 0 ? 0 : FirstLevelGap + (n - 1) * LevelPitch + MarkCircleRadius;
}

double SectionCalloutsBelow(const BeamCutSection& section) {
  const int n = LinesInRow(section.AllBars, BottomRowKind);
  return n == 0 ? 0 : FirstLevelGap + (n - 1) * LevelPitch + MarkCircleRadius;
}

void DrawSectionBarLines(DrawContext& context, const BeamCutSection& section) {
  const DrawingData& data = context.data;
  const SectionBarLines& bars = section.AllBars;
  const Frame f = CurrentFrame(data);
  const std::string& text = data.LayerName[3];
  const double top = data.BeamSectionY[1];
  const double bottom = data.BeamSectionY[7];
  const double webLeft = data.BeamSectionX[1] - ClearOfWeb;
  const double webRight = data.BeamSectionX[2] + ClearOfWeb;
  const double slabLeft = data.BeamSectionX[1] - (section.LeftSlabThickness != 0 ? ClearOfSlab : ClearOfWeb);

  auto countIn = [&](int row) {
    int n = 0;
    for (int i = 0; i < bars.Count; ++i) n += bars[i].Row == row ? bars[i].Bars.Count : 0;
    return n;
  };
  // The rows where the job places them (the covers Arrange laid them by), else at the fixed
  // places inside the stirrup.
  Point2 t1 = f.t1, t2 = f.t2, b1 = f.b1, b2 = f.b2;
  double secondTopY = f.c1.y - 60 * f.s;
  double secondBottomY = f.c3.y + 60 * f.s;
  Point2 st1 = t1, st2 = t2, sb1 = b1, sb2 = b2;  // the second rows' outer places, x
  const SectionRows rows = BeamSectionRows(section);
  if (section.Placement.Given) {
    const double left = data.BeamSectionX[1];
    const double right = data.BeamSectionX[2];
    t1 = {left + rows.topInset * f.s, top - rows.top * f.s};
    t2 = {right - rows.topInset * f.s, t1.y};
    b1 = {left + rows.bottomInset * f.s, bottom + rows.bottom * f.s};
    b2 = {right - rows.bottomInset * f.s, b1.y};
    secondTopY = top - rows.secondTop * f.s;
    secondBottomY = bottom + rows.secondBottom * f.s;
    st1.x = left + rows.secondTopInset * f.s;
    st2.x = right - rows.secondTopInset * f.s;
    sb1.x = left + rows.secondBottomInset * f.s;
    sb2.x = right - rows.secondBottomInset * f.s;
  }
  // A newer job's rows stand as Arrange laid them, each bar at its place (a lap's two pieces
  // side by side), with a newer placement their corner bars against the stirrup's legs; an older
  // job's rows spread their bars evenly in the order of the job.
  const double sectionLeft = data.BeamSectionX[1];
  const double widthMm = (data.BeamSectionX[2] - sectionLeft) / f.s;
  std::array<std::vector<std::vector<double>>, 5> placed;
  for (const int row : {TopRowKind, SecondTopRowKind, SecondBottomRowKind, BottomRowKind}) {
    if (!RowPlaced(bars, row)) continue;
    const bool top = row == TopRowKind || row == SecondTopRowKind;
    placed[static_cast<std::size_t>(row)] =
        CornersAtSideInset(section.Placement) ? PlacedRowCentres(bars, row, widthMm, rows.side, true)
                                : PlacedRowCentres(bars, row, widthMm, ((top ? t1.x : b1.x) - sectionLeft) / f.s, false);
  }
  const auto placedDots = [&](int row, int i, double y, std::vector<Point2>& dots) {
    const auto& centres = placed[static_cast<std::size_t>(row)];
    if (centres.empty()) return false;
    for (const double x : centres[static_cast<std::size_t>(i)]) dots.push_back({sectionLeft + x * f.s, y});
    return true;
  };
  RowPlaces topRow(t1, t2, countIn(TopRowKind));
  RowPlaces bottomRow(b1, b2, countIn(BottomRowKind));
  RowPlaces secondTop({st1.x, secondTopY}, {st2.x, secondTopY}, countIn(SecondTopRowKind));
  RowPlaces secondBottom({sb1.x, secondBottomY}, {sb2.x, secondBottomY}, countIn(SecondBottomRowKind));

  // Side bars in pairs, one pair a level, each bar at the level and face the section placing gave
  // it (SideBarsOf: the levels spread evenly, in the elevation's order), a lap's two pieces a pair
  // there: over the depth as the elevation stands them where the job places the bars, against the
  // stirrup's legs as they are tied, else between the top and bottom rows. A line without its
  // places spreads its bars a pair a level in order.
  const auto placedSide = [](const RowBarLine& line) {
    return line.Row == SideBarsKind && line.Level > 0 && static_cast<int>(line.Places.size()) == line.Bars.Count;
  };
  int sideCount = 0;
  for (int i = 0; i < bars.Count; ++i) sideCount += bars[i].Row == SideBarsKind && !placedSide(bars[i]) ? bars[i].Bars.Count : 0;
  const int sidePairs = (sideCount + 1) / 2;
  double sideLeft = std::min(t1.x, b1.x);
  double sideRight = std::max(t2.x, b2.x);
  if (section.Placement.Given) {
    int side = 0;
    for (int i = 0; i < bars.Count; ++i) side = bars[i].Row == SideBarsKind ? std::max(side, bars[i].Bars.Diameter) : side;
    const double inward = (section.StirrupDiameter + side) / 2.0 * f.s;
    sideLeft = data.BeamSectionX2[1] + inward;
    sideRight = data.BeamSectionX2[2] - inward;
  }
  std::vector<Point2> sidePlaces;
  for (int p = 1; p <= sidePairs; ++p) {
    const double y = section.Placement.Given ? top - p * (top - bottom) / (sidePairs + 1)
                                             : t1.y - p * (t1.y - b1.y) / (sidePairs + 1);
    sidePlaces.push_back({sideLeft, y});
    sidePlaces.push_back({sideRight, y});
  }
  size_t nextSide = 0;
  std::vector<Point2> sideDots;  // the side bars placed at their levels so far

  int topLevel = 0;
  int bottomLevel = 0;
  int secondTopLevel = 0;
  int secondBottomLevel = 0;
  int sideLevel = 0;
  // Each line's bars and the level of its callout; those of the second rows and the side bars
  // all lead out to the left, where they must stand a level apart.
  struct Callout {
    const RowBarLine* line;
    std::vector<Point2> dots;
    double low, high, lowY, highY, y;
  };
  std::vector<Callout> callouts;
  for (int i = 0; i < bars.Count; ++i) {
    const RowBarLine& line = bars[i];
    std::vector<Point2> dots;
    switch (line.Row) {
      case TopRowKind:
        if (!placedDots(line.Row, i, t1.y, dots)) dots = topRow.Take(line.Bars.Count);
        break;
      case BottomRowKind:
        if (!placedDots(line.Row, i, b1.y, dots)) dots = bottomRow.Take(line.Bars.Count);
        break;
      case SecondTopRowKind:
        if (!placedDots(line.Row, i, secondTopY, dots)) dots = secondTop.Take(line.Bars.Count);
        break;
      case SecondBottomRowKind:
        if (!placedDots(line.Row, i, secondBottomY, dots)) dots = secondBottom.Take(line.Bars.Count);
        break;
      case SideBarsKind:
        if (placedSide(line)) {
          for (const int place : line.Places) {
            const double x = place < 0 ? sideRight : sideLeft;
            const double down = std::abs(place) * line.Level / section.Depth;  // of the depth
            double y = section.Placement.Given ? top - down * (top - bottom) : t1.y - down * (t1.y - b1.y);
            // Where a piece of its chain stands already (the lap), beside it below, touching.
            const auto taken = [&] {
              return std::any_of(sideDots.begin(), sideDots.end(),
                                 [&](const Point2& p) { return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6; });
            };
            while (taken()) y -= line.Bars.Diameter * f.s;
            sideDots.push_back({x, y});
            dots.push_back({x, y});
          }
          break;
        }
        for (int n = 0; n < line.Bars.Count && nextSide < sidePlaces.size(); ++n) {
          dots.push_back(sidePlaces[nextSide++]);
        }
        break;
      case RunOnBarsRow: {
        // At its own span's level, where it stands there.
        const double perMetre = 1000 * f.s;
        const double middle = (data.BeamSectionX[1] + data.BeamSectionX[2]) / 2;
        const double y = top - line.Level * perMetre;
        if (static_cast<int>(line.Places.size()) == line.Bars.Count) {
          // A newer job's bars at their places in their own span's row, among the other bars run
          // on at that level.
          std::vector<RowLine> row;
          std::size_t own = 0;
          for (int k = 0; k < bars.Count; ++k) {
            const RowBarLine& other = bars[k];
            if (other.Row != RunOnBarsRow || other.Level != line.Level || other.Reach != line.Reach) continue;
            if (static_cast<int>(other.Places.size()) != other.Bars.Count) continue;
            if (k == i) own = row.size();
            row.push_back({{other.Places.begin(), other.Places.end()}, static_cast<double>(other.Bars.Diameter)});
          }
          const std::vector<std::vector<double>> centres = RowCentres(2 * line.Reach * 1000, 0, row);
          for (const double x : centres[own]) dots.push_back({middle + (x / 1000 - line.Reach) * perMetre, y});
        } else {
          dots = RowPlaces({middle - line.Reach * perMetre, y}, {middle + line.Reach * perMetre, y}, line.Bars.Count)
                     .Take(line.Bars.Count);
        }
        break;
      }
      default: break;
    }
    if (dots.empty()) continue;
    for (const Point2& p : dots) SizedBarDot(context, p, line.Bars.Diameter);
    Callout c{&line, dots, dots.front().x, dots.front().x, dots.front().y, dots.front().y, 0};
    for (const Point2& p : dots) {
      c.low = std::min(c.low, p.x);
      c.high = std::max(c.high, p.x);
      c.lowY = std::min(c.lowY, p.y);
      c.highY = std::max(c.highY, p.y);
    }
    switch (line.Row) {
      case TopRowKind: c.y = top + FirstLevelGap + topLevel++ * LevelPitch; break;
      case BottomRowKind: c.y = bottom - FirstLevelGap - bottomLevel++ * LevelPitch; break;
      // Short leaders towards the middle of the section.
      case SecondTopRowKind: c.y = dots.front().y - InnerLevelGap - secondTopLevel++ * LevelPitch; break;
      case SecondBottomRowKind:
      case RunOnBarsRow: c.y = dots.front().y + InnerLevelGap + secondBottomLevel++ * LevelPitch; break;
      default: c.y = c.highY - sideLevel++ * LevelPitch; break;
    }
    callouts.push_back(c);
  }
  const auto outer = [](const Callout& c) { return c.line->Row == TopRowKind || c.line->Row == BottomRowKind; };
  // The callouts that lead out to the left, from the lowest up, spread a level apart.
  std::vector<Callout*> inner;
  for (Callout& c : callouts) {
    if (!outer(c)) inner.push_back(&c);
  }
  std::stable_sort(inner.begin(), inner.end(), [](const Callout* p, const Callout* q) { return p->y < q->y; });
  std::vector<double> levels, sizes(inner.size(), LevelPitch - TextGapInChain);
  for (const Callout* c : inner) levels.push_back(c->y);
  const std::vector<double> shifts = SpreadTextShifts(levels, sizes);
  for (size_t n = 0; n < inner.size(); ++n) inner[n]->y += shifts[n];
  // They keep a level from the outer rows' callouts that lead out to the left too: under the
  // lowest of the top row's, over the highest of the bottom row's (as far as the room allows).
  double ceiling = std::numeric_limits<double>::infinity(), floor = -ceiling;
  for (int n = 0, ups = 0, downs = 0; n < static_cast<int>(callouts.size()); ++n) {
    const Callout& c = callouts[static_cast<size_t>(n)];
    if (!outer(c)) continue;
    const bool up = c.line->Row == TopRowKind;
    if ((up ? ups++ : downs++) % 2 != 0) continue;
    if (up) ceiling = std::min(ceiling, c.y - LevelPitch);
    else floor = std::max(floor, c.y + LevelPitch);
  }
  for (size_t n = inner.size(); n-- > 0;) {
    inner[n]->y = std::min(inner[n]->y, n + 1 < inner.size() ? inner[n + 1]->y - LevelPitch : ceiling);
  }
  for (size_t n = 0; n < inner.size(); ++n) inner[n]->y = std::max(inner[n]->y, n > 0 ? inner[n - 1]->y + LevelPitch : floor);

  topLevel = bottomLevel = 0;
  for (const Callout& c : callouts) {
    const RowBarLine& line = *c.line;
    if (outer(c)) {
      // Leaders straight out of the section to the line's own level, alternately to the left and right.
      const bool up = line.Row == TopRowKind;
      const bool left = (up ? topLevel++ : bottomLevel++) % 2 == 0;
      for (const Point2& p : c.dots) ViewDxfLine(context.file, text, p.x, p.y, p.x, c.y);
      BarLineCallout(context, line.Bars, left ? c.high : c.low, c.y, left ? webLeft : webRight, left);
    } else if (line.Row == SideBarsKind) {
      // Side bars: the left bars joined, and the line out to the left from the highest pair, or from
      // a leader down or up to its level.
      if (c.highY != c.lowY) ViewDxfLine(context.file, text, c.low, c.highY, c.low, c.lowY);
      if (std::abs(c.y - c.highY) > 1e-9) ViewDxfLine(context.file, text, c.high, c.highY, c.high, c.y);
      BarLineCallout(context, line.Bars, c.high, c.y, slabLeft, true);
    } else {
      // Second rows: short leaders to the level, then out to the left.
      for (const Point2& p : c.dots) ViewDxfLine(context.file, text, p.x, p.y, p.x, c.y);
      BarLineCallout(context, line.Bars, c.high, c.y, slabLeft, true);
    }
  }
}

void SectionText(DrawContext& context, const std::string& layer, const std::string& text, const Point2& at,
                 double height) {
  const DrawingData& data = context.data;
  DxfText(context.file, layer, text, at.x, at.y, height, 0, data.StyleWidth[4], data.StyleName[2]);
}

void BarDot(DrawContext& context, const Point2& at) {
  DxfPolyline(context.file, context.data.LayerName[2], at.x, at.y, DotOuter, DotInner);
}

void SizedBarDot(DrawContext& context, const Point2& at, int diameter) {
  // A filled disc as large as the bar at the section scale.
  const double radius = diameter / 2.0 / context.data.SectionScale;
  DxfPolyline(context.file, context.data.LayerName[2], at.x, at.y, radius, 0);
}

void MarkCircle(DrawContext& context, const std::string& circleLayer, int mark, const Point2& at) {
  DxfCircle(context.file, circleLayer, at.x, at.y, MarkCircleRadius);
  SectionText(context, context.data.LayerName[3], std::to_string(mark), at, SectionTextHeight);
}

void DrawBarGroup(DrawContext& context, BarGroup group, int diameter, int mark, const BarGroupOptions& options) {
  const DrawingData& data = context.data;
  const std::string label = GroupLabel(group, diameter, options.sideCount);
  Layout layout;
  if (!GroupLayout(group, CurrentFrame(data), static_cast<double>(label.size()), options, layout)) return;
  const std::string& text = data.LayerName[3];
  for (const Point2& p : layout.bars) BarDot(context, p);
  if (layout.crossing) {
    // Upper left to lower right and lower left to upper right.
    const std::vector<Point2>& b = layout.bars;
    ViewDxfLine(context.file, text, b[0].x, b[0].y, b[3].x, b[3].y);
    ViewDxfLine(context.file, text, b[2].x, b[2].y, b[1].x, b[1].y);
  } else {
    for (const Point2& p : layout.bars) ViewDxfLine(context.file, text, p.x, p.y, p.x, p.y + layout.leader);
  }
  ViewDxfLine(context.file, text, layout.fromX, layout.lineY, layout.toX, layout.lineY);
  MarkCircle(context, context.data.LayerName[3], mark, layout.circle);
  SectionText(context, text, label, layout.label, SectionTextHeight);
}

void DrawBeamStirrupCallout(DrawContext& context, int diameter, int mark, int spacing, double clearance, int legs,
                            int innerMark) {
  const Frame f = CurrentFrame(context.data);
  const std::string& text = context.data.LayerName[3];
  const std::string t1 = "%%c" + std::to_string(diameter);
  const std::string t2 = "a" + std::to_string(spacing);
  const double L2 = static_cast<double>(t2.size());
  const double ym = (f.c2.y - f.c4.y) / 2 + f.c4.y;
  const double start = f.c2.x + (clearance > StirrupCalloutClearance ? StirrupCalloutNear : StirrupCalloutFar);
  ViewDxfLine(context.file, text, f.c2.x, ym, start + 2 * L2, ym);
  MarkCircle(context, context.data.LayerName[3], mark, {start + 2 * L2 + MarkCircleRadius, ym});
  SectionText(context, text, t1, {start + L2, ym + StirrupTextOffset}, SectionTextHeight);
  SectionText(context, text, t2, {start + L2, ym - StirrupTextOffset}, SectionTextHeight);
  if (legs <= 2) return;
  // Stirrups of more legs: how many under the spacing ("4 nhánh"), and the inner stirrup's or
  // link's mark in a circle after the stirrup's.
  // Its left end under the spacing's, clear of the section's side.
  const std::string t3 = std::to_string(legs) + " nha/snh";
  SectionText(context, text, t3, {start + LabelCharWidth * static_cast<double>(t3.size() - 2) / 2, ym - 3 * StirrupTextOffset},
              SectionTextHeight);
  const double inner = start + 2 * L2 + 3 * MarkCircleRadius;
  if (innerMark != 0) MarkCircle(context, context.data.LayerName[3], innerMark, {inner, ym});
}

double BeamSectionTitleRise(const DrawingData& data, double callouts) {
  // The scale under the title, both clear of the callouts above the section.
  const double scaleRise = callouts + TitleClearance + data.MarkTextHeight / 2;
  return std::max(TitleRise, scaleRise + data.MarkTextHeight / 2 + 1 + SectionTitleHeight / 2);
}

void DrawBeamSectionTitle(DrawContext& context, const std::string& name, double callouts) {
  const DrawingData& data = context.data;
  const double rise = BeamSectionTitleRise(data, callouts);
  const Point2 middle = {(data.BeamSectionX[1] + data.BeamSectionX[2]) / 2, data.BeamSectionY[1] + rise};
  SectionText(context, data.LayerName[5], "%%u" + name + "%%u", middle, SectionTitleHeight);
  ScaleMark(context.file, data, data.LayerName[5], middle.x,
            middle.y - SectionTitleHeight / 2 - 1 - data.MarkTextHeight / 2, data.MarkTextHeight, data.SectionScale);
}

}  // namespace quorvat::drawgen
