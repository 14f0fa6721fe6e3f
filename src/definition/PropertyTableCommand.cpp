// Define, assign and erase of the property tables, and the design codes.
#include "definition/PropertyTableCommand.h"

#include <cassert>
#include <map>
#include <set>
#include <type_traits>

#include "core/Language.h"
#include "core/MaterialLibrary.h"
#include "core/Tcvn3.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

namespace {

using RenameMap = std::map<std::string, std::string>;

// Maps a member-assigned table to the member field that holds its entry's name, and both design
// kinds share DesignName. Plate sections never arrive here, because ForSelectedElements and
// CommitPropertyTable send them to the plates before calling this. The assert marks that
// precondition.
std::string& MemberField(TGraphLine& member, PropertyTable table) {
  switch (table) {
    case PropertyTable::Materials: return member.MaterialName;
    case PropertyTable::Sections: return member.SectionName;
    case PropertyTable::ConcreteDesigns:
    case PropertyTable::SteelDesigns: return member.DesignName;
    case PropertyTable::ShellSections: break;
  }
  assert(false && "plate sections name no member field");
  return member.MaterialName;
}

// Erase's counterpart of the mapping above, keyed by the field an erase empties, with the same
// precondition for plate sections.
std::string& MemberField(TGraphLine& member, AssignedField field) {
  switch (field) {
    case AssignedField::Material: return member.MaterialName;
    case AssignedField::Section: return member.SectionName;
    case AssignedField::Design: return member.DesignName;
    case AssignedField::ShellSection: break;
  }
  assert(false && "plate sections name no member field");
  return member.MaterialName;
}

// These overloads let ForSelectedElements and CommitPropertyTable treat a table and an erase field
// alike.
bool AssignsPlates(PropertyTable table) { return table == PropertyTable::ShellSections; }
bool AssignsPlates(AssignedField field) { return field == AssignedField::ShellSection; }
bool NamesMaterial(PropertyTable table) { return table == PropertyTable::Materials; }
bool NamesMaterial(AssignedField field) { return field == AssignedField::Material; }

// Gives `assign` the field of every selected element of the kind the table or field names, and
// clears the element's selection. A material goes to the selected members and plates alike (a
// plate without one cannot be analysed). Answers whether one was selected.
template <class Kind, class Assign>
bool ForSelectedElements(Model& model, Kind kind, Assign&& assign) {
  bool changed = false;
  const auto visit = [&](auto& element, std::string& field) {
    // An unselected element keeps both its field and its selection. Clearing Selected after
    // `assign` means a second pass over the same model finds nothing to change.
    if (element.Selected == 0) return;
    assign(field);
    element.Selected = 0;
    changed = true;
  };
  if (AssignsPlates(kind)) {
    for (TGraphShell& plate : model.Shells) visit(plate, plate.SectionName);
  } else {
    for (TGraphLine& member : model.Members) visit(member, MemberField(member, kind));
    // For materials the members are visited first, then each selected plate's material field.
    if (NamesMaterial(kind))
      for (TGraphShell& plate : model.Shells) visit(plate, plate.MaterialName);
  }
  return changed;
}

// Calls `visit` with the model's table (`M` is the model, const or not).
template <class M, class Visit>
decltype(auto) WithTable(M& model, PropertyTable table, Visit&& visit) {
  // SteelDesigns reaches the final visit, and so would any value outside the enumerators. Every
  // path therefore returns what `visit` returns.
  switch (table) {
    case PropertyTable::Materials: return visit(model.Materials);
    case PropertyTable::Sections: return visit(model.Sections);
    case PropertyTable::ConcreteDesigns: return visit(model.ConcreteDesigns);
    case PropertyTable::ShellSections: return visit(model.ShellSections);
    case PropertyTable::SteelDesigns: break;
  }
  return visit(model.SteelDesigns);
}

// The working copy's table of the same kind as `entries` (`Copy` is the copy, const or not).
template <class Copy, class Entries>
auto& CopyOf(Copy& copy, const Entries&) {
  // Chooses the copy's table by the entries' type at compile time. Each table is a distinct
  // CountedTable type, so exactly one branch matches; any other type falls to SteelDesigns.
  if constexpr (std::is_same_v<Entries, decltype(copy.Materials)>) return copy.Materials;
  else if constexpr (std::is_same_v<Entries, decltype(copy.Sections)>) return copy.Sections;
  else if constexpr (std::is_same_v<Entries, decltype(copy.ShellSections)>) return copy.ShellSections;
  else if constexpr (std::is_same_v<Entries, decltype(copy.ConcreteDesigns)>) return copy.ConcreteDesigns;
  else return copy.SteelDesigns;
}

// The names of the other kind of design definition, which the map must not reach.
template <class Table>
std::set<std::string> NamesOf(const Table& table) {
  std::set<std::string> names;
  for (int i = 1; i <= table.Count(); ++i) names.insert(table[i].Name);
  return names;
}

// Only design tables protect names, because DesignName holds either kind. Renaming concrete "D1"
// to "D2" must leave alone a member that names steel definition "D1".
std::set<std::string> ProtectedNames(const Model& model, PropertyTable table) {
  if (table == PropertyTable::ConcreteDesigns) return NamesOf(model.SteelDesigns);
  if (table == PropertyTable::SteelDesigns) return NamesOf(model.ConcreteDesigns);
  return {};
}

// An empty name is never renamed. Each name is looked up once, so a swap A→B, B→A turns A into B
// and B into A without chaining back.
void Rename(std::string& name, const RenameMap& renames, const std::set<std::string>& protectedNames) {
  if (name.empty() || protectedNames.count(name) != 0) return;
  const auto found = renames.find(name);
  if (found != renames.end()) name = found->second;
}

}  // namespace

PropertyTableCopy CopyPropertyTable(const Model& model, PropertyTable table) {
  PropertyTableCopy copy;
  // Only the opened table is filled; the copy's other tables stay empty.
  WithTable(model, table, [&copy](const auto& entries) { CopyOf(copy, entries) = entries; });
  return copy;
}

bool CommitPropertyTable(Model& model, PropertyTable table, const PropertyTableCopy& copy) {
  // The lambda stores the working copy and builds the old-to-new map in one pass. Each entry's
  // OldName is reset to its Name, so the next commit sees no stale rename. Two entries with the
  // same OldName leave the later one's name in the map.
  RenameMap renames = WithTable(model, table, [&copy](auto& entries) {
    RenameMap map;
    entries = CopyOf(copy, entries);
    for (int k = 1; k <= entries.Count(); ++k) {
      auto& entry = entries[k];
      if (entry.Name != entry.OldName) map[entry.OldName] = entry.Name;
      entry.OldName = entry.Name;
    }
    return map;
  });
  // Without renames no element is touched and the answer is false.
  if (renames.empty()) return false;
  const std::set<std::string> protectedNames = ProtectedNames(model, table);
  // Plate-section renames reach only the plates' section names and stop there.
  if (AssignsPlates(table)) {
    for (TGraphShell& plate : model.Shells) Rename(plate.SectionName, renames, protectedNames);
    return true;
  }
  for (TGraphLine& member : model.Members) Rename(MemberField(member, table), renames, protectedNames);
  // Material renames also reach the plates' material names.
  if (table == PropertyTable::Materials)
    for (TGraphShell& plate : model.Shells) Rename(plate.MaterialName, renames, protectedNames);
  return true;
}

namespace {

// The name of entry `chosen` (0-based) of the table; "" when there is none.
std::string EntryName(const Model& model, PropertyTable table, int chosen) {
  // `chosen` is 0-based while the table is 1-based: 0 reads entries[1]. A value of -1, or
  // `Count()` and above, gives "".
  return WithTable(model, table, [chosen](const auto& entries) {
    return chosen >= 0 && chosen < entries.Count() ? entries[chosen + 1].Name : std::string();
  });
}

template <class Elements>
std::size_t SelectedCount(const Elements& elements) {
  std::size_t count = 0;
  for (const auto& element : elements) count += element.Selected != 0 ? 1 : 0;
  return count;
}

}  // namespace

bool AssignPropertyEntry(Model& model, PropertyTable table, int chosen) {
  const std::string name = EntryName(model, table, chosen);
  // An empty name, which includes `chosen` -1, assigns nothing.
  if (name.empty()) return false;
  const bool assigned = ForSelectedElements(model, table, [&name](std::string& field) { field = name; });
  // The last assigned material or section is remembered only when some element received it.
  if (assigned && table == PropertyTable::Materials) model.LastAssignedMaterial = name;
  if (assigned && table == PropertyTable::Sections) model.LastAssignedSection = name;
  return assigned;
}

ModelChanges PropertyListChanges(const PropertyListCommand& command) {
  // Assigning clears the selected elements' selection, so assign also reports ChangeSelection.
  return command.assign ? ChangeProperties | ChangeSelection : ChangeProperties;
}

PropertyListTexts PropertyListOpening(const Model& model, const PropertyListCommand& command) {
  const PropertyMenuEnabling selected = PropertyMenuOpening(model);
  // The plate texts apply only to an assign command that has them, and only when a plate is
  // selected but no member is.
  const bool platesOnly = command.assign && command.plateStatusText != 0 && !selected.AssignAndErase &&
                          selected.PlateAssignAndErase;
  if (platesOnly) return {command.plateStatusText, command.plateCaptionText};
  return {command.statusText, command.captionText};
}

bool ApplyPropertyList(Model& model, const PropertyListCommand& command, const PropertyTableCopy& copy, int chosen,
                       std::string& assignedStatus) {
  assignedStatus.clear();
  // The copy is committed first, so `chosen` indexes the committed table and a renamed entry is
  // given under its new name.
  const bool renamed = CommitPropertyTable(model, command.table, copy);
  // Define reports a change even when no name changed.
  if (!command.assign) return true;
  // Both counts are taken before AssignPropertyEntry clears the selection. For example, assigning
  // a material to 3 selected members and 2 selected plates reports "3" and "2". Plate sections
  // count no frames.
  const std::size_t frames = AssignsPlates(command.table) ? 0 : SelectedCount(model.Members);
  const std::size_t plates =
      AssignsPlates(command.table) || NamesMaterial(command.table) ? SelectedCount(model.Shells) : 0;
  const bool assigned = AssignPropertyEntry(model, command.table, chosen);
  if (assigned)
    assignedStatus = FormatText(TextId::AssignedStatus, {Tcvn3ToUtf8(EntryName(model, command.table, chosen)),
                                                         std::to_string(frames), std::to_string(plates)});
  return renamed || assigned;
}

bool ErasableAssignments(const Model& model, AssignedField field) {
  switch (field) {
    case AssignedField::Material: return !model.Materials.Empty();
    case AssignedField::Section: return !model.Sections.Empty();
    // Design erase has something to erase when either kind of definition table has entries.
    case AssignedField::Design: return !model.ConcreteDesigns.Empty() || !model.SteelDesigns.Empty();
    case AssignedField::ShellSection: return !model.ShellSections.Empty();
  }
  return false;
}

void RunEraseAssignment(ModelEdit& edit, Reporter& reporter, AssignedField field) {
  const Model& model = edit.model();
  // The lock is checked before the tables, so a locked model always shows the message.
  if (!LockAllows(model, ChangeProperties)) {
    reporter.ShowMessageBox(LockedModelMessage());
    return;
  }
  if (!ErasableAssignments(model, field)) return;
  // The lambda answers whether any selected element had its field emptied.
  edit.Apply(ChangeProperties | ChangeSelection, [field](Model& m) {
    return ForSelectedElements(m, field, [](std::string& name) { name.clear(); });
  });
}

bool ChooseConcreteCode(ModelEdit& edit, int code) {
  const Model& model = edit.model();
  // The codes run from 1 to 4; callers must keep to that range.
  assert(code >= 1 && code <= 4);
  // Choosing the code already set makes no edit and answers false.
  if (model.ConcreteCode == code) return false;
  return edit.ApplyAlways(ChangeProperties, [code](Model& m) {
    m.ConcreteCode = code;
    // Each concrete design definition's grade is converted to the new code in the same edit that
    // sets it.
    for (int k = 1; k <= m.ConcreteDesigns.Count(); ++k) ConvertConcreteGrade(code, m.ConcreteDesigns[k]);
  });
}

bool ChooseSteelCode(ModelEdit& edit, int code) {
  const Model& model = edit.model();
  assert(code >= 1 && code <= 4);
  if (model.SteelCode == code) return false;
  // A steel code change touches nothing but the code.
  return edit.ApplyAlways(ChangeProperties, [code](Model& m) { m.SteelCode = code; });
}

PropertyMenuEnabling PropertyMenuOpening(const Model& model) {
  PropertyMenuEnabling enabling;
  // One selected member is enough to enable assign and erase.
  for (const TGraphLine& member : model.Members)
    if (member.Selected != 0) enabling.AssignAndErase = true;
  // One selected plate is enough to enable the plate items.
  for (const TGraphShell& plate : model.Shells)
    if (plate.Selected != 0) enabling.PlateAssignAndErase = true;
  return enabling;
}

}  // namespace quorvat
