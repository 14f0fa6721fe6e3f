// The one door through which the model is changed: the lock, the modified flag, the announcement.
#include "shell/ModelEdit.h"

#include "core/Language.h"
#include "shell/ShellTexts.h"

namespace quorvat {

std::string LockedModelMessage() { return GetText(TextId::LockedModel); }

bool LockAllows(const Model& model, ModelChanges changes) {
  return !model.ResultsLocked || (changes & LockedChanges) == 0;
}

ModelEdit::ModelEdit(Model& model, Reporter& reporter, ChangeChannel& changes)
    : model_(model), reporter_(reporter), changes_(changes) {}

bool ModelEdit::Apply(ModelChanges what, const std::function<bool(Model&)>& change) {
  if (!LockAllows(model_, what)) {
    reporter_.ShowMessageBox(LockedModelMessage());
    return false;
  }
  if (!change(model_)) return false;
  if ((what & SavedChanges) != 0) model_.ModelModified = true;
  changes_.Announce(what);
  return true;
}

bool ModelEdit::ApplyAlways(ModelChanges what, const std::function<void(Model&)>& change) {
  return Apply(what, std::function<bool(Model&)>([&change](Model& model) {
                 change(model);
                 return true;
               }));
}

void ModelEdit::ReplaceModel(const std::function<void(Model&)>& replace) {
  replace(model_);
  changes_.Announce(WholeModelChanged);
}

}  // namespace quorvat
