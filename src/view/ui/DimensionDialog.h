// The dimension dialog (`TfrmDim`): measure between two joints, or delete every dimension.
#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TfrmDim;
}

namespace quorvat {

class TfrmDim : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 37;

  explicit TfrmDim(QWidget* parent = nullptr);
  ~TfrmDim() override;

  Ui::TfrmDim* ui() const { return ui_.get(); }
  // True when the first choice, measuring between two joints, is on.
  bool MeasureChosen() const;
  void reject() override { done(2); }

 private:
  std::unique_ptr<Ui::TfrmDim> ui_;
};

}  // namespace quorvat
