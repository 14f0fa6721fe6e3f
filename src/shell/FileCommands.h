// The file commands: New, Open, recent files, Save, Save As, the model as text, re-read and the
// import commands, over the model, the settings files and the main window's part in them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "core/TextIds.h"
#include "shell/ModelEdit.h"
#include "shell/ProgramContext.h"
#include "shell/Settings.h"
#include "shell/ShellTexts.h"
#include "shell/UnitsDialogLogic.h"

namespace quorvat {

// What a command asks of the program's file dialog: title, button captions and filter (text ids
// of the current language), and the name the name box starts with.
struct FileChoice {
  int TitleId = 0;
  int OkTextId = TextId::OpenButton;
  int CancelTextId = TextId::CancelButton;
  int FilterId = TextId::ModelFilter;
  std::string InitialName;
  // The folder shown first (the model's own for Save As); empty: the dialog's last one.
  std::string InitialFolder;
};

// The file dialog of the Open command (its help page's picture shows the same).
FileChoice OpenModelChoice();

// The main window's part in the file commands, and the dialogs they show.
class FileCommandsHost {
 public:
  virtual ~FileCommandsHost() = default;
  // The program's file dialog: the chosen path, or nothing when it was cancelled.
  virtual std::optional<std::string> ChooseFile(const FileChoice& choice) = 0;
  // The units and project dialog of a new model: the choices, or nothing when it was cancelled.
  virtual std::optional<UnitsChoice> ChooseUnits() = 0;
  // The main window's caption (UTF-8).
  virtual void SetCaption(const std::string& caption) = 0;
  // The window's part of making a model current: the model commands enabled, the results menu
  // disabled, the lock button unlocked, the load-case label emptied.
  virtual void EnableModelCommands() = 0;
  // Shows a model just read or imported: edit toolbar by the display flags, views opened or fitted,
  // the saved plane, the edit toolbar's buttons.
  virtual void ShowModel() = 0;
  // Shows the new, empty model of the New command, with its units in the unit panel.
  virtual void ShowNewModel() = 0;
  // The recent-file list changed (newest first).
  virtual void RecentFilesChanged(const std::vector<std::string>& files) = 0;
};

// An import of another program's data file into the emptied model; false when it failed (it has
// reported why).
using ImportRoutine = std::function<bool(Model& model, const std::string& path, Reporter& reporter)>;

// The DWG import dialog: builds members and joints from the drawing's lines into the model and
// answers the drawing's path, or nothing when it was cancelled.
using DwgImportDialog = std::function<std::optional<std::string>(Model& model)>;

// Messages of our own, in the interface's language.
std::string ReplaceFileQuestion(const std::string& path);
// A typed text holds `character`, which the model file (TCVN3) cannot hold.
std::string TextNotInModelFileMessage(const std::string& character);

// The files beside `modelPath` of its base name's set, whatever the case of their names: the model
// file, the detailing side files, the slab-load result, the drawing job, the solver's result files
// and text reports. A save of a model at `modelPath` (and a run after it) would write over them.
std::vector<std::string> ModelSetFilesOnDisk(const std::string& modelPath);
// The question before a save replaces them, naming each.
std::string ReplaceModelSetQuestion(const std::string& modelPath, const std::vector<std::string>& files);

// The name of the model file a Save As gives: the path with ".qvm" appended when its
// file name has no extension.
std::string ModelFileNameFor(const std::string& chosenPath);

// The editable copy of the model that the Modify command writes: "<base>_sua.qvm" beside the model,
// or "Noname_sua.qvm" in the work folder for an unnamed model. It is never the model file itself.
std::string EditableCopyPath(const Model& model);

class FileCommands {
 public:
  // The commands change the program's model through its edit door and announce what they replaced.
  FileCommands(ProgramContext& program, FileCommandsHost& host);

  // The recent files of the work folder's Qvt.ini, loaded at construction.
  RecentFileList& RecentFiles() { return recent_; }

  // Asked by every command that replaces the model: with unsaved changes, "save?" (text 1216); yes
  // runs Save. False when the command must stop: the chosen save did not succeed, or the user
  // backed out of the question (Esc, the close box), which keeps the model and its modified flag.
  bool AskBeforeReplacing();

  // New: the units dialog; on OK an empty, unnamed model with the chosen units. Unsaved changes
  // are offered for saving first. True when the model was replaced by the new one.
  bool New();
  // Open: the file dialog, then the chosen model with its detailing side files.
  void Open();
  // A recent file; the list is not changed.
  void OpenRecent(const std::string& path);
  // Reads `path` as the model after the caller emptied nothing: records it, reads the model file
  // and its side files, once a save of them broken off earlier is completed. A failed read (or a
  // broken-off save that cannot be completed) is reported and leaves the model unnamed, so that no save
  // writes the part read over the file. A model whose results on disk are current
  // (ResultsOnDiskAreCurrent) opens locked, as after its run. True when everything was read.
  bool OpenPath(const std::string& path);

  // Save: the model file and the side files as one set (modelfile/ModelFileSet.h), then
  // Quorvat.sys; Save As for an unnamed model. True
  // only when everything was written; `ModelModified` is cleared only then. The results of a
  // locked model stay current with the file written. `replacedWithThem`: files the caller writes
  // after the set (the drawing job), named where damaged side files are to be written over.
  bool Save(const std::vector<std::string>& replacedWithThem = {});
  // Save As: the file dialog, ".qvm" appended to a name without extension, the existing files of
  // another model's set replaced only after asking (MayReplace), the slab-load result carried over. True when saved.
  bool SaveAs();

  // Modify: writes the model to its editable copy and answers that path ("" on failure); the
  // caller opens it in the text editor and calls FinishModify when the editor closes.
  std::string PrepareModify();
  // The editor of the copy closed: a copy saved from it is read again (Reread); an unsaved one
  // holds nothing new and is deleted, so that a change made meanwhile in the main window stays.
  void FinishModify(const std::string& editedCopy, bool saved);
  // Re-read after the text editor: the edited copy is read into a copy of the model that replaces
  // it only when the whole file was read; the detailing in memory is kept. On success the copy is
  // deleted and the model counts as modified (the edits are not in the model file yet). A failed
  // read keeps the model as it was (named, with its flag) and the copy on disk, and says where;
  // so does a model locked by a run meanwhile, which is not read again at all.
  bool Reread(const std::string& editedCopy);

  // The import commands. The imported model is named `<base>.QVM`; when a file of that name's set
  // already exists (ModelSetFilesOnDisk), the first save asks before replacing it. An import that
  // throws is reported as failed and leaves the emptied, unnamed model.
  void ImportFrameSpecial(const ImportRoutine& import);     // GR/Dam special layout: unsaved
  void ImportFrameSequential(const ImportRoutine& import);  // GR/Dam sequential layout: unsaved
  void ImportGrx(const ImportRoutine& import);              // GRX98: saved at once
  void ImportDwg(const DwgImportDialog& dialog);            // lines of a drawing: saved, re-read

  // The main window's caption for the model's state in the current language: text 1200 for a new
  // model, 1201 + path + "]" for a named one, 1202 when a model lost its name or has none after a
  // cancelled Save As. The language commands show it again in the new language.
  std::string Caption() const;

 private:
  enum class CaptionKind { NewModel, Named, Noname };
  void ShowCaption(CaptionKind kind);
  // Records a path: the model's names and Quorvat.sys.
  void RecordPath(const std::string& path);
  void Unname();
  // CapNhat: the model emptied, the window's model commands, the caption of the named model.
  void MakeCurrent();
  // Reads the recorded model file and its side files into the emptied model (the file from
  // `readAhead` when it serves).
  bool ReadRecordedModel(ModelReadAhead* readAhead = nullptr);
  // After a failed read or import: an empty, unnamed, unmodified model, announced to the views.
  void DropFailedRead();
  bool WriteModelAndSideFiles(const std::string& path, const std::vector<std::string>& replacedWithThem = {});
  // The overwrite question; true when no file of `path`'s set exists (ModelSetFilesOnDisk) or the
  // user agreed to replace the files it names.
  bool MayReplace(const std::string& path);
  // Asks before replacing, chooses the file, empties the model, records the file's path and
  // imports it; the model is then named `<base>.QVM`, unsaved. False when nothing was imported.
  bool ImportFile(int titleId, int filterId, const ImportRoutine& import);
  void ShowImportedModel();
  void AddRecent(const std::string& path);
  void Status(int textId);
  void ClearStatus();

  // Read here; every change goes through the edit door.
  const Model& model_;
  ProgramContext& program_;
  Reporter& reporter_;
  ModelEdit& edit_;
  ResultLock& lock_;
  FileCommandsHost& host_;
  RecentFileList recent_;
  // The model was named by an import after a file that may exist: the first save asks first.
  bool confirmReplaceOnSave_ = false;
  CaptionKind caption_ = CaptionKind::NewModel;
};

}  // namespace quorvat
