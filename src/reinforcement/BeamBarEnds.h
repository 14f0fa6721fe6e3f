// Where the bars of a detailed beam start and end, as the drawing job writes them, and how its
// bottom bars are anchored where the soffit steps.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/DetailingMemberRecord.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

// A bar end in model units, on a tenth of a metre: the fraction of the span's length, an exact half
// to the even neighbour. The grid is the metre's whatever the model's unit, so that a model in
// centimetres gives the bars of the same model in metres. A span the member does not have counts
// as 0 long.
double BarEnd(const TDetailingMember& member, int span, double fraction, double unitsPerMetre);

// A beam's spans and supports as its bars are measured, its rows at `covers` (the member's design
// covers, model units; none: the fixed ones), the marks' bars (MarkBar) its rows' lines.
BeamBarGeometry BarGeometry(const TDetailingMember& beam, double unitsPerMetre,
                            const std::optional<MemberCovers>& covers = std::nullopt);

// The inner supports k (2..n) where the beam's depth changes: with the tops flush, the soffit steps.
bool SoffitSteps(const BeamBarGeometry& g, int k);

// A bottom bar at a soffit step that does not reach its anchorage: even bent up in the support, or
// run on into the deeper span, it is held `available` of the `needed` length (model units).
struct ShortAnchorage {
  double diameter = 0.0;  // mm
  int support = 0;
  double available = 0.0;
  double needed = 0.0;
  double wouldAnchor = 0.0;  // mm: the largest bar of the table that is anchored there; 0 for none
};

// A bottom bar at the supports where the soffit steps: a bar that runs through such a support is
// stopped in it, and every end there (the bar's own or a stop) is anchored. The bar of the deeper
// span runs in to the bottom face's cover inside the support's far face (HeldInSupport,
// core/BeamBarEnd.h, the end the drawings cut) and, where that is shorter than its anchorage, is
// bent up there into a leg that makes up the anchorage (the bent shape of BentAnchorage, at least
// 10 d, and no higher than its span's depth less the top and bottom covers). The bar of the shallower span runs on straight past the support at its own level
// (`levelSpan`) until its anchorage is reached from the support's near face, where it stands inside
// the deeper beam there: that span is no narrower, so the bar keeps its cover, and the bar stands
// clear above the deeper span's bottom bars. Where it would not, it is anchored in the support as
// the deeper span's bar is, bent up inside its own span's depth. What even so falls short goes
// into `shortOnes`. `anchorage` in model units, `diameter` in mm.
std::vector<BeamBar> StopAtSoffitSteps(const BeamBar& bar, const BeamBarGeometry& g, double anchorage,
                                       double diameter, std::vector<ShortAnchorage>& shortOnes);

// The bar of a beam mark as the job writes it, from its run's ends, with the mark's row, bars,
// diameter and places (WithMark).
BeamBar MarkBar(const TDetailingMember& member, const TBarRun& mark, double unitsPerMetre);
void WithMark(BeamBar& bar, const TBarRun& mark);

// The lines of a beam's bars as they are laid, decided once when the bars are arranged: every
// mark's bar (MarkBar), its bottom bars stopped and anchored where the soffit steps
// (StopAtSoffitSteps, with the tension anchorage of the diameter with `materials`, 50 d without),
// in mark order; and every bottom bar end there that cannot be anchored, once per support and
// diameter, with the largest smaller bar that would be. A beam with any is not drawn.
struct LaidBeamBars {
  std::vector<std::pair<int, BeamBar>> lines;  // the mark (from 1) and one piece of its bars
  std::vector<ShortAnchorage> shortOnes;
};
LaidBeamBars LayBeamBars(const TDetailingMember& beam, const LapMaterials* materials, double unitsPerMetre,
                         const std::optional<MemberCovers>& covers = std::nullopt);

// Only the ends of LayBeamBars that cannot be anchored: a beam that has any is not drawn.
std::vector<ShortAnchorage> ShortStepAnchorages(const TDetailingMember& beam, const LapMaterials* materials,
                                                double unitsPerMetre,
                                                const std::optional<MemberCovers>& covers = std::nullopt);

}  // namespace quorvat
