// The model file and its side files saved as one set.
#include "modelfile/ModelFileSet.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/CoreTexts.h"
#include "core/FileSet.h"
#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/TextFile.h"
#include "modelfile/DetailingSideFiles.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileTexts.h"
#include "modelfile/PropertySections.h"
#include "modelfile/SlabExchange.h"

namespace quorvat {

namespace {

constexpr char SaveJournalExtension[] = ".qvj";

// The files of the model's set: the model file (when there is one), the side files and the
// floor-load file, which a save writes when a command carried floor loads with their members.
std::vector<std::string> SetPaths(const std::string& modelPath, const std::string& base) {
  std::vector<std::string> paths;
  if (!modelPath.empty()) paths.push_back(modelPath);
  paths.push_back(base + ".dnv");
  paths.push_back(base + ".dam");
  paths.push_back(FloorLoadPath(base));
  return paths;
}

// Whether the save writes the floor-load file: only the members' own loads, carried by a command,
// are written over the tool's result.
bool WritesFloorLoads(const Model& model, const std::string& modelPath) {
  return !modelPath.empty() && model.FloorLoadFile.Carried;
}

bool Replace(const std::string& modelPath, const std::string& base, const std::vector<FileSetMember>& files,
             Reporter& reporter) {
  std::string failed;
  std::string error;
  std::string notice;
  if (ReplaceFileSet(SaveJournalPath(base), ModelFileSetRules(SetPaths(modelPath, base)), ModelFileSetTexts(), files, {},
                     &failed, &error, &notice)) {
    if (!notice.empty()) reporter.ShowMessageBox(notice);
    return true;
  }
  reporter.ShowMessageBox(CannotSaveMessage(failed, error));
  return false;
}

// The question before damaged side files are written over, naming the files the caller replaces
// with them.
std::string ReplaceDamagedQuestion(const std::string& base, const std::vector<std::string>& replacedWithThem) {
  std::string question = FormatText(TextId::ReplaceDamagedSideFilesQuestion, {base + ".dnv", base + ".dam"});
  for (const std::string& path : replacedWithThem) question += "\n" + FormatText(TextId::ReplacedWithSideFiles, {path});
  return question;
}

// Whether the side files on disk are refused as cut or damaged, read as one set: under the
// folder's shared hold, as Open reads them, so that another program's save putting its set in
// place meanwhile is waited for (read between its renames, a new .dam beside the old .dnv would
// pass for damaged side files). The hold ends before any question is asked.
bool SideFilesOnDiskAreFaulty(const std::string& base) {
  const FileSetReading reading(SaveJournalPath(base));
  return DetailingSideFilesOnDiskAreFaulty(base);
}

// Writes the set, once what an earlier save left is settled; `modelPath` empty: the side files only.
bool WriteSet(const Model& model, const std::string& modelPath, const std::string& base, Reporter& reporter,
              const std::vector<std::string>& replacedWithThem = {}) {
  // Side files that were refused as cut or damaged hold detailing the model does not: they are
  // written over only when the engineer says so. The model file alone is then written the same
  // way (never through a link, never half).
  if (SideFilesOnDiskAreFaulty(base) && !reporter.AskYesNo(ReplaceDamagedQuestion(base, replacedWithThem))) {
    reporter.SetStatusText(GetText(TextId::DamagedSideFilesKept));
    if (!modelPath.empty()) Replace(modelPath, base, {{modelPath, JoinLinesCrLf(ModelFileLines(model, modelPath))}}, reporter);
    return false;
  }
  std::vector<FileSetMember> files;
  if (!modelPath.empty()) files.push_back({modelPath, JoinLinesCrLf(ModelFileLines(model, modelPath))});
  files.push_back({base + ".dnv", JoinLinesCrLf(DrawingElementLines(model))});
  files.push_back({base + ".dam", DetailingMemberFileBytes(model)});
  if (WritesFloorLoads(model, modelPath)) files.push_back({FloorLoadPath(base), FloorLoadFileText(model)});
  return Replace(modelPath, base, files, reporter);
}

}  // namespace

std::string SaveJournalPath(const std::string& base) { return base + SaveJournalExtension; }

bool SettleSavedSet(const std::string& base, const std::string& modelPath, Reporter& reporter, bool tell) {
  std::string error;
  const std::string journal = SaveJournalPath(base);
  bool unlocked = false;
  switch (SettleFileSet(journal, ModelFileSetRules(SetPaths(modelPath, base)), ModelFileSetTexts(), &error, nullptr,
                        &unlocked)) {
    case FileSetSettling::Nothing:
      break;
    case FileSetSettling::Completed:
      // Without locks a journal nobody holds may still be a live save's: said as seen.
      if (tell)
        reporter.ShowMessageBox(FormatText(unlocked ? TextId::UnlockedSaveCompleted : TextId::BrokenSaveCompleted, {base}));
      break;
    case FileSetSettling::NotOurs:
      reporter.ShowMessageBox(FormatText(TextId::NotASaveJournal, {journal, error}));
      return false;
    case FileSetSettling::Unreadable:
      reporter.ShowMessageBox(FormatText(TextId::SaveJournalUnreadable, {journal, error}));
      return false;
    case FileSetSettling::Failed:
      reporter.ShowMessageBox(FormatText(TextId::BrokenSaveNotCompleted, {base, error}));
      return false;
  }
  // What a save killed before its journal stood left: temporary files nobody holds, and only
  // those the program made (an engineer's ".<name>.backup" stays). The model file's backup is
  // written just before the set.
  std::vector<std::string> targets = SetPaths(modelPath, base);
  if (!modelPath.empty()) targets.push_back(base + ".luu");
  targets.push_back(journal);
  for (const std::string& target : targets) RemoveOwnStaleTemporaries(target);
  return true;
}

bool WriteModelFileSet(Model& model, const std::string& path, Reporter& reporter,
                       const std::vector<std::string>& replacedWithThem) {
  // A save broken off earlier is completed first, so that the backup is of the last saved model.
  if (!SettleSavedSet(BaseName(path), path, reporter, false)) return false;
  // A name with a line break cannot be recorded in the journal, and a file of the set that is a
  // link (or a folder) is never written through: said before the backup, so that nothing changes.
  if (const std::string name = std::filesystem::path(path).filename().string();
      std::any_of(name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r' || c == '\t'; })) {
    reporter.ShowMessageBox(CannotSaveMessage(path, FormatText(TextId::FileSetBadName, {name})));
    return false;
  }
  for (const std::string& file : SetPaths(path, BaseName(path))) {
    if (file == FloorLoadPath(BaseName(path)) && !WritesFloorLoads(model, path)) continue;
    if (const std::string fault = NotARegularFile(file, ModelFileSetTexts()); !fault.empty()) {
      reporter.ShowMessageBox(CannotSaveMessage(file, fault));
      return false;
    }
  }
  GiveDefaultOutputStations(model);
  std::string error;
  if (!BackupModelFile(path, &error)) {
    reporter.ShowMessageBox(FormatText(TextId::BackupNotWritten, {BaseName(path) + ".luu", error}));
    return false;
  }
  if (!WriteSet(model, path, BaseName(path), reporter, replacedWithThem)) return false;
  // The file now holds the floor loads as the members carry them.
  if (model.FloorLoadFile.Carried) {
    model.FloorLoadFile.Carried = false;
    model.FloorLoadFile.Read = true;
  }
  return true;
}

bool WriteSideFileSet(const Model& model, const std::string& base, Reporter& reporter) {
  // A journal left by a save of the whole model names the model file too.
  const std::string modelPath = BaseName(model.ModelFileName) == base ? model.ModelFileName : std::string();
  return SettleSavedSet(base, modelPath, reporter, false) && WriteSet(model, {}, base, reporter);
}

}  // namespace quorvat
