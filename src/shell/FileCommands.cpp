// The file commands over the model, the settings files and the main window's part in them.
#include "shell/FileCommands.h"

#include <filesystem>
#include <system_error>

#include "core/Language.h"
#include "core/Paths.h"
#include "core/SolverExchange.h"
#include "core/TextFile.h"
#include "modelfile/DetailingSideFiles.h"
#include "modelfile/ModelFile.h"

namespace quorvat {

namespace {

constexpr int kCannotSaveText = 2900;
constexpr char kModelExtension[] = ".qvm";
constexpr char kDwgModelExtension[] = ".QVM";
constexpr char kSlabResultExtension[] = ".ts";
constexpr char kEditableCopySuffix[] = "_sua.qvm";
constexpr char kUnnamedEditableCopy[] = "Noname_sua.qvm";

// Texts of our own that the language tables do not hold, in the interface's language.
std::string InterfaceText(const char* vietnamese, const char* english) {
  return CurrentLanguage() == LanguageEnglish ? english : vietnamese;
}

bool IsFile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

}  // namespace

std::string ReplaceFileQuestion(const std::string& path) {
  return InterfaceText("Tệp tin đã có:\n", "The file already exists:\n") + path +
         InterfaceText("\nBạn có muốn ghi đè lên không?", "\nDo you want to replace it?");
}

std::string LockedModelMessage() {
  return InterfaceText("Sơ đồ đang bị khoá vì đã có kết quả tính toán; hãy mở khoá trước khi sửa.",
                       "The model is locked while its results exist; unlock it before editing.");
}

std::string TextNotInModelFileMessage(const std::string& character) {
  return InterfaceText("Tệp số liệu không ghi được ký tự \"", "The model file cannot hold the character \"") +
         character + "\"";
}

std::string ModelFileNameFor(const std::string& chosenPath) {
  return BaseName(chosenPath) == chosenPath ? chosenPath + kModelExtension : chosenPath;
}

std::string EditableCopyPath(const Model& model) {
  if (model.ModelBaseName.empty()) return JoinPath(model.WorkFolder, kUnnamedEditableCopy);
  return model.ModelBaseName + kEditableCopySuffix;
}

FileCommands::FileCommands(Model& model, Reporter& reporter, FileCommandsHost& host)
    : model_(model), reporter_(reporter), host_(host), recent_(RecentFileList::InWorkFolder(model.WorkFolder)) {
  recent_.Load();
}

std::string FileCommands::Caption() const {
  switch (caption_) {
    case CaptionKind::Named:
      return GetText(FileText::NamedCaption) + model_.ModelFileName + "]";
    case CaptionKind::Noname:
      return GetText(FileText::NonameCaption);
    case CaptionKind::NewModel:
      break;
  }
  return GetText(FileText::NewModelCaption);
}

void FileCommands::ShowCaption(CaptionKind kind) {
  caption_ = kind;
  host_.SetCaption(Caption());
}

void FileCommands::Status(int textId) { reporter_.SetStatusText(GetText(textId)); }
void FileCommands::ClearStatus() { reporter_.SetStatusText(""); }

bool FileCommands::AskBeforeReplacing() {
  if (!model_.ModelModified) return true;
  if (!reporter_.AskYesNo(GetText(FileText::SaveBeforeReplacing))) return true;
  return Save();
}

void FileCommands::RecordPath(const std::string& path) {
  model_.ModelFileName = path;
  model_.ModelBaseName = BaseName(path);
  confirmReplaceOnSave_ = false;
  std::string error;
  if (!WriteSysFile(model_.WorkFolder, path, &error))
    reporter_.ShowMessageBox(GetText(kCannotSaveText) + "\n" + JoinPath(model_.WorkFolder, SolverSysFileName));
}

void FileCommands::Unname() {
  model_.ModelFileName.clear();
  model_.ModelBaseName.clear();
  confirmReplaceOnSave_ = false;
}

void FileCommands::MakeCurrent() {
  ResetModel(model_);
  host_.EnableModelCommands();
  ShowCaption(model_.ModelFileName.empty() ? caption_ : CaptionKind::Named);
}

void FileCommands::AddRecent(const std::string& path) {
  recent_.Add(path);
  std::string error;
  if (!recent_.Save(&error)) reporter_.ShowMessageBox(GetText(kCannotSaveText) + "\n" + recent_.IniPath());
  host_.RecentFilesChanged(recent_.Files());
}

bool FileCommands::ReadRecordedModel() {
  if (!ReadModelFile(model_, reporter_)) {
    // The reader has said what went wrong. Unnamed, the part read can never be saved over the file.
    Unname();
    ShowCaption(CaptionKind::Noname);
    model_.ModelModified = false;
    return false;
  }
  // The detailing lives beside the model file; reading it now keeps a later save from writing
  // empty side files over the engineer's detailing.
  const bool sideFilesRead = ReadDetailingSideFiles(model_, model_.ModelBaseName, reporter_);
  model_.ModelModified = false;
  return sideFilesRead;
}

bool FileCommands::OpenPath(const std::string& path) {
  ResetModel(model_);
  RecordPath(path);
  MakeCurrent();
  const bool read = ReadRecordedModel();
  host_.ShowModel();
  return read;
}

void FileCommands::New() {
  Status(FileText::NewStatus);
  const std::optional<UnitsChoice> choice = host_.ChooseUnits();
  if (!choice || !AskBeforeReplacing()) {
    ClearStatus();
    return;
  }
  ResetModel(model_);
  ApplyUnitsChoice(*choice, model_);
  Unname();
  ShowCaption(CaptionKind::NewModel);
  host_.EnableModelCommands();
  host_.ShowNewModel();
  ClearStatus();
}

void FileCommands::Open() {
  if (!AskBeforeReplacing()) return;
  Status(FileText::OpenStatus);
  const std::optional<std::string> path =
      host_.ChooseFile({FileText::OpenTitle, FileText::OpenButton, FileText::CancelButton, FileText::ModelFilter, {}});
  if (path) {
    AddRecent(*path);
    OpenPath(*path);
  }
  ClearStatus();
}

void FileCommands::OpenRecent(const std::string& path) {
  if (!AskBeforeReplacing()) return;
  Status(FileText::OpenStatus);
  OpenPath(path);
  ClearStatus();
}

bool FileCommands::MayReplace(const std::string& path) {
  return !IsFile(path) || reporter_.AskYesNo(ReplaceFileQuestion(path));
}

bool FileCommands::WriteModelAndSideFiles(const std::string& path) {
  // Each writer reports its own failure; the model counts as saved only when all succeeded.
  if (!WriteModelFile(model_, path, reporter_)) return false;
  const bool sideFiles = WriteDetailingSideFiles(model_, BaseName(path), reporter_);
  std::string error;
  if (!WriteSysFile(model_.WorkFolder, path, &error))
    reporter_.ShowMessageBox(GetText(kCannotSaveText) + "\n" + JoinPath(model_.WorkFolder, SolverSysFileName));
  return sideFiles;
}

bool FileCommands::Save() {
  if (model_.ModelFileName.empty()) return SaveAs();
  if (confirmReplaceOnSave_ && !MayReplace(model_.ModelFileName)) return SaveAs();
  Status(FileText::SaveStatus);
  const bool saved = WriteModelAndSideFiles(model_.ModelFileName);
  if (saved) {
    model_.ModelModified = false;
    confirmReplaceOnSave_ = false;
  }
  ClearStatus();
  return saved;
}

bool FileCommands::SaveAs() {
  Status(FileText::SaveAsStatus);
  const bool named = !model_.ModelFileName.empty();
  const auto restoreCaption = [&] {
    ShowCaption(named ? CaptionKind::Named : CaptionKind::Noname);
    ClearStatus();
  };
  const std::optional<std::string> chosen = host_.ChooseFile({FileText::SaveTitle, FileText::SaveButton,
                                                              FileText::CancelButton, FileText::ModelFilter,
                                                              FileNameOf(model_.ModelFileName)});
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
  const std::string oldSlabResult = named ? model_.ModelBaseName + kSlabResultExtension : std::string();
  const std::string newSlabResult = BaseName(path) + kSlabResultExtension;

  if (!WriteModelAndSideFiles(path)) {  // the model keeps its old name
    restoreCaption();
    return false;
  }
  model_.ModelFileName = path;
  model_.ModelBaseName = BaseName(path);
  confirmReplaceOnSave_ = false;
  model_.ModelModified = false;

  if (!oldSlabResult.empty() && IsFile(oldSlabResult) && !SameFile(oldSlabResult, newSlabResult)) {
    std::string bytes;
    if (!ReadFileBytes(oldSlabResult, bytes) || !WriteFileAtomically(newSlabResult, bytes))
      reporter_.ShowMessageBox(GetText(kCannotSaveText) + "\n" + newSlabResult);
  }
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
  Status(FileText::ModifyStatus);
  const std::string path = EditableCopyPath(model_);
  // Written without the backup of a save: the copy is not the model file.
  std::string error;
  const bool written = WriteTextLines(path, ModelFileLines(model_, path), &error);
  if (!written) reporter_.ShowMessageBox(GetText(kCannotSaveText) + "\n" + path);
  ClearStatus();
  return written ? path : std::string();
}

bool FileCommands::Reread(const std::string& editedCopy) {
  // The detailing is not in the model file: it stays as it is in memory.
  auto memberTypes = model_.MemberTypes;
  auto archAxes = model_.ArchAxes;
  auto detailingMembers = model_.DetailingMembers;
  auto editedMembers = model_.EditedDetailingMembers;
  const bool barsArranged = model_.BarsArranged;

  MakeCurrent();
  const bool read = ReadModelFile(model_, reporter_, editedCopy);
  model_.MemberTypes = std::move(memberTypes);
  model_.ArchAxes = std::move(archAxes);
  model_.DetailingMembers = std::move(detailingMembers);
  model_.EditedDetailingMembers = std::move(editedMembers);
  model_.BarsArranged = barsArranged;
  if (read) {
    std::error_code ignored;
    std::filesystem::remove(editedCopy, ignored);
    model_.ModelModified = true;  // the edits are in memory only until the next save
  } else {
    Unname();
    ShowCaption(CaptionKind::Noname);
  }
  host_.ShowModel();
  return read;
}

bool FileCommands::ImportFile(int titleId, int filterId, const ImportRoutine& import) {
  if (!import || !AskBeforeReplacing()) return false;
  Status(FileText::OpenStatus);
  const std::optional<std::string> path =
      host_.ChooseFile({titleId, FileText::OpenButton, FileText::CancelButton, filterId, {}});
  if (!path) {  // a cancelled choice leaves the model as it was
    ClearStatus();
    return false;
  }
  ResetModel(model_);
  RecordPath(*path);  // Quorvat.sys names the imported file until the model is saved
  MakeCurrent();
  import(model_, *path, reporter_);
  model_.ModelFileName = model_.ModelBaseName + kModelExtension;
  confirmReplaceOnSave_ = true;
  model_.ModelModified = true;  // the import is in memory only
  ShowCaption(CaptionKind::Named);
  return true;
}

void FileCommands::ImportFrameSpecial(const ImportRoutine& import) {
  if (ImportFile(FileText::FrameSpecialTitle, FileText::ModelFilter, import)) ShowImportedModel();
}

void FileCommands::ImportFrameSequential(const ImportRoutine& import) {
  if (ImportFile(FileText::FrameSequentialTitle, FileText::ModelFilter, import)) ShowImportedModel();
}

void FileCommands::ImportGrx(const ImportRoutine& import) {
  if (!ImportFile(FileText::GrxTitle, FileText::GrxFilter, import)) return;
  Save();  // written at once, whatever the import reported; an existing file only after asking
  ShowImportedModel();
}

void FileCommands::ShowImportedModel() {
  host_.ShowModel();
  ClearStatus();
}

void FileCommands::ImportDwg(const DwgImportDialog& dialog) {
  if (!dialog) return;
  New();  // the import goes on into the current model whatever the units dialog returned
  if (model_.ResultsLocked) return;  // a locked model is never edited
  const std::optional<std::string> drawing = dialog(model_);
  if (!drawing) return;
  model_.ModelBaseName = BaseName(*drawing);
  model_.ModelFileName = model_.ModelBaseName + kDwgModelExtension;
  confirmReplaceOnSave_ = true;
  model_.ModelModified = true;
  if (!Save()) {  // not saved: the imported model stays in memory as it is
    ShowCaption(CaptionKind::Named);
    host_.ShowModel();
    return;
  }
  RecordPath(model_.ModelFileName);
  MakeCurrent();
  ReadRecordedModel();
  host_.ShowModel();
}

}  // namespace quorvat
