// The work of the analysis program.
#include "solver/AnalysisRun.h"

#include <vector>

#include "core/Bien.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/SolverExchange.h"
#include "modelfile/ModelFile.h"
#include "modelfile/SlabExchange.h"
#include "core/ResultFiles.h"
#include "solver/Combinations.h"
#include "core/MaterialLibrary.h"
#include "core/TextFile.h"
#include "solver/FrameSolver.h"
#include "solver/MemberDesign.h"
#include "solver/ModelConversion.h"
#include "solver/ResultWriting.h"
#include "solver/SolverMessages.h"
#include "solver/TextReports.h"

namespace quorvat::solver {
namespace {

// Keeps what the model readers report, so that a failed read can say why in Quorvat.err.
class CollectingReporter : public Reporter {
 public:
  explicit CollectingReporter(Reporter& next) : next_(next) {}
  void ShowMessageBox(const std::string& text) override {
    messages_.push_back(text);
    next_.ShowMessageBox(text);
  }
  bool AskYesNo(const std::string& text) override {
    messages_.push_back(text);
    return false;
  }
  std::string Joined() const {
    std::string all;
    for (const std::string& m : messages_) all += (all.empty() ? "" : "; ") + m;
    return all;
  }

 private:
  Reporter& next_;
  std::vector<std::string> messages_;
};

int Fail(const std::string& workFolder, const SolverError& error, Reporter& reporter) {
  const std::string text = MessageText(error);
  std::string writeError;
  if (!WriteSolverErrorFile(workFolder, text, &writeError)) reporter.ShowMessageBox(writeError);
  reporter.ShowMessageBox(text);
  return 1;
}

}  // namespace

int RunAnalysis(const std::string& workFolder, Reporter& reporter) {
  DeleteSolverResultMarkers(workFolder);
  std::string modelPath;
  std::string reason;
  if (!ReadSysFile(workFolder, modelPath, &reason)) return Fail(workFolder, NoModelPathError(reason), reporter);

  Model model;
  ResetModel(model);
  model.ModelFileName = modelPath;
  model.ModelBaseName = BaseName(modelPath);
  model.ProgramFolder = ResolveProgramFolder();
  model.WorkFolder = workFolder;
  CollectingReporter collecting(reporter);
  // Every result of the base name goes first, whatever load cases an earlier run had, so that a
  // failed run leaves none behind (never a mixed set that the results mode could read).
  DeleteResultFiles(model.ModelBaseName, MaxLoadCases);
  reporter.SetStatusText("Reading " + modelPath);
  if (!ReadModelFile(model, collecting, {}, CutModelFile::Refuse)) return Fail(workFolder, ModelUnreadableError(modelPath, collecting.Joined()), reporter);
  const SlabTransferReadResult slab = ReadSlabTransferResult(model, collecting);
  if (slab.Found && (!slab.Complete || slab.LoadsBeyondCapacity > 0))
    return Fail(workFolder, ModelUnreadableError(model.ModelBaseName + ".ts", collecting.Joined()), reporter);

  ReadMaterialLibraries(model.ConcreteLibrary, model.ConcreteLibrary356, model.SteelLibrary, collecting);

  FrameModel frame;
  SolverError error;
  if (!BuildFrameModel(model, frame, error)) return Fail(workFolder, error, reporter);
  reporter.SetStatusText("Analysing");
  reporter.SetProgress(10);
  FrameResults results;
  if (!AnalyseFrame(frame, results, error)) return Fail(workFolder, error, reporter);
  reporter.SetProgress(80);
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    std::string writeError;
    if (!WriteCaseResults(model.ModelBaseName, k, frame, results.cases[static_cast<std::size_t>(k - 1)], &writeError)) {
      DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
      return Fail(workFolder, ResultWriteError(writeError), reporter);
    }
  }
  reporter.SetProgress(90);
  // The envelope: over the combinations when they are asked for, else over the load cases; also
  // over the load cases when the combination data makes no combination at all (no load case has
  // a kind, say), so that neither the envelope nor the design rests on nothing.
  std::vector<LoadCombination> combinations =
      BuildCombinations(model, model.OutputSwitches[0] ? model.CombinationKind : 0);
  if (combinations.empty()) combinations = BuildCombinations(model, 0);
  EnvelopeSources sources;
  const std::vector<TMemberEnvelopeRecord> envelope = BuildEnvelope(frame, results, combinations, &sources);
  std::string writeError;
  if (!WriteMemberEnvelopeFile(EnvelopeFileName(model.ModelBaseName, model.LoadCaseCount), envelope, &writeError) ||
      !WriteTextReports(model, frame, results, combinations, envelope, sources, &writeError)) {
    DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
    return Fail(workFolder, ResultWriteError(writeError), reporter);
  }
  // Member design, when the analysis switches ask for it.
  if (model.OutputSwitches[1]) {
    DesignOutput design;
    if (!DesignMembers(model, frame, results, combinations, design, error)) {
      DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
      return Fail(workFolder, error, reporter);
    }
    const std::string& base = model.ModelBaseName;
    bool written = WriteFrameDesignFile(DesignResultFileName(base), design.records, &writeError);
    if (written && model.OutputSwitches[5]) {
      written = WriteTextLines(base + ".tkd", design.beamReport, &writeError) &&
                WriteTextLines(base + ".tkc", design.columnReport33, &writeError) &&
                WriteTextLines(base + ".tc2", design.columnReport22, &writeError) &&
                WriteTextLines(base + ".ktd", design.steelReport, &writeError);
    }
    if (!written) {
      DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
      return Fail(workFolder, ResultWriteError(writeError), reporter);
    }
  }
  reporter.SetProgress(100);
  std::string endError;
  if (!WriteSolverEndFile(workFolder, &endError)) {
    DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
    return Fail(workFolder, ResultWriteError(endError), reporter);
  }
  return 0;
}

}  // namespace quorvat::solver
