// What a concrete design setting designs with, as the material libraries and the setting hold it
// now: kept with an arrangement's record and with the design results computed from it.
#pragma once

#include <vector>

#include "core/Bien.h"
#include "core/DrawingDecisions.h"

namespace quorvat {

// The setting's name, the library's strengths of its grade and steel groups (0 for one the
// libraries lack), its covers, its stirrups' diameter and the range of its main bars.
TDecidedMaterials DesignSettingValues(const Model& model, const TTKeBT& design);

// Every design setting of the model, in table order.
std::vector<TDecidedMaterials> ModelDesignSettingValues(const Model& model);

}  // namespace quorvat
