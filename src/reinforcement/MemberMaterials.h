// The materials a detailing member was designed with, as the material libraries hold them.
#pragma once

#include <optional>
#include <vector>

#include "core/Bien.h"
#include "core/DrawingDecisions.h"
#include "core/SectionAlong.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/BarLaps.h"

namespace quorvat {

// The concrete design definitions the members of a detailing member's spans name, in span order,
// each once.
std::vector<const TTKeBT*> MemberDesigns(const Model& model, const TDetailingMember& member);
// The same with the model's members looked up in `index`, built once for many members.
std::vector<const TTKeBT*> MemberDesigns(const JointMembers& index, const TDetailingMember& member);
// Per setting of MemberDesigns, its name, the library's strengths and its covers
// (DesignValuesOf's `materials`, without the rest).
std::vector<TDecidedMaterials> MemberMaterials(const JointMembers& index, const TDetailingMember& member);

// The main-bar diameters (mm) the design settings of a member's spans allow, merged as Arrange
// merges them: the largest of their smallest and of their largest bars; 0 and 0 without a setting.
struct BarRange {
  int smallest = 0;
  int largest = 0;
};
BarRange MemberBarRange(const Model& model, const TDetailingMember& member);
BarRange MemberBarRange(const JointMembers& index, const TDetailingMember& member);

// The materials of a member's laps and anchorages: of the concrete design settings of its spans'
// members, the one that asks for the longest lap. Nothing when no member names a setting whose
// grade and bar group the libraries know.
std::optional<LapMaterials> MemberLapMaterials(const Model& model, const TDetailingMember& member);
std::optional<LapMaterials> MemberLapMaterials(const JointMembers& index, const TDetailingMember& member);

// The tension anchorage (metres) of a main bar `diameter` mm across of the member, the longest its
// design settings ask: by Bs8110AnchorageLength for a model designed by BS 8110, else by
// AnchorageLength (TCVN 356-2005). 0 where no setting's materials are known.
double MemberTensionAnchorage(const Model& model, const TDetailingMember& member, double diameter);
double MemberTensionAnchorage(const JointMembers& index, const TDetailingMember& member, double diameter);

// The materials of one member's design settings, taken in one walk of them: the materials of its
// laps and anchorages (MemberLapMaterials), the covers its bars are placed by (CoversOf,
// BarPlacement.h) and, per setting, its name, the library's strengths and its covers.
struct MemberDesignValues {
  std::optional<LapMaterials> lap;
  std::optional<MemberCovers> covers;
  std::vector<TDecidedMaterials> materials;
  std::vector<const TTKeBT*> designs;  // the member's design settings, in the model they were taken from
};
MemberDesignValues DesignValuesOf(const Model& model, const TDetailingMember& member);
MemberDesignValues DesignValuesOf(const JointMembers& index, const TDetailingMember& member);
// The member's tension anchorage (MemberTensionAnchorage) from the design settings `values` were taken from.
double MemberTensionAnchorage(const Model& model, const MemberDesignValues& values, double diameter);

// The most tension steel a rectangular section of the member carries without compression steel,
// per unit of b h0 (cm2 per cm2): xi_R Rb / Rs of its design settings' materials as the design
// takes them, the least of its settings (by BS 8110: K' fcu / (0.95 fy z/d) at K' = 0.156).
// Nothing where no setting's materials are known.
std::optional<double> TensionLimitRatio(const Model& model, const TDetailingMember& member);
std::optional<double> TensionLimitRatio(const JointMembers& index, const TDetailingMember& member);

}  // namespace quorvat
