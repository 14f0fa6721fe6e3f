// The one door through which commands, dialogs, picks, imports and deletions change the model.
#pragma once

#include <functional>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/ModelChanges.h"

namespace quorvat {

// The message of an edit that the lock refuses.
std::string LockedModelMessage();

// True when the lock allows a change of these kinds: while results are locked, nothing of the
// structure, its loads or the analysis options may change; detailing, display and selection may.
bool LockAllows(const Model& model, ModelChanges changes);

class ModelEdit {
 public:
  ModelEdit(Model& model, Reporter& reporter, ChangeChannel& changes);

  // The model as it stands, to read; every change goes through Apply.
  const Model& model() const { return model_; }

  // Runs `change` when the lock allows changes of kind `what`; otherwise says why and changes
  // nothing. `change` answers whether it changed anything: only then is `ModelModified` set (for
  // the kinds a save writes) and the change announced. Answers whether the model changed.
  bool Apply(ModelChanges what, const std::function<bool(Model&)>& change);
  // The same for a change that always changes something.
  bool ApplyAlways(ModelChanges what, const std::function<void(Model&)>& change);

  // Announces a change made by a routine that does its own bookkeeping (the file commands
  // replacing the model, the lock); `ModelModified` is left as that routine set it.
  void Announce(ModelChanges what) const { changes_.Announce(what); }

  // The file commands' door. New, Open, the imports and a failed read replace the model as a
  // whole: no lock is asked, `ModelModified` is left as `replace` sets it, and the whole model is
  // announced as changed.
  void ReplaceModel(const std::function<void(Model&)>& replace);
  // The file commands' and the lock's steps between those announcements: the model emptied before
  // a read and read from its file, what the writer completes in it, its names, the modified flag
  // after a save, the lock of its results. Nothing is asked of the lock and nothing is announced,
  // because these steps pass through a model that is not yet whole (emptied, half read, named
  // before it is written): an announcement would repaint and re-enable on it. The command
  // announces what it changed once the model is whole again.
  void ChangeUnannouncedUntilWhole(const std::function<void(Model&)>& step) { step(model_); }

 private:
  Model& model_;
  Reporter& reporter_;
  ChangeChannel& changes_;
};

}  // namespace quorvat
