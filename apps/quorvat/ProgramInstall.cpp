// The whole main program installed into its context and main window, subsystem by subsystem.
#include "ProgramInstall.h"

#include <QFileInfo>

#include "definition/ui/PropertyCommandsInstall.h"
#include "definition/ui/MemberAttributeInstall.h"
#include "definition/ui/SupportInstall.h"
#include "definition/ui/MemberInformationDialog.h"
#include "detailing/ui/DetailingInstall.h"
#include "geometry/ui/GeometryInstall.h"
#include "detailing/ui/DetailingEditorInstall.h"
#include "loads/ui/LoadsInstall.h"
#include "reinforcement/ui/ReinforcementInstall.h"
#include "reinforcement/ui/DrawingInstall.h"
#include "shell/DatabaseExportCommand.h"
#include "shell/ProgramContext.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/ShellInstall.h"
#include "templates/ui/TemplatesInstall.h"
#include "textedit/ui/ShowTextFile.h"
#include "view/ui/ViewInstall.h"
#include "view/ui/ResultsInstall.h"
#include "view/ui/TFrmMoPhong3D.h"
#include "definition/ui/MaterialLibraryDialog.h"

namespace quorvat {

void InstallProgram(MainWindow& window) {
  ProgramContext& program = window.program();
  InstallCoreServices(program);
  // Modify edits the model as text in the text editor window.
  program.services().openModelText = [&window](const std::string& path, std::function<void(bool)> onClose) {
    ShowModelText(&window, path, std::move(onClose));
  };
  InstallFileCommands(program);
  InstallAnalysisCommands(program);
  InstallViewCommands(program);
  InstallDatabaseExportCommand(program);
  InstallLoadCommands(program);
  InstallPropertyCommands(program);
  InstallSupportCommands(program);
  InstallMemberAttributeCommands(program);
  InstallResultCommands(program);
  InstallTemplateCommands(program);
  InstallSimulationCommand(program);
  InstallMaterialLibraryCommand(program);
  SetQueryFormOpener(QueryForm::MemberInformation,
                    [&program] { ShowMemberInformation(program.model(), program.window().DialogParent()); });
  InstallReinforcementCommands(program);
  InstallDetailingCommands(program);
  InstallGeometryCommands(program);
  InstallDetailingEditorCommands(program);
  InstallDrawingCommands(program);
  // Every menu item and button follows its command's rule from the start.
  window.ApplyEnabling();
}

void OpenModelOfArguments(ProgramContext& program, const QStringList& arguments) {
  if (arguments.size() < 2 || arguments.at(1).isEmpty()) return;
  if (const auto& open = program.services().openRecentFile) open(PathBytes(QFileInfo(arguments.at(1)).absoluteFilePath()));
}

}  // namespace quorvat
