// The result reports' lines, from the solver's records, and the banner of their printout.
#include "view/ResultReports.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <optional>
#include <utility>

#include "core/Bien.h"
#include "core/DxfWriter.h"
#include "core/Language.h"
#include "core/NumberFormat.h"
#include "core/TextIds.h"
#include "view/ViewTexts.h"

namespace quorvat {

namespace {

// Envelope columns of the design forces: Q2, M3, N, Q3, M2, M1.
constexpr std::size_t ColumnQ2 = 0, ColumnM3 = 1, ColumnN = 2, ColumnQ3 = 3, ColumnM2 = 4;

std::string Field(const std::string& text, int width) { return RightAligned(text, width); }

// The fields of a member force line: the member, the load case, the station's position, then P,
// Q2, Q3, M1, M2 and M3; and of a joint line: the joint, the load case and the six values. The
// heads and the line of units stand in the same fields.
constexpr std::array<int, 9> MemberForceWidths{5, 7, 9, 9, 9, 9, 9, 9, 9};
constexpr std::array<int, 8> JointWidths{5, 6, 11, 10, 9, 9, 9, 9};
// One unit per field, empty for the number and case fields; UnitLine right-aligns each unit in the
// same widths as the values.
constexpr std::array<const char*, 9> MemberForceUnits{"", "", "m", "T", "T", "T", "TM", "TM", "TM"};
constexpr std::array<const char*, 8> DisplacementUnits{"", "", "cm", "cm", "cm", "rad", "rad", "rad"};
// Reactions use the member forces' units: three forces, then three moments.
constexpr std::array<const char*, 8> ReactionUnits{"", "", "T", "T", "T", "TM", "TM", "TM"};

// A field right-aligned in `width` columns appended to a line, written without a string of its own
// (the member force report of a large model has some three million numbers).
void AppendField(std::string& line, std::string_view text, int width) {
  // Text at least as wide as the field is appended without padding, so an overlong number pushes
  // the rest of the line right; a width of 0 or less never pads. Example: "12.50" in 9 columns
  // gets 4 blanks.
  if (width > 0 && text.size() < static_cast<std::size_t>(width))
    line.append(static_cast<std::size_t>(width) - text.size(), ' ');
  line.append(text);
}
void AppendNumber(std::string& line, double value, int decimals, int width) {
  char text[FixedTextCapacity];
  // FixedTextTo writes the digits into the stack buffer and gives their count, so no string is
  // allocated per number.
  AppendField(line, std::string_view(text, FixedTextTo(value, decimals, text)), width);
}
void AppendInteger(std::string& line, int value, int width) {
  char text[16];
  // Sixteen characters hold any int, sign included, so the digits run from text to written.ptr.
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
  AppendField(line, std::string_view(text, static_cast<std::size_t>(written.ptr - text)), width);
}

std::string Number(double value, int decimals, int width) {
  // The string-returning form, for the lines built by concatenation.
  std::string field;
  AppendNumber(field, value, decimals, width);
  return field;
}
std::string Blanks(int width) { return std::string(static_cast<std::size_t>(width), ' '); }

// The model's units into tonnes, metres and centimetres.
struct Units {
  // Results are divided by these factors; a moment's factor is the product of the force and length
  // factors.
  double force;
  double moment;
  double length;
  // Displacements are divided by LengthFactor / 100: with a length factor of 1, 0.012 prints as
  // 1.2.
  double translation;
  explicit Units(const Model& m)
      : force(m.ForceFactor), moment(static_cast<double>(m.ForceFactor) * m.LengthFactor), length(m.LengthFactor),
        translation(m.LengthFactor / 100.0) {}
};

bool MemberTakesPart(const Model& model, const TGraphLine& member, bool queriedToo) {
  // The queried element is listed even when hidden or unselected, but only where the caller asks
  // for it (design lines yes, member forces no).
  if (queriedToo && model.QueriedElement != 0 && member.Number == model.QueriedElement) return true;
  // Otherwise the member must be shown in the active view and selected.
  return member.Visible[ActiveViewSlot(model)] != 0 && member.Selected != 0;
}

// The positions of a table's elements by number, built once per report: a report looks every
// record's element up, and a scan of the table per record grows with the square of the model. An
// element number borne twice keeps both positions, in table order.
class PositionsByNumber {
 public:
  template <typename Record>
  explicit PositionsByNumber(const std::vector<Record>& table) {
    entries_.reserve(table.size());
    for (std::size_t i = 0; i < table.size(); ++i) entries_.push_back({table[i].Number, i});
    // Pairs sort by number, then by position, so equal numbers stay in table order.
    std::sort(entries_.begin(), entries_.end());
  }
  template <typename Visit>
  void ForEach(int number, const Visit& visit) const {
    // Position 0 is the smallest, so lower_bound lands on the first entry of the number; a number
    // not in the table visits nothing.
    auto at = std::lower_bound(entries_.begin(), entries_.end(), Entry{number, 0});
    for (; at != entries_.end() && at->first == number; ++at) visit(at->second);
  }

 private:
  using Entry = std::pair<int, std::size_t>;
  std::vector<Entry> entries_;
};

// The members that take part and carry `number`, in table order.
template <typename Visit>
void ForTakingPart(const Model& model, const PositionsByNumber& members, int number, bool queriedToo,
                   const Visit& visit) {
  // Two members bearing one number each call visit, so the record's lines appear twice.
  members.ForEach(number, [&](std::size_t i) {
    const TGraphLine& member = model.Members[i];
    if (MemberTakesPart(model, member, queriedToo)) visit(member);
  });
}

bool DesignKindFits(int mode, int kind) {
  // Both column modes take column records, and the beam and truss modes take one kind each; any
  // other mode takes no record.
  if (mode == DesignReportColumnAxis3 || mode == DesignReportColumnAxis2) return kind == DesignKindColumn;
  if (mode == DesignReportBeam) return kind == DesignKindBeam;
  return mode == DesignReportSteelTruss && kind == DesignKindSteelMember;
}

// One of two fixed 8-column texts, chosen by whether the check flag is nonzero.
std::string Passed(int flag) { return Field(flag != 0 ? "DAT" : "KoD", 8); }

std::string DesignFields(const TFrameDesignRecord& r, int mode, int station, bool end, const Units& u) {
  // Stations are numbered from 1; station - 1 indexes the record's per-station arrays.
  const TDesignStation& s = r.Stations[static_cast<std::size_t>(station - 1)];
  const auto& forces = r.DesignForces[static_cast<std::size_t>(station - 1)];
  const double x = r.StationPositions[static_cast<std::size_t>(station - 1)] / u.length;
  // The stirrup spacing, times 10 with no decimals, prints only at the first and last listed
  // stations; inner stations get 7 blanks, so the columns stay in place.
  const auto stirrup = [&](double spacing) { return end ? Number(spacing * 10.0, 0, 7) : Blanks(7); };
  // Every layout starts with the station's position: 2 decimals in 8 columns.
  std::string line = Number(x, 2, 8);
  if (mode == DesignReportColumnAxis3 || mode == DesignReportColumnAxis2) {
    const bool axis3 = mode == DesignReportColumnAxis3;
    line += Number(axis3 ? s.RequiredArea1 : s.RequiredArea1Axis2, 2, 8);
    line += Number(100.0 * (axis3 ? s.SteelRatio1 : s.SteelRatio1Axis2), 2, 8);
    // The second area and ratio print only when Status is 1; otherwise 16 blanks stand for both
    // 8-column fields.
    if (s.Status == 1) {
      line += Number(axis3 ? s.RequiredArea2 : s.RequiredArea2Axis2, 2, 8);
      line += Number(100.0 * (axis3 ? s.SteelRatio2 : s.SteelRatio2Axis2), 2, 8);
    } else {
      line += Blanks(16);
    }
    line += stirrup(axis3 ? s.RequiredStirrupSpacing : s.RequiredStirrupSpacingAxis2);
    // Force set 0 serves axis 3 and set 2 serves axis 2, with the moment and shear columns chosen
    // to match.
    const auto& f = forces[axis3 ? 0 : 2];
    line += Number(f[ColumnN] / u.force, 2, 10);
    line += Number(f[axis3 ? ColumnM3 : ColumnM2] / u.moment, 2, 7);
    line += Number(f[axis3 ? ColumnQ2 : ColumnQ3] / u.force, 2, 7);
  } else if (mode == DesignReportBeam) {
    line += Number(s.RequiredArea1, 2, 8) + Number(100.0 * s.SteelRatio1, 2, 8);
    line += Number(s.RequiredArea2, 2, 8) + Number(100.0 * s.SteelRatio2, 2, 8);
    line += stirrup(s.RequiredStirrupSpacing);
    // Set 0's M3 prints only when positive and set 1's only when negative; otherwise blanks of the
    // same width keep the columns.
    const double sagging = forces[0][ColumnM3];
    const double hogging = forces[1][ColumnM3];
    line += sagging > 0.0 ? Number(sagging / u.moment, 2, 10) : Blanks(10);
    line += hogging < 0.0 ? Number(hogging / u.moment, 2, 7) : Blanks(7);
    line += Number(forces[0][ColumnQ2] / u.force, 2, 7);
  } else {
    // Truss layout: the stresses without decimals, the two check texts, then the axial forces of
    // sets 0 and 1.
    line += Number(s.LargestStress, 0, 8) + Number(s.SmallestStress, 0, 8);
    line += Passed(s.StressCheckPassed) + Passed(s.SlendernessCheckPassed);
    line += Number(forces[0][ColumnN] / u.force, 0, 7) + Number(forces[1][ColumnN] / u.force, 0, 7);
  }
  return line;
}

bool Exists(const std::string& path) {
  std::error_code error;
  // The error_code form does not throw: a missing file, a directory or an unreadable path gives
  // false.
  return std::filesystem::is_regular_file(path, error);
}

// Frame and ornament lines of the printout.
std::string Run(int blanks, const std::string& middle, bool leftBar = true) {
  // Example: Run(14, Equals(56)) is 14 blanks, a bar, 56 '=' and a bar, 72 columns in all; without
  // the left bar it is 71.
  return Blanks(blanks) + (leftBar ? "|" : "") + middle + "|";
}
std::string Equals(int count) { return std::string(static_cast<std::size_t>(count), '='); }
// The middle is before + 5 + after wide: Ornament(22, 29) and Ornament(25, 26) fill 56 columns and
// Ornament(22, 28) fills 55, matching the frame lines around them.
std::string Ornament(int before, int after) { return Run(14, Blanks(before) + "oo0oo" + Blanks(after)); }

void AddTexts(std::vector<std::string>& out, int first, int last) {
  // Both ends are included: consecutive text ids from first to last.
  for (int id = first; id <= last; ++id) out.push_back(GetText(id));
}

// The unit of each field, right-aligned in it as the values are.
template <std::size_t N>
std::string UnitLine(const std::array<int, N>& widths, const std::array<const char*, N>& units) {
  std::string line;
  // Empty units give blanks, so this line is as wide as the value lines: 75 columns for member
  // forces.
  for (std::size_t c = 0; c < N; ++c) AppendField(line, units[c], widths[c]);
  return line;
}

}  // namespace

namespace {

// The member force report without lines: its caption.
ResultReport MemberForceHead(const Model& model) {
  ResultReport report;
  report.kind = ResultReportKind::MemberForces;
  const int k = model.CurrentLoadCase;
  report.caption =
      GetText(TextId::MemberForceReportCaption) + std::to_string(k) + GetText(TextId::MemberForceReportUnits);
  return report;
}

// The member force report's lines, record after record, as the file is read.
class MemberForceLineMaker {
 public:
  MemberForceLineMaker(const Model& model, ResultReport& report)
      : model_(model), report_(report), units_(model), members_(model.Members) {}

  void Add(const TMemberForceRecord& r) {
    const int k = model_.CurrentLoadCase;
    // Members are found through the index built once in the constructor; the queried element does
    // not take part here.
    ForTakingPart(model_, members_, r.MemberNumber, false, [&](const TGraphLine&) {
      for (int i = 0; i < r.StationCount; ++i) {
        const std::size_t s = static_cast<std::size_t>(i);
        line_.clear();
        // Only the first station's line names the member and the case; later stations start with 5
        // + 7 = 12 blanks, so their values stand under the first.
        if (i == 0) {
          AppendInteger(line_, r.MemberNumber, MemberForceWidths[0]);
          AppendInteger(line_, k, MemberForceWidths[1]);
        } else {
          line_.append(static_cast<std::size_t>(MemberForceWidths[0] + MemberForceWidths[1]), ' ');
        }
        AppendNumber(line_, r.StationPositions[s] / units_.length, 2, MemberForceWidths[2]);
        // The first three components are forces and the last three moments, each divided by its
        // own factor and printed with 3 decimals.
        for (std::size_t c = 0; c < 6; ++c)
          AppendNumber(line_, r.Forces[c][s] / (c < 3 ? units_.force : units_.moment), 3, MemberForceWidths[3 + c]);
        // line_ is copied into the report and keeps its capacity for the next station.
        report_.lines.push_back(line_);
      }
    });
  }

 private:
  const Model& model_;
  ResultReport& report_;
  const Units units_;
  // Holds positions into model.Members, so the members must stay unchanged while the maker is in
  // use.
  const PositionsByNumber members_;
  std::string line_;  // the line being written, its room kept from line to line
};

bool CaseHasForces(const Model& model) {
  // Case 0 and the envelope case, LoadCaseCount + 1, fall outside, so their reports keep only the
  // caption.
  return model.CurrentLoadCase >= 1 && model.CurrentLoadCase <= model.LoadCaseCount;
}

}  // namespace

ResultReport MemberForceLines(const Model& model, const std::vector<TMemberForceRecord>& records) {
  ResultReport report = MemberForceHead(model);
  // Without such a case the records are ignored.
  if (!CaseHasForces(model)) return report;
  MemberForceLineMaker maker(model, report);
  for (const TMemberForceRecord& r : records) maker.Add(r);
  return report;
}

ResultReport DesignLines(const Model& model, int mode, const std::vector<TFrameDesignRecord>& records) {
  ResultReport report;
  report.kind = ResultReportKind::MemberDesign;
  report.mode = mode;
  report.caption = GetText(TextId::DesignReportCaption);
  report.concreteCode = model.ConcreteCode;
  report.steelCode = model.SteelCode;
  const Units u(model);
  const PositionsByNumber members(model.Members);
  for (const TFrameDesignRecord& r : records) {
    // Only the records the mode's layout fits: a beam's areas are no column's faces.
    if (!DesignKindFits(mode, r.MemberDesignKind)) continue;
    // The first and last of the reported stations count as ends, and a single station is both.
    const std::vector<int> stations = ReportedStations(r);
    ForTakingPart(model, members, r.MemberNumber, true, [&](const TGraphLine&) {
      for (std::size_t i = 0; i < stations.size(); ++i) {
        const bool end = i == 0 || i + 1 == stations.size();
        // The member number heads only the first station's line; the others start with 5 blanks.
        const std::string head = i == 0 ? Field(std::to_string(r.MemberNumber), 5) : Blanks(5);
        report.lines.push_back(head + DesignFields(r, mode, stations[i], end, u));
      }
    });
  }
  return report;
}

ResultReport JointLines(const Model& model, int mode, const std::vector<TJointResultRecord>& records) {
  ResultReport report;
  const bool displacements = mode == JointReportDisplacements;
  report.kind = displacements ? ResultReportKind::JointDisplacements : ResultReportKind::JointReactions;
  report.mode = mode;
  const int k = model.CurrentLoadCase;
  report.caption =
      displacements ? GetText(TextId::DisplacementReportCaption) + std::to_string(k) + " (CM-RADIAN)"
                    : GetText(TextId::ReactionReportCaption) + std::to_string(k) + GetText(TextId::ReactionReportUnits);
  // Case 0 gives the caption alone.
  if (k == 0) return report;
  const Units u(model);
  // Row 0 scales displacements: translations to centimetres, rotations unchanged. Row 1 scales
  // reactions: three forces, then three moments.
  const double scale[2][6] = {
      {1.0 / u.translation, 1.0 / u.translation, 1.0 / u.translation, 1.0, 1.0, 1.0},
      {1.0 / u.force, 1.0 / u.force, 1.0 / u.force, 1.0 / u.moment, 1.0 / u.moment, 1.0 / u.moment}};
  const auto line = [&](const TJointResultRecord& r) {
    std::string text = Field(std::to_string(r.JointNumber), JointWidths[0]) + Field(std::to_string(k), JointWidths[1]);
    for (std::size_t c = 0; c < 6; ++c)
      text += Number(r.Values[c] * scale[displacements ? 0 : 1][c], 4, JointWidths[2 + c]);
    report.lines.push_back(text);
  };
  const std::size_t slot = ActiveViewSlot(model);
  // Built only when the selection is listed: a queried joint stops at its own record.
  std::optional<PositionsByNumber> joints;
  for (const TJointResultRecord& r : records) {
    // With a queried joint, only the first record bearing its number is listed, visible or not,
    // and the scan stops there; if no record bears it, there are no lines.
    if (model.QueriedElement != 0) {
      if (r.JointNumber != model.QueriedElement) continue;
      line(r);
      break;
    }
    // The index is built on the first record that needs it, once per report.
    if (!joints) joints.emplace(model.Nodes);
    joints->ForEach(r.JointNumber, [&](std::size_t i) {
      const TGraphNode& joint = model.Nodes[i];
      // Here any nonzero visibility entry for the active view counts.
      if (joint.Visible[slot] != 0 && joint.Selected != 0) line(r);
    });
  }
  return report;
}

ResultReport InnoilucThanh(const Model& model, Reporter& reporter) {
  const int k = model.CurrentLoadCase;
  // Case 0 returns an empty report, without even a caption, and shows no message.
  if (k == 0) return {};
  const std::string path = MemberForceFileName(model.ModelBaseName, k);
  ResultReport report = MemberForceHead(model);
  // A missing file is reported with the case number and leaves a report with only its caption.
  if (!Exists(path)) {
    reporter.ShowMessageBox(GetText(TextId::MissingMemberForceFile) + std::to_string(k));
    return report;
  }
  // The envelope's records are of another size: its report stays empty. The lines are made as the
  // records are read: the records of a large model are not held.
  if (CaseHasForces(model)) {
    MemberForceLineMaker maker(model, report);
    // The reader gets the model's member count, and the visitor returns true after each record.
    VisitMemberForceFile(path, static_cast<int>(model.Members.size()), [&maker](const TMemberForceRecord& r) {
      maker.Add(r);
      return true;
    });
  }
  return report;
}

std::optional<ResultReport> MemberForceDetails(const Model& model, Reporter& reporter) {
  // With at least one case, case LoadCaseCount + 1 is the envelope: a message names the menu path
  // to its details, and no report is returned. With no cases, case 1 goes on to the member force
  // report.
  if (model.LoadCaseCount > 0 && model.CurrentLoadCase == model.LoadCaseCount + 1) {
    const std::string menu = GetText(TextId::ReportMenuText) + " > " + GetText(TextId::ReportFramesMenuText) + " > " +
                             GetText(TextId::ReportEnvelopeMenuText);
    reporter.ShowMessageBox(FormatText(TextId::EnvelopeDetailsElsewhere, {menu}));
    return std::nullopt;
  }
  // Any other case gets the member force report, which handles case 0 and a missing file itself.
  return InnoilucThanh(model, reporter);
}

ResultReport InTKThanh(const Model& model, int mode, Reporter& reporter) {
  std::vector<TFrameDesignRecord> records;
  if (!ReadFrameDesignFile(DesignResultFileName(model.ModelBaseName), static_cast<int>(model.Members.size()), records)
           .Opened) {
    // The message does not stop the report: DesignLines still sets the caption and codes from
    // whatever records are at hand.
    reporter.ShowMessageBox(GetText(TextId::MissingDesignFile));
  }
  return DesignLines(model, mode, records);
}

ResultReport InCTNut(const Model& model, int mode, Reporter& reporter) {
  const int k = model.CurrentLoadCase;
  const bool displacements = mode == JointReportDisplacements;
  std::vector<TJointResultRecord> records;
  // Case 0 reads no file and shows no message, and JointLines then returns the caption only.
  if (k != 0) {
    const std::string path = displacements ? JointDisplacementFileName(model.ModelBaseName, k)
                                           : ReactionFileName(model.ModelBaseName, k);
    if (!ReadJointResultFile(path, records).Opened) {
      reporter.ShowMessageBox(GetText(displacements ? TextId::MissingDisplacementFile : TextId::MissingReactionFile) +
                              std::to_string(k));
    }
  }
  return JointLines(model, mode, records);
}

std::vector<std::string> ReportHeads(const ResultReport& report) {
  switch (report.kind) {
    case ResultReportKind::MemberForces:
      // Two consecutive head texts, then the units line in the values' widths.
      return {GetText(TextId::MemberForcePrintHeads), GetText(TextId::MemberForcePrintHeads + 1),
              UnitLine(MemberForceWidths, MemberForceUnits)};
    case ResultReportKind::MemberDesign: {
      // Columns about axis 2 share the layout of columns about axis 3, and with it their heads;
      // the third line of each names the units.
      const int heads = report.mode == DesignReportBeam         ? TextId::BeamDesignPrintHeads
                        : report.mode == DesignReportSteelTruss ? TextId::TrussCheckPrintHeads
                                                                : TextId::ColumnDesignPrintHeads;
      std::vector<std::string> out;
      AddTexts(out, heads, heads + 2);
      // About axis 2 the moment and the shear are M2 and Q3: the heads say so.
      if (report.mode == DesignReportColumnAxis2 && out.size() > 1) {
        std::string& names = out[1];
        // The last occurrence of each name in the second head line is replaced, two characters for
        // two, so the line keeps its width.
        for (const auto& [from, to] : {std::pair{"Q2", "Q3"}, std::pair{"M3", "M2"}})
          if (const std::size_t at = names.rfind(from); at != std::string::npos) names.replace(at, 2, to);
      }
      return out;
    }
    case ResultReportKind::JointDisplacements:
      return {GetText(TextId::DisplacementPrintHeads), UnitLine(JointWidths, DisplacementUnits)};
    case ResultReportKind::JointReactions:
      return {GetText(TextId::ReactionPrintHeads), UnitLine(JointWidths, ReactionUnits)};
  }
  return {};
}

namespace {

// The codes the fixed banner lines name, and the names of the others.
constexpr std::string_view FixedConcreteCode = "TCVN 5574-91";
constexpr std::string_view FixedSteelCode = "TCVN 5575-91";
// Code numbers that rename the fixed code in the banner; any other number keeps the fixed text.
constexpr int ConcreteCodeTcvn356 = 3;
constexpr int ConcreteCodeTcvn5574Bs = 2;
constexpr int ConcreteCodeTcvn356Bs = 4;
constexpr int SteelCodeTcvn338 = 4;

// `line` ("<blanks>|<text>|") with `from` in its text replaced by `to`, the text kept as wide as
// it was: blanks at its end, then at its start (one kept), give way to a longer name; a shorter one
// leaves blanks at its end.
std::string RenamedInBanner(const std::string& line, std::string_view from, std::string_view to) {
  const std::size_t open = line.find('|');
  const std::size_t close = line.rfind('|');
  const std::size_t at = line.find(from);
  // A line without two bars, or whose bars do not enclose from, comes back unchanged.
  if (open == std::string::npos || close <= open || at == std::string::npos || at < open || at > close) return line;
  const std::size_t width = close - open - 1;
  std::string text = line.substr(open + 1, width);
  // In a 56-wide text, a 13-character name in place of 12 characters gives 57; the loops below
  // bring it back to 56 by dropping an end blank, or a leading one while two lead.
  text.replace(at - open - 1, from.size(), to);
  while (text.size() > width && text.back() == ' ') text.pop_back();
  while (text.size() > width && text.size() > 1 && text[0] == ' ' && text[1] == ' ') text.erase(0, 1);
  // A shorter name leaves the text narrower: "BS 8110" in place of 12 characters leaves it 5
  // short, and 5 blanks are added at the end.
  if (text.size() < width) text.append(width - text.size(), ' ');
  // The bars and everything outside them are kept as they were.
  return line.substr(0, open + 1) + text + line.substr(close);
}

}  // namespace

std::string DesignCodeBanner(const ResultReport& report) {
  // The truss banner follows the steel code number, and the beam and column banners follow the
  // concrete code number.
  if (report.mode == DesignReportSteelTruss) {
    const std::string line = GetText(TextId::TrussCheckPrintCode);
    return report.steelCode == SteelCodeTcvn338 ? RenamedInBanner(line, FixedSteelCode, "TCVN 338-2005") : line;
  }
  const std::string line =
      GetText(report.mode == DesignReportBeam ? TextId::BeamDesignPrintCode : TextId::ColumnDesignPrintCode);
  // Two concrete code numbers share one rename.
  switch (report.concreteCode) {
    case ConcreteCodeTcvn356: return RenamedInBanner(line, FixedConcreteCode, "TCVN 356-2005");
    case ConcreteCodeTcvn5574Bs:
    case ConcreteCodeTcvn356Bs: return RenamedInBanner(line, FixedConcreteCode, "BS 8110");
    default: return line;
  }
}

std::vector<std::string> ComposeReportPrint(const ResultReport& report) {
  // f56 is 72 columns wide; f55 and f56b are both 71.
  const std::string f56 = Run(14, Equals(56));
  const std::string f55 = Run(14, Equals(55));
  const std::string f56b = Run(14, Equals(56), false);
  std::vector<std::string> out;
  switch (report.kind) {
    // Each kind opens with a frame line, a banner and ornaments; all but design then add a title,
    // units and a closing frame line.
    case ResultReportKind::MemberForces:
      out = {f56,
             GetText(TextId::MemberForcePrintBanner),
             Ornament(22, 29),
             GetText(TextId::MemberForcePrintTitle),
             GetText(TextId::MemberForcePrintUnits),
             f56};
      // The member force legend ends the opening, with no blank line before the heads.
      AddTexts(out, TextId::MemberForcePrintLegendFirst, TextId::MemberForcePrintLegendLast);
      break;
    case ResultReportKind::MemberDesign: {
      // The design opening repeats one ornament and puts the code banner where the other kinds
      // have their title and units.
      out = {f56, GetText(TextId::DesignPrintBanner), Ornament(25, 26), Ornament(25, 26)};
      out.push_back(DesignCodeBanner(report));
      out.push_back(f56);
      out.emplace_back();
      break;
    }
    case ResultReportKind::JointDisplacements:
      out = {f55,
             GetText(TextId::ResultPrintBanner),
             Ornament(22, 28),
             GetText(TextId::DisplacementPrintTitle),
             GetText(TextId::DisplacementPrintUnits),
             f55,
             GetText(TextId::ResultPrintSymbols)};
      AddTexts(out, TextId::DisplacementSymbolFirst, TextId::DisplacementSymbolLast);
      // A blank line separates the symbol list from the heads.
      out.emplace_back();
      break;
    // The reaction opening closes with the frame line that has no left bar.
    case ResultReportKind::JointReactions:
      out = {f55,
             GetText(TextId::ResultPrintBanner),
             Ornament(22, 28),
             GetText(TextId::ReactionPrintTitle),
             GetText(TextId::ReactionPrintUnits),
             f56b,
             GetText(TextId::ResultPrintSymbols)};
      AddTexts(out, TextId::ReactionSymbolFirst, TextId::ReactionSymbolLast);
      out.emplace_back();
      break;
  }
  // The heads, then the report's lines, follow the opening of every kind; a kind outside the four
  // has no opening and no heads.
  const std::vector<std::string> heads = ReportHeads(report);
  out.insert(out.end(), heads.begin(), heads.end());
  out.insert(out.end(), report.lines.begin(), report.lines.end());
  return out;
}

std::string ReportPageText(const ResultReport& report) {
  switch (report.kind) {
    case ResultReportKind::MemberForces:
      return GetText(TextId::MemberForcePrintPage);
    case ResultReportKind::MemberDesign:
      return GetText(TextId::DesignPrintPage);
    default:
      // Joint displacements and reactions share one page text.
      return GetText(TextId::ResultPrintPage);
  }
}

int ReportHelpContext(const ResultReport& report) {
  switch (report.kind) {
    // Each report kind has its own help context number; both joint reports share 83.
    case ResultReportKind::MemberForces: return 84;
    case ResultReportKind::MemberDesign: return 85;
    default: return 83;
  }
}

}  // namespace quorvat
