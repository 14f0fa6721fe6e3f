// The result chooser (`TfrmPATai`): the load case or the combination envelope, the force
// component and whether values are written beside the drawing.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"

namespace Ui {
class TfrmPATai;
}

namespace quorvat {

class TfrmPATai : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 1;

  // Filled from the model's result display state (the layer flags decide the envelope row and
  // whether the component can be chosen). `caption` replaces the chooser's own when not empty.
  TfrmPATai(const Model& model, const QString& caption = QString(), QWidget* parent = nullptr);
  ~TfrmPATai() override;

  Ui::TfrmPATai* ui() const { return ui_.get(); }

  // Accept (also a double click in the list and Enter): the load case, component and values
  // switch are kept for `Choice`; result 1.
  void BtDongyClick();
  // What Accept chose: the row (-1 for none), the component's row and the values switch, for
  // AcceptChooser.
  struct Choice {
    int row = -1;
    int componentRow = 5;
    bool showValues = false;
  };
  const Choice& Chosen() const { return choice_; }
  // Cancel (also Esc): result 2, nothing stored.
  void SpeedButton2Click() { done(2); }
  void reject() override { done(2); }

 private:
  std::unique_ptr<Ui::TfrmPATai> ui_;
  Choice choice_;
};

}  // namespace quorvat
