// The shell's part of the main program: file and analysis commands.
#include "shell/ui/ShellInstall.h"

#include "modelfile/GrDamImport.h"
#include "modelfile/GrxImport.h"
#include "shell/DisplacementWorkFile.h"
#include "shell/ProgramContext.h"
#include "shell/ui/AnalysisCommandUi.h"
#include "shell/ui/DrawingImportDialog.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/CommandWindow.h"

namespace quorvat {

void InstallFileCommands(ProgramContext& program) {
  CommandWindow& window = program.window();
  CommandWindow* w = &window;
  auto* files = new FileCommandsUi(
      window.DialogParent(), program,
      {[w](const QString& caption) { w->SetKeptCaption(caption); }, [w] { w->EnableModelCommands(); },
       [w] { w->ShowModel(); }, [w] { w->ShowNewModel(); },
       [w](const std::vector<std::string>& paths) { w->SetRecentFiles(paths); }});
  RegisterFileCommands(program.commands(), *files);
  // The imports of older data files.
  files->SetImporter(ImportKind::FrameSpecial, ImportFrameFileSpecial);
  files->SetImporter(ImportKind::FrameSequential, ImportFrameFileSequential);
  files->SetImporter(ImportKind::Grx, ImportLegacyDataFile);
  files->SetDwgImportDialog(MakeDrawingImportDialog(program));
  program.services().openRecentFile = [files](const std::string& path) { files->MRUFileListMRUItemClick(PathText(path)); };
  program.services().saveModel = [files] { return files->FileSaveItemClick(); };
  program.services().saveModelReplacing = [files](const std::vector<std::string>& replacedWithThem) {
    return files->SaveReplacingToo(replacedWithThem);
  };
  SetDialogHelpHandler([w](int context) { w->OpenHelpPage(context); });
  program.AtClose([] { SetDialogHelpHandler({}); });
}

void InstallAnalysisCommands(ProgramContext& program) {
  CommandWindow* w = &program.window();
  auto* analysis = new AnalysisCommandUi(
      w->DialogParent(), program,
      {[&program] { return program.services().saveModel && program.services().saveModel(); },
       [w] { w->UnSelectClick(); }, [w] { w->LockAfterRun(); },
       [&program] {
         bool unlocked = false;
         std::string error;
         program.edit().ChangeUnannouncedUntilWhole(
             [&](Model& model) { unlocked = program.lock().UnlockIfResultsGone(model, &error); });
         if (unlocked) program.edit().Announce(ChangeLock | ChangeResults);
         if (!error.empty()) program.reporter().ShowMessageBox(error);
         return unlocked;
       }});
  analysis->InstallCommands(program.commands());
  program.services().buildDisplacementFile = [&program](Model& model, int k, int n) {
    BuildDisplacementFile(model, k, n, program.reporter());
  };
}

}  // namespace quorvat
