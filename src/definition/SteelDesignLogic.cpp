// The steel design setting dialog on the working copy.
#include "definition/SteelDesignLogic.h"

#include <cassert>

#include "core/Numbers.h"
#include "core/SteelDesignRanges.h"
#include "core/SteelSections.h"
#include "core/Language.h"
#include "core/TextIds.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

namespace {

constexpr int kGradeDecimals = 2;

constexpr std::array<std::string_view, SteelGradeListEntries> kGradeNames{
    "BCT3KP2-G", "BCT3KP2-T", "BCT3KPC61-T", "BCT3KPC62-T", "BCT3KPC51-T", "BCT3KPC52-T", "09G2-G",    "18KP-G",
    "2CGp1-T",   "G2CGp2-T",  "14G2-G",      "15XCHD-G",    "10XCHD-G",    "16G2AF-G",    "BCT3PC-G", "BCT3PC4-G"};

// The strengths and the modulus carry the member's resistance in the solver: 0 is no steel, except
// the shear strength, whose 0 is 0.58 R.
constexpr std::array<RealRule, SteelFieldCount> kRules{
    RealRule::NonNegative, RealRule::NonNegative, RealRule::NonNegative, RealRule::Positive,
    RealRule::NonNegative, RealRule::Positive,    RealRule::NonNegative, RealRule::Positive,
    RealRule::NonNegative, RealRule::NonNegative, RealRule::NonNegative};

// The values OK checks against what steel and the steel codes have (core/SteelDesignRanges.h):
// the working factor, the strengths and the modulus. A shear strength of 0 is 0.58 R, as the
// analysis takes it.
struct SteelRange {
  int field;
  const SteelValueRange& range;
  bool zeroAllowed;
};
const std::array<SteelRange, 5>& SteelRanges() {
  static const std::array<SteelRange, 5> ranges{{{SteelWorkingFactor, WorkingFactorRange(), false},
                                                 {SteelDesignStrength, DesignStrengthRange(), false},
                                                 {SteelShearStrength, ShearStrengthRange(), true},
                                                 {SteelYieldLimit, YieldLimitRange(), false},
                                                 {SteelElasticModulus, ElasticModulusRange(), false}}};
  return ranges;
}

}  // namespace

std::optional<std::pair<double, double>> SteelFieldRange(int field) {
  for (const SteelRange& r : SteelRanges())
    if (r.field == field && r.range.inTonnesPerSquareMetre) return std::pair{r.range.least, r.range.most};
  return std::nullopt;
}

std::string_view SteelGradeListName(int entry) {
  assert(entry >= 0 && entry < SteelGradeListEntries);
  return kGradeNames[static_cast<std::size_t>(entry)];
}

bool SteelSettingsEditable(int steelCode) { return steelCode == 1 || steelCode == 4; }

void ApplySteelGrade(SteelPageState& page, int entry) {
  assert(entry >= 0 && entry < SteelGradeListEntries);
  page.Grade = entry;
  const KThep& grade = SteelGrade(entry + 1);
  page.Fields[SteelDesignStrength] = FixedText(grade.Strength, kGradeDecimals);
  page.Fields[SteelShearStrength] = FixedText(grade.ShearStrength, kGradeDecimals);
  page.Fields[SteelYieldLimit] = FixedText(grade.YieldLimit, kGradeDecimals);
  page.Fields[SteelElasticModulus] = FixedText(grade.ElasticModulus, kGradeDecimals);
}

SteelDesignLogic::SteelDesignLogic(CountedTable<TTKeThep, MaxSteelDesigns>& work,
                                   const CountedTable<TTKeBT, MaxConcreteDesigns>& concrete, int addMode,
                                   int selectedIndex)
    : work_(work), concrete_(concrete), addMode_(addMode), selectedIndex_(selectedIndex) {
  assert((addMode_ == 1 || (selectedIndex_ >= 1 && selectedIndex_ <= work_.Count())) && "modify needs an entry");
}

SteelDesignState SteelDesignLogic::InitialState() const {
  SteelDesignState state;
  for (SteelPageState& page : state.Pages) ApplySteelGrade(page, 0);
  if (addMode_ == 1) return state;

  const TTKeThep& setting = work_[selectedIndex_];
  state.Name = setting.Name;
  state.Page = DesignPageOfKind(setting.Kind.view());
  SteelPageState& shown = state.Pages[static_cast<std::size_t>(state.Page)];
  shown.Grade = 0;
  const double values[SteelFieldCount] = {
      setting.WorkingFactor,      setting.LengthFactorInPlane,    setting.LengthFactorOutOfPlane,
      setting.DesignStrength,     setting.ShearStrength,          setting.YieldLimit,
      setting.PoissonRatio,       setting.ElasticModulus,         setting.TensionSlenderness,
      setting.CompressionSlenderness, setting.NetAreaLoss};
  const int shownFields = state.Page == TrussPage ? SteelFieldCount : SteelFieldsOffTruss;
  for (int field = 0; field < shownFields; ++field)
    shown.Fields[static_cast<std::size_t>(field)] = RealText(values[field]);
  return state;
}

std::optional<DesignRefusal> SteelDesignLogic::Accept(const SteelDesignState& state) {
  using Reason = DesignRefusal::Reason;
  if (state.Name.empty())
    return DesignRefusal{DesignRefusal::NameField, Reason::Message, GetText(TextId::SteelDesignNameMissing)};
  assert(state.Page >= 0 && state.Page < DesignPageCount);
  const SteelPageState& page = state.Pages[static_cast<std::size_t>(state.Page)];
  std::array<double, SteelFieldCount> read{};  // the truss values stay 0 off the truss page
  const int fields = state.Page == TrussPage ? SteelFieldCount : SteelFieldsOffTruss;
  for (int field = 0; field < fields; ++field) {
    const auto f = static_cast<std::size_t>(field);
    if (auto why = ReadRealText(page.Fields[f], kRules[f], read[f])) return DesignRefusal{field, *why, {}};
    for (const SteelRange& r : SteelRanges()) {
      if (r.field != field || InSteelRange(r.range, read[f], r.zeroAllowed)) continue;
      return DesignRefusal{field, Reason::Message, SteelValueOutOfRangeText(r.range, read[f], false)};
    }
  }
  if (auto refusal =
          CheckDesignName(state.Name, work_, addMode_ == 1, selectedIndex_, concrete_, TextId::SteelDesignNameUsed,
                          TextId::SteelDesignNameOfConcrete, TextId::SteelDesignEntries))
    return refusal;

  TTKeThep setting;
  setting.Name = state.Name;
  setting.Kind = DesignKindOfPage(state.Page);
  setting.WorkingFactor = read[SteelWorkingFactor];
  setting.LengthFactorInPlane = read[SteelLengthFactorInPlane];
  setting.LengthFactorOutOfPlane = read[SteelLengthFactorOutOfPlane];
  setting.DesignStrength = read[SteelDesignStrength];
  setting.ShearStrength = read[SteelShearStrength];
  setting.YieldLimit = read[SteelYieldLimit];
  setting.PoissonRatio = read[SteelPoissonRatio];
  setting.ElasticModulus = read[SteelElasticModulus];
  setting.TensionSlenderness = read[SteelTensionSlenderness];
  setting.CompressionSlenderness = read[SteelCompressionSlenderness];
  setting.NetAreaLoss = read[SteelNetAreaLoss];
  StoreDesignSetting(work_, addMode_ == 1, selectedIndex_, std::move(setting));
  return std::nullopt;
}

}  // namespace quorvat
