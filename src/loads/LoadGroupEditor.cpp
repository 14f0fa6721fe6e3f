// The load-group dialog's working copy: groups, the switch and the exclusive-group sets.
#include "loads/LoadGroupEditor.h"

#include <algorithm>

#include "core/DxfWriter.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "loads/CombinationTexts.h"

namespace quorvat {

namespace {

std::string Factor(double value) { return RightAligned(FixedText(value, 2), 5); }

// The in-place exchange sort by case number that every rebuild of a group's list applies.
void SortByCase(TLoadGroup& group) {
  for (int i = 1; i < group.Count(); ++i)
    for (int j = i + 1; j <= group.Count(); ++j)
      if (group[i].LoadCase > group[j].LoadCase) std::swap(group[i], group[j]);
}

}  // namespace

std::string SetLine(const TExclusiveGroupSet& set) {
  std::string line;
  for (int i = 0; i < set.Count; ++i) line += (i == 0 ? "" : ",") + std::to_string(set.Groups[static_cast<std::size_t>(i)]);
  return line;
}

bool HasSpecialData(const TLoadGroups& groups) {
  if (!groups.Group(SpecialLiveGroup).Empty()) return true;
  for (int code = 1; code < SpecialLiveGroup; ++code)
    for (const TLoadGroupEntry& entry : groups.Group(code))
      if (entry.Factors[2] != 0.0 || entry.Factors[3] != 0.0) return true;
  return false;
}

LoadGroupEditor::LoadGroupEditor(const Model& model)
    : caseCount_(std::clamp(model.LoadCaseCount, 0, MaxLoadCases)), work_(model.LoadGroups) {
  if (HasSpecialData(work_)) work_.SpecialCombination = 1;
}

GroupPlace LoadGroupEditor::PlaceOf(int loadCase) const {
  const int last = Special() ? SpecialLiveGroup : SpecialLiveGroup - 1;
  for (int code = 1; code <= last; ++code) {
    const TLoadGroup& group = work_.Group(code);
    for (int e = 1; e <= group.Count(); ++e)
      if (group[e].LoadCase == loadCase) return {code, e};
  }
  return {};
}

FactorFieldFlags LoadGroupEditor::FieldsReadFor(int group) const {
  if (group == SpecialLiveGroup) return {false, false, true, true};
  return {true, true, Special(), Special()};
}

int LoadGroupEditor::Put(int group, int loadCase, const CombinationFactors& fields) {
  const GroupPlace place = PlaceOf(loadCase);
  if (place.Group != 0 && place.Group != group) return 0;
  TLoadGroupEntry entry;
  entry.LoadCase = static_cast<std::uint8_t>(loadCase);
  const FactorFieldFlags read = FieldsReadFor(group);
  for (std::size_t i = 0; i < 4; ++i) entry.Factors[i] = read[i] ? fields[i] : 0.0;
  TLoadGroup& entries = work_.Group(group);
  if (place.Group == group) {
    entries[place.Entry] = entry;
    return place.Entry;
  }
  if (!entries.Add(entry)) return 0;
  return entries.Count();
}

int LoadGroupEditor::Take(int group, int selectedLine) {
  TLoadGroup& entries = work_.Group(group);
  if (entries.Empty() || selectedLine < 1 || selectedLine > entries.Count()) return -1;
  entries[selectedLine] = entries[entries.Count()];
  entries.Truncate(entries.Count() - 1);
  return selectedLine - 1;
}

std::vector<std::string> LoadGroupEditor::GroupLines(int group) {
  TLoadGroup& entries = work_.Group(group);
  SortByCase(entries);
  std::vector<std::string> lines;
  for (const TLoadGroupEntry& entry : entries) {
    std::string line = IntegerField(entry.LoadCase, 3);
    if (group == SpecialLiveGroup) line += Factor(entry.Factors[2]) + Factor(entry.Factors[3]);
    else {
      line += Factor(entry.Factors[0]) + Factor(entry.Factors[1]);
      if (Special()) line += Factor(entry.Factors[2]) + Factor(entry.Factors[3]);
    }
    lines.push_back(line);
  }
  return lines;
}

void LoadGroupEditor::SetSpecial(bool on) {
  work_.SpecialCombination = on ? 1 : 0;
  for (TLoadGroup& group : work_.Groups) group.Clear();
}

bool LoadGroupEditor::ParseSet(std::string_view text, TExclusiveGroupSet& set) const {
  std::vector<int> codes;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string field = TrimBlanks(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    int code = 0;
    // Group 1 (long-term) never takes part; the special-live group only with the switch on.
    if (!ParseInteger(field, code) || code < 2 || code > (Special() ? 5 : 4)) return false;
    codes.push_back(code);
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  if (codes.size() < 2 || codes.size() > set.Groups.size()) return false;
  std::sort(codes.begin(), codes.end());
  if (std::adjacent_find(codes.begin(), codes.end()) != codes.end()) return false;
  set.Count = static_cast<int>(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) set.Groups[i] = static_cast<std::uint8_t>(codes[i]);
  return true;
}

int LoadGroupEditor::CoveringSet(const TExclusiveGroupSet& set) const {
  for (int k = 1; k <= work_.ExclusiveSets.Count(); ++k) {
    const TExclusiveGroupSet& other = work_.ExclusiveSets[k];
    if (other.Count < set.Count) continue;
    if (std::equal(set.Groups.begin(), set.Groups.begin() + set.Count, other.Groups.begin())) return k;
  }
  return 0;
}

std::string LoadGroupEditor::SetRefusal(std::string_view text) const {
  TExclusiveGroupSet set;
  if (!ParseSet(text, set))
    return GetText(Special() ? CombinationText::GroupSetRuleSpecial : CombinationText::GroupSetRule);
  if (const int covering = CoveringSet(set); covering != 0)
    return FormatText(CombinationText::GroupSetListed, {SetLine(set), SetLine(work_.ExclusiveSets[covering])});
  return {};
}

bool LoadGroupEditor::AddSet(std::string_view text) {
  TExclusiveGroupSet set;
  if (!ParseSet(text, set) || CoveringSet(set) != 0) return false;
  return work_.ExclusiveSets.Add(set);
}

bool LoadGroupEditor::ModifySet(int selected, std::string_view text) {
  TExclusiveGroupSet set;
  if (selected < 1 || selected > work_.ExclusiveSets.Count()) return false;
  if (!ParseSet(text, set) || CoveringSet(set) != 0) return false;
  work_.ExclusiveSets[selected] = set;
  return true;
}

bool LoadGroupEditor::EraseSet(int selected) {
  if (selected < 1 || selected > work_.ExclusiveSets.Count()) return false;
  work_.ExclusiveSets.Erase(selected);
  return true;
}

std::vector<std::string> LoadGroupEditor::SetLines() const {
  std::vector<std::string> lines;
  for (const TExclusiveGroupSet& set : work_.ExclusiveSets) lines.push_back(SetLine(set));
  return lines;
}

void LoadGroupEditor::Commit(Model& model) const {
  model.LoadGroups = work_;
  model.LoadCaseFactorCount = caseCount_;
  model.CombinationKind = 2;
}

}  // namespace quorvat
