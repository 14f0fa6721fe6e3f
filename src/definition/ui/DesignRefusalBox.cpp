// How the setting dialogs show a refused OK.
#include "definition/ui/DesignRefusalBox.h"

#include <QLineEdit>

#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"

namespace quorvat {

void ShowDesignRefusal(const DesignRefusal& refusal, QLineEdit* field) {
  switch (refusal.Why) {
    case DesignRefusal::Reason::EmptyField:
      ShowMessageBox(QString::fromUtf8(EmptyFieldText));
      break;
    case DesignRefusal::Reason::WrongData:
      ShowMessageBox(QString::fromUtf8(WrongDataText));
      if (field != nullptr) field->selectAll();
      break;
    case DesignRefusal::Reason::Message:
      ShowMessageBox(QString::fromStdString(refusal.Message));
      break;
  }
  if (field != nullptr) field->setFocus(Qt::OtherFocusReason);
}

}  // namespace quorvat
