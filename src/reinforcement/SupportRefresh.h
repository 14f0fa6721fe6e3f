// A detailing member's supports taken again from the model as it stands: a section changed since
// the member was made, or a member file of an earlier version, gives other widths and axes.
#pragma once

#include <vector>

#include "core/Bien.h"

namespace quorvat {

// One support whose width or axis offset the model changed (model units).
struct SupportChange {
  int support = 0;  // 1-based
  double oldWidth = 0.0, oldAxis = 0.0;
  double width = 0.0, axisOffset = 0.0;
};

// Takes each support's width, axis offset and axis label from the member crossing the line there
// (SupportAtJoint, as the assignment found them), for every support whose joint a model member of
// the adjoining spans ends at and a crossing member still meets. Answers the supports whose width
// or axis offset changed. Supports the model no longer gives (a free end, a joint gone) are kept.
std::vector<SupportChange> RefreshSupports(const Model& model, TDetailingMember& member);

}  // namespace quorvat
