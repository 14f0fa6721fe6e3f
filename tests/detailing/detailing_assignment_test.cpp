// The member-assignment OK: grouping of the selected members into lines, the new entries, and the
// refusals that create nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/ModelBuilder.h"
#include "core/Language.h"
#include "detailing/DetailingAssignment.h"
#include "detailing/DetailingTexts.h"

using namespace quorvat;

namespace {

// Two parallel beam lines along X (y 0: members 1, 2, 3 over joints 1..4; y 6: members 4, 5 over
// joints 5..7) at z 3 on columns, and a column line (members 21, 22) above joint 1.
class TwoLines : public ::testing::Test {
 protected:
  void SetUp() override {
    TTDThanh section;
    section.Name = "S";
    section.Values = {0.3, 0.5, 0, 0, 0, 0, 0, 0};
    model.Sections.Add(section);
    for (int k = 0; k < 4; ++k) {
      build.Joint(1 + k, 4.0 * k, 0, 3);
      build.Joint(11 + k, 4.0 * k, 0, 0);
      build.Member(11 + k, 11 + k, 1 + k);
    }
    for (int k = 0; k < 3; ++k) {
      build.Joint(5 + k, 4.0 * k, 6, 3);
      build.Joint(15 + k, 4.0 * k, 6, 0);
      build.Member(15 + k, 15 + k, 5 + k);
    }
    build.Member(4, 5, 6);
    build.Member(1, 1, 2);
    build.Member(5, 6, 7);
    build.Member(2, 2, 3);
    build.Member(3, 3, 4);
    build.Joint(31, 0, 0, 6);
    build.Member(21, 1, 31);
    build.Joint(32, 0, 0, 9);
    build.Member(22, 31, 32);
    for (TGraphLine& m : model.Members) m.SectionName = "S";
    model.MemberTypes.Add(TCKien{"DAM", "DAM", 1, 1, 0, 0, 0.1, 0.1});
    model.MemberTypes.Add(TCKien{"DAM", "DAM", 1, 2, 0, 0, 0.1, 0.1});  // the later of the name counts
  }
  void Select(std::initializer_list<int> numbers) {
    for (int number : numbers) model.Members[static_cast<std::size_t>(FindMemberIndex(model, number))].Selected = 1;
  }
  int SelectedCount() const {
    return static_cast<int>(std::count_if(model.Members.begin(), model.Members.end(),
                                          [](const TGraphLine& m) { return m.Selected != 0; }));
  }
  // OK as the dialog does it; true when the assignment was made.
  bool Ok(const std::string& name) {
    refusal.clear();
    const auto plan = PlanDetailingAssignment(model, name, "DAM", refusal);
    if (plan) ApplyDetailingAssignment(model, *plan);
    return plan.has_value();
  }

  Model model;
  qvtest::ModelBuilder build{model};
  std::string refusal;
};

}  // namespace

TEST_F(TwoLines, OuterTwoOfThreeCollinearBeamsMakeOneMember) {
  Select({1, 3});
  ASSERT_TRUE(Ok("D1"));
  ASSERT_EQ(model.DetailingMembers.Count(), 1);
  const TDetailingMember& entry = model.DetailingMembers[1];
  EXPECT_EQ(entry.Name.str(), "D1");
  ASSERT_EQ(entry.SpanCount, 3);
  EXPECT_EQ(entry.Spans[1].MemberCount, 0);  // the gap: a span without members
  EXPECT_EQ(entry.Spans[0].TypeHS, 2.0);
  EXPECT_EQ(SelectedCount(), 0);
}

TEST_F(TwoLines, ParallelLinesInTheOrderOfTheirFirstMembers) {
  Select({1, 2, 4, 5});
  EXPECT_EQ(GroupSelectedMembers(model), (std::vector<std::vector<int>>{{4, 5}, {1, 2}}));
  ASSERT_TRUE(Ok("D"));
  ASSERT_EQ(model.DetailingMembers.Count(), 2);
  EXPECT_EQ(model.DetailingMembers[1].Spans[0].SpanMembers[0], 4);
  EXPECT_EQ(model.DetailingMembers[2].Spans[0].SpanMembers[0], 1);
  EXPECT_EQ(model.DetailingMembers[1].Name.str(), model.DetailingMembers[2].Name.str());
  EXPECT_EQ(SelectedCount(), 0);
}

TEST_F(TwoLines, ASelectionOfMoreThanOneLineSaysSoAndWhy) {
  const int language = CurrentLanguage();
  SetCurrentLanguage(LanguageEnglish);
  // One line: nothing to say.
  Select({1, 2, 3});
  std::string refusal;
  auto plan = PlanDetailingAssignment(model, "D", "DAM", refusal);
  ASSERT_TRUE(plan);
  EXPECT_TRUE(plan->notice.empty());
  // Joint 3 moved 5 mm off the line (beyond the 2 mm a line is judged within): members 1, 2 and 3
  // each lie on a line of their own, three members all named D, and the OK says so.
  model.Nodes[static_cast<std::size_t>(FindNodeIndex(model, 3))].Y = 0.005;
  EXPECT_EQ(GroupSelectedMembers(model), (std::vector<std::vector<int>>{{1}, {2}, {3}}));
  plan = PlanDetailingAssignment(model, "D", "DAM", refusal);
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->entries.size(), 3u);
  EXPECT_EQ(plan->notice,
            "The selection makes 3 detailing members, all named D: its members do not lie on one straight line (a "
            "bend, however small, starts another line), and each straight line becomes a member of its own, "
            "beginning at members 1, 2, 3. To give each its own name, select one line at a time.");
  SetCurrentLanguage(language);
}

TEST_F(TwoLines, ColumnLineAndBeamTakeTheChosenTypesKind) {
  Select({21, 22, 2});
  ASSERT_TRUE(Ok("ABCDEFGHIJKLMNOPQRST"));
  ASSERT_EQ(model.DetailingMembers.Count(), 2);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(model.DetailingMembers[i].Kind, 1);
    EXPECT_EQ(model.DetailingMembers[i].Name.str(), "ABCDEFGHIJKLMNO");
  }
}

// Existing entries stay; the same members assigned again make further entries, each new one empty
// beyond what the filling writes.
TEST_F(TwoLines, NewEntriesAppendAndStartEmpty) {
  TDetailingMember arranged;
  arranged.Name = "OLD";
  arranged.MarkCount = 3;
  arranged.Arranged = 1;
  arranged.Marks[0].BarCount = 4;
  arranged.Spans[0].Face1[0].RunCount = 2;
  model.DetailingMembers.Add(arranged);
  Select({1, 2, 3});
  ASSERT_TRUE(Ok("NEW"));
  ASSERT_EQ(model.DetailingMembers.Count(), 2);
  EXPECT_EQ(model.DetailingMembers[1].MarkCount, 3);
  const std::string bytes = EncodeDetailingMember(model.DetailingMembers[2]);
  const auto zero = [&bytes](std::size_t from, std::size_t to) {
    return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to),
                       [](char c) { return c == 0; });
  };
  constexpr std::size_t spans = 2072, spanSize = 2736, barData = 176, spanLength = 2720;
  for (std::size_t k = 0; k < MaxDetailingSpans; ++k)
    EXPECT_TRUE(zero(spans + k * spanSize + barData, spans + k * spanSize + spanLength)) << "span " << k;
  EXPECT_TRUE(zero(138872, 140880));  // bar marks and their count
  EXPECT_EQ(bytes[140928], 0);        // not arranged
}

TEST_F(TwoLines, RefusalsCreateNothingAndKeepTheSelection) {
  struct Case {
    const char* what;
    std::function<void(Model&)> prepare;
    std::string name;
    int text;
    std::string named;
  };
  const Case cases[] = {
      {"empty name", [](Model&) {}, "", 8803, ""},
      {"zero length", [](Model& m) { m.Nodes[static_cast<std::size_t>(FindNodeIndex(m, 3))].X = 4.000001; }, "D",
       TextId::DetailingMemberWithoutLength, "2"},
      {"199 entries and two lines",
       [](Model& m) {
         m.Members[static_cast<std::size_t>(FindMemberIndex(m, 4))].Selected = 1;
         for (int i = 0; i < 199; ++i) m.DetailingMembers.Add(TDetailingMember{});
       },
       "D", TextId::DetailingMembersFull, "201"},
      {"no span",
       [](Model& m) {
         // Member 2 alone, both its joints only continuing into members 1 and 3.
         std::erase_if(m.Members, [](const TGraphLine& x) { return x.Number == 12 || x.Number == 13; });
         for (TGraphLine& x : m.Members) x.Selected = x.Number == 2;
       },
       "D", TextId::DetailingLineWithoutSpan, "2"},
  };
  for (const Case& c : cases) {
    Model saved = model;
    Select({1, 2, 3});
    c.prepare(model);
    const int before = model.DetailingMembers.Count();
    const int selected = SelectedCount();
    EXPECT_FALSE(Ok(c.name)) << c.what;
    EXPECT_EQ(model.DetailingMembers.Count(), before) << c.what;
    EXPECT_EQ(SelectedCount(), selected) << c.what;
    const std::string expected = c.named.empty() ? GetText(c.text) : FormatText(c.text, {c.named});
    EXPECT_EQ(refusal, expected) << c.what;
    model = saved;
  }
}
