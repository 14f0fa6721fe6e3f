// Numbers read from edit fields with the strict C-locale readers.
#include "core/ui/NumberEdit.h"

#include <QLineEdit>

#include <functional>

#include "core/Numbers.h"
#include "core/ui/BlankAsZeroEdit.h"
#include "core/ui/MessageBox.h"

namespace quorvat {

namespace {

void Refuse(QLineEdit* edit, const char* text, bool selectAll) {
  ShowMessageBox(QString::fromUtf8(text));
  edit->setFocus(Qt::OtherFocusReason);
  if (selectAll) edit->selectAll();
}

// The steps every reader shares; `accepted` tells whether a converted number is in range.
template <typename T>
bool ReadEdit(QLineEdit* edit, T& value, bool (*parse)(std::string_view, T&),
              const std::function<bool(T)>& accepted) {
  if (edit == nullptr) return false;
  const QString text = edit->text();
  if (text.isEmpty()) {
    Refuse(edit, EmptyFieldText, false);
    return false;
  }
  const std::string utf8 = text.toStdString();
  T converted{};
  if (!parse(utf8, converted)) {
    Refuse(edit, WrongDataText, true);
    return false;
  }
  value = converted;  // written also when the range refuses it
  if (!accepted(converted)) {
    Refuse(edit, WrongDataText, true);
    return false;
  }
  return true;
}

}  // namespace

bool ReadRealEdit(QLineEdit* edit, double& value) {
  return ReadEdit<double>(edit, value, ParseTypedReal, [](double) { return true; });
}

bool ReadRealEditBlankAsZero(QLineEdit* edit, double& value) {
  if (edit != nullptr && edit->text().trimmed().isEmpty()) {
    value = 0.0;
    return true;
  }
  return ReadRealEdit(edit, value);
}

bool ReadPositiveRealEdit(QLineEdit* edit, double& value) {
  return ReadEdit<double>(edit, value, ParseTypedReal, [](double v) { return v > 0; });
}

bool ReadNonNegativeRealEdit(QLineEdit* edit, double& value) {
  return ReadEdit<double>(edit, value, ParseTypedReal, [](double v) { return v >= 0; });
}

bool ReadFractionEdit(QLineEdit* edit, double& value) {
  return ReadEdit<double>(edit, value, ParseTypedReal, [](double v) { return v >= 0 && v <= 1; });
}

bool ReadNonNegativeIntEdit(QLineEdit* edit, int& value) {
  return ReadEdit<int>(edit, value, ParseInteger, [](int v) { return v >= 0; });
}

}  // namespace quorvat
