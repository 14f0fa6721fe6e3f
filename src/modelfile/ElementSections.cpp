// Reading and writing of the NUT, PTTHANH and PTTAM sections.
#include "modelfile/ElementSections.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Numbers.h"
#include "modelfile/ModelFileMessages.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

constexpr double kPlaneTolerance = 0.001;

// An element or joint number as the file holds it: a word.
bool ParseElementNumber(const std::string& text, int& number) {
  return ParseInteger(text, number) && number >= 0 && number <= MaxElementNumber;
}

// Reads the integer fields of one element line; false when any is not a number of a word.
bool ParseNumbers(const std::string& line, int count, std::vector<int>& numbers) {
  const Tokens fields = SplitFirstFields(line, ' ', count);
  numbers.assign(static_cast<std::size_t>(count), 0);
  for (int k = 0; k < count; ++k)
    if (!ParseElementNumber(fields[static_cast<std::size_t>(k)], numbers[static_cast<std::size_t>(k)])) return false;
  return true;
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
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    const Tokens fields = SplitFirstFields(line, ' ', 4);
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

// Members and plates: `count` numbers per line, the first the element's own, the others joints
// that must exist.
template <typename Record>
void ReadElementSection(SectionReadContext& ctx, std::string_view keyword, int count, int badLineText,
                        int givenTwiceText, std::vector<Record>& table, int& lastNumber,
                        void (*store)(Record&, const std::vector<int>&), void (*init)(Model&, int)) {
  lastNumber = 0;
  if (!ctx.text.FindSection(keyword)) return;
  const ElementIndex joints = ElementIndex::Build(ctx.model.Nodes);
  table.reserve(table.size() + static_cast<std::size_t>(ctx.text.CountSectionLines()));
  std::vector<int> numbers;
  std::vector<bool> taken(static_cast<std::size_t>(MaxElementNumber) + 1, false);
  std::string line;
  while (ctx.text.NextSectionLine(line)) {
    bool good = ParseNumbers(line, count, numbers);
    for (int k = 1; good && k < count; ++k) good = joints.Find(numbers[static_cast<std::size_t>(k)]) >= 0;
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

void StoreMember(TGraphLine& member, const std::vector<int>& n) {
  member.Number = static_cast<std::uint16_t>(n[0]);
  member.NodeI = static_cast<std::uint16_t>(n[1]);
  member.NodeJ = static_cast<std::uint16_t>(n[2]);
}

void StorePlate(TGraphShell& plate, const std::vector<int>& n) {
  plate.Number = static_cast<std::uint16_t>(n[0]);
  for (std::size_t k = 0; k < 4; ++k) plate.Corners[k] = static_cast<std::uint16_t>(n[k + 1]);
}

}  // namespace

void ReadMemberSection(SectionReadContext& ctx) {
  ReadElementSection(ctx, "PTTHANH", 3, TextId::BadMemberLine, TextId::MemberGivenTwice, ctx.model.Members, ctx.model.LastMemberNo, StoreMember,
                     InitMemberRecord);
}

void ReadPlateSection(SectionReadContext& ctx) {
  ReadElementSection(ctx, "PTTAM", 5, TextId::BadPlateLine, TextId::PlateGivenTwice, ctx.model.Shells, ctx.model.LastShellNo, StorePlate,
                     InitShellRecord);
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
