// What the section property calculator (`TFrmTDHH`) shows for the section being edited.
#pragma once

#include <array>
#include <string>

#include "definition/SectionEditorLogic.h"

namespace quorvat {

// The six properties of the editor's state in centimetre units whatever the model's length unit
// (`lengthFactor`: length units per metre), each written "0.00", in the order AX, AY, AZ, AAX,
// AAY, AAZ. The values come from the computation the analysis uses; a rolled section shows the
// tables' values and no torsion constant. False for a general section or a row outside its table.
bool SectionCalculatorTexts(const SectionEditorState& state, int lengthFactor, std::array<std::string, 6>& texts);

}  // namespace quorvat
