// The beam and column records of a drawing job, with their bar, stirrup and axis lines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawgen/CutRecords.h"
#include "drawgen/DrawingLimits.h"
#include "drawgen/Table.h"

namespace quorvat {
struct BeamBarGeometry;
}

namespace quorvat::drawgen {

// Something worked out from a record when first asked and kept with it for the later questions. A
// copy of the record starts without it (the copy may be changed), and what changes the values it
// was worked out from drops it.
template <typename T>
class Kept {
 public:
  Kept() = default;
  Kept(const Kept&) {}
  Kept& operator=(const Kept&) {
    value_.reset();
    return *this;
  }
  ~Kept() = default;
  template <typename Make>
  const T& Get(Make make) const {
    if (!value_) value_ = std::make_shared<const T>(make());
    return *value_;
  }
  void Drop() { value_.reset(); }

 private:
  mutable std::shared_ptr<const T> value_;
};

// One bar line, stirrup line or column bar line of the job file. In a stirrup line `Diameter`
// holds the stirrup diameter (its first number).
struct BarLine {
  int32_t Number = 0;    // bars 1..BarCount, stirrups BarCount+1..; later the mark number
  int32_t Diameter = 0;  // mm
  int32_t Kind = 0;      // position code of the bar
  int32_t Count = 0;
  int32_t StartSpan = 0;
  int32_t EndSpan = 0;
  int32_t LineForm = 0;  // column bar lines: 0, 1 or 2
  int32_t SkipLapBelow = 0;
  int32_t SkipLapMarks = 0;
  int32_t EndCode = 0;  // top bars: -1 first, -2 single bar, -4 later ones
  int32_t Spacing = 0;  // stirrup lines: mm
  double StartPos = 0;  // metres within StartSpan
  double EndPos = 0;    // metres within EndSpan
  double CalloutOffset = 0;
  int32_t JobLine = 0;  // the line of the job file it was read from (1-based), for messages
  // Column bar lines of newer jobs: the laps below and above (metres; 0 above at the column's
  // head), and at the head how far below the column's top the bars stop and the leg they are bent
  // into (metres; 0 for a straight end), turning to the left (-1), the right (1), from each face
  // towards the other (0) or across the drawing's plane (2, drawn end on). Older jobs give none
  // (LapsGiven false): their bars lap by 30 diameters and run to the top.
  bool LapsGiven = false;
  double LapBelow = 0;
  double LapAbove = 0;
  double HeadStop = 0;
  double HeadLeg = 0;
  int32_t HeadBend = 0;
  // Beam bottom bars of newer jobs stopped in a support short of their anchorage: the leg they are
  // bent up into there at the start and at the end (metres; 0 for a straight end, as in older jobs).
  double StartUp = 0;
  double EndUp = 0;
  // A bottom bar of a newer job run on past a soffit step into the deeper span: the span whose
  // level it keeps over its whole length (0: each span's own, cranked where the level changes).
  int32_t LevelSpan = 0;
  // A beam bar line of a row in a newer job: where its bars stand in the row, one place a bar, in
  // order from left to right: 1, 2, ... from the row's left end, -1, -2, ... from its right end, 0
  // the middle (reinforcement/BarPlacement.h, MarkPlaces). Empty in older jobs, whose sections
  // spread a row's bars evenly in the order of the job.
  std::vector<int32_t> Places;
  // A beam's stirrup line of a newer job: the legs its stirrups are drawn with (2 the closed
  // stirrup alone, 3 with a single-leg link, 4 with an inner closed stirrup); older jobs give none
  // and draw two. The mark of its inner stirrup or link, from the bar list.
  int32_t Legs = 2;
  int32_t InnerNumber = 0;

  int32_t StirrupDiameter() const { return Diameter; }
};

// One architectural axis of a beam.
struct AxisLine {
  std::string Label;     // TCVN3 bytes
  double Position = 0;   // metres from the start of span SpanIndex
  uint8_t SpanIndex = 0;
};

// The materials a member is designed with, as the job names them, for the drawing's notes: the
// concrete grade as the main program names it ("B20", or "250" for a grade by Mác) with Rb and
// Rbt, the group of the main bars with its Rs, the group of the stirrups with its Rs and Rsw;
// strengths in kG/cm², 0 where the job gives none, an empty name where it names none.
struct MemberMaterials {
  std::string Grade;
  double ConcreteCompression = 0;  // Rb
  double ConcreteTension = 0;      // Rbt
  std::string MainGroup;
  double MainStrength = 0;         // Rs
  std::string StirrupGroup;
  double StirrupStrength = 0;      // Rs
  double StirrupShear = 0;         // Rsw

  bool operator==(const MemberMaterials&) const = default;
};

template <typename T>
using SpanTable = FixedTable<T, MaxSpans>;
template <typename T>
using SegmentTable = FixedTable<T, MaxSegments>;

// A beam of the job (a continuous beam of one or more spans).
struct dam_l_t {
  std::string Name;  // TCVN3 bytes
  std::vector<MemberMaterials> Materials;  // from the job's materials section; none in older jobs
  BarPlacementLine Placement;
  double LineValue = 0;  // the beam's level
  int32_t Quantity = 0;
  int32_t SpanCount = 0;
  int32_t BarCount = 0;
  int32_t StirrupCount = 0;
  int32_t AxisCount = 0;
  int32_t BarListCount = 0;
  int32_t CutCount = 0;

  SpanTable<double> SupportWidthStart;  // 0: no support at the span's start
  SpanTable<double> SupportWidthEnd;
  SpanTable<double> SlabH;
  SpanTable<double> SlabA;
  SpanTable<double> SlabH1;
  SpanTable<double> SlabA1;
  SpanTable<double> LevelOffset;
  SpanTable<double> StartX;
  SpanTable<double> StartY;
  SpanTable<double> EndX;
  SpanTable<double> EndY;
  SpanTable<double> Width;
  SpanTable<double> Depth;
  SpanTable<double> Angle;  // degrees
  SpanTable<double> Length;

  FixedTable<BarLine, MaxBarLines> Bars;
  FixedTable<BarLine, MaxStirrupLines> Stirrups;
  FixedTable<AxisLine, MaxAxes> Axes;

  // The sections the beam's cuts merge into: as many as PlaceBeamSections finds (a beam of ten
  // spans some thirty of the 150), so that a beam read is not three quarters empty table.
  GrowingTable<BeamCutSection, MaxCutsPerMember> CutSections;
  GrowingTable<BeamCutRecord, MaxCutsPerMember> CutBars;
  FixedTable<CutPoint, MaxCutsPerMember> Cuts;
  FixedTable<BarListRow, MaxBarListRows> BarList;

  double WeightClass1 = 0;
  double WeightClass2 = 0;
  double WeightClass3 = 0;

  // The beam as the one bar record measures it (BeamRecordOf, passes/BeamBarRecord.h): its spans,
  // supports, placement and bar lines, made when first asked and kept for every later question.
  // Reading the beam and moving its spans drop it.
  Kept<BeamBarGeometry> Record;
};

// One line of a column's links in a newer job (older jobs have none): in segment `Segment`, the
// two faces `Faces` (1 those at the elevation's sides, whose links run across the depth; 2 those
// across the drawing's plane, whose links run across the width) hold `Bars` bars each, corners
// included, and the links hold bars `Held` of them, counted from the section's top or left corner,
// at every tie of the segment.
struct TieLinkLine {
  int32_t Segment = 0;
  int32_t Faces = 0;
  int32_t Bars = 0;
  std::vector<int32_t> Held;
};

// A column of the job (a column line of one or more storey segments).
struct cot_l_t {
  std::string Name;  // TCVN3 bytes
  std::vector<MemberMaterials> Materials;  // from the job's materials section; none in older jobs
  BarPlacementLine Placement;

  SegmentTable<double> StartX;
  SegmentTable<double> StartY;
  SegmentTable<double> EndX;
  SegmentTable<double> EndY;
  SegmentTable<double> Width;  // 0 marks a circular section
  SegmentTable<double> Depth;
  SegmentTable<double> Angle;  // degrees
  // Degrees the section stands turned about the column's line off square to the drawing's plane
  // (a newer job's segment line; 0 for one standing square, and in an older job).
  SegmentTable<double> Turn;
  SegmentTable<double> Length;
  SegmentTable<double> SupportValueStart;
  SegmentTable<double> SupportValueEnd;
  SegmentTable<double> Eccentricity;
  SegmentTable<double> DrawnLength;

  int32_t SegmentCount = 0;
  int32_t Quantity = 0;
  int32_t BarCount = 0;
  int32_t StirrupCount = 0;
  int32_t CutCount = 0;
  int32_t BarListCount = 0;

  std::string AxisLabel;  // TCVN3 bytes
  double AxisPosition = 0;

  FixedTable<BarLine, MaxBarLines> Bars;
  FixedTable<BarLine, MaxStirrupLines> Stirrups;
  std::vector<TieLinkLine> TieLinks;

  FixedTable<BarListRow, MaxBarListRows> BarList;
  FixedTable<ColumnCutSection, MaxCutsPerMember> CutSections;
  GrowingTable<ColumnCutRecord, MaxCutsPerMember> CutBars;
  FixedTable<CutPoint, MaxCutsPerMember> Cuts;

  double WeightClass1 = 0;
  double WeightClass2 = 0;
  double WeightClass3 = 0;
};

// The link pieces of a column's bar list before they merge: one for each tie line and each line
// of links of its segment that holds a bar.
// The stirrup lines of a beam drawn with more than two legs: each adds its inner stirrup or link
// to the bar list.
inline int BeamInnerStirrupPieces(const dam_l_t& beam) {
  int pieces = 0;
  for (int t = 1; t <= beam.StirrupCount; ++t) pieces += beam.Stirrups[t].Legs > 2 ? 1 : 0;
  return pieces;
}

inline int ColumnLinkPieces(const cot_l_t& column) {
  int pieces = 0;
  for (int t = 1; t <= column.StirrupCount; ++t) {
    for (const TieLinkLine& links : column.TieLinks) {
      if (links.Segment == column.Stirrups[t].StartSpan && !links.Held.empty()) ++pieces;
    }
  }
  return pieces;
}

}  // namespace quorvat::drawgen
