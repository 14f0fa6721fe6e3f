// Where the drawings place a member's bars.
#include "drawgen/passes/BarPlacing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/BarRows.h"
#include "core/BeamBarMeasure.h"
#include "core/SideBarLevels.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/BarSteps.h"
#include "drawgen/passes/BeamBarRecord.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/ColumnCrossSections.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/ColumnBars.h"
#include "drawgen/passes/ElevationGeometry.h"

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

// The cover of the top (or bottom) face of a member's placement, in the rule's centimetres.
BarCover CoverOf(const BarPlacementLine& p, bool top) {
  return BarCover(top ? p.TopCover : p.BottomCover, p.LeastOverBar, p.LeastToStirrupInside).Scaled(CmPerMetre);
}

// The largest bar (mm) of the top (or bottom) outer row at each place of span j where it holds
// bars (between the ends of its lines). A bar run on past a soffit step keeps its own span's level
// and stands in none of the span's rows.
std::vector<double> RowLargestAlong(const dam_l_t& b, bool top, int j) {
  const int kind = top ? TopRow : BottomRow;
  const auto inRow = [&](const BarLine& bar, double& from, double& to) {
    if (bar.Kind != kind || !WithinSpan(b, bar, j, from, to)) return false;
    return StandsAtOwnLevel(b, bar, j);
  };
  // The places between the ends of the row's lines, each with its own largest bar.
  std::vector<double> ends{b.StartX[j], b.EndX[j]};
  for (int n = 1; n <= b.BarCount; ++n) {
    double from = 0, to = 0;
    if (inRow(b.Bars[n], from, to)) ends.insert(ends.end(), {from, to});
  }
  std::sort(ends.begin(), ends.end());
  std::vector<double> places;
  for (std::size_t e = 1; e < ends.size(); ++e) {
    if (ends[e] - ends[e - 1] <= SamePlace) continue;
    const double at = (ends[e] + ends[e - 1]) / 2;
    double largest = 0;
    for (int n = 1; n <= b.BarCount; ++n) {
      double from = 0, to = 0;
      if (inRow(b.Bars[n], from, to) && from < at && at < to) {
        largest = std::max(largest, static_cast<double>(b.Bars[n].Diameter));
      }
    }
    if (largest > 0) places.push_back(largest);
  }
  return places;
}

// How near its face (metres) the bars of the top (or bottom) outer row come anywhere in span j:
// at each place the row's centres stand at OuterRowDepth of its largest bar there, and that bar
// comes half its diameter nearer. Where the row holds no bars, as near as the placement lets any.
double NearestBarFace(const dam_l_t& b, bool top, int j) {
  const std::vector<double> places = RowLargestAlong(b, top, j);
  if (places.empty()) return OuterRowDepth(b.Placement, top, 0);
  double nearest = std::numeric_limits<double>::infinity();
  for (const double largest : places) {
    nearest = std::min(nearest, OuterRowDepth(b.Placement, top, largest) - largest / 2 / 1000);
  }
  return nearest;
}

}  // namespace

std::vector<double> SideBarPlaces::Levels() const {
  std::vector<double> levels;
  for (const int place : places) {
    const double level = std::abs(place) * pitch;
    if (std::none_of(levels.begin(), levels.end(), [&](double l) { return std::abs(l - level) < 1e-9; })) {
      levels.push_back(level);
    }
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

SideBarPlaces SideBarsOf(const dam_l_t& b, const BarLine& bar, double depth) {
  const BarInBeam in = BarInBeamOf(b, bar);
  const SideBarStand stand = quorvat::SideBarsOf(in.Bar(), in.beam);
  return {depth / (stand.levels + 1), {stand.places.begin(), stand.places.end()}};
}

namespace {

// The largest of a column section's bars that stand at its outer line (mm).
double LargestOuterBar(const ColumnCutSection& section) {
  return std::max({section.PerimeterBarDiameter, section.SideBarDiameter, section.MiddleBarDiameter,
                   section.AcrossBarDiameter, section.SideMiddleBarDiameter});
}

// The largest outer bar (mm) of segment s of a column's elevation.
double LargestOuterBar(const cot_l_t& column, int s) {
  double largest = 0;
  for (int n = 1; n <= column.BarCount; ++n) {
    const BarLine& bar = column.Bars[n];
    const bool outer = bar.LineForm != TwoFacesForm || bar.Kind == OuterRow || bar.Kind == SideMiddles;
    if (bar.StartSpan == s && outer) largest = std::max(largest, static_cast<double>(bar.Diameter));
  }
  return largest;
}

}  // namespace

double OuterRowDepth(const BarPlacementLine& placement, bool top, double firstDiameter) {
  return OuterRowCentre(CoverOf(placement, top), firstDiameter / MmPerCm) / CmPerMetre;
}

double SecondRowDepth(const BarPlacementLine& placement, bool top, double firstDiameter, double secondDiameter) {
  return SecondRowCentre(CoverOf(placement, top), firstDiameter / MmPerCm, secondDiameter / MmPerCm, top) / CmPerMetre;
}

std::vector<double> BeamBarLevels(const dam_l_t& b, const BarLine& bar, int j) {
  const BarInBeam in = BarInBeamOf(b, bar);
  return BarRowDepths(in.Bar(), in.beam, j);
}


double BarEndCover(const dam_l_t& b, const BarLine& bar, int support) {
  const BarInBeam in = BarInBeamOf(b, bar);
  return BarEndInsetAt(in.Bar(), in.beam, support);
}


double BentLeg(const dam_l_t& b, const BarLine& bar, int j, int support) {
  const BarInBeam in = BarInBeamOf(b, bar);
  const auto [fromTop, bottomFromTop] = LegLevels(in.Bar(), in.beam, j, support);
  return bottomFromTop - fromTop;
}

bool CornersAtSideInset(const BarPlacementLine& placement) { return placement.Given && placement.LeastOverBar > 0; }

double BeamSideInset(const dam_l_t& b, int j) {
  if (!CornersAtSideInset(b.Placement)) return 0;
  return SpanSideInset(BeamRecordOf(b), j) / 1000;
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
  rows.top = OuterRowDepth(p, true, largest[TopRow]) * mm;
  rows.secondTop = SecondRowDepth(p, true, largest[TopRow], largest[SecondTopRow]) * mm;
  rows.bottom = OuterRowDepth(p, false, largest[BottomRow]) * mm;
  rows.secondBottom = SecondRowDepth(p, false, largest[BottomRow], largest[SecondBottomRow]) * mm;
  if (!CornersAtSideInset(p)) {
    // An older placement: each row's outer bars as far in as its face's outer row.
    rows.topInset = rows.secondTopInset = rows.top;
    rows.bottomInset = rows.secondBottomInset = rows.bottom;
    return rows;
  }
  rows.side = section.StirrupAt.Corners * mm;
  rows.topInset = rows.side + largest[TopRow] / 2;
  rows.secondTopInset = rows.side + largest[SecondTopRow] / 2;
  rows.bottomInset = rows.side + largest[BottomRow] / 2;
  rows.secondBottomInset = rows.side + largest[SecondBottomRow] / 2;
  return rows;
}

std::vector<std::pair<int32_t, double>> BeamRowFixedPlaces(const dam_l_t& b, int j, int kind) {
  if (kind < TopRow || kind > BottomRow) return {};
  BarLine row;
  row.Kind = kind;
  const BeamBar layer = BarRecordOf(row);
  std::vector<std::pair<int32_t, double>> fixed;
  for (const FixedPlace& place : SpanRowFixedPlaces(BeamRecordOf(b), j, BarLayer(layer))) {
    fixed.emplace_back(place.place, place.centre);
  }
  return fixed;
}

bool RowPlaced(const SectionBarLines& bars, int row) {
  for (int i = 0; i < bars.Count; ++i) {
    const RowBarLine& line = bars[i];
    if (line.Row == row && static_cast<int>(line.Places.size()) != line.Bars.Count) return false;
  }
  return true;
}

std::vector<std::vector<double>> PlacedRowCentres(const SectionBarLines& bars, int row, double width, double inset,
                                                  bool atSide) {
  std::vector<RowLine> lines;
  for (int i = 0; i < bars.Count; ++i) {
    const RowBarLine& line = bars[i];
    if (line.Row == row) lines.push_back({{line.Places.begin(), line.Places.end()}, static_cast<double>(line.Bars.Diameter)});
  }
  std::vector<FixedPlace> fixed;
  if (row >= 1 && row < static_cast<int>(bars.FixedPlaces.size())) {
    for (const auto& [place, centre] : bars.FixedPlaces[static_cast<std::size_t>(row)]) fixed.push_back({place, centre});
  }
  const std::vector<std::vector<double>> centres = !atSide          ? RowCentres(width, inset, lines)
                                                   : fixed.empty() ? RowCentresAtSide(width, inset, lines)
                                                                   : RowCentresAtPlaces(width, inset, fixed, lines);
  std::vector<std::vector<double>> out(static_cast<std::size_t>(bars.Count));
  std::size_t next = 0;
  for (int i = 0; i < bars.Count; ++i) {
    if (bars[i].Row == row) out[static_cast<std::size_t>(i)] = centres[next++];
  }
  return out;
}

double ColumnSectionBarInset(const ColumnCutSection& section) {
  if (!section.Placement.Given) return ColumnBarRowInset;
  return OuterRowDepth(section.Placement, true, LargestOuterBar(section)) * 1000;
}

double ColumnSectionBarOutward(const ColumnCutSection& section, double diameter) {
  if (!section.Placement.Given || !(diameter > 0)) return 0;
  return std::max(0.0, (LargestOuterBar(section) - diameter) / 2);
}

double ColumnElevationInset(const cot_l_t& column, int s) {
  if (!column.Placement.Given) return ElevationCover;
  return OuterRowDepth(column.Placement, true, LargestOuterBar(column, s));
}

double StirrupLine(double barCentre, double barDiameter, double stirrupDiameter, double perBar) {
  return barCentre - (barDiameter + stirrupDiameter) / 2 * perBar;
}

StirrupPlacement BeamStirrupPlace(const dam_l_t& b, int j, int stirrupDiameter, double fixed) {
  if (!b.Placement.Given) return {fixed, fixed, fixed};
  // One stirrup size serves the span: it touches the bars that come nearest a face anywhere in
  // it, and every other bar of the row stands inside it.
  const double perMm = 1.0 / 1000;
  StirrupPlacement at;
  at.Top = StirrupLine(NearestBarFace(b, true, j), 0, stirrupDiameter, perMm);
  at.Bottom = StirrupLine(NearestBarFace(b, false, j), 0, stirrupDiameter, perMm);
  if (!CornersAtSideInset(b.Placement)) {
    // An older placement: the sides as far in as the nearer face's.
    at.Side = std::min(at.Top, at.Bottom);
    return at;
  }
  // Its legs touch every row's corner bars, which stand at the span's side inset.
  at.Corners = BeamSideInset(b, j);
  at.Side = StirrupLine(at.Corners, 0, stirrupDiameter, perMm);
  return at;
}

double ColumnSectionTieInset(const ColumnCutSection& section, double fixed) {
  if (!section.Placement.Given) return fixed;
  return StirrupLine(ColumnSectionBarInset(section), LargestOuterBar(section), section.StirrupDiameter, 1);
}

double ColumnTieInset(const cot_l_t& column, int s, int stirrupDiameter, double fixed) {
  if (!column.Placement.Given) return fixed;
  return StirrupLine(ColumnElevationInset(column, s), LargestOuterBar(column, s), stirrupDiameter, 1.0 / 1000);
}

namespace {

// A note names no more beams than fit this many characters of names.
constexpr std::size_t MaxNamesInNote = 60;

// How far from the top (or bottom) face (metres) the centres of a beam's outer row stand, the
// least and the most along the beam: at each span each line of the row where the rows are laid
// (BeamBarLevels); where the face holds no bars, as near as its placement lets any.
std::pair<double, double> OuterRowStands(const dam_l_t& b, bool top) {
  const int kind = top ? TopRow : BottomRow;
  double least = std::numeric_limits<double>::infinity();
  double most = -least;
  for (int n = 1; n <= b.BarCount; ++n) {
    const BarLine& bar = b.Bars[n];
    if (bar.Kind != kind || bar.Count <= 0) continue;
    for (int j = std::max(bar.StartSpan, 1); j <= std::min(bar.EndSpan, b.SpanCount); ++j) {
      if (!StandsAtOwnLevel(b, bar, j)) continue;
      const std::vector<double> levels = BeamBarLevels(b, bar, j);
      if (levels.empty()) continue;
      const double from = top ? levels.front() : b.Depth[j] - levels.front();
      least = std::min(least, from);
      most = std::max(most, from);
    }
  }
  if (least > most) least = most = OuterRowDepth(b.Placement, top, 0);
  return {least, most};
}

// "31 mm", or "31 - 48 mm" for a range, by `mm`'s rounding.
template <typename Mm>
std::string RangeText(const std::pair<double, double>& range, const Mm& mm) {
  const std::string least = mm(range.first);
  const std::string most = mm(range.second);
  if (least == most) return least;
  return least.substr(0, least.size() - 3) + " - " + most;
}

}  // namespace

std::vector<std::string> PlacementNotes(const DrawingData& data) {
  std::vector<std::string> lines;
  const auto add = [&lines](const std::string& line) {
    if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
  };
  // "Tâm cốt thép dọc dầm (cột) cách mép bê tông ... (không nhỏ hơn 1,5 đường kính thanh)."; a job
  // that gives the least concrete: "... (lớp bê tông bảo vệ cốt thép dọc không nhỏ hơn đường kính
  // thanh và 20 mm, cốt đai không nhỏ hơn 15 mm)."
  const std::string head = "- Ta/mm co/m/st the/sp do/jc ";
  const auto mm = [](double metres) { return GeneralNumber(std::round(metres * 10000) / 10) + " mm"; };
  const auto tail = [&mm](const BarPlacementLine& p, const auto& stirrups, int count) {
    if (!(p.LeastOverBar > 0)) return std::string(" (kho/mng nho/r h/[n 1,5 /d/]/[/fng ki/snh thanh).");
    int stirrup = 0;
    for (int n = 1; n <= count; ++n) stirrup = std::max(stirrup, stirrups[n].StirrupDiameter());
    return " (l/[/sp be/m to/mng ba/ro ve/m/j co/m/st the/sp do/jc kho/mng nho/r h/[n /d/]/[/fng ki/snh thanh va/f " +
           mm(p.LeastOverBar) + ", co/m/st /dai kho/mng nho/r h/[n " + mm(p.LeastToStirrupInside - stirrup / 1000.0) + ").";
  };
  // A beam's outer rows stand where the bars laid in them put them (OuterRowDepth by each
  // stretch's largest bar): the note gives those distances, a range where they differ along the
  // beam, and names the beams where the drawing's beams differ.
  std::vector<std::pair<std::string, std::string>> beams;  // what each beam's note says, and its names
  for (int i = 1; i <= data.BeamCount; ++i) {
    const dam_l_t& b = data.Beams[i];
    const BarPlacementLine& p = b.Placement;
    if (!p.Given) continue;
    const std::string says = "tre/mn " + RangeText(OuterRowStands(b, true), mm) + ", d/]/[/si " +
                             RangeText(OuterRowStands(b, false), mm) + tail(p, b.Stirrups, b.StirrupCount);
    const auto same = std::find_if(beams.begin(), beams.end(), [&says](const auto& beam) { return beam.first == says; });
    if (same == beams.end()) beams.emplace_back(says, b.Name);
    else if (same->second.size() < MaxNamesInNote) same->second += ", " + b.Name;
  }
  for (const auto& [says, names] : beams) {
    add(head + "da/m/fm " + (beams.size() > 1 ? names + " " : std::string()) + "ca/sch me/sp be/m to/mng: " + says);
  }
  for (int i = 1; i <= data.ColumnCount; ++i) {
    const cot_l_t& c = data.Columns[i];
    const BarPlacementLine& p = c.Placement;
    if (p.Given) add(head + "co/m/jt ca/sch me/sp be/m to/mng: " + mm(p.TopCover) + tail(p, c.Stirrups, c.StirrupCount));
  }
  // "Cốt đai ôm sát cốt thép dọc."
  if (!lines.empty()) lines.push_back("- Co/m/st /dai o/mm sa/st co/m/st the/sp do/jc.");
  return lines;
}

bool AnyFixedStirrups(const DrawingData& data) {
  if (data.BeamCount + data.ColumnCount == 0) return true;
  for (int i = 1; i <= data.BeamCount; ++i) {
    if (!data.Beams[i].Placement.Given) return true;
  }
  for (int i = 1; i <= data.ColumnCount; ++i) {
    if (!data.Columns[i].Placement.Given) return true;
  }
  return false;
}

}  // namespace quorvat::drawgen
