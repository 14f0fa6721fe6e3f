// The restraint dialog (`TfrmDKBNut`): six ticks, or one of nine presets, give the selected joints
// one restraint pattern.
#pragma once

#include <QDialog>

#include <memory>

#include "definition/JointRestraints.h"

namespace Ui {
class TfrmDKBNut;
}

namespace quorvat {

class TfrmDKBNut : public QDialog {
  Q_OBJECT

 public:
  TfrmDKBNut(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmDKBNut() override;

  Ui::TfrmDKBNut* ui() const { return ui_.get(); }
  RestraintTicks Ticks() const;

  // Sets the six boxes to preset `preset` (0..8, the buttons from left to right).
  void PresetClick(int preset);
  void SpeedButton1Click();
  void reject() override { done(2); }

 private:
  std::unique_ptr<Ui::TfrmDKBNut> ui_;
  const Model& model_;
  ModelEdit& edit_;
};

}  // namespace quorvat
