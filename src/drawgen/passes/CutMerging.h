// Finding the distinct sections among the cuts of members: equal cut records merged, the
// duplicates dropped, and every cut numbered by the section it shows. One rule for beam and
// column cuts, for one member or for all members of the combined drawing.
#pragma once

#include <cassert>
#include <utility>

#include "drawgen/CutRecords.h"
#include "drawgen/MemberRecords.h"

namespace quorvat::drawgen {

// Fills zone entries 1..`count` of a cut's working record from the member's stirrup lines, each
// from `position`(span or segment, distance) to `position` of its end, and returns the stirrup of
// the zone the cut at `at` lies in (start included, end excluded; a later zone wins; zone 1 when it
// lies in none; all zero without stirrup lines), its ends left 0.
template <typename LineTable, typename ZoneTable, typename Position>
StirrupZone CutStirrup(const LineTable& lines, int count, double at, ZoneTable& zones, const Position& position) {
  int chosen = 1;
  for (int k = 1; k <= count; ++k) {
    const BarLine& line = lines[k];
    StirrupZone& zone = zones[k];
    zone = {line.Number, line.StirrupDiameter(), position(line.StartSpan, line.StartPos),
            position(line.EndSpan, line.EndPos), line.Spacing, line.Legs, line.InnerNumber};
    if (zone.Start <= at && at < zone.End) chosen = k;
  }
  if (count == 0) return {};
  return {zones[chosen].Number, zones[chosen].Diameter, 0, 0, zones[chosen].Spacing, zones[chosen].Legs,
          zones[chosen].InnerNumber};
}

// Cuts 1..`count` of `cuts` (each with a `Number`) and their working records (each with a
// `Number` and a `Duplicate` flag, `Number` being the cut's own running number on entry);
// `equal` tells whether two records show the same section.
//
// Every cut takes the number of the first earlier cut it equals, the duplicates are removed from
// `records` in place (the records left are the first cut of every class, in cut order; records
// beyond them keep stale contents), the distinct sections are numbered 1, 2, 3 ... in the order in
// which they first occur and every cut carries the number of the section it shows. Returns the
// number of distinct sections.
template <typename CutTable, typename RecordTable, typename Equal>
int MergeCuts(CutTable& cuts, RecordTable& records, int count, const Equal& equal) {
  for (int j = 1; j <= count; ++j) {
    records[j].Duplicate = false;
    for (int i = 1; i < j; ++i) {
      if (!records[i].Duplicate && equal(records[j], records[i])) {
        records[j].Duplicate = true;
        cuts[j].Number = cuts[i].Number;
        break;
      }
    }
  }

  // One stable pass keeps the first cut of every class in cut order.
  int remaining = 0;
  for (int s = 1; s <= count; ++s) {
    if (records[s].Duplicate) continue;
    if (++remaining != s) records[remaining] = std::move(records[s]);
  }

  for (int c = 1; c <= count; ++c) {
    int position = 0;
    for (int s = 1; s <= remaining && position == 0; ++s) {
      if (records[s].Number == cuts[c].Number) position = s;
    }
    assert(position != 0 && "every class keeps its first cut");
    cuts[c].Number = position;
  }
  for (int s = 1; s <= remaining; ++s) records[s].Number = s;
  return remaining;
}

}  // namespace quorvat::drawgen
