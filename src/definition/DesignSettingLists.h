// The list form's policy for the concrete and the steel design settings: a setting that a member
// still names under its old name cannot be erased; Add and Modify open the setting dialog only
// under the design codes that have one; the working copy holds at most 20 settings.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "definition/DesignSettingRules.h"
#include "definition/NameListLogic.h"
#include "definition/PropertyTableCommand.h"

namespace quorvat {

// Whether any member's design-definition name equals `name` (the members keep the names of before
// the list opened until its OK carries the renames over).
bool DesignNameInUse(const std::vector<TGraphLine>& members, const std::string& name);

template <typename Setting, int Capacity>
class DesignSettingListPolicy : public NameListPolicy {
 public:
  DesignSettingListPolicy(CountedTable<Setting, Capacity>& work, const std::vector<TGraphLine>& members,
                          bool editorOpens, int entriesTextId)
      : work_(work), members_(members), editorOpens_(editorOpens), entriesTextId_(entriesTextId) {}

  int Count() const override { return work_.Count(); }
  std::string Name(int index) const override { return work_[index].Name; }
  bool MayErase(int index) const override { return !DesignNameInUse(members_, work_[index].OldName); }
  void Erase(int index) override { work_.Erase(index); }
  bool EditorOpens() const override { return editorOpens_; }
  std::optional<std::string> AddRefusal() const override {
    if (!work_.Full()) return std::nullopt;
    return TableFullMessage(Capacity, entriesTextId_);
  }

 private:
  CountedTable<Setting, Capacity>& work_;
  const std::vector<TGraphLine>& members_;
  bool editorOpens_;
  int entriesTextId_;
};

// The two lists on the working copy's tables, as their dialogs are opened under the model's design
// codes; the model's members are those that name the settings.
DesignSettingListPolicy<TTKeBT, MaxConcreteDesigns> ConcreteDesignList(const Model& model, PropertyTableCopy& copy);
DesignSettingListPolicy<TTKeThep, MaxSteelDesigns> SteelDesignList(const Model& model, PropertyTableCopy& copy);

}  // namespace quorvat
