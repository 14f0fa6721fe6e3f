// The units and project choices of a new model and what OK does with them.
#include "shell/UnitsDialogLogic.h"

#include <array>
#include <cassert>

#include "core/TextIds.h"

namespace quorvat {

namespace {

constexpr std::array<const char*, StructureTypeCount> kStructureTexts{"PHANG", "KHONGGIAN", "DAN"};

}  // namespace

int ForceFactorForIndex(int index) {
  assert(index >= 0 && index < ForceUnitCount);
  return ForceUnits[static_cast<std::size_t>(index)].factor;
}

int LengthFactorForIndex(int index) {
  assert(index >= 0 && index < LengthUnitCount);
  return LengthUnits[static_cast<std::size_t>(index)].factor;
}

std::string UnitsPanelForFactors(int forceFactor, int lengthFactor) {
  return UnitsPanelText(FindUnitByFactor(ForceUnits, forceFactor), FindUnitByFactor(LengthUnits, lengthFactor),
                        TextId::UnitsPanelTonne, TextId::UnitsPanelMetre);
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
  model.UnitsPanelText = UnitsPanelForFactors(model.ForceFactor, model.LengthFactor);
  model.StructureTypeText = StructureTypeTextForIndex(choice.StructureIndex);
  model.StructureType = choice.StructureIndex + 1;
  model.ConcreteCode = choice.ConcreteIndex + 1;
  model.SteelCode = SteelCodeForIndex(choice.SteelIndex);
  model.ProjectTitle = choice.Title;
}

}  // namespace quorvat
