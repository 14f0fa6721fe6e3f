// The rows of a member's bar list from its pieces: equal pieces merged into one row, the rows
// numbered on from the end of the list, and each piece's mark taken from the row it ended in.
// One rule for the bar lists of beams and columns.
#pragma once

#include <algorithm>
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

// Whether two pieces are one piece for the site: the same diameter and cut length (within
// `tolerance`), the same cranks, and bent alike. A row's sketch shows its first piece, so pieces
// whose legs differ, or hang down from a top bar where the other's rise from a bottom bar, keep rows
// of their own; a piece whose legs are the other's turned end for end (the same leg at the other
// end of an uncranked bar) is the same piece. Stirrups and ties of one length but other sides
// differ too.
inline bool SamePiece(const BarListRow& a, const BarListRow& b, double tolerance) {
  if (a.Diameter != b.Diameter || a.Crank != b.Crank || a.Cranks != b.Cranks) return false;
  if (std::abs(a.TotalLength - b.TotalLength) > tolerance) return false;
  const auto near = [&](double x, double y) { return std::abs(x - y) <= std::max(tolerance, 1e-9); };
  const bool bar = a.Shape >= 1 && a.Shape <= 5;
  if (bar != (b.Shape >= 1 && b.Shape <= 5)) return false;
  if (!bar) {
    return a.Shape == b.Shape && near(a.RunLength, b.RunLength) && near(a.StirrupWidth, b.StirrupWidth) &&
           near(a.StartLeg, b.StartLeg) && near(a.EndLeg, b.EndLeg);
  }
  const bool aLegs = a.StartLeg != 0 || a.EndLeg != 0;
  const bool bLegs = b.StartLeg != 0 || b.EndLeg != 0;
  if (aLegs != bLegs) return false;
  if (!aLegs) return true;
  // Legs hang down from shapes 1 and 2 and rise from the straight shapes.
  const bool aDown = a.Shape <= 2;
  if (aDown != (b.Shape <= 2)) return false;
  if (near(a.StartLeg, b.StartLeg) && near(a.EndLeg, b.EndLeg)) return true;
  return a.Cranks.empty() && a.Crank == 0 && near(a.StartLeg, b.EndLeg) && near(a.EndLeg, b.StartLeg);
}

// Merges equal pieces of one group: a later piece that is the same piece (`SamePiece`) adds its
// count to the earlier row and records that it ended there. A merged piece takes no further part,
// so nothing merges into a row that is gone.
inline void Merge(std::vector<Piece>& pieces, double tolerance) {
  for (size_t i = 0; i < pieces.size(); ++i) pieces[i].into = i;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].into != i) continue;
    for (size_t j = i + 1; j < pieces.size(); ++j) {
      if (pieces[j].into != j) continue;
      const BarListRow& later = pieces[j].row;
      if (SamePiece(pieces[i].row, later, tolerance)) {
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
