// Reading and writing of the NUT, PTTHANH and PTTAM sections.
#include "modelfile/ElementSections.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/HeapReuse.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr double kPlaneTolerance = 0.001;

// An element or joint number as the file holds it: a word.
bool ParseElementNumber(std::string_view text, int& number) {
  return ParseInteger(text, number) && number >= 0 && number <= MaxElementNumber;
}

// The first `fields.size()` fields of a line separated by blanks, as SplitFirstFields gives them
// (each trimmed; the last takes the rest of the line; when the line ends early the fields left are
// empty), but where they stand in the line: the sections of joints and elements have a line each.
template <std::size_t N>
void FirstFields(std::string_view line, std::array<std::string_view, N>& fields) {
  fields = {};
  std::string_view rest = line;
  for (std::size_t i = 0; i + 1 < N; ++i) {
    rest = TrimBlanksView(rest);
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) return;  // the remaining text is dropped
    fields[i] = TrimBlanksView(rest.substr(0, blank));
    rest = rest.substr(blank + 1);
  }
  fields[N - 1] = TrimBlanksView(rest);
}

// Reads the integer fields of one element line; false when any is not a number of a word.
template <std::size_t N>
bool ParseNumbers(std::string_view line, std::array<int, N>& numbers) {
  std::array<std::string_view, N> fields;
  FirstFields(line, fields);
  numbers = {};
  for (std::size_t k = 0; k < N; ++k)
    if (!ParseElementNumber(fields[k], numbers[k])) return false;
  return true;
}

// A table of megabytes that a section is about to fill from end to end: the system is asked to
// back it with large pages where it can. Given 4 KB at a time, one fault each, a large model's
// table costs more to fault in than its lines cost to read.
template <typename Record>
void AdviseLargePagesAhead(std::vector<Record>& table) {
  AdviseLargePages(table.data() + table.size(), (table.capacity() - table.size()) * sizeof(Record));
}

}  // namespace

std::string ModelPlaneOf(const std::vector<TGraphNode>& nodes) {
  if (nodes.empty()) return "";
  const TGraphNode& first = nodes.front();
  auto all = [&](double TGraphNode::*coordinate) {
    for (const TGraphNode& node : nodes)
      if (!(std::fabs(node.*coordinate - first.*coordinate) < kPlaneTolerance)) return false;
    return true;
  };
  if (all(&TGraphNode::Z)) return "XY";
  if (all(&TGraphNode::Y)) return "XZ";
  if (all(&TGraphNode::X)) return "YZ";
  return "";
}

namespace {

// A number given twice would make two elements of one number, which every list and every result
// takes for one: the second line is refused. True after the message.
bool RefuseRepeatedNumber(SectionReadContext& ctx, std::vector<bool>& taken, int number, int textId) {
  if (number < 0 || static_cast<std::size_t>(number) >= taken.size() || !taken[static_cast<std::size_t>(number)]) {
    if (number >= 0 && static_cast<std::size_t>(number) < taken.size()) taken[static_cast<std::size_t>(number)] = true;
    return false;
  }
  ctx.Fail(FormatText(textId, {std::to_string(number)}) + std::to_string(ctx.text.LineNo()));
  return true;
}

}  // namespace

void ReadJointSection(SectionReadContext& ctx) {
  Model& model = ctx.model;
  model.LastNodeNo = 0;
  if (!ctx.text.FindSection("NUT")) {
    ctx.Fail(MissingSectionMessage("NUT"));
    return;
  }
  // Room for the whole section at once: no joint is moved while the table grows.
  model.Nodes.reserve(model.Nodes.size() + static_cast<std::size_t>(ctx.text.CountSectionLines()));
  AdviseLargePagesAhead(model.Nodes);
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    std::array<std::string_view, 4> fields;
    FirstFields(line, fields);
    int number = 0;
    double x = 0, y = 0, z = 0;
    if (!ParseElementNumber(fields[0], number) || !ParseReal(fields[1], x) || !ParseReal(fields[2], y) ||
        !ParseReal(fields[3], z)) {
      model.Nodes.shrink_to_fit();
      ctx.FailAtLine(TextId::BadJointLine);
      return;
    }
    if (number > model.LastNodeNo) model.LastNodeNo = number;
    TGraphNode& node = model.Nodes.emplace_back();
    node.Number = static_cast<std::uint16_t>(number);
    node.X = x;
    node.Y = y;
    node.Z = z;
    InitNodeRecord(model, static_cast<int>(model.Nodes.size()) - 1);
  }
  model.Nodes.shrink_to_fit();
  model.ModelPlane = ModelPlaneOf(model.Nodes);
}

namespace {

// Members and plates: N numbers per line, the first the element's own, the others joints that
// must exist.
template <std::size_t N, typename Record>
void ReadElementSection(SectionReadContext& ctx, std::string_view keyword, int badLineText, int givenTwiceText,
                        std::vector<Record>& table, int& lastNumber,
                        void (*store)(Record&, const std::array<int, N>&), void (*init)(Model&, int)) {
  lastNumber = 0;
  if (!ctx.text.FindSection(keyword)) return;
  const ElementIndex joints = ElementIndex::Build(ctx.model.Nodes);
  table.reserve(table.size() + static_cast<std::size_t>(ctx.text.CountSectionLines()));
  AdviseLargePagesAhead(table);
  std::array<int, N> numbers{};
  std::vector<bool> taken(static_cast<std::size_t>(MaxElementNumber) + 1, false);
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    bool good = ParseNumbers(line, numbers);
    for (std::size_t k = 1; good && k < N; ++k) good = joints.Find(numbers[k]) >= 0;
    if (!good) {
      table.shrink_to_fit();
      ctx.FailAtLine(badLineText);
      return;
    }
    if (RefuseRepeatedNumber(ctx, taken, numbers[0], givenTwiceText)) {
      table.shrink_to_fit();
      return;
    }
    if (numbers[0] > lastNumber) lastNumber = numbers[0];
    store(table.emplace_back(), numbers);
    init(ctx.model, static_cast<int>(table.size()) - 1);
  }
  table.shrink_to_fit();
}

void StoreMember(TGraphLine& member, const std::array<int, 3>& n) {
  member.Number = static_cast<std::uint16_t>(n[0]);
  member.NodeI = static_cast<std::uint16_t>(n[1]);
  member.NodeJ = static_cast<std::uint16_t>(n[2]);
}

void StorePlate(TGraphShell& plate, const std::array<int, 5>& n) {
  plate.Number = static_cast<std::uint16_t>(n[0]);
  for (std::size_t k = 0; k < 4; ++k) plate.Corners[k] = static_cast<std::uint16_t>(n[k + 1]);
}

}  // namespace

void ReadMemberSection(SectionReadContext& ctx) {
  ReadElementSection<3>(ctx, "PTTHANH", TextId::BadMemberLine, TextId::MemberGivenTwice, ctx.model.Members,
                        ctx.model.LastMemberNo, StoreMember, InitMemberRecord);
}

void ReadPlateSection(SectionReadContext& ctx) {
  ReadElementSection<5>(ctx, "PTTAM", TextId::BadPlateLine, TextId::PlateGivenTwice, ctx.model.Shells,
                        ctx.model.LastShellNo, StorePlate, InitShellRecord);
}

void WriteJointSection(SectionWriteContext& out) {
  if (out.model.Nodes.empty()) return;
  out.Line("");
  out.Line("NUT");
  for (const TGraphNode& node : out.model.Nodes)
    out.Line(PadLeft(std::to_string(node.Number), 8) + PadField(FixedText(node.X, 3), 12) +
             PadField(FixedText(node.Y, 3), 12) + PadField(FixedText(node.Z, 3), 12));
}

void WriteJointSectionOfModelFile(SectionWriteContext& out) {
  if (!out.model.Nodes.empty()) {
    WriteJointSection(out);
    return;
  }
  out.Line("");
  out.Line("NUT");
}

void WriteMemberSection(SectionWriteContext& out) {
  if (out.model.Members.empty()) return;
  out.Line("");
  out.Line("PTTHANH");
  for (const TGraphLine& member : out.model.Members)
    out.Line(PadLeft(std::to_string(member.Number), 8) + PadField(std::to_string(member.NodeI), 10) +
             PadField(std::to_string(member.NodeJ), 10));
}

void WritePlateSection(SectionWriteContext& out) {
  if (out.model.Shells.empty()) return;
  out.Line("");
  out.Line("PTTAM");
  for (const TGraphShell& plate : out.model.Shells) {
    std::string line = PadLeft(std::to_string(plate.Number), 8);
    for (std::uint16_t corner : plate.Corners) line += PadField(std::to_string(corner), 10);
    out.Line(line);
  }
}

}  // namespace quorvat
