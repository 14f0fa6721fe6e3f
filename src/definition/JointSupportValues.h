// The family of joint dialogs with six values and Add, Replace and Erase on the selected joints:
// spring stiffnesses, and imposed support displacements of one load case.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "loads/LoadEntry.h"
#include "shell/ModelEdit.h"

namespace quorvat {

enum class JointValueKind { Springs, Displacements };

struct JointValuesOutcome {
  int MessageId = 0;    // the text shown by a refusal
  std::string Message;  // empty: the operation was done and the dialog closes with OK
  bool FocusFirstField = false;
  bool Refused() const { return !Message.empty(); }
};

class JointValuesLogic {
 public:
  // Blanks before the number of an untitled case in the case list.
  static constexpr int UntitledCaseBlanks = 21;

  // The displacement dialog opens on `CurrentLoadCase` when it names a case of the model, else
  // with no case chosen.
  JointValuesLogic(const Model& model, JointValueKind kind);

  JointValueKind Kind() const { return kind_; }
  int LoadCase() const { return loadCase_; }

  // The case list (TCVN3) and the item shown first: that of the dialog's case, none (-1) when the
  // dialog has no case.
  std::vector<std::string> CaseItems() const;
  int CaseItemShown() const { return loadCase_ - 1; }
  // Choosing an item of the list (position from 0) makes its case the dialog's.
  void ChooseCaseItem(int position);

  // Stiffnesses are read as 0 or more, for Add and for Replace alike: a negative spring makes
  // the analysis meaningless. Displacements take any real.
  bool ValuesNonNegative() const { return kind_ == JointValueKind::Springs; }

  // Add, Replace or Erase (which reads no value) on every selected joint, deselecting it. The
  // model counts as modified also when no joint was selected. A refusal changes nothing.
  JointValuesOutcome Apply(ModelEdit& edit, LoadOperation operation, const SixValues& values) const;

 private:
  const Model& model_;
  JointValueKind kind_;
  int loadCase_ = 0;
};

}  // namespace quorvat
