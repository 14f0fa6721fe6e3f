// A click into an edit field selects the field's whole text, so that a typed value replaces it.
#pragma once

#include <QObject>

#include <initializer_list>

class QLineEdit;

namespace quorvat {

class SelectAllOnClick : public QObject {
 public:
  // Watches the given edits; the filter is owned by `parent`.
  SelectAllOnClick(QObject* parent, std::initializer_list<QLineEdit*> edits);
  // Watches `edit` for the rest of its life (the filter is a child of the field).
  static void Install(QLineEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quorvat
