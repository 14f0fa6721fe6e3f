// The geometry subsystem's part of the main program.
#include "geometry/ui/GeometryInstall.h"

#include "core/ui/FormTranslation.h"
#include "geometry/GeometryTexts.h"
#include "geometry/ui/SelectionDialogs.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"

namespace quorvat {

namespace {

// A selection dialog's command: its status text (left shown), the dialog, then the toolbar and
// the views whatever the dialog's result.
template <typename Dialog>
void RunSelectionDialog(ProgramContext& program, MainWindow& window, int statusTextId) {
  window.SetStatusText(UiText(statusTextId));
  {
    Dialog dialog(program.edit(), program.reporter(), &window);
    dialog.exec();
  }
  window.KiemtraTool97();
  window.Redraw();
}

void MnChonPTThanhTietdienClick(ProgramContext& program, MainWindow& window) {
  window.SetStatusText(UiText(GeometryText::SelectMemberStatus));
  {
    TfrmChonTtd dialog(program.model(), &window);
    const int entry = dialog.exec() == 1 ? dialog.ChosenEntry() : -1;
    if (entry >= 0) program.edit().Apply(ChangeSelection, [entry](Model& model) { return SelectBySection(model, entry); });
  }
  window.KiemtraTool97();
  window.Redraw();
}

}  // namespace

void InstallGeometryCommands(ProgramContext& program, MainWindow& window) {
  CommandRegistry& commands = program.commands();
  ProgramContext* p = &program;
  MainWindow* w = &window;

  commands.Register("MnChonnutMPClick", [p, w] { RunSelectionDialog<TfrmChonNxy>(*p, *w, GeometryText::SelectJointStatus); },
                    {}, ChangeSelection);
  commands.Register("MnChonnutTenClick", [p, w] { RunSelectionDialog<TfrmChonN>(*p, *w, GeometryText::SelectJointStatus); },
                    {}, ChangeSelection);
  commands.Register("MnChonPTThanhMPClick",
                    [p, w] { RunSelectionDialog<TfrmChonTxy>(*p, *w, GeometryText::SelectMemberStatus); }, {},
                    ChangeSelection);
  commands.Register("MnChonPTThanhTenClick",
                    [p, w] { RunSelectionDialog<TfrmChonT>(*p, *w, GeometryText::SelectMemberStatus); }, {},
                    ChangeSelection);
  commands.Register("MnChonPTThanhTietdienClick", [p, w] { MnChonPTThanhTietdienClick(*p, *w); }, {}, ChangeSelection);
}

}  // namespace quorvat
