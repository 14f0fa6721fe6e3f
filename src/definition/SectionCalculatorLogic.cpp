// What the section property calculator shows for the section being edited.
#include "definition/SectionCalculatorLogic.h"

#include "core/NumberFormat.h"
#include "core/SectionProperties.h"

namespace quorvat {

namespace {
constexpr int ShownDecimals = 2;
}  // namespace

bool SectionCalculatorTexts(const SectionEditorState& state, int lengthFactor, std::array<std::string, 6>& texts) {
  if (state.ShapePosition == GeneralPosition) return false;
  TTDThanh section;
  StoreEditorShape(state, section);
  SectionProperties p;
  if (!SectionPropertiesInCentimetres(section, lengthFactor, p)) return false;
  const double values[] = {p.AX, p.AY, p.AZ, p.AAX, p.AAY, p.AAZ};
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = FormatFixed(ShownDecimals, values[i]);
  return true;
}

}  // namespace quorvat
