// The bar schedule's table, shared by the schedules of the drawings.
#include "drawgen/passes/ScheduleTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <set>

#include "core/DxfWriter.h"
#include "drawgen/DxfEntities.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/BarPlacing.h"
#include "drawgen/passes/BeamCrossSections.h"
#include "drawgen/passes/BeamBarList.h"
#include "drawgen/passes/ColumnBars.h"
#include "core/BarCodeLengths.h"

namespace quorvat::drawgen {

namespace {

constexpr double TitleHeight = 7.5;
constexpr double HeadTextHeight = 3.75;
constexpr double RowTextHeight = 2.5;
constexpr double LabelHeight = 7.5;
constexpr double TotalHeight = 5.0;
constexpr double TitleRise = 15.0;
constexpr double TieRadius = 3.75;
// A rotated member label is made smaller to fit its rows: the advance of a character as a share
// of the height (at width factor 1), the margin it keeps from the rows' ends, its least height.
constexpr double LabelCharAdvance = 0.9;
constexpr double LabelMargin = 1.0;
constexpr double SmallestLabelHeight = 1.0;
// The notes: the first line this far below the totals' box, one line a pitch lower each.
constexpr double NotesFirstLine = 10.0;
constexpr double NotesLinePitch = 6.0;
constexpr double NotesTitleHeight = 4.0;
constexpr double NotesHeight = 3.0;
// The cover of the stirrups as the bar lists cut them and the sections draw them, mm.
constexpr double NotesStirrupCover = BeamStirrupCover() * 1000;

// Left edges of the columns after the name column, and the right edge of the table.
constexpr double ColumnEdges[] = {20, 35, 110, 125, 145, 160, 180, 200};
// Offsets of the columns' centres: name, mark, shape, diameter, length, pieces, total, weight.
constexpr double NameCentre = 10;
constexpr double MarkCentre = 27.5;
constexpr double ShapeCentre = 72.5;
constexpr double DiameterCentre = 117.5;
constexpr double LengthCentre = 135;
constexpr double PiecesCentre = 152.5;
constexpr double TotalCentre = 170;
constexpr double WeightCentre = 190;

// The head's texts in the drawing font's letter coding: upper and lower line per column.
struct HeadText {
  double centre;
  const char* upper;
  const char* lower;  // nullptr: one line in the middle
};
constexpr HeadText HeadTexts[] = {
    {NameCentre, "TE/MN", "CK"},
    {MarkCentre, "SO/M/S", "HIE/M/JU"},
    {ShapeCentre, "HI/FNH DA/JNG KI/SCH TH/}/{/SC", nullptr},
    {DiameterCentre, "/DK", "(MM)"},
    {LengthCentre, "C.DA/FI", "(MM)"},
    {PiecesCentre, "SL", "CHIE/M/SC"},
    {TotalCentre, "TO/M/RNG", "CD(M)"},
    {WeightCentre, "T.L/}/{/JNG", "(Kg)"},
};

constexpr const char* TotalTexts[] = {
    "Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh <=10 :",
    "Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh <=18 :",
    "Tro/jng l/]/[/jng the/sp co/s /d/]/[/fng ki/snh > 18 :",
};

// Class bounds of the totals, mm.
constexpr int Class1Below = 11;
constexpr int Class2Below = 19;

// The sketch's parts in the shape column, from its left edge X, drawing units.
// The two horizontal lines of a short member's label: their height and distance from the middle.
constexpr double TwoLineLabelHeight = 5;
constexpr double TwoLineLabelGap = 5;
constexpr double SketchBarStart = 15;
constexpr double SketchBarEnd = 60;
constexpr double SketchInset = 2.5;
constexpr double SketchLegLength = 5;
constexpr double StartLegTextAt = 10;
constexpr double EndLegTextAt = 65;
constexpr double StirrupLeft = 25;
constexpr double StirrupRight = 50;
constexpr double StirrupTopEnd = 51.25;   // the top runs on past the right side: the hook
constexpr double StirrupRightTop = 1.25;  // the right side stops short of the top
constexpr double StirrupWidthTextAt = 20;
constexpr double StirrupHookTextAt = 55;
constexpr double TieCentre = 37.5;
constexpr double LinkHookSketch = 2.0;

void Text(DrawContext& context, const std::string& layer, int style, const std::string& text, double x, double y,
          double height, double angle = 0) {
  const DrawingData& data = context.data;
  DxfText(context.file, layer, text, x, y, height, angle, data.StyleWidth[4], data.StyleName[style]);
}

void RowText(DrawContext& context, const std::string& text, double x, double y) {
  Text(context, context.data.LayerName[3], 2, text, x, y, RowTextHeight);
}

// A cranked bar's sketch: each crank at its place along the bar (a bar whose cranks are not
// known, a third along it), this high and this long.
constexpr double SketchCrankRise = 1.5;
constexpr double SketchCrankAt = 30;

void Sketch(DrawContext& context, double x, double yt, double yb, double ym, const BarListRow& row) {
  const std::string& layer = context.data.LayerName[2];
  std::vector<BarListRow::SketchCrank> cranks = row.Cranks;
  if (cranks.empty() && row.Crank != 0) {
    cranks.push_back({(SketchCrankAt - SketchBarStart + SketchCrankRise / 2) / (SketchBarEnd - SketchBarStart - SketchCrankRise),
                      row.Crank});
  }
  // Where the bar's end stands after its cranks, above (+) or below its start.
  double endRise = 0;
  for (const BarListRow::SketchCrank& crank : cranks) endRise += crank.rise > 0 ? SketchCrankRise : -SketchCrankRise;
  auto line = [&](double x1, double y1, double x2, double y2) {
    // The bar itself (the one horizontal line from its start to its end) with its cranks, each
    // jog SketchCrankRise along it; jogs too close together share the room between them.
    if (!cranks.empty() && y1 == y2 && x1 == x + SketchBarStart && x2 == x + SketchBarEnd) {
      const double length = SketchBarEnd - SketchBarStart - SketchCrankRise;
      double atX = x1;
      double atY = y1;
      for (const BarListRow::SketchCrank& crank : cranks) {
        const double rise = crank.rise > 0 ? SketchCrankRise : -SketchCrankRise;
        const double jog = std::max(atX, x1 + std::clamp(crank.at, 0.0, 1.0) * length - SketchCrankRise / 2);
        const double along = std::min(SketchCrankRise, x2 - jog);
        ViewDxfLine(context.file, layer, atX, atY, jog, atY);
        ViewDxfLine(context.file, layer, jog, atY, jog + along, atY + rise);
        atX = jog + along;
        atY += rise;
      }
      ViewDxfLine(context.file, layer, atX, atY, x2, atY);
      return;
    }
    // The end leg stands where the cranked bar ends.
    if (endRise != 0 && x1 == x + SketchBarEnd && x2 == x1) {
      y1 += endRise;
      y2 += endRise;
    }
    ViewDxfLine(context.file, layer, x1, y1, x2, y2);
  };
  switch (row.Shape) {
    case 1:
    case 2:
      if (row.StartLeg != 0 || row.EndLeg != 0) {
        // Legs hang down from the bar, drawn near the row's top.
        const double y = yt - SketchInset;
        line(x + SketchBarStart, y, x + SketchBarEnd, y);
        if (row.StartLeg != 0) {
          line(x + SketchBarStart, y, x + SketchBarStart, y - SketchLegLength);
          RowText(context, WholeMillimetres(row.StartLeg), x + StartLegTextAt, ym);
        }
        if (row.EndLeg != 0) {
          line(x + SketchBarEnd, y, x + SketchBarEnd, y - SketchLegLength);
          RowText(context, WholeMillimetres(row.EndLeg), x + EndLegTextAt, ym);
        }
        return;
      }
      [[fallthrough]];
    case 3:
    case 4:
    case 5: {
      // A bottom bar's legs bent up at a support rise from the bar, drawn near the row's bottom.
      const double y = yb + SketchInset;
      line(x + SketchBarStart, y, x + SketchBarEnd, y);
      if (row.StartLeg != 0) {
        line(x + SketchBarStart, y, x + SketchBarStart, y + SketchLegLength);
        RowText(context, WholeMillimetres(row.StartLeg), x + StartLegTextAt, ym);
      }
      if (row.EndLeg != 0) {
        line(x + SketchBarEnd, y, x + SketchBarEnd, y + SketchLegLength);
        RowText(context, WholeMillimetres(row.EndLeg), x + EndLegTextAt, ym);
      }
      return;
    }
    case ShapeClosedStirrup:
      line(x + StirrupLeft, yb + SketchInset, x + StirrupRight, yb + SketchInset);
      line(x + StirrupLeft, yt - SketchInset, x + StirrupTopEnd, yt - SketchInset);
      line(x + StirrupLeft, yb + SketchInset, x + StirrupLeft, yt - SketchInset);
      line(x + StirrupRight, yb + SketchInset, x + StirrupRight, yt - StirrupRightTop);
      RowText(context, WholeMillimetres(row.StirrupWidth), x + StirrupWidthTextAt, ym);
      RowText(context, GeneralNumber(row.StartLeg / 2), x + StirrupHookTextAt, yt - SketchInset);
      return;
    case ShapeCircularTie:
      DxfCircle(context.file, layer, x + TieCentre, ym, TieRadius);
      return;
    case ShapeTieLink: {
      // A link: its straight length near the row's bottom, a hook bent up and in at each end.
      const double y = yb + SketchInset;
      line(x + StirrupLeft, y, x + StirrupRight, y);
      line(x + StirrupLeft, y, x + StirrupLeft + LinkHookSketch, y + LinkHookSketch);
      line(x + StirrupRight, y, x + StirrupRight - LinkHookSketch, y + LinkHookSketch);
      RowText(context, GeneralNumber(row.StartLeg / 2), x + StirrupHookTextAt, yt - SketchInset);
      return;
    }
    default:
      return;
  }
}

}  // namespace

int DiameterClass(int diameter) {
  if (diameter < Class1Below) return 1;
  return diameter < Class2Below ? 2 : 3;
}

double RowWeight(const BarListRow& row) {
  return row.Count * row.TotalLength * SteelDensity * std::numbers::pi * row.Diameter * row.Diameter / 4 / 1000;
}

std::string SignificantFixed(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.5e", value);
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, std::strtod(buffer, nullptr) + 0.0);
  return buffer;
}

std::string WeightText(double kilograms) { return SignificantFixed(kilograms, 2); }

std::string TonnesText(double kilograms) {
  const double tonnes = kilograms / 1000 + 0.0;
  char buffer[64];
  if (std::abs(tonnes) >= 1000) {
    std::snprintf(buffer, sizeof buffer, "%.2E", tonnes);
    return buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%.2e", tonnes);
  std::snprintf(buffer, sizeof buffer, "%.3f", std::strtod(buffer, nullptr) + 0.0);
  return buffer;
}

std::vector<int> ScheduleDiameters(const DrawingData& data, bool lappedOnly) {
  std::set<int> found;
  auto add = [&](const BarListRow& row) {
    // Stirrups and ties are closed or bent round: never lapped.
    const bool lapped = row.Shape >= 1 && row.Shape <= 5;
    if (row.Diameter > 0 && (lapped || !lappedOnly)) found.insert(row.Diameter);
  };
  if (InCombinedDrawing(data)) {
    for (int r = 1; r <= data.CombinedRowCount && r <= MaxScheduleRows; ++r) add(data.ScheduleRows[r]);
  } else {
    for (int i = 1; i <= data.BeamCount; ++i) {
      for (int r = 1; r <= data.Beams[i].BarListCount; ++r) add(data.Beams[i].BarList[r]);
    }
    for (int i = 1; i <= data.ColumnCount; ++i) {
      for (int r = 1; r <= data.Columns[i].BarListCount; ++r) add(data.Columns[i].BarList[r]);
    }
  }
  return {found.begin(), found.end()};
}

std::vector<MemberMaterials> ScheduleMaterials(const DrawingData& data) {
  std::vector<MemberMaterials> found;
  auto add = [&](const std::vector<MemberMaterials>& materials) {
    for (const MemberMaterials& m : materials) {
      if (std::find(found.begin(), found.end(), m) == found.end()) found.push_back(m);
    }
  };
  for (int i = 1; i <= data.BeamCount; ++i) add(data.Beams[i].Materials);
  for (int i = 1; i <= data.ColumnCount; ++i) add(data.Columns[i].Materials);
  return found;
}

namespace {

// " name: R = a kG/cm2, R2 = b kG/cm2." with the strengths the job gives (none: " name.").
struct Strength {
  const char* symbol;
  double value;
};
std::string NamedStrengths(const std::string& name, std::initializer_list<Strength> strengths) {
  std::string text = " " + name;
  bool first = true;
  for (const Strength& s : strengths) {
    if (!(s.value > 0)) continue;
    text += (first ? ": " : ", ") + std::string(s.symbol) + " = " + GeneralNumber(s.value) + " kG/cm2";
    first = false;
  }
  return text + ".";
}

// The lap rule of the sheet. A job that names its materials gets the laps its bars are drawn
// with: the tension lap of the larger bar lapped (core/BarCodeLengths.h), for the materials that ask the
// longest, one length per diameter of the sheet; one that names materials without strengths, the
// rule without them (50 d). An older job's bars lap by 30 diameters.
std::string LapNote(const std::vector<int>& diameters, const std::vector<MemberMaterials>& materials) {
  std::optional<LapMaterials> longest;
  for (const MemberMaterials& m : materials) {
    if (!(m.MainStrength > 0) || !(m.ConcreteCompression > 0)) continue;
    const LapMaterials lap{m.MainStrength, m.ConcreteCompression, m.MainGroup == "AI" || m.MainGroup == "CI"};
    if (!longest || LapLength(20, &lap) > LapLength(20, &*longest)) longest = lap;
  }
  // A job that names materials without their strengths laps by the codes' rule without them.
  if (!longest && !materials.empty()) {
    return "- No/m/si cho/m/fng co/m/st the/sp do/jc (chi/ju ke/so, theo thanh l/[/sn h/[n): " +
           GeneralNumber(std::round(LapLength(10, nullptr) * 100)) + "d, kho/mng nho/r h/[n 250 mm.";
  }
  if (!longest || diameters.empty()) return "- No/m/si cho/m/fng co/m/st the/sp do/jc: " + GeneralNumber(LapDiameters) + "d.";
  std::string text = "- No/m/si cho/m/fng co/m/st the/sp do/jc (chi/ju ke/so, theo thanh l/[/sn h/[n):";
  for (size_t n = 0; n < diameters.size(); ++n) {
    text += (n == 0 ? " /g" : ", /g") + std::to_string(diameters[n]) + ": " +
            GeneralNumber(std::round(LapLength(diameters[n], &*longest) * 1000)) + " mm";
  }
  return text + ".";
}

// Adds `line` unless the notes hold it already.
void AddOnce(std::vector<std::string>& lines, const std::string& line) {
  if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(line);
}

}  // namespace

std::vector<std::string> DrawingNotes(const std::vector<int>& diameters, const std::vector<MemberMaterials>& materials,
                                      const std::vector<int>& lappedDiameters, bool fixedStirrupCover) {
  // GHI CHÚ; Bê tông ...; Cốt thép dọc ...; Cốt đai ...; Cốt thép ...; Lớp bê tông bảo vệ cốt đai ...;
  // Nối chồng cốt thép dọc ...
  std::vector<std::string> lines{"GHI CHU/S:"};
  // A grade by Mác is a number ("250"), a class begins with its letter ("B20").
  for (const MemberMaterials& m : materials) {
    if (m.Grade.empty()) continue;
    const bool mac = m.Grade.front() >= '0' && m.Grade.front() <= '9';
    AddOnce(lines, std::string(mac ? "- Be/m to/mng ma/sc" : "- Be/m to/mng ca/m/sp /do/m/j be/m/fn") +
                       NamedStrengths(m.Grade, {{"Rb", m.ConcreteCompression}, {"Rbt", m.ConcreteTension}}));
  }
  for (const MemberMaterials& m : materials) {
    if (m.MainGroup.empty()) continue;
    AddOnce(lines, "- Co/m/st the/sp do/jc" + NamedStrengths(m.MainGroup, {{"Rs", m.MainStrength}}));
  }
  for (const MemberMaterials& m : materials) {
    if (m.StirrupGroup.empty()) continue;
    AddOnce(lines, "- Co/m/st /dai" +
                       NamedStrengths(m.StirrupGroup, {{"Rs", m.StirrupStrength}, {"Rsw", m.StirrupShear}}));
  }
  if (!diameters.empty()) {
    std::string bars = "- Co/m/st the/sp:";
    for (size_t n = 0; n < diameters.size(); ++n) bars += (n == 0 ? " /g" : ", /g") + std::to_string(diameters[n]);
    lines.push_back(bars + ".");
  }
  if (fixedStirrupCover) {
    lines.push_back("- L/[/sp be/m to/mng ba/ro ve/m/j co/m/st /dai: " + GeneralNumber(NotesStirrupCover) + " mm.");
  }
  lines.push_back(LapNote(lappedDiameters, materials));
  return lines;
}

void SetScheduleReferencePoints(DrawingData& data, double x0, double y0) {
  // P1, P2 the head's top corners, P3, P4 its bottom ones, then each divider's top and bottom.
  const double xs[] = {0, ScheduleWidth, 0, ScheduleWidth, 20, 20, 35, 35, 110, 110, 125, 125, 145, 145, 160, 160, 180, 180};
  for (int p = 1; p <= 18; ++p) {
    data.TableX[p] = x0 + xs[p - 1];
    const bool bottom = p == 3 || p == 4 || (p >= 5 && p % 2 == 0);
    data.TableY[p] = bottom ? y0 - ScheduleHeadHeight : y0;
  }
}

void DrawScheduleHead(DrawContext& context, const std::string& title) {
  const DrawingData& data = context.data;
  const double x0 = data.TableX[1];
  const double y0 = data.TableY[1];
  Text(context, data.LayerName[2], 2, title, x0 + ScheduleWidth / 2, y0 + TitleRise, TitleHeight);
  const std::string& layer = data.LayerName[3];
  auto line = [&](int a, int b) {
    ViewDxfLine(context.file, layer, data.TableX[a], data.TableY[a], data.TableX[b], data.TableY[b]);
  };
  line(1, 2);
  line(2, 4);
  line(3, 4);
  line(3, 1);
  for (int p = 5; p <= 17; p += 2) line(p, p + 1);
  for (const HeadText& h : HeadTexts) {
    if (h.lower == nullptr) {
      Text(context, layer, 3, h.upper, x0 + h.centre, y0 - ScheduleHeadHeight / 2, HeadTextHeight);
    } else {
      Text(context, layer, 3, h.upper, x0 + h.centre, y0 - 5, HeadTextHeight);
      Text(context, layer, 3, h.lower, x0 + h.centre, y0 - 15, HeadTextHeight);
    }
  }
}

void DrawScheduleRow(DrawContext& context, double x0, double y0, int n, const BarListRow& row,
                     const ScheduleRowTexts& texts) {
  const double yt = y0 - ScheduleHeadHeight - ScheduleRowHeight * (n - 1);
  const double yb = yt - ScheduleRowHeight;
  const double ym = yb + ScheduleRowHeight / 2;
  RowText(context, texts.mark, x0 + MarkCentre, ym);
  RowText(context, texts.run, x0 + ShapeCentre, ym);
  RowText(context, texts.diameter, x0 + DiameterCentre, ym);
  RowText(context, texts.length, x0 + LengthCentre, ym);
  RowText(context, texts.pieces, x0 + PiecesCentre, ym);
  RowText(context, texts.total, x0 + TotalCentre, ym);
  RowText(context, texts.weight, x0 + WeightCentre, ym);
  // Each row draws its verticals from the head down, so those of a member overlap.
  const std::string& layer = context.data.LayerName[3];
  for (const double edge : ColumnEdges) {
    ViewDxfLine(context.file, layer, x0 + edge, y0 - ScheduleHeadHeight, x0 + edge, yb);
  }
  ViewDxfLine(context.file, layer, x0 + ColumnEdges[0], yb, x0 + ScheduleWidth, yb);
  Sketch(context, x0 + ColumnEdges[1], yt, yb, ym, row);
}

static void DrawScheduleMemberBorder(DrawContext& context, double x0, double y0, int rows) {
  const DrawingData& data = context.data;
  const double top = y0 - ScheduleHeadHeight;
  const double bottom = top - ScheduleRowHeight * rows;
  ViewDxfLine(context.file, data.LayerName[3], x0, top, x0, bottom);
  ViewDxfLine(context.file, data.LayerName[3], x0, bottom, x0 + ColumnEdges[0], bottom);
}

double MemberLabelHeight(const DrawingData& data, int rows, const std::string& label) {
  // The label runs up the name column: no longer than the member's rows less a margin at each end.
  const double room = ScheduleRowHeight * rows - 2 * LabelMargin;
  const double perHeight = static_cast<double>(label.size()) * data.StyleWidth[4] * LabelCharAdvance;
  if (perHeight <= 0) return LabelHeight;
  return std::clamp(room / perHeight, SmallestLabelHeight, LabelHeight);
}

void DrawScheduleMemberLabel(DrawContext& context, double x0, double y0, int rows, const std::string& label) {
  DrawScheduleMemberBorder(context, x0, y0, rows);
  const double middle = y0 - ScheduleHeadHeight - ScheduleRowHeight * rows / 2;
  Text(context, context.data.LayerName[2], 2, label, x0 + NameCentre, middle,
       MemberLabelHeight(context.data, rows, label), 90);
}

void DrawScheduleTwoLineLabel(DrawContext& context, double x0, double y0, int rows, const std::string& upper,
                              const std::string& lower) {
  DrawScheduleMemberBorder(context, x0, y0, rows);
  const double middle = y0 - ScheduleHeadHeight - ScheduleRowHeight * rows / 2;
  const std::string& layer = context.data.LayerName[2];
  Text(context, layer, 2, upper, x0 + NameCentre, middle + TwoLineLabelGap, TwoLineLabelHeight);
  Text(context, layer, 2, lower, x0 + NameCentre, middle - TwoLineLabelGap, TwoLineLabelHeight);
}

void DrawScheduleTotals(DrawContext& context, double x0, double y0, const std::array<double, 3>& kilograms) {
  const DrawingData& data = context.data;
  // The notes under the box, one line each.
  std::vector<std::string> notes = DrawingNotes(ScheduleDiameters(data), ScheduleMaterials(data),
                                                ScheduleDiameters(data, true), AnyFixedStirrups(data));
  // Where the bars stand, after the stirrups' cover.
  const std::vector<std::string> placements = PlacementNotes(data);
  notes.insert(notes.end() - 1, placements.begin(), placements.end());
  for (size_t n = 0; n < notes.size(); ++n) {
    Text(context, data.LayerName[3], 2, notes[n], x0 + ScheduleWidth / 2,
         y0 - 60 - NotesFirstLine - NotesLinePitch * static_cast<double>(n), n == 0 ? NotesTitleHeight : NotesHeight);
  }
  for (size_t c = 0; c < 3; ++c) {
    Text(context, data.LayerName[2], 2, std::string(TotalTexts[c]) + TonnesText(kilograms[c]) + " Ta/m/sn.",
         x0 + ScheduleWidth / 2, y0 - 30 - 10 * static_cast<double>(c), TotalHeight);
  }
  const std::string& layer = data.LayerName[3];
  ViewDxfLine(context.file, layer, x0, y0 - 10, x0, y0 - 60);
  ViewDxfLine(context.file, layer, x0 + ScheduleWidth, y0 - 10, x0 + ScheduleWidth, y0 - 60);
  ViewDxfLine(context.file, layer, x0, y0 - 60, x0 + ScheduleWidth, y0 - 60);
}

ScheduleRowTexts FixedLengthTexts(const BarListRow& row, const std::string& run) {
  return {std::to_string(row.Mark),
          run,
          std::to_string(row.Diameter),
          SignificantFixed(row.TotalLength * 1000, 0),
          std::to_string(row.Count),
          SignificantFixed(row.Count * row.TotalLength, 2),
          WeightText(row.Weight)};
}

}  // namespace quorvat::drawgen
