// Showing a text file in a new text editor window.
#include "textedit/ui/ShowTextFile.h"

#include <QFile>
#include <QFileInfo>

#include "core/Text.h"
#include "core/ui/FileDialog.h"
#include "textedit/ui/EditTextWindow.h"

namespace quorvat {

namespace {

// The caption of a shown file and the texts of the dialog for a missing one: fixed Vietnamese
// texts, the same in both languages.
const char kShownFileCaption[] = "Tệp tin: ";
const char kChooseTitle[] = "Mở tệp tin";
const char kChooseOk[] = "&Nhận";
const char kChooseCancel[] = "&Huỷ bỏ";

}  // namespace

TFrmEditText* ShowTextFile(QWidget* parent, const std::string& path) {
  std::string shown = path;
  if (!QFileInfo(QFile::decodeName(path.c_str())).isFile()) {
    const std::optional<QString> chosen = ChooseFileName(
        parent, {QString::fromUtf8(kChooseTitle), QString::fromUtf8(kChooseOk), QString::fromUtf8(kChooseCancel), {}, {}});
    if (!chosen) return nullptr;
    shown = QFile::encodeName(*chosen).toStdString();
  }
  auto* window = new TFrmEditText(parent);
  if (!window->LoadTextFile(shown)) {
    delete window;
    return nullptr;
  }
  // The name as it is on disk: in capitals it would name another file here.
  window->setWindowTitle(QString::fromUtf8(kShownFileCaption) + QFile::decodeName(shown.c_str()));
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
