// The screen side of the file commands.
#include "shell/ui/FileCommandsUi.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QWidget>

#include "core/Language.h"
#include "core/Paths.h"
#include "core/ui/DialogHelp.h"
#include "core/ui/FileDialog.h"
#include "core/ui/FormTranslation.h"
#include "shell/HelpPages.h"
#include "shell/LastModelFolder.h"
#include "shell/Settings.h"
#include "shell/ui/DialogCommand.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/UnitsDialog.h"

namespace quorvat {

namespace {

std::function<void(int)>& DialogHelp() {
  static std::function<void(int)> handler;
  return handler;
}

// F1 in any window that carries a help context (every dialog with a Help button, the file dialog)
// opens that context's page, as its Help button does.
class HelpKeyFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
    const std::optional<int> context = DialogHelpContext(static_cast<QWidget*>(watched));
    if (!context) return false;
    OpenDialogHelp(*context);
    return true;
  }
};

}  // namespace

void InstallDialogHelpKey() {
  static bool installed = false;
  if (installed || QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(new HelpKeyFilter(QCoreApplication::instance()));
  installed = true;
}

void ConnectDialogHelp(QWidget* dialog, QAbstractButton* helpButton, int context) {
  InstallDialogHelpKey();
  SetDialogHelpContext(dialog, context);
  if (helpButton != nullptr) QObject::connect(helpButton, &QAbstractButton::clicked, dialog, [context] { OpenDialogHelp(context); });
}

std::string PathBytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString PathText(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

void SetDialogHelpHandler(std::function<void(int)> handler) {
  InstallDialogHelpKey();
  DialogHelp() = handler;
  TfmOpen::SetHelpHandler(std::move(handler));
}

void OpenDialogHelp(int context) {
  if (DialogHelp()) {
    DialogHelp()(context);
    return;
  }
  // A dialog shown without the main window: its page straight from the program folder.
  if (!IsBatchMode()) OpenHelpWindow(HelpPagePath(ResolveProgramFolder(), context, CurrentLanguage()));
}

FileDialogOptions FileDialogOptionsOf(const FileChoice& choice) {
  FileDialogOptions options;
  options.Title = UiText(choice.TitleId);
  options.OkText = UiText(choice.OkTextId);
  options.CancelText = UiText(choice.CancelTextId);
  options.Filter = UiText(choice.FilterId);
  options.FileName = PathText(choice.InitialName);
  if (!choice.InitialFolder.empty()) options.Folder = PathText(choice.InitialFolder);
  return options;
}

// The commands' requests, answered with the program's dialogs and the main window's hooks.
class FileCommandsUi::Host : public FileCommandsHost {
 public:
  explicit Host(FileCommandsUi& owner) : owner_(owner) {}

  std::optional<std::string> ChooseFile(const FileChoice& choice) override {
    FileDialogOptions options = FileDialogOptionsOf(choice);
    // A file to open is looked for first where the last model was.
    if (choice.OkTextId == TextId::OpenButton)
      options.Folder = PathText(LastModelFolder(owner_.model_, owner_.commands_->RecentFiles().Files()));
    const std::optional<QString> path = ChooseFileName(owner_.window_, options);
    if (!path) return std::nullopt;
    return PathBytes(*path);
  }
  std::optional<UnitsChoice> ChooseUnits() override { return owner_.unitsChooser_(); }
  void SetCaption(const std::string& caption) override {
    if (owner_.hooks_.setCaption) owner_.hooks_.setCaption(QString::fromStdString(caption));
  }
  void EnableModelCommands() override {
    if (owner_.hooks_.enableModelCommands) owner_.hooks_.enableModelCommands();
  }
  void ShowModel() override {
    if (owner_.hooks_.showModel) owner_.hooks_.showModel();
  }
  void ShowNewModel() override {
    if (owner_.hooks_.showNewModel) owner_.hooks_.showNewModel();
  }
  void RecentFilesChanged(const std::vector<std::string>& files) override {
    if (owner_.hooks_.setRecentFiles) owner_.hooks_.setRecentFiles(files);
  }

 private:
  FileCommandsUi& owner_;
};

FileCommandsUi::FileCommandsUi(QWidget* window, ProgramContext& program, FileCommandsWindow hooks)
    : QObject(window),
      window_(window),
      program_(program),
      model_(program.model()),
      reporter_(program.reporter()),
      hooks_(std::move(hooks)) {
  host_ = std::make_unique<Host>(*this);
  commands_ = std::make_unique<FileCommands>(program, *host_);
  unitsChooser_ = [this]() -> std::optional<UnitsChoice> {
    if (IsBatchMode()) return std::nullopt;  // no window in batch mode
    // The choice alone: New replaces the model with it once unsaved changes are dealt with.
    std::optional<UnitsChoice> choice;
    RunDialogCommand(program_, DialogCommand{}, [this, &choice] {
      TfrmDonvi dialog(window_);
      if (dialog.exec() == 1) choice = dialog.Choice();
    });
    return choice;
  };
}

FileCommandsUi::~FileCommandsUi() = default;

void FileCommandsUi::SetTextEditorOpener(TextEditorOpener opener) {
  editorOpener_ = std::move(opener);
}

void FileCommandsUi::SetImporter(ImportKind kind, ImportRoutine import) {
  importers_[static_cast<int>(kind)] = std::move(import);
}

bool FileCommandsUi::HasImporter(ImportKind kind) const { return static_cast<bool>(importers_[static_cast<int>(kind)]); }

void FileCommandsUi::SetDwgImportDialog(DwgImportDialog dialog) {
  dwgDialog_ = std::move(dialog);
}

void FileCommandsUi::FileNewItemClick() { commands_->New(); }

void FileCommandsUi::FileOpenItemClick() { commands_->Open(); }

void FileCommandsUi::MRUFileListMRUItemClick(const QString& path) { commands_->OpenRecent(PathBytes(path)); }

bool FileCommandsUi::FileSaveItemClick() { return commands_->Save(); }

bool FileCommandsUi::SaveReplacingToo(const std::vector<std::string>& replacedWithThem) {
  return commands_->Save(replacedWithThem);
}

bool FileCommandsUi::FileSaveAsItemClick() { return commands_->SaveAs(); }

const FileCommandsUi::TextEditorOpener& FileCommandsUi::EditorOpener() const {
  return editorOpener_ ? editorOpener_ : program_.services().openModelText;
}

void FileCommandsUi::MnSuatepClick() {
  const TextEditorOpener& opener = EditorOpener();
  if (!opener) return;
  const std::string copy = commands_->PrepareModify();
  if (copy.empty()) return;
  opener(copy, [this, copy](bool saved) { commands_->FinishModify(copy, saved); });
}

void FileCommandsUi::mnNSLGRDBClick() {
  commands_->ImportFrameSpecial(importers_[static_cast<int>(ImportKind::FrameSpecial)]);
}

void FileCommandsUi::mnNSLGRTTClick() {
  commands_->ImportFrameSequential(importers_[static_cast<int>(ImportKind::FrameSequential)]);
}

void FileCommandsUi::GRX981Click() { commands_->ImportGrx(importers_[static_cast<int>(ImportKind::Grx)]); }

void FileCommandsUi::mnNSLDXFClick() { commands_->ImportDwg(dwgDialog_); }

void FileCommandsUi::SwitchInterfaceLanguage(int language) {
  SwitchLanguage(language);
  WriteSettingsLanguage(model_.WorkFolder, language, reporter_);
  // The main window's caption is composed here, so translation leaves it: show it again.
  host_->SetCaption(commands_->Caption());
}

void FileCommandsUi::MnVietNamClick() { SwitchInterfaceLanguage(LanguageVietnamese); }

void FileCommandsUi::MnAnhClick() { SwitchInterfaceLanguage(LanguageEnglish); }

void RegisterFileCommands(CommandRegistry& commands, FileCommandsUi& files) {
  FileCommandsUi* f = &files;
  const auto importer = [f](ImportKind kind) {
    return [f, kind](const CommandState&) { return f->HasImporter(kind); };
  };
  commands.Register("FileNewItemClick", [f] { f->FileNewItemClick(); });
  commands.Register("BtNewClick", [f] { f->FileNewItemClick(); });
  commands.Register("FileOpenItemClick", [f] { f->FileOpenItemClick(); });
  commands.Register("FileSaveItemClick", [f] { f->FileSaveItemClick(); }, NeedsModel);
  commands.Register("FileSaveAsItemClick", [f] { f->FileSaveAsItemClick(); }, NeedsModel);
  commands.Register("MnVietNamClick", [f] { f->MnVietNamClick(); });
  commands.Register("MnAnhClick", [f] { f->MnAnhClick(); });
  commands.Register("MnSuatepClick", [f] { f->MnSuatepClick(); },
                    [f](const CommandState& state) { return NeedsModel(state) && f->CanModify(); });
  commands.Register("mnNSLGRDBClick", [f] { f->mnNSLGRDBClick(); }, importer(ImportKind::FrameSpecial));
  commands.Register("mnNSLGRTTClick", [f] { f->mnNSLGRTTClick(); }, importer(ImportKind::FrameSequential));
  commands.Register("GRX981Click", [f] { f->GRX981Click(); }, importer(ImportKind::Grx));
  commands.Register("mnNSLDXFClick", [f] { f->mnNSLDXFClick(); },
                    [f](const CommandState&) { return f->HasDwgImportDialog(); });
}

}  // namespace quorvat
