// The spring dialog (`TfrmLKDH`) and the imposed support displacement dialog (`TfrmCVNut`): six
// values added to, or replacing, those of the selected joints, or erased.
#pragma once

#include <QDialog>

#include <memory>

#include "definition/JointSupportValues.h"

class QLineEdit;

namespace Ui {
class TfrmLKDH;
class TfrmCVNut;
}  // namespace Ui

namespace quorvat {

// What both dialogs share: the six fields read in order, the operation done by the logic, and
// the refusal shown with the focus on the field to correct.
class JointValuesDialog : public QDialog {
  Q_OBJECT

 public:
  const JointValuesLogic& Logic() const { return logic_; }

  void BitBtThemClick() { Apply(LoadOperation::Add); }
  void BitBtChenClick() { Apply(LoadOperation::Replace); }
  void BitBtXoaClick() { Apply(LoadOperation::Erase); }
  void BtnCancelClick() { done(2); }
  void reject() override { done(2); }

 protected:
  JointValuesDialog(const Model& model, ModelEdit& edit, JointValueKind kind, QWidget* parent);
  // Enter adds; a click into a field selects its text; the buttons are connected.
  void Prepare(std::array<QLineEdit*, 6> fields, QPushButton* add, QPushButton* replace, QPushButton* erase,
               QPushButton* cancel, QPushButton* help);

  JointValuesLogic logic_;

 private:
  void Apply(LoadOperation operation);

  const Model& model_;
  ModelEdit& edit_;
  std::array<QLineEdit*, 6> fields_{};
};

class TfrmLKDH : public JointValuesDialog {
  Q_OBJECT

 public:
  TfrmLKDH(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmLKDH() override;
  Ui::TfrmLKDH* ui() const { return ui_.get(); }

 private:
  std::unique_ptr<Ui::TfrmLKDH> ui_;
};

class TfrmCVNut : public JointValuesDialog {
  Q_OBJECT

 public:
  TfrmCVNut(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmCVNut() override;
  Ui::TfrmCVNut* ui() const { return ui_.get(); }

  void ComboBox1Change();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TfrmCVNut> ui_;
};

}  // namespace quorvat
