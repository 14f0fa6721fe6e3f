// The member information dialog's contents.
#include "definition/MemberInformation.h"

#include <cmath>

#include "core/Language.h"
#include "core/NumberFormat.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

namespace {

// Coordinates and the length are both shown with three decimals.
constexpr int Decimals = 3;
constexpr std::size_t CoordinateWidth = 8;
constexpr std::size_t LengthWidth = 6;

// `text` right-aligned in `width` characters (a longer text stays whole).
std::string RightAligned(const std::string& text, std::size_t width) {
  // "1.500" in 8 characters gets three leading blanks: "   1.500". "12345.000" is nine characters
  // and comes back unchanged.
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// Scans the 1-based table to its end and keeps the position of each match, so a name borne twice
// gives the later position. No match gives 0.
template <class Table>
int LastEntryNamed(const Table& table, const std::string& name) {
  int found = 0;
  for (int i = 1; i <= table.Count(); ++i)
    if (table[i].Name == name) found = i;
  return found;
}

}  // namespace

MemberInformation DescribeMember(const Model& model, int number) {
  MemberInformation info;
  info.Caption = GetText(TextId::MemberInformationCaption) + std::to_string(number);
  const int memberIndex = FindMemberIndex(model, number);
  // A negative index means no member bears `number`, so only the caption is filled.
  if (memberIndex < 0) return info;
  const TGraphLine& member = model.Members[static_cast<std::size_t>(memberIndex)];
  info.SectionName = member.SectionName;
  info.MaterialName = member.MaterialName;
  info.SectionIndex = LastEntryNamed(model.Sections, member.SectionName);
  info.MaterialIndex = LastEntryNamed(model.Materials, member.MaterialName);
  // The joint numbers are shown even when no joint bears them. Only the coordinates and the length
  // depend on finding the joints.
  info.StartJoint = std::to_string(member.NodeI);
  info.EndJoint = std::to_string(member.NodeJ);

  // A missing end joint leaves its coordinates and the length blank.
  const int start = FindNodeIndex(model, member.NodeI);
  const int end = FindNodeIndex(model, member.NodeJ);
  // A negative index returns early and leaves that joint's three texts empty.
  const auto coordinates = [&model](int index, std::array<std::string, 3>& texts) {
    if (index < 0) return;
    const TGraphNode& joint = model.Nodes[static_cast<std::size_t>(index)];
    const double values[] = {joint.X, joint.Y, joint.Z};
    for (std::size_t k = 0; k < 3; ++k) texts[k] = RightAligned(FormatFixed(Decimals, values[k]), CoordinateWidth);
  };
  coordinates(start, info.StartCoordinates);
  coordinates(end, info.EndCoordinates);
  // The length needs both joints. For example, joints at (0,0,0) and (3,4,0) give sqrt(9+16) = 5,
  // which is shown as " 5.000" in six characters.
  if (start >= 0 && end >= 0) {
    const TGraphNode& i = model.Nodes[static_cast<std::size_t>(start)];
    const TGraphNode& j = model.Nodes[static_cast<std::size_t>(end)];
    const double length = std::sqrt((j.X - i.X) * (j.X - i.X) + (j.Y - i.Y) * (j.Y - i.Y) + (j.Z - i.Z) * (j.Z - i.Z));
    info.Length = RightAligned(FormatFixed(Decimals, length), LengthWidth);
  }
  return info;
}

}  // namespace quorvat
