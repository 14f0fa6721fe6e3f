// Reading the loads of a GRX98 data file.
#include "modelfile/GrxLoads.h"

#include <cctype>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/MemberLoadDecoding.h"
#include "core/Numbers.h"
#include "core/Reporter.h"
#include "core/Tcvn3.h"
#include "core/Text.h"
#include "modelfile/AssignmentLines.h"
#include "modelfile/GrxSectionScan.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr LegacySection kLoads{"TAI TRONG", TextId::BadImportLoadLine};

// A point-load component at or below this is taken as absent: the older program wrote zeros
// with a few decimals.
constexpr double kNonzeroComponent = 1e-5;

bool Nonzero(double value) { return std::abs(value) > kNonzeroComponent; }

// Writes (position, value) pairs into R1..R8 in order.
void Points(LegacyLoad& load, std::initializer_list<std::pair<double, double>> points) {
  std::size_t k = 0;
  for (const auto& [position, value] : points) {
    load.R[k++] = position;
    load.R[k++] = value;
  }
}

// A point load: the first nonzero of N, P, M gives the type and value; the others are dropped.
void PointLoad(LegacyLoad& load, const std::array<double, 4>& v, std::array<int, 3> types,
               std::array<double, 3> signs) {
  for (std::size_t c = 0; c < 3; ++c)
    if (Nonzero(v[c + 1])) {
      load.Type = types[c];
      load.R[0] = v[0];
      load.R[1] = signs[c] * v[c + 1];
      return;
    }
  load.Type = 0;
}

bool ParseMemberLoad(std::string_view line, LegacyLoad& load) {
  const Tokens fields = SplitFields(line, ' ');
  const std::string_view values = fields.size() >= 3 ? std::string_view(fields[2]) : std::string_view();
  const auto named = [line](std::string_view kind) { return line.find(kind) != std::string_view::npos; };
  std::array<double, 5> v{};
  const auto read = [&](std::size_t count) { return CommaReals(values, std::span<double>(v.data(), count)); };

  if (named("TAPTRUNGDP")) {  // in member axes: N along axis 1, P and M against axes 2 and 3
    if (!read(4)) return false;
    PointLoad(load, {v[0], v[1], v[2], v[3]}, {1, 2, 6}, {1.0, -1.0, -1.0});
    return true;
  }
  if (named("TAPTRUNGTT")) {  // in global axes of the XZ plane, signs as the file's other global loads
    if (!read(4)) return false;
    PointLoad(load, {v[0], v[1], v[2], v[3]}, {7, 9, 11}, {1.0, 1.0, 1.0});
    return true;
  }
  if (named("PHANBODP")) {
    if (!read(4)) return false;
    load.Type = 16;
    Points(load, {{v[0], -v[2]}, {v[1], -v[3]}});
    return true;
  }
  if (named("PHANBOTT")) {  // whole length; the X part when it has one
    if (!read(4)) return false;
    const bool alongX = Nonzero(v[0]) || Nonzero(v[1]);
    load.Type = alongX ? 18 : 20;
    if (alongX)
      Points(load, {{0.0, v[0]}, {1.0, v[1]}});
    else
      Points(load, {{0.0, v[2]}, {1.0, v[3]}});
    return true;
  }
  if (named("TAMGIAC")) {
    if (!read(4)) return false;
    load.Type = 16;
    Points(load, {{v[0], -v[2]}, {(v[0] + v[1]) / 2.0, -v[3]}, {v[1], -v[2]}});
    return true;
  }
  if (named("THANG")) {
    if (!read(5)) return false;
    load.Type = 16;
    Points(load, {{v[0], -v[3]}, {v[1], -v[4]}, {v[2] - (v[1] - v[0]), -v[4]}, {v[2], -v[3]}});
    return true;
  }
  if (named("DOCTRUC")) {  // whole length
    if (!read(2)) return false;
    load.Type = 15;
    Points(load, {{0.0, v[0]}, {1.0, v[1]}});
    return true;
  }
  return false;
}

// Places the reader after the line that opens load case `k`: "TH TAI" and then the whole number
// k (case 1 must not take the line of case 10).
// The number of load case a "TH TAI" line opens; 0 when it names none.
int CaseOfLine(std::string_view raw) {
  const Tokens fields = SplitFields(raw, ' ');
  if (fields.size() < 3) return 0;
  const std::string& field = fields[2];
  std::size_t digits = 0;
  while (digits < field.size() && std::isdigit(static_cast<unsigned char>(field[digits]))) ++digits;
  int number = 0;
  return digits > 0 && ParseInteger(std::string_view(field).substr(0, digits), number) ? number : 0;
}

bool FindLoadCaseLine(LineCursor& text, int k) {
  text.Rewind();
  std::string raw;
  while (text.ReadLine(raw)) {
    if (LineStartsWith("TH TAI", raw) && CaseOfLine(raw) == k) return true;
  }
  return false;
}

// Every load-case line opens one of the `count` cases, once: the loads under a line of no case, or
// under the second line of a case, would be left out of the import without a word. False after
// the message naming the line.
bool LoadCaseLinesOpenTheirCasesOnce(SectionReadContext& ctx, int count) {
  std::vector<bool> seen(static_cast<std::size_t>(count) + 1, false);
  ctx.text.Rewind();
  std::string raw;
  while (ctx.text.ReadLine(raw)) {
    if (!LineStartsWith("TH TAI", raw)) continue;
    const std::optional<std::string> fault = LoadCaseLineFault(seen, CaseOfLine(raw), count, TrimBlanks(raw));
    if (!fault) continue;
    ctx.Fail(*fault + std::to_string(ctx.text.LineNo()));
    return false;
  }
  return true;
}

double MemberLength(const Model& model, const ElementIndex& nodes, const TGraphLine& member) {
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(nodes.Find(member.NodeI))];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(nodes.Find(member.NodeJ))];
  return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
}

// Positions of these types are distances from end i in the file, fractions in the model.
bool HasDistances(int type) { return (type >= 1 && type <= 12) || type == 16; }

// A self-weight line whose weight points up: the file's factor goes along Z as the file's other
// global loads do, so a positive factor lifts the members. Named once the loads were read.
struct UpwardWeight {
  int lineNo = 0;
  std::string factor;
  int loadCase = 0;
  std::vector<int> members;
};

// The members of an upward weight as the message lists them: the first few numbers and how many.
std::string MemberList(const std::vector<int>& members) {
  constexpr std::size_t kShown = 20;
  std::string text;
  for (std::size_t k = 0; k < members.size() && k < kShown; ++k) text += (k ? ", " : "") + std::to_string(members[k]);
  if (members.size() > kShown) text += ", ... (" + std::to_string(members.size()) + ")";
  return text;
}

bool ReadLoadLine(SectionReadContext& ctx, const std::string& line, int block, int loadCase,
                  const ElementIndex& nodeIndex, std::vector<UpwardWeight>& upward) {
  Model& model = ctx.model;
  LegacyLoad load;
  const bool atJoints = block == LegacyLoadBlock::JointLoads || block == LegacyLoadBlock::Displacements;
  std::vector<int> indices;
  if (!ParseLegacyLoadLine(line, block, load)) {
    FailLegacyLine(ctx, kLoads);
    return false;
  }
  if (!LegacyListedElements(ctx, line, atJoints ? ElementKind::Joint : ElementKind::Member, kLoads, indices))
    return false;
  if (load.Type == 0) return true;

  if (atJoints) {
    for (int n : indices) {
      TGraphNode& node = model.Nodes[static_cast<std::size_t>(n)];
      SixValues& values = (block == LegacyLoadBlock::JointLoads ? node.JointLoads : node.ImposedDisplacements).Edit(loadCase);
      values[0] += load.R[0];  // along X
      values[2] += load.R[2];  // along Z
      values[4] += load.R[4];  // about Y
    }
    return true;
  }
  if (load.Type == MemberLoadType::SelfWeight && load.R[2] > 0.0 && !indices.empty())
    upward.push_back({ctx.text.LineNo(), GetKeyValue("GT=", line), loadCase, {}});
  for (int m : indices) {
    TGraphLine& member = model.Members[static_cast<std::size_t>(m)];
    if (load.Type == MemberLoadType::SelfWeight && load.R[2] > 0.0) upward.back().members.push_back(member.Number);
    TMemberLoad entry;
    entry.Type = static_cast<std::uint8_t>(load.Type);
    entry.Values = load.R;
    if (HasDistances(load.Type)) {
      const double length = MemberLength(model, nodeIndex, member);  // members never have coinciding ends
      for (std::size_t k = 0; k < entry.Values.size(); k += 2) entry.Values[k] /= length;
    }
    if (load.Type == MemberLoadType::SelfWeight) entry.Values = {0, 0, 0, 0, 0, load.R[2], 0, 0};
    // Load placed off the member would be cut at its end by the analysis, and the imported model,
    // saved at once, would not reopen: refused by the rule Open and the analysis apply.
    if (const MemberLoadPositionFault fault = MemberLoadPositionOutside(entry); fault.Any()) {
      ctx.Fail(FormatText(TextId::LoadPositionOffMember, {Tcvn3ToUtf8(TrimBlanksView(line)), std::to_string(loadCase),
                                                          MemberLoadPositionFaultText(fault)}) +
               std::to_string(ctx.text.LineNo()));
      return false;
    }
    if (!member.UserLoads.Edit(loadCase).Add(entry)) {
      FailTableFull(ctx, MaxLoadsPerBlock,
                    FormatText(TextId::LoadsOfMemberInCase, {std::to_string(member.Number), std::to_string(loadCase)}));
      return false;
    }
  }
  return true;
}

}  // namespace

int LegacyLoadBlockKind(std::string_view line) {
  if (LineStartsWith("TAINUT", line)) return LegacyLoadBlock::JointLoads;
  if (LineStartsWith("TAITHANH", line)) return LegacyLoadBlock::MemberLoads;
  if (LineStartsWith("CHUYENVI", line)) return LegacyLoadBlock::Displacements;
  if (LineStartsWith("TRONGLUONG", line)) return LegacyLoadBlock::SelfWeight;
  return LegacyLoadBlock::None;
}

bool ParseLegacyLoadLine(std::string_view line, int blockKind, LegacyLoad& load) {
  load = LegacyLoad{};
  switch (blockKind) {
    case LegacyLoadBlock::JointLoads:
    case LegacyLoadBlock::Displacements: {
      std::array<double, 3> g{};
      if (!CommaReals(GetKeyValue("GT=", line), g)) return false;
      load.Type = blockKind == LegacyLoadBlock::JointLoads ? MemberLoadType::JointForces
                                                           : MemberLoadType::ImposedDisplacements;
      load.R[0] = g[0];
      load.R[2] = g[1];
      load.R[4] = g[2];
      return true;
    }
    case LegacyLoadBlock::SelfWeight:
      load.Type = MemberLoadType::SelfWeight;
      return ParseReal(GetKeyValue("GT=", line), load.R[2]);
    case LegacyLoadBlock::MemberLoads:
      return ParseMemberLoad(line, load);
    default:
      return false;
  }
}

void ReadLegacyLoads(SectionReadContext& ctx) {
  Model& model = ctx.model;
  std::string raw;
  if (!ctx.text.FindSectionLine(kLoads.keyword, raw)) return;
  const Tokens head = SplitFields(raw, ' ');
  int count = 0;
  if (head.size() != 3 || !ParseInteger(head[2], count) || count < 1) {
    FailLegacyLine(ctx, kLoads);
    return;
  }
  if (count > MaxLoadCases) {
    FailTableFull(ctx, MaxLoadCases, GetText(TextId::LoadCasesEntries));
    return;
  }
  if (!LoadCaseLinesOpenTheirCasesOnce(ctx, count)) return;
  model.LoadCaseCount = count;
  const ElementIndex nodeIndex = ElementIndex::Build(model.Nodes);
  // A block stays in force until the next block line, also into the next load case.
  int block = LegacyLoadBlock::None;
  std::vector<UpwardWeight> upward;
  std::string line;
  for (int k = 1; k <= count; ++k) {
    if (!FindLoadCaseLine(ctx.text, k)) continue;
    model.LoadCaseNames[k] = "";
    while (NextLegacySectionLine(ctx.text, line)) {
      if (const int opened = LegacyLoadBlockKind(line); opened != LegacyLoadBlock::None) {
        block = opened;
        continue;
      }
      if (block == LegacyLoadBlock::None) continue;  // before the first block line
      if (!ReadLoadLine(ctx, line, block, k, nodeIndex, upward)) return;
    }
  }
  model.CurrentLoadCase = 1;
  for (const UpwardWeight& weight : upward) {
    model.LineNo = weight.lineNo;
    ctx.reporter.ShowMessageBox(FormatText(TextId::UpwardSelfWeight,
                                           {std::to_string(weight.lineNo), weight.factor,
                                            std::to_string(weight.loadCase), MemberList(weight.members)}));
  }
  model.LineNo = 0;
}

}  // namespace quorvat
