// The view-region dialog: one coordinate plane and a level or range of levels for the active view.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "core/Bien.h"
#include "shell/ModelEdit.h"

namespace Ui {
class TfrmView;
}

namespace quorvat {

class TfrmView : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 17;

  // Kept for the whole run: its fields, plane and check states stay between uses. OK shows the
  // region in the active view through `edit`, as one change of the display.
  TfrmView(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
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

  const Model& model_;
  ModelEdit& edit_;
  std::unique_ptr<Ui::TfrmView> ui_;
};

}  // namespace quorvat
