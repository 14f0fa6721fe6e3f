// The embedment dialog (`TfrmCSngam`): the model's one embedment depth.
#pragma once

#include <QDialog>

#include <memory>

#include "definition/EmbedDepth.h"

namespace Ui {
class TfrmCSngam;
}

namespace quorvat {

class TfrmCSngam : public QDialog {
  Q_OBJECT

 public:
  TfrmCSngam(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmCSngam() override;

  Ui::TfrmCSngam* ui() const { return ui_.get(); }
  void BtnOKClick();
  void reject() override { done(2); }

 private:
  std::unique_ptr<Ui::TfrmCSngam> ui_;
  ModelEdit& edit_;
};

}  // namespace quorvat
