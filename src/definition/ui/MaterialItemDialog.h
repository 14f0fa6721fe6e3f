// The material item editor (`TfrmDnVL1`) on one entry of the working copy's `Materials`.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"
#include "definition/MaterialEditorLogic.h"
#include "definition/PropertyTableCommand.h"

namespace Ui {
class TfrmDnVL1;
}

class QLineEdit;

namespace quorvat {

class TfrmDnVL1 : public QDialog {
  Q_OBJECT

 public:
  // `addMode` appends to `copy.Materials`; otherwise entry `editIndex` (1-based) is modified.
  // The presets come from the concrete library of the model's concrete code, in its units.
  TfrmDnVL1(const Model& model, PropertyTableCopy& copy, bool addMode, int editIndex, QWidget* parent = nullptr);
  ~TfrmDnVL1() override;

  // The form of the member information dialog: nothing can be typed or stored, Cancel closes.
  void MakeReadOnly();

  MaterialEditorState State() const;
  Ui::TfrmDnVL1* ui() const { return ui_.get(); }

  void BtDongyClick();  // OK
  void ComboBoxChange();
  void reject() override { done(2); }

 private:
  void Show(const MaterialEditorState& state);
  QLineEdit* ValueEdit(int field) const;
  void Refuse(const MaterialRefusal& refusal);
  void NameEdited(const QString& text);

  std::unique_ptr<Ui::TfrmDnVL1> ui_;
  MaterialEditorLogic logic_;
};

}  // namespace quorvat
