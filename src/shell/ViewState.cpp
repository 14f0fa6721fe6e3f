// The views' and the main window's own state in the model.
#include "shell/ViewState.h"

namespace quorvat {

void ChangeViewStateCallerRepaints(ModelEdit& edit, const std::function<void(Model&)>& change) {
  // The lock never refuses a change of the display; answering "unchanged" keeps it unannounced.
  edit.Apply(ChangeDisplay, [&change](Model& model) {
    change(model);
    return false;
  });
}

}  // namespace quorvat
