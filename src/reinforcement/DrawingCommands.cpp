// The drawing mode's Export to DXF and Save drawing results commands as plain logic.
#include "reinforcement/DrawingCommands.h"

#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/Paths.h"
#include "core/SolverExchange.h"
#include "modelfile/DetailingSideFiles.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/DrawingTexts.h"

namespace quorvat {

namespace {

// The job beside the model. An unnamed model has no place for it: the job is refused with the
// message of a job that cannot be written, rather than written into whatever folder is current.
bool WriteJobBesideModel(const Model& model, Reporter& reporter) {
  const std::string path = model.ModelBaseName + DrawingJobExtension;
  if (model.ModelFileName.empty() || model.ModelBaseName.empty()) {
    reporter.ShowMessageBox(GetText(DrawingText::JobNotSaved) + path);
    return false;
  }
  return WriteDrawingJobFile(model, path, reporter);
}

}  // namespace

DrawingExportEnd ExportDrawings(const Model& model, Reporter& reporter, const ProgramStart& start) {
  if (!WriteJobBesideModel(model, reporter)) return DrawingExportEnd::NotStarted;
  // Another model's path, left by another command or instance, would make the generator draw that
  // model's job.
  if (std::string error; !WriteSysFile(model.WorkFolder, model.ModelFileName, &error)) {
    reporter.ShowMessageBox(CannotSaveMessage(JoinPath(model.WorkFolder, SolverSysFileName), error));
    return DrawingExportEnd::NotStarted;
  }
  // A Quorvat.err left by an earlier run must not count against this one.
  DeleteSolverResultMarkers(model.WorkFolder);
  const RunResult run = start({DrawingGeneratorCommandWord, {}, model.ProgramFolder, model.WorkFolder});
  const bool errorFileLeft = SolverErrorFileExists(model.WorkFolder);
  if (run.Succeeded() && !errorFileLeft) return DrawingExportEnd::Drawn;
  std::string message = GetText(DrawingText::GeneratorFailed);
  if (errorFileLeft) {
    const std::string reason = ReadSolverErrorText(model.WorkFolder);
    if (!reason.empty()) message += "\n" + reason;
  }
  reporter.ShowMessageBox(message);
  return DrawingExportEnd::GeneratorFailed;
}

void SaveDrawingResults(const Model& model, Reporter& reporter) {
  WriteJobBesideModel(model, reporter);
  if (model.ModelFileName.empty() || model.ModelBaseName.empty()) return;
  WriteDetailingSideFiles(model, model.ModelBaseName, reporter);
}

}  // namespace quorvat
