// The drawing mode's Export to DXF and Save drawing results commands as plain logic.
#include "reinforcement/DrawingCommands.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/Paths.h"
#include "core/Tcvn3.h"
#include "core/SolverExchange.h"
#include "modelfile/DetailingSideFiles.h"
#include "reinforcement/DrawableMembers.h"
#include "reinforcement/DrawingJob.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/MemberMessage.h"
#include "reinforcement/ReinforcementTexts.h"
#include "reinforcement/StockLengthSetting.h"

namespace quorvat {

namespace {

// The members against the model as it stands.
std::vector<SinceArrange> ComparedNow(const Model& model) {
  return CompareWithModel(model, ReadStockLength(model.WorkFolder));
}

bool AnyDrawnNow(const Model& model, const std::vector<SinceArrange>& compared) {
  for (int n = 1; n <= model.DetailingMembers.Count(); ++n) {
    if (DrawnNow(model, n, compared)) return true;
  }
  return false;
}

// The job beside the model. An unnamed model has no place for it: the job is refused with the
// message of a job that cannot be written, rather than written into whatever folder is current.
bool WriteJobBesideModel(const Model& model, Reporter& reporter, std::vector<std::string>* notes = nullptr,
                         std::vector<std::string>* overCapacity = nullptr, bool* empty = nullptr,
                         const std::vector<SinceArrange>* compared = nullptr) {
  const std::string path = model.ModelBaseName + DrawingJobExtension;
  if (model.ModelFileName.empty() || model.ModelBaseName.empty()) {
    reporter.ShowMessageBox(GetText(DrawingText::JobNotSaved) + path);
    return false;
  }
  return WriteDrawingJobFile(model, path, reporter, notes, overCapacity, empty, compared);
}

// Whether a file was written at or after `since` (a second of slack for file systems whose times
// are coarser than the clock's).
bool WrittenSince(const std::filesystem::path& path, std::filesystem::file_time_type since) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto written = std::filesystem::last_write_time(path, ec);
  return !ec && written >= since - std::chrono::seconds(1);
}

// The first lines of a list of remarks, one a line, then how many more: a message of many members
// stays short enough to read.
std::vector<std::string> FirstLines(std::vector<std::string> lines) {
  constexpr std::size_t MostRemarks = 40;
  if (lines.size() <= MostRemarks) return lines;
  const std::size_t more = lines.size() - (MostRemarks - 1);
  lines.resize(MostRemarks - 1);
  lines.push_back(MoreLinesLine(more));
  return lines;
}

// That no member can be drawn, then each member and why (and those the generator cannot hold).
std::string NothingDrawableMessage(const Model& model, const std::vector<SinceArrange>& compared,
                                   const std::vector<std::string>& overCapacity = {}) {
  std::string text = GetText(DrawingText::NothingDrawable);
  for (const std::string& line : LeftOutMessageLines(model, compared, overCapacity)) text += "\n" + line;
  return text;
}

// Export to DXF draws only the members whose steel was arranged and covers their design
// (DrawableMembers.h). When none is left it stops before anything, naming each member and why:
// the generator would refuse an empty job with a message of its own, in one language and behind
// the wait. Answers whether it stopped.
bool RefusedAsNothingDrawable(const Model& model, Reporter& reporter, const std::vector<SinceArrange>& compared) {
  // No detailing member at all: said as Arrange says it, or, where the side files beside the model
  // were refused when it was opened (so that it holds none of their members), that they were. The
  // earlier job and drawings stay as they are.
  if (model.DetailingMembers.Empty()) {
    const std::string& base = model.ModelBaseName;
    if (!base.empty() && DetailingSideFilesOnDiskAreFaulty(base)) {
      reporter.ShowMessageBox(FormatText(DrawingText::SideFilesRefused, {base + ".dnv, " + base + ".dam"}));
    } else {
      reporter.ShowMessageBox(GetText(ReinforcementText::NoDetailingMember));
    }
    return true;
  }
  // The same judgement as the job's (DrawnNow), so that a job without a member is never written.
  if (AnyDrawnNow(model, compared)) return false;
  reporter.ShowMessageBox(NothingDrawableMessage(model, compared));
  return true;
}

// The drawing job of Save drawing results: written as Export writes it, but where no member can be
// drawn no job is written and the earlier one stays beside the model (an empty job would replace
// the last whole record of the arrangement, and the drawings beside it would no longer match it);
// the message says so and why. Answers whether the job was written, false when it held nothing,
// and nothing when it could not be written (said).
std::optional<bool> WriteJobUnlessEmpty(const Model& model, Reporter& reporter) {
  const std::vector<SinceArrange> compared = ComparedNow(model);
  std::vector<std::string> overCapacity;
  bool empty = false;
  if (WriteJobBesideModel(model, reporter, nullptr, &overCapacity, &empty, &compared)) return true;
  if (!empty) return std::nullopt;
  // The earlier job is said to be kept only where there is one.
  const std::string job = model.ModelBaseName + DrawingJobExtension;
  std::error_code ec;
  std::string text = FormatText(std::filesystem::is_regular_file(job, ec) ? DrawingText::JobKeptNothingDrawable
                                                                         : DrawingText::JobNotWrittenNothingDrawable,
                                {job});
  if (model.DetailingMembers.Empty()) {
    text += "\n" + GetText(ReinforcementText::NoDetailingMember);
  } else {
    for (const std::string& line : LeftOutMessageLines(model, compared, overCapacity)) text += "\n" + line;
  }
  reporter.ShowMessageBox(text);
  return false;
}

}  // namespace

std::optional<std::string> MemberWithoutStirrupSpacing(const Model& model) {
  for (const TDetailingMember& member : model.DetailingMembers) {
    const int spans = std::clamp<int>(member.SpanCount, 0, MaxDetailingSpans);
    for (int j = 0; j < spans; ++j) {
      for (const TStirrups& third : member.Spans[static_cast<std::size_t>(j)].Stirrups) {
        if (!(third.StirrupSpacing > 0.0)) return Tcvn3ToUtf8(member.Name.str());
      }
    }
  }
  return std::nullopt;
}

std::vector<std::string> ModelDrawingFiles(const std::string& modelBaseName) {
  std::vector<std::string> found;
  auto add = [&](const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) found.push_back(path);
  };
  add(modelBaseName + ".dxf");
  // The parts of a kind are numbered without gaps from 2.
  for (const char* kind : {"_dam", "_cot"}) {
    add(modelBaseName + kind + ".dxf");
    for (int part = 2;; ++part) {
      const std::string path = modelBaseName + kind + std::to_string(part) + ".dxf";
      std::error_code ec;
      if (!std::filesystem::is_regular_file(path, ec)) break;
      found.push_back(path);
    }
  }
  return found;
}

std::string DrawingsWrittenMessage(const std::vector<std::string>& paths) {
  if (paths.empty()) return GetText(DrawingText::NoDrawingWritten);
  const std::string folder = std::filesystem::path(paths.front()).parent_path().string();
  std::string text = paths.size() == 1 ? FormatText(DrawingText::OneDrawingWritten, {folder})
                                       : FormatText(DrawingText::DrawingsWritten, {std::to_string(paths.size()), folder});
  for (const std::string& path : paths) text += "\n" + std::filesystem::path(path).filename().string();
  return text;
}

DrawingExportEnd ExportDrawings(const Model& model, Reporter& reporter, const ProgramStart& start) {
  // The members against the model as it stands, once for the whole Export.
  const std::vector<SinceArrange> compared = ComparedNow(model);
  if (RefusedAsNothingDrawable(model, reporter, compared)) return DrawingExportEnd::NotStarted;
  std::vector<std::string> notes;  // what the beams' laps and anchorages could not keep
  // The members whose lines the generator cannot hold are left out and named; when that leaves
  // none, no job is written and nothing starts.
  std::vector<std::string> overCapacity;
  bool empty = false;
  if (!WriteJobBesideModel(model, reporter, &notes, &overCapacity, &empty, &compared)) {
    if (empty) {
      reporter.ShowMessageBox(NothingDrawableMessage(model, compared, overCapacity));
    }
    return DrawingExportEnd::NotStarted;
  }
  // Another model's path, left by another command or instance, would make the generator draw that
  // model's job.
  if (std::string error; !WriteSysFile(model.WorkFolder, model.ModelFileName, &error)) {
    reporter.ShowMessageBox(CannotSaveMessage(JoinPath(model.WorkFolder, SolverSysFileName), error));
    return DrawingExportEnd::NotStarted;
  }
  // A Quorvat.err left by an earlier run must not count against this one.
  DeleteSolverResultMarkers(model.WorkFolder);
  const auto started = std::filesystem::file_time_type::clock::now();
  const RunResult run = start({DrawingGeneratorCommandWord, {}, model.ProgramFolder, model.WorkFolder});
  const bool errorFileLeft = SolverErrorFileExists(model.WorkFolder);
  if (run.Succeeded() && !errorFileLeft) {
    // The generator removes the model's drawings it did not write; those written in this run are
    // the ones that stand now and are new.
    std::vector<std::string> written;
    for (const std::string& path : ModelDrawingFiles(model.ModelBaseName)) {
      if (WrittenSince(path, started)) written.push_back(path);
    }
    // The members the drawings leave out are named with the drawings, each with why.
    std::string message = DrawingsWrittenMessage(written);
    // What is drawn and what is left out, by reason and count, ahead of the members.
    for (const std::string& line : LeftOutMessageLines(model, compared, overCapacity)) message += "\n" + line;
    // What is noted of the members drawn, as many lines as the members left out may take.
    for (const std::string& line : FirstLines(SinceArrangeRemarks(model, compared))) message += "\n" + line;
    for (const std::string& note : FirstLines(notes)) message += "\n" + note;
    reporter.ShowMessageBox(message);
    return DrawingExportEnd::Drawn;
  }
  std::string message = GetText(DrawingText::GeneratorFailed);
  if (errorFileLeft) {
    const std::string reason = ReadSolverErrorText(model.WorkFolder);
    if (!reason.empty()) message += "\n" + reason;
  }
  reporter.ShowMessageBox(message);
  return DrawingExportEnd::GeneratorFailed;
}

std::string ReplaceDrawingsQuestion(const std::vector<std::string>& existing) {
  const std::string folder = existing.empty() ? std::string() : std::filesystem::path(existing.front()).parent_path().string();
  std::string text = FormatText(DrawingText::DrawingsStandInFolder, {folder});
  for (const std::string& path : existing) text += "\n" + std::filesystem::path(path).filename().string();
  return text + "\n" + GetText(DrawingText::ReplaceDrawings);
}

DrawingExportEnd ExportDrawingsAfterAsking(const Model& model, Reporter& reporter, const ProgramStart& start) {
  // Nothing to ask about when the drawings could not be made anyway.
  if (RefusedAsNothingDrawable(model, reporter, ComparedNow(model))) {
    return DrawingExportEnd::NotStarted;
  }
  // The generator replaces every drawing of the model it draws and removes those it does not.
  const std::vector<std::string> existing =
      model.ModelBaseName.empty() ? std::vector<std::string>{} : ModelDrawingFiles(model.ModelBaseName);
  if (!existing.empty() && !reporter.AskYesNo(ReplaceDrawingsQuestion(existing))) {
    reporter.SetStatusText(GetText(DrawingText::DrawingsKept));
    return DrawingExportEnd::Declined;
  }
  return ExportDrawings(model, reporter, start);
}

bool SaveModelAndDrawingResults(const Model& model, Reporter& reporter, const SaveModelReplacing& saveModel) {
  if (!saveModel) return false;
  // The job is written only where it holds a member, and the earlier one is then replaced: the
  // question before damaged side files are written over names it.
  const std::string& base = model.ModelBaseName;
  const std::string job = base + DrawingJobExtension;
  std::vector<std::string> replaced;
  std::error_code ec;
  if (!base.empty() && std::filesystem::exists(job, ec) && AnyDrawnNow(model, ComparedNow(model))) replaced.push_back(job);
  if (!saveModel(replaced)) return false;
  const std::optional<bool> jobWritten = WriteJobUnlessEmpty(model, reporter);
  if (!jobWritten) return false;
  std::string files = model.ModelFileName;
  if (*jobWritten) files += ", " + job;
  reporter.SetStatusText(FormatText(DrawingText::ResultsSaved, {files + ", " + base + ".dnv, " + base + ".dam"}));
  return true;
}

void SaveDrawingResults(const Model& model, Reporter& reporter) {
  const std::optional<bool> jobWritten = WriteJobUnlessEmpty(model, reporter);
  if (model.ModelFileName.empty() || model.ModelBaseName.empty()) return;
  const bool sideFilesWritten = WriteDetailingSideFiles(model, model.ModelBaseName, reporter);
  // Each failure was reported as it happened; a full success says where the files went.
  if (jobWritten && sideFilesWritten) {
    const std::string& base = model.ModelBaseName;
    reporter.SetStatusText(FormatText(DrawingText::ResultsSaved, {(*jobWritten ? base + DrawingJobExtension + ", " : std::string()) +
                                                                      base + ".dnv, " + base + ".dam"}));
  }
}

}  // namespace quorvat
