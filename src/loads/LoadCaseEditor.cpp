// The load-case dialog's working copy: titles, count and case moves, committed on OK.
#include "loads/LoadCaseEditor.h"

#include "core/Language.h"
#include "loads/LoadTexts.h"

namespace quorvat {

// Only the ASCII letters a to z are raised, and other bytes (TCVN3) pass unchanged before the cut
// to LoadCaseTitleLength. For example, "dead load" becomes "DEADLOAD".
std::string LoadCaseTitleOf(std::string_view typed) {
  std::string title;
  for (char c : typed) {
    if (c == ' ') continue;
    title += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return CutShortText(title, LoadCaseTitleLength);
}

LoadCaseEditor::LoadCaseEditor(const Model& model)
    : count_(model.LoadCaseCount), titles_(model.LoadCaseNames), current_(model.CurrentLoadCase),
      accepted_(model.CurrentLoadCase) {
  assert(count_ >= 0 && count_ <= MaxLoadCases);
}

std::vector<std::string> LoadCaseEditor::ListLines() const {
  std::vector<std::string> lines;
  for (int k = 1; k <= count_; ++k) lines.push_back(std::to_string(k) + "    " + titles_[k].str());
  return lines;
}

int LoadCaseEditor::InitialLine() const { return current_ >= 1 && current_ <= count_ ? current_ : 0; }

int LoadCaseEditor::InitialNumber() const { return InitialLine() == 0 ? 1 : current_; }

// The checks run in this order: zero, append, limit, gap. For example, with count 3 and number 2,
// the origins record the insert, titles 3 and 2 move to 4 and 3 (top down, so none is
// overwritten), case 2 takes the title, and the count becomes 4. Number count+1 on a full table
// falls through to LoadCaseLimit.
int LoadCaseEditor::Add(int number, std::string_view title) {
  if (number == 0) return LoadText::LoadCaseNumberZero;
  if (number == count_ + 1 && number <= MaxLoadCases) {
    ++count_;
    titles_[count_] = LoadCaseTitleOf(title);
    return 0;
  }
  if (count_ >= MaxLoadCases) return LoadText::LoadCaseLimit;
  if (number > count_ + 1) return LoadText::LoadCaseNumberInvalid;
  InsertLoadCase(origins_, count_, number);
  for (int k = count_ + 1; k >= number + 1; --k) titles_[k] = titles_[k - 1];
  ++count_;
  titles_[number] = LoadCaseTitleOf(title);
  return 0;
}

bool LoadCaseEditor::Retitle(int number, int selectedLine, std::string_view title) {
  if (number > count_ || selectedLine < 1 || selectedLine > count_) return false;
  titles_[selectedLine] = LoadCaseTitleOf(title);
  return true;
}

// Later titles move down one. The old last slot keeps its title but lies beyond the new count.
int LoadCaseEditor::Delete(int number) {
  if (number == 0 || number > count_) return LoadText::LoadCaseNotDeletable;
  DeleteLoadCase(origins_, count_, number);
  for (int k = number; k <= count_ - 1; ++k) titles_[k] = titles_[k + 1];
  --count_;
  return 0;
}

// 0 is accepted and means no current case.
int LoadCaseEditor::Accept(int number) {
  if (number > count_) return LoadText::LoadCaseMissing;
  accepted_ = number;
  return 0;
}

// The recorded moves are applied to the model's per-case data before the new count, titles and
// current case are written. Title slots beyond the new count are left as they were in the model.
void LoadCaseEditor::Commit(Model& model) const {
  RenumberLoadCases(model, origins_);
  model.LoadCaseCount = count_;
  for (int k = 1; k <= count_; ++k) model.LoadCaseNames[k] = titles_[k];
  model.CurrentLoadCase = accepted_;
}

}  // namespace quorvat
