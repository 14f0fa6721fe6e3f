// The model file and its side files saved as one set.
#include "modelfile/ModelFileSet.h"

#include <vector>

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

namespace quorvat {

namespace {

constexpr char SaveJournalExtension[] = ".qvj";

// Writes the set, once what an earlier save left is settled; `modelPath` empty: the side files only.
bool WriteSet(const Model& model, const std::string& modelPath, const std::string& base, Reporter& reporter) {
  // Side files that were refused as cut or damaged hold detailing the model does not: they are
  // written over only when the engineer says so.
  if (DetailingSideFilesOnDiskAreFaulty(base) &&
      !reporter.AskYesNo(FormatText(TextId::ReplaceDamagedSideFilesQuestion, {base + ".dnv", base + ".dam"}))) {
    reporter.SetStatusText(GetText(TextId::DamagedSideFilesKept));
    std::string error;
    if (!modelPath.empty() && !WriteTextLines(modelPath, ModelFileLines(model, modelPath), &error))
      reporter.ShowMessageBox(CannotSaveMessage(modelPath, error));
    return false;
  }
  std::vector<FileSetMember> files;
  if (!modelPath.empty()) files.push_back({modelPath, JoinLinesCrLf(ModelFileLines(model, modelPath))});
  files.push_back({base + ".dnv", JoinLinesCrLf(DrawingElementLines(model))});
  files.push_back({base + ".dam", DetailingMemberFileBytes(model)});
  std::string failed;
  std::string error;
  if (ReplaceFileSet(SaveJournalPath(base), files, &failed, &error)) return true;
  reporter.ShowMessageBox(CannotSaveMessage(failed, error));
  return false;
}

}  // namespace

std::string SaveJournalPath(const std::string& base) { return base + SaveJournalExtension; }

bool SettleSavedSet(const std::string& base, const std::string& modelPath, Reporter& reporter, bool tell) {
  std::vector<std::string> targets = {base + ".dnv", base + ".dam"};
  // The model file and its backup, written just before the set.
  if (!modelPath.empty()) targets.insert(targets.end(), {modelPath, base + ".luu"});
  std::string error;
  switch (SettleFileSet(SaveJournalPath(base), targets, &error)) {
    case FileSetSettling::Nothing:
      return true;
    case FileSetSettling::Completed:
      if (tell) reporter.ShowMessageBox(FormatText(TextId::BrokenSaveCompleted, {base}));
      return true;
    case FileSetSettling::NotOurs:
      reporter.ShowMessageBox(FormatText(TextId::NotASaveJournal, {SaveJournalPath(base)}));
      return false;
    case FileSetSettling::Failed:
      break;
  }
  reporter.ShowMessageBox(FormatText(TextId::BrokenSaveNotCompleted, {base, error}));
  return false;
}

bool WriteModelFileSet(Model& model, const std::string& path, Reporter& reporter) {
  // A save broken off earlier is completed first, so that the backup is of the last saved model.
  if (!SettleSavedSet(BaseName(path), path, reporter, false)) return false;
  GiveDefaultOutputStations(model);
  BackupModelFile(path);
  return WriteSet(model, path, BaseName(path), reporter);
}

bool WriteSideFileSet(const Model& model, const std::string& base, Reporter& reporter) {
  return SettleSavedSet(base, {}, reporter, false) && WriteSet(model, {}, base, reporter);
}

}  // namespace quorvat
