// A test's own model behind an edit door, for the views and dialogs that change it through one.
#pragma once

#include "core/Bien.h"
#include "common/RecordingReporter.h"
#include "shell/ModelChanges.h"
#include "shell/ModelEdit.h"

namespace qvtest {

struct ModelDoor {
  explicit ModelDoor(quorvat::Model& model) : edit(model, reporter, changes) {}
  RecordingReporter reporter;
  quorvat::ChangeChannel changes;
  quorvat::ModelEdit edit;
};

}  // namespace qvtest
