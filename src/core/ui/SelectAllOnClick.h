// A click into an edit field of a dialog selects the field's whole text, so that a typed number
// replaces it.
#pragma once

#include <QObject>

#include <initializer_list>

class QLineEdit;

namespace quorvat {

class SelectAllOnClick : public QObject {
  Q_OBJECT

 public:
  // Watches the given edits; the filter is owned by `parent`.
  SelectAllOnClick(QObject* parent, std::initializer_list<QLineEdit*> edits);
  // Watches `edit` for the rest of its life (the filter is a child of the field).
  static void Install(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};

}  // namespace quorvat
