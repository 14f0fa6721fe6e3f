// The program's own file dialog over the file system model.
#include "core/ui/FileDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/TextIds.h"
#include "core/Reporter.h"
#include "core/ui/DialogHelp.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/ModiSysMenuItems.h"

namespace quorvat {

namespace {

constexpr int kFontPixels = 11;
constexpr int kButtonWidth = 80;
constexpr int kButtonHeight = 25;
constexpr int kToolButtonSize = 23;
constexpr int kNameBoxWidth = 225;
constexpr int kFolderBoxWidth = 214;

QString& LastFolderStore() {
  static QString folder = QDir::currentPath();
  return folder;
}

std::function<void(int)>& HelpHandlerStore() {
  static std::function<void(int)> handler;
  return handler;
}

std::function<std::optional<QString>(const FileDialogOptions&)>& RedirectStore() {
  static std::function<std::optional<QString>(const FileDialogOptions&)> redirect;
  return redirect;
}

// "*.*" lets every file through, as in the files these filters were written for.
QStringList PatternsOf(const QString& text) {
  QStringList patterns;
  for (const QString& piece : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString pattern = piece.trimmed();
    if (pattern.isEmpty()) continue;
    patterns << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
  }
  return patterns;
}

// The folder and a name in it, with one "/" between them (also at the root).
QString InFolder(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// The folder itself when it exists, else its nearest existing parent.
QString ExistingFolder(const QString& folder) {
  QString path = QDir::cleanPath(QDir(folder).absolutePath());
  while (!QFileInfo(path).isDir() && path != QDir::rootPath()) path = QFileInfo(path).absolutePath();
  return path;
}

QToolButton* MakeToolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const char* hint) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setFixedSize(kToolButtonSize, kToolButtonSize);
  button->setAutoRaise(true);
  button->setToolTip(QString::fromUtf8(hint));  // "#<id>:" prefixed: translated with the form
  return button;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QStyle::StandardPixmap icon) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QLatin1String(name));
  button->setIcon(parent->style()->standardIcon(icon));
  button->setMinimumSize(kButtonWidth, kButtonHeight);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

const char* const TfmOpen::DesignFilter =
    "Tệp tin số liệu (*.ZKM)|*.zkm|Tệp tin AutoCAD  (*.DXF)|*.dxf|Tệp tin Bitmap (*.BMP)|*.bmp|"
    "Tất cả các tệp tin (*.*)|*.*";
const char* const TfmOpen::NewFolderName = "New Folder";

std::vector<FileFilterEntry> ParseFileFilter(const QString& filter) {
  std::vector<FileFilterEntry> entries;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    FileFilterEntry entry{parts[i].trimmed(), PatternsOf(parts[i + 1])};
    if (!entry.Patterns.isEmpty()) entries.push_back(std::move(entry));
  }
  return entries;
}

TfmOpen::TfmOpen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fmOpen"));
  setWindowTitle(QStringLiteral("#2300:Mở tệp tin"));
  setFont(ProgramSansFont(kFontPixels));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

  files_ = new QFileSystemModel(this);
  files_->setReadOnly(false);  // new folders are named in the list
  files_->setFilter(QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Drives);
  files_->setNameFilterDisables(false);  // files that do not match are hidden, not greyed

  // Folder row.
  Label2 = new QLabel(QStringLiteral("#2301:Thư mục:"), this);
  Label2->setObjectName(QStringLiteral("Label2"));
  cbDir = new QComboBox(this);
  cbDir->setObjectName(QStringLiteral("cbDir"));
  cbDir->setMinimumWidth(kFolderBoxWidth);
  Label2->setBuddy(cbDir);
  sbUpDir = MakeToolButton(this, "sbUpDir", QStyle::SP_FileDialogToParent, "#18240:Trở lại thư mục trước");
  BtnNewFold = MakeToolButton(this, "BtnNewFold", QStyle::SP_FileDialogNewFolder, "#18241:Tạo Thư mục mới");
  BtnList = MakeToolButton(this, "BtnList", QStyle::SP_FileDialogListView, "#18242:Hiện tên");
  BtnReport = MakeToolButton(this, "BtnReport", QStyle::SP_FileDialogDetailedView, "#18243:Hiện chi tiết");
  BtnList->setCheckable(true);
  BtnReport->setCheckable(true);
  BtnList->setChecked(true);
  auto* viewGroup = new QButtonGroup(this);
  viewGroup->addButton(BtnList);
  viewGroup->addButton(BtnReport);
  viewGroup->setExclusive(true);

  // The list, by names or with details.
  flFileList = new QListView(this);
  flFileList->setObjectName(QStringLiteral("flFileList"));
  flFileList->setModel(files_);
  flFileList->setViewMode(QListView::ListMode);
  flFileList->setFlow(QListView::TopToBottom);
  flFileList->setWrapping(true);
  flFileList->setResizeMode(QListView::Adjust);
  flFileDetails = new QTreeView(this);
  flFileDetails->setObjectName(QStringLiteral("flFileDetails"));
  flFileDetails->setModel(files_);
  flFileDetails->setRootIsDecorated(false);
  flFileDetails->setItemsExpandable(false);
  flFileDetails->setUniformRowHeights(true);
  flFileDetails->setSortingEnabled(true);
  flFileDetails->sortByColumn(0, Qt::AscendingOrder);
  flFileDetails->header()->setStretchLastSection(false);
  flFileDetails->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(flFileList), static_cast<QAbstractItemView*>(flFileDetails)}) {
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    connect(view, &QAbstractItemView::clicked, this, &TfmOpen::flFileListClick);
    connect(view, &QAbstractItemView::doubleClicked, this, &TfmOpen::flFileListDblClick);
  }
  views_ = new QStackedWidget(this);
  views_->addWidget(flFileList);
  views_->addWidget(flFileDetails);
  views_->setMinimumSize(377, 135);

  Label3 = new QLabel(QStringLiteral("#2302:Tên tệp tin:"), this);
  Label3->setObjectName(QStringLiteral("Label3"));
  edFileName = new QLineEdit(this);
  edFileName->setObjectName(QStringLiteral("edFileName"));
  edFileName->setMinimumWidth(kNameBoxWidth);
  Label3->setBuddy(edFileName);
  Label4 = new QLabel(QStringLiteral("#2303:Kiểu tệp tin:"), this);
  Label4->setObjectName(QStringLiteral("Label4"));
  cbFileType = new QComboBox(this);
  cbFileType->setObjectName(QStringLiteral("cbFileType"));
  cbFileType->setMinimumWidth(kNameBoxWidth);
  cbFileType->setToolTip(QStringLiteral("#18244:Chọn kiểu tệp tin"));
  Label4->setBuddy(cbFileType);

  bbOK = MakeButton(this, "bbOK", "#23:&Mở", QStyle::SP_DialogOkButton);
  bbCancel = MakeButton(this, "bbCancel", "#22:&Huỷ bỏ", QStyle::SP_DialogCancelButton);
  bbHelp = MakeButton(this, "bbHelp", "#3:&Trợ giúp", QStyle::SP_DialogHelpButton);
  bbOK->setDefault(true);  // Enter chooses
  ModiSysMenuItems1 = new TModiSysMenuItems(this);

  auto* folderRow = new QHBoxLayout;
  folderRow->addWidget(Label2);
  folderRow->addWidget(cbDir, 1);
  for (QToolButton* button : {sbUpDir, BtnNewFold, BtnList, BtnReport}) folderRow->addWidget(button);
  auto* fields = new QGridLayout;
  fields->addWidget(Label3, 0, 0);
  fields->addWidget(edFileName, 0, 1);
  fields->addWidget(Label4, 1, 0);
  fields->addWidget(cbFileType, 1, 1);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {bbOK, bbCancel, bbHelp}) buttons->addWidget(button);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(fields, 1);
  bottom->addLayout(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(folderRow);
  layout->addWidget(views_, 1);
  layout->addLayout(bottom);
  resize(560, 380);

  connect(cbDir, &QComboBox::activated, this, &TfmOpen::cbDirClick);
  connect(cbFileType, &QComboBox::currentIndexChanged, this, [this] { cbFileTypeChange(); });
  connect(sbUpDir, &QToolButton::clicked, this, &TfmOpen::sbUpDirClick);
  connect(BtnNewFold, &QToolButton::clicked, this, &TfmOpen::BtnNewFoldClick);
  connect(BtnList, &QToolButton::clicked, this, &TfmOpen::BtnListClick);
  connect(BtnReport, &QToolButton::clicked, this, &TfmOpen::BtnReportClick);
  connect(bbOK, &QPushButton::clicked, this, &TfmOpen::bbOKClick);
  connect(bbCancel, &QPushButton::clicked, this, &TfmOpen::bbCancelClick);
  SetDialogHelpContext(this, HelpContext);  // F1 opens the Help button's page
  connect(bbHelp, &QPushButton::clicked, this, &TfmOpen::bbHelpClick);

  SetFilter(QString::fromUtf8(DesignFilter));
  SetFolder(LastFolderStore());
  PrepareForm(this);
}

TfmOpen::~TfmOpen() = default;

QString TfmOpen::LastFolder() { return LastFolderStore(); }

void TfmOpen::SetHelpHandler(std::function<void(int)> handler) { HelpHandlerStore() = std::move(handler); }

QAbstractItemView* TfmOpen::CurrentView() const {
  return views_->currentWidget() == flFileDetails ? static_cast<QAbstractItemView*>(flFileDetails)
                                                  : static_cast<QAbstractItemView*>(flFileList);
}

QModelIndex TfmOpen::IndexOf(const QString& path) const { return files_->index(path); }

void TfmOpen::SetFilter(const QString& filter) {
  filters_ = ParseFileFilter(filter);
  {
    const QSignalBlocker block(cbFileType);
    cbFileType->clear();
    for (const FileFilterEntry& entry : filters_) cbFileType->addItem(entry.Description);
    cbFileType->setCurrentIndex(filters_.empty() ? -1 : 0);
  }
  cbFileTypeChange();
}

void TfmOpen::SetFilterIndex(int index) {
  if (index >= 0 && index < cbFileType->count()) cbFileType->setCurrentIndex(index);
}

void TfmOpen::SetMask(const QString& mask) {
  QStringList patterns = PatternsOf(mask);
  files_->setNameFilters(patterns.isEmpty() ? QStringList{QStringLiteral("*")} : patterns);
}

QStringList TfmOpen::Mask() const { return files_->nameFilters(); }

void TfmOpen::SetFolder(const QString& folder) {
  folder_ = ExistingFolder(folder);
  LastFolderStore() = folder_;
  files_->setRootPath(folder_);
  ShowFolderInViews();
  FillFolderCombo();
  sbUpDir->setEnabled(folder_ != QDir::rootPath());
}

void TfmOpen::SetFileName(const QString& name) { edFileName->setText(name); }

void TfmOpen::ShowFolderInViews() {
  const QModelIndex root = files_->index(folder_);
  flFileList->setRootIndex(root);
  flFileDetails->setRootIndex(root);
  flFileList->clearSelection();
  flFileDetails->clearSelection();
}

void TfmOpen::FillFolderCombo() {
  const QSignalBlocker block(cbDir);
  cbDir->clear();
  // The chain of folders from the root down to the shown one, each indented below its parent.
  QStringList chain;
  for (QString path = folder_;; path = QFileInfo(path).absolutePath()) {
    chain.prepend(path);
    if (path == QDir::rootPath()) break;
  }
  for (qsizetype depth = 0; depth < chain.size(); ++depth) {
    const QString& path = chain[depth];
    const QString name = path == QDir::rootPath() ? path : QFileInfo(path).fileName();
    cbDir->addItem(files_->fileIcon(files_->index(path)), QString(static_cast<int>(depth) * 2, QLatin1Char(' ')) + name,
                   path);
  }
  const QString home = QDir::homePath();
  if (!chain.contains(home)) cbDir->addItem(files_->fileIcon(files_->index(home)), home, home);
  cbDir->setCurrentIndex(static_cast<int>(chain.size()) - 1);
}

void TfmOpen::cbFileTypeChange() {
  const int index = cbFileType->currentIndex();
  if (index >= 0 && index < static_cast<int>(filters_.size()))
    files_->setNameFilters(filters_[static_cast<std::size_t>(index)].Patterns);
}

void TfmOpen::cbDirClick(int index) {
  const QString path = cbDir->itemData(index).toString();
  if (!path.isEmpty()) SetFolder(path);
}

void TfmOpen::sbUpDirClick() {
  if (folder_ == QDir::rootPath()) return;
  SetFolder(QFileInfo(folder_).absolutePath());
}

void TfmOpen::BtnNewFoldClick() {
  QString name = QString::fromUtf8(NewFolderName);
  for (int n = 2; QFileInfo::exists(InFolder(folder_, name)); ++n)
    name = QString::fromUtf8(NewFolderName) + QLatin1Char(' ') + QString::number(n);
  const QModelIndex made = files_->mkdir(files_->index(folder_), name);
  if (!made.isValid()) {
    ShowMessageBox(QString::fromStdString(GetText(TextId::CannotMakeFolder)) +
                   folder_);
    return;
  }
  QAbstractItemView* view = CurrentView();
  view->setCurrentIndex(made);
  view->edit(made);
}

void TfmOpen::BtnListClick() {
  BtnList->setChecked(true);
  views_->setCurrentWidget(flFileList);
}

void TfmOpen::BtnReportClick() {
  BtnReport->setChecked(true);
  views_->setCurrentWidget(flFileDetails);
}

void TfmOpen::flFileListClick(const QModelIndex& index) {
  // A folder, or nothing, gives no name; a file gives its own.
  if (!index.isValid() || files_->isDir(index))
    edFileName->clear();
  else
    edFileName->setText(files_->fileName(index));
}

void TfmOpen::flFileListDblClick(const QModelIndex& index) {
  if (!index.isValid()) return;
  if (files_->isDir(index)) {
    SetFolder(files_->filePath(index));
    edFileName->clear();  // the dialog stays open in the folder
    return;
  }
  edFileName->setText(files_->fileName(index));
  SelectedPath = InFolder(folder_, files_->fileName(index));
  done(1);
}

void TfmOpen::bbOKClick() {
  const QString name = edFileName->text();
  if (name.trimmed().isEmpty()) return;
  const QString path = QDir::isAbsolutePath(name) ? name : QDir::cleanPath(InFolder(folder_, name));
  if (QFileInfo(path).isDir()) {  // a folder's name opens that folder
    SetFolder(path);
    edFileName->clear();
    return;
  }
  SelectedPath = path;
  done(1);
}

void TfmOpen::bbCancelClick() { done(2); }

void TfmOpen::bbHelpClick() {
  if (HelpHandlerStore()) HelpHandlerStore()(HelpContext);
}

void TfmOpen::done(int result) {
  if (result == 1 && edFileName->text().trimmed().isEmpty()) return;
  // Esc and the close box reject: modal result 2, as Cancel.
  QDialog::done(result == QDialog::Rejected ? 2 : result);
}

void TfmOpen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  cbFileTypeChange();
  edFileName->setFocus(Qt::OtherFocusReason);
}

void ApplyFileDialogOptions(TfmOpen& dialog, const FileDialogOptions& options) {
  if (!options.Title.isEmpty()) dialog.setWindowTitle(options.Title);
  if (!options.OkText.isEmpty()) dialog.bbOK->setText(options.OkText);
  if (!options.CancelText.isEmpty()) dialog.bbCancel->setText(options.CancelText);
  if (!options.Filter.isEmpty()) dialog.SetFilter(options.Filter);
  if (!options.Folder.isEmpty() && QFileInfo(options.Folder).isDir()) dialog.SetFolder(options.Folder);
  dialog.SetFileName(options.FileName);
}

std::optional<QString> ChooseFileName(QWidget* parent, const FileDialogOptions& options) {
  if (RedirectStore()) return RedirectStore()(options);
  if (IsBatchMode() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return std::nullopt;
  TfmOpen dialog(parent);
  ApplyFileDialogOptions(dialog, options);
  if (dialog.exec() != 1) return std::nullopt;
  return dialog.SelectedPath;
}

void SetFileDialogRedirect(std::function<std::optional<QString>(const FileDialogOptions&)> redirect) {
  RedirectStore() = std::move(redirect);
}

QString FilterEnding(const QString& filter) {
  const std::vector<FileFilterEntry> entries = ParseFileFilter(filter);
  if (entries.empty() || entries.front().Patterns.isEmpty()) return {};
  const QString& pattern = entries.front().Patterns.front();
  if (!pattern.startsWith(QLatin1String("*."))) return {};
  const QString ending = pattern.mid(1);
  if (ending.size() < 2 || ending.contains(QLatin1Char('*')) || ending.contains(QLatin1Char('?')) ||
      ending.indexOf(QLatin1Char('.'), 1) >= 0) {
    return {};
  }
  return ending.toLower();
}

QString WithFilterEnding(const QString& path, const QString& filter) {
  const QString ending = FilterEnding(filter);
  const QString name = QFileInfo(path).fileName();
  if (ending.isEmpty() || name.isEmpty()) return path;
  if (name.endsWith(QLatin1Char('.'))) return path + ending.mid(1);  // "view3d." -> "view3d.bmp"
  if (name.contains(QLatin1Char('.'))) return path;  // an ending of the user's own is kept
  return path + ending;
}

std::optional<QString> ChooseFileNameToWrite(QWidget* parent, const FileDialogOptions& options) {
  FileDialogOptions shown = options;
  for (;;) {
    const std::optional<QString> chosen = ChooseFileName(parent, shown);
    if (!chosen) return std::nullopt;
    const QString path = WithFilterEnding(*chosen, options.Filter);
    if (!QFileInfo::exists(path) ||
        AskYesNo(QString::fromStdString(FormatText(TextId::ReplaceFileQuestion, {path.toStdString()})))) {
      return path;
    }
    shown.FileName = path;  // back to the dialog with the name chosen
  }
}

}  // namespace quorvat
