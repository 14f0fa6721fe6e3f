// Deleting the selected members or plates, with the joints that no element uses any more.
#pragma once

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// True when the model may be edited: every edit path asks this first, so that nothing changes a
// model whose results exist.
inline bool ModelIsEditable(const Model& model) { return !model.ResultsLocked; }

// Deletes the selected members (`XoaPTThanh`), then every joint that is an end of no member and a
// corner of no plate, and the dimensions that measured from a deleted joint. A removed element's
// place is taken by the last one, so the order of the rest changes; nothing is renumbered.
// `LastMemberNo` and `LastNodeNo` become the highest numbers left (0 when none). Does nothing when
// the model has no member, and nothing while it is locked. Returns true when the model changed;
// commands call it through the edit door, which marks the change for saving.
// The deleted members leave the spans of the detailing members that list them
// (RemoveDeletedFromDetailingSpans): a span left without members is removed, and a detailing member
// left without spans. XoaPTThanh says nothing of it; DeleteFrameElements, the command's, tells
// `reporter` each span and detailing member removed, and the detailing members the deletion leaves
// no longer whole (DetailingMembersNotWhole), which Arrange leaves out until they are assigned again.
bool XoaPTThanh(Model& model);
bool DeleteFrameElements(Model& model, Reporter& reporter);

// Deletes the selected members and the joints left unused, as XoaPTThanh does, leaving the
// detailing members' spans as they are: for the join command, which has carried them itself.
bool DeleteSelectedMembers(Model& model);

// The same for the selected plates (`XoaPTTam`); `LastShellNo` and `LastNodeNo` are recomputed.
bool XoaPTTam(Model& model);

}  // namespace quorvat
