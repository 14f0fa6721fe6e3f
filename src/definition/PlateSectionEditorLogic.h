// The plate-section editor (`TfrmDnTDT1`) on one entry of a working copy of `ShellSections`:
// what its controls show, which thickness fields the behaviour uses, and what OK checks and stores.
#pragma once

#include <optional>
#include <string>

#include "core/Bien.h"
#include "definition/SectionEditorLogic.h"

namespace quorvat {

// Behaviours of a plate section, as stored and as the radio group's positions.
inline constexpr int ShellBehaviour = 0;     // "VO": bending and membrane
inline constexpr int BendingBehaviour = 1;   // "TAMUON": bending only
inline constexpr int MembraneBehaviour = 2;  // "MANG": membrane only
inline constexpr int PlateBehaviourCount = 3;

// The thickness fields, as refusals name them (the name is SectionEditorRefusal::NameField).
inline constexpr int BendingThicknessField = 0;   // Edit1
inline constexpr int MembraneThicknessField = 1;  // Edit2

// What the editor's controls hold.
struct PlateSectionEditorState {
  std::string Name;  // TCVN3 bytes, upper case, no blanks
  int Behaviour = ShellBehaviour;
  std::string Bending;   // Edit1 as typed (UTF-8)
  std::string Membrane;  // Edit2 as typed
};

// Which thickness fields a behaviour uses.
struct PlateThicknessUse {
  bool Bending = true;
  bool Membrane = true;
};
PlateThicknessUse ThicknessFieldsOf(int behaviour);

// The editor on `work`: `addMode` appends an entry; otherwise entry `editIndex` (1-based) is
// shown and modified. `memberSections` is the model's member-section table, read for its names.
class PlateSectionEditorLogic {
 public:
  PlateSectionEditorLogic(CountedTable<TTDTam, MaxShellSections>& work,
                          const CountedTable<TTDThanh, MaxSections>& memberSections, bool addMode, int editIndex);

  bool AddMode() const { return addMode_; }
  // Add: a shell with empty fields; modify: the entry's name, behaviour and both thicknesses.
  PlateSectionEditorState InitialState() const;
  // OK: the name, then the thickness fields the behaviour uses. Every field is read before the
  // entry changes, so a refusal leaves the working copy exactly as it was.
  std::optional<SectionEditorRefusal> Accept(const PlateSectionEditorState& state);

 private:
  std::optional<SectionEditorRefusal> CheckName(const std::string& name) const;

  CountedTable<TTDTam, MaxShellSections>& work_;
  const CountedTable<TTDThanh, MaxSections>& memberSections_;
  bool addMode_;
  int editIndex_;
};

}  // namespace quorvat
