// The shell's part of the main program: file and analysis commands.
#include "shell/ui/ShellInstall.h"

#include "modelfile/GrDamImport.h"
#include "modelfile/GrxImport.h"
#include "shell/DisplacementWorkFile.h"
#include "shell/ProgramContext.h"
#include "shell/ui/AnalysisCommandUi.h"
#include "shell/ui/DrawingImportDialog.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/MainWindow.h"

namespace quorvat {

FileCommandsUi& InstallFileCommands(ProgramContext& program, MainWindow& window) {
  auto* files = new FileCommandsUi(
      &window, program,
      {[&window](const QString& caption) { window.SetKeptCaption(caption); }, [&window] { window.EnableModelCommands(); },
       [&window] { window.ShowModel(); }, [&window] { window.ShowNewModel(); },
       [&window](const std::vector<std::string>& paths) { window.SetRecentFiles(paths); }});
  RegisterFileCommands(program.commands(), *files);
  // The imports of older data files.
  files->SetImporter(ImportKind::FrameSpecial, ImportFrameFileSpecial);
  files->SetImporter(ImportKind::FrameSequential, ImportFrameFileSequential);
  files->SetImporter(ImportKind::Grx, ImportLegacyDataFile);
  files->SetDwgImportDialog(MakeDrawingImportDialog(&window, program.reporter()));
  program.services().openRecentFile = [files](const std::string& path) { files->MRUFileListMRUItemClick(PathText(path)); };
  program.services().saveModel = [files] { return files->FileSaveItemClick(); };
  SetDialogHelpHandler([&window](int context) { window.OpenHelpPage(context); });
  program.AtClose([] { SetDialogHelpHandler({}); });
  return *files;
}

AnalysisCommandUi& InstallAnalysisCommands(ProgramContext& program, MainWindow& window) {
  auto* analysis = new AnalysisCommandUi(
      &window, program,
      {[&program] { return program.services().saveModel && program.services().saveModel(); },
       [&window] { window.UnSelectClick(); }, [&window] { window.LockAfterRun(); }});
  analysis->InstallCommands(program.commands());
  program.services().buildDisplacementFile = [&program](Model& model, int k, int n) {
    BuildDisplacementFile(model, k, n, program.reporter());
  };
  return *analysis;
}

}  // namespace quorvat
