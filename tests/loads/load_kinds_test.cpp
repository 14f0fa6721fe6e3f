// Combinations by load kinds: the kind selector's mapping, the row lines, Modify's one-row-per-kind
// rule, Default by row number and OK; and the SRSS groups built from the rows' wind and
// earthquake kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Language.h"
#include "loads/LoadKindEditor.h"
#include "loads/SrssGroupEditor.h"

using namespace quorvat;

namespace {

constexpr CombinationFactors kSome{1.1, 1.2, 1.3, 1.4};

class LoadKindsTest : public ::testing::Test {
 protected:
  void SetUp() override { SetCurrentLanguage(LanguageEnglish); }
  void TearDown() override { SetCurrentLanguage(LanguageVietnamese); }

  Model ModelWith(int structureType, int cases) {
    Model model;
    model.StructureType = structureType;
    model.LoadCaseCount = cases;
    return model;
  }
};

TEST_F(LoadKindsTest, KindSelectorByStructureType) {
  const std::vector<int> plane{0, 1, 2, 3, 4, 5, 8, 9};
  EXPECT_EQ(KindEntries(1), plane);
  EXPECT_EQ(KindEntries(3), plane);
  // A space frame, and a structure type that names none, get kinds 0 to 11: the vertical
  // earthquake, which no combination uses and the file cannot keep, is never offered.
  for (int type : {2, 0, 7}) EXPECT_EQ(KindEntries(type).size(), 12u) << type;

  Model model = ModelWith(1, 3);
  LoadKindEditor editor(model);
  EXPECT_EQ(editor.EntryOfKind(8), 6);
  EXPECT_EQ(editor.EntryOfKind(9), 7);
  EXPECT_EQ(editor.EntryOfKind(12), -1);
  EXPECT_EQ(editor.EntryOfKind(5), 5);
  // The second horizontal direction is not offered in a plane: its kinds show no entry, and
  // Modify with no entry stores nothing.
  EXPECT_EQ(editor.EntryOfKind(10), -1);
  EXPECT_FALSE(editor.Modify(1, -1, kSome));
  EXPECT_EQ(editor.Row(1).Kind, 0);

  ASSERT_TRUE(editor.Modify(1, 6, {0, 0, 1, 1}));
  EXPECT_FALSE(editor.Modify(3, 8, kSome));
  EXPECT_EQ(editor.Row(1).Kind, 8);
  EXPECT_EQ(editor.Row(3).Kind, 0);
  EXPECT_EQ(editor.ListLines()[0], "  1  Quake Load 1=>                1.00  1.00");
  EXPECT_EQ(editor.ListLines()[2], "  3          Noname");
}

TEST_F(LoadKindsTest, RowLineByKind) {
  struct Case {
    int kind;
    const char* line;
  };
  const Case cases[] = {
      {0, "  2          Noname"},
      {1, "  2       Dead Load  1.10   1.20   1.30  1.40"},
      {3, "  2     Live Load 2  1.10   1.20   1.30  1.40"},
      {6, "  2   Wind Load 2=>  1.10   1.20"},
      {11, "  2  Quake Load 2<=                1.30  1.40"},
      {12, "  2"},
  };
  for (const Case& c : cases) {
    TLoadCaseFactors row;
    row.Kind = static_cast<std::uint8_t>(c.kind);
    row.Factors = kSome;
    EXPECT_EQ(LoadKindRowLine(2, row), c.line) << c.kind;
  }
}

TEST_F(LoadKindsTest, FieldsAndDefaultsByKind) {
  EXPECT_EQ(FactorsUsedBy(2), (FactorFieldFlags{true, true, true, true}));
  EXPECT_EQ(FactorsUsedBy(5), (FactorFieldFlags{true, true, false, false}));
  EXPECT_EQ(FactorsUsedBy(9), (FactorFieldFlags{false, false, true, true}));
  EXPECT_EQ(FactorsUsedBy(0), (FactorFieldFlags{}));
  EXPECT_EQ(FactorsUsedBy(12), (FactorFieldFlags{}));
  // A wind kind's special factors are 0, so a wind row keeps 0.00 in its unused fields.
  EXPECT_EQ(DefaultFactorsOf(7), (CombinationFactors{1.0, 0.9, 0.0, 0.0}));
  EXPECT_EQ(DefaultFactorsOf(1), (CombinationFactors{1.0, 1.0, 1.0, 0.95}));
  EXPECT_FALSE(DefaultFactorsOf(0).has_value());
  EXPECT_FALSE(DefaultFactorsOf(12).has_value());
}

TEST_F(LoadKindsTest, ModifyKeepsEachKindOnOneRow) {
  Model model = ModelWith(2, 6);
  LoadKindEditor editor(model);
  ASSERT_TRUE(editor.Modify(5, 4, kSome));
  // Row 3 may not take row 5's kind; row 5 may take it again with new factors.
  EXPECT_FALSE(editor.Modify(3, 4, {1, 0.9, 0, 0}));
  EXPECT_EQ(editor.Row(3).Kind, 0);
  EXPECT_TRUE(editor.Modify(5, 4, {2, 2, 0, 0}));
  EXPECT_EQ(editor.Row(5).Factors[0], 2.0);
  // Kind 0 ("Noname") may be held by several rows, with whatever the fields hold.
  EXPECT_TRUE(editor.Modify(1, 0, kSome));
  EXPECT_TRUE(editor.Modify(2, 0, kSome));
  EXPECT_EQ(editor.Row(2).Factors, kSome);
}

TEST_F(LoadKindsTest, DefaultByRowNumber) {
  struct Case {
    int structureType;
    int lastChanged;
  };
  for (const Case c : {Case{2, 11}, Case{1, 5}, Case{3, 5}}) {
    Model model = ModelWith(c.structureType, 12);
    for (int row = 1; row <= 12; ++row) model.LoadCaseFactors[row] = {0, kSome};
    LoadKindEditor editor(model);
    editor.Default();
    for (int row = 1; row <= 12; ++row) {
      const bool changed = row <= c.lastChanged;
      EXPECT_EQ(editor.Row(row).Kind, changed ? row : 0) << c.structureType << " row " << row;
      EXPECT_EQ(editor.Row(row).Factors, changed ? *DefaultFactorsOf(row) : kSome) << row;
    }
  }
  // Default does not check the one-row-per-kind rule: an earlier Modify may leave a repeat.
  Model model = ModelWith(2, 8);
  LoadKindEditor editor(model);
  ASSERT_TRUE(editor.Modify(8, 1, kSome));
  editor.Default();
  EXPECT_EQ(editor.Row(1).Kind, 1);
  EXPECT_EQ(editor.Row(8).Kind, 8);
}

// A case titled after a kind takes that kind; untitled cases keep the kind of their number unless
// a titled case holds it. A case named after a kind never gets another kind (GX never a live load).
TEST_F(LoadKindsTest, DefaultFollowsTitlesThatNameAKind) {
  struct Case {
    const char* what;
    int structureType;
    std::vector<const char*> titles;
    std::vector<int> kinds;
  };
  const std::vector<Case> cases = {
      {"TT HT GX", 2, {"TT", "HT", "GX"}, {1, 2, 4}},
      {"GX third, then an untitled fourth whose number GX holds", 2, {"TT", "HT", "GX", ""}, {1, 2, 4, 0}},
      {"titles in another order", 2, {"GY2", "TT", "DDX1"}, {7, 1, 8}},
      {"two cases naming the same kind: the first keeps it", 2, {"GX", "GX1", ""}, {4, 0, 3}},
      {"plain titles by number", 2, {"DEAD", "LIVE"}, {1, 2}},
      {"a plane frame offers no GY: no kind", 1, {"TT", "GY"}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Model model = ModelWith(c.structureType, static_cast<int>(c.titles.size()));
    for (std::size_t k = 0; k < c.titles.size(); ++k) model.LoadCaseNames[static_cast<int>(k) + 1] = c.titles[k];
    LoadKindEditor editor(model);
    editor.Default();
    for (std::size_t k = 0; k < c.kinds.size(); ++k) {
      const int row = static_cast<int>(k) + 1;
      EXPECT_EQ(editor.Row(row).Kind, c.kinds[k]) << "row " << row;
      if (c.kinds[k] != 0) {
        EXPECT_EQ(editor.Row(row).Factors, *DefaultFactorsOf(c.kinds[k])) << "row " << row;
      }
    }
  }
}

TEST_F(LoadKindsTest, CommitMakesKindsTheWayInForce) {
  Model model = ModelWith(2, 3);
  model.CombinationKind = 3;
  model.LoadCaseFactors[4] = {2, kSome};
  LoadKindEditor editor(model);
  ASSERT_TRUE(editor.Modify(2, 6, {1, 0.9, 0, 0}));
  // The model keeps its rows until OK.
  EXPECT_EQ(model.LoadCaseFactors[2].Kind, 0);
  editor.Commit(model);
  EXPECT_EQ(model.CombinationKind, 1);
  EXPECT_EQ(model.LoadCaseFactorCount, 3);
  EXPECT_EQ(model.LoadCaseFactors[2].Kind, 6);
  EXPECT_EQ(model.LoadCaseFactors[4].Kind, 2);  // beyond the load cases: untouched
}

TEST_F(LoadKindsTest, SrssCodesAreTheRowsKindsOfTheFamily) {
  Model model = ModelWith(2, 6);
  LoadKindEditor editor(model);
  EXPECT_TRUE(editor.KindsHeld(IsWindKind).empty());
  ASSERT_TRUE(editor.Modify(2, 6, kSome));
  ASSERT_TRUE(editor.Modify(4, 4, kSome));
  ASSERT_TRUE(editor.Modify(5, 9, kSome));
  EXPECT_EQ(editor.KindsHeld(IsWindKind), (std::vector<int>{6, 4}));
  EXPECT_EQ(editor.KindsHeld(IsQuakeKind), (std::vector<int>{9}));
}

TSrssGroup Group(std::vector<int> codes, double factor) {
  TSrssGroup group;
  for (int code : codes) group.Codes.Add(static_cast<std::uint8_t>(code));
  group.Factor = factor;
  return group;
}

std::vector<int> Codes(const TSrssGroup& group) { return {group.Codes.begin(), group.Codes.end()}; }

TEST(SrssGroups, GroupLine) {
  EXPECT_EQ(SrssGroupLine(1, Group({4, 6}, 1.0)), " 1 1.00     (4 6)");
  EXPECT_EQ(SrssGroupLine(10, Group({8, 9, 10, 11}, 0.7)), "10 0.70(8 9 10 11)");
}

TEST(SrssGroups, ComposingAndAdding) {
  SrssDialogMemory memory;
  TSrssGroups stored;
  stored.Add(Group({4}, 1.0));
  stored.Add(Group({5}, 1.0));
  SrssGroupEditor editor(memory, stored, {4, 5, 6});
  // Nothing stored yet in this run: the composing factor shows 0.00.
  EXPECT_EQ(editor.ComposingFactor(), "0.00");
  editor.AddCode(6);
  editor.AddCode(4);
  editor.AddCode(6);
  EXPECT_EQ(editor.ComposingCodes(), "6,4");
  editor.RemoveCode(5);
  EXPECT_EQ(editor.ComposingCodes(), "6,4");

  EXPECT_FALSE(editor.AddNumberFits(4));
  EXPECT_FALSE(editor.AddNumberFits(0));
  EXPECT_EQ(editor.Add(1, -0.5), SrssAddOutcome::Nothing);
  EXPECT_EQ(editor.Groups().Count(), 2);
  ASSERT_EQ(editor.Add(1, 0.8), SrssAddOutcome::Added);
  ASSERT_EQ(editor.Groups().Count(), 3);
  EXPECT_EQ(Codes(editor.Groups()[1]), (std::vector<int>{6, 4}));
  EXPECT_EQ(Codes(editor.Groups()[2]), (std::vector<int>{4}));
  EXPECT_EQ(Codes(editor.Groups()[3]), (std::vector<int>{5}));
  // After Add the composing group is empty and shows the factor just stored; an empty group adds
  // nothing.
  EXPECT_EQ(editor.ComposingCodes(), "");
  EXPECT_EQ(editor.ComposingFactor(), "0.80");
  EXPECT_EQ(editor.Add(4, 1.0), SrssAddOutcome::Nothing);

  EXPECT_TRUE(editor.Erase(2));
  ASSERT_EQ(editor.Groups().Count(), 2);
  EXPECT_EQ(Codes(editor.Groups()[2]), (std::vector<int>{5}));
  EXPECT_FALSE(editor.Erase(3));

  editor.Load(2);
  editor.AddCode(6);
  EXPECT_FALSE(editor.Modify(2, -1.0));
  EXPECT_TRUE(editor.Modify(2, 0.5));
  EXPECT_EQ(SrssGroupLine(2, editor.Groups()[2]), " 2 0.50     (5 6)");

  // The stored table changes only on OK.
  EXPECT_EQ(stored.Count(), 2);
  editor.Commit(stored);
  EXPECT_EQ(stored.Count(), 2);
  EXPECT_EQ(stored[2].Factor, 0.5);

  // The next showing starts from the stored groups with empty codes and the factor kept.
  SrssGroupEditor again(memory, stored, {});
  EXPECT_EQ(again.ComposingCodes(), "");
  EXPECT_EQ(again.ComposingFactor(), "0.50");
}

TEST(SrssGroups, EleventhGroupIsRefused) {
  SrssDialogMemory memory;
  TSrssGroups stored;
  for (int g = 1; g <= MaxSrssGroups; ++g) stored.Add(Group({4}, 1.0));
  SrssGroupEditor editor(memory, stored, {4});
  editor.AddCode(4);
  EXPECT_EQ(editor.Add(11, 1.0), SrssAddOutcome::TableFull);
  EXPECT_EQ(editor.Add(1, 1.0), SrssAddOutcome::TableFull);
  EXPECT_EQ(editor.Groups().Count(), MaxSrssGroups);
}

}  // namespace
