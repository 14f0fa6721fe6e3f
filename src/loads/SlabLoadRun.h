// The slab-load command's run: the regions dialog shown over a working copy of the regions, kept
// by the run apart from the model, and by its answer the picking of a region's corners in the
// view, or the slab-load tool run on the regions and its beam loads read back.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/ModelEdit.h"
#include "shell/ProcessRunner.h"

namespace quorvat {

namespace SlabText {
inline constexpr int SlabLoadStatus = 1257;
inline constexpr int LoadsTransferred = 18198;  // path of the tool's result file
inline constexpr int ValueDirection = 18201;  // the regions dialog's note under the value
inline constexpr int AllUpward = 18202;       // the cases whose every region acts upward
inline constexpr int ToolNotes = 18393;       // path of the tool's panel file; its notes follow
}  // namespace SlabText

// The regions dialog's answers.
inline constexpr int SlabDialogOk = 1;
inline constexpr int SlabDialogCancel = 2;
inline constexpr int SlabDialogGraph = 3;

// What the run asks of the window.
struct SlabRunSeams {
  // Shows the regions dialog with the four corner texts (X1, Y1, X2, Y2) in its corner fields over
  // the working copy of the regions, which it edits; answers its result.
  std::function<int(const std::array<std::string, 4>& corners, TSlabRegions& work)> showDialog;
  // Turns the active view to the XY plane and puts the views in the corner-picking mode.
  std::function<void()> pickCorners;
  // Runs the tool while the window takes no input.
  std::function<RunResult(const RunRequest& request)> runTool;
};

// The command word and argument of the tool for an exchange file: one argument, "/" and the path.
RunRequest SlabToolRequest(const Model& model, const std::string& exchangePath);

// `RunSlabLoadTool`: the regions dialog over a working copy of cases 1..LoadCaseCount, filled from
// the model, with the corners last picked; Graph keeps the regions and starts the picking; OK keeps
// them, writes
// `<base>.tmp`, runs the tool and reads `<base>.ts` into the slab-derived loads; Cancel keeps
// nothing. The regions and the loads are changed through the edit door (the model counts as
// modified only when they changed). A tool that did not succeed, or a result that cannot be
// read, is reported.
void RunSlabLoadTool(ModelEdit& edit, Reporter& reporter, const SlabRunSeams& seams);

// The slab-load command: an unnamed model is saved first (`saveAs`), and the command stops when
// it still has no name.
void MnDonTaisanClick(ModelEdit& edit, Reporter& reporter, const SlabRunSeams& seams,
                      const std::function<void()>& saveAs);

}  // namespace quorvat
