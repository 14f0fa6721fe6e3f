// A click into an edit field of a load dialog selects the field's whole text.
#pragma once

#include <QObject>

class QLineEdit;

namespace quorvat {

class SelectAllOnClick : public QObject {
  Q_OBJECT

 public:
  // Watches the given edits; the filter is owned by `parent`.
  SelectAllOnClick(QObject* parent, std::initializer_list<QLineEdit*> edits);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace quorvat
