// What a geometry dialog's operation did: refused (the dialog stays open), or done with or
// without a change of the model.
#pragma once

namespace quorvat {

enum class GeometryOutcome { Refused, Unchanged, Changed };

}  // namespace quorvat
