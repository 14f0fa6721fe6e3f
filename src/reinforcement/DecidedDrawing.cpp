// How a detailing member is drawn, decided once where its bars are laid.
#include "reinforcement/DecidedDrawing.h"

#include <optional>

#include "reinforcement/BeamBarEnds.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/MemberMaterials.h"

namespace quorvat {

TDrawingDecisions DecideDrawing(const Model& model, const TDetailingMember& member, const StanceIndex& index) {
  TDrawingDecisions decided;
  const double unitsPerMetre = model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0;
  if (member.Kind == 1) {
    const std::optional<LapMaterials> materials = MemberLapMaterials(model, member);
    const LaidBeamBars laid = LayBeamBars(member, materials ? &*materials : nullptr, unitsPerMetre);
    for (const auto& [mark, bar] : laid.lines) {
      decided.BeamBars.push_back(
          {mark, bar.startSpan, bar.startPos, bar.endSpan, bar.endPos, bar.startUp, bar.endUp, bar.levelSpan});
    }
    for (const ShortAnchorage& a : laid.shortOnes) {
      decided.ShortAnchorages.push_back({a.support, a.diameter, a.available, a.needed, a.wouldAnchor});
    }
  } else {
    decided.Stance = StanceOf(model, member, index);
    decided.TieLinks = ColumnTieLinks(model, member, decided.Stance, unitsPerMetre);
  }
  decided.MemberDigest = DetailingMemberDigest(member);
  return decided;
}

std::vector<EditedMember> RedecideEditedMembers(Model& model) {
  std::optional<StanceIndex> index;
  std::vector<int> edited;
  for (int n = 1; n <= model.DetailingMembers.Count(); ++n) {
    TDetailingMember& member = model.DetailingMembers[n];
    if (member.Arranged == MemberNotArranged || !member.Decisions) continue;
    if (member.Decisions->MemberDigest == DetailingMemberDigest(member)) continue;
    if (!index) index.emplace(model);
    member.Decisions = DecideDrawing(model, member, *index);
    edited.push_back(n);
  }
  return CheckEditedMembers(model, edited);
}

}  // namespace quorvat
