// Copying the selected members by repeated translation.
#pragma once

#include "core/Bien.h"
#include "core/Reporter.h"
#include "geometry/GeometryOutcome.h"

namespace quorvat {

// Makes `copies` copies of every selected member, copy k moved by k times (dx, dy, dz): all
// copies of pass 1 in table order, then those of pass 2, and so on. Each end uses the latest
// joint within the coincidence tolerance of its target (end I first, so that its joint can serve
// end J), else a new joint. A copy that would join two joints already joined by a member, in
// either direction, is not made and shows 5405, the source member's number and 5406. A copy takes
// its source's attributes (material, section, design, end releases and kind mark, rigid zones and
// end offsets, output stations and local axes, a point that fixes the axes moved with it) but not
// its loads; new joints take only their numbers and coordinates (the defaults of InitNodeRecord).
// A copy that would pass 65535 joints or members, or a count of copies above 65535, refuses the
// whole command with a message and leaves the model as it was. Zero copies or no member: Unchanged.
GeometryOutcome CopyMembers(Model& model, int copies, double dx, double dy, double dz, Reporter& reporter);

}  // namespace quorvat
