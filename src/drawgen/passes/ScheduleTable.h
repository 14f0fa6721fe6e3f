// The bar schedule's table, shared by the schedules of the drawings: reference points, title and
// column head, row lines and shape sketches, each member's border and label, and the weight
// totals in their box. The schedules give the row texts in their own number forms.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Text.h"
#include "drawgen/CutRecords.h"
#include "drawgen/DrawContext.h"
#include "drawgen/DrawingData.h"

namespace quorvat::drawgen {

// The table's sizes, drawing units: 200 wide, the head 20 high, each row 10.
inline constexpr double ScheduleWidth = 200.0;
inline constexpr double ScheduleHeadHeight = 20.0;
inline constexpr double ScheduleRowHeight = 10.0;

// Steel weight of a bar in kg per metre and per mm² of its cross-section's area / 1000 (7.85 t/m³).
inline constexpr double SteelDensity = 7.85;

// The diameter classes of the totals: up to 10 mm, 11 to 18 mm, 19 mm and more (1, 2, 3).
int DiameterClass(int diameter);

// The weight of a row in kg: Count x TotalLength x 7.85 x pi x d² / 4 / 1000.
double RowWeight(const BarListRow& row);

// `value` rounded to 6 significant digits, then fixed with `decimals` decimals (1320.0 with 0
// gives "1320", 19.8 with 2 gives "19.80").
std::string SignificantFixed(double value, int decimals);

// A row's weight text: rounded to 6 significant digits, then fixed with 2 decimals ("17.05").
std::string WeightText(double kilograms);

// A weight total in tonnes, rounded to 3 significant digits and written with 3 decimals
// ("20.800" for 20773 kg, "0.017" for 17.05 kg); 1000 t and more in exponent form ("1.23E+03").
std::string TonnesText(double kilograms);

// The notes under the totals, one text a line (in the drawing texts' coding): the concrete grades
// with Rb and Rbt, the groups of the main bars with Rs and of the stirrups with Rs and Rsw (each
// once; a strength the job does not give is left out), the bar diameters the schedule lists, the
// concrete cover of the stirrups as the bar lists cut them (unless `fixedStirrupCover` is false:
// every member's stirrups stand round its bars) and the lap length of the bars that are lapped
// (`lappedDiameters`: the longitudinal bars, not the stirrups and ties).
std::vector<std::string> DrawingNotes(const std::vector<int>& diameters,
                                      const std::vector<MemberMaterials>& materials = {},
                                      const std::vector<int>& lappedDiameters = {}, bool fixedStirrupCover = true);

// The materials of the members of the drawing being written, each once, in member order.
std::vector<MemberMaterials> ScheduleMaterials(const DrawingData& data);

// The bar diameters of the schedule being drawn (the members' bar lists of the drawing, or the
// combined list), each once, smallest first; with `lappedOnly` those of the longitudinal bars.
std::vector<int> ScheduleDiameters(const DrawingData& data, bool lappedOnly = false);

// The 18 reference points P1..P18 of the table from its origin (x0, y0) = P1, in TableX/TableY.
void SetScheduleReferencePoints(DrawingData& data, double x0, double y0);

// The title above the table and the column head with its frame and dividers, from P1..P18.
void DrawScheduleHead(DrawContext& context, const std::string& title);

// The texts of one row in the schedule's own number forms, in the column order mark, shape
// (the run length, in the middle of the sketch column), diameter, length, pieces, total, weight.
struct ScheduleRowTexts {
  std::string mark, run, diameter, length, pieces, total, weight;
};

// Row n (from 1) below the head at origin (x0, y0): its texts, its lines and its sketch.
void DrawScheduleRow(DrawContext& context, double x0, double y0, int n, const BarListRow& row,
                     const ScheduleRowTexts& texts);

// The texts of a row whose length is written in whole millimetres and whose total length with 2
// decimals, each to 6 significant digits, with `run` in the sketch column.
ScheduleRowTexts FixedLengthTexts(const BarListRow& row, const std::string& run);

// Rows 1..count of `rows` below the head at origin (x0, y0), each with the texts `textsOf` gives
// it; sets every row's Weight and hands back the weights of the three diameter classes.
template <typename RowTable, typename TextsOf>
std::array<double, 3> DrawScheduleRows(DrawContext& context, double x0, double y0, RowTable& rows, int count,
                                       const TextsOf& textsOf) {
  std::array<double, 3> classes{};
  for (int n = 1; n <= count; ++n) {
    BarListRow& row = rows[n];
    row.Weight = RowWeight(row);
    DrawScheduleRow(context, x0, y0, n, row, textsOf(row));
    classes[static_cast<size_t>(DiameterClass(row.Diameter) - 1)] += row.Weight;
  }
  return classes;
}

// The height of a member's rotated label: 7.5, or less so that it stays within its rows.
double MemberLabelHeight(const DrawingData& data, int rows, const std::string& label);

// A member's left border and name-column bottom along its `rows` rows, and its label rotated 90
// in the name column, no longer than the rows.
void DrawScheduleMemberLabel(DrawContext& context, double x0, double y0, int rows, const std::string& label);

// The same border, and a label of two horizontal lines centred in the name column: for a member
// of too few rows to hold the rotated label.
void DrawScheduleTwoLineLabel(DrawContext& context, double x0, double y0, int rows, const std::string& upper,
                              const std::string& lower);

// The three class totals below the last row (y0 the origin the last member left) and their box.
void DrawScheduleTotals(DrawContext& context, double x0, double y0, const std::array<double, 3>& kilograms);

// Rows 1..count of `rows` at the table's origin with the texts `textsOf` gives them, the border
// and the label "<NAME:number>" (the name upper-cased) rotated in the name column; moves the
// origin below the rows and hands back the weights of the three diameter classes.
template <typename RowTable, typename TextsOf>
std::array<double, 3> DrawLabelledRows(DrawContext& context, RowTable& rows, int count, const TextsOf& textsOf,
                                       const std::string& name, int number) {
  DrawingData& data = context.data;
  const double x0 = data.TableX[1];
  const double y0 = data.TableY[1];
  const std::array<double, 3> classes = DrawScheduleRows(context, x0, y0, rows, count, textsOf);
  DrawScheduleMemberLabel(context, x0, y0, count, "<" + UpperCaseAscii(name) + ":" + std::to_string(number) + ">");
  data.TableY[1] = y0 - ScheduleRowHeight * count;
  return classes;
}

// A whole schedule over members 1..count of `members` (beams or columns): for each its `header`
// and `rows` (which set its class weights), then the totals of all members times their Quantity.
template <typename MemberTable, typename Header, typename Rows>
void DrawMemberSchedule(DrawContext& context, const MemberTable& members, int count, const Header& header,
                        const Rows& rows) {
  DrawingData& data = context.data;
  data.TotalWeight1 = data.TotalWeight2 = data.TotalWeight3 = 0;
  for (int i = 1; i <= count; ++i) {
    header(context, i);
    rows(context, i);
    data.TotalWeight1 += members[i].Quantity * members[i].WeightClass1;
    data.TotalWeight2 += members[i].Quantity * members[i].WeightClass2;
    data.TotalWeight3 += members[i].Quantity * members[i].WeightClass3;
  }
  DrawScheduleTotals(context, data.TableX[1], data.TableY[1], {data.TotalWeight1, data.TotalWeight2, data.TotalWeight3});
}

}  // namespace quorvat::drawgen
