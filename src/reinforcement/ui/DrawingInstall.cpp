// The drawing mode's Save drawing results, Export to DXF and Option commands.
#include "reinforcement/ui/DrawingInstall.h"

#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/ui/DrawingOptionsDialog.h"
#include "shell/ProgramContext.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/RunWaitDialog.h"

namespace quorvat {

void InstallDrawingCommands(ProgramContext& program, MainWindow& window) {
  CommandRegistry& commands = program.commands();
  // Neither command changes the model. The drawing mode's Save writes the model with its side files
  // (through the program's Save) and the drawing job, so that nothing is left unsaved after it;
  // Export to DXF writes files derived from the model.
  commands.Register("GhiKQveClick", [&program] {
    SaveModelAndDrawingResults(program.model(), program.reporter(), program.services().saveModel);
  });
  // The window stays painted while the generator runs, but takes no input except the wait's Cancel.
  commands.Register("MnXuatraDXFClick", [&program, &window] {
    ExportDrawingsAfterAsking(program.model(), program.reporter(), [&program, &window](const RunRequest& request) {
      return RunProgramWithWait(&window, request, program.reporter(), UiText(DrawingText::ExportMenu));
    });
  });
  // The options are kept in memory for the run only; they are no part of the saved model.
  commands.Register("MnNetVeClick", [&program, &window] {
    RunDialogCommand(program, {0, DrawingText::OptionsStatus}, [&] {
      TfrmNetVe dialog(program.ModelPastTheDoor(), &window);
      dialog.exec();
    });
  });
}

}  // namespace quorvat
