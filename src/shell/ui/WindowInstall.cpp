// The main window's own commands.
#include "shell/ui/WindowInstall.h"

#include "shell/ElementDeletion.h"
#include "shell/HelpPages.h"
#include "shell/MenuTables.h"
#include "shell/ProgramContext.h"
#include "shell/ShellTexts.h"
#include "shell/StatusTexts.h"
#include "shell/ui/AboutBox.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/DialogCommand.h"

namespace quorvat {

void InstallWindowCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  ProgramContext* p = &program;
  CommandWindow* w = &program.window();
  const auto add = [&commands](const char* handler, std::function<void()> run, ModelChanges edits = 0,
                                CommandEnabling enabled = {}) {
    commands.Register(handler, std::move(run), std::move(enabled), edits);
  };
  // The views, their planes and mouse modes, printing and the options need a model.
  const auto viewing = [&add](const char* handler, std::function<void()> run) { add(handler, std::move(run), 0, NeedsModel); };
  const auto output = [w](int target) {
    return [w, target] {
      if (ModelViewControl* view = w->ActiveViewControl()) view->OutputView(target);
    };
  };
  viewing("Bt1CuasoClick", [w] { w->Bt1CuasoClick(); });
  viewing("Bt2CuasoClick", [w] { w->Bt2CuasoClick(); });
  add("CascadeClick", [w] { w->CascadeViewWindows(); });
  add("TileHorizontallyClick", [w] { w->TileViewWindows(false); });
  add("TileVerticallyClick", [w] { w->TileViewWindows(true); });
  viewing("BtZoomAllClick", [w] { w->BtZoomAllClick(); });
  viewing("BtZoom3DClick", [w] { w->BtZoom3DClick(); });
  viewing("BtZoomXYClick", [w] { w->SetViewXY(); });
  viewing("BtZoomXZClick", [w] { w->SetViewXZ(); });
  viewing("BtZoomYZClick", [w] { w->SetViewYZ(); });
  viewing("BtZoomRotateClick", [w] { w->MouseModeButton(TextId::RotateStatus, mcRotate); });
  viewing("BtZoomPreClick", [w] { w->MouseModeButton(TextId::ZoomStatus, mcZoom); });
  viewing("BtZoomPanClick", [w] { w->MouseModeButton(TextId::PanStatus, mcMove); });
  viewing("BtZoomWinClick", [w] { w->MouseModeButton(TextId::ZoomWindowStatus, mcZoomWin); });
  add("ClearMousecontrol", [w] { w->ClearMousecontrol(); });
  viewing("RamayInClick", output(0));
  add("RabmpClick", output(1));
  add("RadxfClick", output(2));
  add("UnSelectClick", [w] { w->UnSelectClick(); }, ChangeSelection);
  add("MnXoaPTThanhClick", [p] {
    p->edit().Apply(ChangeGeometry, [p](Model& model) { return DeleteFrameElements(model, p->reporter()); });
  }, ChangeGeometry);
  add("ViewDeleteKey", [p] {
    // One edit, so that a locked model says so once.
    p->edit().Apply(ChangeGeometry, [p](Model& model) {
      const bool members = DeleteFrameElements(model, p->reporter());
      const bool plates = XoaPTTam(model);
      return members || plates;
    });
  }, ChangeGeometry);
  // The lock button only unlocks.
  add("BtKhoaClick", [w] { w->BtKhoaClick(); }, ChangeLock | ChangeResults, NeedsResults);
  add("BtCauhinhClick", [w] { w->BtCauhinhClick(); }, ChangeDisplay, NeedsModel);
  add("MnKQNoilucClick", [w] { w->MnKQNoilucClick(); });
  add("MnKQBanveClick", [w] { w->MnKQBanveClick(); });
  add("MnReturnClick", [w] { w->MnReturnClick(); });
  add("FileExit1Execute", [w] { w->FileExit1Execute(); });
  add("helpClick", [w] { w->OpenHelpPage(HelpContents); });
  add("aboutClick", [p, w] {
    RunDialogCommand(*p, DialogCommand{}, [w] {
      TfrmAbout about(w->DialogParent());
      about.exec();
    });
  });
  for (const MenuRule& rule : MenuRuleTable()) commands.SetMenuEnabling(rule.name, rule.enabled);
}

}  // namespace quorvat
