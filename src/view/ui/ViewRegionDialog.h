// The view-region dialog: one coordinate plane and a level or range of levels for the active view.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "core/Bien.h"

namespace Ui {
class TfrmView;
}

namespace quorvat {

class TfrmView : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 17;

  // Kept for the whole run: its fields, plane and check states stay between uses.
  TfrmView(Model& model, QWidget* parent = nullptr);
  ~TfrmView() override;

  // Called after a valid OK (the main window enables its level buttons).
  std::function<void()> accepted;

  // The plane chosen: 1 XY, 2 XZ, 3 YZ.
  int Plane() const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void JointChecked(bool checked);
  void FromChecked(bool checked);
  void PlaneChosen();
  void BtnOKClick();

  Model& model_;
  std::unique_ptr<Ui::TfrmView> ui_;
};

}  // namespace quorvat
