// The family of joint dialogs with six values: springs and imposed support displacements.
#include "definition/JointSupportValues.h"

#include "core/Language.h"
#include "core/TextIds.h"
#include "definition/DefinitionTexts.h"
#include "definition/SupportTexts.h"

namespace quorvat {

namespace {

JointValuesOutcome Refusal(int messageId, bool focusFirst) {
  JointValuesOutcome outcome;
  outcome.MessageId = messageId;
  outcome.Message = GetText(messageId);
  outcome.FocusFirstField = focusFirst;
  return outcome;
}

int AllZeroMessage(JointValueKind kind, LoadOperation operation) {
  if (kind == JointValueKind::Displacements) return SupportText::DisplacementAllZero;
  return operation == LoadOperation::Add ? SupportText::SpringAddAllZero : SupportText::SpringReplaceAllZero;
}

}  // namespace

JointValuesLogic::JointValuesLogic(const Model& model, JointValueKind kind)
    : model_(model), kind_(kind), loadCase_(kind == JointValueKind::Displacements ? DialogLoadCase(model) : 0) {}

std::vector<std::string> JointValuesLogic::CaseItems() const { return LoadCaseItems(model_, UntitledCaseBlanks); }

void JointValuesLogic::ChooseCaseItem(int position) {
  if (position >= 0 && position < model_.LoadCaseCount) loadCase_ = position + 1;
}

JointValuesOutcome JointValuesLogic::Apply(ModelEdit& edit, LoadOperation operation, const SixValues& values) const {
  const Model& model = edit.model();
  const bool displacements = kind_ == JointValueKind::Displacements;
  // Per-case tables hold cases 1..LoadCaseCount only: no value is written without one of them.
  if (displacements && model.LoadCaseCount == 0) return Refusal(TextId::NoLoadCaseDefined, false);
  if (displacements && !IsLoadableCase(model, loadCase_)) return Refusal(TextId::ChooseLoadCaseFirst, false);
  if (operation != LoadOperation::Erase) {
    if (AllValuesZero(values)) return Refusal(AllZeroMessage(kind_, operation), true);
    // The fields' reader refuses negative stiffnesses already; this guards other callers.
    if (ValuesNonNegative())
      for (double value : values)
        if (value < 0.0) return Refusal(TextId::SpringNegative, true);
  }
  const int loadCase = loadCase_;
  edit.ApplyAlways((displacements ? ChangeLoads : ChangeProperties) | ChangeSelection, [&](Model& m) {
    for (TGraphNode& node : m.Nodes) {
      if (node.Selected == 0) continue;
      if (displacements && operation == LoadOperation::Erase) {
        node.ImposedDisplacements.Clear(loadCase);
      } else {
        SixValues& stored = displacements ? node.ImposedDisplacements.Edit(loadCase) : node.Springs;
        for (std::size_t k = 0; k < stored.size(); ++k) {
          switch (operation) {
            case LoadOperation::Add: stored[k] += values[k]; break;
            case LoadOperation::Replace: stored[k] = values[k]; break;
            case LoadOperation::Erase: stored[k] = 0.0; break;
          }
        }
      }
      node.Selected = 0;
    }
  });
  return {};
}

}  // namespace quorvat
