// The member wind-load dialog (`TfrmTTGio`): wind loads with an exposure width entered by hand,
// or computed for the members of an exposed face, and View, which hands the face's members to
// the model view until its right button reopens the dialog.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "loads/LoadEntry.h"
#include "loads/WindLoads.h"

namespace Ui {
class TfrmTTGio;
}

namespace quorvat {

class TfrmTTGio : public QDialog {
  Q_OBJECT

 public:
  // Blanks before the number of an untitled case in the load-case list.
  static constexpr int UntitledCaseBlanks = 6;

  // `zoomAll` fits the active view to the model and repaints it (View).
  TfrmTTGio(const Model& model, ModelEdit& edit, WindRunState& state, std::function<void()> zoomAll,
            QWidget* parent = nullptr);
  ~TfrmTTGio() override;

  Ui::TfrmTTGio* ui() const { return ui_.get(); }
  // The case the dialog writes: the chosen entry's, case 1 when no case was current.
  int LoadCase() const { return loadCase_; }

  void BitBtThemClick() { Enter(LoadOperation::Add); }
  void BitBtChenClick() { Enter(LoadOperation::Replace); }
  void BitBtXoaClick() { Enter(LoadOperation::Erase); }
  void SpeedButton1Click();
  void CheckBox1Click();
  void FaceChange();
  void reject() override { done(2); }

 private:
  void Enter(LoadOperation operation);
  bool ReadFactor(double& factor);

  std::unique_ptr<Ui::TfrmTTGio> ui_;
  const Model& model_;
  ModelEdit& edit_;
  WindRunState& state_;
  std::function<void()> zoomAll_;
  int loadCase_ = 1;
};

}  // namespace quorvat
