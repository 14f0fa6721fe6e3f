// The materials a detailing member was designed with, as the material libraries hold them.
#include "reinforcement/MemberMaterials.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/DesignSettingValues.h"
#include "core/MaterialLibrary.h"
#include "solver/Bs8110Design.h"
#include "solver/ConcreteDesign.h"

namespace quorvat {

namespace {

// The design settings of the members of `member`'s spans, each model member found by `listed`
// (its index into `Members`, -1 for none).
template <typename Listed>
std::vector<const TTKeBT*> DesignsOfSpans(const Model& model, const TDetailingMember& member, const Listed& listed) {
  // Holds pointers into model.ConcreteDesigns, so they stay valid only while that vector is not
  // resized. Each design appears once, in the order its first span member is met.
  std::vector<const TTKeBT*> designs;
  // Spans count from 1. The loop stops at SpanCount or MaxDetailingSpans, whichever is smaller, as
  // does the member loop at MaxSpanMembers, so a count beyond the arrays is never read past.
  for (int j = 1; j <= member.SpanCount && j <= MaxDetailingSpans; ++j) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j - 1)];
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      // `listed` turns a span member's number into its index in model.Members; a number not found
      // (-1) is skipped.
      const int index = listed(span.SpanMembers[static_cast<std::size_t>(m)]);
      if (index < 0) continue;
      const std::string& name = model.Members[static_cast<std::size_t>(index)].DesignName;
      // The first design whose name matches wins, and break stops the search. std::find keeps a
      // design shared by several spans from being added twice; a member whose design name matches
      // none adds nothing.
      for (const TTKeBT& design : model.ConcreteDesigns) {
        if (design.Name != name) continue;
        if (std::find(designs.begin(), designs.end(), &design) == designs.end()) designs.push_back(&design);
        break;
      }
    }
  }
  return designs;
}

}  // namespace

// Looks members up by number through FindMemberIndex over the whole model. The JointMembers
// overload below uses the index's own lookup and gathers the designs the same way.
std::vector<const TTKeBT*> MemberDesigns(const Model& model, const TDetailingMember& member) {
  return DesignsOfSpans(model, member, [&model](int number) { return FindMemberIndex(model, number); });
}

std::vector<const TTKeBT*> MemberDesigns(const JointMembers& index, const TDetailingMember& member) {
  return DesignsOfSpans(index.model(), member, [&index](int number) { return index.MemberIndex(number); });
}

// One TDecidedMaterials per distinct design, in MemberDesigns' order; the result is empty when no
// span member has a known design.
std::vector<TDecidedMaterials> MemberMaterials(const JointMembers& index, const TDetailingMember& member) {
  std::vector<TDecidedMaterials> materials;
  for (const TTKeBT* design : MemberDesigns(index, member)) materials.push_back(DesignSettingValues(index.model(), *design));
  return materials;
}

namespace {

// Takes the largest of the minimum diameters and the largest of the maximum diameters, so the
// strictest lower bound wins. Designs allowing 10–25 and 12–20 give 12–25, and an empty list
// leaves BarRange's own defaults.
BarRange BarRangeOf(const std::vector<const TTKeBT*>& designs) {
  BarRange range;
  for (const TTKeBT* design : designs) {
    range.smallest = std::max<int>(range.smallest, design->MinBarDiameter);
    range.largest = std::max<int>(range.largest, design->MaxBarDiameter);
  }
  return range;
}

}  // namespace

BarRange MemberBarRange(const Model& model, const TDetailingMember& member) {
  return BarRangeOf(MemberDesigns(model, member));
}

BarRange MemberBarRange(const JointMembers& index, const TDetailingMember& member) {
  return BarRangeOf(MemberDesigns(index, member));
}

namespace {

// Among designs whose concrete grade and main bar group are both found, keeps the materials with
// the longest lap for a diameter-20 bar; on a tie the earlier design stays. The result is empty
// when no design resolves.
std::optional<LapMaterials> LapMaterialsOf(const Model& model, const std::vector<const TTKeBT*>& designs) {
  std::optional<LapMaterials> longest;
  const auto& concrete = ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356);
  for (const TTKeBT* design : designs) {
    const KVatLieuBT* grade = FindConcreteGrade(concrete, design->Grade);
    const KVatLieuThep* steel = FindSteelGroup(model.SteelLibrary, design->MainBarGroup.view());
    if (grade == nullptr || steel == nullptr) continue;
    const std::string_view group = design->MainBarGroup.view();
    // The third field is set only for the main bar groups "AI" and "CI", the same test
    // TensionAnchorageOf uses for the BS 8110 rule.
    const LapMaterials materials{steel->TensileStrength, grade->CompressiveStrength, group == "AI" || group == "CI"};
    if (!longest || LapLength(20, &materials) > LapLength(20, &*longest)) longest = materials;
  }
  return longest;
}

}  // namespace

std::optional<LapMaterials> MemberLapMaterials(const Model& model, const TDetailingMember& member) {
  return LapMaterialsOf(model, MemberDesigns(model, member));
}

std::optional<LapMaterials> MemberLapMaterials(const JointMembers& index, const TDetailingMember& member) {
  return LapMaterialsOf(index.model(), MemberDesigns(index, member));
}

namespace {

// Gathers, for one list of designs, the lap materials, the covers given, each design's setting
// values and the design pointers, so calls such as MemberTensionAnchorage(model, values, diameter)
// reuse the list without searching the spans again.
MemberDesignValues ValuesOf(const Model& model, const std::vector<const TTKeBT*>& designs,
                            std::optional<MemberCovers> covers) {
  MemberDesignValues values;
  values.lap = LapMaterialsOf(model, designs);
  values.covers = std::move(covers);
  for (const TTKeBT* design : designs) values.materials.push_back(DesignSettingValues(model, *design));
  values.designs = designs;
  return values;
}

}  // namespace

// The designs are gathered once and shared by CoversOf and ValuesOf.
MemberDesignValues DesignValuesOf(const Model& model, const TDetailingMember& member) {
  const std::vector<const TTKeBT*> designs = MemberDesigns(model, member);
  return ValuesOf(model, designs, CoversOf(model, member, designs));
}

namespace {

double TensionAnchorageOf(const Model& model, const std::vector<const TTKeBT*>& designs, double diameter) {
  // Outside BS 8110 the anchorage comes from the single set of lap materials LapMaterialsOf picks,
  // those with the longest lap, and is 0 when none resolves.
  if (!solver::DesignsByBs8110(model.ConcreteCode)) {
    const std::optional<LapMaterials> lap = LapMaterialsOf(model, designs);
    return lap ? AnchorageLength(diameter, BarStress::Tension, &*lap) : 0.0;
  }
  // The libraries hold strengths in kG/cm2; the rule takes N/mm2.
  constexpr double NPerMm2PerKgPerCm2 = 0.0980665;
  double longest = 0.0;
  const auto& concrete = ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356);
  for (const TTKeBT* design : designs) {
    const KVatLieuBT* grade = FindConcreteGrade(concrete, design->Grade);
    const KVatLieuThep* steel = FindSteelGroup(model.SteelLibrary, design->MainBarGroup.view());
    // A design is skipped when its grade or group is missing or when either BS strength is not
    // positive; if every design is skipped, the result is 0.
    if (grade == nullptr || steel == nullptr || !(grade->CompressiveStrengthBS > 0.0) || !(steel->YieldLimit > 0.0)) {
      continue;
    }
    const std::string_view group = design->MainBarGroup.view();
    // Keeps the longest anchorage over all the designs that resolve.
    longest = std::max(longest, Bs8110AnchorageLength(diameter, steel->YieldLimit * NPerMm2PerKgPerCm2,
                                                      grade->CompressiveStrengthBS * NPerMm2PerKgPerCm2,
                                                      group == "AI" || group == "CI"));
  }
  return longest;
}

}  // namespace

double MemberTensionAnchorage(const Model& model, const TDetailingMember& member, double diameter) {
  return TensionAnchorageOf(model, MemberDesigns(model, member), diameter);
}

double MemberTensionAnchorage(const JointMembers& index, const TDetailingMember& member, double diameter) {
  return TensionAnchorageOf(index.model(), MemberDesigns(index, member), diameter);
}

// Takes the designs already gathered in MemberDesignValues instead of searching the member's
// spans.
double MemberTensionAnchorage(const Model& model, const MemberDesignValues& values, double diameter) {
  return TensionAnchorageOf(model, values.designs, diameter);
}

// As the Model overload, with the designs found through the index.
MemberDesignValues DesignValuesOf(const JointMembers& index, const TDetailingMember& member) {
  const std::vector<const TTKeBT*> designs = MemberDesigns(index, member);
  return ValuesOf(index.model(), designs, CoversOf(index, member, designs));
}

namespace {

// The tension-steel ratio As / (b d) at which a section stops needing no compression steel, taken
// as the least over the designs. The result is empty when no design resolves.
std::optional<double> TensionLimitOf(const Model& model, const std::vector<const TTKeBT*>& designs) {
  const bool bs8110 = solver::DesignsByBs8110(model.ConcreteCode);
  std::optional<double> least;
  const auto& concrete = ConcreteLibraryForCode(model.ConcreteCode, model.ConcreteLibrary, model.ConcreteLibrary356);
  for (const TTKeBT* design : designs) {
    const KVatLieuBT* grade = FindConcreteGrade(concrete, design->Grade);
    const KVatLieuThep* main = FindSteelGroup(model.SteelLibrary, design->MainBarGroup.view());
    if (bs8110) {
      // BS 8110 3.4.4.4: without compression steel K = M / (b d² fcu) reaches K' = 0.156, with
      // the lever arm z = d (0.5 + sqrt(0.25 - K'/0.9)) and As = M / (0.95 fy z).
      if (grade == nullptr || main == nullptr || !(grade->CompressiveStrengthBS > 0.0) || !(main->YieldLimit > 0.0)) {
        continue;
      }
      constexpr double KPrime = 0.156;
      // 0.5 + sqrt(0.25 − 0.156 / 0.9) = 0.5 + sqrt(0.0767) ≈ 0.777 of d. Since As = K' b d² fcu /
      // (0.95 fy z), the ratio As / (b d) = K' fcu / (0.95 fy · 0.777), and the strengths' unit
      // cancels.
      const double leverArm = 0.5 + std::sqrt(0.25 - KPrime / 0.9);
      const double ratio = KPrime * grade->CompressiveStrengthBS / (0.95 * main->YieldLimit * leverArm);
      if (!least || ratio < *least) least = ratio;
      continue;
    }
    // Other codes need positive compressive strengths of both the grade and the main bar group;
    // the group's compressive strength then stands for Rs.
    if (grade == nullptr || main == nullptr || !(grade->CompressiveStrength > 0.0) || !(main->CompressiveStrength > 0.0)) {
      continue;
    }
    // The strengths as the member's design takes them (Ra = Ra').
    solver::ConcreteStrengths strengths;
    strengths.rb = grade->CompressiveStrength;
    strengths.rs = main->CompressiveStrength;
    strengths.rules = solver::ConcreteRulesOfCode(model.ConcreteCode);
    // From As Rs = xi Rb b h0, at the limiting relative height the ratio As / (b h0) is xiR · Rb /
    // Rs.
    const double ratio = solver::LimitRelativeHeight(strengths) * strengths.rb / strengths.rs;
    if (!least || ratio < *least) least = ratio;
  }
  return least;
}

}  // namespace

// The same limit with members found in the whole model; the overload below finds them through the
// joint index.
std::optional<double> TensionLimitRatio(const Model& model, const TDetailingMember& member) {
  return TensionLimitOf(model, MemberDesigns(model, member));
}

std::optional<double> TensionLimitRatio(const JointMembers& index, const TDetailingMember& member) {
  return TensionLimitOf(index.model(), MemberDesigns(index, member));
}

}  // namespace quorvat
