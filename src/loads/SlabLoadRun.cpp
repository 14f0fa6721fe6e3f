// The slab-load command's run.
#include "loads/SlabLoadRun.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "core/Language.h"
#include "core/NumberFormat.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "loads/LoadTexts.h"
#include "loads/SlabRegionEditor.h"
#include "modelfile/SlabExchange.h"

namespace quorvat {

namespace {

// The corner fields show three decimals.
constexpr int CornerDecimals = 3;

// The notes the tool wrote after "GHICHU" in its panel file, when any says that load was not placed:
// a panel or an area passed over, a member left out, a case whose load placed differs from q times
// its regions' area. A case whose load was placed whole ("CHENH LECH 0") alone is no news.
std::vector<std::string> ToolNotesWorthSaying(const std::string& panelPath) {
  std::vector<std::string> lines;
  if (!ReadTextLines(panelPath, lines)) return {};
  const auto head = std::find(lines.begin(), lines.end(), "GHICHU");
  if (head == lines.end()) return {};
  std::vector<std::string> notes;
  bool worth = false;
  for (auto it = head + 1; it != lines.end() && !TrimBlanksView(*it).empty(); ++it) {
    notes.push_back(*it);
    worth = worth || !it->ends_with(", CHENH LECH 0");
  }
  return worth ? notes : std::vector<std::string>{};
}

std::string FailureOf(const RunResult& run) {
  if (!run.Started) return "not started";
  if (run.Cancelled) return "cancelled";
  if (!run.Exited) return "signal " + std::to_string(run.Signal);
  return "exit status " + std::to_string(run.ExitStatus);
}

// The status text shows while the command runs; afterwards it is cleared, or says what a finished
// run wrote.
class SlabStatus {
 public:
  explicit SlabStatus(Reporter& reporter) : reporter_(reporter) { reporter_.SetStatusText(GetText(SlabText::SlabLoadStatus)); }
  ~SlabStatus() { reporter_.SetStatusText(after_); }
  SlabStatus(const SlabStatus&) = delete;
  SlabStatus& operator=(const SlabStatus&) = delete;
  void Finished(std::string text) { after_ = std::move(text); }

 private:
  Reporter& reporter_;
  std::string after_;
};

}  // namespace

RunRequest SlabToolRequest(const Model& model, const std::string& exchangePath) {
  RunRequest request;
  request.CommandWord = "QVTSAN.EXE";
  request.Arguments = {"/" + exchangePath};
  request.ProgramFolder = model.ProgramFolder;
  request.CurrentFolder = model.WorkFolder;
  return request;
}

void RunSlabLoadTool(ModelEdit& edit, Reporter& reporter, const SlabRunSeams& seams) {
  const Model& model = edit.model();
  SlabStatus status(reporter);
  // The copy the dialog edits; the model's regions change only by OK or Graph, in one edit.
  const auto work = std::make_unique<TSlabRegions>();
  CopySlabRegionsIn(model, *work);
  std::array<std::string, 4> corners;
  for (std::size_t k = 0; k < 4; ++k) corners[k] = FormatFixed(CornerDecimals, model.SlabRegionPicks[k]);
  const int result = seams.showDialog(corners, *work);
  if (result != SlabDialogOk && result != SlabDialogGraph) return;
  edit.Apply(ChangeLoads, [&work](Model& m) { return CopySlabRegionsBack(m, *work); });
  if (result == SlabDialogGraph) {
    seams.pickCorners();
    return;
  }
  const std::string exchange = model.ModelBaseName + ".tmp";
  // The exchange writer shares the model file's section writers, which take a mutable model; it
  // changes nothing.
  if (WriteSlabExchangeFile(const_cast<Model&>(model), exchange, reporter)) {
    const RunResult run = seams.runTool(SlabToolRequest(model, exchange));
    if (!run.Succeeded()) {
      reporter.ShowMessageBox(FormatText(TextId::SlabToolFailed, {FailureOf(run)}));
    } else {
      bool read = false;
      edit.Apply(ChangeLoads, [&](Model& m) {
        // The floor loads are made again: those a command carried since the last reading give way.
        m.FloorLoadFile.Carried = false;
        const SlabTransferReadResult result = ReadSlabTransferResult(m, reporter);
        if (!result.Found) reporter.ShowMessageBox(FormatText(TextId::SlabResultUnreadable, {m.ModelBaseName + ".ts"}));
        read = result.Found && result.Complete;
        return read;
      });
      if (read) status.Finished(FormatText(SlabText::LoadsTransferred, {model.ModelBaseName + ".ts"}));
      const std::string panelPath = model.ModelBaseName + ".osa";
      if (const std::vector<std::string> notes = ToolNotesWorthSaying(panelPath); read && !notes.empty()) {
        std::string message = FormatText(SlabText::ToolNotes, {panelPath});
        for (const std::string& note : notes) message += "\n" + TrimBlanks(note);
        reporter.ShowMessageBox(message);
      }
    }
  }
}

void MnDonTaisanClick(ModelEdit& edit, Reporter& reporter, const SlabRunSeams& seams,
                      const std::function<void()>& saveAs) {
  const Model& model = edit.model();
  if (!LockAllows(model, ChangeLoads)) {
    reporter.ShowMessageBox(LockedModelMessage());
    return;
  }
  if (model.ModelFileName.empty()) {
    if (saveAs) saveAs();
    // Without a name the exchange file would be ".tmp" in whatever folder is current.
    if (model.ModelFileName.empty()) return;
  }
  RunSlabLoadTool(edit, reporter, seams);
}

}  // namespace quorvat
