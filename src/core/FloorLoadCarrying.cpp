// Floor loads carried with their members, and the out-of-date mark where they cannot be.
#include "core/FloorLoadCarrying.h"

#include <algorithm>

#include "core/CoreTexts.h"
#include "core/Language.h"

namespace quorvat {

int FloorLoadCount(const TGraphLine& member) {
  int count = 0;
  for (const auto& entry : member.SlabLoads.Entries()) count += entry.second.Count();
  return count;
}

void FloorLoadsCarried(Model& model) {
  // Loads that are no complete reading of the file (none was found, or it was refused) are not
  // written over it: the file stays as the engineer has it.
  if (model.FloorLoadFile.Read) model.FloorLoadFile.Carried = true;
}

std::string FloorLoadsNotCarried(Model& model, const std::vector<int>& members, const std::string& why) {
  FloorLoadsCarried(model);
  std::vector<int>& marked = model.FloorLoadFile.NotCarried;
  for (const int number : members)
    if (std::find(marked.begin(), marked.end(), number) == marked.end()) marked.push_back(number);
  return FormatText(TextId::FloorLoadsNotCarried, {MemberNumberList(members), why});
}

std::string MemberNumberList(const std::vector<int>& members) {
  std::string list;
  for (const int number : members) list += (list.empty() ? "" : ", ") + std::to_string(number);
  return list;
}

}  // namespace quorvat
