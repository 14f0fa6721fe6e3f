// The wind-parameters dialog (`TfrmDNGio`): pressure zone and sub-zone, terrain and load factor.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"
#include "shell/ModelEdit.h"

namespace Ui {
class TfrmDNGio;
}

namespace quorvat {

class TfrmDNGio : public QDialog {
  Q_OBJECT

 public:
  TfrmDNGio(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmDNGio() override;

  Ui::TfrmDNGio* ui() const { return ui_.get(); }
  // Checks the three lists and the factor first and only then writes the model: a refused OK
  // leaves it as it was.
  void BtnOKClick();
  void reject() override { done(2); }

 private:
  std::unique_ptr<Ui::TfrmDNGio> ui_;
  ModelEdit& edit_;
};

}  // namespace quorvat
