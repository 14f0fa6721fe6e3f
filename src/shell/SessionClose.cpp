// Closing the main program: the question about unsaved changes and the clean-up.
#include "shell/SessionClose.h"

#include "core/Language.h"
#include "shell/ResultFileCleanup.h"

namespace quorvat {

// The path stands on its own line above the question; a model never saved gets the question alone.
std::string SaveBeforeCloseQuestion(const Model& model) {
  if (model.ModelFileName.empty()) return GetText(SaveBeforeCloseTextId);
  return model.ModelFileName + "\n" + GetText(SaveBeforeCloseTextId);
}

// `save` must clear ModelModified on this same model for the close to go on. An empty `save`
// leaves it set, so "yes" then refuses.
bool CloseSession(const Model& model, Reporter& reporter, const std::function<void()>& save) {
  if (model.ModelModified) {
    switch (reporter.AskYesNoCancel(SaveBeforeCloseQuestion(model))) {
      case Reporter::Answer::Cancel:
        return false;
      case Reporter::Answer::No:
        break;
      case Reporter::Answer::Yes:
        if (save) save();
        if (model.ModelModified) return false;
        break;
    }
  }
  // Reached on "no" and for an unmodified model only.
  DeleteSessionFiles(model.WorkFolder);
  return true;
}

}  // namespace quorvat
