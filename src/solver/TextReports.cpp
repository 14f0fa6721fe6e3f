// The solver's text reports.
#include "solver/TextReports.h"

#include <algorithm>

#include "core/NumberFormat.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/TextFile.h"
#include "solver/ReportLanguage.h"
#include "solver/SolverMessages.h"

namespace quorvat::solver {
namespace {

// Columns: numbers right-aligned in a fixed width.
std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? " " + text : std::string(width - text.size(), ' ') + text;
}
std::string Number(double value, int decimals, std::size_t width = 13) {
  char text[FixedTextCapacity];
  const std::size_t length = FixedTextTo(value, decimals, text);
  std::string field(length >= width ? 1 : width - length, ' ');
  field.append(text, length);
  return field;
}
std::string Whole(int value, std::size_t width = 8) { return Right(std::to_string(value), width); }
std::string CaseTitle(const Model& model, int k) {
  const std::string number = std::to_string(k);
  return Heading("Phương án tải " + number, "load case " + number) + ": " + model.LoadCaseNames[k].str();
}

// The title (its two languages), the project, the model file and the units.
void Head(const Model& model, std::string_view vietnamese, std::string_view english, const ReportLineSink& line) {
  line(Heading(vietnamese, english));
  if (!model.ProjectTitle.empty()) line(model.ProjectTitle);
  line(Heading("Tệp mô hình", "model file") + ": " + model.ModelFileName);
  line(Heading("Đơn vị", "units") + ": " + ForceUnitName(model.ForceFactor) + ", " +
       LengthUnitName(model.LengthFactor));
  line("");
}

// The lines a report writer gives, collected.
template <typename Write>
std::vector<std::string> Collected(const Write& write) {
  std::vector<std::string> lines;
  write([&lines](const std::string& text) { lines.push_back(text); });
  return lines;
}

// A report written line by line into its file.
template <typename Write>
bool WriteReportFile(const std::string& path, const Write& write, std::string* error) {
  SafeFileStream file(path, FileSync::Later);  // flushed with the other result files
  write([&file](const std::string& text) { file.WriteLine(text); });
  return file.Commit(error);
}

const char* const kForceNames[6] = {"N", "Q2", "Q3", "M1", "M2", "M3"};

}  // namespace

std::vector<std::string> HeldMotionLines(const std::vector<HeldMotion>& motions) {
  std::vector<std::string> lines;
  for (const HeldMotion& h : motions) {
    const std::string joints = NumberList(h.joints), slack = NumberList(h.slackMembers);
    lines.push_back(
        Joined("Chuyển động tự do của các nút " + joints + " được giữ đứng yên (không có tải trọng theo chuyển động đó)" +
                   (slack.empty() ? std::string() : "; các thanh giằng không làm việc: " + slack),
               "The free motion of joints " + joints + " is held at rest (no load acts along it)" +
                   (slack.empty() ? std::string() : "; slack braces: " + slack)));
  }
  return lines;
}

std::string ForceUnitName(int forceFactor) {
  switch (forceFactor) {
    case 10: return "KN";
    case 1000: return "KG";
    case 10000: return "N";
    case 1000000: return "G";
    default: return "T";
  }
}

std::string LengthUnitName(int lengthFactor) {
  switch (lengthFactor) {
    case 100: return "CM";
    case 1000: return "MM";
    default: return "M";
  }
}

void WriteDisplacementReport(const Model& model, const FrameModel& frame, const FrameResults& results,
                             const ReportLineSink& out) {
  Head(model, "Chuyển vị nút", "joint displacements", out);
  const std::string length = LengthUnitName(model.LengthFactor);
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    out(CaseTitle(model, static_cast<int>(c) + 1));
    for (const std::string& held : HeldMotionLines(results.cases[c].heldMotions)) out(held);
    out(Right(Word("Nút", "Joint"), 8) + Right("UX (" + length + ")", 13) + Right("UY (" + length + ")", 13) +
        Right("UZ (" + length + ")", 13) + Right("RX (rad)", 13) + Right("RY (rad)", 13) +
        Right("RZ (rad)", 13));
    for (std::size_t j = 0; j < frame.joints.size(); ++j) {
      std::string line = Whole(frame.joints[j].number);
      for (double v : results.cases[c].displacements[j]) line += Number(v, 6);
      out(line);
    }
    out("");
  }
}

void WriteReactionReport(const Model& model, const FrameModel& frame, const FrameResults& results,
                         const ReportLineSink& out) {
  Head(model, "Phản lực gối tựa", "support reactions", out);
  const std::string force = ForceUnitName(model.ForceFactor);
  const std::string moment = force + "." + LengthUnitName(model.LengthFactor);
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    out(CaseTitle(model, static_cast<int>(c) + 1));
    out(Right(Word("Nút", "Joint"), 8) + Right("FX (" + force + ")", 13) + Right("FY (" + force + ")", 13) +
        Right("FZ (" + force + ")", 13) + Right("MX (" + moment + ")", 13) + Right("MY (" + moment + ")", 13) +
        Right("MZ (" + moment + ")", 13));
    SixDofs sum{};
    for (std::size_t j = 0; j < frame.joints.size(); ++j) {
      const FrameJoint& joint = frame.joints[j];
      const bool supported = std::any_of(joint.restrained.begin(), joint.restrained.end(), [](bool r) { return r; }) ||
                             std::any_of(joint.springs.begin(), joint.springs.end(), [](double s) { return s > 0.0; });
      if (!supported) continue;
      std::string line = Whole(joint.number);
      for (std::size_t d = 0; d < 6; ++d) {
        line += Number(results.cases[c].reactions[j][d], 4);
        sum[d] += results.cases[c].reactions[j][d];
      }
      out(line);
    }
    std::string total = Right(Word("Tổng", "Total"), 8);
    for (std::size_t d = 0; d < 3; ++d) total += Number(sum[d], 4);
    out(total);
    out("");
  }
}

void WriteMemberForceReport(const Model& model, const FrameModel& frame, const FrameResults& results,
                            const ReportLineSink& out) {
  Head(model, "Nội lực thanh", "member forces", out);
  const std::string force = ForceUnitName(model.ForceFactor);
  const std::string length = LengthUnitName(model.LengthFactor);
  const std::string moment = force + "." + length;
  for (std::size_t c = 0; c < results.cases.size(); ++c) {
    out(CaseTitle(model, static_cast<int>(c) + 1));
    for (const std::string& held : HeldMotionLines(results.cases[c].heldMotions)) out(held);
    out(Right(Word("Thanh", "Member"), 8) + Right("X (" + length + ")", 11) + Right("N (" + force + ")", 13) +
        Right("Q2 (" + force + ")", 13) + Right("Q3 (" + force + ")", 13) + Right("M1 (" + moment + ")", 13) +
        Right("M2 (" + moment + ")", 13) + Right("M3 (" + moment + ")", 13));
    for (std::size_t m = 0; m < frame.members.size(); ++m) {
      const MemberForces& f = results.cases[c].members[m];
      for (std::size_t i = 0; i < f.positions.size(); ++i) {
        std::string line = i == 0 ? Whole(frame.members[m].number) : std::string(8, ' ');
        line += Number(f.positions[i], 3, 11);
        for (double v : f.forces[i]) line += Number(v, 4);
        if (i == 0 && !f.active) line += "  (" + Joined("không làm việc", "inactive") + ")";
        out(line);
      }
    }
    out("");
  }
}

void WriteEnvelopeReportHead(const Model& model, const std::vector<LoadCombination>& combinations,
                             const ReportLineSink& out, const std::string& note) {
  Head(model, "Tổ hợp nội lực thanh", "member force combinations", out);
  out(Heading("Các tổ hợp", "combinations") + ":");
  // A term names its load case: "1.20*PA2" (phương án), in English "1.20*LC2".
  const std::string loadCase = "*" + Word("PA", "LC");
  for (const LoadCombination& c : combinations) {
    std::string line = "  " + c.name + " [" + c.kind + "]:";
    for (const CombinationTerm& t : c.terms) line += " " + FixedText(t.factor, 2) + loadCase + std::to_string(t.loadCase);
    if (!c.optionalTerms.empty()) {
      // Resolved at each station and for each force: the terms that make it larger (or smaller).
      line += " + {";
      for (std::size_t i = 0; i < c.optionalTerms.size(); ++i)
        line += (i ? ", " : "") + FixedText(c.optionalTerms[i].factor, 2) + loadCase + std::to_string(c.optionalTerms[i].loadCase);
      const std::string least = std::to_string(c.leastOptional);
      line += "} (" +
              Joined("các tải bất lợi nhất, ít nhất " + least, "the most adverse of them, at least " + least) + ")";
    }
    if (!c.srssTerms.empty()) {
      line += std::string(c.srssSign > 0 ? " +" : " -") + " SRSS(";
      for (std::size_t i = 0; i < c.srssTerms.size(); ++i)
        line += (i ? ", " : "") + FixedText(c.srssTerms[i].factor, 2) + loadCase + std::to_string(c.srssTerms[i].loadCase);
      line += ")";
    }
    out(line);
  }
  // A line of the note each.
  for (std::size_t from = 0; from < note.size();) {
    const std::size_t end = std::min(note.find('\n', from), note.size());
    out(note.substr(from, end - from));
    from = end + 1;
  }
  out("");
  const std::string length = LengthUnitName(model.LengthFactor);
  const std::string combination = Word("TH", "COMB");
  out(Right(Word("Thanh", "Member"), 8) + Right("X (" + length + ")", 11) + Right(Word("Lực", "Force"), 6) +
      Right("MAX", 13) + Right(combination, 8) + Right("MIN", 13) + Right(combination, 8));
}

void WriteEnvelopeReportMember(int memberNumber, const TMemberEnvelopeRecord& r,
                               const std::vector<std::array<int, 12>>& sources,
                               const std::vector<LoadCombination>& combinations, const ReportLineSink& line) {
  for (int i = 0; i < r.StationCount; ++i) {
    const std::size_t s = static_cast<std::size_t>(i);
    for (int comp = 0; comp < 6; ++comp) {
      const std::size_t q = static_cast<std::size_t>(EnvelopeColumnOfForce(comp + 1) - 1);
      std::string text = (i == 0 && comp == 0) ? Whole(memberNumber) : std::string(8, ' ');
      text += comp == 0 ? Number(r.StationPositions[s], 3, 11) : std::string(11, ' ');
      text += Right(kForceNames[comp], 6);
      const int high = sources[s][2 * q];
      const int low = sources[s][2 * q + 1];
      text += Number(r.Bounds[s][2 * q][q], 4) + Right(combinations[static_cast<std::size_t>(high)].name, 8);
      text += Number(r.Bounds[s][2 * q + 1][q], 4) + Right(combinations[static_cast<std::size_t>(low)].name, 8);
      line(text);
    }
  }
}

std::vector<std::string> DisplacementReportLines(const Model& model, const FrameModel& frame, const FrameResults& results) {
  return Collected([&](const ReportLineSink& line) { WriteDisplacementReport(model, frame, results, line); });
}

std::vector<std::string> ReactionReportLines(const Model& model, const FrameModel& frame, const FrameResults& results) {
  return Collected([&](const ReportLineSink& line) { WriteReactionReport(model, frame, results, line); });
}

std::vector<std::string> MemberForceReportLines(const Model& model, const FrameModel& frame, const FrameResults& results) {
  return Collected([&](const ReportLineSink& line) { WriteMemberForceReport(model, frame, results, line); });
}

std::vector<std::string> EnvelopeReportLines(const Model& model, const FrameModel& frame,
                                             const std::vector<LoadCombination>& combinations,
                                             const std::vector<TMemberEnvelopeRecord>& envelope,
                                             const EnvelopeSources& sources) {
  return Collected([&](const ReportLineSink& line) {
    WriteEnvelopeReportHead(model, combinations, line);
    for (std::size_t m = 0; m < envelope.size(); ++m)
      WriteEnvelopeReportMember(frame.members[m].number, envelope[m], sources[m], combinations, line);
  });
}

bool WriteTextReports(const Model& model, const FrameModel& frame, const FrameResults& results, std::string* error) {
  const std::string& base = model.ModelBaseName;
  const auto& on = model.OutputSwitches;  // TH, TK, then CV, PL, NL, TK
  const auto report = [&](const std::string& path, auto write) {
    return WriteReportFile(path, [&](const ReportLineSink& line) { write(model, frame, results, line); }, error);
  };
  if (on[2] && !report(base + ".cvi", WriteDisplacementReport)) return false;
  if (on[3] && !report(base + ".pl", WriteReactionReport)) return false;
  if (on[4] && !report(base + ".nlt", WriteMemberForceReport)) return false;
  return true;
}
}  // namespace quorvat::solver
