// The check after reading: a job the drawing passes cannot hold or draw is refused before any drawing.
#include "drawgen/JobValidation.h"

#include <cmath>
#include <string>
#include <utility>

#include "core/Tcvn3.h"
#include "drawgen/JobLineRules.h"

namespace quorvat::drawgen {

namespace {

std::string Decimal(long long value) { return std::to_string(value); }

class Checker {
 public:
  Checker(Reporter& reporter, std::string jobPath) : reporter_(reporter), jobPath_(std::move(jobPath)) {}

  // Reports the fault of the current member, after the job file and the line (`jobLine`, 0 where
  // the fault is the member's as a whole); always false.
  bool Fault(const std::string& text, int jobLine = 0) {
    std::string place = jobPath_.empty() ? std::string() : "Tệp tin " + jobPath_ + ", ";
    if (jobLine > 0) place += "dòng " + Decimal(jobLine) + ", ";
    reporter_.ShowMessageBox(place + member_ + ": " + text);
    return false;
  }
  bool AtMost(long long count, int limit, const std::string& what) {
    if (count <= limit) return true;
    return Fault(what + " " + Decimal(count) + " vượt quá giới hạn " + Decimal(limit) + " của bản vẽ.");
  }
  void SetMember(const std::string& kind, const std::string& name) { member_ = kind + " " + Tcvn3ToUtf8(name); }

  // The bar and stirrup lines of a member must stay on its spans (segments) and stirrups need a spacing.
  bool CheckLines(const FixedTable<BarLine, MaxBarLines>& bars, int barCount,
                  const FixedTable<BarLine, MaxStirrupLines>& stirrups, int stirrupCount, int spanCount,
                  bool column) {
    for (int k = 1; k <= barCount; ++k) {
      const BarLine& bar = bars[k];
      if (column && (bar.LineForm < 0 || bar.LineForm > 2)) continue;  // such a line draws nothing
      if (const std::string fault = BarSpansFault(bar, spanCount, column); !fault.empty())
        return Fault(fault, bar.JobLine);
      if (column && !ByteSized(bar)) {
        return Fault("dòng thép " + Decimal(k) + " có đường kính hoặc số thanh ngoài khoảng 0 đến " +
                         Decimal(MaxByteValue) + ".",
                     bar.JobLine);
      }
    }
    for (int t = 1; t <= stirrupCount; ++t) {
      const BarLine& stirrup = stirrups[t];
      if (const std::string fault = StirrupFault(stirrup, t, spanCount, column); !fault.empty())
        return Fault(fault, stirrup.JobLine);
      if (column && (stirrup.Diameter < 0 || stirrup.Diameter > MaxByteValue)) {
        return Fault("dòng cốt đai " + Decimal(t) + " có đường kính ngoài khoảng 0 đến " + Decimal(MaxByteValue) + ".",
                     stirrup.JobLine);
      }
    }
    return true;
  }

 private:
  static bool ByteSized(const BarLine& bar) {
    return bar.Diameter >= 0 && bar.Diameter <= MaxByteValue && bar.Count >= 0 && bar.Count <= MaxByteValue;
  }

  Reporter& reporter_;
  std::string jobPath_;
  std::string member_;
};

bool CheckBeam(const dam_l_t& beam, Checker& check) {
  check.SetMember("Dầm", beam.Name);
  if (beam.SpanCount < 1) return check.Fault("dầm không có nhịp nào để vẽ.");
  if (!check.AtMost(beam.SpanCount, MaxBeamSpansDrawn, "số nhịp")) return false;
  for (int j = 1; j <= beam.SpanCount; ++j) {
    if (!(beam.Length[j] >= ZeroLengthTolerance)) return check.Fault("nhịp " + Decimal(j) + " có chiều dài bằng 0.");
  }
  if (!check.AtMost(beam.BarCount, MaxBarLinesDrawn, "số dòng thép") ||
      !check.AtMost(beam.StirrupCount, MaxStirrupLinesDrawn, "số dòng cốt đai") ||
      !check.AtMost(static_cast<long long>(beam.BarCount) + beam.StirrupCount + BeamInnerStirrupPieces(beam), MaxBarListRows,
                    "tổng số dòng thép và cốt đai")) {
    return false;
  }
  if (!check.CheckLines(beam.Bars, beam.BarCount, beam.Stirrups, beam.StirrupCount, beam.SpanCount, false)) {
    return false;
  }
  for (int a = 1; a <= beam.AxisCount; ++a) {
    // The last support's axis names the span after the last one.
    const int span = beam.Axes[a].SpanIndex;
    if (span < 1 || span > beam.SpanCount + 1) {
      return check.Fault("trục " + Tcvn3ToUtf8(beam.Axes[a].Label) + " chỉ đến gối " + Decimal(span) +
                         " mà dầm không có.");
    }
  }
  return true;
}

bool CheckColumn(const cot_l_t& column, Checker& check) {
  check.SetMember("Cột", column.Name);
  if (column.SegmentCount < 1) return check.Fault("cột không có đoạn nào để vẽ.");
  if (!check.AtMost(column.SegmentCount, MaxColumnSegmentsDrawn, "số đoạn cột")) return false;
  for (int j = 1; j <= column.SegmentCount; ++j) {
    if (!(column.Length[j] >= ZeroLengthTolerance)) {
      return check.Fault("đoạn " + Decimal(j) + " có chiều dài bằng 0.");
    }
    // The elevation finds a column's face from the segment's slope: a segment that does not rise
    // (both ends at one level, as the combined drawing's own x values allow) has none.
    if (!(std::abs(column.EndY[j] - column.StartY[j]) >= ZeroLengthTolerance)) {
      return check.Fault("đoạn " + Decimal(j) +
                         " không đi lên (hai đầu cùng cao độ); không vẽ được đoạn cột nằm ngang.");
    }
  }
  if (!check.AtMost(column.BarCount, MaxBarLinesDrawn, "số dòng thép") ||
      !check.AtMost(column.StirrupCount, MaxStirrupLinesDrawn, "số dòng cốt đai")) {
    return false;
  }
  // The column's own list (and the combined list's copy of it) has room for every piece of its
  // lines, its links included.
  if (!check.AtMost(static_cast<long long>(column.BarCount) + column.StirrupCount + ColumnLinkPieces(column),
                    MaxBarListRows, "tổng số dòng thép và cốt đai")) {
    return false;
  }
  return check.CheckLines(column.Bars, column.BarCount, column.Stirrups, column.StirrupCount, column.SegmentCount,
                          true);
}

}  // namespace

bool ValidateJob(const DrawingData& data, bool combined, Reporter& reporter, const std::string& jobPath) {
  Checker check(reporter, jobPath);
  for (int i = 1; i <= data.BeamCount; ++i) {
    if (!CheckBeam(data.Beams[i], check)) return false;
  }
  for (int i = 1; i <= data.ColumnCount; ++i) {
    if (!CheckColumn(data.Columns[i], check)) return false;
  }
  if (!combined) return true;

  // The combined drawing keeps the cuts and the bar pieces of all members in shared tables.
  long long beamCuts = 0, columnCuts = 0, beamPieces = 0;
  for (int i = 1; i <= data.BeamCount; ++i) {
    beamCuts += static_cast<long long>(BeamCutsPerSpan) * data.Beams[i].SpanCount;
    beamPieces += data.Beams[i].BarCount + data.Beams[i].StirrupCount;
  }
  for (int i = 1; i <= data.ColumnCount; ++i) {
    columnCuts += data.Columns[i].SegmentCount;
  }
  auto refuse = [&](const std::string& what, long long count, int limit) {
    reporter.ShowMessageBox("Bản vẽ gộp: " + what + " " + Decimal(count) + " vượt quá giới hạn " + Decimal(limit) +
                            ".");
    return false;
  };
  if (beamCuts > MaxCombinedCuts) return refuse("số mặt cắt dầm", beamCuts, MaxCombinedCuts);
  if (columnCuts > MaxCombinedColumnCuts) return refuse("số mặt cắt cột", columnCuts, MaxCombinedColumnCuts);
  // The beam pieces fill the list before their merge; the column pieces are checked against the
  // rows the beams leave once their list is built.
  if (beamPieces > MaxScheduleRows) {
    return refuse("tổng số dòng thép và cốt đai của các dầm", beamPieces, MaxScheduleRows);
  }
  return true;
}

}  // namespace quorvat::drawgen
