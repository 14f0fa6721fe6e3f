// The detailing editor's command: the modal editor over its own copy, committed on OK only.
#include "detailing/ui/DetailingEditorInstall.h"

#include <memory>
#include <vector>

#include "core/Language.h"
#include "detailing/DetailingTexts.h"
#include "detailing/ui/DetailingEditorDialog.h"
#include "reinforcement/DecidedDrawing.h"
#include "reinforcement/ReinforcementTexts.h"
#include "shell/ProgramContext.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"

namespace quorvat {

namespace {

bool SameMembers(const DetailingEditor::Members& a, const DetailingEditor::Members& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 1; i <= a.Count(); ++i)
    if (EncodeDetailingMember(a[i]) != EncodeDetailingMember(b[i])) return false;
  return true;
}

}  // namespace

void MnSuaBVClick(ProgramContext& program) {
  if (program.model().DetailingMembers.Empty()) {
    program.reporter().ShowMessageBox(GetText(ReinforcementText::NoDetailingMember));
    return;
  }
  auto checked = std::make_shared<std::vector<EditedMember>>();
  RunDialogCommand(program, {ChangeDetailing, TextId::DetailingEditorStatus}, [&]() -> DialogChange {
    TfrmSuaBV dialog(program.model(), program.reporter(), program.window().DialogParent());
    if (dialog.exec() != 1) return {};
    // What the editor changed reaches the saved side files, so a change marks the model.
    return [edited = dialog.Members(), checked](Model& model) {
      if (SameMembers(model.DetailingMembers, edited)) return false;
      // The members as they stood: where the edit made their bars closer is told place by place.
      const auto before = std::make_unique<DetailingEditor::Members>(model.DetailingMembers);
      model.DetailingMembers = edited;
      // Bars edited by hand are drawn as they now stand: how, is decided for them here, and they
      // are checked as Arrange checks its own, which leaves a member out or draws it again.
      *checked = RedecideEditedMembers(model, before.get());
      return true;
    };
  });
  // Once the dialog has closed: the places the edits leave short, and the members drawn again.
  if (const std::string message = EditedMembersMessage(program.model(), *checked); !message.empty()) {
    program.reporter().ShowMessageBox(message);
  }
}

void InstallDetailingEditorCommands(ProgramContext& program) {
  program.commands().Register("MnSuaBVClick", [&program] { MnSuaBVClick(program); },
                              [](const CommandState& state) { return state.model.BarsArranged; }, ChangeDetailing);
}

}  // namespace quorvat
