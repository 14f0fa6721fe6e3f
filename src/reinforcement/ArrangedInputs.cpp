// What a detailing member was arranged from, and the model as it stands compared with it.
#include "reinforcement/ArrangedInputs.h"

#include <algorithm>
#include <cmath>

#include "core/DetailingSpanMembers.h"
#include "core/DrawingDecisionsFit.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "core/ResultFiles.h"
#include "core/ResultSetMark.h"
#include "core/SectionAlong.h"
#include "core/StructuralLine.h"
#include "core/Tcvn3.h"
#include "modelfile/DetailingSideFiles.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/ColumnPlacement.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/MemberMaterials.h"
#include "reinforcement/MemberSteelCheck.h"
#include "reinforcement/StirrupSpacing.h"
#include "reinforcement/SupportRefresh.h"

namespace quorvat {

namespace {

// Areas (cm²) closer than this are the same: the messages show two decimals.
constexpr double SameArea = 0.005;
// Stirrups' shear steel (cm² per cm) this much of itself apart is the same.
constexpr double SameStirrupShare = 1e-3;
// Strengths that differ by less than this part of the larger are the same.
constexpr double SameStrength = 1e-6;

// The length of a model member from its joints; 0 where the model does not know them.
double MemberLength(const JointMembers& index, int number) {
  const int listed = index.MemberIndex(number);
  if (listed < 0) return 0.0;
  const TGraphLine& line = index.model().Members[static_cast<std::size_t>(listed)];
  const TGraphNode* i = index.Joint(line.NodeI);
  const TGraphNode* j = index.Joint(line.NodeJ);
  if (i == nullptr || j == nullptr) return 0.0;
  const TGraphNode& a = *i;
  const TGraphNode& b = *j;
  return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
}

bool InSpans(const TDetailingMember& member, int number) {
  for (int j = 0; j < member.SpanCount && j < MaxDetailingSpans; ++j) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j)];
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      if (span.SpanMembers[static_cast<std::size_t>(m)] == number) return true;
    }
  }
  return false;
}

// What holds the member at joint `node` in the model: the number of the first model member other
// than the detailing member's own that ends there, else 0 for a restraint there; nothing where
// neither does. A column standing on a beam does not hold it: a beam is held from below or beside.
std::optional<int> HolderAt(const JointMembers& index, const TDetailingMember& member, int node) {
  const TGraphNode* joint = index.Joint(node);
  if (joint == nullptr) return std::nullopt;
  for (const int k : index.MembersAt(node)) {
    const TGraphLine& line = index.model().Members[static_cast<std::size_t>(k)];
    if (InSpans(member, line.Number)) continue;
    if (member.Kind == 1 && ColumnAbove(index, static_cast<std::size_t>(k), node)) continue;
    return line.Number;
  }
  if (joint->Restraint != 0) return 0;
  return std::nullopt;
}

// What holds the member at joint `node` inside a span on the line a-b, as the assignment finds a
// support: a model member other than its own that ends there and leaves the line (a piece of the
// line itself continues it), else a restraint there.
std::optional<int> InnerHolderAt(const JointMembers& index, const TDetailingMember& member, int node,
                                 const TPoint3& a, const TPoint3& b) {
  const TGraphNode* joint = index.Joint(node);
  if (joint == nullptr) return std::nullopt;
  const double tolerance = StructuralLineTolerance(index.model().LengthFactor);
  for (const int k : index.MembersAt(node)) {
    const TGraphLine& line = index.model().Members[static_cast<std::size_t>(k)];
    if (InSpans(member, line.Number)) continue;
    const TGraphNode* far = index.Joint(line.NodeI == node ? line.NodeJ : line.NodeI);
    if (far != nullptr && !PointNearLine(SupportJointPoint(*far), a, b, tolerance)) return line.Number;
  }
  if (joint->Restraint != 0) return 0;
  return std::nullopt;
}

// Whether the model holds the member at joint `node` (HolderAt).
bool HeldAt(const JointMembers& index, const TDetailingMember& member, int node) {
  return HolderAt(index, member, node).has_value();
}

// The number of the first column standing on joint `node` that is not the member's own; 0 for none.
int ColumnStandingAt(const JointMembers& index, const TDetailingMember& member, int node) {
  for (const int k : index.MembersAt(node)) {
    const TGraphLine& line = index.model().Members[static_cast<std::size_t>(k)];
    if (!InSpans(member, line.Number) && ColumnAbove(index, static_cast<std::size_t>(k), node)) return line.Number;
  }
  return 0;
}

// What the design results ask of each span of a member, worked out on `copy`, a copy of it whose
// laid bars are cleared and whose thirds are filled by the span preparation (its sections, spans
// and supports are left as they are).
std::vector<TDecidedDemand> DemandsOn(const JointMembers& index, TDetailingMember& copy, const DesignResultIndex& results) {
  if (!results.Opened()) return {};
  const Model& model = index.model();
  ArrangementWork work(model, results, ModelLengthUnit(model));
  work.joints = &index;
  StartMemberArrangement(copy, work);
  const int spans = std::min<int>(copy.SpanCount, MaxDetailingSpans);
  for (int s = 1; s <= spans; ++s) {
    if (!PrepareSpan(copy, s, work, copy.Kind == 1)) return {};
  }
  std::vector<TDecidedDemand> demands;
  for (const SpanDemand& d : work.demands) {
    TDecidedDemand a;
    for (std::size_t f = 0; f < 2; ++f) {
      for (std::size_t t = 0; t < 3; ++t) a.Thirds[f][t] = d.Thirds[f][t];
      a.Start[f] = d.Start[f];
      a.End[f] = d.End[f];
      a.Axis2[f] = d.Axis2[f];
    }
    a.Stirrups = d.StirrupArea;
    demands.push_back(a);
  }
  return demands;
}

bool SameLength(double a, double b, double tolerance) { return std::fabs(a - b) <= tolerance; }
bool SameStrengthValue(double a, double b) {
  return std::fabs(a - b) <= SameStrength * std::max({std::fabs(a), std::fabs(b), 1.0});
}

bool SameDemands(const std::vector<TDecidedDemand>& a, const std::vector<TDecidedDemand>& b) {
  if (a.size() != b.size()) return false;
  const auto near = [](double x, double y) { return std::fabs(x - y) <= SameArea; };
  for (std::size_t s = 0; s < a.size(); ++s) {
    for (std::size_t f = 0; f < 2; ++f) {
      for (std::size_t t = 0; t < 3; ++t) {
        if (!near(a[s].Thirds[f][t], b[s].Thirds[f][t])) return false;
      }
      if (!near(a[s].Start[f], b[s].Start[f]) || !near(a[s].End[f], b[s].End[f]) ||
          !near(a[s].Axis2[f], b[s].Axis2[f]))
        return false;
    }
    // The stirrups' shear steel, where both kept it: within a thousandth.
    if (a[s].Stirrups && b[s].Stirrups) {
      for (std::size_t t = 0; t < 3; ++t) {
        const double x = (*a[s].Stirrups)[t], y = (*b[s].Stirrups)[t];
        if (std::fabs(x - y) > SameStirrupShare * std::max(std::fabs(x), std::fabs(y))) return false;
      }
    }
  }
  return true;
}

// What changed between what the member was arranged from and the model as it stands, one phrase
// each.
std::vector<std::string> Changes(const TDecisionInputs& then, const TDecisionInputs& now, double tolerance, bool beam) {
  std::vector<std::string> changed;
  if (then.Spans.size() != now.Spans.size()) {
    changed.push_back(GetText(DrawingText::ChangedSpans));
  } else {
    for (std::size_t j = 0; j < now.Spans.size(); ++j) {
      const TDecisionInputs::Span& a = then.Spans[j];
      const TDecisionInputs::Span& b = now.Spans[j];
      const std::string span = std::to_string(j + 1);
      if (!SameLength(a.B, b.B, tolerance) || !SameLength(a.H, b.H, tolerance)) {
        changed.push_back(FormatText(beam ? DrawingText::ChangedSection : DrawingText::ChangedSegmentSection,
                                     {span, SavedLengthText(b.B), SavedLengthText(b.H), SavedLengthText(a.B), SavedLengthText(a.H)}));
      }
      if (!SameLength(a.Length, b.Length, tolerance)) {
        changed.push_back(FormatText(beam ? DrawingText::ChangedLength : DrawingText::ChangedSegmentLength,
                                     {span, SavedLengthText(b.Length), SavedLengthText(a.Length)}));
      }
    }
  }
  if (then.Supports.size() != now.Supports.size()) {
    changed.push_back(GetText(DrawingText::ChangedSpans));
  } else {
    for (std::size_t k = 0; k < now.Supports.size(); ++k) {
      const TDecisionInputs::Support& a = then.Supports[k];
      const TDecisionInputs::Support& b = now.Supports[k];
      const std::string support = std::to_string(k + 1);
      // Whether the model holds it there is named by SupportsSinceAssignment, with its joint.
      if (a.Held != b.Held) continue;
      if (!SameLength(a.Width, b.Width, tolerance) || !SameLength(a.Axis, b.Axis, tolerance)) {
        changed.push_back(
            FormatText(DrawingText::ChangedSupport, {support, SavedLengthText(b.Width), SavedLengthText(b.Axis), SavedLengthText(a.Width), SavedLengthText(a.Axis)}));
      }
    }
  }
  // The settings by name: one gone, one come, or one whose strengths or covers changed.
  for (const TDecidedMaterials& b : now.Materials) {
    const auto a = std::find_if(then.Materials.begin(), then.Materials.end(),
                                [&b](const TDecidedMaterials& m) { return m.Name == b.Name; });
    const std::string name = Tcvn3ToUtf8(b.Name);
    if (a == then.Materials.end()) {
      changed.push_back(FormatText(DrawingText::ChangedSettingNew, {name}));
      continue;
    }
    if (!SameStrengthValue(a->Rb, b.Rb) || !SameStrengthValue(a->Rbt, b.Rbt) || !SameStrengthValue(a->Rs, b.Rs) ||
        !SameStrengthValue(a->StirrupRs, b.StirrupRs) || !SameStrengthValue(a->Rsw, b.Rsw)) {
      changed.push_back(FormatText(DrawingText::ChangedMaterials, {name}));
    }
    if (!SameLength(a->Cover, b.Cover, tolerance) || !SameLength(a->Cover2, b.Cover2, tolerance)) {
      changed.push_back(FormatText(DrawingText::ChangedCovers,
                                   {name, SavedLengthText(b.Cover), SavedLengthText(b.Cover2), SavedLengthText(a->Cover), SavedLengthText(a->Cover2)}));
    }
    // The bars the setting allows and its stirrups, where the record kept them.
    const bool kept = a->Stirrup > 0 || a->SmallestBar > 0 || a->LargestBar > 0;
    if (kept && (a->SmallestBar != b.SmallestBar || a->LargestBar != b.LargestBar)) {
      changed.push_back(FormatText(DrawingText::ChangedBarRange,
                                   {name, std::to_string(b.SmallestBar), std::to_string(b.LargestBar),
                                    std::to_string(a->SmallestBar), std::to_string(a->LargestBar)}));
    }
    if (kept && a->Stirrup != b.Stirrup) {
      changed.push_back(
          FormatText(DrawingText::ChangedStirrups, {name, std::to_string(b.Stirrup), std::to_string(a->Stirrup)}));
    }
    // The legs: the drawings give two, and Arrange lays more closely for more. A record kept
    // before the legs were was laid as if all of them were drawn: more than two are named.
    if (a->Legs > 0 ? a->Legs != b.Legs : b.Legs > DrawnStirrupLegs) {
      changed.push_back(a->Legs > 0 ? FormatText(DrawingText::ChangedLegs, {name, std::to_string(b.Legs), std::to_string(a->Legs)})
                                    : FormatText(DrawingText::LegsNotLaid, {name, std::to_string(b.Legs)}));
    }
  }
  for (const TDecidedMaterials& a : then.Materials) {
    const bool kept = std::any_of(now.Materials.begin(), now.Materials.end(),
                                  [&a](const TDecidedMaterials& m) { return m.Name == a.Name; });
    if (!kept) changed.push_back(FormatText(DrawingText::ChangedSettingGone, {Tcvn3ToUtf8(a.Name)}));
  }
  return changed;
}

// The model's number of a column's joint k (from 1; the joint under segment k, the last one at the
// top of the last segment), as every other message names joints; k itself where the model no longer
// holds the member.
int ColumnJointNumber(const Model& model, const TDetailingMember& column, int k) {
  const int spans = std::clamp<int>(column.SpanCount, 0, MaxDetailingSpans);
  if (k < 1 || k > spans + 1) return k;
  const bool top = k == spans + 1;
  const TDetailingSpan& segment = column.Spans[static_cast<std::size_t>(top ? spans - 1 : k - 1)];
  if (segment.MemberCount < 1) return k;
  const std::size_t at = top ? static_cast<std::size_t>(std::min<int>(segment.MemberCount, static_cast<int>(segment.SpanMembers.size())) - 1) : 0;
  const int index = FindMemberIndex(model, segment.SpanMembers[at]);
  if (index < 0) return k;
  const TGraphLine& member = model.Members[static_cast<std::size_t>(index)];
  const int i = FindNodeIndex(model, member.NodeI), j = FindNodeIndex(model, member.NodeJ);
  if (i < 0 || j < 0) return k;
  const bool iLower = model.Nodes[static_cast<std::size_t>(i)].Z <= model.Nodes[static_cast<std::size_t>(j)].Z;
  return top == iLower ? member.NodeJ : member.NodeI;
}

// What changed of the beams meeting a column at its joints, which its stance at the head and its
// anchorage there were decided from: one phrase for the first joint whose beams differ, named by
// the model's joint number.
std::vector<std::string> JointBeamChanges(const Model& model, const TDetailingMember& column, const ColumnStance& then,
                                          const ColumnStance& now, double tolerance) {
  if (then.joints.size() != now.joints.size()) return {GetText(DrawingText::ChangedSpans)};
  for (std::size_t k = 0; k < now.joints.size(); ++k) {
    const ColumnJointBeams& a = then.joints[k];
    const ColumnJointBeams& b = now.joints[k];
    const std::pair<double, double> sides[3][2] = {{{a.leftDepth, a.leftWidth}, {b.leftDepth, b.leftWidth}},
                                                   {{a.rightDepth, a.rightWidth}, {b.rightDepth, b.rightWidth}},
                                                   {{a.acrossDepth, a.acrossWidth}, {b.acrossDepth, b.acrossWidth}}};
    for (const auto& [was, is] : sides) {
      if (SameLength(was.first, is.first, tolerance) && SameLength(was.second, is.second, tolerance)) continue;
      const auto beam = [](const std::pair<double, double>& side) {
        return side.first > 0.0 ? SavedLengthText(side.second) + " x " + SavedLengthText(side.first) : std::string("-");
      };
      return {FormatText(DrawingText::ChangedJointBeams,
                         {std::to_string(ColumnJointNumber(model, column, static_cast<int>(k) + 1)), beam(is), beam(was)})};
    }
  }
  return {};
}

// The first span (segment) of `member` drawn at another section than the frame gives it now, and
// than it was arranged at (`then`; an edit in the detailing editor): the line naming it; empty when
// none is. A span drawn as arranged whose frame section changed since is named as a change.
std::string DrawnApartLine(const TDetailingMember& member, const TDecisionInputs& then, const TDecisionInputs& now,
                           double tolerance) {
  for (std::size_t j = 0; j < now.Spans.size() && j < static_cast<std::size_t>(MaxDetailingSpans); ++j) {
    const TDetailingSpan& drawn = member.Spans[j];
    const TDecisionInputs::Span& frame = now.Spans[j];
    if (SameLength(drawn.SectionB, frame.B, tolerance) && SameLength(drawn.SectionH, frame.H, tolerance)) continue;
    if (j < then.Spans.size() && SameLength(drawn.SectionB, then.Spans[j].B, tolerance) &&
        SameLength(drawn.SectionH, then.Spans[j].H, tolerance))
      continue;
    return FormatText(member.Kind == 1 ? DrawingText::SpanDrawnApart : DrawingText::SegmentDrawnApart,
                      {Tcvn3ToUtf8(member.Name.view()), std::to_string(j + 1), SavedLengthText(drawn.SectionB),
                       SavedLengthText(drawn.SectionH), SavedLengthText(frame.B), SavedLengthText(frame.H)});
  }
  return {};
}

}  // namespace

std::vector<bool> DetailedModelMembers(const Model& model) {
  std::vector<bool> wanted(static_cast<std::size_t>(ResultNumberLimit) + 1, false);
  for (int i = 1; i <= model.DetailingMembers.Count(); ++i) {
    const TDetailingMember& member = model.DetailingMembers[i];
    for (int s = 0; s < member.SpanCount && s < MaxDetailingSpans; ++s) {
      const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
      for (int k = 0; k < span.MemberCount && k < MaxSpanMembers; ++k) {
        const int number = span.SpanMembers[static_cast<std::size_t>(k)];
        if (number >= 0 && number < static_cast<int>(wanted.size())) wanted[static_cast<std::size_t>(number)] = true;
      }
    }
  }
  return wanted;
}

namespace {

// What `member` is arranged from, its sections and supports as `now` holds them, with what the
// design results ask of its spans (DemandsOn).
TDecisionInputs InputsOf(const JointMembers& index, const TDetailingMember& member, const TDetailingMember& now,
                         std::vector<TDecidedDemand> demands) {
  TDecisionInputs inputs;
  const int spans = std::min<int>(now.SpanCount, MaxDetailingSpans);
  for (int j = 0; j < spans; ++j) {
    const TDetailingSpan& span = now.Spans[static_cast<std::size_t>(j)];
    double length = 0.0;
    std::vector<int> members;
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      members.push_back(span.SpanMembers[static_cast<std::size_t>(m)]);
      length += MemberLength(index, members.back());
    }
    inputs.Spans.push_back({span.SectionB, span.SectionH, length, std::move(members)});
  }
  const int supports = std::min<int>(now.SupportCount, MaxDetailingSupports);
  for (int k = 0; k < supports; ++k) {
    const TDetailingSupport& support = now.Supports[static_cast<std::size_t>(k)];
    inputs.Supports.push_back({support.Width, support.AxisPosition, HeldAt(index, member, support.Node)});
  }
  inputs.Materials = MemberMaterials(index, member);
  inputs.Demands = std::move(demands);
  return inputs;
}

}  // namespace

TDecisionInputs ArrangedFrom(const Model& model, const TDetailingMember& member, const DesignResultIndex& results) {
  return ArrangedFrom(JointMembers(model), member, results);
}

TDecisionInputs ArrangedFrom(const JointMembers& index, const TDetailingMember& member, const DesignResultIndex& results) {
  // One copy serves both: the demands are worked out on it as the member stands (they leave its
  // sections and supports as they are), then its sections and supports are taken from the model.
  TDetailingMember now = member;
  std::vector<TDecidedDemand> demands = DemandsOn(index, now, results);
  std::vector<int> notOne;
  RefreshSections(index, now, notOne);
  RefreshSupports(index, now);
  return InputsOf(index, member, now, std::move(demands));
}

TDecisionInputs ArrangedFromRefreshed(const Model& model, const TDetailingMember& member,
                                      const DesignResultIndex& results) {
  return ArrangedFromRefreshed(JointMembers(model), member, results);
}

TDecisionInputs ArrangedFromRefreshed(const JointMembers& index, const TDetailingMember& member,
                                      const DesignResultIndex& results) {
  TDetailingMember scratch = member;
  std::vector<TDecidedDemand> demands = DemandsOn(index, scratch, results);
  return InputsOf(index, member, member, std::move(demands));
}

std::vector<std::string> SpanMemberChanges(const TDetailingMember& member, const TDecisionInputs& then) {
  std::vector<std::string> changed;
  const auto list = [](const std::vector<int>& members) {
    std::string text;
    for (const int m : members) text += (text.empty() ? "" : ", ") + std::to_string(m);
    return text.empty() ? std::string("-") : text;
  };
  const std::size_t spans = static_cast<std::size_t>(std::clamp<int>(member.SpanCount, 0, MaxDetailingSpans));
  for (std::size_t j = 0; j < std::max(spans, then.Spans.size()); ++j) {
    std::vector<int> now;
    if (j < spans) {
      const TDetailingSpan& span = member.Spans[j];
      for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m)
        now.push_back(span.SpanMembers[static_cast<std::size_t>(m)]);
    }
    // A span whose decision kept no members (an earlier version's) is not compared.
    const bool kept = j >= then.Spans.size() || !then.Spans[j].Members.empty();
    const std::vector<int> was = j < then.Spans.size() ? then.Spans[j].Members : std::vector<int>{};
    if (!kept || now == was) continue;
    const int text = member.Kind == 1 ? DrawingText::ChangedSpanMembers : DrawingText::ChangedSegmentMembers;
    changed.push_back(FormatText(text, {std::to_string(j + 1), list(now), list(was)}));
  }
  return changed;
}

std::vector<std::string> SupportsSinceAssignment(const Model& model, const TDetailingMember& member,
                                                 const TDecisionInputs* then) {
  return SupportsSinceAssignment(JointMembers(model), member, then);
}

std::vector<std::string> SupportsSinceAssignment(const JointMembers& index, const TDetailingMember& member,
                                                 const TDecisionInputs* then) {
  const Model& model = index.model();
  const std::string name = Tcvn3ToUtf8(member.Name.view());
  const std::string spanWord = GetText(member.Kind == 1 ? DrawingText::SpanWord : DrawingText::SegmentWord);
  const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
  const int supports = std::min<int>(member.SupportCount, MaxDetailingSupports);
  const auto supportNode = [&member](int k) { return static_cast<int>(member.Supports[static_cast<std::size_t>(k - 1)].Node); };
  // Every joint inside each span (its members' joints but its two supports') the model now holds
  // it at, with what holds it.
  struct Inside {
    int span = 0, joint = 0, holder = 0;
    bool moved = false;  // named as where a support of the span's ends now stands
  };
  std::vector<Inside> inside;
  for (int j = 1; j <= spans; ++j) {
    // A span without both its supports in the model has no inside to tell.
    if (j + 1 > supports || index.Joint(supportNode(j)) == nullptr || index.Joint(supportNode(j + 1)) == nullptr)
      continue;
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j - 1)];
    std::vector<int> joints;
    std::optional<std::pair<TPoint3, TPoint3>> along;  // the line, through a member of the span
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      const int listed = index.MemberIndex(span.SpanMembers[static_cast<std::size_t>(m)]);
      if (listed < 0) continue;
      const TGraphLine& line = model.Members[static_cast<std::size_t>(listed)];
      const TGraphNode* i = index.Joint(line.NodeI);
      const TGraphNode* jEnd = index.Joint(line.NodeJ);
      if (i == nullptr || jEnd == nullptr) continue;
      if (!along && !SupportPointsCoincide(SupportJointPoint(*i), SupportJointPoint(*jEnd))) {
        along.emplace(SupportJointPoint(*i), SupportJointPoint(*jEnd));
      }
      for (const int node : {line.NodeI, line.NodeJ}) {
        if (node == supportNode(j) || node == supportNode(j + 1)) continue;
        if (std::find(joints.begin(), joints.end(), node) == joints.end()) joints.push_back(node);
      }
    }
    if (!along) continue;
    std::sort(joints.begin(), joints.end());
    for (const int node : joints) {
      if (const std::optional<int> holder = InnerHolderAt(index, member, node, along->first, along->second)) {
        inside.push_back({j, node, *holder});
      }
    }
  }
  // Each support against what held it at Arrange, where the record says; else against what the
  // assignment found there: a member crossing it gave it its width, which stays with it until a
  // member crosses it again (RefreshSupports), so a support the model no longer holds is told
  // on the first Arrange as on any later one. A support the assignment gave no width (a
  // restraint at a free end, or one made by hand) is told only against the record.
  std::vector<std::string> lines;
  for (int k = 1; k <= supports; ++k) {
    const TDetailingSupport& support = member.Supports[static_cast<std::size_t>(k - 1)];
    // A joint the model no longer has took the span's members with it: named as such elsewhere.
    if (index.Joint(support.Node) == nullptr) continue;
    const bool recorded = then != nullptr && k <= static_cast<int>(then->Supports.size());
    const bool wasHeld = recorded ? then->Supports[static_cast<std::size_t>(k - 1)].Held
                                  : support.SupportKind != 0 && support.Width > 0.0;
    // Against the assignment, held as it finds a support: a member leaving the line there, its
    // own next span's where the line bends (a gable's ridge) as well.
    const auto crossed = [&] {
      const std::optional<SupportAcross> across = SupportAcrossNow(index, member, k);
      return across && across->crossed;
    };
    const bool held = HeldAt(index, member, support.Node) || (!recorded && wasHeld && crossed());
    const int next = std::clamp(k == 1 ? 1 : k - 1, 1, std::max(spans, 1));
    if (held && !wasHeld && recorded) {
      const std::optional<int> holder = HolderAt(index, member, support.Node);
      // A support the assignment found under a column standing on the beam alone, held now.
      if (*holder > 0 && ColumnStandingAt(index, member, support.Node) > 0) {
        lines.push_back(FormatText(DrawingText::HeldNowUnderColumn,
                                   {name, std::to_string(*holder), std::to_string(k), std::to_string(support.Node),
                                    spanWord, std::to_string(next)}));
        continue;
      }
      lines.push_back(*holder > 0 ? FormatText(DrawingText::HeldByMemberAt,
                                               {name, std::to_string(*holder), std::to_string(support.Node), spanWord,
                                                std::to_string(next)})
                                  : FormatText(DrawingText::SupportAddedAt,
                                               {name, std::to_string(support.Node), spanWord, std::to_string(next)}));
    }
    if (held || !wasHeld) continue;
    // Where a joint inside a span beside it is now held, the support moved there.
    const auto to = std::find_if(inside.begin(), inside.end(), [k](const Inside& in) {
      return !in.moved && (in.span == k - 1 || in.span == k);
    });
    if (to != inside.end()) {
      to->moved = true;
      lines.push_back(FormatText(DrawingText::SupportMoved, {name, std::to_string(k), std::to_string(support.Node),
                                                             std::to_string(to->joint), spanWord,
                                                             std::to_string(to->span)}));
    } else {
      lines.push_back(FormatText(DrawingText::SupportRemoved,
                                 {name, std::to_string(k), std::to_string(support.Node), spanWord, std::to_string(next)}));
    }
  }
  for (const Inside& in : inside) {
    if (in.moved) continue;
    lines.push_back(in.holder > 0 ? FormatText(DrawingText::HeldByMemberAt,
                                               {name, std::to_string(in.holder), std::to_string(in.joint), spanWord,
                                                std::to_string(in.span)})
                                  : FormatText(DrawingText::SupportAddedAt,
                                               {name, std::to_string(in.joint), spanWord, std::to_string(in.span)}));
  }
  return lines;
}

std::vector<std::string> AssignedGeometryLines(const Model& model, const TDetailingMember& member) {
  return AssignedGeometryLines(JointMembers(model), member);
}

std::vector<std::string> AssignedGeometryLines(const JointMembers& index, const TDetailingMember& member) {
  const Model& model = index.model();
  std::vector<std::string> lines;
  const std::string name = Tcvn3ToUtf8(member.Name.view());
  const std::string spanWord = GetText(member.Kind == 1 ? DrawingText::SpanWord : DrawingText::SegmentWord);
  std::string moved;
  for (const GeometryMove& move : GeometrySinceAssignment(index, member, StructuralLineTolerance(model.LengthFactor))) {
    const std::string span = std::to_string(move.span);
    std::string phrase;
    switch (move.kind) {
      case GeometryMove::Kind::End:
        phrase = FormatText(DrawingText::MovedEnd, {span, std::to_string(move.joint), SavedLengthText(move.now)});
        break;
      case GeometryMove::Kind::Length:
        phrase = FormatText(DrawingText::MovedLength, {spanWord, span, SavedLengthText(move.now), SavedLengthText(move.then)});
        break;
      case GeometryMove::Kind::Level:
        phrase = FormatText(DrawingText::MovedLevel, {spanWord, span, SavedLengthText(move.now), SavedLengthText(move.then)});
        break;
      case GeometryMove::Kind::OffLine:
        phrase = FormatText(DrawingText::MovedOffLine, {std::to_string(move.joint), spanWord, span, SavedLengthText(move.now)});
        break;
    }
    moved += (moved.empty() ? "" : "; ") + phrase;
  }
  if (!moved.empty()) lines.push_back(FormatText(DrawingText::GeometryMoved, {name, moved}));
  // Each span whose members the model now gives sections of different sizes.
  const std::vector<int> notOne = SpansNotOfOneSection(index, member);
  const auto size = [](double b, double h) { return SavedLengthText(b) + " x " + SavedLengthText(h); };
  for (const int j : notOne) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j - 1)];
    std::string members;
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      const int number = span.SpanMembers[static_cast<std::size_t>(m)];
      const int listed = index.MemberIndex(number);
      if (listed < 0) continue;
      const TTDThanh* section = SectionNamed(model, model.Members[static_cast<std::size_t>(listed)].SectionName);
      if (section == nullptr) continue;
      const auto [b, h] = SpanSectionSize(section);
      members += (members.empty() ? "" : ", ") + FormatText(DrawingText::MemberSized, {std::to_string(number), size(b, h)});
    }
    lines.push_back(FormatText(DrawingText::SectionsNotOneNow,
                               {name, spanWord, std::to_string(j), members, size(span.SectionB, span.SectionH)}));
  }
  return lines;
}

std::string ResultsOfOtherSettingsLine(const Model& model, const TDetailingMember& member,
                                       const std::optional<std::vector<TDecidedMaterials>>& computed) {
  if (!computed) return {};
  return ResultsOfOtherSettingsLine(JointMembers(model), member, computed);
}

std::string ResultsOfOtherSettingsLine(const JointMembers& index, const TDetailingMember& member,
                                       const std::optional<std::vector<TDecidedMaterials>>& computed) {
  if (!computed) return {};
  const Model& model = index.model();
  const double tolerance = StructuralLineTolerance(model.LengthFactor);
  std::string what;
  const auto add = [&what](const std::string& phrase) { what += (what.empty() ? "" : "; ") + phrase; };
  for (const TDecidedMaterials& now : MemberMaterials(index, member)) {
    const std::string name = Tcvn3ToUtf8(now.Name);
    const auto then = std::find_if(computed->begin(), computed->end(),
                                   [&now](const TDecidedMaterials& m) { return m.Name == now.Name; });
    if (then == computed->end()) {
      add(FormatText(DrawingText::SettingNotInResults, {name}));
      continue;
    }
    const struct {
      const char* value;
      double now, then;
      bool length;
    } values[] = {  // named as the libraries and the model file's setting line name them
        {"Rb", now.Rb, then->Rb, false},
        {"Rbt", now.Rbt, then->Rbt, false},
        {"Rs CT", now.Rs, then->Rs, false},
        {"Rs CD", now.StirrupRs, then->StirrupRs, false},
        {"Rsw CD", now.Rsw, then->Rsw, false},
        {"ABV", now.Cover, then->Cover, true},
        {"ABV'", now.Cover2, then->Cover2, true},
        {"CD (mm)", static_cast<double>(now.Stirrup), static_cast<double>(then->Stirrup), false},
        {"CD legs", static_cast<double>(now.Legs), static_cast<double>(then->Legs), false}};
    for (const auto& v : values) {
      if (v.length ? SameLength(v.now, v.then, tolerance) : SameStrengthValue(v.now, v.then)) continue;
      // A strength the libraries as loaded lack (0) cannot be told: the analysis read its own.
      if (!v.length && (v.now == 0.0 || v.then == 0.0)) continue;
      add(FormatText(DrawingText::SettingValueInResults, {v.value, name, v.length ? SavedLengthText(v.now) : RealText(v.now),
                                                                v.length ? SavedLengthText(v.then) : RealText(v.then)}));
    }
  }
  if (what.empty()) return {};
  return FormatText(DrawingText::ResultsOfOtherSettings, {Tcvn3ToUtf8(member.Name.view()), what});
}

void KeepArrangedFrom(TDetailingMember& member, const std::optional<TDecisionInputs>& before) {
  if (member.Decisions || !before || member.Arranged != MemberNotArranged) return;
  TDrawingDecisions kept;
  kept.MemberDigest = 0;
  kept.Inputs = before;
  member.Decisions = std::move(kept);
}

std::string DecisionsMisfitLine(const Model& model, int n) {
  const TDetailingMember& member = model.DetailingMembers[n];
  if (!member.Decisions) return {};
  const double unitsPerMetre = model.LengthFactor > 0 ? static_cast<double>(model.LengthFactor) : 1.0;
  const std::optional<DecisionMisfit> misfit = DecisionMisfitOf(member, *member.Decisions, unitsPerMetre);
  if (!misfit) return {};
  return FormatText(DrawingText::LeftOutMisfit,
                    {Tcvn3ToUtf8(member.Name.view()), misfit->key, DecisionMisfitText(*misfit, member, n)});
}

std::vector<SinceArrange> CompareWithModel(const Model& model, double stockLength) {
  const auto& members = model.DetailingMembers;
  std::vector<SinceArrange> compared(static_cast<std::size_t>(members.Count()));
  const double tolerance = StructuralLineTolerance(model.LengthFactor);
  std::optional<DesignResultIndex> results;
  std::optional<StanceIndex> stances;
  const std::optional<std::vector<TDecidedMaterials>> computed = ResultSetDesigns(model.ModelBaseName);
  const JointMembers index(model);
  for (int n = 1; n <= members.Count(); ++n) {
    const TDetailingMember& member = members[n];
    const LeftOut why = WhyLeftOut(member);
    if (why == LeftOut::NotArranged) {
      // Left out by Arrange for what holds it: named again, as Arrange named it.
      const TDecisionInputs* kept = member.Decisions && member.Decisions->Inputs ? &*member.Decisions->Inputs : nullptr;
      std::vector<std::string>& apart = compared[static_cast<std::size_t>(n - 1)].apart;
      apart = AssignedGeometryLines(index, member);
      for (std::string& line : SupportsSinceAssignment(index, member, kept)) apart.push_back(std::move(line));
    }
    if (why != LeftOut::No) continue;
    SinceArrange& since = compared[static_cast<std::size_t>(n - 1)];
    const TDrawingDecisions& decided = *member.Decisions;
    since.misfit = DecisionsMisfitLine(model, n);
    if (!since.misfit.empty()) continue;
    // A geometry the model no longer has is never drawn, whatever else changed: it is to be
    // assigned again, and that alone is named.
    since.apart = AssignedGeometryLines(index, member);
    if (!since.apart.empty()) continue;
    since.otherSettings = ResultsOfOtherSettingsLine(index, member, computed);
    if (!decided.Inputs) {
      since.notCompared = true;
      continue;
    }
    if (!results) {
      results = DesignResultIndex::Read(DesignResultFileName(model.ModelBaseName),
                                        static_cast<int>(model.Members.size()), DetailedModelMembers(model));
    }
    const TDecisionInputs now = ArrangedFrom(index, member, *results);
    since.changed = SpanMemberChanges(member, *decided.Inputs);
    for (std::string& change : Changes(*decided.Inputs, now, tolerance, member.Kind == 1))
      since.changed.push_back(std::move(change));
    if (std::string line = DrawnApartLine(member, *decided.Inputs, now, tolerance); !line.empty()) since.apart.push_back(std::move(line));
    for (std::string& line : SupportsSinceAssignment(index, member, &*decided.Inputs)) since.apart.push_back(std::move(line));
    if (member.Kind != 1 && !decided.Stance.joints.empty()) {
      if (!stances) stances.emplace(model);
      for (std::string& change : JointBeamChanges(model, member, decided.Stance, StanceOf(model, member, *stances), tolerance)) {
        since.changed.push_back(std::move(change));
      }
    }
    if (decided.Complete && std::fabs(decided.StockLength - stockLength) > 1e-9) {
      since.changed.push_back(
          FormatText(DrawingText::ChangedStock, {FixedText(stockLength, 2), FixedText(decided.StockLength, 2)}));
    }
    if (!since.changed.empty()) continue;
    const std::vector<TDecidedDemand>& then = decided.Inputs->Demands;
    if (now.Demands.empty() || then.empty()) {
      since.resultsUnread = !then.empty();
      continue;
    }
    if (SameDemands(then, now.Demands)) continue;
    since.resultsChanged = true;
    if (then.size() != now.Demands.size()) {
      since.changed.push_back(GetText(DrawingText::ChangedSpans));
      continue;
    }
    // Checked as Arrange checks its bars (MemberSteelCheck.h): what falls short now leaves it out.
    for (const ArrangementNote& note : CheckMemberSteel(model, member, *results).notes) {
      if (NotesLeaveSteelShort({note})) since.shortNow.push_back(note);
    }
  }
  return compared;
}

std::vector<std::string> SinceArrangeRemarks(const Model& model, const std::vector<SinceArrange>& compared) {
  std::vector<std::string> lines;
  std::string notCompared, unread;
  const auto& members = model.DetailingMembers;
  for (int n = 1; n <= members.Count() && n <= static_cast<int>(compared.size()); ++n) {
    const SinceArrange& since = compared[static_cast<std::size_t>(n - 1)];
    const std::string name = Tcvn3ToUtf8(members[n].Name.str());
    if (since.resultsChanged && !since.LeavesOut()) lines.push_back(FormatText(DrawingText::ResultsChangedDrawn, {name}));
    if (since.notCompared) notCompared += (notCompared.empty() ? "" : ", ") + name;
    if (since.resultsUnread) unread += (unread.empty() ? "" : ", ") + name;
  }
  if (!notCompared.empty()) lines.push_back(FormatText(DrawingText::InputsNotCompared, {notCompared}));
  if (!unread.empty()) lines.push_back(FormatText(DrawingText::ResultsNotRead, {unread}));
  return lines;
}

}  // namespace quorvat
