// A column's bar lines as its drawing shows them: the lines of its marks, their laps, their
// anchorage at the column's head and the links of its faces, decided with its bars.
#include "reinforcement/ColumnBarLines.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/BarSelection.h"
#include "reinforcement/ColumnTies.h"

namespace quorvat {

namespace {

// A column mark whose bars go round a circular section.
constexpr int CircularPlacement = 11;

// The bar diameter in millimetres of a table index; 0 for an index outside the table.
double DiameterMillimetres(int index) {
  if (index < 1 || index > BarDiameterCount) return 0.0;
  return BarDiameter(index) * 10.0;
}

struct ColumnEntry {
  TBarRun run;        // the ends of the bars
  int form = ColumnFaceRows;
  int kind = ColumnOuterRows;  // face rows: outer, inner, or the outer rows' middle bars
  int count = 0;      // the bars of the line, both faces together
  double diameter = 0.0;  // mm
  double lapBelow = 0.0, lapAbove = 0.0, stop = 0.0, leg = 0.0;  // metres
  int bend = 0;
  HeadHold hold = HeadHold::Through;
};

bool SameEnds(const TBarRun& a, const TBarRun& b) {
  return a.StartSpan == b.StartSpan && a.StartFraction == b.StartFraction && a.EndSpan == b.EndSpan &&
         a.EndFraction == b.EndFraction;
}

// The bar lines of a column from its marks, a group of marks with the same ends at a time. The
// drawing shows a section's two faces of each kind alike, so each pair of faces takes the
// larger count and the larger diameter of the two (faces 1 and 2 may differ in an asymmetric
// layout): what is drawn never falls short of either face. Corner bars count on every face
// they stand on. Where the middle bars of the elevation's sides are not of the corners'
// diameter, the corners make one line and those middle bars another, each at its own diameter.
// Faces 1 and 2 lie across the section's h, faces 3 and 4 across its b: in a column turned so
// that b lies in the drawing's plane, faces 3 and 4 are the elevation's sides.
std::vector<ColumnEntry> ColumnBarList(const TDetailingMember& member, const ColumnStance& stance) {
  std::vector<ColumnEntry> entries;
  const int marks = std::min<int>(member.MarkCount, MaxBarMarks);
  std::vector<bool> used(static_cast<std::size_t>(marks), false);
  for (int m = 0; m < marks; ++m) {
    const TBarRun& first = member.Marks[static_cast<std::size_t>(m)];
    if (used[static_cast<std::size_t>(m)]) continue;
    if (first.Layer == 1 && first.Placement == CircularPlacement) {
      used[static_cast<std::size_t>(m)] = true;
      ColumnEntry entry{first, ColumnAllRound, 0, first.BarCount, DiameterMillimetres(first.DiameterIndex)};
      entries.push_back(entry);
      continue;
    }
    if (first.Layer < 1 || first.Layer > 5 || first.Placement == CircularPlacement) continue;
    // Per layer (1, 2 of face 1; 3, 4 of face 2; 5 the second-axis faces): corner bars per face,
    // middle bars per face, and the largest diameter.
    int corners[6] = {}, middles[6] = {};
    double cornerDiameter[6] = {}, middleDiameter[6] = {};
    for (int k = m; k < marks; ++k) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(k)];
      if (used[static_cast<std::size_t>(k)] || !SameEnds(mark, first) || mark.Layer < 1 || mark.Layer > 5 ||
          mark.Placement == CircularPlacement)
        continue;
      used[static_cast<std::size_t>(k)] = true;
      const double d = DiameterMillimetres(mark.DiameterIndex);
      if (mark.Layer == 5) {
        middles[5] += mark.BarCount / 2;
        middleDiameter[5] = std::max(middleDiameter[5], d);
      } else if (mark.Placement == 1) {
        corners[mark.Layer] = 2;
        cornerDiameter[mark.Layer] = std::max(cornerDiameter[mark.Layer], d);
      } else if (mark.Placement == 2 || mark.Placement == 3) {
        middles[mark.Layer] += MarkBars(mark);
        middleDiameter[mark.Layer] = std::max(middleDiameter[mark.Layer], d);
      }
    }
    const int s = std::clamp<int>(first.StartSpan, 1, std::max<int>(1, static_cast<int>(stance.turned.size())));
    const bool turned = !stance.turned.empty() && stance.turned[static_cast<std::size_t>(s - 1)];
    const auto entry = [&first](int form, int kind, int count, double diameter) {
      ColumnEntry e;
      e.run = first;
      e.form = form;
      e.kind = kind;
      e.count = count;
      e.diameter = diameter;
      return e;
    };
    const double corner = std::max(cornerDiameter[1], cornerDiameter[3]);
    const bool anyCorner = corners[1] > 0 || corners[3] > 0;
    const int middles12 = std::max(middles[1], middles[3]);
    const double middle12 = std::max(middleDiameter[1], middleDiameter[3]);
    // The elevation's sides: faces 1 and 2, or in a turned column faces 3 and 4.
    const int sideMiddles = turned ? middles[5] : middles12;
    const double sideMiddle = sideMiddles > 0 ? (turned ? middleDiameter[5] : middle12) : 0.0;
    if (anyCorner && sideMiddles > 0 && sideMiddle != corner) {
      entries.push_back(entry(ColumnFaceRows, ColumnOuterRows, 4, corner));
      entries.push_back(entry(ColumnFaceRows, ColumnSideMiddles, 2 * sideMiddles, sideMiddle));
    } else if (anyCorner || sideMiddles > 0) {
      entries.push_back(entry(ColumnFaceRows, ColumnOuterRows, 2 * ((anyCorner ? 2 : 0) + sideMiddles),
                              std::max(corner, sideMiddle)));
    }
    const int inner = std::max(corners[2] + middles[2], corners[4] + middles[4]);
    if (inner > 0) {
      entries.push_back(entry(ColumnFaceRows, ColumnInnerRows, 2 * inner,
                              std::max({cornerDiameter[2], cornerDiameter[4], middleDiameter[2], middleDiameter[4]})));
    }
    // The faces across the drawing's plane: their middle bars between the corners.
    const int acrossMiddles = turned ? middles12 : middles[5];
    if (acrossMiddles > 0) {
      entries.push_back(entry(ColumnAcrossFaces, 0, 2 * acrossMiddles, turned ? middle12 : middleDiameter[5]));
    }
  }
  return entries;
}

// How far inside a column's faces the centres of its outer bars stand, `diameter` mm the largest
// (in the unit of `unitsPerMetre`): where the drawings place them by the covers of its design and
// the code's least concrete (`covers` in the model's unit, `modelPerMetre` of it to the metre;
// BarPlacement.h), or the fixed
// inset without them.
double ColumnInset(const std::optional<MemberCovers>& covers, double modelPerMetre, double diameter,
                   double unitsPerMetre) {
  if (!covers) return ColumnHeadCover * unitsPerMetre;
  return OuterRowCentre(covers->Top().Scaled(1.0 / modelPerMetre), diameter / 1000.0) * unitsPerMetre;
}

// Every lap is the tension lap of the larger of the two bars lapped (a column's bars can be
// pulled by wind as a beam's are): the lap above a line with the largest line of its row that
// starts in the segment above (with itself where none does), the lap below with the largest
// under it (the starter bars of the foundation under the first segment: a lap of its own
// diameter). The corners and the middle bars of the outer rows are one row. At
// the column line's head the bars stop the cover below its top and are anchored as
// AnchorAtHead finds for the bar of the line farthest from the column's centre.
void AddLapsAndHead(const TDetailingMember& member, const ColumnStance& stance, const LapMaterials* materials,
                    const std::optional<MemberCovers>& covers, std::vector<ColumnEntry>& entries, double unitsPerMetre) {
  const int top = member.SpanCount;
  const auto row = [](const ColumnEntry& e) {
    return e.form == ColumnFaceRows && e.kind == ColumnSideMiddles ? ColumnOuterRows : e.kind;
  };
  const auto sameLine = [&row](const ColumnEntry& a, const ColumnEntry& b) { return a.form == b.form && row(a) == row(b); };
  // The bars at the head stand where the top segment's sections place them: by its largest bar.
  double largestAtHead = 0.0;
  for (const ColumnEntry& e : entries) {
    if (e.run.EndSpan >= top) largestAtHead = std::max(largestAtHead, e.diameter);
  }
  const double headInset = ColumnInset(covers, unitsPerMetre, largestAtHead, unitsPerMetre);
  for (ColumnEntry& e : entries) {
    if (e.diameter <= 0) continue;
    if (e.run.EndSpan < top) {
      double above = 0.0;
      for (const ColumnEntry& other : entries) {
        if (sameLine(other, e) && other.run.StartSpan == e.run.EndSpan + 1) above = std::max(above, other.diameter);
      }
      if (above <= 0.0) above = e.diameter;
      e.lapAbove = LapLength(e.diameter, above, materials);
    }
    double below = 0.0;
    for (const ColumnEntry& other : entries) {
      if (sameLine(other, e) && other.run.EndSpan + 1 == e.run.StartSpan) below = std::max(below, other.diameter);
    }
    if (below <= 0.0) below = e.diameter;
    e.lapBelow = LapLength(e.diameter, below, materials);
    if (e.run.EndSpan >= top && e.run.EndFraction >= 1.0 - 1e-9 && top >= 1 &&
        static_cast<int>(stance.depth.size()) >= top) {
      const std::size_t s = static_cast<std::size_t>(top - 1);
      const ColumnBarReach reach =
          BarReach(e.form, stance.depth[s], stance.width[s], e.count / 2, headInset);
      const HeadAnchorage head = AnchorAtHead(stance, member, reach.inPlane, reach.across, e.diameter,
                                              AnchorageLength(e.diameter, BarStress::Tension, materials), unitsPerMetre);
      e.hold = head.hold;
      e.stop = head.stop;
      e.leg = head.leg;
      e.bend = head.bend;
    }
  }
}

}  // namespace

std::vector<TDecidedColumnLine> DecideColumnLines(const TDetailingMember& column, const ColumnStance& stance,
                                                  const LapMaterials* materials,
                                                  const std::optional<MemberCovers>& covers, double unitsPerMetre) {
  std::vector<ColumnEntry> entries = ColumnBarList(column, stance);
  AddLapsAndHead(column, stance, materials, covers, entries, unitsPerMetre);
  std::vector<TDecidedColumnLine> lines;
  for (const ColumnEntry& e : entries) {
    lines.push_back({e.form, e.kind, e.count, e.diameter, e.run.StartSpan, e.run.StartFraction, e.run.EndSpan,
                     e.run.EndFraction, e.lapBelow, e.lapAbove, e.stop, e.leg, e.bend,
                     e.hold == HeadHold::ColumnHead});
  }
  return lines;
}

std::vector<TDecidedTieLinks> ColumnTieLinks(const TDetailingMember& column, const ColumnStance& stance,
                                             const std::optional<MemberCovers>& covers, double unitsPerMetre) {
  std::vector<TDecidedTieLinks> links;
  const std::vector<ColumnEntry> entries = ColumnBarList(column, stance);
  const int segments = std::min<int>(column.SpanCount, static_cast<int>(stance.depth.size()));
  for (int s = 1; s <= segments; ++s) {
    const double depth = stance.depth[static_cast<std::size_t>(s - 1)] / unitsPerMetre * 1000;
    const double width = stance.width[static_cast<std::size_t>(s - 1)] / unitsPerMetre * 1000;
    if (depth <= 0 || width <= 0) continue;  // a circle's tie holds its bars all round
    int sides = 0, sideMiddles = 0, across = 0;
    double largest = 0.0;
    for (const ColumnEntry& e : entries) {
      if (e.run.StartSpan > s || e.run.EndSpan < s) continue;
      largest = std::max(largest, e.diameter);
      if (e.form == ColumnFaceRows && e.kind == ColumnOuterRows) sides = std::max(sides, e.count / 2);
      if (e.form == ColumnFaceRows && e.kind == ColumnSideMiddles) sideMiddles = std::max(sideMiddles, e.count / 2);
      if (e.form == ColumnAcrossFaces) across = std::max(across, e.count / 2);
    }
    sides += sideMiddles;  // the corners' line then holds the corners alone
    if (across > 0) across += 2;  // the corner bars of the sides stand on these faces too
    const double inset = ColumnInset(covers, unitsPerMetre, largest, 1000.0);
    for (const auto& [faces, face, bars] : {std::tuple{1, width, sides}, std::tuple{2, depth, across}}) {
      if (bars < 3) continue;
      std::vector<int> held = BarsHeldByLinks(face, bars, LayerClearSpacing(face, inset, bars, 0.0));
      if (!held.empty()) links.push_back({s, faces, bars, std::move(held)});
    }
  }
  return links;
}


}  // namespace quorvat
