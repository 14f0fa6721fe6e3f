// The support commands of the main program and the Support menu's opening.
#include "definition/ui/SupportInstall.h"

#include "definition/SupportTexts.h"
#include "definition/ui/EmbedDepthDialog.h"
#include "definition/ui/JointValuesDialogs.h"
#include "definition/ui/RestraintDialog.h"
#include "loads/LoadMenuEnabling.h"
#include "shell/ProgramContext.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"

namespace quorvat {

namespace {

// Supports and springs change properties; the selection is changed too.
constexpr ModelChanges SupportChanges = ChangeProperties | ChangeSelection;
// Imposed support displacements count as load changes.
constexpr ModelChanges DisplacementChanges = ChangeLoads | ChangeSelection;

// The joint commands need an editable model and at least one selected joint.
bool JointSupportEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && AnyJointSelected(state.model);
}

}  // namespace

void MnBienNutCClick(ProgramContext& program) {
  // Each command runs its dialog inside RunDialogCommand with the changes it may make and its
  // status text; the dialog gets the model and the edit handle.
  RunDialogCommand(program, {SupportChanges, SupportText::JointSupportStatus}, [&] {
    TfrmDKBNut dialog(program.model(), program.edit(), program.window().DialogParent());
    dialog.exec();
  });
}

void MnBienNutDHClick(ProgramContext& program) {
  RunDialogCommand(program, {SupportChanges, SupportText::JointSupportStatus}, [&] {
    TfrmLKDH dialog(program.model(), program.edit(), program.window().DialogParent());
    dialog.exec();
  });
}

void MnTTNut_CVClick(ProgramContext& program) {
  RunDialogCommand(program, {DisplacementChanges, SupportText::SupportDisplacementStatus}, [&] {
    TfrmCVNut dialog(program.model(), program.edit(), program.window().DialogParent());
    dialog.exec();
  });
}

// The embedment depth changes properties only, without the selection flag the other support
// commands give.
void MnCSngamClick(ProgramContext& program) {
  RunDialogCommand(program, {ChangeProperties, SupportText::EmbedDepthStatus}, [&] {
    TfrmCSngam dialog(program.model(), program.edit(), program.window().DialogParent());
    dialog.exec();
  });
}

void InstallSupportCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  // Each command is registered under its menu handler's name, with its enabling rule and the same
  // changes its RunDialogCommand declares.
  commands.Register("MnBienNutCClick", [&program] { MnBienNutCClick(program); },
                    JointSupportEnabled, SupportChanges);
  commands.Register("MnBienNutDHClick", [&program] { MnBienNutDHClick(program); },
                    JointSupportEnabled, SupportChanges);
  commands.Register("MnTTNut_CVClick", [&program] { MnTTNut_CVClick(program); },
                    JointSupportEnabled, DisplacementChanges);
  // The embedment depth needs only an editable model, with no joint selection.
  commands.Register("MnCSngamClick", [&program] { MnCSngamClick(program); }, NeedsEditableModel,
                    ChangeProperties);
  // The menu's items follow their commands' rules, asked whenever it opens.
  commands.RegisterMenuOpening("MnDKBienClick", [] {});
}

}  // namespace quorvat
