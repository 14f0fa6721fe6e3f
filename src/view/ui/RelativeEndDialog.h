// The relative end-point dialog (`TfrmNhapPT`): a member's end point as offsets from its start.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmNhapPT;
}

namespace quorvat {

class TfrmNhapPT : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 38;

  explicit TfrmNhapPT(QWidget* parent = nullptr);
  ~TfrmNhapPT() override;

  Ui::TfrmNhapPT* ui() const { return ui_.get(); }
  // Filled by OK; any real, zero and negative included.
  double DeltaX = 0.0;
  double DeltaY = 0.0;
  double DeltaZ = 0.0;

  void BtnOKClick();
  void reject() override { done(2); }

 private:
  std::unique_ptr<Ui::TfrmNhapPT> ui_;
};

}  // namespace quorvat
