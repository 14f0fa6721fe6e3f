// What a geometry dialog's operation did: refused (the dialog stays open), or done with or
// without a change of the model.
#pragma once

#include <functional>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

enum class GeometryOutcome { Refused, Unchanged, Changed };

// A geometry dialog's operation, run on the model inside the dialog's one edit.
using GeometryOperation = std::function<GeometryOutcome(Model&, Reporter&)>;

}  // namespace quorvat
