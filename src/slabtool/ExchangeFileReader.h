// Reader of the slab exchange file: joints, members, load cases with their slab-load regions,
// and the beams of every floor level that a region reaches.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/Numbers.h"
#include "slabtool/SlabProgress.h"
#include "slabtool/SlabRecords.h"

namespace quorvat {

// Where and why the exchange file could not be read; the run shows it under its data message.
struct SlabReadError {
  int LineNo = 0;      // 1-based
  std::string Line;    // the line as read (TCVN3 bytes)
  std::string Reason;  // what is wrong when the line alone does not show it (UTF-8); may be empty
};

// Far above any coordinate or load of a building in any unit, and small enough that the areas and
// loads worked out from such values stay finite: the limit of every number of the model.
inline constexpr double LargestSlabValue = LargestNumber;

// The load cases (index = case number - 1) with their regions. False with the failing line when
// the "TAITRONG" line or a case header is malformed or names a case outside 1..declared count,
// when a region line is incomplete or holds a value beyond LargestSlabValue, and when the file has
// no "TAITRONG" line, ends before the header of a declared case or has no end line "KETTHUC" (an
// empty, foreign or cut file; the error then names the last line). The main program writes the
// file itself, so any other line is damage and refused: a keyword before "TAITRONG" other than the
// element sections, and after it anything but case headers, region blocks and the end line.
bool ReadLoadCases(const std::vector<std::string>& lines, std::vector<SlabCase>& cases, SlabReadError& error);

// The floor levels in the order their first selected member appears. A horizontal member
// (Zi = Zj exactly) is selected when either of its ends lies in the box of some region (bounds
// included); each elevation of a selected member opens a level, and a level holds every
// horizontal member at that elevation, so that the panels around the region's edge are found and
// can be reported. `allMembers` receives every member read; `notes` stays for notes of the panel
// file. False with the failing line when a data line cannot be read, and when a member names a
// joint the file does not have or is given twice.
bool ReadBeamsByLevel(const std::vector<std::string>& lines, std::vector<LevelMembers>& levels,
                      std::vector<SlabMember>& allMembers, SlabNotes& notes, SlabProgress& progress,
                      SlabReadError& error);

// Inner readers.
using SlabNodeTable = std::unordered_map<int, SlabNode>;
bool ReadNodes(const std::vector<std::string>& lines, SlabNodeTable& nodes, SlabReadError& error);
bool ReadMembers(const std::vector<std::string>& lines, const SlabNodeTable& nodes,
                 std::vector<SlabMember>& members, SlabNotes& notes, SlabReadError& error);
bool ReadAllRegions(const std::vector<std::string>& lines, std::vector<RegionBox>& regions, SlabReadError& error);

// ReadNodes refuses a joint given twice (the model reader keeps the first, so the two would
// disagree) and a coordinate beyond LargestSlabValue.
// A joint line: number, x, y, z separated by blanks, or in the writer's columns (8, 12, 12, 12)
// when a number fills its column and touches its neighbour.
bool ParseNodeLine(const std::string& line, SlabNode& node);
// A member line: number, joint i, joint j separated by blanks, or in the columns 8, 10, 10.
bool ParseMemberLine(const std::string& line, int& number, int& nodeI, int& nodeJ);
// A region line "CD=z1,z2 VUNG=x1,y1,x2,y2 QS=q" (keywords in any case); each pair comes out
// ordered.
bool ParseRegionLine(const std::string& line, RegionBox& region);

}  // namespace quorvat
