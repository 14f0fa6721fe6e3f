// Turning the slab-load regions of every load case into loads on the beams of the panels.
#pragma once

#include <vector>

#include "slabtool/SlabProgress.h"
#include "slabtool/SlabRecords.h"

namespace quorvat {

// One entry per case, same order and numbers. A panel takes part in a region of a case when it
// lies at an elevation within the region's range, has four sides, lies wholly inside the region's
// plan box, and is a rectangle (equal opposite sides to 0.01 and right angles). Its load goes to
// the short sides as triangles and to the long sides as trapezoids (the 45-degree rule), each
// beam of a side getting its piece. Panels that the region reaches but that get no load are
// named in `notes` with their beams and the load they leave unplaced (q times their area within
// the region). Each load's points are put in order, repeated positions collapsed, and equal
// loads of a case (same member and positions) merged by adding their values.
std::vector<CaseLoads> TransferSlabLoads(const std::vector<SlabCase>& cases, const std::vector<LevelPanels>& panelLevels,
                                         SlabNotes& notes, SlabProgress& progress);

// Per load case with regions, the note that sets the load placed on the beams (each load's area
// along its member) beside q times the regions' area at each level they reach (a region that
// reaches none counts once): "   THTAI k: TAI DA DON placed, Q x DIEN TICH VUNG written, CHENH LECH
// placed - written", three decimals. The difference is load the panels passed over did not place.
SlabNotes CaseLoadTotals(const std::vector<SlabCase>& cases, const std::vector<LevelPanels>& panelLevels,
                         const std::vector<CaseLoads>& caseLoads);

// Turns the pieces of one side, computed along the side, into pieces along each member: the
// piece of a member that runs against the side is mirrored. `members` are the side's members in
// order, one per load.
std::vector<BeamLoad> OrientSideLoads(const std::vector<BeamLoad>& loads, const std::vector<SlabMember>& members);

// Puts the four points in order of position and collapses a repeated position (one pass).
void OrderAndCollapse(BeamLoad& load);

}  // namespace quorvat
