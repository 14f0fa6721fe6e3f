// The combined drawing's one bar list for all beams and columns.
#include "drawgen/passes/CombinedBarList.h"

#include <cassert>
#include <cstdint>
#include <string>
#include <vector>

#include "drawgen/DrawingLimits.h"
#include "drawgen/passes/BarListRows.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/ColumnBarList.h"
#include "drawgen/passes/ColumnBars.h"

namespace quorvat::drawgen {

namespace {

// Only pieces of exactly the same length share a row of the combined list.
constexpr double ExactLength = 0;

// The combined list seen as a member's list, so that its rows are appended by the same rule.
struct CombinedList {
  int32_t& BarListCount;
  FixedTable<BarListRow, MaxScheduleRows>& BarList;
};

std::vector<BarListRow> BeamPieces(const dam_l_t& b) {
  std::vector<BarListRow> pieces;
  for (int k = 1; k <= b.BarCount; ++k) pieces.push_back(BeamBarPiece(b, b.Bars[k], k));
  for (int t = 1; t <= b.StirrupCount; ++t) pieces.push_back(BeamStirrupPiece(b, b.Stirrups[t], b.BarCount + t));
  for (int t = 1; t <= b.StirrupCount; ++t) {
    if (b.Stirrups[t].Legs > 2) pieces.push_back(BeamInnerStirrupPiece(b, b.Stirrups[t], 0));
  }
  return pieces;
}

std::vector<BarListRow> ColumnPieces(const cot_l_t& c) {
  std::vector<BarListRow> pieces;
  for (int k = 1; k <= c.BarCount; ++k) pieces.push_back(CombinedColumnBarPiece(c, k, c.Bars[k].Number));
  for (int t = 1; t <= c.StirrupCount; ++t) pieces.push_back(ColumnTiePiece(c, t, c.Stirrups[t].Number));
  return pieces;
}

// Appends the pieces of members 1..count to `pieces`, each member's pieces also into its own list
// (bars at k, stirrups at BarCount + t) with its BarListCount at the position that its last piece
// takes in the combined list (whose rows ahead of them `pieces` already holds).
template <typename MemberTable, typename PiecesOf>
void GatherPieces(MemberTable& members, int count, const PiecesOf& piecesOf, std::vector<Piece>& pieces) {
  for (int i = 1; i <= count; ++i) {
    auto& member = members[i];
    const std::vector<BarListRow> own = piecesOf(member);
    for (size_t n = 0; n < own.size(); ++n) {
      member.BarList[static_cast<int>(n) + 1] = own[n];
      pieces.push_back({own[n], 0});
    }
    member.BarListCount = static_cast<int>(pieces.size());
  }
}

// Every line of members 1..count takes the mark of its piece, the pieces in the order gathered
// from marks[first] on.
template <typename MemberTable>
void WriteMarks(MemberTable& members, int count, const std::vector<int32_t>& marks, size_t first) {
  size_t n = first;
  for (int i = 1; i <= count; ++i) {
    auto& member = members[i];
    for (int k = 1; k <= member.BarCount; ++k) member.Bars[k].Number = marks[n++];
    for (int t = 1; t <= member.StirrupCount; ++t) member.Stirrups[t].Number = marks[n++];
    for (int t = 1; t <= member.StirrupCount; ++t) {
      if (member.Stirrups[t].Legs > 2) member.Stirrups[t].InnerNumber = marks[n++];
    }
  }
}

}  // namespace

BarListRow CombinedColumnBarPiece(const cot_l_t& column, int line, int number) {
  BarListRow row = ColumnBarPiece(column, line, number);
  const BarLine& bar = column.Bars[line];
  if (bar.StartSpan != column.SegmentCount) return row;
  if (bar.LineForm == AllRoundForm) {
    row.TotalLength -= CombinedTopBarShortening;
  } else if (bar.LineForm == TwoFacesForm && (bar.Kind == OuterRow || bar.Kind == SideMiddles)) {
    // The column list has left the lap out already; the shortening is taken off the lapped length.
    const double lap = LapDiameters * bar.Diameter / 1000;
    row.TotalLength = (row.TotalLength + lap) - (lap + CombinedTopBarShortening);
  } else {
    return row;
  }
  row.RunLength = row.TotalLength;
  return row;
}

void BuildCombinedBarList(DrawContext& context) {
  DrawingData& data = context.data;
  CombinedList list{data.CombinedRowCount, data.ScheduleRows};

  std::vector<Piece> beamPieces;
  GatherPieces(data.Beams, data.BeamCount, BeamPieces, beamPieces);
  assert(beamPieces.size() <= static_cast<size_t>(MaxScheduleRows) && "the job check keeps the beam pieces within the list");
  Merge(beamPieces, ExactLength);
  data.CombinedRowCount = 0;
  WriteMarks(data.Beams, data.BeamCount, AppendRows(list, beamPieces), 0);

  // The beam rows are distinct, so they keep their places and marks; a column piece equal to one
  // of them adds to its count.
  const int beamRows = data.CombinedRowCount;
  std::vector<Piece> pieces;
  for (int r = 1; r <= beamRows; ++r) pieces.push_back({data.ScheduleRows[r], 0});
  GatherPieces(data.Columns, data.ColumnCount, ColumnPieces, pieces);
  if (pieces.size() > static_cast<size_t>(MaxScheduleRows)) {
    context.Stop("Bản vẽ gộp: " + std::to_string(beamRows) + " dòng thép của các dầm và " +
                 std::to_string(pieces.size() - static_cast<size_t>(beamRows)) +
                 " dòng thép và cốt đai của các cột vượt quá giới hạn " + std::to_string(MaxScheduleRows) +
                 " dòng của bảng thống kê thép; không có bản vẽ nào được ghi.");
  }
  Merge(pieces, ExactLength);
  data.CombinedRowCount = 0;
  WriteMarks(data.Columns, data.ColumnCount, AppendRows(list, pieces), static_cast<size_t>(beamRows));
}

}  // namespace quorvat::drawgen
