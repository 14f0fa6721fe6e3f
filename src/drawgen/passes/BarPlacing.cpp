// Where the drawings place a member's bars.
#include "drawgen/passes/BarPlacing.h"

#include <algorithm>
#include <cmath>

#include "drawgen/NumberText.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/ElevationGeometry.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat::drawgen {

namespace {

// The rule works in centimetres, the drawings in metres and millimetres.
constexpr double CmPerMetre = 100;
constexpr double MmPerCm = 10;
// Lines closer than this along the beam (metres) do not run beside each other.
constexpr double SamePlace = 1e-6;

// The model x of a place of a beam.
double At(const dam_l_t& b, int span, double position) { return b.StartX[span] + position; }

// The stretch of bar line `bar` within span j, model x.
bool WithinSpan(const dam_l_t& b, const BarLine& bar, int j, double& from, double& to) {
  if (bar.StartSpan > j || bar.EndSpan < j) return false;
  from = bar.StartSpan == j ? At(b, j, bar.StartPos) : b.StartX[j];
  to = bar.EndSpan == j ? At(b, j, bar.EndPos) : b.EndX[j];
  return true;
}

// The largest bar (mm) of the lines of `kind` that run beside [from, to] in span j; a stretch of
// no length (a bar ending at the span's edge) meets the lines that pass its place.
double LargestBeside(const dam_l_t& b, int kind, int j, double from, double to) {
  double largest = 0;
  for (int n = 1; n <= b.BarCount; ++n) {
    const BarLine& other = b.Bars[n];
    double a = 0, e = 0;
    if (other.Kind != kind || !WithinSpan(b, other, j, a, e)) continue;
    const bool beside = to - from > SamePlace ? a < to - SamePlace && from + SamePlace < e
                                              : a <= from + SamePlace && to - SamePlace <= e;
    if (beside) largest = std::max(largest, static_cast<double>(other.Diameter));
  }
  return largest;
}

}  // namespace

double OuterRowDepth(double cover, double firstDiameter) {
  return OuterRowCentre(cover * CmPerMetre, firstDiameter / MmPerCm) / CmPerMetre;
}

double SecondRowDepth(double cover, double firstDiameter, double secondDiameter, bool top) {
  return SecondRowCentre(cover * CmPerMetre, firstDiameter / MmPerCm, secondDiameter / MmPerCm, top) / CmPerMetre;
}

std::vector<double> BeamBarLevels(const dam_l_t& b, const BarLine& bar, int j) {
  const bool rowKind = bar.Kind >= TopRow && bar.Kind <= BottomRow;
  double from = 0, to = 0;
  if (!b.Placement.Given || !rowKind) return BarLevels(bar.Kind, bar.Count, b.Depth[j]);
  if (!WithinSpan(b, bar, j, from, to)) from = to = b.StartX[j];
  const bool top = bar.Kind == TopRow || bar.Kind == SecondTopRow;
  const double cover = top ? b.Placement.TopCover : b.Placement.BottomCover;
  const double first = LargestBeside(b, top ? TopRow : BottomRow, j, from, to);
  if (bar.Kind == TopRow || bar.Kind == BottomRow) {
    const double depth = OuterRowDepth(cover, std::max(first, static_cast<double>(bar.Diameter)));
    return {top ? depth : b.Depth[j] - depth};
  }
  const double second =
      std::max(LargestBeside(b, bar.Kind, j, from, to), static_cast<double>(bar.Diameter));
  const double depth = SecondRowDepth(cover, first, second, top);
  return {top ? depth : b.Depth[j] - depth};
}

double BarEndCover(const dam_l_t& b, const BarLine& bar) {
  if (!b.Placement.Given) return BarListCover;
  const bool top = bar.Kind == TopRow || bar.Kind == SecondTopRow;
  return top ? b.Placement.TopCover : b.Placement.BottomCover;
}

double BentLeg(const dam_l_t& b, const BarLine& bar, int j) {
  if (!b.Placement.Given) return b.Depth[j] - 2 * BarListCover;
  BarLine bottom = bar;
  bottom.Kind = BottomRow;
  bottom.Diameter = 0;
  return BeamBarLevels(b, bottom, j).front() - BeamBarLevels(b, bar, j).front();
}

SectionRows BeamSectionRows(const BeamCutSection& section) {
  double largest[6] = {};
  for (int i = 0; i < section.AllBars.Count; ++i) {
    const RowBarLine& line = section.AllBars[i];
    if (line.Row >= 1 && line.Row <= 4) largest[line.Row] = std::max(largest[line.Row], double(line.Bars.Diameter));
  }
  const BarPlacementLine& p = section.Placement;
  const double mm = 1000;
  SectionRows rows;
  rows.top = OuterRowDepth(p.TopCover, largest[TopRow]) * mm;
  rows.secondTop = SecondRowDepth(p.TopCover, largest[TopRow], largest[SecondTopRow], true) * mm;
  rows.bottom = OuterRowDepth(p.BottomCover, largest[BottomRow]) * mm;
  rows.secondBottom = SecondRowDepth(p.BottomCover, largest[BottomRow], largest[SecondBottomRow], false) * mm;
  rows.topInset = rows.top;
  rows.bottomInset = rows.bottom;
  return rows;
}

double ColumnSectionBarInset(const ColumnCutSection& section) {
  if (!section.Placement.Given) return ColumnBarRowInset;
  const double largest = std::max({section.PerimeterBarDiameter, section.SideBarDiameter, section.MiddleBarDiameter,
                                   section.AcrossBarDiameter});
  return OuterRowDepth(section.Placement.TopCover, largest) * 1000;
}

double ColumnElevationInset(const cot_l_t& column, int s) {
  if (!column.Placement.Given) return ElevationCover;
  double largest = 0;
  for (int n = 1; n <= column.BarCount; ++n) {
    const BarLine& bar = column.Bars[n];
    const bool outer = bar.LineForm != 1 || bar.Kind == 1;
    if (bar.StartSpan == s && outer) largest = std::max(largest, static_cast<double>(bar.Diameter));
  }
  return OuterRowDepth(column.Placement.TopCover, largest);
}

std::vector<std::string> PlacementNotes(const DrawingData& data) {
  std::vector<std::string> lines;
  const auto add = [&lines](const std::string& line) {
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  };
  // "Tâm cốt thép dọc dầm (cột) cách mép bê tông ... (không nhỏ hơn 1,5 đường kính thanh)."
  const std::string head = "- Ta/mm co/m/st the/sp do/jc ";
  const std::string tail = " (kho/mng nho/r ho/[n 1,5 /d/]/[/fng ki/snh thanh).";
  const auto mm = [](double metres) { return GeneralNumber(std::round(metres * 10000) / 10) + " mm"; };
  for (int i = 1; i <= data.BeamCount; ++i) {
    const BarPlacementLine& p = data.Beams[i].Placement;
    if (p.Given) add(head + "da/m/fm ca/sch me/sp be/m to/mng: tre/mn " + mm(p.TopCover) + ", d/]/[/si " + mm(p.BottomCover) + tail);
  }
  for (int i = 1; i <= data.ColumnCount; ++i) {
    const BarPlacementLine& p = data.Columns[i].Placement;
    if (p.Given) add(head + "co/m/jt ca/sch me/sp be/m to/mng: " + mm(p.TopCover) + tail);
  }
  return lines;
}

}  // namespace quorvat::drawgen
