// What a detailing member was arranged from, kept with its decisions, and the model as it stands
// compared with it at Export: a drawing answers the model as it stands, never one since changed.
// Each question that walks the model's members and joints has a form taking a JointMembers index of
// them, for the runs that ask it of many members: built once, not once a question.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/DrawingDecisions.h"
#include "core/SectionAlong.h"
#include "reinforcement/ArrangementWork.h"
#include "reinforcement/DesignResultIndex.h"

namespace quorvat {

// The model members any detailing member names (indexed by number): the design results read are
// theirs.
std::vector<bool> DetailedModelMembers(const Model& model);

// What `member` is arranged from as the model stands: each span's section as its members' sections
// give it (RefreshSections) and its length from its members' joints, each support's width and axis
// offset as the crossing members give them (RefreshSupports) and whether the model holds it there
// (a restraint at its joint, or a member other than the beam's own ending there), the materials and
// covers of its spans' design settings with the library's strengths (DesignValuesOf), and what the
// design results `results` ask of each span, as the span preparation reads them (none when the
// results cannot be read or a span cannot be prepared).
TDecisionInputs ArrangedFrom(const Model& model, const TDetailingMember& member, const DesignResultIndex& results);
TDecisionInputs ArrangedFrom(const JointMembers& index, const TDetailingMember& member, const DesignResultIndex& results);
// The same for a member whose sections and supports were just taken from the model as it stands
// (RefreshSections, RefreshSupports), as Arrange takes them before it lays a member's bars: they are
// not taken again.
TDecisionInputs ArrangedFromRefreshed(const Model& model, const TDetailingMember& member,
                                      const DesignResultIndex& results);
TDecisionInputs ArrangedFromRefreshed(const JointMembers& index, const TDetailingMember& member,
                                      const DesignResultIndex& results);

// A member drawn as it was decided, against the model as it stands.
struct SinceArrange {
  // What changed of its geometry, supports, materials, covers or stock length, one phrase each in
  // the current language: the member is left out until arranged again.
  std::vector<std::string> changed;
  // Its design results changed since Arrange; where its bars no longer cover them, the places now
  // short (it is left out), else it is drawn.
  bool resultsChanged = false;
  std::vector<ArrangementNote> shortNow;
  // Decided by an earlier version, which kept no record of what it was arranged from, or the design
  // results cannot be read now: nothing could be compared; it is drawn as decided.
  bool notCompared = false;
  bool resultsUnread = false;
  // Its decisions do not fit it (DecisionMisfitOf): the line naming what does not, as Open names it.
  std::string misfit;
  // Its design results were computed with other values of its design settings than those that
  // stand now (ResultsOfOtherSettingsLine): the line naming them.
  std::string otherSettings;
  // Lines of their own, each leaving it out: a span (segment) drawn at another section than the
  // frame's, for which its design was made (an edit in the detailing editor); a joint inside a
  // span at which the model now holds it (to be assigned again).
  std::vector<std::string> apart;

  bool LeavesOut() const {
    return !changed.empty() || !shortNow.empty() || !misfit.empty() || !otherSettings.empty() || !apart.empty();
  }
};

// The design settings of `member` whose values as they stand (the material library's strengths,
// the covers, the stirrups) differ from those its design results were computed with (`computed`,
// ResultSetDesigns): the line naming the member, each setting and value, and what to do (unlock,
// run the analysis again, arrange again). Empty when they agree, or when the results do not say
// what they were computed with (an earlier version's).
std::string ResultsOfOtherSettingsLine(const Model& model, const TDetailingMember& member,
                                       const std::optional<std::vector<TDecidedMaterials>>& computed);
std::string ResultsOfOtherSettingsLine(const JointMembers& index, const TDetailingMember& member,
                                       const std::optional<std::vector<TDecidedMaterials>>& computed);

// The spans (segments) of `member` whose model members differ from those it was arranged from
// (`then`: a member divided, joined or deleted since Arrange), one phrase each with the members
// now and then, in the current language; a span the decisions kept no members of is not compared.
std::vector<std::string> SpanMemberChanges(const TDetailingMember& member, const TDecisionInputs& then);

// How the model holds `member` now against its spans and supports, which come from the assignment:
// a joint inside a span (a joint of its model members but the span's two supports) now held by a
// restraint (a support added) or by a model member other than its own that ends there and leaves
// its line (a member added at that joint, as the assignment finds a support); a support held
// then and not now, moved where a joint inside a span beside it is now held, else removed: held
// then as `then` (what the member was arranged from) says, else where the assignment found a
// member crossing it (a support of kind 1 with its width); and, against `then` alone, one not
// held then and held now, added. One line each naming the member, the support, the joint and the
// span (a column's segment), in the current language: each leaves the member out until it is
// assigned again.
std::vector<std::string> SupportsSinceAssignment(const Model& model, const TDetailingMember& member,
                                                 const TDecisionInputs* then);
std::vector<std::string> SupportsSinceAssignment(const JointMembers& index, const TDetailingMember& member,
                                                 const TDecisionInputs* then);

// Where the model no longer has the geometry `member` was assigned with, or no longer one section
// along a span (a column's segment), the lines naming it, in the current language, each leaving the
// member out until the two agree again: one line for the spans whose length or level, taken from
// their supports' joints as the assignment takes them, differ from its record's by more than what
// the model file keeps of a joint (StructuralLineTolerance), or whose members' joints no longer lie
// on the member's line (GeometrySinceAssignment), with each span, what it is now and what it was;
// and one for each span whose members the model now gives sections of different sizes, with each
// member's size and the span's as recorded. Empty when nothing differs.
std::vector<std::string> AssignedGeometryLines(const Model& model, const TDetailingMember& member);
std::vector<std::string> AssignedGeometryLines(const JointMembers& index, const TDetailingMember& member);

// A member Arrange leaves out without decisions (`Arranged` MemberNotArranged) keeps what it was
// arranged from before (`before`, where it was), so that the next Arrange and a Save and Open
// between still compare what holds it with that: decisions of no record (a digest of 0, never
// drawn, DecisionMisfitOf holds them to the record's capacities alone) with that record and nothing
// else. A member with decisions, or none before, is left as it is.
void KeepArrangedFrom(TDetailingMember& member, const std::optional<TDecisionInputs>& before);

// Member n's decisions held to the one rule of a decision that fits its member, the rule Open
// holds the side files to (DecisionMisfitOf): empty when they fit (or there are none), else the
// line that leaves the member out, naming what does not fit.
std::string DecisionsMisfitLine(const Model& model, int n);

// Every detailing member compared with the model as it stands (one per member, in table order;
// an empty judgement for a member the drawings leave out anyway, WhyLeftOut, but for one not
// arranged, whose `apart` names what holds it now against its assignment and what it was last
// arranged from, SupportsSinceAssignment, as Arrange named it): the design results
// of <base>.tkt read once, `stockLength` metres the stock the laps are for now. Lengths and sizes
// count as the same within what the model file keeps (StructuralLineTolerance), strengths within a
// millionth, areas within 0.005 cm².
std::vector<SinceArrange> CompareWithModel(const Model& model, double stockLength);

// What the drawings say of the members compared: the lines of those drawn whose design results
// changed, and one line naming those whose inputs could not be compared, in the current language.
std::vector<std::string> SinceArrangeRemarks(const Model& model, const std::vector<SinceArrange>& compared);

}  // namespace quorvat
