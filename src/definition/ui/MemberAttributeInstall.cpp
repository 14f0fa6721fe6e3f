// The member-attribute commands of the main program and the Special menu's opening.
#include "definition/ui/MemberAttributeInstall.h"

#include <utility>

#include "definition/MemberAttributes.h"
#include "definition/SupportTexts.h"
#include "definition/ui/MemberAttributeDialogs.h"
#include "loads/LoadMenuEnabling.h"
#include "shell/ProgramContext.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"

namespace quorvat {

namespace {

constexpr ModelChanges AttributeChanges = ChangeProperties | ChangeSelection;
// Reversing axis 1 exchanges end joints and mirrors the members' loads.
constexpr ModelChanges LocalAxisChanges = ChangeGeometry | ChangeProperties | ChangeLoads | ChangeSelection;

bool MemberAttributeEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && AnyMemberSelected(state.model);
}

// Shows the dialog in the dialog-command frame; the dialog commits through the edit door.
template <typename Dialog>
void RunAttributeDialog(ProgramContext& program, int statusText, ModelChanges changes) {
  RunDialogCommand(program, {changes, statusText}, [&] {
    Dialog dialog(program.model(), program.edit(), program.window().DialogParent());
    dialog.exec();
  });
}

}  // namespace

void MnThanhCungClick(ProgramContext& program) {
  RunAttributeDialog<TfrmLKCung>(program, SupportText::RigidZoneStatus, AttributeChanges);
}

void MnGPLKClick(ProgramContext& program) {
  RunAttributeDialog<TfrmDKBThanh>(program, SupportText::ReleaseStatus, AttributeChanges);
}

void MnTrucDPClick(ProgramContext& program) {
  RunAttributeDialog<TfrmTrucDP>(program, SupportText::LocalAxisStatus, LocalAxisChanges);
}

void MnMCThanhClick(ProgramContext& program) {
  RunAttributeDialog<TfrmMCThanh>(program, SupportText::OutputStationStatus, AttributeChanges);
}

void InstallMemberAttributeCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  commands.Register("MnThanhCungClick", [&program] { MnThanhCungClick(program); },
                    MemberAttributeEnabled, AttributeChanges);
  commands.Register("MnGPLKClick", [&program] { MnGPLKClick(program); }, MemberAttributeEnabled,
                    AttributeChanges);
  commands.Register("MnTrucDPClick", [&program] { MnTrucDPClick(program); }, MemberAttributeEnabled,
                    LocalAxisChanges);
  commands.Register("MnMCThanhClick", [&program] { MnMCThanhClick(program); },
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
  // The menu's items follow their commands' rules, asked whenever it opens.
  commands.RegisterMenuOpening("MnPTdacbietClick", [] {});
}

}  // namespace quorvat
