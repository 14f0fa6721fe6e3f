// The detailing member types on the shared list form: the policy over the list's own copy and
// what OK commits.
#pragma once

#include <optional>
#include <string>

#include "core/Bien.h"
#include "definition/NameListLogic.h"

namespace quorvat {

// Member types can always be erased: detailing members hold copies of a type's values, never its
// name. Add is refused with a message once the working copy holds 50 types.
class MemberTypeListPolicy : public NameListPolicy {
 public:
  explicit MemberTypeListPolicy(CountedTable<TCKien, MaxMemberTypes>& work) : work_(work) {}

  int Count() const override { return work_.Count(); }
  std::string Name(int index) const override { return work_[index].Name; }
  bool MayErase(int) const override { return true; }
  void Erase(int index) override { work_.Erase(index); }
  bool EditorOpens() const override { return true; }
  std::optional<std::string> AddRefusal() const override;

 private:
  CountedTable<TCKien, MaxMemberTypes>& work_;
};

// The list's OK: the types become the list's copy, and every renamed type's kept former name
// becomes its name (nothing else follows a rename).
void CommitMemberTypes(Model& model, const CountedTable<TCKien, MaxMemberTypes>& types);

}  // namespace quorvat
