// The drawing mode's Save drawing results, Export to DXF and Option commands.
#include "reinforcement/ui/DrawingInstall.h"

#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "reinforcement/DrawingCommands.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/ui/DrawingOptionsDialog.h"
#include "shell/ProgramContext.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/RunWaitDialog.h"

namespace quorvat {

void InstallDrawingCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  // Neither command changes the model. The drawing mode's Save writes the model with its side files
  // (through the program's Save) and the drawing job, so that nothing is left unsaved after it;
  // Export to DXF writes files derived from the model.
  commands.Register("GhiKQveClick", [&program] {
    SaveModelAndDrawingResults(program.model(), program.reporter(), program.services().saveModelReplacing);
  });
  // The window stays painted while the generator runs, but takes no input except the wait's Cancel.
  commands.Register("MnXuatraDXFClick", [&program] {
    ExportDrawingsAfterAsking(program.model(), program.reporter(), [&program](const RunRequest& request) {
      return RunProgramWithWait(program.window().DialogParent(), request, program.reporter(), UiText(DrawingText::ExportMenu));
    });
  });
  // The options are kept in memory for the run only; they are no part of the saved model.
  // They change nothing a save writes or a view shows: the edit marks and announces nothing.
  commands.Register("MnNetVeClick", [&program] {
    RunDialogCommand(program, {0, DrawingText::OptionsStatus}, [&]() -> DialogChange {
      TfrmNetVe dialog(program.model(), program.window().DialogParent());
      if (dialog.exec() != 1) return {};
      return [options = dialog.Options()](Model& model) {
        options.Accept(model);
        return true;
      };
    });
  });
}

}  // namespace quorvat
