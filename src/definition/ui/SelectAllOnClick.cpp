// A click into a value field selects its whole text.
#include "definition/ui/SelectAllOnClick.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace quorvat {

void SelectAllOnClick::Install(QLineEdit* edit) { edit->installEventFilter(new SelectAllOnClick(edit)); }

bool SelectAllOnClick::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });  // after the click placed the cursor
  return QObject::eventFilter(watched, event);
}

}  // namespace quorvat
