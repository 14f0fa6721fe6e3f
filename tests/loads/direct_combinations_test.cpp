// Directly entered combinations: the lines, composing terms, Add, Modify and Erase on the working
// list, and what OK leaves in the model.
#include <gtest/gtest.h>

#include "loads/CombinationTexts.h"
#include "loads/DirectCombinationEditor.h"

using namespace quorvat;

namespace {

Knhomtai Combination(std::initializer_list<std::pair<int, double>> terms) {
  Knhomtai combination;
  for (const auto& [loadCase, factor] : terms) {
    TCombinationTerm term;
    term.LoadCase = static_cast<std::uint8_t>(loadCase);
    term.Factor = factor < 0 ? -factor : factor;
    term.Srss = factor < 0 ? 1 : 0;  // negative: an SRSS term, as the model file writes it
    term.Algebraic = factor < 0 ? 0 : 1;
    combination.Terms.Add(term);
  }
  return combination;
}

Model ModelWith(int cases, int combinations) {
  Model model;
  model.LoadCaseCount = cases;
  for (int n = 1; n <= combinations; ++n) model.Combinations.Add(Combination({{1 + n % cases, 1.0 + n / 100.0}}));
  return model;
}

TEST(DirectCombinations, Lines) {
  const Knhomtai combination = Combination({{1, 1.1}, {3, -0.9}});
  EXPECT_EQ(CombinationLine(2, combination), "   2   1(1.10)   3[0.90]");
  EXPECT_EQ(TermLine(Combination({{1, 1.2}, {3, -0.9}})), "1,1.20 *3,0.90 ");
  EXPECT_EQ(TermLine(Knhomtai{}), "");
}

TEST(DirectCombinations, ComposingTerms) {
  DirectCombinationEditor editor(ModelWith(4, 0));
  editor.AddTerm(2, 1.2, false);
  // The same case again, with SRSS chosen: its factor changes, its kind stays algebraic.
  EXPECT_FALSE(editor.TermWouldBeSrss(2, true));
  EXPECT_TRUE(editor.TermWouldBeSrss(3, true));
  editor.AddTerm(2, 1.5, true);
  editor.AddTerm(3, 0.9, true);
  EXPECT_EQ(editor.ComposingTerms(), "2,1.50 *3,0.90 ");
  editor.RemoveTerm(4);
  editor.RemoveTerm(2);
  EXPECT_EQ(editor.ComposingTerms(), "*3,0.90 ");
  editor.ClearTerms();
  EXPECT_EQ(editor.ComposingTerms(), "");
}

TEST(DirectCombinations, AddModifyErase) {
  DirectCombinationEditor editor(ModelWith(4, 2));
  EXPECT_EQ(editor.Add(1.0), CombinationAddOutcome::Nothing);
  editor.AddTerm(1, 1.0, false);
  // The combination's own SRSS factor is any real.
  ASSERT_EQ(editor.Add(-2.0), CombinationAddOutcome::Added);
  ASSERT_EQ(editor.Combinations().Count(), 3);
  EXPECT_EQ(editor.Combinations()[3].SrssFactor, -2.0);
  EXPECT_TRUE(editor.Composing().Terms.Empty());

  editor.AddTerm(4, 0.5, false);
  EXPECT_FALSE(editor.Modify(0, 1.0));
  EXPECT_FALSE(editor.Modify(4, 1.0));
  EXPECT_TRUE(editor.Modify(1, 1.0));
  EXPECT_EQ(editor.Lines()[0], "   1   4(0.50)");

  // Erasing the last leaves the composing combination as it was.
  EXPECT_TRUE(editor.Erase(3));
  EXPECT_EQ(editor.Combinations().Count(), 2);
  EXPECT_EQ(editor.ComposingTerms(), "4,0.50 ");
  EXPECT_FALSE(editor.Erase(3));
  editor.Load(2);
  EXPECT_EQ(editor.ComposingTerms(), "3,1.02 ");
}

TEST(DirectCombinations, TheWholeTableIsEdited) {
  Model model = ModelWith(5, 30);
  DirectCombinationEditor editor(model);
  EXPECT_EQ(editor.Combinations().Count(), 30);
  editor.Commit(model, 2);
  EXPECT_EQ(model.Combinations.Count(), 30);
  EXPECT_EQ(CombinationLine(30, model.Combinations[30]), "  30   1(1.30)");
  EXPECT_EQ(model.CombinationKind, 3);
  EXPECT_EQ(model.LongTermLoadCase, 2);

  Model full = ModelWith(5, MaxCombinations);
  DirectCombinationEditor fullEditor(full);
  fullEditor.AddTerm(1, 1.0, false);
  EXPECT_EQ(fullEditor.Add(1.0), CombinationAddOutcome::TableFull);
  EXPECT_EQ(fullEditor.ComposingTerms(), "1,1.00 ");
}

TEST(DirectCombinations, LongTermCase) {
  Model model = ModelWith(5, 0);
  model.LongTermLoadCase = 3;
  EXPECT_EQ(DirectCombinationEditor(model).InitialLongTermCase(), 3);
  model.LongTermLoadCase = 6;
  DirectCombinationEditor editor(model);
  EXPECT_EQ(editor.InitialLongTermCase(), 1);
  EXPECT_EQ(editor.CheckLongTermCase(0), CombinationText::LongTermCaseInvalid);
  EXPECT_EQ(editor.CheckLongTermCase(6), CombinationText::LongTermCaseInvalid);
  EXPECT_EQ(editor.CheckLongTermCase(5), 0);
}

}  // namespace
