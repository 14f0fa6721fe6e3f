// What the member-section and the plate-section lists let the shared list form do with their
// working copies: the names, the in-use test that guards Erase, and the refusal of a full table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "definition/NameListLogic.h"
#include "definition/PropertyTableCommand.h"

namespace quorvat {

// A list of sections that elements name through their `SectionName`: members for the member
// sections, plates for the plate sections. The editor opens for Add and Modify; Erase removes the
// entry without question.
template <class Entry, int Capacity, class Element>
class SectionListPolicy : public NameListPolicy {
 public:
  // `fullTextId` is the message refusing Add at capacity (takes the capacity).
  SectionListPolicy(CountedTable<Entry, Capacity>& work, const std::vector<Element>& elements, int fullTextId)
      : work_(work), elements_(elements), fullTextId_(fullTextId) {}

  int Count() const override { return work_.Count(); }
  std::string Name(int index) const override { return work_[index].Name; }
  // An element still names a renamed entry by its former name until the command commits the
  // renames, so either name keeps the entry in use.
  bool MayErase(int index) const override { return !InUse(index); }
  void Erase(int index) override { work_.Erase(index); }
  bool EditorOpens() const override { return true; }
  std::optional<std::string> AddRefusal() const override;

  bool InUse(int index) const;

 private:
  CountedTable<Entry, Capacity>& work_;
  const std::vector<Element>& elements_;
  int fullTextId_;
};

using MemberSectionListPolicy = SectionListPolicy<TTDThanh, MaxSections, TGraphLine>;
using PlateSectionListPolicy = SectionListPolicy<TTDTam, MaxShellSections, TGraphShell>;

// The lists of the working copy's `Sections` (members of `model`) and `ShellSections` (its plates).
MemberSectionListPolicy MemberSectionList(const Model& model, PropertyTableCopy& copy);
PlateSectionListPolicy PlateSectionList(const Model& model, PropertyTableCopy& copy);

}  // namespace quorvat
