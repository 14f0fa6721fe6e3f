// What a line of the drawing job must hold for a drawing to show it, checked as the line is read.
#include "drawgen/JobLineRules.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "drawgen/NumberText.h"

namespace quorvat::drawgen {

namespace {

// Values closer than this (metres) to a bound stand on it: the job writes three decimals.
constexpr double LengthTolerance = 1e-4;

enum class Bound { Above, AtLeast, AtMost };

// One rule of a line: the quantity it names, its unit, how it is found from the member and the
// line's item (a span's index, a bar line), the bound it keeps and why the bound holds, if the
// bound alone does not say.
template <typename Member, typename Item>
struct LineRule {
  const char* what;
  const char* unit;
  double (*value)(const Member&, const Item&);
  double (*limit)(const Member&, const Item&);
  Bound bound;
  const char* why = "";
};

double Zero(const auto&, const auto&) { return 0.0; }

template <typename Member, typename Item>
std::string FirstFault(std::span<const LineRule<Member, Item>> rules, const Member& member, const Item& item) {
  for (const LineRule<Member, Item>& rule : rules) {
    const double value = rule.value(member, item);
    const double limit = rule.limit(member, item);
    const bool holds = rule.bound == Bound::Above     ? value > limit
                       : rule.bound == Bound::AtLeast ? value >= limit - LengthTolerance
                                                      : value <= limit;
    if (holds) continue;
    const char* needs = rule.bound == Bound::Above     ? " phải lớn hơn "
                        : rule.bound == Bound::AtLeast ? " không được nhỏ hơn "
                                                       : " không được lớn hơn ";
    std::string text = std::string(rule.what) + " " + GeneralNumber(value) + rule.unit + needs +
                       GeneralNumber(limit) + rule.unit;
    if (*rule.why) text += " (" + std::string(rule.why) + ")";
    return text + ".";
  }
  return {};
}

// Where along a member a place of a bar line lies: the lengths of the spans (segments) before its
// span, and its position within that span. NaN for a span the member does not have (the check
// after reading names that).
template <typename Member>
double Along(const Member& member, int pieces, int span, double position) {
  if (span < 1 || span > pieces) return std::nan("");
  double along = position;
  for (int j = 1; j < span; ++j) along += member.Length[j];
  return along;
}

// The length of a bar line along its member; 0 when it names a span the member lacks.
template <typename Member>
double BarLength(const Member& member, int pieces, const BarLine& bar) {
  const double length = Along(member, pieces, bar.EndSpan, bar.EndPos) - Along(member, pieces, bar.StartSpan, bar.StartPos);
  return std::isnan(length) ? 0.0 : length;
}

// How many bars of a line's diameter fit side by side, touching, round a perimeter (metres).
double BarsRound(double perimeter, int diameter) {
  return diameter > 0 ? std::floor(perimeter * 1000.0 / diameter + LengthTolerance) : 0.0;
}

double BeamPerimeter(const dam_l_t& beam) {
  double most = 0;
  for (int j = 1; j <= beam.SpanCount; ++j) most = std::max(most, 2 * (beam.Width[j] + beam.Depth[j]));
  return most;
}

double ColumnPerimeter(const cot_l_t& column) {
  double most = 0;
  for (int j = 1; j <= column.SegmentCount; ++j) {
    const double round = column.Width[j] > 0 ? 2 * (column.Width[j] + column.Depth[j]) : std::numbers::pi * column.Depth[j];
    most = std::max(most, round);
  }
  return most;
}

using BeamSpanRule = LineRule<dam_l_t, int>;
const BeamSpanRule BeamSpanRules[] = {
    {"bề rộng dầm", " m", [](const dam_l_t& b, const int& j) { return b.Width[j]; }, Zero, Bound::Above},
    {"chiều cao dầm", " m", [](const dam_l_t& b, const int& j) { return b.Depth[j]; }, Zero, Bound::Above},
    {"bề rộng gối đầu nhịp", " m", [](const dam_l_t& b, const int& j) { return b.SupportWidthStart[j]; }, Zero,
     Bound::AtLeast},
    {"bề rộng gối cuối nhịp", " m", [](const dam_l_t& b, const int& j) { return b.SupportWidthEnd[j]; }, Zero,
     Bound::AtLeast},
    {"hoành độ cuối nhịp trừ hoành độ đầu nhịp", " m",
     [](const dam_l_t& b, const int& j) { return b.EndX[j] - b.StartX[j]; }, Zero, Bound::AtLeast,
     "nhịp không được chạy ngược"},
};

using ColumnSegmentRule = LineRule<cot_l_t, int>;
const ColumnSegmentRule ColumnSegmentRules[] = {
    {"bề rộng cột", " m", [](const cot_l_t& c, const int& j) { return c.Width[j]; }, Zero, Bound::AtLeast,
     "0 là tiết diện tròn"},
    {"chiều cao tiết diện cột", " m", [](const cot_l_t& c, const int& j) { return c.Depth[j]; }, Zero, Bound::Above},
    {"cao độ đầu trên trừ cao độ đầu dưới", " m", [](const cot_l_t& c, const int& j) { return c.EndY[j] - c.StartY[j]; },
     Zero, Bound::AtLeast, "đoạn cột không được chạy xuống"},
};

using BeamBarRule = LineRule<dam_l_t, BarLine>;
const BeamBarRule BeamBarRules[] = {
    {"đường kính thanh", " mm", [](const dam_l_t&, const BarLine& bar) { return double(bar.Diameter); }, Zero,
     Bound::Above},
    {"số thanh", "", [](const dam_l_t&, const BarLine& bar) { return double(bar.Count); }, Zero, Bound::AtLeast},
    {"số thanh", "", [](const dam_l_t&, const BarLine& bar) { return double(bar.Count); },
     [](const dam_l_t& b, const BarLine& bar) { return BarsRound(BeamPerimeter(b), bar.Diameter); }, Bound::AtMost,
     "số thanh của đường kính này xếp sát nhau được quanh tiết diện lớn nhất của dầm"},
    {"chiều dài thanh", " m", [](const dam_l_t& b, const BarLine& bar) { return BarLength(b, b.SpanCount, bar); }, Zero,
     Bound::AtLeast, "điểm cuối không được đứng trước điểm đầu"},
};

using ColumnBarRule = LineRule<cot_l_t, BarLine>;
const ColumnBarRule ColumnBarRules[] = {
    {"đường kính thanh", " mm", [](const cot_l_t&, const BarLine& bar) { return double(bar.Diameter); }, Zero,
     Bound::Above},
    {"số thanh", "", [](const cot_l_t&, const BarLine& bar) { return double(bar.Count); }, Zero, Bound::AtLeast},
    {"số thanh", "", [](const cot_l_t&, const BarLine& bar) { return double(bar.Count); },
     [](const cot_l_t& c, const BarLine& bar) { return BarsRound(ColumnPerimeter(c), bar.Diameter); }, Bound::AtMost,
     "số thanh của đường kính này xếp sát nhau được quanh tiết diện lớn nhất của cột"},
    {"chiều dài thanh", " m", [](const cot_l_t& c, const BarLine& bar) { return BarLength(c, c.SegmentCount, bar); },
     Zero, Bound::AtLeast, "điểm trên không được đứng dưới điểm dưới"},
};

}  // namespace

std::string BeamSpanFault(const dam_l_t& beam, int j) {
  const std::string fault = FirstFault<dam_l_t, int>(BeamSpanRules, beam, j);
  return fault.empty() ? fault : "nhịp " + std::to_string(j) + ": " + fault;
}

std::string ColumnSegmentFault(const cot_l_t& column, int j) {
  const std::string fault = FirstFault<cot_l_t, int>(ColumnSegmentRules, column, j);
  return fault.empty() ? fault : "đoạn " + std::to_string(j) + ": " + fault;
}

std::string BeamBarFault(const dam_l_t& beam, const BarLine& bar) {
  const std::string fault = FirstFault<dam_l_t, BarLine>(BeamBarRules, beam, bar);
  return fault.empty() ? fault : "dòng thép " + std::to_string(bar.Number) + ": " + fault;
}

std::string ColumnBarFault(const cot_l_t& column, const BarLine& bar) {
  // A line of an unknown form carries nothing else and draws nothing.
  if (bar.LineForm < 0 || bar.LineForm > 2) return {};
  const std::string fault = FirstFault<cot_l_t, BarLine>(ColumnBarRules, column, bar);
  return fault.empty() ? fault : "dòng thép " + std::to_string(bar.Number) + ": " + fault;
}

}  // namespace quorvat::drawgen
