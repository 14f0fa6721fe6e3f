// The main program's context, into which every subsystem installs its commands.
#include "shell/ProgramContext.h"

#include "core/Language.h"

namespace quorvat {

ProgramContext::ProgramContext(Model& model, Reporter& reporter)
    : model_(model), reporter_(reporter), edit_(model, reporter, changes_) {}

ProgramContext::~ProgramContext() {
  for (auto it = atClose_.rbegin(); it != atClose_.rend(); ++it) (*it)();
}

void InstallCoreServices(ProgramContext& program) {
  const Model& model = program.model();
  SetConcreteCodeSource([&model] { return model.ConcreteCode; });
  program.AtClose([] { SetConcreteCodeSource(nullptr); });
}

}  // namespace quorvat
