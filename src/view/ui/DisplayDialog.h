// The display dialog: check boxes that switch the layers and labels of the model views.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"
#include "shell/ModelEdit.h"

namespace Ui {
class TfrmThamSo;
}

namespace quorvat {

class TfrmThamSo : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 107;

  // The boxes start from the model's switches; OK writes them back through `edit` as one change
  // of the display and closes with 1.
  TfrmThamSo(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmThamSo() override;

 private:
  void BtnOKClick();

  ModelEdit& edit_;
  std::unique_ptr<Ui::TfrmThamSo> ui_;
};

}  // namespace quorvat
