// The slab-load command of the Load menu.
#include "loads/ui/SlabInstall.h"

#include "core/ui/FormTranslation.h"
#include "loads/SlabLoadRun.h"
#include "loads/ui/SlabRegionDialog.h"
#include "shell/ProgramContext.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/RunWaitDialog.h"

namespace quorvat {

namespace {

SlabRunSeams SeamsOf(ProgramContext& program, MainWindow& window, TfrmTaisan& dialog) {
  SlabRunSeams seams;
  seams.showDialog = [&dialog](const std::array<std::string, 4>& corners) {
    dialog.SetCorners(corners);
    return dialog.exec();
  };
  seams.pickCorners = [&window] {
    window.SetViewXY();
    window.ModelPastTheDoor().TrackState = 0;
    window.SetMouseMode(mcTaiSan);
  };
  seams.runTool = [&program, &window](const RunRequest& request) {
    return RunProgramWithWait(&window, request, program.reporter(), UiText(SlabText::SlabLoadStatus));
  };
  return seams;
}

}  // namespace

void InstallSlabLoadCommands(ProgramContext& program, MainWindow& window) {
  // Made at start-up and kept as long as the window: its field texts stay between showings.
  auto* dialog = new TfrmTaisan(program.ModelPastTheDoor(), &window);
  ProgramContext* p = &program;
  MainWindow* w = &window;
  program.services().runSlabLoadTool = [p, w, dialog] {
    RunSlabLoadTool(p->edit(), p->reporter(), SeamsOf(*p, *w, *dialog));
  };
  program.commands().Register("MnDonTaisanClick", [p, w, dialog] {
    MnDonTaisanClick(p->edit(), p->reporter(), SeamsOf(*p, *w, *dialog), [p] {
      if (p->services().saveModel) p->services().saveModel();
    });
  }, NeedsEditableModel, ChangeLoads);
}

}  // namespace quorvat
