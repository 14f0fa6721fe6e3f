// The units and project dialog of a new model (`TfrmDonvi`).
#pragma once

#include <QButtonGroup>
#include <QDialog>

#include <memory>

#include "shell/UnitsDialogLogic.h"

namespace Ui {
class TfrmDonvi;
}

namespace quorvat {

class TfrmDonvi : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 6;

  explicit TfrmDonvi(QWidget* parent = nullptr);
  ~TfrmDonvi() override;

  // The choices the controls hold (after OK: the accepted ones).
  UnitsChoice Choice() const;
  // Selects the choices in the controls (the title as TCVN3 bytes).
  void SetChoice(const UnitsChoice& choice);

  Ui::TfrmDonvi* ui() const { return ui_.get(); }
  QButtonGroup* RadioDVluc() const { return force_; }
  QButtonGroup* RadioDVdai() const { return length_; }

  // OK: refuses a title that the model file cannot hold (TCVN3), else result 1.
  void BtnOKClick();
  void BtnCancelClick() { done(2); }
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::unique_ptr<Ui::TfrmDonvi> ui_;
  QButtonGroup* force_ = nullptr;
  QButtonGroup* length_ = nullptr;
};

}  // namespace quorvat
