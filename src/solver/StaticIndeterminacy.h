// The degree of static indeterminacy of a frame, which decides how the concrete column design
// takes the accidental eccentricity.
#pragma once

#include "solver/FrameModel.h"

#include <cstddef>
#include <vector>

namespace quorvat::solver {

// The count of redundant forces: the member end forces a member passes on (6 in space, 3 in a
// plane frame, 1 for a truss, tension-only or compression-only member), less one for every
// released end force, plus the restrained directions of the joints the members use (a spring
// counts as a restraint), less the equilibrium equations of those joints (6 in space, 3 in a plane
// frame, 3 or 2 for a truss). A release is counted whatever axis it is about, so in a plane frame
// a release out of the plane lowers the count too: an uncertain count errs towards a determinate
// structure, whose columns get the larger eccentricity. Above 0 the frame is indeterminate; 0 is
// determinate and below 0 a mechanism.
int StaticIndeterminacy(const FrameModel& frame);

// The same count for each connected part of the frame (members and plates join the joints they
// meet): a free-standing column in the same model as a braced frame is a structure of its own, and
// its eccentricity follows its own degree, not the frame's. `partOfMember[m]` is the index into
// `degree` of the part member m belongs to.
struct FrameParts {
  std::vector<int> partOfMember;
  std::vector<int> degree;
  bool Indeterminate(std::size_t member) const {
    return member < partOfMember.size() && degree[static_cast<std::size_t>(partOfMember[member])] > 0;
  }
};
FrameParts StaticIndeterminacyOfParts(const FrameModel& frame);

}  // namespace quorvat::solver
