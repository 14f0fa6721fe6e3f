// The material list and the material item editor on the working copy of the material table: the
// type presets, the in-use test, and what OK checks and stores.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "core/MaterialLibrary.h"

namespace quorvat {

// The value fields of the item editor, in the order OK reads them (Edit1..Edit5).
enum MaterialField { ModulusField, PoissonField, MassField, UnitWeightField, ExpansionField, MaterialFieldCount };
inline constexpr int MaterialNameField = -1;

// What the editor's controls hold: the name and the fields as shown or typed (UTF-8), and the
// position of the type list.
struct MaterialEditorState {
  std::string Name;
  int TypePosition = 0;
  std::array<std::string, MaterialFieldCount> Fields;
};

// The type list: the entries of the concrete library in use, then "Steel" and "Other". The presets
// follow the same positions, so the text shown and the values applied always agree.
std::vector<std::string> MaterialTypeList(const std::vector<KVatLieuBT>& library);

// The mass per unit volume that goes with a weight per unit volume, per cubed length unit of the
// model: with a force unit of gravitation (T, kG, G) the mass in t, kg or g equals the weight in
// that unit; with kN or N it is the weight / 9.81 in t or kg (1 kN = 1 t·m/s²).
double MassOfUnitWeight(double unitWeight, int forceFactor);

// The values a type position gives, in the model's units (the library holds kG/cm²: ×10 gives T/m²).
// Past the library: steel ("THEP"), then other ("KHAC", all zero).
TVlThanh MaterialPreset(int position, const std::vector<KVatLieuBT>& library, int forceFactor, int lengthFactor);

// A name as the name field keeps it: blanks swallowed, ASCII letters upper case.
std::string MaterialNameFieldText(std::string_view typed);

struct MaterialRefusal {
  enum class Reason { EmptyField, WrongData, Message };
  int Field = MaterialNameField;  // MaterialNameField or a MaterialField
  Reason Why = Reason::Message;
  std::string Message;  // UTF-8, for Reason::Message; the number readers have their own texts
};

// The item editor on `work`: `addMode` appends an entry, otherwise entry `editIndex` (1-based) is
// modified. `library` is the concrete library of the model's concrete code.
class MaterialEditorLogic {
 public:
  MaterialEditorLogic(CountedTable<TVlThanh, MaxMaterials>& work, bool addMode, int editIndex,
                      const std::vector<KVatLieuBT>& library, int forceFactor, int lengthFactor);

  // Add: the preset of the second grade (codes by Mác) or of the eighth (classes); modify: the
  // entry's values and the first library entry whose modulus agrees with E, else "Other".
  MaterialEditorState InitialState(int concreteCode) const;
  // Choosing a type position writes the name and all five fields.
  void ApplyPreset(MaterialEditorState& state, int position) const;
  // OK: every check comes before the first change, so a refusal leaves the working copy as it was.
  std::optional<MaterialRefusal> Accept(const MaterialEditorState& state);

 private:
  CountedTable<TVlThanh, MaxMaterials>& work_;
  bool addMode_;
  int editIndex_;
  const std::vector<KVatLieuBT>& library_;
  int forceFactor_;
  int lengthFactor_;
};

// The list of the working copy: which entry may be erased, and the erasure.
class MaterialListLogic {
 public:
  MaterialListLogic(CountedTable<TVlThanh, MaxMaterials>& work, const std::vector<TGraphLine>& members,
                    const std::vector<TGraphShell>& plates)
      : work_(work), members_(members), plates_(plates) {}

  // The fields the item editor reads: add an entry, or modify entry `EditIndex` (1-based).
  bool AddMode = false;
  int EditIndex = 0;

  std::vector<std::string> Names() const;  // UTF-8, table order
  // In use while a member or a plate names the entry under its current or its former name: the
  // members keep the former name until the command commits the renames.
  bool InUse(int index) const;  // 1-based
  bool EraseEnabled(int selected) const;  // 0-based list position; -1 none
  // Erases the entry at list position `selected`; answers the position then selected (-1 none).
  int Erase(int selected);

 private:
  CountedTable<TVlThanh, MaxMaterials>& work_;
  const std::vector<TGraphLine>& members_;
  const std::vector<TGraphShell>& plates_;
};

}  // namespace quorvat
