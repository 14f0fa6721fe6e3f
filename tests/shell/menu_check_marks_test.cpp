// The check marks of the menu items that show the model's load-combination kind and design codes.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "shell/MenuCheckMarks.h"
#include "shell/MenuTables.h"

using namespace quorvat;

namespace {

// Collects the marks into a map keyed by item name. emplace keeps the first value when a name
// repeats, so a duplicate is reported as a non-fatal failure instead of silently overwriting.
std::map<std::string, bool> MarksOf(const Model& model) {
  std::map<std::string, bool> marks;
  for (const MenuCheckMark& mark : MenuCheckMarks(model)) {
    EXPECT_TRUE(marks.emplace(mark.Item, mark.Checked).second) << "listed twice: " << mark.Item;
  }
  return marks;
}

// Returns the ticked items in the order of `items`, not the map's order, so they compare directly
// with each case's lists. `marks.at` throws for an item that was never listed, which fails the
// test instead of reading it as unticked.
std::vector<std::string> CheckedAmong(const std::map<std::string, bool>& marks,
                                      std::initializer_list<const char*> items) {
  std::vector<std::string> checked;
  for (const char* item : items) {
    if (marks.at(item)) checked.push_back(item);
  }
  return checked;
}

}  // namespace

// Each case sets all three settings at once. For example, {3, 4, 4} should tick MnNhapTHT, mn356BS
// and MN338_2005, and nothing else in any group.
TEST(MenuCheckMarks, OneItemOfEachGroupShowsTheModelsSetting) {
  using Items = std::vector<std::string>;
  const auto combination = {"MnTenTHT", "MnNhomTHT", "MnNhapTHT"};
  const auto concrete = {"MnTCVN5574", "Mn5574BS", "mn356_2005", "mn356BS"};
  const auto steel = {"MnTCVN5575", "MnAISCASD", "MnAISCLRFD", "MN338_2005"};
  struct Case {
    int kind, concreteCode, steelCode;
    Items combinationChecked, concreteChecked, steelChecked;
  } cases[] = {
      {0, 0, 0, {}, {}, {}},  // nothing set yet: no tick anywhere
      {1, 1, 1, {"MnTenTHT"}, {"MnTCVN5574"}, {"MnTCVN5575"}},
      {2, 2, 2, {"MnNhomTHT"}, {"Mn5574BS"}, {"MnAISCASD"}},
      {3, 3, 3, {"MnNhapTHT"}, {"mn356_2005"}, {"MnAISCLRFD"}},
      {3, 4, 4, {"MnNhapTHT"}, {"mn356BS"}, {"MN338_2005"}},
      {7, 9, 5, {}, {}, {}},  // settings outside the known values tick nothing
  };
  for (const Case& c : cases) {
    Model model;
    model.CombinationKind = c.kind;
    model.ConcreteCode = c.concreteCode;
    model.SteelCode = c.steelCode;
    const auto marks = MarksOf(model);
    // The three groups hold 3 + 4 + 4 = 11 items, so this count also shows that no item outside
    // these groups is listed.
    EXPECT_EQ(marks.size(), 11u);
    EXPECT_EQ(CheckedAmong(marks, combination), c.combinationChecked) << "KTH=" << c.kind;
    EXPECT_EQ(CheckedAmong(marks, concrete), c.concreteChecked) << "concrete " << c.concreteCode;
    EXPECT_EQ(CheckedAmong(marks, steel), c.steelChecked) << "steel " << c.steelCode;
  }
}

// Language 1 should tick only MnVietNam, 2 only MnAnh, and 0 neither.
TEST(MenuCheckMarks, TheCurrentLanguageIsTicked) {
  struct Case {
    int language;
    bool vietnamese, english;
  } cases[] = {{1, true, false}, {2, false, true}, {0, false, false}};
  for (const Case& c : cases) {
    std::map<std::string, bool> marks;
    for (const MenuCheckMark& mark : LanguageCheckMarks(c.language)) marks.emplace(mark.Item, mark.Checked);
    // ASSERT stops the case here when an item is missing, before `at` below could throw.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks.at("MnVietNam"), c.vietnamese) << c.language;
    EXPECT_EQ(marks.at("MnAnh"), c.english) << c.language;
  }
}

TEST(MenuCheckMarks, TheCodeNamesOfTheDesignCodeMenusCarryNoMnemonic) {
  // A mnemonic inside "TCVN" would underline one of its letters, as if it were part of the name.
  const std::map<std::string, std::string> expected{{"MnTCVN5574", "#636:TCVN 5574-91"},
                                                    {"Mn5574BS", "#637:TCVN 5574-91 + BS 8110"},
                                                    {"mn356_2005", "TCVN 356-2005"},
                                                    {"mn356BS", "TCVN 356-2005 + BS 8110"}};
  int found = 0;
  for (const MenuItemSpec& item : ModelMenuBarSpec()) {
    // A separator's name is null, so it must be skipped before `find` builds a std::string key
    // from it.
    if (item.name == nullptr) continue;  // a separator
    const auto it = expected.find(item.name);
    if (it == expected.end()) continue;
    ++found;
    EXPECT_EQ(std::string(item.caption), it->second);
  }
  // Every expected name must turn up on the menu bar, so a caption that is never reached cannot
  // pass unnoticed.
  EXPECT_EQ(found, 4);
}
