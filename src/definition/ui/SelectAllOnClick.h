// A click into a value field of the section dialogs selects the field's whole text, so that a
// typed number replaces it.
#pragma once

#include <QObject>

class QLineEdit;

namespace quorvat {

class SelectAllOnClick : public QObject {
  Q_OBJECT

 public:
  // Watches `edit` for the rest of its life (the filter is a child of the field).
  static void Install(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};

}  // namespace quorvat
