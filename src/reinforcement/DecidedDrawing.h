// How a detailing member is drawn, decided once where its bars are laid (core/DrawingDecisions.h):
// the drawing job writes these decisions and takes nothing anew from the model.
#pragma once

#include "core/Bien.h"
#include "core/DrawingDecisions.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/ColumnPlacement.h"
#include "reinforcement/StockLengthSetting.h"
#include "reinforcement/MemberSteelCheck.h"

namespace quorvat {

// The decisions for `member` as its bars stand, from the model as it stands (`index` is built from
// it once for a run), in one walk of its design settings (DesignValuesOf, MemberMaterials.h): a
// beam's bar lines, its bottom bars stopped and anchored where the soffit steps, and the ends there
// that cannot be anchored (LayBeamBars, BeamBarEnds.h), those lines lapped where they are longer
// than `stockLength` metres (PlaceFaceLaps, BeamLapPlacing.h) with what the laps could not keep,
// and the places whose rows stand closer than the code allows at its covers (TightPlaces); a
// column's stance (StanceOf), its bar lines with their laps and their anchorage at the head, and
// the links of its faces (ColumnBarLines.h). Both keep the covers their bars are placed by. They
// carry the digest of the member's record as it stands; what the member was arranged from
// (`Inputs`) is the arrangement run's to add.
TDrawingDecisions DecideDrawing(const Model& model, const TDetailingMember& member, const StanceIndex& index,
                                double stockLength = DefaultStockLength);

// The member's decisions as the drawing job writes them: as kept, or for decisions saved by an
// earlier version, which kept no covers, laps or head, those taken from the model as it stands with
// `stockLength` metres of stock, as Arrange would take them for the bars it laid.
TDrawingDecisions DrawnAsDecided(const Model& model, const TDetailingMember& member, double stockLength);

// After bars were edited by hand (the detailing editor): every arranged member whose record no
// longer matches its decisions is decided anew for the bars as they now stand (with the stock it
// was decided for; what it was arranged from kept), then checked as Arrange checks its bars and its
// state set from what it holds, both ways (CheckEditedMembers, MemberSteelCheck.h); its bars are
// never arranged again. A member without decisions (arranged by an earlier version) stays without:
// only Arrange gives it them. `before`, where given, is the table of members as they stood before
// the edit: the places each edited member's bars stood too close then (TightPlacesOf) are what
// its places now are compared with, place by place (CheckEditedMembers); without it, their count.
// Answers what each check found.
std::vector<EditedMember> RedecideEditedMembers(
    Model& model, const CountedTable<TDetailingMember, MaxDetailingMembers>* before = nullptr);

// A decided bar of `member` as its cut length is measured (BarCutLength, BarLaps.h): its ends, legs
// and level, and its mark's row, bars, diameter and places.
BeamBar DecidedBar(const TDetailingMember& member, const TDecidedBeamBar& bar);
// The lines of a beam's decisions as the job writes them (each line's bars and places), in its
// order; and the beam they are measured in, as the job hands it to the drawings: its rows at the
// decided covers with the least concrete of the member's design, those lines its rows' lines. The
// drawings' bar schedule cuts each line to BarCutLength of the two.
std::vector<BeamBar> DecidedLineBars(const TDetailingMember& member, const TDrawingDecisions& decided);
BeamBarGeometry DecidedBarGeometry(const Model& model, const TDetailingMember& member,
                                   const TDrawingDecisions& decided);

}  // namespace quorvat
