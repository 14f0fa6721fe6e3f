// How a detailing member is drawn, decided once where its bars are laid (core/DrawingDecisions.h):
// the drawing job writes these decisions and takes nothing anew from the model.
#pragma once

#include "core/Bien.h"
#include "core/DrawingDecisions.h"
#include "reinforcement/ColumnPlacement.h"
#include "reinforcement/MemberSteelCheck.h"

namespace quorvat {

// The decisions for `member` as its bars stand, from the model as it stands (`index` is built from
// it once for a run): a beam's bar lines, its bottom bars stopped and anchored where the soffit
// steps, and the ends there that cannot be anchored (LayBeamBars, BeamBarEnds.h); a column's
// stance (StanceOf) and the links of its faces (ColumnTieLinks, DrawingJob.h). They carry the
// digest of the member's record as it stands.
TDrawingDecisions DecideDrawing(const Model& model, const TDetailingMember& member, const StanceIndex& index);

// After bars were edited by hand (the detailing editor): every arranged member whose record no
// longer matches its decisions is decided anew for the bars as they now stand, then checked as
// Arrange checks its bars and its state set from what it holds, both ways (CheckEditedMembers,
// MemberSteelCheck.h); its bars are never arranged again. A member without decisions (arranged by
// an earlier version) stays without: only Arrange gives it them. Answers what each check found.
std::vector<EditedMember> RedecideEditedMembers(Model& model);

}  // namespace quorvat
