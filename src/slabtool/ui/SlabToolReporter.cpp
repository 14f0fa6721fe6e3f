// The slab-load tool's error box.
#include "slabtool/ui/SlabToolReporter.h"

#include <QApplication>
#include <QMessageBox>

#include "core/ui/MessageBox.h"

namespace quorvat {

void SlabToolReporter::ShowMessageBox(const std::string& text) {
  if (Reporter* redirect = BoxRedirect()) return redirect->ShowMessageBox(text);
  if (IsBatchMode() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    return StderrReporter().ShowMessageBox(text);
  }
  QWidget* parent = window_ != nullptr && window_->isVisible() ? window_ : nullptr;
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8("Chú ý!"), QString::fromStdString(text), QMessageBox::Ok,
                  parent);
  box.exec();
}

bool SlabToolReporter::AskYesNo(const std::string& text) {
  if (Reporter* redirect = BoxRedirect()) return redirect->AskYesNo(text);
  return StderrReporter().AskYesNo(text);
}

}  // namespace quorvat
