// The plate-section editor on one entry of the working copy.
#include "definition/PlateSectionEditorLogic.h"

#include "core/Language.h"
#include "core/Numbers.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

namespace {

using Reason = SectionEditorRefusal::Reason;

// The positive-number reader: an empty field and a field that is no number greater than 0 have
// the readers' own texts.
std::optional<SectionEditorRefusal> ReadThickness(const std::string& text, int field, double& value) {
  if (text.empty()) return SectionEditorRefusal{field, Reason::EmptyField, {}};
  double read = 0.0;
  if (!ParseTypedReal(text, read) || !(read > 0.0)) return SectionEditorRefusal{field, Reason::WrongData, {}};
  value = read;
  return std::nullopt;
}

SectionEditorRefusal NameRefusal(std::string message) {
  return SectionEditorRefusal{SectionEditorRefusal::NameField, Reason::Message, std::move(message)};
}

}  // namespace

PlateThicknessUse ThicknessFieldsOf(int behaviour) {
  switch (behaviour) {
    case BendingBehaviour: return {true, false};
    case MembraneBehaviour: return {false, true};
    default: return {true, true};
  }
}

PlateSectionEditorLogic::PlateSectionEditorLogic(CountedTable<TTDTam, MaxShellSections>& work,
                                                 const CountedTable<TTDThanh, MaxSections>& memberSections,
                                                 bool addMode, int editIndex)
    : work_(work), memberSections_(memberSections), addMode_(addMode), editIndex_(editIndex) {}

PlateSectionEditorState PlateSectionEditorLogic::InitialState() const {
  PlateSectionEditorState state;
  if (addMode_ || editIndex_ < 1 || editIndex_ > work_.Count()) return state;
  const TTDTam& entry = work_[editIndex_];
  state.Name = entry.Name;
  // A behaviour outside the three (a damaged file) shows as a shell, whose fields show both values.
  state.Behaviour = entry.Behaviour < PlateBehaviourCount ? entry.Behaviour : ShellBehaviour;
  state.Bending = RealText(entry.BendingThickness);
  state.Membrane = RealText(entry.MembraneThickness);
  return state;
}

std::optional<SectionEditorRefusal> PlateSectionEditorLogic::CheckName(const std::string& name) const {
  if (name.empty()) return NameRefusal(GetText(TextId::PlateSectionNameMissing));
  for (int i = 1; i <= work_.Count(); ++i)
    if ((addMode_ || i != editIndex_) && work_[i].Name == name)
      return NameRefusal(GetText(TextId::PlateSectionNameUsed));
  for (int i = 1; i <= memberSections_.Count(); ++i)
    if (memberSections_[i].Name == name) return NameRefusal(GetText(TextId::PlateSectionNameOfMemberSection));
  if (addMode_ && work_.Full())
    return NameRefusal(FormatText(TextId::PlateSectionTableFull, {std::to_string(MaxShellSections)}));
  return std::nullopt;
}

std::optional<SectionEditorRefusal> PlateSectionEditorLogic::Accept(const PlateSectionEditorState& state) {
  if (auto refusal = CheckName(state.Name)) return refusal;
  const int behaviour = state.Behaviour >= 0 && state.Behaviour < PlateBehaviourCount ? state.Behaviour : ShellBehaviour;
  const PlateThicknessUse use = ThicknessFieldsOf(behaviour);
  double bending = 0.0;
  double membrane = 0.0;
  if (use.Bending)
    if (auto refusal = ReadThickness(state.Bending, BendingThicknessField, bending)) return refusal;
  if (use.Membrane)
    if (auto refusal = ReadThickness(state.Membrane, MembraneThicknessField, membrane)) return refusal;

  TTDTam entry;
  if (!addMode_) {
    if (editIndex_ < 1 || editIndex_ > work_.Count()) return std::nullopt;  // nothing to modify
    entry = work_[editIndex_];
  }
  entry.Name = state.Name;
  // A new entry has been committed under its name; a modified one keeps its former name, which the
  // command carries over to the plates.
  if (addMode_) entry.OldName = state.Name;
  entry.Behaviour = static_cast<std::uint8_t>(behaviour);
  entry.BendingThickness = bending;
  entry.MembraneThickness = membrane;
  if (addMode_) {
    work_.Add(entry);
  } else {
    work_[editIndex_] = entry;
  }
  return std::nullopt;
}

}  // namespace quorvat
