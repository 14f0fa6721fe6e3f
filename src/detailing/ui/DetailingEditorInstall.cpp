// The detailing editor's command: a copy in, the modal editor, the copy back on OK only.
#include "detailing/ui/DetailingEditorInstall.h"

#include "core/Language.h"
#include "definition/ui/CommandRunning.h"
#include "detailing/ui/DetailingEditorDialog.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"

namespace quorvat {

namespace {

constexpr int NoDetailingMemberText = 1221;
constexpr int EditorStatusText = 1282;

bool SameMembers(const DetailingEditor::Members& a, const DetailingEditor::Members& b) {
  if (a.Count() != b.Count()) return false;
  for (int i = 1; i <= a.Count(); ++i)
    if (EncodeDetailingMember(a[i]) != EncodeDetailingMember(b[i])) return false;
  return true;
}

}  // namespace

void MnSuaBVClick(ProgramContext& program, MainWindow& window) {
  Model& model = program.model();
  if (model.DetailingMembers.Empty()) {
    program.reporter().ShowMessageBox(GetText(NoDetailingMemberText));
    return;
  }
  if (!ChangeAllowed(program, ChangeDetailing)) return;
  StatusWhileRunning status(program.reporter(), EditorStatusText);
  model.EditedDetailingMembers = model.DetailingMembers;
  TfrmSuaBV dialog(model, program.reporter(), &window);
  if (dialog.exec() != 1) return;
  // What the editor changed reaches the saved side files, so a change marks the model.
  program.edit().Apply(ChangeDetailing, [](Model& m) {
    if (SameMembers(m.DetailingMembers, m.EditedDetailingMembers)) return false;
    m.DetailingMembers = m.EditedDetailingMembers;
    return true;
  });
}

void InstallDetailingEditorCommand(ProgramContext& program, MainWindow& window) {
  program.commands().Register("MnSuaBVClick", [&program, &window] { MnSuaBVClick(program, window); },
                              [](const CommandState& state) { return state.model.BarsArranged; }, ChangeDetailing);
}

}  // namespace quorvat
