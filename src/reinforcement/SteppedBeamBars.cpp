// The bars of a beam whose soffit steps: bottom bars small enough to be anchored at the steps.
#include "reinforcement/SteppedBeamBars.h"

#include <algorithm>
#include <optional>

#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/BarSchedule.h"
#include "reinforcement/BeamBarEnds.h"
#include "reinforcement/BeamLayout.h"
#include "reinforcement/MemberMaterials.h"

namespace quorvat {

namespace {

// The largest bottom bar (table index) of a beam's marks.
int LargestBottomIndex(const TDetailingMember& beam) {
  int largest = 0;
  for (int m = 0; m < beam.MarkCount && m < MaxBarMarks; ++m) {
    const TBarRun& mark = beam.Marks[static_cast<std::size_t>(m)];
    if (mark.Layer == 1 || mark.Layer == 2) largest = std::max<int>(largest, mark.DiameterIndex);
  }
  return largest;
}

}  // namespace

void ArrangeSteppedBeamBars(TDetailingMember& member, ArrangementWork& work) {
  work.bottomLargestIndex = 0;
  ArrangeBeamBars(member, work);
  if (member.Arranged == 0) return;
  const double unitsPerMetre = work.model.LengthFactor > 0 ? static_cast<double>(work.model.LengthFactor) : 1.0;
  // The anchorage with the materials and at the covers the bars are placed by, as the drawings cut
  // the bars.
  const MemberDesignValues values =
      work.joints != nullptr ? DesignValuesOf(*work.joints, member) : DesignValuesOf(work.model, member);
  const LapMaterials* materials = values.lap ? &*values.lap : nullptr;
  const std::optional<MemberCovers>& covers = values.covers;
  // The marks as the schedule makes them, on a copy: the run builds the member's own afterwards.
  const auto scheduled = [](const TDetailingMember& beam, TDetailingMember& marks) {
    marks = beam;
    return BuildBarSchedule(marks);
  };
  TDetailingMember marks = member;
  if (!scheduled(member, marks) || ShortStepAnchorages(marks, materials, unitsPerMetre, covers).empty()) return;

  const int first = LargestBottomIndex(marks);
  const int least = work.setting.MinDiameter;
  for (int cap = first - 1; cap >= least && cap >= 1; --cap) {
    TDetailingMember trial = member;
    work.bottomLargestIndex = cap;
    ArrangeBeamBars(trial, work);
    if (trial.Arranged == 0 || work.emptyThirds > 0 || !scheduled(trial, marks)) continue;
    if (!CheckProvidedSteel(marks, work.demands).empty()) continue;
    if (!ShortStepAnchorages(marks, materials, unitsPerMetre, covers).empty()) continue;
    member = trial;
    work.bottomLargestIndex = 0;
    return;
  }
  // None serves: the first bars again, which the check names.
  work.bottomLargestIndex = 0;
  ArrangeBeamBars(member, work);
}

}  // namespace quorvat
