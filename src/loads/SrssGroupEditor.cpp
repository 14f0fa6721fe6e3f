// The SRSS-group dialogs' logic: groups of wind or earthquake kinds with an SRSS factor.
#include "loads/SrssGroupEditor.h"

#include <algorithm>

#include "core/DxfWriter.h"
#include "core/Numbers.h"

namespace quorvat {

std::string SrssGroupLine(int number, const TSrssGroup& group) {
  std::string codes;
  for (std::uint8_t code : group.Codes) codes += (codes.empty() ? "" : " ") + std::to_string(code);
  return IntegerField(number, 2) + RightAligned(FixedText(group.Factor, 2), 5) + RightAligned("(" + codes + ")", 10);
}

SrssGroupEditor::SrssGroupEditor(SrssDialogMemory& memory, const TSrssGroups& stored, std::vector<int> offered)
    : memory_(memory), offered_(std::move(offered)) {
  memory_.Work = stored;
  memory_.Composing.Codes.Clear();
}

std::vector<std::string> SrssGroupEditor::GroupLines() const {
  std::vector<std::string> lines;
  for (int g = 1; g <= memory_.Work.Count(); ++g) lines.push_back(SrssGroupLine(g, memory_.Work[g]));
  return lines;
}

std::string SrssGroupEditor::ComposingCodes() const {
  std::string codes;
  for (std::uint8_t code : memory_.Composing.Codes) codes += (codes.empty() ? "" : ",") + std::to_string(code);
  return codes;
}

std::string SrssGroupEditor::ComposingFactor() const { return FixedText(memory_.Composing.Factor, 2); }

void SrssGroupEditor::AddCode(int code) {
  auto& codes = memory_.Composing.Codes;
  if (std::find(codes.begin(), codes.end(), code) != codes.end()) return;
  codes.Add(static_cast<std::uint8_t>(code));
}

void SrssGroupEditor::RemoveCode(int code) {
  auto& codes = memory_.Composing.Codes;
  const auto found = std::find(codes.begin(), codes.end(), code);
  if (found != codes.end()) codes.Erase(static_cast<int>(found - codes.begin()) + 1);
}

bool SrssGroupEditor::AddNumberFits(int number) const { return number >= 1 && number <= memory_.Work.Count() + 1; }
bool SrssGroupEditor::GroupNumberFits(int number) const { return number >= 1 && number <= memory_.Work.Count(); }

SrssAddOutcome SrssGroupEditor::Add(int number, double factor) {
  if (!AddNumberFits(number) || factor < 0.0) return SrssAddOutcome::Nothing;
  memory_.Composing.Factor = factor;
  if (memory_.Composing.Codes.Empty()) return SrssAddOutcome::Nothing;
  if (memory_.Work.Full()) return SrssAddOutcome::TableFull;
  TSrssGroups groups;
  for (int g = 1; g <= memory_.Work.Count() + 1; ++g) {
    if (g == number) groups.Add(memory_.Composing);
    if (g <= memory_.Work.Count()) groups.Add(memory_.Work[g]);
  }
  memory_.Work = groups;
  memory_.Composing.Codes.Clear();
  return SrssAddOutcome::Added;
}

bool SrssGroupEditor::Modify(int number, double factor) {
  if (!GroupNumberFits(number) || memory_.Composing.Codes.Empty() || factor < 0.0) return false;
  memory_.Composing.Factor = factor;
  memory_.Work[number] = memory_.Composing;
  return true;
}

bool SrssGroupEditor::Erase(int number) {
  if (!GroupNumberFits(number)) return false;
  memory_.Work.Erase(number);
  return true;
}

void SrssGroupEditor::Load(int number) {
  if (GroupNumberFits(number)) memory_.Composing = memory_.Work[number];
}

}  // namespace quorvat
