// What the text editor window does with its file: name, load, save, the close question and the
// caption, over the editor control the window owns.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "core/Reporter.h"

namespace quorvat {

// What a command asks of the program's file dialog: title and OK caption (text ids of the current
// language) and the name the name box starts with; the filter is always the editor's own.
struct TextFileChoice {
  int TitleId = 0;
  int OkTextId = 0;
  std::string InitialName;
};

// The window's part: its editor control, its file dialog and its caption.
class EditTextHost {
 public:
  virtual ~EditTextHost() = default;
  // The editor's text in UTF-16 (the control's own form), "\n" between lines.
  virtual std::u16string EditorText() const = 0;
  // Replaces the editor's text.
  virtual void SetEditorText(std::u16string text) = 0;
  virtual bool EditorModified() const = 0;
  virtual void SetEditorModified(bool modified) = 0;
  // The program's file dialog: the chosen path, or nothing when it was cancelled.
  virtual std::optional<std::string> ChooseTextFile(const TextFileChoice& choice) = 0;
  // The window's caption (UTF-8).
  virtual void SetCaption(const std::string& caption) = 0;
};

class EditTextLogic {
 public:
  EditTextLogic(EditTextHost& host, Reporter& reporter);

  // The file the window shows; empty after New.
  const std::string& FileName() const { return fileName_; }

  // LoadTextFile: the file's text into the editor, which counts as unchanged, and `FileName` set.
  // A file that cannot be read is reported by name; text, flag and name stay as they were.
  bool LoadTextFile(const std::string& path);
  // New: an empty, unchanged editor without a file name, so that the next Save asks for one
  // instead of writing the empty text over the file shown before.
  void New();
  // Open: the file dialog, then the chosen file loaded and named in the caption.
  bool Open();
  // Save: the text to `FileName` (TCVN3, CR LF) through a safe write; Save As when there is no
  // name. A character the file cannot hold is reported with its line and nothing is written; a
  // failed write is reported and keeps the old file. The modified flag is cleared only on success.
  bool Save();
  // Save As: the file dialog; an existing other file is replaced only after asking; the new name
  // and caption are taken when the text was written there.
  bool SaveAs();
  // Closing: a changed text is offered for saving ("File %s has changed" / "Save?"). Yes saves,
  // No drops the changes, Esc or the close box keep the window; a failed save keeps it too, so
  // that no text is lost. True when the window may close.
  bool MayClose();

  // Whether the text was saved into `path` since the window opened (the Modify command re-reads
  // its copy only then).
  bool WasSavedTo(const std::string& path) const { return savedPaths_.count(path) != 0; }

  // The caption of a file opened or saved under a new name: text 3441 and the path.
  static std::string FileCaption(const std::string& path);

 private:
  bool WriteTo(const std::string& path);

  EditTextHost& host_;
  Reporter& reporter_;
  std::string fileName_;
  std::set<std::string> savedPaths_;
};

}  // namespace quorvat
