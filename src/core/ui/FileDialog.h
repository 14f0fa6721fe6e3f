// The program's own file dialog (`TfmOpen`): one modal dialog for opening and for saving, over the
// file system model, that never changes the process's current folder.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QTreeView;
class QAbstractItemView;

namespace quorvat {

class TModiSysMenuItems;

// One entry of a file filter: what the file-type box shows and the name patterns it lets through.
struct FileFilterEntry {
  QString Description;
  QStringList Patterns;
};

// Parses "description|pattern|description|pattern..." (patterns within one entry separated by
// ";"). Descriptions and patterns lose their surrounding blanks; "*.*" means every file, as it
// does in the files these filters were written for; a description without a pattern is dropped.
std::vector<FileFilterEntry> ParseFileFilter(const QString& filter);

class TfmOpen : public QDialog {
  Q_OBJECT

 public:
  // The filter a caller that sets none gets (first entry "*.zkm").
  static const char* const DesignFilter;
  // Name of the folder the new-folder button makes, then " 2", " 3" and so on.
  static const char* const NewFolderName;
  // Help context of the Help button.
  static constexpr int HelpContext = 8;

  explicit TfmOpen(QWidget* parent = nullptr);
  ~TfmOpen() override;

  // ---- what a caller sets before showing the dialog ------------------------------------------
  // The caption is the window title; the captions of bbOK and bbCancel are theirs to set.
  void SetFilter(const QString& filter);
  void SetFilterIndex(int index);
  // The list's mask: name patterns separated by ";" (both cases of letters match).
  void SetMask(const QString& mask);
  QStringList Mask() const;
  // The folder shown: the last folder any file dialog showed, at first the process's current folder.
  void SetFolder(const QString& folder);
  QString Folder() const { return folder_; }
  void SetFileName(const QString& name);

  // The result after modal result 1: the chosen path.
  QString SelectedPath;

  // The folder the next dialog opens in.
  static QString LastFolder();
  // Installs what the Help button opens (the program's help pages live above this library).
  static void SetHelpHandler(std::function<void(int context)> handler);

  // ---- the controls, with their designed names -----------------------------------------------
  QLabel* Label2 = nullptr;
  QComboBox* cbDir = nullptr;
  QToolButton* sbUpDir = nullptr;
  QToolButton* BtnNewFold = nullptr;
  QToolButton* BtnList = nullptr;
  QToolButton* BtnReport = nullptr;
  QListView* flFileList = nullptr;   // names only
  QTreeView* flFileDetails = nullptr;  // details
  QLabel* Label3 = nullptr;
  QLineEdit* edFileName = nullptr;
  QLabel* Label4 = nullptr;
  QComboBox* cbFileType = nullptr;
  QPushButton* bbOK = nullptr;
  QPushButton* bbCancel = nullptr;
  QPushButton* bbHelp = nullptr;
  TModiSysMenuItems* ModiSysMenuItems1 = nullptr;

  QFileSystemModel* FileModel() const { return files_; }
  // The view that shows the folder now (the list or the details).
  QAbstractItemView* CurrentView() const;
  // The model index of a path in the shown folder.
  QModelIndex IndexOf(const QString& path) const;

  // ---- handlers --------------------------------------------------------------------------------
  void cbFileTypeChange();
  void cbDirClick(int index);
  void sbUpDirClick();
  void BtnNewFoldClick();
  void BtnListClick();
  void BtnReportClick();
  void flFileListClick(const QModelIndex& index);
  void flFileListDblClick(const QModelIndex& index);
  void bbOKClick();
  void bbCancelClick();
  void bbHelpClick();

  // Result 1 with an empty name is refused: the dialog stays open.
  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillFolderCombo();
  void ShowFolderInViews();

  QFileSystemModel* files_ = nullptr;
  QStackedWidget* views_ = nullptr;
  QString folder_;
  std::vector<FileFilterEntry> filters_;
};

// What a command shows the dialog with; empty texts keep the dialog's own.
struct FileDialogOptions {
  QString Title;
  QString OkText;
  QString CancelText;
  QString Filter;
  QString FileName;
  QString Folder;  // the folder shown first when it exists; empty: the last folder shown
};

// Sets a dialog's caption, button texts, filter and file name from `options` (an empty text keeps
// the dialog's own).
void ApplyFileDialogOptions(TfmOpen& dialog, const FileDialogOptions& options);

// Creates the dialog, shows it modally and frees it: the chosen path, or nothing when cancelled.
// In batch mode no window is shown and nothing is chosen. While a redirect is set, it answers
// instead (widget tests script their choices with it).
std::optional<QString> ChooseFileName(QWidget* parent, const FileDialogOptions& options);
void SetFileDialogRedirect(std::function<std::optional<QString>(const FileDialogOptions&)> redirect);

// The ending a filter gives a file written through it: that of the first pattern of its first
// entry, in small letters ("Bitmap files (*.BMP)|*.BMP|..." gives ".bmp"); empty when that pattern
// names no single ending ("*.*", "*", "a*.t?t").
QString FilterEnding(const QString& filter);
// A name typed without an ending gets the filter's; a name with an ending of its own keeps it
// ("view3d" -> "view3d.bmp", "view3d." -> "view3d.bmp", "plan.BMP" and "plan.v2" stay).
QString WithFilterEnding(const QString& path, const QString& filter);

// The file an output is about to write: the dialog's name with the filter's ending; when that
// file exists the replace question is asked, and no shows the dialog again (the name kept in it),
// yes answers the name. Nothing when the dialog is cancelled.
std::optional<QString> ChooseFileNameToWrite(QWidget* parent, const FileDialogOptions& options);

}  // namespace quorvat
