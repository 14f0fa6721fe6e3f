// The file commands over the model, the settings files and the main window's part in them.
#include "shell/FileCommands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "core/CoreTexts.h"
#include "core/DetailingSpanMembers.h"
#include "core/FileSet.h"
#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "core/SolverExchange.h"
#include "core/TextFile.h"
#include "core/TextIds.h"
#include "modelfile/DetailingSideFiles.h"
#include "modelfile/ModelFile.h"
#include "modelfile/ModelFileSet.h"
#include "modelfile/SlabExchange.h"
#include "modelfile/ModelReadAhead.h"
#include "modelfile/ImportChecks.h"
#include "shell/ShellTexts.h"
#include "shell/StatusTexts.h"

namespace quorvat {

namespace {

// After an Open: what was opened stays in the status line; after a failed read (the reader has
// said what went wrong) the line is empty.
void ShowOpened(Reporter& reporter, const Model& model, const std::string& path, bool read) {
  if (!read || model.ModelFileName.empty()) {
    reporter.SetStatusText("");
    return;
  }
  reporter.SetStatusText(FormatText(TextId::OpenedStatus, {path, std::to_string(model.Nodes.size()),
                                                           std::to_string(model.Members.size()),
                                                           std::to_string(model.LoadCaseCount)}));
}

constexpr char kModelExtension[] = ".qvm";
// An imported model is named after the file it came from, with the extension the model files of
// the older programs' folders carry.
constexpr char kImportedModelExtension[] = ".QVM";
constexpr char kSlabResultExtension[] = ".ts";
constexpr char kEditableCopySuffix[] = "_sua.qvm";
constexpr char kUnnamedEditableCopy[] = "Noname_sua.qvm";

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// The extensions (lower case, without the dot) of the files that belong to a model's base name:
// the model file, its detailing side files, the slab-load result and panels, the drawing job, the
// solver's result files (".n<k>", ".c<k>", ".pl<k>", ".tkt") with their set's mark (".kqs"), its
// text reports and the backup a save leaves (".luu").
bool IsModelSetExtension(std::string_view extension) {
  for (std::string_view fixed : {"qvm", "dnv", "dam", "ts", "dlt", "tkt", "kqs", "luu", "osa"})
    if (extension == fixed) return true;
  for (const char* report : TextReportExtensions)
    if (extension == std::string_view(report).substr(1)) return true;
  for (std::string_view numbered : {"n", "c", "pl"})
    if (extension.size() > numbered.size() && extension.starts_with(numbered) &&
        std::all_of(extension.begin() + static_cast<std::ptrdiff_t>(numbered.size()), extension.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
      return true;
  return false;
}

}  // namespace

std::vector<std::string> ModelSetFilesOnDisk(const std::string& modelPath) {
  std::vector<std::string> found;
  const std::filesystem::path base(BaseName(modelPath));
  const std::string prefix = LowerCase(base.filename().string()) + ".";
  std::filesystem::path folder = base.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    const std::string lower = LowerCase(name);
    if (!lower.starts_with(prefix) || !IsModelSetExtension(std::string_view(lower).substr(prefix.size()))) continue;
    std::error_code kind;
    if (!it->is_symlink(kind) && !it->is_regular_file(kind)) continue;
    found.push_back(base.parent_path().empty() ? name : (base.parent_path() / name).string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

std::string ReplaceModelSetQuestion(const std::string& modelPath, const std::vector<std::string>& files) {
  std::string list;
  for (const std::string& file : files) list += (list.empty() ? "" : "\n") + file;
  return FormatText(TextId::ReplaceModelSetQuestion, {modelPath, list});
}

std::string ReplaceFileQuestion(const std::string& path) { return FormatText(TextId::ReplaceFileQuestion, {path}); }

std::string TextNotInModelFileMessage(const std::string& character) {
  return FormatText(TextId::TextNotInModelFile, {character});
}

std::string ModelFileNameFor(const std::string& chosenPath) {
  return BaseName(chosenPath) == chosenPath ? chosenPath + kModelExtension : chosenPath;
}

std::string EditableCopyPath(const Model& model) {
  if (model.ModelBaseName.empty()) return JoinPath(model.WorkFolder, kUnnamedEditableCopy);
  return model.ModelBaseName + kEditableCopySuffix;
}

FileCommands::FileCommands(ProgramContext& program, FileCommandsHost& host)
    : model_(program.model()),
      program_(program),
      reporter_(program.reporter()),
      edit_(program.edit()),
      lock_(program.lock()),
      host_(host),
      recent_(RecentFileList::InWorkFolder(program.model().WorkFolder)) {
  recent_.Load();
}

std::string FileCommands::Caption() const {
  switch (caption_) {
    case CaptionKind::Named:
      return GetText(TextId::NamedCaption) + model_.ModelFileName + "]";
    case CaptionKind::Noname:
      return GetText(TextId::NonameCaption);
    case CaptionKind::NewModel:
      break;
  }
  return GetText(TextId::NewModelCaption);
}

void FileCommands::ShowCaption(CaptionKind kind) {
  caption_ = kind;
  host_.SetCaption(Caption());
}

void FileCommands::Status(int textId) { reporter_.SetStatusText(GetText(textId)); }
void FileCommands::ClearStatus() { reporter_.SetStatusText(""); }

bool FileCommands::AskBeforeReplacing() {
  if (!model_.ModelModified) return true;
  switch (reporter_.AskYesNoCancel(GetText(TextId::SaveBeforeReplacing))) {
    case Reporter::Answer::Cancel:
      return false;  // backing out keeps the model and its unsaved changes
    case Reporter::Answer::No:
      return true;
    case Reporter::Answer::Yes:
      break;
  }
  return Save();
}

void FileCommands::RecordPath(const std::string& path) {
  edit_.ChangeUnannouncedUntilWhole([&path](Model& model) {
    model.ModelFileName = path;
    model.ModelBaseName = BaseName(path);
  });
  confirmReplaceOnSave_ = false;
  std::string error;
  if (!WriteSysFile(model_.WorkFolder, path, &error, FileSync::Later))
    reporter_.ShowMessageBox(CannotSaveMessage(JoinPath(model_.WorkFolder, SolverSysFileName), error));
}

void FileCommands::Unname() {
  edit_.ChangeUnannouncedUntilWhole([](Model& model) {
    model.ModelFileName.clear();
    model.ModelBaseName.clear();
  });
  confirmReplaceOnSave_ = false;
}

void FileCommands::MakeCurrent() {
  edit_.ChangeUnannouncedUntilWhole(ResetModel);
  host_.EnableModelCommands();
  ShowCaption(model_.ModelFileName.empty() ? caption_ : CaptionKind::Named);
}

void FileCommands::AddRecent(const std::string& path) {
  recent_.Add(path);
  std::string error;
  if (!recent_.Save(&error)) reporter_.ShowMessageBox(CannotSaveMessage(recent_.IniPath(), error));
  host_.RecentFilesChanged(recent_.Files());
}

void FileCommands::DropFailedRead() {
  // What was read before the failing line is no model: shown or saved, it would pass for the file.
  // The window is left as a failed start of the read leaves it: empty, unnamed and unmodified.
  edit_.ChangeUnannouncedUntilWhole(ResetModel);
  Unname();
  edit_.ChangeUnannouncedUntilWhole([](Model& model) { model.ModelModified = false; });
  ShowCaption(CaptionKind::Noname);
  edit_.Announce(WholeModelChanged);
}

bool FileCommands::ReadRecordedModel(ModelReadAhead* readAhead) {
  // The model file and its side files are read as one set: from the settling to the last read the
  // folder is held against saves, of this program or another (a save at work is waited for, and
  // a save waits for the reads), so that no save puts its set in place between two reads.
  const FileSetReading reading(SaveJournalPath(model_.ModelBaseName));
  if (reading.Hold() == FileSetReading::State::Busy) {
    reporter_.ShowMessageBox(
        FormatText(TextId::FileSetFolderBusy, {std::filesystem::path(model_.ModelFileName).parent_path().string()}));
    DropFailedRead();
    return false;
  }
  // A save broken off after its journal stood is completed first: the files read are one set.
  if (!SettleSavedSet(model_.ModelBaseName, model_.ModelFileName, reporter_, true)) {
    DropFailedRead();
    return false;
  }
  // What a run or a program stopped while writing Quorvat.sys or a material library left.
  if (!model_.WorkFolder.empty()) RemoveStaleWorkFolderTemporaries(model_.WorkFolder);
  // The file named on the command line may have been read while the program started: taken when
  // it is still the file read, else read now.
  bool read = false;
  edit_.ChangeUnannouncedUntilWhole([&](Model& model) {
    read = (readAhead != nullptr && readAhead->TakeInto(model, model.ModelFileName)) || ReadModelFile(model, reporter_);
  });
  if (!read) {
    // The reader has said what went wrong.
    DropFailedRead();
    return false;
  }
  // The detailing lives beside the model file; reading it now keeps a later save from writing
  // empty side files over the engineer's detailing.
  bool sideFilesRead = false;
  edit_.ChangeUnannouncedUntilWhole([&](Model& model) {
    sideFilesRead = ReadDetailingSideFiles(model, model.ModelBaseName, reporter_);
    model.ModelModified = false;
  });
  // Detailing members whose spans no longer run whole over the model's members (deleted, joined
  // or moved by a version that did not carry them, or in a file edited elsewhere) are named once
  // here; Arrange leaves them out until they are assigned again.
  if (sideFilesRead) {
    const std::string notWhole = NotWholeMessage(DetailingMembersNotWhole(model_));
    if (!notWhole.empty()) reporter_.ShowMessageBox(notWhole);
    // The floor loads beside the model are read with it, under the same hold: what their file
    // passes over, and floor loads out of date, are said here; and the commands that change members
    // carry them from now on.
    edit_.ChangeUnannouncedUntilWhole([&](Model& model) {
      ReadSlabTransferResult(model, reporter_);
      model.ModelModified = false;
    });
  }
  return sideFilesRead;
}

bool FileCommands::OpenPath(const std::string& path) {
  edit_.ChangeUnannouncedUntilWhole(ResetModel);
  RecordPath(path);
  MakeCurrent();
  ModelReadAhead* const readAhead = program_.TakeReadAhead();
  const bool read = ReadRecordedModel(readAhead);
  // Results that a run left beside the model and that still describe the file are shown again
  // without a new run; anything less opens unlocked. A file read ahead was identified as it was read.
  edit_.ReplaceModel([this, readAhead](Model& model) {
    if (model.ModelFileName.empty()) return;
    lock_.LockIfResultsCurrent(model, readAhead ? readAhead->TakenFileIdentity(model.ModelFileName) : std::nullopt);
  });
  host_.ShowModel();
  return read;
}

bool FileCommands::New() {
  Status(TextId::NewStatus);
  const std::optional<UnitsChoice> choice = host_.ChooseUnits();
  if (!choice || !AskBeforeReplacing()) {
    ClearStatus();
    return false;
  }
  edit_.ChangeUnannouncedUntilWhole([&choice](Model& model) {
    ResetModel(model);
    ApplyUnitsChoice(*choice, model);
  });
  Unname();
  ShowCaption(CaptionKind::NewModel);
  host_.EnableModelCommands();
  edit_.Announce(WholeModelChanged);
  host_.ShowNewModel();
  ClearStatus();
  return true;
}

FileChoice OpenModelChoice() {
  return {TextId::OpenTitle, TextId::OpenButton, TextId::CancelButton, TextId::ModelFilter, {}, {}};
}

void FileCommands::Open() {
  if (!AskBeforeReplacing()) return;
  Status(TextId::OpenStatus);
  const std::optional<std::string> path = host_.ChooseFile(OpenModelChoice());
  if (!path) {
    ClearStatus();
    return;
  }
  AddRecent(*path);
  ShowOpened(reporter_, model_, *path, OpenPath(*path));
}

void FileCommands::OpenRecent(const std::string& path) {
  if (!AskBeforeReplacing()) return;
  Status(TextId::OpenStatus);
  ShowOpened(reporter_, model_, path, OpenPath(path));
}

bool FileCommands::MayReplace(const std::string& path) {
  // Saving writes the side files, and a run later the results, of the path's base name: every file
  // of that name's set already there, whatever the case of its name, belongs to a model that the
  // save would take over, and is named in the question.
  const std::vector<std::string> files = ModelSetFilesOnDisk(path);
  if (files.empty()) return true;
  return reporter_.AskYesNo(ReplaceModelSetQuestion(path, files));
}

bool FileCommands::WriteModelAndSideFiles(const std::string& path, const std::vector<std::string>& replacedWithThem) {
  // One set: a save broken off on the way leaves the old files or the new ones, never a new model
  // beside old detailing. The writer reports its failure; the model counts as saved only when the
  // whole set was written. It gives members without output stations the default ones, as the file
  // says.
  bool written = false;
  edit_.ChangeUnannouncedUntilWhole([&](Model& model) { written = WriteModelFileSet(model, path, reporter_, replacedWithThem); });
  if (!written) return false;
  std::string error;
  if (!WriteSysFile(model_.WorkFolder, path, &error))
    reporter_.ShowMessageBox(CannotSaveMessage(JoinPath(model_.WorkFolder, SolverSysFileName), error));
  return true;
}

bool FileCommands::Save(const std::vector<std::string>& replacedWithThem) {
  if (model_.ModelFileName.empty()) return SaveAs();
  if (confirmReplaceOnSave_ && !MayReplace(model_.ModelFileName)) return SaveAs();
  Status(TextId::SaveStatus);
  const bool saved = WriteModelAndSideFiles(model_.ModelFileName, replacedWithThem);
  if (saved) {
    edit_.ChangeUnannouncedUntilWhole([](Model& model) { model.ModelModified = false; });
    confirmReplaceOnSave_ = false;
  }
  lock_.KeepResultsWithModelFile(model_);
  ClearStatus();
  return saved;
}

bool FileCommands::SaveAs() {
  Status(TextId::SaveAsStatus);
  const bool named = !model_.ModelFileName.empty();
  const auto restoreCaption = [&] {
    ShowCaption(named ? CaptionKind::Named : CaptionKind::Noname);
    ClearStatus();
  };
  // Proposed in the model's own folder (an imported model's: the folder of the file imported).
  const std::optional<std::string> chosen = host_.ChooseFile(
      {TextId::SaveTitle, TextId::SaveButton, TextId::CancelButton, TextId::ModelFilter, FileNameOf(model_.ModelFileName),
       named ? std::filesystem::path(model_.ModelFileName).parent_path().string() : std::string()});
  if (!chosen) {
    restoreCaption();
    return false;
  }
  const std::string path = ModelFileNameFor(*chosen);
  const bool replacingAnother = !named || !SameFile(path, model_.ModelFileName) || confirmReplaceOnSave_;
  if (replacingAnother && !MayReplace(path)) {
    restoreCaption();
    return false;
  }
  // The slab-load result of the old name goes with the model, unless old and new are one file.
  // Floor loads that a command carried with their members go with the set, written afresh.
  const std::string oldSlabResult =
      named && !model_.FloorLoadFile.Carried ? model_.ModelBaseName + kSlabResultExtension : std::string();
  const std::string newSlabResult = BaseName(path) + kSlabResultExtension;

  if (!WriteModelAndSideFiles(path)) {  // the model keeps its old name
    restoreCaption();
    return false;
  }
  const std::string oldBaseName = model_.ModelBaseName;
  edit_.ChangeUnannouncedUntilWhole([&path](Model& model) {
    model.ModelFileName = path;
    model.ModelBaseName = BaseName(path);
    model.ModelModified = false;
  });
  confirmReplaceOnSave_ = false;

  if (!oldSlabResult.empty() && IsFile(oldSlabResult) && !SameFile(oldSlabResult, newSlabResult)) {
    std::string bytes;
    std::string error;
    if (!ReadFileBytes(oldSlabResult, bytes, &error) || !WriteFileAtomically(newSlabResult, bytes, &error))
      reporter_.ShowMessageBox(CannotSaveMessage(newSlabResult, error));
  }
  // A locked model's results follow it to the new name, or the model is unlocked.
  std::string failedCopy;
  std::string copyError;
  bool followed = true;
  edit_.ChangeUnannouncedUntilWhole(
      [&](Model& model) { followed = lock_.FollowSaveAs(model, oldBaseName, &failedCopy, &copyError); });
  if (!followed) {
    reporter_.ShowMessageBox(CannotSaveMessage(failedCopy, copyError));
    edit_.Announce(ChangeLock | ChangeResults);
  }
  lock_.KeepResultsWithModelFile(model_);
  AddRecent(path);
  ShowCaption(CaptionKind::Named);
  ClearStatus();
  return true;
}

std::string FileCommands::PrepareModify() {
  if (model_.ResultsLocked) {
    reporter_.ShowMessageBox(LockedModelMessage());
    return {};
  }
  Status(TextId::ModifyStatus);
  const std::string path = EditableCopyPath(model_);
  // Written without the backup of a save: the copy is not the model file.
  std::string error;
  const bool written = WriteTextLines(path, ModelFileLines(model_, path), &error);
  if (!written) reporter_.ShowMessageBox(CannotSaveMessage(path, error));
  ClearStatus();
  return written ? path : std::string();
}

void FileCommands::FinishModify(const std::string& editedCopy, bool saved) {
  if (saved) {
    Reread(editedCopy);
    return;
  }
  std::error_code ignored;
  std::filesystem::remove(editedCopy, ignored);
}

bool FileCommands::Reread(const std::string& editedCopy) {
  if (model_.ResultsLocked) {
    reporter_.ShowMessageBox(FormatText(TextId::EditedModelKeptLocked, {editedCopy}));
    return false;
  }
  Model edited = model_;
  ResetModel(edited);
  if (!ReadModelFile(edited, reporter_, editedCopy)) {
    // The reader has named the file and the line; the model the user had stays.
    reporter_.ShowMessageBox(FormatText(TextId::EditedModelNotRead, {editedCopy}));
    return false;
  }
  // The detailing is not in the model file: it stays as it is in memory.
  edited.MemberTypes = model_.MemberTypes;
  edited.ArchAxes = model_.ArchAxes;
  edited.DetailingMembers = model_.DetailingMembers;
  edited.EditedDetailingMembers = model_.EditedDetailingMembers;
  edited.BarsArranged = model_.BarsArranged;

  MakeCurrent();
  // The edits are in memory only until the next save.
  edit_.ApplyAlways(WholeModelChanged, [&edited](Model& model) { model = std::move(edited); });
  std::error_code ignored;
  std::filesystem::remove(editedCopy, ignored);
  host_.ShowModel();
  return true;
}

bool FileCommands::ImportFile(int titleId, int filterId, const ImportRoutine& import) {
  if (!import || !AskBeforeReplacing()) return false;
  Status(TextId::OpenStatus);
  const std::optional<std::string> path =
      host_.ChooseFile({titleId, TextId::OpenButton, TextId::CancelButton, filterId, {}, {}});
  if (!path) {  // a cancelled choice leaves the model as it was
    ClearStatus();
    return false;
  }
  edit_.ChangeUnannouncedUntilWhole(ResetModel);
  RecordPath(*path);  // Quorvat.sys names the imported file until the model is saved
  MakeCurrent();
  // The import is in memory only: a saved change of the whole model.
  bool imported = false;
  edit_.ApplyAlways(WholeModelChanged, [&](Model& model) {
    imported = GuardedImport(*path, reporter_, [&] { return import(model, *path, reporter_); });
  });
  if (!imported) {
    // The import has said what went wrong; nothing of what it read is kept, named or saved.
    DropFailedRead();
    ClearStatus();
    return false;
  }
  edit_.ChangeUnannouncedUntilWhole(
      [](Model& model) { model.ModelFileName = model.ModelBaseName + kImportedModelExtension; });
  confirmReplaceOnSave_ = true;
  ShowCaption(CaptionKind::Named);
  return true;
}

void FileCommands::ImportFrameSpecial(const ImportRoutine& import) {
  if (ImportFile(TextId::FrameSpecialTitle, TextId::ModelFilter, import)) ShowImportedModel();
}

void FileCommands::ImportFrameSequential(const ImportRoutine& import) {
  if (ImportFile(TextId::FrameSequentialTitle, TextId::ModelFilter, import)) ShowImportedModel();
}

void FileCommands::ImportGrx(const ImportRoutine& import) {
  if (!ImportFile(TextId::GrxTitle, TextId::GrxFilter, import)) return;
  Save();  // written at once; an existing file only after asking
  ShowImportedModel();
}

void FileCommands::ShowImportedModel() {
  host_.ShowModel();
  ClearStatus();
}

void FileCommands::ImportDwg(const DwgImportDialog& dialog) {
  if (!dialog) return;
  // The lines go into the emptied model only: a cancelled New leaves the old model whole.
  if (!New()) return;
  // The dialog builds the members and joints into a copy of the new model, which OK's one edit
  // makes the model; the dialog's frame asks the lock before it opens.
  Model built = model_;
  const std::optional<std::string> drawing = dialog(built);
  if (!drawing) return;
  edit_.ApplyAlways(WholeModelChanged, [&built](Model& model) { model = std::move(built); });
  edit_.ChangeUnannouncedUntilWhole([&drawing](Model& model) {
    model.ModelBaseName = BaseName(*drawing);
    model.ModelFileName = model.ModelBaseName + kImportedModelExtension;
  });
  confirmReplaceOnSave_ = true;
  if (!Save()) {  // not saved: the imported model stays in memory as it is
    ShowCaption(CaptionKind::Named);
    host_.ShowModel();
    return;
  }
  RecordPath(std::string(model_.ModelFileName));
  MakeCurrent();
  ReadRecordedModel();
  edit_.Announce(WholeModelChanged);
  host_.ShowModel();
}

}  // namespace quorvat
