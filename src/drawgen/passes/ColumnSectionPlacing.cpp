// Where a column is cut for its cross-sections, what each cut meets, which cuts show the same
// section and how the distinct sections are numbered.
#include "drawgen/passes/ColumnSectionPlacing.h"

#include <cassert>
#include <utility>

#include "drawgen/DrawingLimits.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/ColumnBarList.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/CutMerging.h"

namespace quorvat::drawgen {

namespace {

double Level(const cot_l_t& column, int segment, double distance) { return column.StartY[segment] + distance; }

bool SameBars(const BarSlot& a, const BarSlot& b) {
  return a.Count == b.Count && a.Mark == b.Mark && a.Diameter == b.Diameter;
}

}  // namespace

BarSlot* ColumnGroupSlot(ColumnCutRecord& record, int lineForm, int kind) {
  if (lineForm == AllRoundForm) return &record.PerimeterSlot;
  if (lineForm == AcrossFacesForm) return &record.AcrossSlot;
  if (lineForm != TwoFacesForm) return nullptr;
  switch (kind) {
    case OuterRow:
      return &record.SideSlot;
    case InnerRow:
      return &record.InnerSlot;
    case CentreLine:
      return &record.MiddleSlot;
    case SideMiddles:
      return &record.SideMiddleSlot;
    default:
      return nullptr;
  }
}

double ColumnCutLevel(const cot_l_t& column, int segment) {
  return column.StartY[segment] + (column.EndY[segment] - column.StartY[segment]) / 3;
}

void FillColumnCutRecord(const cot_l_t& column, int segment, double z, int number, ColumnCutRecord& record) {
  assert(column.BarCount <= MaxCutBarEntries && column.StirrupCount <= MaxCutZones &&
         "the job check keeps a column's lines within a cut record");
  record = ColumnCutRecord{};
  record.Depth = column.Depth[segment];
  record.Placement = column.Placement;
  record.Width = column.Width[segment];
  record.Turn = column.Turn[segment];
  record.Number = number;

  for (const TieLinkLine& links : column.TieLinks) {
    if (links.Segment != segment) continue;
    ColumnLinks& into = links.Faces == 1 ? record.SideLinks : record.AcrossLinks;
    into = {links.Bars, links.Held, 0};
  }

  record.Stirrup = CutStirrup(column.Stirrups, column.StirrupCount, z, record.Zones,
                              [&](int s, double distance) { return Level(column, s, distance); });

  for (int k = 1; k <= column.BarCount; ++k) {
    const BarLine& line = column.Bars[k];
    CutBar& entry = record.BarEntries[k];
    entry = {line.Number,
             line.Diameter,
             line.Count,
             line.Kind,
             line.LineForm,
             Level(column, line.StartSpan, line.StartPos),
             Level(column, line.EndSpan, line.EndPos)};
    record.PlaneMarked = record.PlaneMarked || line.LapsGiven;
    if (entry.Start <= z && z <= entry.End) {
      BarSlot* slot = ColumnGroupSlot(record, line.LineForm, line.Kind);
      if (slot != nullptr) *slot = {line.Count, line.Number, line.Diameter};
    }
  }
}

bool SameColumnSection(const ColumnCutRecord& a, const ColumnCutRecord& b) {
  if (a.Depth != b.Depth || a.Width != b.Width || !(a.Placement == b.Placement)) return false;
  if (!SameBars(a.PerimeterSlot, b.PerimeterSlot) || !SameBars(a.SideSlot, b.SideSlot) ||
      !SameBars(a.InnerSlot, b.InnerSlot) || !SameBars(a.MiddleSlot, b.MiddleSlot) ||
      !SameBars(a.AcrossSlot, b.AcrossSlot) || !SameBars(a.SideMiddleSlot, b.SideMiddleSlot) || a.Turn != b.Turn ||
      a.SideLinks != b.SideLinks || a.AcrossLinks != b.AcrossLinks) {
    return false;
  }
  // The zones of one tie at different spacings share a mark once the bar list has written it:
  // the spacing tells them apart.
  return a.Stirrup.Number == b.Stirrup.Number && a.Stirrup.Diameter == b.Stirrup.Diameter &&
         a.Stirrup.Spacing == b.Stirrup.Spacing;
}

ColumnCutSection SummariseColumnCut(const ColumnCutRecord& record, int number) {
  ColumnCutSection section;
  section.Width = record.Width;
  section.Depth = record.Depth;
  section.PerimeterBarCount = record.PerimeterSlot.Count;
  section.PerimeterBarMark = record.PerimeterSlot.Mark;
  section.PerimeterBarDiameter = record.PerimeterSlot.Diameter;
  section.SideBarCount = record.SideSlot.Count;
  section.SideBarMark = record.SideSlot.Mark;
  section.SideBarDiameter = record.SideSlot.Diameter;
  section.InnerBarCount = record.InnerSlot.Count;
  section.InnerBarMark = record.InnerSlot.Mark;
  section.InnerBarDiameter = record.InnerSlot.Diameter;
  section.MiddleBarCount = record.MiddleSlot.Count;
  section.MiddleBarMark = record.MiddleSlot.Mark;
  section.MiddleBarDiameter = record.MiddleSlot.Diameter;
  section.AcrossBarCount = record.AcrossSlot.Count;
  section.AcrossBarMark = record.AcrossSlot.Mark;
  section.AcrossBarDiameter = record.AcrossSlot.Diameter;
  section.SideMiddleBarCount = record.SideMiddleSlot.Count;
  section.SideMiddleBarMark = record.SideMiddleSlot.Mark;
  section.SideMiddleBarDiameter = record.SideMiddleSlot.Diameter;
  section.Turn = record.Turn;
  section.PlaneMarked = record.PlaneMarked;
  section.Placement = record.Placement;
  section.SideLinks = record.SideLinks;
  section.AcrossLinks = record.AcrossLinks;
  section.StirrupMark = record.Stirrup.Number;
  section.StirrupDiameter = record.Stirrup.Diameter;
  section.StirrupSpacing = record.Stirrup.Spacing;
  section.Number = number;
  return section;
}

void PlaceColumnSections(DrawingData& data, int column) {
  cot_l_t& c = data.Columns[column];
  assert(c.SegmentCount <= MaxColumnSegmentsDrawn && "the job check keeps a column's cuts within its tables");
  c.CutCount = AppendColumnCuts(c, c.Cuts, c.CutBars, 0);
  data.ColumnCutCount = MergeCuts(c.Cuts, c.CutBars, c.CutCount, SameColumnSection);
  for (int s = 1; s <= data.ColumnCutCount; ++s) {
    ColumnCutSection& section = c.CutSections[s] = SummariseColumnCut(c.CutBars[s], s);
    // The links take the mark of their row in the column's list: the tie's diameter and their length.
    for (const auto& [links, across] : {std::pair{&section.SideLinks, section.Depth}, {&section.AcrossLinks, section.Width}}) {
      if (links->Held.empty()) continue;
      const double inset = ColumnSectionTieInset(section, TieCover / 2 * 1000) / 1000;
      links->Mark = ColumnLinkMark(c, section.StirrupDiameter, across, inset);
    }
  }
}

}  // namespace quorvat::drawgen
