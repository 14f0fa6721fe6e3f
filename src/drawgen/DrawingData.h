// The whole drawing job of one run: members, job-wide values, DXF name tables, settings and the
// working values the drawing passes hand to each other. Everything starts at zero or empty.
#pragma once

#include <cstdint>
#include <string>

#include "drawgen/CutRecords.h"
#include "drawgen/DrawingLimits.h"
#include "drawgen/MemberRecords.h"
#include "drawgen/Table.h"

namespace quorvat::drawgen {

// How a job with beams and columns is drawn.
inline constexpr int SeparateDrawings = 0;
inline constexpr int CombinedDrawing = 1;

struct DrawingData {
  // Job-wide values.
  int32_t BeamCount = 0;
  int32_t ColumnCount = 0;
  int32_t OutputMode = 0;
  std::string CombinedName;  // TCVN3 bytes
  int32_t CombinedNumber = 0;
  std::string JobFileName;
  std::string SettingsFileName;
  int32_t DimBlockCounter = 0;  // dimensions written so far in the current pass of the current file
  int32_t BeamCutCount = 0;
  int32_t ColumnCutCount = 0;

  // The members; the readers make entries 1..count of the job available.
  GrowingTable<dam_l_t, MaxBeams> Beams;
  GrowingTable<cot_l_t, MaxColumns> Columns;

  // DXF name tables.
  int32_t LayerCount = 0;
  FixedTable<std::string, MaxLayerNames> LayerName;
  FixedTable<int32_t, MaxNameTableEntries> LayerColour;
  FixedTable<std::string, MaxNameTableEntries> LayerLineType;
  int32_t LineTypeCount = 0;
  FixedTable<std::string, MaxNameTableEntries> LineTypeName;
  FixedTable<std::string, MaxNameTableEntries> LineTypeDescription;
  int32_t StyleCount = 0;
  FixedTable<std::string, MaxStyleNames> StyleName;
  FixedTable<std::string, MaxStyleNames> StyleFont;
  FixedTable<std::string, MaxStyleNames> StyleBigFont;
  FixedTable<double, MaxNameTableEntries> StyleWidth;
  int32_t DimStyleCount = 0;
  FixedTable<std::string, MaxNameTableEntries> DimStyleName;
  FixedTable<double, MaxNameTableEntries> DimScale;
  FixedTable<double, MaxNameTableEntries> DimArrowSize;
  FixedTable<double, MaxNameTableEntries> DimTextHeight;

  // Drawing settings (set with the default tables before anything is drawn).
  int32_t ElevationScale = 0;
  int32_t SectionScale = 0;
  double MarkTextHeight = 0;

  // Working values of the drawing passes.
  FixedTable<BarListRow, MaxScheduleRows> ScheduleRows;
  double TotalWeight1 = 0;
  double TotalWeight2 = 0;
  double TotalWeight3 = 0;
  FixedTable<double, SectionPointListSize> BeamSectionX;
  FixedTable<double, SectionPointListSize> BeamSectionY;
  FixedTable<double, SectionPointListSize> BeamSectionX2;
  FixedTable<double, SectionPointListSize> BeamSectionY2;
  FixedTable<double, SectionPointListSize> ColumnSectionX;
  FixedTable<double, SectionPointListSize> ColumnSectionY;
  double ColumnSectionMidX = 0;
  double ColumnSectionMidY = 0;
  // The column section last framed places its bars (its job gives the covers): each bar is drawn
  // as large as it is; otherwise every bar as the one fixed dot.
  bool ColumnSectionBarsAtSize = false;
  // And its outer bars each at its own inset: the section last framed, for ColumnSectionBarOutward.
  ColumnCutSection ColumnSectionFramed{};
  FixedTable<double, SectionPointListSize> TableX;
  FixedTable<double, SectionPointListSize> TableY;
  // One entry per member the job can hold, so that a schedule reference exists for every member.
  FixedTable<double, MaxBeams> BeamWorkList;
  FixedTable<double, MaxColumns> ColumnWorkList;

  // Section data of the combined drawing.
  FixedTable<BeamCutSection, MaxCombinedCuts> CombinedBeamCuts;
  FixedTable<ColumnCutSection, MaxCombinedCuts> CombinedColumnCuts;
  GrowingTable<BeamCutRecord, MaxCombinedCuts> CombinedBeamCutBars;
  GrowingTable<ColumnCutRecord, MaxCombinedCuts> ColumnCutBars;
  FixedTable<CutPoint, MaxCombinedCuts> CombinedBeamCutPoints;
  FixedTable<CutPoint, MaxCombinedCuts> CombinedColumnCutPoints;
  int32_t CombinedBeamCutCount = 0;
  int32_t CombinedColumnCutCount = 0;
  int32_t CombinedRowCount = 0;
  int32_t CombinedState1 = 0;
  int32_t CombinedState2 = 0;
  int32_t CombinedState3 = 0;
  int32_t CombinedState4 = 0;
};

// The combined drawing is being written: the run sets the other kind's count to 0 before a
// drawing of one kind, so both counts are non-zero only there.
inline bool InCombinedDrawing(const DrawingData& data) { return data.BeamCount != 0 && data.ColumnCount != 0; }

}  // namespace quorvat::drawgen
