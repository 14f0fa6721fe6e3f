// What a line of the drawing job must hold for a drawing to show it, checked as the line is read.
#include "drawgen/JobLineRules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <utility>

#include "core/LongestRun.h"
#include "drawgen/NumberText.h"
#include "drawgen/passes/BeamElevation.h"
#include "drawgen/passes/ColumnBars.h"

namespace quorvat::drawgen {

namespace {

// Values closer than this (metres) to a bound stand on it: the job writes three decimals.
constexpr double LengthTolerance = 1e-4;
// A bar's place may lie this far (metres) beyond its span's ends: the span's length comes from two
// ends written to the millimetre, the place from a third.
constexpr double PlaceTolerance = 2e-3;
// The head bends a column bar line may give: to the left, from each face towards the other, to
// the right, across the drawing's plane.
constexpr int HeadBends[] = {-1, 0, 1, BendAcrossPlane};
// The largest bar of the bar diameter table (mm), which every bar and stirrup is chosen from.
constexpr int LargestTableBar = 40;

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
// No length of a building runs further (metres): a job's size or place beyond it is damaged.
double Longest(const auto&, const auto&) { return LongestBuildingRun; }
// The range of a section's turn that the sheet shows (degrees), either way.
constexpr double MostTurn = 90.0;
double MostTurnLimit(const auto&, const auto&) { return MostTurn; }
double LeastTurnLimit(const auto&, const auto&) { return -MostTurn; }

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

// A member's own largest extent (metres): its length over its `pieces` spans (segments), or its
// largest section size where that is more. No lap, stop or leg of its bars is longer.
template <typename Member>
double OwnExtent(const Member& member, int pieces) {
  double length = 0, most = 0;
  for (int j = 1; j <= pieces; ++j) {
    length += member.Length[j];
    most = std::max({most, member.Width[j], member.Depth[j]});
  }
  return std::max(length, most) + LengthTolerance;
}
double ColumnExtent(const cot_l_t& column) { return OwnExtent(column, column.SegmentCount); }
double BeamExtent(const dam_l_t& beam) { return OwnExtent(beam, beam.SpanCount); }

// The largest magnitude of a piece's end coordinates.
template <typename Member>
double FarthestEnd(const Member& member, const int& j) {
  return std::max({std::fabs(member.StartX[j]), std::fabs(member.StartY[j]), std::fabs(member.EndX[j]),
                   std::fabs(member.EndY[j])});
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
    // Sizes and places are lengths of a building.
    {"tọa độ đầu hoặc cuối nhịp", " m", FarthestEnd<dam_l_t>, Longest, Bound::AtMost, "tính cả dấu"},
    {"bề rộng dầm", " m", [](const dam_l_t& b, const int& j) { return b.Width[j]; }, Longest, Bound::AtMost},
    {"chiều cao dầm", " m", [](const dam_l_t& b, const int& j) { return b.Depth[j]; }, Longest, Bound::AtMost},
    {"bề rộng gối đầu nhịp", " m", [](const dam_l_t& b, const int& j) { return b.SupportWidthStart[j]; }, Longest,
     Bound::AtMost},
    {"bề rộng gối cuối nhịp", " m", [](const dam_l_t& b, const int& j) { return b.SupportWidthEnd[j]; }, Longest,
     Bound::AtMost},
    {"độ lệch cao độ nhịp", " m", [](const dam_l_t& b, const int& j) { return std::fabs(b.LevelOffset[j]); }, Longest,
     Bound::AtMost, "tính cả dấu"},
    {"kích thước bản sàn", " m",
     [](const dam_l_t& b, const int& j) {
       return std::max({std::fabs(b.SlabH[j]), std::fabs(b.SlabH1[j]), std::fabs(b.SlabA[j]), std::fabs(b.SlabA1[j])});
     },
     Longest, Bound::AtMost, "tính cả dấu"},
};

using ColumnSegmentRule = LineRule<cot_l_t, int>;
const ColumnSegmentRule ColumnSegmentRules[] = {
    {"bề rộng cột", " m", [](const cot_l_t& c, const int& j) { return c.Width[j]; }, Zero, Bound::AtLeast,
     "0 là tiết diện tròn"},
    {"chiều cao tiết diện cột", " m", [](const cot_l_t& c, const int& j) { return c.Depth[j]; }, Zero, Bound::Above},
    {"cao độ đầu trên trừ cao độ đầu dưới", " m", [](const cot_l_t& c, const int& j) { return c.EndY[j] - c.StartY[j]; },
     Zero, Bound::AtLeast, "đoạn cột không được chạy xuống"},
    // Sizes and places are lengths of a building.
    {"tọa độ đầu hoặc cuối đoạn", " m", FarthestEnd<cot_l_t>, Longest, Bound::AtMost, "tính cả dấu"},
    {"bề rộng cột", " m", [](const cot_l_t& c, const int& j) { return c.Width[j]; }, Longest, Bound::AtMost},
    {"chiều cao tiết diện cột", " m", [](const cot_l_t& c, const int& j) { return c.Depth[j]; }, Longest,
     Bound::AtMost},
    {"giá trị ở gối", " m",
     [](const cot_l_t& c, const int& j) {
       return std::max({std::fabs(c.SupportValueStart[j]), std::fabs(c.SupportValueEnd[j]), std::fabs(c.Eccentricity[j])});
     },
     Longest, Bound::AtMost, "giá trị ở hai gối và độ lệch tâm, tính cả dấu"},
    // The sheet shows a section turned either way up to a right angle; its sign says which way.
    {"góc xoay tiết diện", " độ", [](const cot_l_t& c, const int& j) { return c.Turn[j]; }, LeastTurnLimit,
     Bound::AtLeast},
    {"góc xoay tiết diện", " độ", [](const cot_l_t& c, const int& j) { return c.Turn[j]; }, MostTurnLimit,
     Bound::AtMost},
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
    {"đoạn uốn lên ở đầu thanh", " m", [](const dam_l_t&, const BarLine& bar) { return bar.StartUp; },
     [](const dam_l_t& b, const BarLine&) { return BeamExtent(b); }, Bound::AtMost,
     "không dài hơn dầm: chiều dài các nhịp hoặc kích thước tiết diện lớn nhất"},
    {"đoạn uốn lên ở cuối thanh", " m", [](const dam_l_t&, const BarLine& bar) { return bar.EndUp; },
     [](const dam_l_t& b, const BarLine&) { return BeamExtent(b); }, Bound::AtMost,
     "không dài hơn dầm: chiều dài các nhịp hoặc kích thước tiết diện lớn nhất"},
};

constexpr char ColumnLengthWhy[] = "không dài hơn cột: chiều cao các đoạn hoặc kích thước tiết diện lớn nhất";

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
    // The laps and the head's stop and leg are lengths (0 where a job gives none).
    {"đoạn nối chồng phía dưới", " m", [](const cot_l_t&, const BarLine& bar) { return bar.LapBelow; }, Zero,
     Bound::AtLeast},
    {"đoạn nối chồng phía trên", " m", [](const cot_l_t&, const BarLine& bar) { return bar.LapAbove; }, Zero,
     Bound::AtLeast},
    {"khoảng thép dừng dưới đỉnh cột", " m", [](const cot_l_t&, const BarLine& bar) { return bar.HeadStop; }, Zero,
     Bound::AtLeast},
    {"đoạn bẻ ở đầu cột", " m", [](const cot_l_t&, const BarLine& bar) { return bar.HeadLeg; }, Zero, Bound::AtLeast},
    // None longer than the column itself, as the saved decisions are held.
    {"đoạn nối chồng phía dưới", " m", [](const cot_l_t&, const BarLine& bar) { return bar.LapBelow; },
     [](const cot_l_t& c, const BarLine&) { return ColumnExtent(c); }, Bound::AtMost, ColumnLengthWhy},
    {"đoạn nối chồng phía trên", " m", [](const cot_l_t&, const BarLine& bar) { return bar.LapAbove; },
     [](const cot_l_t& c, const BarLine&) { return ColumnExtent(c); }, Bound::AtMost, ColumnLengthWhy},
    // The head's stop lies within the segment the bar ends in: below it the bar would stop in
    // another segment, or beneath the column.
    {"khoảng thép dừng dưới đỉnh cột", " m", [](const cot_l_t&, const BarLine& bar) { return bar.HeadStop; },
     [](const cot_l_t& c, const BarLine& bar) { return c.Length[bar.EndSpan] + LengthTolerance; }, Bound::AtMost,
     "khoảng dừng nằm trong đoạn cột mà thanh kết thúc: không dài hơn đoạn đó"},
    {"đoạn bẻ ở đầu cột", " m", [](const cot_l_t&, const BarLine& bar) { return bar.HeadLeg; },
     [](const cot_l_t& c, const BarLine&) { return ColumnExtent(c); }, Bound::AtMost, ColumnLengthWhy},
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

namespace {

// Where a line of bars or stirrups lies beyond the member's spans (segments): the line's words and
// number are given.
std::string SpansFault(const BarLine& line, const std::string& named, int spanCount, bool column) {
  const auto within = [spanCount](int span) { return span >= 1 && span <= spanCount; };
  if (within(line.StartSpan) && within(line.EndSpan)) return {};
  const std::string span = column ? "đoạn" : "nhịp";
  return named + " nằm ngoài các " + span + " (từ " + span + " " + std::to_string(line.StartSpan) + " đến " + span +
         " " + std::to_string(line.EndSpan) + "; " + (column ? "cột" : "dầm") + " có " + std::to_string(spanCount) +
         " " + span + ").";
}

}  // namespace

std::string BarSpansFault(const BarLine& bar, int spanCount, bool column) {
  return SpansFault(bar, "dòng thép " + std::to_string(bar.Number), spanCount, column);
}

std::string StirrupFault(const BarLine& stirrup, int index, int spanCount, bool column) {
  const std::string named = "dòng cốt đai " + std::to_string(index);
  if (std::string fault = SpansFault(stirrup, named, spanCount, column); !fault.empty()) return fault;
  if (stirrup.Legs < 2 || stirrup.Legs > MostDrawnStirrupLegs) {
    return named + " có " + std::to_string(stirrup.Legs) + " nhánh; cốt đai dầm được vẽ với 2 đến " +
           std::to_string(MostDrawnStirrupLegs) + " nhánh.";
  }
  if (stirrup.Spacing > 0) return {};
  return named + " có khoảng cách " + std::to_string(stirrup.Spacing) + " mm; khoảng cách cốt đai phải lớn hơn 0.";
}

std::string StirrupDiameterFault(const BarLine& stirrup, int index) {
  if (stirrup.Diameter > 0 && stirrup.Diameter <= LargestTableBar) return {};
  return "dòng cốt đai " + std::to_string(index) + " có đường kính " + std::to_string(stirrup.Diameter) +
         " mm; đường kính cốt đai phải lớn hơn 0 và không lớn hơn " + std::to_string(LargestTableBar) +
         " mm, thanh lớn nhất của bảng đường kính thép.";
}

namespace {

// How far a bar may reach past a span's start and end: a beam's bars run on into the supports at
// its ends (an end bar is anchored towards the support's far face); a column's stay in its segment.
std::pair<double, double> SupportReach(const dam_l_t& beam, int span) {
  return {beam.SupportWidthStart[span], beam.SupportWidthEnd[span]};
}
std::pair<double, double> SupportReach(const cot_l_t&, int) { return {0.0, 0.0}; }

// Each end of a bar line (stirrup line: `named`) within the length of its span (segment) and the
// supports at its ends.
template <typename Member>
std::string PlaceFault(const Member& member, const BarLine& bar, const char* span, const std::string& named,
                       const char* what) {
  const struct {
    const char* end;
    int span;
    double place;
  } ends[] = {{"đầu", bar.StartSpan, bar.StartPos}, {"cuối", bar.EndSpan, bar.EndPos}};
  for (const auto& end : ends) {
    const double length = member.Length[end.span];
    const auto [before, after] = SupportReach(member, end.span);
    if (end.place >= -before - PlaceTolerance && end.place <= length + after + PlaceTolerance) continue;
    return named + ": điểm " + end.end + " của " + what + " ở " + GeneralNumber(end.place) +
           " m trong " + span + " " + std::to_string(end.span) + " dài " + GeneralNumber(length) +
           " m, nằm ngoài " + span + " và các gối ở hai đầu.";
  }
  return {};
}

std::string KindFault(const BarLine& bar, int first, int last, const char* known) {
  if (bar.Kind >= first && bar.Kind <= last) return {};
  return "dòng thép " + std::to_string(bar.Number) + ": mã vị trí thanh " + std::to_string(bar.Kind) +
         " không phải là mã chương trình vẽ biết (" + known + ").";
}

}  // namespace

namespace {

// Each end of a stirrup zone within its span (segment), and its end after its start.
template <typename Member>
std::string ZoneFault(const Member& member, int pieces, const BarLine& stirrup, int index, const char* span) {
  const std::string named = "dòng cốt đai " + std::to_string(index);
  if (std::string fault = PlaceFault(member, stirrup, span, named, "vùng cốt đai"); !fault.empty()) return fault;
  const double length = BarLength(member, pieces, stirrup);
  if (length >= -LengthTolerance) return {};
  return named + ": điểm cuối của vùng cốt đai (" + span + " " + std::to_string(stirrup.EndSpan) + ", " +
         GeneralNumber(stirrup.EndPos) + " m) đứng trước điểm đầu (" + span + " " + std::to_string(stirrup.StartSpan) +
         ", " + GeneralNumber(stirrup.StartPos) + " m); điểm cuối phải đứng sau điểm đầu.";
}

}  // namespace

std::string StirrupPlaceFault(const dam_l_t& beam, const BarLine& stirrup, int index) {
  return ZoneFault(beam, beam.SpanCount, stirrup, index, "nhịp");
}

std::string StirrupPlaceFault(const cot_l_t& column, const BarLine& stirrup, int index) {
  return ZoneFault(column, column.SegmentCount, stirrup, index, "đoạn");
}

bool ColumnBarCountFits(const cot_l_t& column, const BarLine& bar) {
  const int s = bar.StartSpan;
  switch (bar.LineForm) {
    case AllRoundForm: return bar.Count > 0 && (bar.Count % 4 == 0 || column.Width[s] == 0);
    case TwoFacesForm:
      if (bar.Kind == OuterRow || bar.Kind == InnerRow) return bar.Count % 2 == 0;
      if (bar.Kind == SideMiddles) return bar.Count > 0 && bar.Count % 2 == 0;
      return bar.Kind != CentreLine || bar.Count <= 2;
    case AcrossFacesForm: return bar.Count > 0 && bar.Count % 2 == 0;
    default: return true;
  }
}

namespace {

// The places of a row line's bars: one a bar, none twice, none beyond the bars the beam's widest
// span could hold across it side by side (its row's count is never more).
std::string RowPlacesFault(const dam_l_t& beam, const BarLine& bar) {
  if (bar.Places.empty()) return {};
  const std::string line = "dòng thép " + std::to_string(bar.Number);
  if (bar.Kind < TopRow || bar.Kind > BottomRow) {
    return line + ": thanh cấu tạo mặt bên không có vị trí trong hàng thép (mã vị trí " + std::to_string(bar.Kind) + ").";
  }
  if (static_cast<int>(bar.Places.size()) != bar.Count) {
    return line + ": có " + std::to_string(bar.Places.size()) + " vị trí trong hàng cho " + std::to_string(bar.Count) +
           " thanh; mỗi thanh một vị trí.";
  }
  double widest = 0;
  for (int j = 1; j <= beam.SpanCount; ++j) widest = std::max(widest, beam.Width[j]);
  const double row = BarsRound(widest, bar.Diameter);
  for (std::size_t k = 0; k < bar.Places.size(); ++k) {
    const int32_t place = bar.Places[k];
    if (std::abs(static_cast<double>(place)) > row) {
      return line + ": vị trí " + std::to_string(place) + " trong hàng vượt quá " + GeneralNumber(row) +
             " thanh, số thanh đường kính này xếp sát nhau được trong bề rộng lớn nhất của dầm.";
    }
    if (std::find(bar.Places.begin(), bar.Places.begin() + static_cast<std::ptrdiff_t>(k), place) !=
        bar.Places.begin() + static_cast<std::ptrdiff_t>(k)) {
      return line + ": vị trí " + std::to_string(place) + " trong hàng ghi hai lần.";
    }
  }
  return {};
}

// A section holds the bars of a line that lies in it: two of them side by side, touching, fit
// across each of its sizes (a circular one's diameter). A smaller section (a column 1e-9 m deep)
// has no room for a bar at all.
template <typename Member>
std::string HoldsBarsFault(const Member& member, const BarLine& bar, const char* span) {
  const double least = 2.0 * bar.Diameter / 1000.0;
  for (int j = bar.StartSpan; j <= bar.EndSpan; ++j) {
    const bool round = member.Width[j] == 0;
    const double smallest = round ? member.Depth[j] : std::min(member.Width[j], member.Depth[j]);
    if (smallest >= least - LengthTolerance) continue;
    return "dòng thép " + std::to_string(bar.Number) + ": tiết diện " + span + " " + std::to_string(j) + " (" +
           GeneralNumber(member.Width[j]) + " x " + GeneralNumber(member.Depth[j]) +
           " m) không chứa được thanh đường kính " + std::to_string(bar.Diameter) +
           " mm: mỗi kích thước của tiết diện phải ít nhất " + GeneralNumber(least) + " m, hai thanh đặt sát nhau.";
  }
  return {};
}

}  // namespace

std::string BeamBarFault(const dam_l_t& beam, const BarLine& bar) {
  // In order: the place of an end is looked up only on a span the beam has.
  if (std::string fault = BarSpansFault(bar, beam.SpanCount, false); !fault.empty()) return fault;
  if (std::string fault = KindFault(bar, TopRow, SideBars, "1 đến 5"); !fault.empty()) return fault;
  if (std::string fault = PlaceFault(beam, bar, "nhịp", "dòng thép " + std::to_string(bar.Number), "thanh");
      !fault.empty()) {
    return fault;
  }
  if (std::string fault = RowPlacesFault(beam, bar); !fault.empty()) return fault;
  if (std::string fault = HoldsBarsFault(beam, bar, "nhịp"); !fault.empty()) return fault;
  const std::string fault = FirstFault<dam_l_t, BarLine>(BeamBarRules, beam, bar);
  return fault.empty() ? fault : "dòng thép " + std::to_string(bar.Number) + ": " + fault;
}

std::string ColumnBarFault(const cot_l_t& column, const BarLine& bar) {
  // A line of an unknown form carries nothing else and draws nothing.
  if (bar.LineForm < AllRoundForm || bar.LineForm > AcrossFacesForm) return {};
  const std::string line = "dòng thép " + std::to_string(bar.Number);
  if (std::string fault = BarSpansFault(bar, column.SegmentCount, true); !fault.empty()) return fault;
  if (bar.LineForm == TwoFacesForm) {
    if (std::string fault = KindFault(bar, OuterRow, SideMiddles, "1 đến 4 ở dòng dạng 1"); !fault.empty()) return fault;
  }
  if (bar.LapsGiven && std::find(std::begin(HeadBends), std::end(HeadBends), bar.HeadBend) == std::end(HeadBends)) {
    return line + ": mã hướng bẻ ở đầu cột " + std::to_string(bar.HeadBend) +
           " không phải là mã chương trình vẽ biết (-1 sang trái, 0 vào trong, 1 sang phải, 2 vuông góc mặt phẳng bản vẽ).";
  }
  // Bars on two faces, or across them, stand on a rectangular section: a circular one (width 0)
  // has no faces.
  const bool onFaces =
      bar.LineForm == AcrossFacesForm ||
      (bar.LineForm == TwoFacesForm && (bar.Kind == OuterRow || bar.Kind == InnerRow || bar.Kind == SideMiddles));
  for (int j = bar.StartSpan; onFaces && j <= bar.EndSpan; ++j) {
    if (column.Width[j] != 0) continue;
    const std::string code = bar.LineForm == TwoFacesForm ? " mã vị trí " + std::to_string(bar.Kind) : std::string();
    return line + ": dòng thép dạng " + std::to_string(bar.LineForm) + code +
           " đặt thanh theo các mặt của tiết diện chữ nhật, mà đoạn " + std::to_string(j) +
           " là tiết diện tròn (bề rộng 0); tiết diện tròn chỉ có dòng thép dạng 0 (thanh đều quanh chu vi).";
  }
  if (std::string fault = PlaceFault(column, bar, "đoạn", line, "thanh"); !fault.empty()) return fault;
  if (std::string fault = HoldsBarsFault(column, bar, "đoạn"); !fault.empty()) return fault;
  const std::string fault = FirstFault<cot_l_t, BarLine>(ColumnBarRules, column, bar);
  return fault.empty() ? fault : line + ": " + fault;
}

namespace {

// The smallest size of a member's sections: a beam's depth (`depthOnly`), else width and depth (a
// circular section's diameter).
template <typename Member>
double SmallestSection(const Member& member, int pieces, bool depthOnly) {
  double smallest = std::numeric_limits<double>::infinity();
  for (int j = 1; j <= pieces; ++j) {
    const bool round = member.Width[j] == 0;
    smallest = std::min(smallest, depthOnly || round ? member.Depth[j] : std::min(member.Width[j], member.Depth[j]));
  }
  return smallest;
}

// The least concrete over a bar and to the stirrups' inside lie within half the smallest section.
std::string LeastCoversFault(const BarPlacementLine& placement, double smallest) {
  const double half = smallest / 2;
  const struct {
    const char* what;
    double value;
  } least[] = {{"lớp bê tông nhỏ nhất trên thanh thép", placement.LeastOverBar},
               {"lớp bê tông nhỏ nhất từ mặt ngoài đến mặt trong cốt đai", placement.LeastToStirrupInside}};
  for (const auto& cover : least) {
    if (cover.value < half - LengthTolerance) continue;
    return "dòng LOPBV: " + std::string(cover.what) + " " + GeneralNumber(cover.value) +
           " m phải nhỏ hơn " + GeneralNumber(half) + " m, nửa kích thước nhỏ nhất của tiết diện.";
  }
  return {};
}

}  // namespace

std::string BeamPlacementFault(const dam_l_t& beam) {
  const BarPlacementLine& placement = beam.Placement;
  if (!placement.Given) return {};
  const double depth = SmallestSection(beam, beam.SpanCount, true);
  if (placement.TopCover + placement.BottomCover >= depth - LengthTolerance) {
    return "dòng LOPBV: lớp bảo vệ đến tâm thép trên " + GeneralNumber(placement.TopCover) + " m và dưới " +
           GeneralNumber(placement.BottomCover) + " m cộng lại phải nhỏ hơn " + GeneralNumber(depth) +
           " m, chiều cao nhỏ nhất của dầm: thép nằm trong tiết diện.";
  }
  if (std::string fault = LeastCoversFault(placement, SmallestSection(beam, beam.SpanCount, false)); !fault.empty())
    return fault;
  for (std::size_t k = 0; k < placement.SupportCages.size(); ++k) {
    if (placement.SupportCages[k] <= LongestBuildingRun) continue;
    return "dòng LOPBV: khung thép cột ở gối " + std::to_string(k + 1) + " " + GeneralNumber(placement.SupportCages[k]) +
           " m không được lớn hơn " + GeneralNumber(LongestBuildingRun) + " m.";
  }
  return {};
}

std::string ColumnPlacementFault(const cot_l_t& column) {
  const BarPlacementLine& placement = column.Placement;
  if (!placement.Given) return {};
  const double smallest = SmallestSection(column, column.SegmentCount, false);
  if (placement.TopCover >= smallest / 2 - LengthTolerance) {
    return "dòng LOPBV: lớp bảo vệ đến tâm thép " + GeneralNumber(placement.TopCover) + " m phải nhỏ hơn " +
           GeneralNumber(smallest / 2) + " m, nửa kích thước nhỏ nhất của tiết diện cột: thép nằm trong tiết diện.";
  }
  return LeastCoversFault(placement, smallest);
}

namespace {

std::string AxisFault(double position, double extent, const std::string& label) {
  if (std::fabs(position) <= extent) return {};
  return "trục " + label + ": vị trí " + GeneralNumber(position) + " m nằm ngoài cấu kiện (độ lớn không quá " +
         GeneralNumber(extent) + " m, chiều dài các nhịp hoặc kích thước tiết diện lớn nhất).";
}

}  // namespace

std::string BeamAxisFault(const dam_l_t& beam, double position, const std::string& label) {
  return AxisFault(position, BeamExtent(beam), label);
}

std::string ColumnAxisFault(const cot_l_t& column, double position, const std::string& label) {
  return AxisFault(position, ColumnExtent(column), label);
}

}  // namespace quorvat::drawgen
