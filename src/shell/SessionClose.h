// Closing the main program (`FormClose`): the question about unsaved changes and the clean-up.
#pragma once

#include <functional>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/ShellTexts.h"

namespace quorvat {

// Text of the question asked when the model has unsaved changes.
inline constexpr int SaveBeforeCloseTextId = TextId::SaveBeforeClose;

// The question: the model file's path as it is on disk, when it has one, above text 1217.
std::string SaveBeforeCloseQuestion(const Model& model);

// When the model is modified, asks SaveBeforeCloseQuestion; "yes" runs `save`. "No" drops the changes.
// Esc or the close box of the question refuses the close and keeps the model as it is. When
// the save was chosen but the model is still modified afterwards (the save failed or its file
// dialog was cancelled) the close is refused and nothing is deleted, so no work is lost.
// Otherwise the files of the session are deleted (DeleteSessionFiles) and true is returned.
bool CloseSession(const Model& model, Reporter& reporter, const std::function<void()>& save);

}  // namespace quorvat
