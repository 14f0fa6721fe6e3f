// The screen side of the file commands: the program's file dialog and the units dialog behind the
// commands, the main window's part through a few hooks, and the language and options commands.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "core/ui/FileDialog.h"
#include "shell/FileCommands.h"
#include "shell/ProgramContext.h"

class QWidget;

namespace quorvat {

// What the main window does for the file commands.
struct FileCommandsWindow {
  // The kept caption.
  std::function<void(const QString& caption)> setCaption;
  // A model became current: model commands enabled, results menu disabled, lock shown unlocked,
  // load-case label emptied.
  std::function<void()> enableModelCommands;
  // Shows a model just read or imported (edit toolbar by the display flags, views opened or
  // fitted, the saved plane, the edit toolbar's buttons).
  std::function<void()> showModel;
  // Shows the new, empty model of the New command, with its units in the unit panel.
  std::function<void()> showNewModel;
  // The recent-file entries of the File menu, newest first.
  std::function<void(const std::vector<std::string>& files)> setRecentFiles;
};

enum class ImportKind { FrameSpecial, FrameSequential, Grx };

class FileCommandsUi : public QObject {
  Q_OBJECT

 public:
  // `window` parents the dialogs; the program's reporter shows the messages and the status texts.
  FileCommandsUi(QWidget* window, ProgramContext& program, FileCommandsWindow hooks);
  ~FileCommandsUi() override;

  FileCommands& Commands() { return *commands_; }

  // The import routines, installed by the subsystems that read those files.
  void SetImporter(ImportKind kind, ImportRoutine import);
  bool HasImporter(ImportKind kind) const;
  void SetDwgImportDialog(DwgImportDialog dialog);
  bool HasDwgImportDialog() const { return static_cast<bool>(dwgDialog_); }
  // The text editor window: opens a file and calls `onClose` when it closes, saying whether the
  // file was saved from it. Without one set here, the program's (`Services::openModelText`);
  // until one is installed the Modify command has nothing to open.
  using TextEditorOpener = ModelTextOpener;
  void SetTextEditorOpener(TextEditorOpener opener);
  bool CanModify() const { return static_cast<bool>(EditorOpener()); }
  // The units dialog behind New; replaceable so that widget tests script it.
  using UnitsChooser = std::function<std::optional<UnitsChoice>()>;
  void SetUnitsChooser(UnitsChooser chooser) { unitsChooser_ = std::move(chooser); }

 public slots:
  void FileNewItemClick();  // also the New button
  void FileOpenItemClick();
  void MRUFileListMRUItemClick(const QString& path);
  // Save and Save As answer whether the model was saved (Run and Close go on only then).
  bool FileSaveItemClick();
  bool FileSaveAsItemClick();
  // Save for a command that writes `replacedWithThem` after the model's set (the drawing mode's Save).
  bool SaveReplacingToo(const std::vector<std::string>& replacedWithThem);
  void MnSuatepClick();
  void mnNSLGRDBClick();
  void mnNSLGRTTClick();
  void GRX981Click();
  void mnNSLDXFClick();
  // The language commands: the texts switch at once and Quorvat.ini keeps the choice.
  void MnVietNamClick();
  void MnAnhClick();

 private:
  class Host;
  void SwitchInterfaceLanguage(int language);
  const TextEditorOpener& EditorOpener() const;

  QWidget* window_;
  ProgramContext& program_;
  const Model& model_;
  Reporter& reporter_;
  FileCommandsWindow hooks_;
  std::unique_ptr<Host> host_;
  std::unique_ptr<FileCommands> commands_;
  ImportRoutine importers_[3];
  DwgImportDialog dwgDialog_;
  TextEditorOpener editorOpener_;
  UnitsChooser unitsChooser_;
};

// Registers the commands of `files` by their handler names: New (also "BtNewClick"), Open, Save,
// Save As and the language commands; Modify and each import are enabled only while what they need
// is installed (the text editor, the import routine, the drawing import dialog).
void RegisterFileCommands(CommandRegistry& commands, FileCommandsUi& files);

// What the Help buttons of the dialogs open; the main window installs its help-page opener. Without
// one, the context's page opens in the help window.
void SetDialogHelpHandler(std::function<void(int context)> handler);
// The program's file dialog's settings for a choice of the file commands, in the current language.
FileDialogOptions FileDialogOptionsOf(const FileChoice& choice);
void OpenDialogHelp(int context);

// Paths between the screen (QString) and the files (the file system's bytes).
std::string PathBytes(const QString& path);
QString PathText(const std::string& path);

}  // namespace quorvat
