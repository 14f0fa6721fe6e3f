// Deleting the selected members or plates, with the joints that no element uses any more.
#include "shell/ElementDeletion.h"

#include <algorithm>
#include <unordered_set>

#include "core/DetailingSpanMembers.h"
#include "core/FloorLoadCarrying.h"

namespace quorvat {

namespace {

// Removes the records the predicate picks by moving the last record into the freed place, the way
// the tables have always been compacted (the moved record is tested at the same position).
template <typename Record, typename Predicate>
int RemoveBySwapWithLast(std::vector<Record>& records, Predicate remove) {
  int removed = 0;
  std::size_t i = 0;
  while (i < records.size()) {
    if (remove(records[i])) {
      if (i + 1 != records.size()) records[i] = std::move(records.back());
      records.pop_back();
      ++removed;
    } else {
      ++i;
    }
  }
  return removed;
}

template <typename Record>
int HighestNumber(const std::vector<Record>& records) {
  int highest = 0;
  for (const auto& r : records) highest = std::max(highest, static_cast<int>(r.Number));
  return highest;
}

// Removes the joints that no member and no plate uses, and the dimensions that measured from them.
int RemoveUnusedJoints(Model& model) {
  std::unordered_set<int> used;
  for (const auto& member : model.Members) {
    used.insert(member.NodeI);
    used.insert(member.NodeJ);
  }
  for (const auto& shell : model.Shells) {
    for (auto corner : shell.Corners) used.insert(corner);
  }
  std::unordered_set<int> removedNumbers;
  const int removed = RemoveBySwapWithLast(model.Nodes, [&](const TGraphNode& node) {
    if (used.count(node.Number) != 0) return false;
    removedNumbers.insert(node.Number);
    return true;
  });
  if (removed == 0) return 0;
  // A joint number freed here may be given to a new joint; a dimension must not follow it there.
  for (int i = model.Dimensions.Count(); i >= 1; --i) {
    const TDimension& d = model.Dimensions[i];
    if (removedNumbers.count(d.NodeA) != 0 || removedNumbers.count(d.NodeB) != 0) model.Dimensions.Erase(i);
  }
  return removed;
}

// Deletes the selected records of one element table, then the joints left unused.
template <typename Record>
bool DeleteSelected(Model& model, std::vector<Record>& records, int& lastNumber) {
  if (!ModelIsEditable(model) || records.empty()) return false;
  int removed = RemoveBySwapWithLast(records, [](const Record& r) { return r.Selected != 0; });
  removed += RemoveUnusedJoints(model);
  lastNumber = HighestNumber(records);
  model.LastNodeNo = HighestNumber(model.Nodes);
  return removed > 0;
}

}  // namespace

bool DeleteSelectedMembers(Model& model) {
  // A deleted member's floor loads go with it, and the file must lose them too.
  const bool floorLoadsGo = std::any_of(model.Members.begin(), model.Members.end(), [](const TGraphLine& member) {
    return member.Selected != 0 && FloorLoadCount(member) > 0;
  });
  const bool deleted = DeleteSelected(model, model.Members, model.LastMemberNo);
  if (deleted && floorLoadsGo) FloorLoadsCarried(model);
  return deleted;
}

namespace {

// Deletes the selected members and carries the deletion into the detailing members' spans:
// what that removes, and the detailing members it leaves no longer whole (a span whose members now
// stop short of its support), are the message answered (empty when there is nothing to say).
bool DeleteMembersFromSpans(Model& model, std::string& message) {
  if (!ModelIsEditable(model)) return false;
  std::vector<int> deleted;
  for (const TGraphLine& member : model.Members)
    if (member.Selected != 0) deleted.push_back(member.Number);
  const std::vector<std::string> notWholeBefore = DetailingMembersNotWhole(model);
  if (!DeleteSelectedMembers(model)) return false;
  std::vector<std::string> lines = RemoveDeletedFromDetailingSpans(model, deleted);
  lines.push_back(NotWholeMessage(DetailingMembersNotWhole(model), notWholeBefore));
  for (const std::string& line : lines)
    if (!line.empty()) message += (message.empty() ? "" : "\n") + line;
  return true;
}

}  // namespace

bool DeleteFrameElements(Model& model, Reporter& reporter) {
  std::string message;
  const bool deleted = DeleteMembersFromSpans(model, message);
  if (!message.empty()) reporter.ShowMessageBox(message);
  return deleted;
}

bool XoaPTThanh(Model& model) {
  std::string message;
  return DeleteMembersFromSpans(model, message);
}

bool XoaPTTam(Model& model) { return DeleteSelected(model, model.Shells, model.LastShellNo); }

}  // namespace quorvat
