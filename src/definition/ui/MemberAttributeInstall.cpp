// The member-attribute commands of the main program and the Special menu's opening.
#include "definition/ui/MemberAttributeInstall.h"

#include <utility>

#include "definition/MemberAttributes.h"
#include "definition/SupportTexts.h"
#include "definition/ui/CommandRunning.h"
#include "definition/ui/MemberAttributeDialogs.h"
#include "loads/LoadMenuEnabling.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"

namespace quorvat {

namespace {

constexpr ModelChanges AttributeChanges = ChangeProperties | ChangeSelection;
// Reversing axis 1 exchanges end joints and mirrors the members' loads.
constexpr ModelChanges LocalAxisChanges = ChangeGeometry | ChangeProperties | ChangeLoads | ChangeSelection;

bool MemberAttributeEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && AnyMemberSelected(state.model);
}

// Shows the dialog with its status text; the dialog commits through the edit door, which repaints.
template <typename Dialog>
void RunAttributeDialog(ProgramContext& program, MainWindow& window, int statusText, ModelChanges changes) {
  if (!ChangeAllowed(program, changes)) return;
  StatusWhileRunning status(program.reporter(), statusText);
  Dialog dialog(program.model(), program.edit(), &window);
  dialog.exec();
}

}  // namespace

void MnThanhCungClick(ProgramContext& program, MainWindow& window) {
  RunAttributeDialog<TfrmLKCung>(program, window, SupportText::RigidZoneStatus, AttributeChanges);
}

void MnGPLKClick(ProgramContext& program, MainWindow& window) {
  RunAttributeDialog<TfrmDKBThanh>(program, window, SupportText::ReleaseStatus, AttributeChanges);
}

void MnTrucDPClick(ProgramContext& program, MainWindow& window) {
  RunAttributeDialog<TfrmTrucDP>(program, window, SupportText::LocalAxisStatus, LocalAxisChanges);
}

void MnMCThanhClick(ProgramContext& program, MainWindow& window) {
  RunAttributeDialog<TfrmMCThanh>(program, window, SupportText::OutputStationStatus, AttributeChanges);
}

void InstallMemberAttributeCommands(ProgramContext& program, MainWindow& window) {
  CommandRegistry& commands = program.commands();
  commands.Register("MnThanhCungClick", [&program, &window] { MnThanhCungClick(program, window); },
                    MemberAttributeEnabled, AttributeChanges);
  commands.Register("MnGPLKClick", [&program, &window] { MnGPLKClick(program, window); }, MemberAttributeEnabled,
                    AttributeChanges);
  commands.Register("MnTrucDPClick", [&program, &window] { MnTrucDPClick(program, window); }, MemberAttributeEnabled,
                    LocalAxisChanges);
  commands.Register("MnMCThanhClick", [&program, &window] { MnMCThanhClick(program, window); },
                    MemberAttributeEnabled, AttributeChanges);
  // The special kinds and their erasing act on the selection at once, without a dialog.
  const std::pair<const char*, SpecialMemberKind> kinds[] = {{"MnThanhDanClick", SpecialMemberKind::Truss},
                                                             {"MnThanhKeoClick", SpecialMemberKind::TensionOnly},
                                                             {"MnThanhNenClick", SpecialMemberKind::CompressionOnly}};
  for (const auto& [handler, kind] : kinds) {
    commands.Register(handler, [&program, kind = kind] {
      if (!ChangeAllowed(program, AttributeChanges)) return;
      MarkSpecialMembers(program.edit(), kind);
    }, MemberAttributeEnabled, AttributeChanges);
  }
  commands.Register("MnXoaThanhDBClick", [&program] {
    if (!ChangeAllowed(program, AttributeChanges)) return;
    EraseSpecialAttributes(program.edit());
  }, MemberAttributeEnabled, AttributeChanges);
  commands.RegisterMenuOpening("MnPTdacbietClick", [&program, &window] {
    const bool member = AnyMemberSelected(program.model());
    for (const char* item : {"MnThanhDan", "MnThanhKeo", "MnThanhNen", "MnThanhCung", "MnTrucDP", "MnGPLK",
                             "MnMCThanh", "MnXoaThanhDB"})
      SetItemEnabled(window, item, member);
  });
}

}  // namespace quorvat
