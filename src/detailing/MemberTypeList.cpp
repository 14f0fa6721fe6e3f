// The detailing member types on the shared list form.
#include "detailing/MemberTypeList.h"

#include "definition/DesignSettingRules.h"
#include "detailing/DetailingTexts.h"

namespace quorvat {

std::optional<std::string> MemberTypeListPolicy::AddRefusal() const {
  if (!work_.Full()) return std::nullopt;
  return TableFullMessage(MaxMemberTypes, TextId::MemberTypeEntries);
}

void CommitMemberTypes(Model& model, const CountedTable<TCKien, MaxMemberTypes>& types) {
  model.MemberTypes = types;
  for (TCKien& type : model.MemberTypes) type.OldName = type.Name;
}

}  // namespace quorvat
