// The drawing job file <base>.dlt: the detailed beams and columns handed to the drawing generator.
#include "reinforcement/DrawingJob.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/TextFile.h"
#include "reinforcement/BarDiameterTable.h"
#include "reinforcement/DrawingTexts.h"

namespace quorvat {

namespace {

// The detailing member kinds.
constexpr int BeamKind = 1;
constexpr int ColumnKind = 0;
// The generator lays member n of the table at y = n * MemberRowSpacing.
constexpr double MemberRowSpacing = 4.0;
// Where the thirds of a span begin and end, as fractions of its length; the drawings have always
// used 0.33 and 0.66 rather than exact thirds.
constexpr double ThirdBounds[4] = {0.0, 0.33, 0.66, 1.0};
// A column mark whose bars go round a circular section.
constexpr int CircularPlacement = 11;
// The first field of a segment line and of an empty offset: nine blanks and a zero.
constexpr char ZeroField[] = "         0";

// The number right-aligned in `width` characters. A number that fills the field or needs more gets
// one blank before it all the same: the generator splits the numbers at blanks, and two glued
// numbers would read as one.
std::string Field(const std::string& text, std::size_t width) {
  if (text.size() >= width) return " " + text;
  return std::string(width - text.size(), ' ') + text;
}
std::string Real(double value, int decimals = 3) { return Field(FixedText(value, decimals), 10); }
std::string Integer(long long value, std::size_t width) { return Field(std::to_string(value), width); }

const TDetailingSupport& Support(const TDetailingMember& member, int k) {  // k counts from 1
  return member.Supports[static_cast<std::size_t>(k - 1)];
}
const TDetailingSpan& Span(const TDetailingMember& member, int j) {  // j counts from 1
  return member.Spans[static_cast<std::size_t>(j - 1)];
}

// The length of the span a bar end names; a span the member does not have counts as 0 long.
double SpanLength(const TDetailingMember& member, int span) {
  if (span < 1 || span > member.SpanCount || span > MaxDetailingSpans) return 0.0;
  return Span(member, span).Length;
}

// A bar end at one decimal: the fraction of the span's length, an exact half to the even neighbour.
double BarEnd(const TDetailingMember& member, int span, double fraction) {
  return std::nearbyint(fraction * SpanLength(member, span) * 10.0) / 10.0;
}

// The bar diameter in millimetres of a table index; 0 for an index outside the table.
double DiameterMillimetres(int index) {
  if (index < 1 || index > BarDiameterCount) return 0.0;
  return BarDiameter(index) * 10.0;
}

// The two ends of a run as the generator reads them: position and span, twice.
std::string BarEnds(const TDetailingMember& member, const TBarRun& run) {
  return Real(BarEnd(member, run.StartSpan, run.StartFraction)) + Integer(run.StartSpan, 10) +
         Real(BarEnd(member, run.EndSpan, run.EndFraction)) + Integer(run.EndSpan, 10);
}

int BeamBarCode(int layer) {
  switch (layer) {
    case 1: return 4;
    case 2: return 3;
    case 3: return 1;
    case 4: return 2;
    default: return 0;
  }
}

int BeamBarCount(int placement) {
  switch (placement) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 2;
    default: return 0;
  }
}

class JobWriter {
 public:
  explicit JobWriter(std::ostream& out) : out_(out) {}

  void Line(const std::string& text) { out_ << text << "\r\n"; }

  void Beam(const TDetailingMember& member, int n) {
    const int spans = member.SpanCount;
    const double y = n * MemberRowSpacing;
    Line(member.Name.str());
    Line(std::to_string(spans) + " " + Real(Span(member, 1).Elevation) + "  1");
    for (int j = 1; j <= spans; ++j) {
      const TDetailingSpan& span = Span(member, j);
      const std::string offset = j == 1 ? std::string(ZeroField) : Real((Span(member, 1).SectionH - span.SectionH) / 2);
      Line(Real(Support(member, j).Position) + Real(y) + Real(Support(member, j + 1).Position) + Real(y) +
           Real(Support(member, j).Width) + Real(Support(member, j + 1).Width) + offset + Real(span.SectionB) +
           Real(span.SectionH) + Real(span.TypeH) + Real(span.TypeH1) + Real(span.TypeAT) + Real(span.TypeAP));
    }
    Line("TCL " + std::to_string(member.MarkCount));
    for (int m = 0; m < member.MarkCount && m < MaxBarMarks; ++m) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
      Line(Real(DiameterMillimetres(mark.DiameterIndex), 0) + Integer(BeamBarCode(mark.Layer), 5) +
           Integer(BeamBarCount(mark.Placement), 5) + BarEnds(member, mark));
    }
    Stirrups(member);
    std::vector<int> labelled;
    for (int k = 1; k <= member.SupportCount && k <= MaxDetailingSupports; ++k) {
      if (!Support(member, k).AxisLabel.view().empty()) labelled.push_back(k);
    }
    Line("TRUCKT" + Integer(static_cast<long long>(labelled.size()), 5));
    for (const int k : labelled) {
      const TDetailingSupport& support = Support(member, k);
      Line(support.AxisLabel.str() + " " + Real(support.AxisPosition) + " " + std::to_string(k));
    }
  }

  void Column(const TDetailingMember& member) {
    const int segments = member.SpanCount;
    Line(member.Name.str());
    Line(std::to_string(segments) + "  1");
    double offset = 0.0;
    for (int j = 1; j <= segments; ++j) {
      const TDetailingSpan& span = Span(member, j);
      if (j >= 2) offset = ColumnOffset(Span(member, 1), span, offset);
      Line("0" + Real(Support(member, j).Position) + ZeroField + Real(Support(member, j + 1).Position) +
           Real(Support(member, j + 1).Width) + Real(Support(member, j + 1).Width) +
           (j == 1 ? std::string(ZeroField) : Real(offset)) + Real(span.SectionB) + Real(span.SectionH));
    }
    const std::vector<ColumnEntry> entries = ColumnBarList(member);
    Line("TCL  " + std::to_string(entries.size()));
    for (const ColumnEntry& entry : entries) {
      const std::string diameter = Real(DiameterMillimetres(entry.run.DiameterIndex), 0);
      if (entry.run.Placement != CircularPlacement) {
        Line("1" + diameter + Integer(entry.run.Layer, 5) + Integer(2 * entry.count, 5) + BarEnds(member, entry.run));
      } else {
        Line("0" + diameter + Integer(entry.count, 5) + BarEnds(member, entry.run));
      }
    }
    Stirrups(member);
    Line("TRUCKT");
    Line("0     0");
  }

 private:
  struct ColumnEntry {
    TBarRun run;
    int count = 0;  // the bars of the entry (a corner pair with its middle bars)
  };

  // The offset of segment j >= 2 by its alignment code: 0 aligns one face, 2 the other, 1 the
  // centre lines; any other code keeps the offset of the segment before (0 for the second segment,
  // as for the first).
  static double ColumnOffset(const TDetailingSpan& first, const TDetailingSpan& span, double before) {
    const double half = std::fabs(first.SectionH - span.SectionH) / 2;
    switch (static_cast<int>(std::nearbyint(span.TypeH))) {
      case 0: return -half;
      case 1: return 0.0;
      case 2: return half;
      default: return before;
    }
  }

  static bool SameEnds(const TBarRun& a, const TBarRun& b) {
    return a.StartSpan == b.StartSpan && a.StartFraction == b.StartFraction && a.EndSpan == b.EndSpan &&
           a.EndFraction == b.EndFraction;
  }

  // One entry per corner pair of the first face's two layers, with the middle bars of its layer
  // that run between the same ends, and one per run of bars round a circular column. Middle bars
  // and the second face count only through a corner pair.
  static std::vector<ColumnEntry> ColumnBarList(const TDetailingMember& member) {
    std::vector<ColumnEntry> entries;
    const int marks = std::min<int>(member.MarkCount, MaxBarMarks);
    for (int m = 0; m < marks; ++m) {
      const TBarRun& mark = member.Marks[static_cast<std::size_t>(m)];
      if (mark.Layer == 1 && mark.Placement == CircularPlacement) {
        entries.push_back({mark, mark.BarCount});
        continue;
      }
      if ((mark.Layer != 1 && mark.Layer != 2) || mark.Placement != 1) continue;
      ColumnEntry entry{mark, 2};
      for (int other = 0; other < marks; ++other) {
        const TBarRun& middle = member.Marks[static_cast<std::size_t>(other)];
        if (other == m || middle.Layer != mark.Layer || !SameEnds(middle, mark)) continue;
        if (middle.Placement == 2) entry.count += 1;
        if (middle.Placement == 3) entry.count += 2;
      }
      entries.push_back(entry);
    }
    return entries;
  }

  void Stirrups(const TDetailingMember& member) {
    const int spans = member.SpanCount;
    Line("TD " + std::to_string(3 * spans));
    for (int j = 1; j <= spans; ++j) {
      const TDetailingSpan& span = Span(member, j);
      for (int t = 0; t < 3; ++t) {
        const TStirrups& stirrups = span.Stirrups[static_cast<std::size_t>(t)];
        Line(Integer(stirrups.StirrupDiameter, 5) + Real(stirrups.StirrupSpacing * 10) +
             Real(ThirdBounds[t] * span.Length) + Integer(j, 3) + Real(ThirdBounds[t + 1] * span.Length) +
             Integer(j, 3));
      }
    }
  }

  std::ostream& out_;
};

}  // namespace

void WriteDrawingJob(const Model& model, std::ostream& out) {
  const auto& members = model.DetailingMembers;
  if (members.Empty()) return;
  int beams = 0;
  int columns = 0;
  for (int n = 1; n <= members.Count(); ++n) {
    beams += members[n].Kind == BeamKind ? 1 : 0;
    columns += members[n].Kind == ColumnKind ? 1 : 0;
  }
  JobWriter writer(out);
  writer.Line(DrawingJobTitle);
  // The last number is the drawing mode: separate beam and column drawings.
  writer.Line(std::to_string(beams) + "  " + std::to_string(columns) + "  0");
  for (int n = 1; n <= members.Count(); ++n) {
    if (members[n].Kind == BeamKind) writer.Beam(members[n], n);
  }
  for (int n = 1; n <= members.Count(); ++n) {
    if (members[n].Kind == ColumnKind) writer.Column(members[n]);
  }
}

bool WriteDrawingJobFile(const Model& model, const std::string& path, Reporter& reporter) {
  std::ostringstream job;
  WriteDrawingJob(model, job);
  if (!WriteFileAtomically(path, job.str())) {
    reporter.ShowMessageBox(GetText(DrawingText::JobNotSaved) + path);
    return false;
  }
  return true;
}

}  // namespace quorvat
