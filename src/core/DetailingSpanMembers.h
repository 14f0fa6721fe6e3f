// The spans of the detailing members follow the model members they list when a geometry command
// cuts one of those members into pieces.
#pragma once

#include <vector>

#include "core/Bien.h"

namespace quorvat {

// Member `number` (its joints `nodeI` to `nodeJ` before the cut) is now the pieces `pieces`
// (numbers, from end I towards end J; the first is the member itself): every span of the detailing
// members (arranged and edited) that lists it lists the pieces in its place, in their order along
// the span from its first support, so that the span keeps its whole length and its results. A span
// that cannot list them all (a span holds 50 members) is left as it was; Arrange then names it as a
// span that is no longer whole.
void CarryCutIntoDetailingSpans(Model& model, int number, int nodeI, int nodeJ, const std::vector<int>& pieces);

}  // namespace quorvat
