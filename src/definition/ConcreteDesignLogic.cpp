// The concrete design setting dialog on the working copy.
#include "definition/ConcreteDesignLogic.h"

#include <algorithm>
#include <cassert>

#include "core/Numbers.h"
#include "core/TextIds.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

namespace {

constexpr std::array<std::string_view, 8> kRebarGroups{"AI", "AII", "AIII", "AIV", "CI", "CII", "CIII", "CIV"};
constexpr std::array<int, 10> kDiameters{12, 14, 16, 18, 20, 22, 25, 28, 30, 32};
constexpr std::array<std::string_view, 8> kMacGrades{"150", "200", "250", "300", "350", "400", "500", "600"};
constexpr std::array<std::string_view, 15> kClassGrades{"B3.5", "B5",  "B7.5", "B10", "B12.5", "B15", "B20", "B25",
                                                        "B30",  "B35", "B40",  "B45", "B50",   "B55", "B60"};
constexpr std::array<std::string_view, 4> kEndFixityTexts{"N - N", "N - K", "K - K", "N -TD"};
constexpr std::array<std::string_view, 4> kEndFixityCodes{"N-N", "N-K", "K-K", "N-TD"};
constexpr std::array<std::string_view, 4> kEndFixityFactors{"0.50", "0.70", "1.00", "2.00"};
constexpr std::array<std::string_view, 2> kArrangements{"DX", "KDX"};

// What a new setting starts with.
constexpr std::string_view kNewMainGroup = "AII";
constexpr std::string_view kNewStirrupGroup = "AI";
constexpr int kNewMinDiameter = 14;
constexpr int kNewMaxDiameter = 25;
// The grade lists' starting entries: "200" on the column and beam pages and "600" on the truss
// page under the Mác codes, "B25" on every page under the class codes; Modify puts the pages it
// does not show on the second entry.
constexpr int kMacColumnBeamGrade = 1;
constexpr int kMacTrussGrade = 7;
constexpr int kClassGrade = 7;
constexpr int kOtherPagesGrade = 1;

bool MacCode(int concreteCode) { return concreteCode == 1 || concreteCode == 2; }

template <std::size_t N>
int PositionIn(const std::array<std::string_view, N>& list, std::string_view text) {
  const auto it = std::find(list.begin(), list.end(), text);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

template <std::size_t N>
std::vector<std::string> Texts(const std::array<std::string_view, N>& list) {
  return std::vector<std::string>(list.begin(), list.end());
}

std::vector<std::string> DiameterTexts() {
  std::vector<std::string> items;
  for (const int d : kDiameters) items.push_back(std::to_string(d));
  return items;
}

DesignRefusal FieldRefusal(int field, DesignRefusal::Reason why) { return DesignRefusal{field, why, {}}; }

// The values OK reads from a page, before any of them is stored.
struct ReadPage {
  double cover1 = 0, cover2 = 0, minSteelRatio = 0, tension = 0, compression = 0, factor = 0;
  int stirrupDiameter = 0, stirrupLegs = 0;
};

std::optional<DesignRefusal> ReadPageFields(const ConcretePageState& page, bool columnOrTruss, ReadPage& read) {
  const std::pair<const std::string*, double*> reals[] = {
      {&page.Cover1, &read.cover1},
      {&page.Cover2, &read.cover2},
      {&page.MinSteelRatio, &read.minSteelRatio},
      {&page.TensionSlenderness, &read.tension},
      {&page.CompressionSlenderness, &read.compression}};
  const int realFields = columnOrTruss ? 5 : 3;
  for (int field = 0; field < realFields; ++field)
    if (auto why = ReadRealText(*reals[field].first, RealRule::NonNegative, *reals[field].second))
      return FieldRefusal(field, *why);
  if (columnOrTruss && page.EndFixity == OtherEndFixity)
    if (auto why = ReadRealText(page.Factor, RealRule::NonNegative, read.factor))
      return FieldRefusal(ConcreteFactor, *why);
  if (auto why = ReadByteText(page.StirrupDiameter, read.stirrupDiameter))
    return FieldRefusal(ConcreteStirrupDiameter, *why);
  if (auto why = ReadByteText(page.StirrupLegs, read.stirrupLegs)) return FieldRefusal(ConcreteStirrupLegs, *why);
  return std::nullopt;
}

// A diameter list entry back as millimetres; every entry, the appended stored one too, is a byte.
std::uint8_t DiameterOf(const PickList& list) {
  int millimetres = 0;
  ParseInteger(list.Chosen(), millimetres);
  return static_cast<std::uint8_t>(std::clamp(millimetres, 0, 255));
}

}  // namespace

void PickList::ChooseStored(const std::string& text, int position) {
  if (position >= 0 && position < static_cast<int>(Items.size()) && Items[static_cast<std::size_t>(position)] == text) {
    Index = position;
    return;
  }
  const auto it = std::find(Items.begin(), Items.end(), text);
  if (it == Items.end()) {
    Items.push_back(text);
    Index = static_cast<int>(Items.size()) - 1;
    return;
  }
  Index = static_cast<int>(it - Items.begin());
}

int RebarGroupIndex(std::string_view group) { return PositionIn(kRebarGroups, group); }

int ConcreteGradeIndex(int concreteCode, std::string_view grade) {
  return MacCode(concreteCode) ? PositionIn(kMacGrades, grade) : PositionIn(kClassGrades, grade);
}

int BarDiameterIndex(int millimetres) {
  const auto it = std::find(kDiameters.begin(), kDiameters.end(), millimetres);
  return it == kDiameters.end() ? -1 : static_cast<int>(it - kDiameters.begin());
}

int EndFixityIndex(std::string_view endFixity) {
  const int position = PositionIn(kEndFixityCodes, endFixity);
  return position < 0 ? OtherEndFixity : position;
}

int ArrangementIndex(std::string_view arrangement) { return PositionIn(kArrangements, arrangement); }

std::string_view EndFixityListText(int entry) {
  assert(entry >= 0 && entry < OtherEndFixity);
  return kEndFixityTexts[static_cast<std::size_t>(entry)];
}

std::string_view EndFixityCode(int entry) {
  assert(entry >= 0 && entry < OtherEndFixity);
  return kEndFixityCodes[static_cast<std::size_t>(entry)];
}

std::string EndFixityFactorText(int entry) {
  if (entry < 0 || entry >= OtherEndFixity) return {};
  return std::string(kEndFixityFactors[static_cast<std::size_t>(entry)]);
}

std::vector<std::string> ConcreteGradeList(int concreteCode) {
  return MacCode(concreteCode) ? Texts(kMacGrades) : Texts(kClassGrades);
}

bool ConcreteArrangementChangeable(int concreteCode) { return concreteCode == 1 || concreteCode == 3; }

ConcreteDesignLogic::ConcreteDesignLogic(CountedTable<TTKeBT, MaxConcreteDesigns>& work,
                                         const CountedTable<TTKeThep, MaxSteelDesigns>& steel, int concreteCode,
                                         int addMode, int selectedIndex)
    : work_(work), steel_(steel), concreteCode_(concreteCode), addMode_(addMode), selectedIndex_(selectedIndex) {
  assert((addMode_ == 1 || (selectedIndex_ >= 1 && selectedIndex_ <= work_.Count())) && "modify needs an entry");
}

ConcretePageState ConcreteDesignLogic::NewPage(int page) const {
  ConcretePageState state;
  state.Grade.Items = ConcreteGradeList(concreteCode_);
  state.Grade.Index = !MacCode(concreteCode_) ? kClassGrade : page == TrussPage ? kMacTrussGrade : kMacColumnBeamGrade;
  for (PickList* group : {&state.MainBarGroup, &state.StirrupGroup}) group->Items = Texts(kRebarGroups);
  state.MainBarGroup.Index = RebarGroupIndex(kNewMainGroup);
  state.StirrupGroup.Index = RebarGroupIndex(kNewStirrupGroup);
  for (PickList* diameters : {&state.MinBarDiameter, &state.MaxBarDiameter}) diameters->Items = DiameterTexts();
  state.MinBarDiameter.Index = BarDiameterIndex(kNewMinDiameter);
  state.MaxBarDiameter.Index = BarDiameterIndex(kNewMaxDiameter);
  state.Arrangement.Items = Texts(kArrangements);
  return state;
}

ConcreteDesignState ConcreteDesignLogic::InitialState() const {
  ConcreteDesignState state;
  for (int page = 0; page < DesignPageCount; ++page) state.Pages[static_cast<std::size_t>(page)] = NewPage(page);
  if (addMode_ == 1) return state;

  const TTKeBT& setting = work_[selectedIndex_];
  state.Name = setting.Name;
  state.Page = DesignPageOfKind(setting.Kind.view());
  for (int page = 0; page < DesignPageCount; ++page)
    if (page != state.Page) state.Pages[static_cast<std::size_t>(page)].Grade.Index = kOtherPagesGrade;

  ConcretePageState& shown = state.Pages[static_cast<std::size_t>(state.Page)];
  shown.MainBarGroup.ChooseStored(setting.MainBarGroup.str(), RebarGroupIndex(setting.MainBarGroup.view()));
  shown.StirrupGroup.ChooseStored(setting.StirrupGroup.str(), RebarGroupIndex(setting.StirrupGroup.view()));
  shown.MinBarDiameter.ChooseStored(std::to_string(setting.MinBarDiameter), BarDiameterIndex(setting.MinBarDiameter));
  shown.MaxBarDiameter.ChooseStored(std::to_string(setting.MaxBarDiameter), BarDiameterIndex(setting.MaxBarDiameter));
  shown.Grade.ChooseStored(setting.Grade, ConcreteGradeIndex(concreteCode_, setting.Grade));
  shown.StirrupDiameter = std::to_string(setting.StirrupDiameter);
  shown.StirrupLegs = std::to_string(setting.StirrupLegs);
  shown.MinSteelRatio = RealText(setting.MinSteelRatio);
  shown.Cover1 = RealText(setting.Cover1);
  shown.Cover2 = RealText(setting.Cover2);
  if (state.Page == BeamPage) return state;
  shown.TensionSlenderness = RealText(setting.TensionSlenderness);
  shown.CompressionSlenderness = RealText(setting.CompressionSlenderness);
  shown.Arrangement.ChooseStored(setting.BarArrangement.str(), ArrangementIndex(setting.BarArrangement.view()));
  shown.EndFixity = EndFixityIndex(setting.EndFixity.view());
  shown.Factor = shown.EndFixity == OtherEndFixity ? setting.EndFixity.str() : EndFixityFactorText(shown.EndFixity);
  return state;
}

std::optional<DesignRefusal> ConcreteDesignLogic::Accept(const ConcreteDesignState& state) {
  using Reason = DesignRefusal::Reason;
  if (state.Name.empty())
    return DesignRefusal{DesignRefusal::NameField, Reason::Message, GetText(TextId::ConcreteDesignNameMissing)};
  assert(state.Page >= 0 && state.Page < DesignPageCount);
  const ConcretePageState& page = state.Pages[static_cast<std::size_t>(state.Page)];
  const bool columnOrTruss = state.Page != BeamPage;
  ReadPage read;
  if (auto refusal = ReadPageFields(page, columnOrTruss, read)) return refusal;
  if (auto refusal =
          CheckDesignName(state.Name, work_, addMode_ == 1, selectedIndex_, steel_, TextId::ConcreteDesignNameUsed,
                          TextId::ConcreteDesignNameOfSteel, TextId::ConcreteDesignEntries))
    return refusal;

  TTKeBT setting;
  setting.Name = state.Name;
  setting.Kind = DesignKindOfPage(state.Page);
  setting.Grade = page.Grade.Chosen();
  setting.Cover1 = read.cover1;
  setting.Cover2 = read.cover2;
  setting.MinSteelRatio = read.minSteelRatio;
  setting.StirrupDiameter = static_cast<std::uint8_t>(read.stirrupDiameter);
  setting.StirrupLegs = static_cast<std::uint8_t>(read.stirrupLegs);
  setting.MainBarGroup = page.MainBarGroup.Chosen();
  setting.MinBarDiameter = DiameterOf(page.MinBarDiameter);
  setting.MaxBarDiameter = DiameterOf(page.MaxBarDiameter);
  setting.StirrupGroup = page.StirrupGroup.Chosen();
  if (columnOrTruss) {
    setting.TensionSlenderness = read.tension;
    setting.CompressionSlenderness = read.compression;
    // The model file's field holds four characters: the factor's text is cut there (0.667 -> 0.66).
    setting.EndFixity =
        page.EndFixity == OtherEndFixity ? RealText(read.factor) : std::string(EndFixityCode(page.EndFixity));
    setting.BarArrangement = page.Arrangement.Chosen();
  }
  StoreDesignSetting(work_, addMode_ == 1, selectedIndex_, std::move(setting));
  return std::nullopt;
}

}  // namespace quorvat
