// The units and project choices of a new model and what OK does with them.
#include "shell/UnitsDialogLogic.h"

#include <array>
#include <cassert>

namespace quorvat {

namespace {

struct ForceUnit {
  int factor;
  const char* panel;
};
constexpr std::array<ForceUnit, ForceUnitCount> kForceUnits{{
    {1, "Tấn / "}, {1000, "Kg / "}, {1000000, "Gam / "}, {10, "KN / "}, {10000, "N / "}}};

struct LengthUnit {
  int factor;
  const char* panel;
};
constexpr std::array<LengthUnit, LengthUnitCount> kLengthUnits{{{1, "Mét"}, {100, "Cm"}, {1000, "Mm"}}};

constexpr std::array<const char*, StructureTypeCount> kStructureTexts{"PHANG", "KHONGGIAN", "DAN"};

}  // namespace

int ForceFactorForIndex(int index) {
  assert(index >= 0 && index < ForceUnitCount);
  return kForceUnits[static_cast<std::size_t>(index)].factor;
}

int LengthFactorForIndex(int index) {
  assert(index >= 0 && index < LengthUnitCount);
  return kLengthUnits[static_cast<std::size_t>(index)].factor;
}

std::string ForceUnitPanelText(int index) {
  assert(index >= 0 && index < ForceUnitCount);
  return kForceUnits[static_cast<std::size_t>(index)].panel;
}

std::string LengthUnitPanelText(int index) {
  assert(index >= 0 && index < LengthUnitCount);
  return kLengthUnits[static_cast<std::size_t>(index)].panel;
}

std::string StructureTypeTextForIndex(int index) {
  assert(index >= 0 && index < StructureTypeCount);
  return kStructureTexts[static_cast<std::size_t>(index)];
}

int StructureTypeIndexOf(const std::string& text) {
  for (int i = 0; i < StructureTypeCount; ++i)
    if (text == kStructureTexts[static_cast<std::size_t>(i)]) return i;
  return -1;
}

int SteelCodeForIndex(int index) { return index == 1 ? 4 : 1; }

void ApplyUnitsChoice(const UnitsChoice& choice, Model& model) {
  model.ForceFactor = ForceFactorForIndex(choice.ForceIndex);
  model.LengthFactor = LengthFactorForIndex(choice.LengthIndex);
  model.UnitsPanelText = ForceUnitPanelText(choice.ForceIndex) + LengthUnitPanelText(choice.LengthIndex);
  model.StructureTypeText = StructureTypeTextForIndex(choice.StructureIndex);
  model.StructureType = choice.StructureIndex + 1;
  model.ConcreteCode = choice.ConcreteIndex + 1;
  model.SteelCode = SteelCodeForIndex(choice.SteelIndex);
  model.ProjectTitle = choice.Title;
}

}  // namespace quorvat
