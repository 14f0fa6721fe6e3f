// The loads subsystem's part of the main program: the Load menu's openings and its commands.
#include "loads/ui/LoadsInstall.h"


#include "core/Language.h"
#include "loads/LoadMenuEnabling.h"
#include "loads/LoadTexts.h"
#include "loads/CombinationTexts.h"
#include "loads/ui/DirectCombinationDialog.h"
#include "loads/ui/JointLoadDialog.h"
#include "loads/ui/LoadGroupDialog.h"
#include "loads/ui/LoadKindDialog.h"
#include "loads/ui/LoadCaseDialog.h"
#include "loads/MemberLoadForms.h"
#include "loads/ui/FourPointLoadDialog.h"
#include "loads/ui/SelfWeightDialog.h"
#include "loads/ui/UniformLoadDialog.h"
#include "loads/ui/SlabInstall.h"
#include "loads/ui/WindInstall.h"
#include "shell/ProgramContext.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/CommandWindow.h"

namespace quorvat {

namespace {

// A load dialog needs a current load case that the dialog can take; without one it does not open.
bool LoadCaseReady(const ProgramContext& program) { return DialogLoadCase(program.model()) != 0; }

// A member-load command: its dialog commits through the edit door; it opens only on a current
// load case that it can take.
template <typename Dialog>
void RunMemberLoadDialog(ProgramContext& program, CommandWindow& window, int statusTextId) {
  RunDialogCommand(program, {ChangeLoads, statusTextId, false, [&program] { return LoadCaseReady(program); }}, [&] {
    Dialog dialog(program.model(), program.edit(), window.DialogParent());
    dialog.exec();
  });
}

// A combination command: its dialog works on its own copy, and its showing ends in one edit. The
// rows of kinds in use follow the load cases from the showing on, also after Cancel; that alone
// does not count as a change of the model. OK makes the dialog's copy the way in force.
// `more` goes to the dialog's constructor between the model and the parent.
template <typename Dialog, typename Commit, typename... More>
void RunCombinationDialog(ProgramContext& program, CommandWindow& window, int statusTextId, Commit commit, More&... more) {
  RunDialogCommand(program, {ChangeLoads, statusTextId}, [&] {
    Dialog dialog(program.model(), more..., window.DialogParent());
    const bool ok = dialog.exec() == 1;
    program.edit().Apply(ChangeLoads, [&](Model& model) {
      model.LoadCaseFactorCount = model.LoadCaseCount;
      if (!ok) return false;
      commit(dialog, model);
      return true;
    });
  });
}

}  // namespace

void MnTruonghoptaiClick(ProgramContext& program, CommandWindow& window) {
  RunDialogCommand(program, {ChangeLoads, LoadText::LoadCasesStatus}, [&] {
    TfrmTHTai dialog(program.model(), [&window](const QString& label) { window.SetCurrentLoadCaseText(label); },
                     window.DialogParent());
    if (dialog.exec() != 1) return;
    // Titles, count, the moves of every case's data and the current case, all at once on OK.
    program.edit().ApplyAlways(ChangeLoads, [&dialog](Model& model) { dialog.Editor().Commit(model); });
  });
}

void MnTTNut_LucClick(ProgramContext& program, CommandWindow& window) {
  RunMemberLoadDialog<TfrmTTNut>(program, window, LoadText::JointLoadsStatus);
}
void MnTTTTClick(ProgramContext& program, CommandWindow& window) {
  RunMemberLoadDialog<TfrmTTTT>(program, window, LoadText::PointLoadsStatus);
}
void MnTTPBDClick(ProgramContext& program, CommandWindow& window) {
  RunMemberLoadDialog<TfrmTTPB>(program, window, LoadText::UniformLoadsStatus);
}
void MnTTHTClick(ProgramContext& program, CommandWindow& window) {
  RunMemberLoadDialog<TfrmTTHT>(program, window, LoadText::TrapezoidalLoadsStatus);
}
void MnTTTLBTClick(ProgramContext& program, CommandWindow& window) {
  RunMemberLoadDialog<TfrmTTBT>(program, window, LoadText::SelfWeightStatus);
}

// The load-kind command: the dialog's OK makes its rows the combinations in force; Cancel keeps
// them.
void MnTenTHTClick(ProgramContext& program, CommandWindow& window) {
  RunCombinationDialog<TfrmSlTentai>(program, window, CombinationText::LoadKindsStatus,
                                     [](const TfrmSlTentai& dialog, Model& model) { dialog.Editor().Commit(model); },
                                     program.edit());
}

// The direct-combination command: OK makes the written-out combinations the way in force.
void MnNhapTHTClick(ProgramContext& program, CommandWindow& window) {
  RunCombinationDialog<TfrmSlTohop>(program, window, CombinationText::DirectCombinationsStatus,
                                    [](const TfrmSlTohop& dialog, Model& model) {
                                      dialog.Editor().Commit(model, dialog.LongTermCase());
                                    });
}

// The load-group command: OK makes the groups and sets the way in force.
void MnNhomTHTClick(ProgramContext& program, CommandWindow& window) {
  RunCombinationDialog<TfrmSlNhomtai>(program, window, CombinationText::LoadGroupsStatus,
                                      [](const TfrmSlNhomtai& dialog, Model& model) { dialog.Editor().Commit(model); });
}

void InstallLoadCommands(ProgramContext& program) {
  CommandWindow& window = program.window();
  CommandRegistry& commands = program.commands();
  commands.Register("MnTruonghoptaiClick", [&program, &window] { MnTruonghoptaiClick(program, window); },
                    LoadCasesCommandEnabled, ChangeLoads);
  commands.Register("MnTTNut_LucClick", [&program, &window] { MnTTNut_LucClick(program, window); },
                    JointLoadsCommandEnabled, ChangeLoads | ChangeSelection);
  const std::pair<const char*, void (*)(ProgramContext&, CommandWindow&)> memberLoadCommands[] = {
      {"MnTTTTClick", MnTTTTClick}, {"MnTTPBDClick", MnTTPBDClick}, {"MnTTHTClick", MnTTHTClick}, {"MnTTTLBTClick", MnTTTLBTClick}};
  for (const auto& [handler, run] : memberLoadCommands)
    commands.Register(handler, [&program, &window, run] { run(program, window); }, MemberLoadsCommandEnabled,
                      ChangeLoads | ChangeSelection);

  commands.Register("MnTenTHTClick", [&program, &window] { MnTenTHTClick(program, window); },
                    CombinationCommandEnabled, ChangeLoads);
  commands.Register("MnNhomTHTClick", [&program, &window] { MnNhomTHTClick(program, window); },
                    CombinationCommandEnabled, ChangeLoads);
  commands.Register("MnNhapTHTClick", [&program, &window] { MnNhapTHTClick(program, window); },
                    CombinationCommandEnabled, ChangeLoads);
  InstallWindCommands(program);
  InstallSlabLoadCommands(program);

  // The submenus follow the model's state; every item follows its command's rule.
  commands.RegisterMenuOpening("MnTaitrongClick", [] {});
  commands.SetMenuEnabling("MnTTNut", [](const CommandState& state) { return LoadMenuOpening(state.model).JointLoads; });
  commands.SetMenuEnabling("MnTTThanh", [](const CommandState& state) { return LoadMenuOpening(state.model).MemberLoads; });
  commands.SetMenuEnabling("MnTudongdonTai",
                           [](const CommandState& state) { return LoadMenuOpening(state.model).AutomaticLoads; });
  for (const char* menu : {"MnTTThanhClick", "MnTohopClick"}) commands.RegisterMenuOpening(menu, [] {});
}

}  // namespace quorvat
