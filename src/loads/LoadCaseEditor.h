// The load-case dialog's working copy (`TfrmTHTai`): titles, count and case moves, committed on OK.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "core/LoadCaseRenumbering.h"

namespace quorvat {

// A title as held: blanks dropped, ASCII letters in capitals, at most 20 bytes (TCVN3).
std::string LoadCaseTitleOf(std::string_view typed);

// Add, Retitle and Delete edit the working copy only; the moves of the loads they imply are kept
// as a renumbering that Commit applies with the titles, so that Cancel leaves the model as it
// was. Numbers come already read from the number field (a whole number of 0 or more).
class LoadCaseEditor {
 public:
  explicit LoadCaseEditor(const Model& model);

  int Count() const { return count_; }
  std::string Title(int loadCase) const { return titles_[loadCase].str(); }
  const LoadCaseOrigins& Origins() const { return origins_; }

  // One line per working case: the number, four blanks and the title (TCVN3).
  std::vector<std::string> ListLines() const;
  // What the dialog shows first: the number for the number field and the list line to select
  // (0: none). Without a current case, or with one beyond the working cases (the envelope of
  // results mode), the field gets 1 and nothing is selected.
  int InitialNumber() const;
  int InitialLine() const;

  // Appends (number = count + 1) or inserts before `number`; the answer is the text id of the
  // refusal or 0. The number field then gets NumberAfterAdd().
  int Add(int number, std::string_view title);
  int NumberAfterAdd() const { return count_ + 1; }
  // Gives the case of the selected list line (1-based, 0 for none) the title, when `number` is at
  // most the count; true when it did.
  bool Retitle(int number, int selectedLine, std::string_view title);
  // Deletes case `number`; the text id of the refusal or 0. The number field then gets Count().
  int Delete(int number);
  // Chooses the current case (0: none); text 13408 when it lies beyond the count, else 0.
  int Accept(int number);
  int AcceptedCase() const { return accepted_; }

  // OK: the count, the titles, the moves of every per-case datum and the current case.
  void Commit(Model& model) const;

 private:
  int count_ = 0;
  TLoadCaseNames titles_;
  LoadCaseOrigins origins_ = UnchangedLoadCases();
  int current_ = 0;
  int accepted_ = 0;
};

}  // namespace quorvat
