// The direct-combination dialog (`TfrmSlTohop`): combinations written out term by term.
#pragma once

#include <QDialog>

#include <memory>

#include "loads/DirectCombinationEditor.h"

namespace Ui {
class TfrmSlTohop;
}

namespace quorvat {

class TfrmSlTohop : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 62;

  explicit TfrmSlTohop(const Model& model, QWidget* parent = nullptr);
  ~TfrmSlTohop() override;

  Ui::TfrmSlTohop* ui() const { return ui_.get(); }
  const DirectCombinationEditor& Editor() const { return editor_; }
  // The long-term case that OK accepted.
  int LongTermCase() const { return longTermCase_; }

  void btThemthtClick();
  void btXoathtClick();
  void btXoathtAllClick();
  void btThemClick();
  void btThaydoiClick();
  void BtXoaClick();
  void lsdstohopClick();
  void lsdstohopDblClick();
  void BtNhanClick();
  void btHuyClick() { done(2); }
  void reject() override { done(2); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CapnhatdsTohop();
  void nhtairach();
  int SelectedCase() const;
  bool ReadNumber(int& number);

  std::unique_ptr<Ui::TfrmSlTohop> ui_;
  DirectCombinationEditor editor_;
  int longTermCase_ = 0;
};

}  // namespace quorvat
