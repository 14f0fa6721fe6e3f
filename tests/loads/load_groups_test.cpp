// Combinations by load groups: putting cases into groups and taking them out, the sorted lines,
// the special-combination switch, the exclusive-group sets, and what OK leaves in the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Language.h"
#include "loads/CombinationTexts.h"
#include "loads/LoadGroupEditor.h"

using namespace quorvat;

namespace {

constexpr CombinationFactors kFields{1.1, 0.9, 1.2, 0.8};

Model ModelWith(int cases) {
  Model model;
  model.LoadCaseCount = cases;
  return model;
}

std::vector<int> Cases(const TLoadGroup& group) {
  std::vector<int> cases;
  for (const TLoadGroupEntry& entry : group) cases.push_back(entry.LoadCase);
  return cases;
}

TEST(LoadGroups, PutSortsAndKeepsACaseInOneGroup) {
  LoadGroupEditor editor(ModelWith(8));
  EXPECT_EQ(editor.Put(2, 5, kFields), 1);
  EXPECT_EQ(editor.Put(2, 2, kFields), 2);
  // The position is counted before the sort.
  EXPECT_EQ(editor.Put(2, 7, kFields), 3);
  EXPECT_EQ(editor.GroupLines(2), (std::vector<std::string>{"  2 1.10 0.90", "  5 1.10 0.90", "  7 1.10 0.90"}));
  // Special factors are not entered with the switch off: they are 0.
  EXPECT_EQ(editor.Groups().Group(2)[1].Factors[2], 0.0);

  ASSERT_EQ(editor.Put(1, 3, kFields), 1);
  EXPECT_EQ(editor.Put(2, 3, kFields), 0);
  EXPECT_EQ(editor.Put(1, 3, {2, 2, 0, 0}), 1);
  EXPECT_EQ(editor.Groups().Group(1)[1].Factors[0], 2.0);
  EXPECT_EQ(editor.PlaceOf(7).Group, 2);
  EXPECT_EQ(editor.PlaceOf(4).Group, 0);
}

TEST(LoadGroups, TakeMovesTheLastEntryIntoThePlace) {
  LoadGroupEditor editor(ModelWith(8));
  for (int c : {2, 5, 7}) editor.Put(4, c, kFields);
  editor.GroupLines(4);
  EXPECT_EQ(editor.Take(4, 0), -1);
  EXPECT_EQ(editor.Take(4, 1), 0);
  EXPECT_EQ(Cases(editor.Groups().Group(4)), (std::vector<int>{7, 5}));
  EXPECT_EQ(editor.GroupLines(4), (std::vector<std::string>{"  5 1.10 0.90", "  7 1.10 0.90"}));
  EXPECT_EQ(editor.Take(4, 2), 1);
  EXPECT_EQ(editor.Take(3, 1), -1);
}

TEST(LoadGroups, SpecialSwitch) {
  LoadGroupEditor editor(ModelWith(8));
  editor.Put(1, 1, kFields);
  editor.Put(3, 2, kFields);
  EXPECT_EQ(editor.PlaceOf(5).Group, 0);
  editor.SetSpecial(true);
  EXPECT_TRUE(editor.Groups().Group(1).Empty());
  EXPECT_TRUE(editor.Groups().Group(3).Empty());
  editor.Put(1, 1, kFields);
  editor.Put(SpecialLiveGroup, 5, kFields);
  EXPECT_EQ(editor.GroupLines(1), (std::vector<std::string>{"  1 1.10 0.90 1.20 0.80"}));
  // The special-live group takes only its special factors; its basic ones are 0.
  EXPECT_EQ(editor.GroupLines(SpecialLiveGroup), (std::vector<std::string>{"  5 1.20 0.80"}));
  EXPECT_EQ(editor.Groups().Group(SpecialLiveGroup)[1].Factors[0], 0.0);
  EXPECT_EQ(editor.PlaceOf(5).Group, SpecialLiveGroup);
  EXPECT_EQ(editor.Put(2, 5, kFields), 0);
}

TEST(LoadGroups, StoredSpecialDataTurnsTheSwitchOn) {
  Model model = ModelWith(4);
  model.LoadGroups.Group(1).Add({1, {1, 1, 0, 0}});
  EXPECT_FALSE(LoadGroupEditor(model).Special());
  model.LoadGroups.Group(2).Add({2, {1, 0.9, 1, 0}});
  EXPECT_TRUE(LoadGroupEditor(model).Special());
  Model live = ModelWith(4);
  live.LoadGroups.Group(SpecialLiveGroup).Add({3, {0, 0, 1, 1}});
  EXPECT_TRUE(LoadGroupEditor(live).Special());
}

TEST(LoadGroups, SetEntry) {
  struct Case {
    const char* text;
    bool special;
    bool accepted;
  };
  const Case cases[] = {
      {"4,2", false, true},   {"2,2", false, false}, {"2", false, false},    {"1,3", false, false},
      {"2,5", false, false},  {"2,5", true, true},   {" 3 , 4 ", false, true}, {"2,x", false, false},
      {"2,3,4,5,2,3", true, false},
  };
  for (const Case& c : cases) {
    LoadGroupEditor editor(ModelWith(4));
    editor.SetSpecial(c.special);
    // A text refused says which groups a set may hold (with or without the special group).
    const std::string rule = GetText(c.special ? CombinationText::GroupSetRuleSpecial : CombinationText::GroupSetRule);
    EXPECT_EQ(editor.SetRefusal(c.text), c.accepted ? std::string() : rule) << c.text;
    EXPECT_EQ(editor.AddSet(c.text), c.accepted) << c.text;
  }
  {
    LoadGroupEditor editor(ModelWith(4));
    EXPECT_EQ(editor.SetRefusal(""), GetText(CombinationText::GroupSetRule));
    EXPECT_NE(GetText(CombinationText::GroupSetRule).find("2"), std::string::npos);
  }
  LoadGroupEditor editor(ModelWith(4));
  ASSERT_TRUE(editor.AddSet("4,2"));
  ASSERT_TRUE(editor.AddSet("2,3,4"));
  // A set already held by a listed one names both.
  EXPECT_EQ(editor.SetRefusal("3,2"), FormatText(CombinationText::GroupSetListed, {"2,3", "2,3,4"}));
  EXPECT_FALSE(editor.AddSet("2,3"));
  EXPECT_TRUE(editor.AddSet("3,4"));
  EXPECT_EQ(editor.SetLines(), (std::vector<std::string>{"2,4", "2,3,4", "3,4"}));
  // Modify compares with every set, the selected one included.
  EXPECT_FALSE(editor.ModifySet(1, "2,4"));
  EXPECT_FALSE(editor.ModifySet(1, "3,2"));
  EXPECT_TRUE(editor.EraseSet(2));
  EXPECT_TRUE(editor.ModifySet(1, "3,2"));
  EXPECT_FALSE(editor.ModifySet(0, "2,4"));
  EXPECT_EQ(editor.SetLines(), (std::vector<std::string>{"2,3", "3,4"}));
  // The switch leaves the sets.
  editor.SetSpecial(true);
  EXPECT_EQ(editor.SetLines().size(), 2u);
}

TEST(LoadGroups, CommitMakesGroupsTheWayInForce) {
  Model model = ModelWith(3);
  LoadGroupEditor editor(model);
  editor.Put(1, 1, kFields);
  EXPECT_TRUE(model.LoadGroups.Group(1).Empty());
  editor.Commit(model);
  EXPECT_EQ(model.CombinationKind, 2);
  EXPECT_EQ(model.LoadGroups.Group(1).Count(), 1);
  EXPECT_EQ(model.LoadCaseFactorCount, 3);
}

}  // namespace
