// The support commands of the main program and the Support menu's opening.
#include "definition/ui/SupportInstall.h"

#include "definition/SupportTexts.h"
#include "definition/ui/CommandRunning.h"
#include "definition/ui/EmbedDepthDialog.h"
#include "definition/ui/JointValuesDialogs.h"
#include "definition/ui/RestraintDialog.h"
#include "loads/LoadMenuEnabling.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"

namespace quorvat {

namespace {

constexpr ModelChanges SupportChanges = ChangeProperties | ChangeSelection;
constexpr ModelChanges DisplacementChanges = ChangeLoads | ChangeSelection;

bool JointSupportEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && AnyJointSelected(state.model);
}

}  // namespace

void MnBienNutCClick(ProgramContext& program, MainWindow& window) {
  if (!ChangeAllowed(program, SupportChanges)) return;
  StatusWhileRunning status(program.reporter(), SupportText::JointSupportStatus);
  TfrmDKBNut dialog(program.model(), program.edit(), &window);
  dialog.exec();
}

void MnBienNutDHClick(ProgramContext& program, MainWindow& window) {
  if (!ChangeAllowed(program, SupportChanges)) return;
  StatusWhileRunning status(program.reporter(), SupportText::JointSupportStatus);
  TfrmLKDH dialog(program.model(), program.edit(), &window);
  dialog.exec();
}

void MnTTNut_CVClick(ProgramContext& program, MainWindow& window) {
  if (!ChangeAllowed(program, DisplacementChanges)) return;
  StatusWhileRunning status(program.reporter(), SupportText::SupportDisplacementStatus);
  TfrmCVNut dialog(program.model(), program.edit(), &window);
  dialog.exec();
}

void MnCSngamClick(ProgramContext& program, MainWindow& window) {
  if (!ChangeAllowed(program, ChangeProperties)) return;
  StatusWhileRunning status(program.reporter(), SupportText::EmbedDepthStatus);
  TfrmCSngam dialog(program.model(), program.edit(), &window);
  dialog.exec();
}

void InstallSupportCommands(ProgramContext& program, MainWindow& window) {
  CommandRegistry& commands = program.commands();
  commands.Register("MnBienNutCClick", [&program, &window] { MnBienNutCClick(program, window); },
                    JointSupportEnabled, SupportChanges);
  commands.Register("MnBienNutDHClick", [&program, &window] { MnBienNutDHClick(program, window); },
                    JointSupportEnabled, SupportChanges);
  commands.Register("MnTTNut_CVClick", [&program, &window] { MnTTNut_CVClick(program, window); },
                    JointSupportEnabled, DisplacementChanges);
  commands.Register("MnCSngamClick", [&program, &window] { MnCSngamClick(program, window); }, NeedsEditableModel,
                    ChangeProperties);
  commands.RegisterMenuOpening("MnDKBienClick", [&program, &window] {
    const bool joint = AnyJointSelected(program.model());
    SetItemEnabled(window, "MnBienNutC", joint);
    SetItemEnabled(window, "MnBienNutDH", joint);
  });
}

}  // namespace quorvat
