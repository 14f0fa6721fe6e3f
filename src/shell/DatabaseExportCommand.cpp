// The results menu's export of the model and its design results to the drawing program's database.
#include "shell/DatabaseExportCommand.h"

#include "modelfile/DatabaseExport.h"
#include "shell/CommandRegistry.h"
#include "shell/ProgramContext.h"

namespace quorvat {

void InstallDatabaseExportCommand(ProgramContext& program) {
  program.commands().Register(
      "MnPelvorClick", [&program] { ExportToAccess(program.model(), program.reporter()); }, NeedsResults);
}

}  // namespace quorvat
