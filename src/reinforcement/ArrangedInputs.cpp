// What a detailing member was arranged from, and the model as it stands compared with it.
#include "reinforcement/ArrangedInputs.h"

#include <algorithm>
#include <cmath>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/ResultFiles.h"
#include "core/SectionAlong.h"
#include "core/StructuralLine.h"
#include "core/Tcvn3.h"
#include "reinforcement/ArrangementCheck.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/MemberMaterials.h"
#include "reinforcement/MemberSteelCheck.h"
#include "reinforcement/SupportRefresh.h"

namespace quorvat {

namespace {

// Areas (cm²) closer than this are the same: the messages show two decimals.
constexpr double SameArea = 0.005;
// Strengths that differ by less than this part of the larger are the same.
constexpr double SameStrength = 1e-6;

// The length of a model member from its joints; 0 where the model does not know them.
double MemberLength(const Model& model, int number) {
  const int index = FindMemberIndex(model, number);
  if (index < 0) return 0.0;
  const TGraphLine& line = model.Members[static_cast<std::size_t>(index)];
  const int i = FindNodeIndex(model, line.NodeI), j = FindNodeIndex(model, line.NodeJ);
  if (i < 0 || j < 0) return 0.0;
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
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

// Whether the model holds the member at the joint of support `node`: a restraint there, or a
// model member other than the detailing member's own that ends there.
bool HeldAt(const Model& model, const TDetailingMember& member, int node) {
  const TGraphNode* joint = SupportJoint(model, node);
  if (joint == nullptr) return false;
  if (joint->Restraint != 0) return true;
  for (const TGraphLine& line : model.Members) {
    if ((line.NodeI == node || line.NodeJ == node) && !InSpans(member, line.Number)) return true;
  }
  return false;
}

std::vector<TDecidedDemand> DemandsOf(const Model& model, const TDetailingMember& member,
                                      const DesignResultIndex& results) {
  if (!results.Opened()) return {};
  TDetailingMember copy = member;
  ArrangementWork work(model, results, ModelLengthUnit(model));
  StartMemberArrangement(copy, work);
  const int spans = std::min<int>(copy.SpanCount, MaxDetailingSpans);
  for (int s = 1; s <= spans; ++s) {
    if (!PrepareSpan(copy, s, work, member.Kind == 1)) return {};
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
  }
  return true;
}

std::string Size(double value) { return FixedText(value, 3); }

// What changed between what the member was arranged from and the model as it stands, one phrase
// each.
std::vector<std::string> Changes(const TDecisionInputs& then, const TDecisionInputs& now, double tolerance) {
  std::vector<std::string> changed;
  if (then.Spans.size() != now.Spans.size()) {
    changed.push_back(GetText(DrawingText::ChangedSpans));
  } else {
    for (std::size_t j = 0; j < now.Spans.size(); ++j) {
      const TDecisionInputs::Span& a = then.Spans[j];
      const TDecisionInputs::Span& b = now.Spans[j];
      const std::string span = std::to_string(j + 1);
      if (!SameLength(a.B, b.B, tolerance) || !SameLength(a.H, b.H, tolerance)) {
        changed.push_back(FormatText(DrawingText::ChangedSection, {span, Size(b.B), Size(b.H), Size(a.B), Size(a.H)}));
      }
      if (!SameLength(a.Length, b.Length, tolerance)) {
        changed.push_back(FormatText(DrawingText::ChangedLength, {span, Size(b.Length), Size(a.Length)}));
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
      if (a.Held != b.Held) {
        changed.push_back(FormatText(b.Held ? DrawingText::ChangedSupportAdded : DrawingText::ChangedSupportGone,
                                     {support}));
      } else if (!SameLength(a.Width, b.Width, tolerance) || !SameLength(a.Axis, b.Axis, tolerance)) {
        changed.push_back(
            FormatText(DrawingText::ChangedSupport, {support, Size(b.Width), Size(b.Axis), Size(a.Width), Size(a.Axis)}));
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
                                   {name, Size(b.Cover), Size(b.Cover2), Size(a->Cover), Size(a->Cover2)}));
    }
  }
  for (const TDecidedMaterials& a : then.Materials) {
    const bool kept = std::any_of(now.Materials.begin(), now.Materials.end(),
                                  [&a](const TDecidedMaterials& m) { return m.Name == a.Name; });
    if (!kept) changed.push_back(FormatText(DrawingText::ChangedSettingGone, {Tcvn3ToUtf8(a.Name)}));
  }
  return changed;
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

TDecisionInputs ArrangedFrom(const Model& model, const TDetailingMember& member, const DesignResultIndex& results) {
  TDecisionInputs inputs;
  TDetailingMember now = member;
  std::vector<int> notOne;
  RefreshSections(model, now, notOne);
  RefreshSupports(model, now);
  const int spans = std::min<int>(now.SpanCount, MaxDetailingSpans);
  for (int j = 0; j < spans; ++j) {
    const TDetailingSpan& span = now.Spans[static_cast<std::size_t>(j)];
    double length = 0.0;
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      length += MemberLength(model, span.SpanMembers[static_cast<std::size_t>(m)]);
    }
    inputs.Spans.push_back({span.SectionB, span.SectionH, length});
  }
  const int supports = std::min<int>(now.SupportCount, MaxDetailingSupports);
  for (int k = 0; k < supports; ++k) {
    const TDetailingSupport& support = now.Supports[static_cast<std::size_t>(k)];
    inputs.Supports.push_back({support.Width, support.AxisPosition, HeldAt(model, member, support.Node)});
  }
  inputs.Materials = DesignValuesOf(model, member).materials;
  inputs.Demands = DemandsOf(model, member, results);
  return inputs;
}

std::vector<SinceArrange> CompareWithModel(const Model& model, double stockLength) {
  const auto& members = model.DetailingMembers;
  std::vector<SinceArrange> compared(static_cast<std::size_t>(members.Count()));
  const double tolerance = StructuralLineTolerance(model.LengthFactor);
  std::optional<DesignResultIndex> results;
  for (int n = 1; n <= members.Count(); ++n) {
    const TDetailingMember& member = members[n];
    if (WhyLeftOut(member) != LeftOut::No) continue;
    SinceArrange& since = compared[static_cast<std::size_t>(n - 1)];
    const TDrawingDecisions& decided = *member.Decisions;
    if (!decided.Inputs) {
      since.notCompared = true;
      continue;
    }
    if (!results) {
      results = DesignResultIndex::Read(DesignResultFileName(model.ModelBaseName),
                                        static_cast<int>(model.Members.size()), DetailedModelMembers(model));
    }
    const TDecisionInputs now = ArrangedFrom(model, member, *results);
    since.changed = Changes(*decided.Inputs, now, tolerance);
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
