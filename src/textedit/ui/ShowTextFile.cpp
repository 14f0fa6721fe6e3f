// Showing a text file in a new text editor window.
#include "textedit/ui/ShowTextFile.h"

#include <QFile>
#include <QFileInfo>

#include "core/Language.h"
#include "core/Text.h"
#include "core/ui/FileDialog.h"
#include "core/ui/FormTranslation.h"
#include "textedit/ui/EditTextWindow.h"
#include "textedit/TextEditTexts.h"
#include "core/TextIds.h"

namespace quorvat {

namespace {

// The caption of a shown file and the texts of the dialog for a missing one, in the language of
// the moment.
QString ShownFileCaption() { return UiText(TextId::EditorFileCaption); }

}  // namespace

TFrmEditText* ShowTextFile(QWidget* parent, const std::string& path) {
  std::string shown = path;
  if (!QFileInfo(QFile::decodeName(path.c_str())).isFile()) {
    FileDialogOptions options;
    options.Title = UiText(TextId::EditorOpenTitle);
    options.OkText = UiText(TextId::TextFileChooserOk);
    options.CancelText = UiText(TextId::CancelButton);
    const std::optional<QString> chosen = ChooseFileName(parent, options);
    if (!chosen) return nullptr;
    shown = QFile::encodeName(*chosen).toStdString();
  }
  auto* window = new TFrmEditText(parent);
  if (!window->LoadTextFile(shown)) {
    delete window;
    return nullptr;
  }
  // The name as it is on disk: in capitals it would name another file here.
  window->setWindowTitle(ShownFileCaption() + QFile::decodeName(shown.c_str()));
  window->showMaximized();
  return window;
}

void ShowModelText(QWidget* parent, const std::string& path, std::function<void(bool saved)> onClose) {
  TFrmEditText* window = ShowTextFile(parent, path);
  if (window == nullptr) {
    onClose(false);
    return;
  }
  window->SetReloadOnClose(std::move(onClose));
}

}  // namespace quorvat
