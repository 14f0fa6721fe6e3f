// Whether the drawing decisions kept with a detailing member fit that member: every mark, span,
// place, segment and size they name is one the member has. The side-file reader refuses a .dnv
// whose decisions do not, and the drawing job leaves out a member whose decisions do not.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "core/DetailingMemberRecord.h"

namespace quorvat {

// The keys of the decision lines of <base>.dnv, one line per key and entry (DetailingSideFiles.cpp):
// the member's first line, a beam's bar lines and short anchorages, a column's direction,
// segments, joints, axis label and links; how the bars are drawn (stock and covers, a beam's drawn
// lines and lap notes, a column's bar lines); what the member was arranged from (the count line,
// spans, supports, design settings' materials, areas asked).
inline constexpr char DecisionsKey[] = "BTCAUKIEN";
inline constexpr char BeamBarKey[] = "BTTHANH";
inline constexpr char ShortAnchorageKey[] = "BTNEO";
inline constexpr char DirectionKey[] = "BTHUONG";
inline constexpr char SegmentKey[] = "BTDOAN";
inline constexpr char JointKey[] = "BTGOI";
inline constexpr char AxisLabelKey[] = "BTTRUC";
inline constexpr char TieLinksKey[] = "BTDAIPHU";
inline constexpr char DrawnKey[] = "BTVE";
inline constexpr char SupportCagesKey[] = "BTLONGCOT";
// A beam's column at each support as it stands turned to the beam's line: its sizes and angle.
inline constexpr char SupportTurnKey[] = "BTCOTXOAY";
// A beam's stirrups drawn with more than two legs: one line a span, the legs of its three thirds.
inline constexpr char StirrupLegsKey[] = "BTNHANH";
inline constexpr char BeamLineKey[] = "BTDONG";
inline constexpr char LapNoteKey[] = "BTNOIRA";
inline constexpr char ColumnLineKey[] = "BTCOTTHEP";
inline constexpr char InputsKey[] = "BTVAO";
inline constexpr char InputSpanKey[] = "BTNHIP";
inline constexpr char InputSupportKey[] = "BTGOITUA";
inline constexpr char InputMaterialsKey[] = "BTVATLIEU";
// After a setting's materials line: its stirrups' diameter and its main bars' range (mm).
inline constexpr char InputBarsKey[] = "BTTHEPTK";
inline constexpr char InputDemandKey[] = "BTAS";
inline constexpr const char* DecisionKeys[] = {
    DecisionsKey, BeamBarKey,   ShortAnchorageKey, DirectionKey, SegmentKey,   JointKey,
    AxisLabelKey, TieLinksKey,  DrawnKey,          SupportCagesKey, SupportTurnKey, BeamLineKey,  LapNoteKey,   ColumnLineKey,
    InputsKey,    InputSpanKey, InputSupportKey,   InputMaterialsKey, InputBarsKey, InputDemandKey, StirrupLegsKey};

// The first thing the decisions name that the member does not have.
struct DecisionMisfit {
  enum class Kind {
    Outside,          // field `field` of the line holds `value`, outside [least, most]
    NotOfBeam,        // a column's line for a beam
    NotOfColumn,      // a beam's line for a column
    LinesMissing,     // `needed` lines of `key` for the member, `given` in the decisions
    MarkWithoutBars,  // mark `mark` of the member has no line of `key`
    Places,           // a drawn line gives `given` places in its row for `needed` bars, or one twice
    NoCorners,        // segment `mark` of a column has no line of its corner bars (`key`)
    NotItsSection,    // segment `mark` of a column is given as `value` x `least`; its section is `most` x `other`
    // The drawn lines (`key`) do not account for every bar of mark `mark` (`needed` bars):
    PlacesShort,      // they stand its bars at `given` places of its row
    CornerMissing,    // it is a corner pair, and none stands a bar at corner place `given`
    PlaceGap,         // it runs from `value` to `other` along the member; at place `given` none
                      // covers `least` to `most`
    BarsShort,        // (no places) they hold `given` of its bars at `value` along the member
    SegmentBarsShort,  // segment `mark` of a column: its marks lay `needed` bars, its lines give `given`
  };
  Kind kind = Kind::Outside;
  // The line at fault: the `index`th (from 0) of the member's lines of `key` (lines missing: the
  // key of those lines, the member's own first line at fault).
  const char* key = DecisionsKey;
  std::size_t index = 0;
  int field = 0;  // the key is field 1, the record number field 2
  double value = 0.0, least = 0.0, most = 0.0;
  int needed = 0, given = 0;
  int mark = 0;
  double other = 0.0;
};

// The decisions `decided` of `member` (model units, `unitsPerMetre` of them to the metre) against
// the member: a beam's bar lines and drawn lines on its marks and spans, their ends within their
// spans (to the grid of the bar ends past them), in order, their legs within the depth, every mark
// with a line, a drawn line's bars some of its mark's at places of its row, its lap notes on its
// marks and along it; a column's direction a unit vector in plan, a segment line for each segment
// and a joint line for each support, the segments' sizes within the column's own extent, the beams
// at its joints finite and their covers within their depths, each segment drawn at its own section
// (either way round in the drawing's plane; a circle at its diameter), its bar lines on its segments
// with laps no longer than the segment they lie in, stop within its extent and a head leg no longer
// than the anchorage it completes (the bar's tension lap below, decided with the same materials, or
// the least leg of ten bars), a line of corner bars (or bars round a circle) on every segment its
// marks lay corner bars over, its links on its segments; where the drawing was decided in full, the
// drawn lines accounting for every bar of the member's marks (a beam mark's every place covered from
// the mark's start to its end, laps included, a corner pair at both corner places; side bars by
// their count; a column's lines on each segment at least the bars its marks lay there); the covers the bars are placed by within the
// member; what it was arranged from a line for each span and support, finite and
// not negative. Where the member's record no longer matches the decisions' digest they are of
// another record (never drawn): they are held only to the record's capacities and to finite
// values. None when they fit.
std::optional<DecisionMisfit> DecisionMisfitOf(const TDetailingMember& member, const TDrawingDecisions& decided,
                                               double unitsPerMetre);

}  // namespace quorvat
