// Moving the selected joints by a translation, as one body.
#pragma once

#include "core/Bien.h"
#include "core/Reporter.h"
#include "geometry/GeometryOutcome.h"

namespace quorvat {

// Moves every selected joint by (dx, dy, dz); members follow, as they name their joints. The
// selected joints move together: a joint is refused when its target lies within the coincidence
// tolerance of a joint that stays where it is (one not selected, or one refused itself) or of its
// own place (a move by nothing), so a row of joints moves along itself whatever their order in the
// table. Each refused joint keeps its place and shows 10204, its number and 10205, in table order.
// Answers Changed when a joint moved.
GeometryOutcome MoveNodes(Model& model, double dx, double dy, double dz, Reporter& reporter);

}  // namespace quorvat
