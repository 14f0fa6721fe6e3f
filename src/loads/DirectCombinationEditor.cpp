// The direct-combination dialog's working list, its lines, and OK.
#include "loads/DirectCombinationEditor.h"

#include <algorithm>

#include "core/DxfWriter.h"
#include "core/Numbers.h"
#include "loads/CombinationTexts.h"

namespace quorvat {

namespace {

// Terms are 1-based, so 0 can mean "not found". The first match wins. For example, with terms for
// cases {2, 5}, case 5 gives 2 and case 7 gives 0.
int TermOf(const Knhomtai& combination, int loadCase) {
  for (int t = 1; t <= combination.Terms.Count(); ++t)
    if (combination.Terms[t].LoadCase == loadCase) return t;
  return 0;
}

}  // namespace

// Only the Srss flag picks the brackets, and Algebraic is never read here. An empty combination
// gives just the 4-wide number.
std::string CombinationLine(int number, const Knhomtai& combination) {
  std::string line = IntegerField(number, 4);
  for (const TCombinationTerm& term : combination.Terms) {
    const bool srss = term.Srss != 0;
    const std::string factor = (srss ? "[" : "(") + FixedText(term.Factor, 2) + (srss ? "]" : ")");
    line += RightAligned(std::to_string(term.LoadCase) + factor, 10);
  }
  return line;
}

// Every term, including the last, ends with a blank. An empty combination gives "".
std::string TermLine(const Knhomtai& combination) {
  std::string line;
  for (const TCombinationTerm& term : combination.Terms)
    line += (term.Srss != 0 ? "*" : "") + std::to_string(term.LoadCase) + "," + FixedText(term.Factor, 2) + " ";
  return line;
}

// The case count is clamped to 0..MaxLoadCases before it bounds the long-term check. For example,
// with LoadCaseCount 4 and a stored long-term case 6, the field opens with 1.
DirectCombinationEditor::DirectCombinationEditor(const Model& model)
    : caseCount_(std::clamp(model.LoadCaseCount, 0, MaxLoadCases)), work_(model.Combinations) {
  if (model.LongTermLoadCase >= 1 && model.LongTermLoadCase <= caseCount_) initialLongTerm_ = model.LongTermLoadCase;
}

std::vector<std::string> DirectCombinationEditor::Lines() const {
  std::vector<std::string> lines;
  for (int n = 1; n <= work_.Count(); ++n) lines.push_back(CombinationLine(n, work_[n]));
  return lines;
}

// This mirrors AddTerm, which changes only the factor of an existing term and so leaves its flags
// as they were.
bool DirectCombinationEditor::TermWouldBeSrss(int loadCase, bool srssChosen) const {
  const int term = TermOf(composing_, loadCase);
  return term == 0 ? srssChosen : composing_.Terms[term].Srss != 0;
}

void DirectCombinationEditor::AddTerm(int loadCase, double factor, bool srssChosen) {
  if (const int term = TermOf(composing_, loadCase); term != 0) {
    composing_.Terms[term].Factor = factor;
    return;
  }
  TCombinationTerm term;
  term.LoadCase = static_cast<std::uint8_t>(loadCase);
  term.Factor = factor;
  // A new term always gets exactly one of Algebraic and Srss set.
  term.Algebraic = srssChosen ? 0 : 1;
  term.Srss = srssChosen ? 1 : 0;
  composing_.Terms.Add(term);
}

void DirectCombinationEditor::RemoveTerm(int loadCase) {
  if (const int term = TermOf(composing_, loadCase); term != 0) composing_.Terms.Erase(term);
}

// Emptiness is tested before fullness, so an empty combination on a full table answers Nothing. On
// TableFull the terms are kept, so nothing typed is lost.
CombinationAddOutcome DirectCombinationEditor::Add(double srssFactor) {
  if (composing_.Terms.Empty()) return CombinationAddOutcome::Nothing;
  if (work_.Full()) return CombinationAddOutcome::TableFull;
  composing_.SrssFactor = srssFactor;
  work_.Add(composing_);
  composing_.Terms.Clear();
  return CombinationAddOutcome::Added;
}

// Unlike Add, this keeps the composing terms, so the same combination can be written into another
// number next.
bool DirectCombinationEditor::Modify(int number, double srssFactor) {
  if (!NumberFits(number) || composing_.Terms.Empty()) return false;
  composing_.SrssFactor = srssFactor;
  work_[number] = composing_;
  return true;
}

bool DirectCombinationEditor::Erase(int number) {
  if (!NumberFits(number)) return false;
  work_.Erase(number);
  return true;
}

// A number outside the list leaves the composing combination unchanged.
void DirectCombinationEditor::Load(int number) {
  if (NumberFits(number)) composing_ = work_[number];
}

int DirectCombinationEditor::CheckLongTermCase(int longTermCase) const {
  return longTermCase >= 1 && longTermCase <= caseCount_ ? 0 : CombinationText::LongTermCaseInvalid;
}

// This does no checking of its own, so CheckLongTermCase must answer 0 first. The factor count
// written is the clamped case count.
void DirectCombinationEditor::Commit(Model& model, int longTermCase) const {
  model.LongTermLoadCase = longTermCase;
  model.Combinations = work_;
  model.LoadCaseFactorCount = caseCount_;
  model.CombinationKind = 3;
}

}  // namespace quorvat
