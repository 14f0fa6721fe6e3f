// The records that the section placing and the bar lists compute: cuts, sections and bar-list rows.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/BeamBarEnd.h"
#include "drawgen/Table.h"

namespace quorvat::drawgen {

// Limits of the working records inside one cut.
inline constexpr int MaxCutBarEntries = 100;
inline constexpr int MaxCutZones = 100;

// Where a member's bars stand, as a newer job gives it (Given false in older jobs, whose
// drawings keep the fixed covers): the covers to the bars' centres of its design, metres; a
// column gives one, held in both.
struct BarPlacementLine {
  bool Given = false;
  double TopCover = 0;
  double BottomCover = 0;
  // The least concrete the code asks over a main bar and from a face to the stirrups' inside
  // (metres); 0 in a job written before they were given, whose bars keep a diameter of concrete.
  double LeastOverBar = 0;
  double LeastToStirrupInside = 0;
  // A beam's: how far in from the faces of the column at each support (support k at [k - 1],
  // metres; 0 where none stands) its bars' inner faces stand, the beam's bars ending inside them by
  // their rows' rule; none in a job written before, whose bars end at the design's cover.
  std::vector<double> SupportCages{};
  // With them, where a support's column stands turned to the beam's line, the column at each
  // support (sizes in metres, angle in degrees; all 0 where not turned); none in a job without.
  std::vector<TurnedColumn> SupportTurns{};

  bool operator==(const BarPlacementLine&) const = default;
};

// Where a beam section's stirrup stands: metres from its top, bottom and side faces to the
// stirrup's line, round the bars as a newer job lays them, and from the side faces to the outer
// faces of every row's corner bars, the stirrup's inside (the span's side inset,
// core/BarRows.h); all 0 in an older job's section, whose stirrup keeps the fixed
// cover.
struct StirrupPlacement {
  double Top = 0;
  double Bottom = 0;
  double Side = 0;
  double Corners = 0;

  bool operator==(const StirrupPlacement&) const = default;
};

// One section cut of a member.
struct CutPoint {
  double X = 0;     // beam: model x of the cut; column: StartX of the cut's segment
  double Y = 0;     // beam: StartY of the cut's span; column: the cut's level
  int32_t Number = 0;  // the distinct section that the cut shows
};

// One bar group of a section: the bar line that filled it, or all 0 (the group is then absent).
struct BarSlot {
  int32_t Count = 0;
  int32_t Mark = 0;
  int32_t Diameter = 0;  // mm
};

// Every bar line that one beam cut meets, in the order of the job, with the row it lies in (the
// bar line's kind: 1 top, 2 second top, 3 second bottom, 4 bottom, 5 side bars). The slots of a
// cut hold one bar line each; this list holds all of them.
inline constexpr int MaxSectionBarLines = 32;

// A row of a beam section that holds a bar run on past a soffit step from a shallower span: it
// stands at that span's level, `Level` metres under the section's top, its outer bars `Reach`
// metres either side of the beam's middle (where they stand in their own span).
inline constexpr int32_t RunOnBarsRow = 6;

struct RowBarLine {
  int32_t Row = 0;
  BarSlot Bars;
  double Level = 0;  // run-on bars; side bars: the pitch of their levels (SideBarsOf, metres)
  double Reach = 0;  // run-on bars only
  // Where its bars stand in the row (BarLine::Places; none in older jobs); side bars each bar's
  // level and face (SideBarsOf: 1, 2, ... from the top at the left face, -1, -2, ... at the right).
  std::vector<int32_t> Places;
};

struct SectionBarLines {
  int32_t Count = 0;
  std::array<RowBarLine, MaxSectionBarLines> Lines{};
  // Where the places of rows 1 to 4 stand, set once along the span where the row holds a lap's
  // pair there (FixedRowPlaces, core/BarRows.h): each place and its centre, mm from
  // the section's left face; empty for a row whose places are spread at each section.
  std::array<std::vector<std::pair<int32_t, double>>, 5> FixedPlaces{};

  // False (and nothing added) when the list is full.
  bool Add(int32_t row, const BarSlot& bars, double level = 0, double reach = 0, std::vector<int32_t> places = {}) {
    if (Count >= MaxSectionBarLines) return false;
    Lines[static_cast<size_t>(Count++)] = {row, bars, level, reach, std::move(places)};
    return true;
  }
  const RowBarLine& operator[](int index) const { return Lines[static_cast<size_t>(index)]; }
};

inline bool operator==(const SectionBarLines& a, const SectionBarLines& b) {
  if (a.Count != b.Count || a.FixedPlaces != b.FixedPlaces) return false;
  for (int n = 0; n < a.Count; ++n) {
    const RowBarLine& x = a[n];
    const RowBarLine& y = b[n];
    if (x.Row != y.Row || x.Bars.Count != y.Bars.Count || x.Bars.Mark != y.Bars.Mark ||
        x.Bars.Diameter != y.Bars.Diameter || x.Level != y.Level || x.Reach != y.Reach || x.Places != y.Places) {
      return false;
    }
  }
  return true;
}

// A bar line as one cut sees it. `LineForm` is used by the column form only.
struct CutBar {
  int32_t Number = 0;
  int32_t Diameter = 0;
  int32_t Count = 0;
  int32_t Kind = 0;
  int32_t LineForm = 0;
  double Start = 0;  // beam: model x of the bar's start; column: its level
  double End = 0;
};

// A stirrup line resolved to positions along the member.
struct StirrupZone {
  int32_t Number = 0;
  int32_t Diameter = 0;
  double Start = 0;  // beam: model x; column: level
  double End = 0;
  int32_t Spacing = 0;  // mm
  int32_t Legs = 2;
  int32_t InnerNumber = 0;  // the mark of its inner stirrup or link (Legs above 2)
};

// The beam form of the cut record: the working record of one beam cut from which equal
// sections are found.
struct BeamCutRecord {
  double Depth = 0;
  double Width = 0;
  double SlabH = 0;
  double SlabH1 = 0;
  double SlabA = 0;
  double SlabA1 = 0;
  // The slots of the position codes -1, -2, -3, -4, 1, 2, 3, 4 in this order (see SlotForCode).
  std::array<BarSlot, 8> CodeSlots{};
  int32_t Number = 0;
  FixedTable<CutBar, MaxCutBarEntries> BarEntries;
  FixedTable<StirrupZone, MaxCutZones> Zones;
  StirrupZone Stirrup;  // the zone the cut lies in
  BarSlot SideSlot;     // position code 0
  SectionBarLines AllBars;
  BarPlacementLine Placement;  // the beam's
  StirrupPlacement StirrupAt;  // the stirrup of the cut's span
  bool Duplicate = false;

  // The slot of a position code (-4..4); code 0 is the side bars' slot.
  BarSlot& SlotForCode(int code);
  const BarSlot& SlotForCode(int code) const { return const_cast<BeamCutRecord*>(this)->SlotForCode(code); }
};

inline BarSlot& BeamCutRecord::SlotForCode(int code) {
  assert(code >= -4 && code <= 4);
  if (code == 0) return SideSlot;
  return CodeSlots[static_cast<size_t>(code < 0 ? -code - 1 : code + 3)];
}

// The links of one pair of a column section's faces: the bars on each face (corners included),
// the bars held (counted from the top or left corner) and, once the bar list is made, their mark.
struct ColumnLinks {
  int32_t Bars = 0;
  std::vector<int32_t> Held;
  int32_t Mark = 0;

  bool operator==(const ColumnLinks&) const = default;
};

// The column form of the cut record.
struct ColumnCutRecord {
  bool Duplicate = false;
  double Depth = 0;
  double Width = 0;
  BarSlot PerimeterSlot;
  BarSlot SideSlot;
  BarSlot InnerSlot;
  BarSlot MiddleSlot;
  BarSlot AcrossSlot;  // the middle bars of the faces across the drawing's plane
  BarSlot SideMiddleSlot;  // the middle bars of the side group's faces at their own diameter
  double Turn = 0;     // degrees the section stands turned off square to the drawing's plane
  bool PlaneMarked = false;  // a newer job's section: drawn as it stands, the frame's plane marked
  BarPlacementLine Placement;  // the column's
  ColumnLinks SideLinks;     // links across the depth, holding the bars of the faces at the sides
  ColumnLinks AcrossLinks;   // links across the width, holding the bars of the faces across the plane
  int32_t Number = 0;
  FixedTable<CutBar, MaxCutBarEntries> BarEntries;
  FixedTable<StirrupZone, MaxCutZones> Zones;
  StirrupZone Stirrup;
};

// One distinct beam cross-section as drawn. Sizes in metres; a slab thickness of exactly 0 means
// there is no slab on that side.
struct BeamCutSection {
  double Width = 0;
  double Depth = 0;
  double LeftSlabTop = 0;
  double RightSlabTop = 0;
  double LeftSlabThickness = 0;
  double RightSlabThickness = 0;
  BarSlot TopCornerBars;
  BarSlot TopMiddleBar;
  BarSlot TopSecondLayerBars;
  BarSlot TopIntermediateBars;
  BarSlot BottomCornerBars;
  BarSlot BottomMiddleBar;
  BarSlot BottomSecondLayerBars;
  BarSlot BottomIntermediateBars;
  BarSlot SideBars;
  SectionBarLines AllBars;  // every bar line of the cut; empty in a section given by its slots only
  BarPlacementLine Placement;  // where its bars stand (a newer job's beam); the fixed places without
  StirrupPlacement StirrupAt;  // where its stirrup stands (a newer job's beam); the fixed cover without
  int32_t StirrupMark = 0;
  int32_t StirrupDiameter = 0;
  double StirrupZoneStart = 0;  // always 0 in a section
  double StirrupZoneEnd = 0;    // always 0 in a section
  int32_t StirrupSpacing = 0;
  int32_t StirrupLegs = 2;      // with an inner stirrup (4) or a link (3) inside the closed one
  int32_t InnerStirrupMark = 0;
};

// One distinct column cross-section. `Width` 0 marks a circular section whose diameter is `Depth`.
struct ColumnCutSection {
  double Width = 0;
  double Depth = 0;
  int32_t PerimeterBarCount = 0;
  int32_t PerimeterBarMark = 0;
  int32_t PerimeterBarDiameter = 0;
  int32_t SideBarCount = 0;
  int32_t SideBarMark = 0;
  int32_t SideBarDiameter = 0;
  int32_t InnerBarCount = 0;
  int32_t InnerBarMark = 0;
  int32_t InnerBarDiameter = 0;
  int32_t MiddleBarCount = 0;
  int32_t MiddleBarMark = 0;
  int32_t MiddleBarDiameter = 0;
  int32_t AcrossBarCount = 0;  // both faces across the drawing's plane together
  int32_t AcrossBarMark = 0;
  int32_t AcrossBarDiameter = 0;
  // The middle bars of the side group's faces where they are not of the corners' diameter: the
  // side group then holds the corners alone. Both faces together.
  int32_t SideMiddleBarCount = 0;
  int32_t SideMiddleBarMark = 0;
  int32_t SideMiddleBarDiameter = 0;
  double Turn = 0;  // degrees off square to the drawing's plane; 0 for a section standing square
  bool PlaneMarked = false;
  BarPlacementLine Placement;  // where its bars stand (a newer job's column); the fixed places without
  ColumnLinks SideLinks;
  ColumnLinks AcrossLinks;
  int32_t StirrupMark = 0;
  int32_t StirrupDiameter = 0;
  double StirrupZoneStart = 0;  // always 0 in a section
  double StirrupZoneEnd = 0;    // always 0 in a section
  int32_t StirrupSpacing = 0;
  int32_t Number = 0;
};

// Sketch codes of a bar-list row.
inline constexpr int ShapeClosedStirrup = 6;
inline constexpr int ShapeCircularTie = 7;
inline constexpr int ShapeTieLink = 8;  // a straight link with a hook at each end

// One row of a bar list.
struct BarListRow {
  int32_t Mark = 0;      // row number and the bars' mark number; 0 while merged into an earlier row
  int32_t Shape = 0;     // 1, 2 bent legs possible; 3, 4, 5 straight; 6 closed stirrup; 7 circular tie; 8 link
  int32_t Diameter = 0;  // mm
  int32_t Count = 0;
  int32_t LineForm = 0;  // column rows only
  double RunLength = 0;     // bar: length without legs, m; stirrup: inner height, m
  double StirrupWidth = 0;  // stirrup: inner width, m
  double StartLeg = 0;      // bar: start leg, m; stirrup: hook allowance, mm
  double EndLeg = 0;        // bar: end leg, m
  double Crank = 0;         // beam bar: the rise (m, + up along the bar) or offset in plan of its first crank; 0 for none
  // Beam bar: every crank along it, in order, each at its share of the bar's straight run (0 at
  // its start, 1 at its end) with its rise (m, + up along the bar) or offset in plan (+ where the
  // span after is the wider); the sketch shows each at its place.
  struct SketchCrank {
    double at = 0;
    double rise = 0;
    bool operator==(const SketchCrank&) const = default;
  };
  std::vector<SketchCrank> Cranks;
  double TotalLength = 0;   // cut length of one piece, m
  double Weight = 0;        // kg, set when the schedule draws the row
};

}  // namespace quorvat::drawgen
