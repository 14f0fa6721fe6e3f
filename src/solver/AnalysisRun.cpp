// The work of the analysis program.
#include "solver/AnalysisRun.h"

#include <chrono>
#include <vector>

#include "core/Bien.h"
#include "core/DesignSettingValues.h"
#include "core/Language.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/SolverExchange.h"
#include "core/Tcvn3.h"
#include "modelfile/ModelFile.h"
#include "modelfile/SlabExchange.h"
#include "core/ResultFiles.h"
#include "solver/CombinationStates.h"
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

// Keeps what the model readers report, so that a failed read can say why in Quorvat.err; passes
// it on to `next` when there is one.
class CollectingReporter : public Reporter {
 public:
  explicit CollectingReporter(Reporter* next) : next_(next) {}
  void ShowMessageBox(const std::string& text) override {
    messages_.push_back(text);
    if (next_ != nullptr) next_->ShowMessageBox(text);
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
  Reporter* next_;
  std::vector<std::string> messages_;
};

enum class InputRead { Complete, ModelFailed, SlabLoadsFailed };

// Reads the model that Quorvat.sys names and the slab-derived loads <base>.ts when they exist.
InputRead ReadInputs(const std::string& workFolder, const std::string& modelPath, Model& model, Reporter& reporter) {
  ResetModel(model);
  model.ModelFileName = modelPath;
  model.ModelBaseName = BaseName(modelPath);
  model.ProgramFolder = ResolveProgramFolder();
  model.WorkFolder = workFolder;
  if (!ReadModelFile(model, reporter, {}, ModelReader::Analysis)) return InputRead::ModelFailed;
  const SlabTransferReadResult slab = ReadSlabTransferResult(model, reporter, SlabReadFor::Analysis);
  if (slab.Found && (!slab.Complete || slab.LoadsBeyondCapacity > 0)) return InputRead::SlabLoadsFailed;
  return InputRead::Complete;
}

// Why the inputs cannot be read, in both languages. The readers speak the interface language, so
// each line comes from a read of its own in that language; the language in force before is
// restored. A member table that the reader stopped at the member-number limit is said as such.
SolverError UnreadableInputsError(const std::string& workFolder, const std::string& modelPath, const Model& failed,
                                  InputRead what) {
  if (what == InputRead::ModelFailed && failed.Members.size() >= static_cast<std::size_t>(MaxElementNumber))
    return TooManyMembersError(failed.Members.size());
  const int language = CurrentLanguage();
  const int table = LoadedTable();
  std::string reasons[2];
  const int languages[2] = {LanguageVietnamese, LanguageEnglish};
  for (int k = 0; k < 2; ++k) {
    SetCurrentLanguage(languages[k]);
    LoadLanguageTable(TableForLanguage(languages[k]));
    Model model;
    CollectingReporter collecting(nullptr);
    ReadInputs(workFolder, modelPath, model, collecting);
    reasons[k] = collecting.Joined();
  }
  SetCurrentLanguage(language);
  LoadLanguageTable(table != 0 ? table : TableForLanguage(language));
  const std::string path = what == InputRead::ModelFailed ? modelPath : BaseName(modelPath) + ".ts";
  return ModelUnreadableError(path, reasons[0], reasons[1]);
}

// `notes`: what an earlier step reported on the way (a bad line of a material library, say), which
// may be why the run failed; it goes with the message, as the main program shows only Quorvat.err.
int Fail(const std::string& workFolder, const SolverError& error, Reporter& reporter, const std::string& notes = {}) {
  const std::string text = notes.empty() ? MessageText(error) : MessageText(error) + "\n" + notes;
  std::string writeError;
  if (!WriteSolverErrorFile(workFolder, text, &writeError)) reporter.ShowMessageBox(writeError);
  reporter.ShowMessageBox(text);
  return 1;
}

}  // namespace

int RunAnalysis(const std::string& workFolder, Reporter& reporter) {
  DeleteSolverResultMarkers(workFolder);
  // What a run or a program stopped while writing Quorvat.sys or a material library left.
  RemoveStaleWorkFolderTemporaries(workFolder);
  if (const std::string libraries = ResolveWorkFolder(); libraries != workFolder) RemoveStaleWorkFolderTemporaries(libraries);
  std::string modelPath;
  std::string reason;
  if (!ReadSysFile(workFolder, modelPath, &reason)) return Fail(workFolder, NoModelPathError(reason), reporter);

  Model model;
  // Every result of the base name goes first, whatever load cases an earlier run had, so that a
  // failed run leaves none behind (never a mixed set that the results mode could read): the mark at
  // once, the files while the model is read and solved. Nothing ends the run before they are gone.
  ResultSetClearing clearing(BaseName(modelPath), MaxLoadCases);
  const auto failBeforeResults = [&](const SolverError& why, const std::string& notes = {}) {
    clearing.Wait();
    return Fail(workFolder, why, reporter, notes);
  };
  // What the results are computed from, taken before the file is read: the mark names it, so that
  // the results never pass for those of another version of the model (a file put back later).
  const std::optional<ModelFileIdentity> analysed = IdentifyModelFile(modelPath);
  reporter.SetStatusText("Reading " + modelPath);
  CollectingReporter passing(&reporter);  // answers the readers' questions as the reads for the reasons do
  const InputRead read = analysed ? ReadInputs(workFolder, modelPath, model, passing) : InputRead::ModelFailed;
  if (read != InputRead::Complete) return failBeforeResults(UnreadableInputsError(workFolder, modelPath, model, read));
  if (model.Members.size() > static_cast<std::size_t>(ResultNumberLimit))
    return failBeforeResults(TooManyMembersError(model.Members.size()));

  CollectingReporter libraries(&reporter);
  ReadMaterialLibraries(model.ConcreteLibrary, model.ConcreteLibrary356, model.SteelLibrary, libraries);
  const std::string notes = libraries.Joined();

  FrameModel frame;
  SolverError error;
  if (!BuildFrameModel(model, frame, error)) return failBeforeResults(error, notes);
  reporter.SetStatusText("Analysing");
  reporter.SetProgress(10);
  FrameResults results;
  if (!AnalyseFrame(frame, results, error)) return failBeforeResults(error);
  reporter.SetProgress(80);
  // A plane structure leaves out what its loads put across its plane: said once, here and in the
  // envelope report's head.
  const std::string outOfPlane = OutOfPlaneLoadNote(results, model.LoadCaseCount);
  if (!outOfPlane.empty()) reporter.ShowMessageBox(Tcvn3ToUtf8(outOfPlane));
  clearing.Wait();
  // Each file goes to the disk as soon as it is complete, while the next ones are made.
  ResultSetFlush flush;
  const std::string& base = model.ModelBaseName;
  for (int k = 1; k <= model.LoadCaseCount; ++k) {
    std::string writeError;
    if (!WriteCaseResults(model.ModelBaseName, k, frame, results.cases[static_cast<std::size_t>(k - 1)], &writeError)) {
      DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
      return Fail(workFolder, ResultWriteError(writeError), reporter);
    }
    flush.Add({MemberForceFileName(base, k), JointDisplacementFileName(base, k), ReactionFileName(base, k)});
  }
  reporter.SetProgress(90);
  // The envelope: over the combinations when they are asked for, else over the load cases; also
  // over the load cases when the combination data makes no combination at all (no load case has
  // a kind, say), so that neither the envelope nor the design rests on nothing.
  std::vector<LoadCombination> combinations =
      BuildCombinations(model, model.OutputSwitches[0] ? model.CombinationKind : 0);
  if (combinations.empty()) combinations = BuildCombinations(model, 0);
  std::string writeError;
  if (!WriteTextReports(model, frame, results, &writeError)) {
    DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
    return Fail(workFolder, ResultWriteError(writeError), reporter);
  }
  flush.Add({base + ".cvi", base + ".pl", base + ".nlt"});
  // A tension-only or compression-only member may be slack in one load case and taut in another:
  // the combinations are then solved as load states of their own, not added up.
  std::string note = outOfPlane;
  if (HasSwitchingMembers(frame)) {
    const auto start = std::chrono::steady_clock::now();
    int states = 0;
    if (!SolveCombinationStates(frame, results, combinations, states, error)) {
      DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
      return Fail(workFolder, error, reporter);
    }
    if (states > 0) {
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      const std::string statesNote = CombinationStatesNote(combinations, states, seconds);
      reporter.SetStatusText(statesNote);
      note += (note.empty() ? "" : "\n") + statesNote;
      if (const std::string held = HeldMotionsNote(combinations, results); !held.empty()) note += "\n" + held;
    }
  }
  if (!WriteEnvelopeFiles(model, frame, results, combinations, &writeError, note)) {
    DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
    return Fail(workFolder, ResultWriteError(writeError), reporter);
  }
  flush.Add({EnvelopeFileName(base, model.LoadCaseCount), base + ".tht"});
  // Member design, when the analysis switches ask for it.
  if (model.OutputSwitches[1]) {
    DesignOutput design;
    if (!DesignMembers(model, frame, results, combinations, design, error)) {
      DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
      return Fail(workFolder, error, reporter, notes);
    }
    const FileSync later = FileSync::Later;
    bool written = WriteFrameDesignFile(DesignResultFileName(base), design.records, &writeError, later);
    if (written && model.OutputSwitches[5]) {
      written = WriteTextLines(base + ".tkd", design.beamReport, &writeError, later) &&
                WriteTextLines(base + ".tkc", design.columnReport33, &writeError, later) &&
                WriteTextLines(base + ".tc2", design.columnReport22, &writeError, later) &&
                WriteTextLines(base + ".ktd", design.steelReport, &writeError, later);
    }
    if (!written) {
      DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
      return Fail(workFolder, ResultWriteError(writeError), reporter);
    }
  }
  reporter.SetProgress(100);
  // The whole set reaches the disk before the mark and the end marker say that it is complete: the
  // files not flushed yet (the design's), then the folder with the renames.
  std::string endError;
  if (!flush.Finish(ResultFileNames(base, model.LoadCaseCount), &endError) ||
      !MarkResultSetWhole(model.ModelBaseName, model.LoadCaseCount, *analysed, ModelDesignSettingValues(model), &endError) ||
      !WriteSolverEndFile(workFolder, &endError)) {
    DeleteResultFiles(model.ModelBaseName, model.LoadCaseCount);
    return Fail(workFolder, ResultWriteError(endError), reporter);
  }
  return 0;
}

}  // namespace quorvat::solver
