// Shows a refused field of the template and grid dialogs.
#include "templates/ui/FieldRefusalBox.h"

#include <QLineEdit>

#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"

namespace quorvat {

void ShowFieldRefusal(const FieldRefusal& refusal, QLineEdit* field) {
  using Reason = FieldRefusal::Reason;
  switch (refusal.Why) {
    case Reason::EmptyField: ShowMessageBox(QString::fromUtf8(EmptyFieldText)); break;
    case Reason::WrongData: ShowMessageBox(QString::fromUtf8(WrongDataText)); break;
    case Reason::Message: ShowMessageBox(QString::fromStdString(refusal.Message)); break;
  }
  if (field == nullptr) return;
  field->setFocus(Qt::OtherFocusReason);
  if (refusal.Why == Reason::WrongData) field->selectAll();
}

}  // namespace quorvat
