// The rows of a member's bar list from its pieces: equal pieces merged into one row, the rows
// numbered on from the end of the list, and each piece's mark taken from the row it ended in.
// One rule for the bar lists of beams and columns.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "drawgen/CutRecords.h"

namespace quorvat::drawgen {

// One piece before merging, and the index (into the same group) of the piece whose row it ends in.
struct Piece {
  BarListRow row;
  size_t into = 0;
};

// Merges equal pieces of one group: a later piece of the same diameter and a length within
// `tolerance` adds its count to the earlier row and records that it ended there. A merged piece
// takes no further part, so nothing merges into a row that is gone.
inline void Merge(std::vector<Piece>& pieces, double tolerance) {
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i].into = i;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].into != i) continue;
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (pieces[j].into != j) continue;
      const BarListRow& later = pieces[j].row;
      if (later.Diameter == pieces[i].row.Diameter && later.Crank == pieces[i].row.Crank && later.Cranks == pieces[i].row.Cranks &&
          std::abs(later.TotalLength - pieces[i].row.TotalLength) <= tolerance) {
        pieces[i].row.Count += later.Count;
        pieces[j].into = i;
      }
    }
  }
}

// Appends the rows that remain to the member's list, numbered on from its end, and hands back
// each piece's mark.
template <typename Member>
std::vector<int32_t> AppendRows(Member& member, const std::vector<Piece>& pieces) {
  std::vector<int32_t> marks(pieces.size(), 0);
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].into != i) continue;
    const int32_t mark = ++member.BarListCount;
    member.BarList[mark] = pieces[i].row;
    member.BarList[mark].Mark = mark;
    marks[i] = mark;
  }
  for (size_t i = 0; i < pieces.size(); ++i) marks[i] = marks[pieces[i].into];
  return marks;
}

}  // namespace quorvat::drawgen
