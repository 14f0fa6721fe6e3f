// Where a beam is cut for its cross-sections, what each cut meets, which cuts show the same
// section and how the distinct sections are numbered.
#include "drawgen/passes/BeamSectionPlacing.h"

#include <cassert>

#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BarSteps.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/CutMerging.h"

namespace quorvat::drawgen {

namespace {

// The position codes of the slots (see BeamCutRecord::SlotForCode).
constexpr int TopCornerCode = -1;
constexpr int TopMiddleCode = -2;
constexpr int TopSecondLayerCode = -3;
constexpr int TopIntermediateCode = -4;
constexpr int BottomCornerCode = 1;
constexpr int BottomMiddleCode = 2;
constexpr int BottomSecondLayerCode = 3;
constexpr int BottomIntermediateCode = 4;
constexpr int SideCode = 0;

double Position(const dam_l_t& beam, int span, double distance) { return beam.StartX[span] + distance; }

bool SameBars(const BarSlot& a, const BarSlot& b) { return a.Mark == b.Mark && a.Diameter == b.Diameter; }

}  // namespace

bool BarPositionCode(int kind, int count, bool& firstTop, bool& firstBottom, int& code) {
  // A row of several bars: its first line fills the corners, every later one the intermediate pair.
  auto row = [&](bool& first, int corner, int intermediate) {
    code = first ? corner : intermediate;
    first = false;
  };
  switch (kind) {
    case TopRow:
      if (count == 1) {
        code = TopMiddleCode;
      } else {
        row(firstTop, TopCornerCode, TopIntermediateCode);
      }
      return true;
    case SecondTopRow:
      code = TopSecondLayerCode;
      return true;
    case SecondBottomRow:
      code = BottomSecondLayerCode;
      return true;
    case BottomRow:
      if (count == 1) {
        code = BottomMiddleCode;
      } else {
        row(firstBottom, BottomCornerCode, BottomIntermediateCode);
      }
      return true;
    case SideBars:
      code = SideCode;
      return true;
    default:
      return false;
  }
}

namespace {

bool OwnRows(const dam_l_t& beam, const BarLine& line, int span) { return StandsAtOwnLevel(beam, line, span); }

}  // namespace

bool StandsInRows(const dam_l_t& beam, const BarLine& line, int span, double x) {
  return OwnRows(beam, line, span) && Position(beam, line.StartSpan, line.StartPos) <= x &&
         x <= Position(beam, line.EndSpan, line.EndPos);
}

void FillBeamCutRecord(const dam_l_t& beam, int span, double x, int number, BeamCutRecord& record) {
  assert(beam.BarCount <= MaxCutBarEntries && beam.StirrupCount <= MaxCutZones &&
         "the job check keeps a beam's lines within a cut record");
  record = BeamCutRecord{};
  record.Depth = beam.Depth[span];
  record.Width = beam.Width[span];
  record.SlabH = beam.SlabH[span];
  record.SlabH1 = beam.SlabH1[span];
  record.SlabA = beam.SlabA[span];
  record.SlabA1 = beam.SlabA1[span];
  record.Number = number;
  record.Placement = beam.Placement;

  record.Stirrup = CutStirrup(beam.Stirrups, beam.StirrupCount, x, record.Zones,
                              [&](int span, double distance) { return Position(beam, span, distance); });
  if (beam.Placement.Given) record.StirrupAt = BeamStirrupPlace(beam, span, record.Stirrup.Diameter, 0);

  // Rows whose places are set once along the span, where they hold a lap's pair in it.
  for (int kind = TopRow; kind <= BottomRow; ++kind) {
    record.AllBars.FixedPlaces[static_cast<std::size_t>(kind)] = BeamRowFixedPlaces(beam, span, kind);
  }
  bool firstTop = true;
  bool firstBottom = true;
  for (int k = 1; k <= beam.BarCount; ++k) {
    const BarLine& line = beam.Bars[k];
    CutBar& entry = record.BarEntries[k];
    entry = {line.Number, line.Diameter, line.Count, line.Kind, 0, Position(beam, line.StartSpan, line.StartPos),
             Position(beam, line.EndSpan, line.EndPos)};
    int code = 0;
    // A bar run on past a soffit step stands at its own span's level, in none of this span's rows.
    const bool ownRows = OwnRows(beam, line, span);
    if (!ownRows && entry.Start <= x && x <= entry.End && line.Count > 0 && line.Kind >= TopRow &&
        line.Kind <= BottomRow) {
      const RunOnPlace place = RunOnPlaceIn(beam, line, span, x - beam.StartX[span]);
      record.AllBars.Add(RunOnBarsRow, {line.Count, line.Number, line.Diameter}, place.level, place.reach, line.Places);
    }
    if (StandsInRows(beam, line, span, x) && BarPositionCode(line.Kind, line.Count, firstTop, firstBottom, code)) {
      record.SlotForCode(code) = {line.Count, line.Number, line.Diameter};
      if (line.Kind == SideBars && line.Count > 0) {
        // The side bars at their levels and faces, a lapped bar's lap a pair there.
        const SideBarPlaces placed = SideBarsOf(beam, line, beam.Depth[span]);
        record.AllBars.Add(line.Kind, {line.Count, line.Number, line.Diameter}, placed.pitch, 0, placed.places);
      } else if (line.Count > 0) {
        record.AllBars.Add(line.Kind, {line.Count, line.Number, line.Diameter}, 0, 0, line.Places);
      }
    }
  }
}

bool SameBeamSection(const BeamCutRecord& a, const BeamCutRecord& b) {
  if (a.Depth != b.Depth || a.Width != b.Width || a.SlabH != b.SlabH || a.SlabH1 != b.SlabH1 || a.SlabA != b.SlabA ||
      a.SlabA1 != b.SlabA1) {
    return false;
  }
  for (int code = -4; code <= 4; ++code) {
    if (!SameBars(a.SlotForCode(code), b.SlotForCode(code))) return false;
  }
  // Two cuts whose slots agree may still meet different bar lines: a later line of a row takes
  // the slot of an earlier one.
  if (!(a.AllBars == b.AllBars) || !(a.Placement == b.Placement) || !(a.StirrupAt == b.StirrupAt)) return false;
  // The zones of one stirrup piece at different spacings share a mark: the spacing tells them apart.
  return a.Stirrup.Number == b.Stirrup.Number && a.Stirrup.Diameter == b.Stirrup.Diameter &&
         a.Stirrup.Spacing == b.Stirrup.Spacing && a.Stirrup.Legs == b.Stirrup.Legs;
}

BeamCutSection SummariseBeamCut(const BeamCutRecord& record) {
  BeamCutSection section;
  section.Width = record.Width;
  section.Depth = record.Depth;
  section.LeftSlabTop = record.SlabH;
  section.RightSlabTop = record.SlabH1;
  section.LeftSlabThickness = record.SlabA;
  section.RightSlabThickness = record.SlabA1;
  section.TopCornerBars = record.SlotForCode(TopCornerCode);
  section.TopMiddleBar = record.SlotForCode(TopMiddleCode);
  section.TopSecondLayerBars = record.SlotForCode(TopSecondLayerCode);
  section.TopIntermediateBars = record.SlotForCode(TopIntermediateCode);
  section.BottomCornerBars = record.SlotForCode(BottomCornerCode);
  section.BottomMiddleBar = record.SlotForCode(BottomMiddleCode);
  section.BottomSecondLayerBars = record.SlotForCode(BottomSecondLayerCode);
  section.BottomIntermediateBars = record.SlotForCode(BottomIntermediateCode);
  section.SideBars = record.SlotForCode(SideCode);
  section.AllBars = record.AllBars;
  section.Placement = record.Placement;
  section.StirrupAt = record.StirrupAt;
  section.StirrupMark = record.Stirrup.Number;
  section.StirrupDiameter = record.Stirrup.Diameter;
  section.StirrupSpacing = record.Stirrup.Spacing;
  section.StirrupLegs = record.Stirrup.Legs;
  section.InnerStirrupMark = record.Stirrup.InnerNumber;
  return section;
}

void PlaceBeamSections(DrawingData& data, int beam) {
  dam_l_t& b = data.Beams[beam];
  assert(b.SpanCount <= MaxBeamSpansDrawn && "the job check keeps a beam's cuts within its tables");
  b.CutCount = AppendBeamCuts(b, b.Cuts, b.CutBars, 0);
  data.BeamCutCount = MergeCuts(b.Cuts, b.CutBars, b.CutCount, SameBeamSection);
  b.CutSections.EnsureSize(data.BeamCutCount);
  for (int s = 1; s <= data.BeamCutCount; ++s) b.CutSections[s] = SummariseBeamCut(b.CutBars[s]);
}

}  // namespace quorvat::drawgen
