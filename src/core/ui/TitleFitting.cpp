// Dialogs wide enough for their whole title.
#include "core/ui/TitleFitting.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QWidget>

#include <algorithm>

namespace quorvat {

namespace {

class TitleFitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || (type == QEvent::WindowTitleChange && static_cast<QWidget*>(watched)->isVisible())) {
      if (watched->isWidgetType()) FitWidthToTitle(static_cast<QWidget*>(watched));
    }
    return false;
  }
};

}  // namespace

QFont TitleBarFont() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  return font;
}

int WidthForTitle(const QString& title, const QFont& font) {
  return QFontMetrics(font).horizontalAdvance(title) + TitleBarAllowance;
}

void FitWidthToTitle(QWidget* window) {
  if (window == nullptr || !window->isWindow() || qobject_cast<QDialog*>(window) == nullptr) return;
  const QString title = window->windowTitle();
  if (title.isEmpty()) return;
  const int needed = WidthForTitle(title, TitleBarFont());
  if (window->width() >= needed) return;
  if (window->maximumWidth() < needed) window->setMaximumWidth(needed);
  window->setMinimumWidth(std::max(window->minimumWidth(), needed));
  window->resize(needed, window->height());
}

void InstallTitleFitting() {
  static bool installed = false;
  if (installed || QCoreApplication::instance() == nullptr) return;
  installed = true;
  QCoreApplication::instance()->installEventFilter(new TitleFitter(QCoreApplication::instance()));
}

}  // namespace quorvat
