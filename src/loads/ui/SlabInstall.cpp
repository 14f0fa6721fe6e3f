// The slab-load command of the Load menu.
#include "loads/ui/SlabInstall.h"

#include "core/ui/FormTranslation.h"
#include "loads/SlabLoadRun.h"
#include "loads/ui/SlabRegionDialog.h"
#include "shell/ProgramContext.h"
#include "shell/ui/CommandWindow.h"
#include "shell/ui/RunWaitDialog.h"

namespace quorvat {

namespace {

SlabRunSeams SeamsOf(ProgramContext& program, TfrmTaisan& dialog) {
  SlabRunSeams seams;
  seams.showDialog = [&dialog](const std::array<std::string, 4>& corners, TSlabRegions& work) {
    return dialog.Show(corners, work);
  };
  seams.pickCorners = [&program] {
    CommandWindow& window = program.window();
    window.SetViewXY();
    // No pick or rubber band of an earlier mode goes on into the corner picking.
    program.edit().Apply(ChangeDisplay, [](Model& model) {
      const bool changed = model.TrackState != 0;
      model.TrackState = 0;
      return changed;
    });
    window.SetMouseMode(mcTaiSan);
  };
  seams.runTool = [&program](const RunRequest& request) {
    return RunProgramWithWait(program.window().DialogParent(), request, program.reporter(),
                              UiText(SlabText::SlabLoadStatus));
  };
  return seams;
}

}  // namespace

void InstallSlabLoadCommands(ProgramContext& program) {
  // Made at start-up and kept as long as the window: its field texts stay between showings.
  auto* dialog = new TfrmTaisan(program.model(), program.window().DialogParent());
  ProgramContext* p = &program;
  program.services().runSlabLoadTool = [p, dialog] { RunSlabLoadTool(p->edit(), p->reporter(), SeamsOf(*p, *dialog)); };
  program.commands().Register("MnDonTaisanClick", [p, dialog] {
    MnDonTaisanClick(p->edit(), p->reporter(), SeamsOf(*p, *dialog), [p] {
      if (p->services().saveModel) p->services().saveModel();
    });
  }, NeedsEditableModel, ChangeLoads);
}

}  // namespace quorvat
