// The drawing options dialog (`TfrmNetVe`): scales, text height and the eight drawing layers.
#pragma once

#include <QDialog>

#include <array>
#include <memory>
#include <string>

#include "reinforcement/DrawingOptionsLogic.h"

class QPushButton;

namespace Ui {
class TfrmNetVe;
}

namespace quorvat {

class TfrmNetVe : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 20;

  // Shows the model's options (their defaults the first time in a run), with the stock length of
  // bars from the work folder's Qvt.ini. OK writes a changed stock length there; the command
  // commits `Options()` to the model.
  explicit TfrmNetVe(const Model& model, QWidget* parent = nullptr);
  ~TfrmNetVe() override;

  const DrawingOptionsLogic& Options() const { return logic_; }

  Ui::TfrmNetVe* ui() const { return ui_.get(); }
  // The colour buttons of layers 1 to 8.
  QPushButton* ColourButton(int layer) const { return colourButtons_[static_cast<std::size_t>(layer - 1)]; }

  void ListBox1Click();
  void BtnSuaClick();
  void BtnOKClick();
  void reject() override { done(2); }

 private:
  void ShowColour(int index);

  std::unique_ptr<Ui::TfrmNetVe> ui_;
  std::string workFolder_;
  DrawingOptionsLogic logic_;
  double stockLength_ = 0.0;  // as Qvt.ini held it when the dialog opened
  std::array<QPushButton*, DrawingLayerCount> colourButtons_{};
};

}  // namespace quorvat
