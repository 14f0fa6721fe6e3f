// The wind parameters of the model: pressure zone with sub-zone, terrain and load factor, as the
// wind-parameters dialog shows and checks them.
#pragma once

#include <string>

#include "core/Bien.h"
#include "shell/ModelEdit.h"

namespace quorvat {

// The choices of the dialog's three lists (-1 without a choice) and the factor's text.
struct WindParameterChoice {
  int Zone = -1;     // 0..4: I..V
  int SubZone = -1;  // 0..1: A, B
  int Terrain = -1;  // 0..2: A, B, C
  std::string FactorText;
};

// What the dialog opens with: the model's values, or II, B, C and "1.2" while no terrain is set.
// A stored zone text the lists do not hold leaves its list without a choice.
WindParameterChoice OpenWindParameters(const Model& model);

// Whether each of the three lists has a choice (OK asks for one before it writes anything).
bool WindChoiceComplete(const WindParameterChoice& choice);

// Writes the three fields ("II,B", 3, 1.2) through the edit door; the model counts as modified
// only when a value changed. The choice must be complete.
void ApplyWindParameters(ModelEdit& edit, const WindParameterChoice& choice, double factor);

}  // namespace quorvat
