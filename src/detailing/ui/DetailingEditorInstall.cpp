// The detailing editor's command: a copy in, the modal editor, the copy back on OK only.
#include "detailing/ui/DetailingEditorInstall.h"

#include "core/Language.h"
#include "detailing/DetailingTexts.h"
#include "detailing/ui/DetailingEditorDialog.h"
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

void MnSuaBVClick(ProgramContext& program, CommandWindow& window) {
  if (program.model().DetailingMembers.Empty()) {
    program.reporter().ShowMessageBox(GetText(ReinforcementText::NoDetailingMember));
    return;
  }
  RunDialogCommand(program, {ChangeDetailing, TextId::DetailingEditorStatus}, [&] {
    program.edit().PrepareWorkingCopy([](Model& m) { m.EditedDetailingMembers = m.DetailingMembers; });
    TfrmSuaBV dialog(program.ModelPastTheDoor(), program.reporter(), window.DialogParent());
    if (dialog.exec() != 1) return;
    // What the editor changed reaches the saved side files, so a change marks the model.
    program.edit().Apply(ChangeDetailing, [](Model& m) {
      if (SameMembers(m.DetailingMembers, m.EditedDetailingMembers)) return false;
      m.DetailingMembers = m.EditedDetailingMembers;
      return true;
    });
  });
}

void InstallDetailingEditorCommand(ProgramContext& program, CommandWindow& window) {
  program.commands().Register("MnSuaBVClick", [&program, &window] { MnSuaBVClick(program, window); },
                              [](const CommandState& state) { return state.model.BarsArranged; }, ChangeDetailing);
}

}  // namespace quorvat
