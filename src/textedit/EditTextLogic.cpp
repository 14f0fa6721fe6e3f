// The text editor window's file handling over its editor control.
#include "textedit/EditTextLogic.h"

#include <filesystem>
#include <system_error>

#include "core/Language.h"
#include "core/LanguageMessages.h"
#include "core/Text.h"
#include "core/TextFile.h"
#include "core/TextIds.h"
#include "textedit/TextEditTexts.h"
#include "textedit/TextFileCodec.h"

namespace quorvat {

namespace {

bool SameFile(const std::string& a, const std::string& b) {
  if (a == b) return true;
  std::error_code error;
  return std::filesystem::equivalent(a, b, error) && !error;
}

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

}  // namespace

EditTextLogic::EditTextLogic(EditTextHost& host, Reporter& reporter) : host_(host), reporter_(reporter) {}

std::string EditTextLogic::FileCaption(const std::string& path) { return GetText(TextId::EditorFileCaption) + path; }

bool EditTextLogic::LoadTextFile(const std::string& path) {
  std::string bytes;
  std::string error;
  if (!ReadFileBytes(path, bytes, &error)) {
    reporter_.ShowMessageBox(FormatText(TextId::CannotReadTextFile, {error}));
    return false;
  }
  std::u16string text = DecodeTextFile(bytes);
  std::string().swap(bytes);  // a large report is not held twice
  host_.SetEditorText(std::move(text));
  host_.SetEditorModified(false);
  fileName_ = path;
  return true;
}

void EditTextLogic::New() {
  host_.SetEditorText({});
  host_.SetEditorModified(false);
  fileName_.clear();
}

bool EditTextLogic::Open() {
  const std::optional<std::string> path =
      host_.ChooseTextFile({TextId::EditorOpenTitle, TextId::OpenButton, {}});
  if (!path || !LoadTextFile(*path)) return false;
  host_.SetCaption(FileCaption(*path));
  return true;
}

bool EditTextLogic::WriteTo(const std::string& path) {
  // Written piece by piece into a temporary file that replaces the old one only when complete; a
  // character the file cannot hold stops the write and leaves the old file.
  SafeFileStream file(path);
  UnencodableCharacter bad;
  if (!EncodeTextFile(host_.EditorText(), [&file](std::string_view piece) { file.Write(piece); }, &bad)) {
    reporter_.ShowMessageBox(FormatText(TextId::CharacterNotInTextFile, {std::to_string(bad.Line), bad.Character}));
    return false;
  }
  std::string error;
  if (!file.Commit(&error)) {
    reporter_.ShowMessageBox(CannotSaveMessage(path, error));
    return false;
  }
  host_.SetEditorModified(false);
  savedPaths_.insert(path);
  return true;
}

bool EditTextLogic::Save() {
  if (fileName_.empty()) return SaveAs();
  return WriteTo(fileName_);
}

bool EditTextLogic::SaveAs() {
  const std::optional<std::string> path =
      host_.ChooseTextFile({TextId::EditorSaveTitle, TextId::SaveButton, fileName_});
  if (!path) return false;
  const bool other = fileName_.empty() || !SameFile(*path, fileName_);
  if (other && Exists(*path) && !reporter_.AskYesNo(FormatText(TextId::ReplaceFileQuestion, {*path}))) return false;
  if (!WriteTo(*path)) return false;
  fileName_ = *path;
  host_.SetCaption(FileCaption(*path));
  return true;
}

bool EditTextLogic::MayClose() {
  if (!host_.EditorModified()) return true;
  // The file as it is named on disk: a name in capitals could be another file beside it.
  const std::size_t slash = fileName_.find_last_of('/');
  const std::string name = slash == std::string::npos ? fileName_ : fileName_.substr(slash + 1);
  const std::string question = FormatText(TextId::EditorFileChanged, {name}) + "\n" + GetText(TextId::EditorSaveQuestion);
  switch (reporter_.AskYesNoCancel(question)) {
    case Reporter::Answer::Yes:
      return Save();
    case Reporter::Answer::No:
      return true;
    case Reporter::Answer::Cancel:
      break;
  }
  return false;
}

}  // namespace quorvat
