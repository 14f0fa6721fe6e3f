// Capacities of the drawing generator's tables and the limits that its drawing passes rely on.
#pragma once

#include "core/DrawingJobCapacities.h"

namespace quorvat::drawgen {

// The job format's capacities (core/DrawingJobCapacities.h), as the generator's tables know them.
using quorvat::MaxAxes;
using quorvat::MaxBarLines;
using quorvat::MaxBarLinesDrawn;
using quorvat::MaxBarListRows;
using quorvat::MaxJobBeams;
using quorvat::MaxJobColumns;
using quorvat::MaxSegments;
using quorvat::MaxSpans;
using quorvat::MaxStirrupLines;
using quorvat::MaxStirrupLinesDrawn;
using quorvat::MostDrawnStirrupLegs;

// What the member records of one drawing can hold.
inline constexpr int MaxBeams = 100;
inline constexpr int MaxColumns = 100;
// A job may hold more (MaxJobBeams, MaxJobColumns): its beams (columns) are then drawn into
// several drawings of at most MaxBeams (MaxColumns) each, all written or none.
inline constexpr int MaxCutsPerMember = 150;
inline constexpr int MaxScheduleRows = 500;
inline constexpr int MaxCombinedCuts = 300;
inline constexpr int NumberListSize = 40;

// Tighter limits that the section placing and the bar lists rely on.
inline constexpr int BeamCutsPerSpan = 3;
inline constexpr int MaxBeamSpansDrawn = MaxCutsPerMember / BeamCutsPerSpan;  // 50
inline constexpr int MaxColumnSegmentsDrawn = MaxCutsPerMember;              // one cut per segment
// The combined list numbers column rows after every beam row, so a column section's marks, like
// its number, go past 255: they are kept as 32-bit integers.
inline constexpr int MaxCombinedColumnCuts = MaxCombinedCuts;
inline constexpr int MaxByteValue = 255;           // counts and diameters of a column section

// The name tables of the DXF output.
inline constexpr int MaxLayerNames = 150;
inline constexpr int MaxStyleNames = 150;
inline constexpr int MaxNameTableEntries = 20;

// Fixed point lists shared by the section drawings and the schedules.
inline constexpr int SectionPointListSize = 50;

}  // namespace quorvat::drawgen
