// The check marks of the menu items that show one of the model's own settings.
#include "shell/MenuCheckMarks.h"

#include <array>

namespace quorvat {

namespace {

// Each group's items in the order of the setting's values 1, 2, 3, ...
constexpr std::array<const char*, 3> kCombinationItems = {"MnTenTHT", "MnNhomTHT", "MnNhapTHT"};
constexpr std::array<const char*, 4> kConcreteCodeItems = {"MnTCVN5574", "Mn5574BS", "mn356_2005", "mn356BS"};
// By the language numbers: 1 Vietnamese, 2 English.
constexpr std::array<const char*, 2> kLanguageItems = {"MnVietNam", "MnAnh"};
constexpr std::array<const char*, 4> kSteelCodeItems = {"MnTCVN5575", "MnAISCASD", "MnAISCLRFD", "MN338_2005"};

template <std::size_t N>
void AddGroup(std::vector<MenuCheckMark>& marks, const std::array<const char*, N>& items, int setting) {
  for (std::size_t i = 0; i < N; ++i) marks.push_back({items[i], setting == static_cast<int>(i) + 1});
}

}  // namespace

std::vector<MenuCheckMark> MenuCheckMarks(const Model& model) {
  std::vector<MenuCheckMark> marks;
  AddGroup(marks, kCombinationItems, model.CombinationKind);
  AddGroup(marks, kConcreteCodeItems, model.ConcreteCode);
  AddGroup(marks, kSteelCodeItems, model.SteelCode);
  return marks;
}

std::vector<MenuCheckMark> LanguageCheckMarks(int language) {
  std::vector<MenuCheckMark> marks;
  AddGroup(marks, kLanguageItems, language);
  return marks;
}

}  // namespace quorvat
