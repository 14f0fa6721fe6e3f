// The drawing mode's Export to DXF and Save drawing results commands as plain logic; the window
// hands in how the drawing generator is started and waited for.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "shell/ProcessRunner.h"

namespace quorvat {

// The drawing generator's command word; it maps to "qvtdxf" in the program folder.
inline constexpr char DrawingGeneratorCommandWord[] = "QvtDXF.EXE";

// Starts a program and waits for it (the window puts its modal wait around RunProgram).
using ProgramStart = std::function<RunResult(const RunRequest& request)>;

enum class DrawingExportEnd {
  Drawn,          // the generator started, exited with status 0 and left no Quorvat.err
  NotStarted,     // steel not arranged, or the job or Quorvat.sys could not be written (reported): nothing was started
  GeneratorFailed,  // the generator could not start, failed or was cancelled (reported)
  Declined,       // drawings of the model already stood beside it and were to be kept: nothing written
};

// Export to DXF (`MnXuatraDXFClick`): writes <base>.dlt, then Quorvat.sys with the model's path (the
// generator finds the model only through it), and starts "QvtDXF.EXE" from `ProgramFolder` with
// `WorkFolder` as its current folder. The job holds only the members the drawings show, as
// Arrange decided and stored with them (WhyLeftOut, DrawableMembers.h): a member arranged by an
// earlier version is named, to be arranged again, and is never arranged again unasked. When that
// leaves none, or a job or path file cannot be written, the command stops before anything is
// written and the generator runs, naming every member left out and why. When the
// generator has done its work, a message names the folder and every drawing it wrote, then each
// member left out and why, then whatever the beams' laps and anchorages could not keep
// (WriteDrawingJob's notes). The drawings are not opened.
DrawingExportEnd ExportDrawings(const Model& model, Reporter& reporter, const ProgramStart& start);

// The name of the first detailing member with a span third whose stirrup spacing is not above 0
// (its steel was never arranged).
std::optional<std::string> MemberWithoutStirrupSpacing(const Model& model);

// Export to DXF as its menu item runs it: when drawings of the model already stand beside it, the
// question names them and asks before they are replaced; "no" (or Esc) stops before anything is
// written, and the status says that the drawings were kept. Otherwise, and on "yes",
// ExportDrawings.
DrawingExportEnd ExportDrawingsAfterAsking(const Model& model, Reporter& reporter, const ProgramStart& start);
// The question before replacing `existing` drawings, in the current language.
std::string ReplaceDrawingsQuestion(const std::vector<std::string>& existing);

// The model's drawings that stand beside it, by the generator's names: <base>.dxf, then
// <base>_dam.dxf, <base>_dam2.dxf, ... and <base>_cot.dxf, <base>_cot2.dxf, ... (a job of more than
// 100 beams or columns is drawn in parts of at most 100).
std::vector<std::string> ModelDrawingFiles(const std::string& modelBaseName);
// The message after an export, in the current language: the folder and the file names of the
// drawings written.
std::string DrawingsWrittenMessage(const std::vector<std::string>& paths);

// Save drawing results: writes <base>.dlt, <base>.dnv and <base>.dam; each reports its own failure
// and the others are written all the same. `ModelModified` is left as it was. Where no member can
// be drawn no job is written: the earlier one stays, and a message says so, naming each member
// and why (as Export does).
void SaveDrawingResults(const Model& model, Reporter& reporter);

// The drawing mode's Save (`GhiKQveClick`, the File menu's Save there): the model with its side
// files through the program's Save `saveModel` (which clears `ModelModified` only when all of them
// were written, so that the title's unsaved mark goes as after Save), then the drawing job
// <base>.dlt. The save is handed the job where the job would replace one (its question before
// damaged side files are written over names it). A failed or cancelled save stops there (it has
// said why). Where no member can be drawn no job is written, the earlier one stays and a message
// says why, as Export's does. When everything was written the status names the files written.
// Answers whether everything that was to be written was.
using SaveModelReplacing = std::function<bool(const std::vector<std::string>& replacedWithThem)>;
bool SaveModelAndDrawingResults(const Model& model, Reporter& reporter, const SaveModelReplacing& saveModel);

}  // namespace quorvat
