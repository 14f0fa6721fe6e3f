// The member-section and plate-section lists on the shared list form.
#include "definition/SectionListPolicies.h"

#include "core/Language.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

template <class Entry, int Capacity, class Element>
std::optional<std::string> SectionListPolicy<Entry, Capacity, Element>::AddRefusal() const {
  if (!work_.Full()) return std::nullopt;
  return FormatText(fullTextId_, {std::to_string(Capacity)});
}

template <class Entry, int Capacity, class Element>
bool SectionListPolicy<Entry, Capacity, Element>::InUse(int index) const {
  const Entry& entry = work_[index];
  for (const Element& element : elements_) {
    const std::string& used = element.SectionName;
    if (!used.empty() && (used == entry.Name || used == entry.OldName)) return true;
  }
  return false;
}

template class SectionListPolicy<TTDThanh, MaxSections, TGraphLine>;
template class SectionListPolicy<TTDTam, MaxShellSections, TGraphShell>;

MemberSectionListPolicy MemberSectionList(const Model& model, PropertyTableCopy& copy) {
  return MemberSectionListPolicy(copy.Sections, model.Members, TextId::SectionTableFull);
}

PlateSectionListPolicy PlateSectionList(const Model& model, PropertyTableCopy& copy) {
  return PlateSectionListPolicy(copy.ShellSections, model.Shells, TextId::PlateSectionTableFull);
}

}  // namespace quorvat
