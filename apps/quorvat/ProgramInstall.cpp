// The whole main program installed into its context and main window, subsystem by subsystem.
#include "ProgramInstall.h"

#include "definition/ui/PropertyCommandsInstall.h"
#include "definition/ui/MemberAttributeInstall.h"
#include "definition/ui/SupportInstall.h"
#include "geometry/ui/GeometryInstall.h"
#include "loads/ui/LoadsInstall.h"
#include "shell/DatabaseExportCommand.h"
#include "shell/ProgramContext.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ShellInstall.h"
#include "textedit/ui/ShowTextFile.h"
#include "view/ui/ViewInstall.h"

namespace quorvat {

void InstallProgram(MainWindow& window) {
  ProgramContext& program = window.program();
  InstallCoreServices(program);
  FileCommandsUi& files = InstallFileCommands(program, window);
  // Modify edits the model as text in the text editor window.
  files.SetTextEditorOpener([&window](const std::string& path, std::function<void(bool)> onClose) {
    ShowModelText(&window, path, std::move(onClose));
  });
  InstallAnalysisCommands(program, window);
  InstallViewCommands(program, window);
  InstallDatabaseExportCommand(program);
  InstallLoadCommands(program, window);
  InstallPropertyCommands(program, window);
  InstallSupportCommands(program, window);
  InstallMemberAttributeCommands(program, window);
  InstallGeometryCommands(program, window);
}

}  // namespace quorvat
