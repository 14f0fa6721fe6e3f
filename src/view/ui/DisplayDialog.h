// The display dialog: check boxes that switch the layers and labels of the model views.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"

namespace Ui {
class TfrmThamSo;
}

namespace quorvat {

class TfrmThamSo : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 107;

  // The boxes start from the model's switches; OK writes them back and closes with 1.
  TfrmThamSo(Model& model, QWidget* parent = nullptr);
  ~TfrmThamSo() override;

 private:
  void BtnOKClick();

  Model& model_;
  std::unique_ptr<Ui::TfrmThamSo> ui_;
};

}  // namespace quorvat
