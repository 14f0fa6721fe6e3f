// The joint-load dialog (`TfrmTTNut`): forces and moments along the global axes on the selected joints.
#pragma once

#include <QDialog>

#include <memory>

#include "loads/LoadEntry.h"

namespace Ui {
class TfrmTTNut;
}

namespace quorvat {

class TfrmTTNut : public QDialog {
  Q_OBJECT

 public:
  // Blanks before the number of an untitled case in the load-case list.
  static constexpr int UntitledCaseBlanks = 21;

  // Opens on the model's current case (which must be a loadable case); changes go through `edit`.
  TfrmTTNut(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmTTNut() override;

  Ui::TfrmTTNut* ui() const { return ui_.get(); }
  int LoadCase() const { return loadCase_; }

  void ComboBox1Change();
  void BitBtThemClick() { Apply(LoadOperation::Add); }
  void BitBtChenClick() { Apply(LoadOperation::Replace); }
  void BitBtXoaClick() { Apply(LoadOperation::Erase); }
  void BtnCancelClick() { done(2); }
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Apply(LoadOperation operation);

  std::unique_ptr<Ui::TfrmTTNut> ui_;
  const Model& model_;
  ModelEdit& edit_;
  int loadCase_ = 0;
};

}  // namespace quorvat
