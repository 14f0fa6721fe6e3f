// Column elevations: the longitudinal bars of each bar line with their cranks into the segment
// above and their laps, the lap flags of inner rows and centre lines, and the bar callouts.
#include "drawgen/passes/ColumnBars.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/DxfWriter.h"
#include "core/Tcvn3.h"
#include "drawgen/DrawingMarks.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/JobLineRules.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/ColumnElevation.h"
#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

namespace {

// Ticks drop by one tick size and lean to the left by a whole or a half one, or to the right by a half.
constexpr double TickLeft = -1.0;
constexpr double TickHalfLeft = -0.5;
constexpr double TickHalfRight = 0.5;

bool IsAllRound(const BarLine& bar) { return bar.LineForm == AllRoundForm; }
bool IsFaceRow(const BarLine& bar) {
  return bar.LineForm == TwoFacesForm && (bar.Kind == OuterRow || bar.Kind == InnerRow);
}
bool IsCentreLine(const BarLine& bar) { return bar.LineForm == TwoFacesForm && bar.Kind == CentreLine; }
bool IsAcross(const BarLine& bar) { return bar.LineForm == AcrossFacesForm; }
bool IsSideMiddles(const BarLine& bar) { return bar.LineForm == TwoFacesForm && bar.Kind == SideMiddles; }
bool IsDrawn(const BarLine& bar) {
  return IsAllRound(bar) || IsFaceRow(bar) || IsCentreLine(bar) || IsAcross(bar) || IsSideMiddles(bar);
}

// Stops on a bar line that cannot be drawn, naming the job file, its line, the column and the bar
// line before what is wrong.
[[noreturn]] void StopOnBarLine(DrawContext& context, const cot_l_t& column, int line, const std::string& fault) {
  context.Stop("Tệp tin " + context.data.JobFileName + ", dòng " + std::to_string(column.Bars[line].JobLine) +
               ", cột " + Tcvn3ToUtf8(column.Name) + ", dòng thép " + std::to_string(line) + ": " + fault +
               " Không có bản vẽ nào được ghi.");
}

// Stops on a bar line whose count its form cannot stand.
[[noreturn]] void StopOnBarCount(DrawContext& context, const cot_l_t& column, int line) {
  StopOnBarLine(context, column, line,
                "Số lượng thanh thép trong đoạn " + std::to_string(column.Bars[line].StartSpan) + " không hợp lý !");
}

// Stops unless `perFace` bars spread over `size` (metres, a cover `inset` at each end) in `gaps`
// gaps (-1: a face row without a bar) stand at least a bar's diameter apart. `across` names the
// size ("bề rộng", "chiều cao tiết diện").
void CheckBarSpacing(DrawContext& context, const cot_l_t& column, int line, const char* across, double size,
                     double inset, int perFace, int gaps) {
  const BarLine& bar = column.Bars[line];
  const double spacing = (size - 2 * inset) / gaps;
  if (gaps > 0 && spacing >= bar.Diameter / 1000.0 - BarSpacingTolerance) return;
  std::string what = "Không đảm bảo khoảng cách giữa các thanh thép theo " + std::string(across) + "! Đoạn " +
                     std::to_string(bar.StartSpan) + ", " + std::to_string(bar.Count) + " thanh (" +
                     std::to_string(perFace) + " thanh mỗi mặt)";
  if (gaps < 0) {
    what += ": mỗi mặt phải có ít nhất 1 thanh.";
  } else {
    // Shown to a tenth of a millimetre: what the engineer compares with the diameter.
    const auto millimetres = [](double metres) { return GeneralNumber(std::round(metres * 10000) / 10); };
    what += " trên " + std::string(across) + " " + millimetres(size) + " mm, trừ " + millimetres(inset) +
            " mm ở mỗi bên: khoảng cách giữa các thanh " + millimetres(spacing) + " mm nhỏ hơn đường kính thanh " +
            std::to_string(bar.Diameter) + " mm.";
  }
  StopOnBarLine(context, column, line, what);
}

}  // namespace

void MarkColumnBars(cot_l_t& column) {
  // The line last seen of each kind, by kind (0: none yet). The line that continues a kind is
  // found by kind, not by its place in the list, where outer rows stand between the inner ones.
  int previous[CentreLine + 1] = {};
  for (int k = 1; k <= column.BarCount; ++k) {
    BarLine& bar = column.Bars[k];
    if (bar.Kind != InnerRow && bar.Kind != CentreLine) {
      bar.SkipLapBelow = 1;
      continue;
    }
    int& last = previous[bar.Kind];
    const bool first = last == 0;
    bar.SkipLapBelow = first && bar.StartSpan != 1 ? 0 : 1;
    if (!first) column.Bars[last].SkipLapMarks = 0;
    bar.SkipLapMarks = 1;
    last = k;
  }
}

int LapBelowDiameter(const cot_l_t& column, int line) {
  const BarLine& bar = column.Bars[line];
  const int below = bar.StartSpan - 1;
  if (below < 1) return bar.Diameter;
  for (int j = 1; j <= column.BarCount; ++j) {
    const BarLine& other = column.Bars[j];
    if (other.StartSpan == below && other.LineForm == bar.LineForm && other.Kind == bar.Kind) return other.Diameter;
  }
  return bar.Diameter;
}

double ColumnLapBelow(const cot_l_t& column, int line) {
  const BarLine& bar = column.Bars[line];
  return bar.LapsGiven ? bar.LapBelow : LapDiameters * LapBelowDiameter(column, line) / 1000.0;
}

double ColumnLapAbove(const cot_l_t& column, int line) {
  const BarLine& bar = column.Bars[line];
  return bar.LapsGiven ? bar.LapAbove : LapDiameters * bar.Diameter / 1000.0;
}

bool StoppedAtHead(const cot_l_t& column, int line) {
  const BarLine& bar = column.Bars[line];
  return bar.LapsGiven && (bar.HeadLeg > 0 || bar.HeadStop > 0) && bar.EndSpan >= column.SegmentCount;
}

std::vector<ColumnBarPlace> ColumnBarPlaces(DrawContext& context, const cot_l_t& column, int line) {
  const BarLine& bar = column.Bars[line];
  // A line of another form or kind draws nothing; the job check leaves its segments unchecked.
  if (!IsDrawn(bar)) return {};
  const int s = bar.StartSpan;
  const int above = SegmentAbove(column, s);
  const double depth = column.Depth[s];
  const double depthAbove = column.Depth[above];
  const double a = ColumnElevationInset(column, s);
  std::vector<ColumnBarPlace> places;

  if (IsAllRound(bar)) {
    // Count / 4 + 1 lines spread evenly between the covers. A rectangular section takes its bars
    // by fours; a circular one (Width 0) takes any count, and fewer than 4 bars show as one line
    // on the centre. A line of no bars is no bar line at all.
    if (!ColumnBarCountFits(column, bar)) StopOnBarCount(context, column, line);
    const int lines = bar.Count / 4 + 1;
    if (lines == 1) return {{depth / 2, depthAbove / 2, TickHalfRight}};
    for (int n = 1; n <= lines; ++n) {
      const double share = static_cast<double>(n - 1) / (lines - 1);
      places.push_back(
          {a + share * (depth - 2 * a), a + share * (depthAbove - 2 * a), n == lines ? TickHalfRight : TickLeft});
    }
  } else if (IsFaceRow(bar)) {
    // Count / 2 bars on each face, at least a bar's diameter apart across the width.
    const int perFace = bar.Count / 2;
    if (perFace != 1) CheckBarSpacing(context, column, line, "bề rộng", column.Width[s], a, perFace, perFace - 1);
    if (!ColumnBarCountFits(column, bar)) StopOnBarCount(context, column, line);
    const double inside = a + (bar.Kind - OuterRow) * InnerRowOffset;
    places.push_back({inside, inside, TickHalfLeft});                        // at the right face
    places.push_back({depth - inside, depthAbove - inside, TickHalfRight});  // at the left face
  } else if (IsCentreLine(bar)) {
    if (!ColumnBarCountFits(column, bar)) StopOnBarCount(context, column, line);
    places.push_back({depth / 2, depthAbove / 2, TickHalfLeft});
  } else if (IsSideMiddles(bar)) {
    // Count / 2 bars on each face between its two corner bars, at least a bar's diameter apart
    // across the width; behind the corners in the elevation, where nothing more is drawn.
    if (!ColumnBarCountFits(column, bar)) StopOnBarCount(context, column, line);
    CheckBarSpacing(context, column, line, "bề rộng", column.Width[s], a, bar.Count / 2, bar.Count / 2 + 1);
  } else if (IsAcross(bar)) {
    // Count / 2 bars on each face, spread evenly along the depth between the corner bars; those
    // of the far face stand behind those of the near one.
    if (!ColumnBarCountFits(column, bar)) StopOnBarCount(context, column, line);
    const int perFace = bar.Count / 2;
    CheckBarSpacing(context, column, line, "chiều cao tiết diện", depth, a, perFace, perFace + 1);
    for (int n = 1; n <= perFace; ++n) {
      const double share = static_cast<double>(n) / (perFace + 1);
      places.push_back({a + share * (depth - 2 * a), a + share * (depthAbove - 2 * a), TickHalfLeft});
    }
  }
  return places;
}

void DrawColumnBars(DrawContext& context, int column, const std::string& layer) {
  const DrawingData& data = context.data;
  const cot_l_t& c = data.Columns[column];
  const double k = ElevationUnits(data);
  auto at = [&](int segment, double height, double offset) {
    Point2 p = ColumnRightFace(data, c, segment, height);
    p.x -= offset * k;
    return p;
  };
  auto line = [&](Point2 from, Point2 to) { ViewDxfLine(context.file, layer, from.x, from.y, to.x, to.y); };

  for (int n = 1; n <= c.BarCount; ++n) {
    const std::vector<ColumnBarPlace> places = ColumnBarPlaces(context, c, n);
    if (places.empty()) continue;
    const BarLine& bar = c.Bars[n];
    const int s = bar.StartSpan;
    const int above = SegmentAbove(c, s);
    const double tick = 2.0 * bar.Diameter / data.ElevationScale;
    const double lapBelow = ColumnLapBelow(c, n);
    const double lapAbove = ColumnLapAbove(c, n);
    // Bars all round and across the plane lap at every joint; face rows and centre lines as their
    // flags say.
    const bool lapMarks = IsAllRound(bar) || IsAcross(bar) || bar.SkipLapMarks == 0;
    const bool lapLineBelow = (bar.Kind == InnerRow || bar.Kind == CentreLine) && bar.SkipLapBelow == 0;
    const bool lapAboveDrawn = lapMarks && bar.EndSpan != c.SegmentCount && lapAbove > 0;
    const bool stopped = StoppedAtHead(c, n);
    auto tickAt = [&](Point2 p, double side) { line(p, {p.x + side * tick, p.y - tick}); };

    for (const ColumnBarPlace& place : places) {
      const Point2 foot = at(s, c.StartY[s], place.offset);
      if (lapLineBelow) line(foot, at(s, c.StartY[s] - lapBelow, place.offset));
      const auto lapTick = [&] {
        if (lapMarks && lapBelow > 0) tickAt(at(s, c.StartY[s] + lapBelow, place.offset), place.tickSide);
      };
      if (stopped) {
        // Up to the cover below the top, then the leg: to the side the job names, or from each
        // face towards the other; a leg across the plane points at the viewer: a small circle.
        const Point2 bend = at(s, c.EndY[s] - bar.HeadStop, place.offset);
        line(foot, bend);
        lapTick();
        if (bar.HeadLeg > 0 && bar.HeadBend == BendAcrossPlane) {
          DxfCircle(context.file, layer, bend.x, bend.y, tick / 2);
        } else if (bar.HeadLeg > 0) {
          const double side = bar.HeadBend != 0 ? bar.HeadBend : (place.offset < c.Depth[s] / 2 ? -1.0 : 1.0);
          line(bend, {bend.x + side * bar.HeadLeg * k, bend.y});
        }
        continue;
      }
      // The bars crank into the segment above under the deeper of the beams at the joint.
      const Point2 soffit =
          at(s, c.EndY[s] - std::max(c.SupportValueStart[s], c.SupportValueEnd[s]), place.offset);
      line(foot, soffit);
      lapTick();
      const Point2 crank = at(above, c.EndY[s], place.offsetAbove);
      line(soffit, crank);
      if (lapAboveDrawn) {
        const Point2 lapTop = at(above, c.EndY[s] + lapAbove, place.offsetAbove);
        line(crank, lapTop);
        tickAt(lapTop, place.tickSide);
      }
    }
  }
}

std::optional<ColumnCallout> ColumnBarCallout(const DrawingData& data, const cot_l_t& c, int line) {
  const BarLine& bar = c.Bars[line];
  if (!IsDrawn(bar)) return std::nullopt;
  const double k = ElevationUnits(data);
  const int s = bar.StartSpan;
  const double between = c.Depth[s] - 2 * ColumnElevationInset(c, s);  // from the outer bar line to the far one
  double rise = 1.0 / 3;  // share of the segment's height at which the callout stands
  double leader = 0;      // metres
  if (IsAllRound(bar) || bar.Kind == OuterRow) {
    rise = 1.0 / 2;
    leader = between;
  } else if (IsAcross(bar)) {
    rise = 2.0 / 3;
    leader = between / 2;
  } else if (bar.Kind == SideMiddles) {
    // Below the outer row's callout, over the same two bar lines.
    rise = 1.0 / 4;
    leader = between;
  } else if (bar.Kind == InnerRow) {
    leader = between - bar.Diameter / 1000.0;
  } else {
    leader = between / 2;
  }
  const double height = c.StartY[s] + (c.EndY[s] - c.StartY[s]) * rise;
  ColumnCallout callout;
  callout.label = std::to_string(bar.Count) + "/g" + std::to_string(bar.Diameter);
  callout.leader = leader * k;
  callout.at = ColumnFacePoint(data, height, c.StartX[s], c.StartY[s], c.Angle[s], between, c.Eccentricity[s]);
  // The label over its line to the right of the leader's end, the mark circle after it.
  const double h = data.MarkTextHeight;
  const double m = static_cast<double>(callout.label.size()) * h;
  callout.box = {callout.at.x, callout.at.y - h, callout.at.x + m + 2 * h, callout.at.y + 1.5 * h};
  return callout;
}

void DrawColumnBarCallouts(DrawContext& context, int column, const std::string& layer) {
  DrawingData& data = context.data;
  cot_l_t& c = data.Columns[column];
  for (int n = 1; n <= c.BarCount; ++n) {
    const std::optional<ColumnCallout> callout = ColumnBarCallout(data, c, n);
    if (!callout) continue;
    BarLine& bar = c.Bars[n];
    bar.CalloutOffset = callout->leader;
    BarMarkCallout(context.file, data, layer, callout->label, 0, callout->at.x, callout->at.y, data.MarkTextHeight,
                   bar.CalloutOffset, std::to_string(bar.Number), CalloutColumn);
  }
}

}  // namespace quorvat::drawgen
