// The material list and item editor on the working copy of the material table.
#include "definition/MaterialEditorLogic.h"

#include <cmath>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/TextIds.h"
#include "definition/DefinitionTexts.h"
#include "definition/SectionEditorLogic.h"

namespace quorvat {

namespace {

// The library's moduli are kG/cm²; ×10 gives T/m², the base of the model's unit factors.
constexpr double KgPerCm2InTonPerM2 = 10.0;
constexpr double SteelModulusTonPerM2 = 2.1e7;
constexpr double ConcreteDensityTonPerM3 = 2.5;
constexpr double SteelDensityTonPerM3 = 7.85;
constexpr double ConcretePoisson = 0.2;
constexpr double SteelPoisson = 0.3;
constexpr double ConcreteExpansion = 1e-5;  // per degree
constexpr double SteelExpansion = 1.2e-5;
// The standard gravity, m/s².
constexpr double StandardGravity = 9.81;
// The force units of the model that are not units of gravitation: kN and N per tonne-force.
constexpr int KiloNewtonFactor = 10;
constexpr int NewtonFactor = 10000;
// A stored E matches a library grade when it agrees to well below any unit's rounding.
constexpr double ModulusMatchTolerance = 1e-5;
// The solver's isotropic material needs 0 <= nu < 0.5 (nu = 0.5 makes the bulk modulus infinite).
constexpr double PoissonLimit = 0.5;

// The default type positions: "200#" among the grades by Mác, "B20" among the classes.
constexpr int GradeDefaultPosition = 1;
constexpr int ClassDefaultPosition = 7;

double AreaScale(int forceFactor, int lengthFactor) {
  return static_cast<double>(forceFactor) / (static_cast<double>(lengthFactor) * lengthFactor);
}
double VolumeScale(int forceFactor, int lengthFactor) {
  return AreaScale(forceFactor, lengthFactor) / lengthFactor;
}

std::optional<MaterialRefusal> ReadValue(const MaterialEditorState& state, int field, double& value) {
  using Reason = MaterialRefusal::Reason;
  const std::string& text = state.Fields[static_cast<std::size_t>(field)];
  if (text.empty()) return MaterialRefusal{field, Reason::EmptyField, {}};
  if (!ParseTypedReal(text, value)) return MaterialRefusal{field, Reason::WrongData, {}};
  if (field == ModulusField && !(value > 0.0))
    return MaterialRefusal{field, Reason::Message, GetText(TextId::MaterialModulusNotPositive)};
  if (field == PoissonField && !(value >= 0.0 && value < PoissonLimit))
    return MaterialRefusal{field, Reason::Message, GetText(TextId::MaterialPoissonOutOfRange)};
  // A negative unit weight would turn the self weight of every member of the material into uplift.
  if (field == UnitWeightField && !(value >= 0.0))
    return MaterialRefusal{field, Reason::Message, GetText(TextId::MaterialUnitWeightNegative)};
  return std::nullopt;
}

}  // namespace

double MassOfUnitWeight(double unitWeight, int forceFactor) {
  const bool newtons = forceFactor == KiloNewtonFactor || forceFactor == NewtonFactor;
  return newtons ? unitWeight / StandardGravity : unitWeight;
}

std::vector<std::string> MaterialTypeList(const std::vector<KVatLieuBT>& library) {
  std::vector<std::string> items;
  items.reserve(library.size() + 2);
  for (const KVatLieuBT& grade : library) items.push_back(Tcvn3ToUtf8(grade.Name));
  items.push_back(GetText(TextId::MaterialSteelType));
  items.push_back(GetText(TextId::MaterialOtherType));
  return items;
}

TVlThanh MaterialPreset(int position, const std::vector<KVatLieuBT>& library, int forceFactor, int lengthFactor) {
  const int n = static_cast<int>(library.size());
  const double area = AreaScale(forceFactor, lengthFactor);
  const double volume = VolumeScale(forceFactor, lengthFactor);
  TVlThanh preset;
  if (position >= 0 && position < n) {
    const KVatLieuBT& grade = library[static_cast<std::size_t>(position)];
    preset.Name = grade.Name;
    preset.E = grade.ElasticModulus * KgPerCm2InTonPerM2 * area;
    preset.Poisson = ConcretePoisson;
    preset.UnitWeight = ConcreteDensityTonPerM3 * volume;
    preset.Mass = MassOfUnitWeight(preset.UnitWeight, forceFactor);
    preset.Expansion = ConcreteExpansion;
  } else if (position == n) {
    preset.Name = "THEP";
    preset.E = SteelModulusTonPerM2 * area;
    preset.Poisson = SteelPoisson;
    preset.UnitWeight = SteelDensityTonPerM3 * volume;
    preset.Mass = MassOfUnitWeight(preset.UnitWeight, forceFactor);
    preset.Expansion = SteelExpansion;
  } else {
    preset.Name = "KHAC";
  }
  preset.OldName = preset.Name;
  return preset;
}

std::string MaterialNameFieldText(std::string_view typed) { return SectionNameFieldText(typed); }

MaterialEditorLogic::MaterialEditorLogic(CountedTable<TVlThanh, MaxMaterials>& work, bool addMode, int editIndex,
                                         const std::vector<KVatLieuBT>& library, int forceFactor, int lengthFactor)
    : work_(work),
      addMode_(addMode),
      editIndex_(editIndex),
      library_(library),
      forceFactor_(forceFactor),
      lengthFactor_(lengthFactor) {}

MaterialEditorState MaterialEditorLogic::InitialState(int concreteCode) const {
  MaterialEditorState state;
  const int last = static_cast<int>(library_.size()) + 1;  // "Other"
  if (addMode_) {
    const int wanted = concreteCode == 1 || concreteCode == 2 ? GradeDefaultPosition : ClassDefaultPosition;
    ApplyPreset(state, std::min(wanted, last));
    return state;
  }
  if (editIndex_ < 1 || editIndex_ > work_.Count()) return state;
  const TVlThanh& entry = work_[editIndex_];
  state.Name = Tcvn3ToUtf8(entry.Name);
  // The model file does not keep the mass: an entry read from it shows the mass of its weight.
  const double mass = entry.Mass != 0.0 ? entry.Mass : MassOfUnitWeight(entry.UnitWeight, forceFactor_);
  state.Fields = {RealText(entry.E), RealText(entry.Poisson), RealText(mass), RealText(entry.UnitWeight),
                  RealText(entry.Expansion)};
  state.TypePosition = last;
  for (int p = 0; p < static_cast<int>(library_.size()); ++p) {
    if (std::fabs(MaterialPreset(p, library_, forceFactor_, lengthFactor_).E - entry.E) < ModulusMatchTolerance) {
      state.TypePosition = p;
      break;
    }
  }
  return state;
}

void MaterialEditorLogic::ApplyPreset(MaterialEditorState& state, int position) const {
  const TVlThanh preset = MaterialPreset(position, library_, forceFactor_, lengthFactor_);
  state.TypePosition = position;
  state.Name = Tcvn3ToUtf8(preset.Name);
  state.Fields = {RealText(preset.E), RealText(preset.Poisson), RealText(preset.Mass), RealText(preset.UnitWeight),
                  RealText(preset.Expansion)};
}

std::optional<MaterialRefusal> MaterialEditorLogic::Accept(const MaterialEditorState& state) {
  using Reason = MaterialRefusal::Reason;
  const std::string typed = MaterialNameFieldText(state.Name);
  if (typed.empty()) return MaterialRefusal{MaterialNameField, Reason::Message, GetText(TextId::MaterialNameMissing)};
  std::string name;
  std::string bad;
  if (!Utf8ToTcvn3(typed, name, &bad))
    return MaterialRefusal{MaterialNameField, Reason::Message, FormatText(TextId::TextNotInModelFile, {bad})};
  for (int i = 1; i <= work_.Count(); ++i)
    if ((addMode_ || i != editIndex_) && work_[i].Name == name)
      return MaterialRefusal{MaterialNameField, Reason::Message, GetText(TextId::MaterialNameUsed)};
  if (addMode_ && work_.Full())
    return MaterialRefusal{MaterialNameField, Reason::Message,
                           FormatText(TextId::MaterialTableFull, {std::to_string(MaxMaterials)})};

  std::array<double, MaterialFieldCount> values{};
  for (int field = 0; field < MaterialFieldCount; ++field)
    if (auto refusal = ReadValue(state, field, values[static_cast<std::size_t>(field)])) return refusal;

  TVlThanh entry;
  if (!addMode_) entry = work_[editIndex_];  // keeps its former name for the command's renames
  entry.Name = name;
  if (addMode_) entry.OldName = name;
  entry.E = values[ModulusField];
  entry.Poisson = values[PoissonField];
  entry.Mass = values[MassField];
  entry.UnitWeight = values[UnitWeightField];
  entry.Expansion = values[ExpansionField];
  if (addMode_) work_.Add(entry);
  else work_[editIndex_] = entry;
  return std::nullopt;
}

std::vector<std::string> MaterialListLogic::Names() const {
  std::vector<std::string> names;
  for (int i = 1; i <= work_.Count(); ++i) names.push_back(Tcvn3ToUtf8(work_[i].Name));
  return names;
}

bool MaterialListLogic::InUse(int index) const {
  const TVlThanh& entry = work_[index];
  const auto names = [&entry](const std::string& used) {
    return !used.empty() && (used == entry.Name || used == entry.OldName);
  };
  for (const TGraphLine& member : members_)
    if (names(member.MaterialName)) return true;
  for (const TGraphShell& plate : plates_)
    if (names(plate.MaterialName)) return true;
  return false;
}

bool MaterialListLogic::EraseEnabled(int selected) const {
  return selected >= 0 && selected < work_.Count() && !InUse(selected + 1);
}

int MaterialListLogic::Erase(int selected) {
  if (!EraseEnabled(selected)) return selected < work_.Count() ? selected : work_.Count() - 1;
  work_.Erase(selected + 1);
  return std::min(selected, work_.Count() - 1);
}

}  // namespace quorvat
