// The thin window over the axis-list working copy that the grid dialog and the space-frame
// template share: the list, the fields, Add, Modify, Erase and the axis switch.
#pragma once

#include <QDialog>

#include <array>

#include "templates/GridAxisEditor.h"

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace quorvat {

class AxisListDialog : public QDialog {
  Q_OBJECT

 public:
  GridAxisEditor& Editor() { return editor_; }

 protected:
  AxisListDialog(GridAxisEditor editor, QWidget* parent);
  // Run by the concrete dialog after its form was set up: finds the controls by name, connects
  // them and runs the creation contract.
  void Wire();
  // OK after the position-0 name was accepted; answers whether the dialog closes.
  virtual bool Accept() = 0;

  void showEvent(QShowEvent* event) override;
  // Enter clicks Add; Esc cancels as in every other dialog.
  void keyPressEvent(QKeyEvent* event) override;
  // The close box cancels.
  void reject() override { done(2); }

 private:
  // Shows the working copy: rows, field texts, the shown axis and the focus.
  void Show();
  void Operation(std::optional<FieldRefusal> (GridAxisEditor::*operation)());
  QLineEdit* Edit(GridAxisEditor::Field field) const { return edits_[field]; }

  GridAxisEditor editor_;
  std::array<QLineEdit*, GridAxisEditor::FieldCount> edits_{};
  std::array<QRadioButton*, 3> axes_{};
  QListWidget* list_ = nullptr;
  bool showing_ = false;  // field texts set by Show are not typing
};

}  // namespace quorvat
