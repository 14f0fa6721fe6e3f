// A name field of the setting dialogs that keeps its text upper case and without blanks.
#include "definition/ui/NameFieldEditing.h"

#include <QLineEdit>

#include "core/Tcvn3.h"
#include "core/ui/MessageBox.h"
#include "definition/SectionEditorLogic.h"
#include "shell/FileCommands.h"

namespace quorvat {

void KeepNameFieldUpperCase(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString& text) {
    const int cursor = edit->cursorPosition();
    const QString cleaned = QString::fromStdString(SectionNameFieldText(text.toStdString()));
    if (cleaned == text) return;
    edit->setText(cleaned);
    edit->setCursorPosition(
        static_cast<int>(QString::fromStdString(SectionNameFieldText(text.left(cursor).toStdString())).size()));
  });
}

bool ReadNameField(QLineEdit* edit, std::string& name) {
  std::string bad;
  if (Utf8ToTcvn3(edit->text().toStdString(), name, &bad)) return true;
  ShowMessageBox(QString::fromStdString(TextNotInModelFileMessage(bad)));
  edit->setFocus(Qt::OtherFocusReason);
  return false;
}

}  // namespace quorvat
