// The analysis options dialog (`TfrmLuachon`): the structure type and the six output switches.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"
#include "shell/AnalysisOptionsLogic.h"

namespace Ui {
class TfrmLuachon;
}

namespace quorvat {

class TfrmLuachon : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 6;

  explicit TfrmLuachon(const Model& model, QWidget* parent = nullptr);
  ~TfrmLuachon() override;

  Ui::TfrmLuachon* ui() const { return ui_.get(); }
  // The state the controls show now.
  AnalysisOptionsState State() const;

  void CheckBox1Click(bool checked);
  // OK: result 1; the command applies `State()` to the model in one edit.
  void BtnOKClick();
  void reject() override { done(2); }

 protected:
  // The dialog proposes its settings each time it is shown.
  void showEvent(QShowEvent* event) override;

 private:
  void ShowState(const AnalysisOptionsState& state);

  const Model& model_;
  std::unique_ptr<Ui::TfrmLuachon> ui_;
};

}  // namespace quorvat
