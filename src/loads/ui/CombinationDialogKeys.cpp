// What the combination dialogs share on the screen: no Enter or Esc handling, coloured fields.
#include "loads/ui/CombinationDialogKeys.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace quorvat {

void NoDefaultButtons(QDialog* dialog) {
  for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
    button->setAutoDefault(false);
    button->setDefault(false);
  }
}

bool IsEnterOrEsc(const QKeyEvent* event) {
  const int key = event->key();
  return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

void ShowFieldEnabled(QLineEdit* field, bool enabled) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Button));
  field->setPalette(palette);
  field->setEnabled(enabled);
}

}  // namespace quorvat
