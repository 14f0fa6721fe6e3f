// Closing the main program: the question about unsaved changes and the clean-up.
#include "shell/SessionClose.h"

#include "core/Language.h"
#include "shell/ResultFileCleanup.h"

namespace quorvat {

bool CloseSession(Model& model, Reporter& reporter, const std::function<void()>& save) {
  if (model.ModelModified && reporter.AskYesNo(GetText(SaveBeforeCloseTextId))) {
    if (save) save();
    if (model.ModelModified) return false;
  }
  DeleteSessionFiles(model.WorkFolder);
  return true;
}

}  // namespace quorvat
