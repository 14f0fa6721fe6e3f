// The steel design setting dialog on the working copy.
#include "definition/SteelDesignLogic.h"

#include <cassert>

#include "core/Numbers.h"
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

// The strengths and the modulus carry the member's resistance in the solver: 0 is no steel.
constexpr std::array<RealRule, SteelFieldCount> kRules{
    RealRule::NonNegative, RealRule::NonNegative, RealRule::NonNegative, RealRule::Positive,
    RealRule::Positive,    RealRule::Positive,    RealRule::NonNegative, RealRule::Positive,
    RealRule::NonNegative, RealRule::NonNegative, RealRule::NonNegative};

// What steel can have, in T/m2 (the unit of the grade table and of R= and E= in the model file
// whatever the model's units): design, shear and yield strengths from 500 to 10000 kG/cm2, the
// modulus from 1.5e6 to 2.5e6 kG/cm2. A value ten times too large or too small (typed in kN/m2 or
// kG/cm2) falls outside.
struct SteelRange {
  int field;
  int label;  // the field's label text
  double least, most;
};
constexpr std::array<SteelRange, 4> kSteelRanges{
    {{SteelDesignStrength, TextId::SteelDesignStrengthLabel, 5000.0, 100000.0},
     {SteelShearStrength, TextId::SteelShearStrengthLabel, 5000.0, 100000.0},
     {SteelYieldLimit, TextId::SteelYieldLimitLabel, 5000.0, 100000.0},
     {SteelElasticModulus, TextId::SteelModulusLabel, 1.5e7, 2.5e7}}};

}  // namespace

std::optional<std::pair<double, double>> SteelFieldRange(int field) {
  for (const SteelRange& r : kSteelRanges)
    if (r.field == field) return std::pair{r.least, r.most};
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
    for (const SteelRange& r : kSteelRanges) {
      if (r.field != field || (read[f] >= r.least && read[f] <= r.most)) continue;
      std::string label = GetText(r.label);
      while (!label.empty() && label.back() == ' ') label.pop_back();
      return DesignRefusal{field, Reason::Message,
                           FormatText(TextId::SteelValueOutOfRange,
                                      {label, RealText(read[f]), RealText(r.least), RealText(r.most)})};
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
