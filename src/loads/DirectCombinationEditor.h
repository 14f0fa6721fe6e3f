// The direct-combination dialog's working list (`TfrmSlTohop`): combinations written out term by
// term, the combination being composed, and the long-term load case.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

using CombinationTable = CountedTable<Knhomtai, MaxCombinations>;

// The combination list's line: the number in 4, then each term in 10 as the case and its factor,
// in "(…)" when added algebraically and "[…]" when by SRSS ("   2   1(1.10)   3[0.90]").
std::string CombinationLine(int number, const Knhomtai& combination);
// The term line: each term as case, ",", factor and a blank, "*" before an SRSS term's case
// ("1,1.20 *3,0.90 ").
std::string TermLine(const Knhomtai& combination);

enum class CombinationAddOutcome { Added, Nothing, TableFull };

class DirectCombinationEditor {
 public:
  // Opening: every combination of the model, an empty composing combination, and the stored
  // long-term case for its field (1 when it is not one of the load cases).
  explicit DirectCombinationEditor(const Model& model);

  int CaseCount() const { return caseCount_; }
  int InitialLongTermCase() const { return initialLongTerm_; }
  const CombinationTable& Combinations() const { return work_; }
  const Knhomtai& Composing() const { return composing_; }

  std::vector<std::string> Lines() const;
  std::string ComposingTerms() const { return TermLine(composing_); }

  // Whether the term of `loadCase` is an SRSS term once ">>" has added it: a case already in the
  // combination keeps its flags, a new one takes the kind chosen.
  bool TermWouldBeSrss(int loadCase, bool srssChosen) const;
  // ">>": a case already in the combination changes its factor only; a new case is appended.
  void AddTerm(int loadCase, double factor, bool srssChosen);
  // "<<": the term of the case goes, later terms move up.
  void RemoveTerm(int loadCase);
  // "<<<" and the double click on the term line.
  void ClearTerms() { composing_.Terms.Clear(); }

  // Add: the composing combination with `srssFactor` appended; nothing without a term, refused
  // when the table is full. The composing combination is empty afterwards.
  CombinationAddOutcome Add(double srssFactor);
  // Whether `number` names a working combination (Modify and Erase).
  bool NumberFits(int number) const { return number >= 1 && number <= work_.Count(); }
  // Modify: combination `number` becomes the composing one with `srssFactor`.
  bool Modify(int number, double srssFactor);
  bool Erase(int number);
  // A click on the list: the combination becomes the composing one.
  void Load(int number);
  // The double click on the list.
  void EmptyList() { work_.Clear(); }

  // OK: 0 when `longTermCase` is one of the load cases, else the text id of the refusal.
  int CheckLongTermCase(int longTermCase) const;
  // OK after the check: the combinations, the long-term case, and the direct combinations as the
  // way in force.
  void Commit(Model& model, int longTermCase) const;

 private:
  int caseCount_ = 0;
  int initialLongTerm_ = 1;
  CombinationTable work_;
  Knhomtai composing_;
};

}  // namespace quorvat
