// A click into an edit field of a dialog selects the field's whole text.
#include "core/ui/SelectAllOnClick.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace quorvat {

SelectAllOnClick::SelectAllOnClick(QObject* parent, std::initializer_list<QLineEdit*> edits) : QObject(parent) {
  for (QLineEdit* edit : edits) edit->installEventFilter(this);
}

void SelectAllOnClick::Install(QLineEdit* edit) { edit->installEventFilter(new SelectAllOnClick(edit)); }

bool SelectAllOnClick::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress)
    if (auto* edit = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });  // after the click placed the cursor
  return QObject::eventFilter(watched, event);
}

}  // namespace quorvat
