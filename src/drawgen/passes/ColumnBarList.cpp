// The bar list of one column: the cut length of every bar piece (its segment and its laps) and
// tie piece, equal pieces merged into numbered rows, and each row's number written back into its
// lines as their mark.
#include "drawgen/passes/ColumnBarList.h"

#include <cassert>
#include <cmath>
#include <numbers>
#include <vector>

#include "drawgen/NumberList.h"
#include "drawgen/passes/BarListRows.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/ColumnBars.h"

namespace quorvat::drawgen {

BarListRow ColumnBarPiece(const cot_l_t& column, int line, int number) {
  const BarLine& bar = column.Bars[line];
  BarListRow row;
  row.Mark = number;
  row.Diameter = bar.Diameter;
  row.Count = bar.Count;
  row.LineForm = bar.LineForm;
  const int s = bar.StartSpan;
  const double segment = std::hypot(column.EndX[s] - column.StartX[s], column.EndY[s] - column.StartY[s]);
  if (bar.LineForm == AcrossFacesForm) {
    row.Shape = 3;
  } else if (bar.LineForm == AllRoundForm) {
    row.Shape = 1;
  } else if (bar.LineForm == TwoFacesForm && bar.Kind >= OuterRow && bar.Kind <= CentreLine) {
    row.Shape = bar.Kind;
  } else if (bar.LineForm == TwoFacesForm && bar.Kind == SideMiddles) {
    row.Shape = OuterRow;  // the outer rows' bars, of their own diameter
  } else {
    return row;
  }
  if (bar.LapsGiven) {
    // The bar runs from its segment's foot up through the lap above; at the column's head it
    // stops below the top, and a leg is bent into the beam or the column's head there.
    if (StoppedAtHead(column, line)) {
      if (bar.HeadLeg > 0) row.Shape = 1;
      row.RunLength = segment - bar.HeadStop;
      row.EndLeg = bar.HeadLeg;
      row.TotalLength = row.RunLength + row.EndLeg;
      return row;
    }
    row.TotalLength = segment + (bar.EndSpan < column.SegmentCount ? bar.LapAbove : 0.0);
    row.RunLength = row.TotalLength;
    return row;
  }
  const double lap = LapDiameters * bar.Diameter / 1000;
  int laps = 0;
  if (bar.LineForm == AllRoundForm) {
    laps = 1;
  } else if (bar.Kind == OuterRow || bar.Kind == SideMiddles) {
    // The top storey's bars lap with nothing above.
    laps = s == column.SegmentCount ? 0 : 1;
  } else {
    laps = (bar.SkipLapBelow == 0 ? 1 : 0) + (bar.SkipLapMarks == 0 ? 1 : 0);
  }
  row.TotalLength = segment + laps * lap;
  row.RunLength = row.TotalLength;
  return row;
}

BarListRow ColumnTiePiece(const cot_l_t& column, int line, int number) {
  const BarLine& tie = column.Stirrups[line];
  assert(tie.Spacing > 0);
  const int j = tie.StartSpan;
  BarListRow row;
  row.Mark = number;
  row.Diameter = tie.StirrupDiameter();
  row.Count = RoundHalfEven((tie.EndPos - tie.StartPos) * 1000 / tie.Spacing);
  row.StartLeg = StirrupHookAllowance(row.Diameter);
  // Cut to its line round the bars as laid (at the fixed cover in an older job).
  const double inset = ColumnTieInset(column, j, row.Diameter, TieCover / 2);
  row.RunLength = column.Depth[j] - 2 * inset;
  if (column.Width[j] != 0) {
    row.Shape = ShapeClosedStirrup;
    row.StirrupWidth = column.Width[j] - 2 * inset;
    row.TotalLength = (2000 * (row.RunLength + row.StirrupWidth) + row.StartLeg) / 1000;
  } else {
    row.Shape = ShapeCircularTie;
    row.TotalLength = std::numbers::pi * row.RunLength;
  }
  return row;
}

double ColumnLinkLength(double across, int diameter, double inset) {
  return across - 2 * inset + StirrupHookAllowance(diameter) / 1000;
}

BarListRow ColumnLinkPiece(const cot_l_t& column, int line, const TieLinkLine& links, int number) {
  const BarLine& tie = column.Stirrups[line];
  assert(tie.Spacing > 0);
  const int j = tie.StartSpan;
  const double across = links.Faces == 1 ? column.Depth[j] : column.Width[j];
  BarListRow row;
  row.Mark = number;
  row.Shape = ShapeTieLink;
  row.Diameter = tie.StirrupDiameter();
  row.Count = RoundHalfEven((tie.EndPos - tie.StartPos) * 1000 / tie.Spacing) * static_cast<int32_t>(links.Held.size());
  row.StartLeg = StirrupHookAllowance(row.Diameter);
  const double inset = ColumnTieInset(column, j, row.Diameter, TieCover / 2);
  row.RunLength = across - 2 * inset;
  row.TotalLength = ColumnLinkLength(across, row.Diameter, inset);
  return row;
}

int32_t ColumnLinkMark(const cot_l_t& column, int diameter, double across, double inset) {
  // The same length reached by the section's sums and the segment's differs in the last bits.
  constexpr double SameLength = 1e-9;
  const double length = ColumnLinkLength(across, diameter, inset);
  for (int r = 1; r <= column.BarListCount; ++r) {
    const BarListRow& row = column.BarList[r];
    if (row.Shape == ShapeTieLink && row.Diameter == diameter && std::abs(row.TotalLength - length) <= SameLength) {
      return row.Mark;
    }
  }
  return 0;
}

namespace {

// The link lines of stirrup line t's segment that hold a bar.
template <typename Visit>
void ForLinksOfTie(const cot_l_t& c, int t, const Visit& visit) {
  for (const TieLinkLine& links : c.TieLinks) {
    if (links.Segment == c.Stirrups[t].StartSpan && !links.Held.empty()) visit(links);
  }
}

}  // namespace

void BuildColumnBarList(DrawingData& data, int column) {
  cot_l_t& c = data.Columns[column];
  assert(c.BarCount + c.StirrupCount + ColumnLinkPieces(c) <= MaxBarListRows);

  std::vector<Piece> bars;
  for (int k = 1; k <= c.BarCount; ++k) bars.push_back({ColumnBarPiece(c, k, c.Bars[k].Number), 0});
  std::vector<Piece> ties;
  for (int t = 1; t <= c.StirrupCount; ++t) ties.push_back({ColumnTiePiece(c, t, c.Stirrups[t].Number), 0});
  std::vector<Piece> links;
  for (int t = 1; t <= c.StirrupCount; ++t) {
    ForLinksOfTie(c, t, [&](const TieLinkLine& l) { links.push_back({ColumnLinkPiece(c, t, l, 0), 0}); });
  }

  // Ties of one column repeat the same sum of the same segment sizes, so equal ones are equal exactly.
  Merge(bars, ColumnBarLengthTolerance);
  Merge(ties, 0);
  Merge(links, 0);

  // The marks come from the merge: a piece merged within the tolerance names the row it joined.
  c.BarListCount = 0;
  const std::vector<int32_t> barMarks = AppendRows(c, bars);
  const std::vector<int32_t> tieMarks = AppendRows(c, ties);
  AppendRows(c, links);  // the sections find their links' row by its diameter and length
  for (int k = 1; k <= c.BarCount; ++k) c.Bars[k].Number = barMarks[static_cast<size_t>(k - 1)];
  for (int t = 1; t <= c.StirrupCount; ++t) c.Stirrups[t].Number = tieMarks[static_cast<size_t>(t - 1)];
}

}  // namespace quorvat::drawgen
