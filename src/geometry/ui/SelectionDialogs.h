// The five selection dialogs: joints and members by number list and by plane, members by section.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Reporter.h"
#include "geometry/DialogSelections.h"
#include "shell/ModelEdit.h"

namespace Ui {
class NumberListForm;
class PlaneForm;
class TfrmChonTtd;
}  // namespace Ui

namespace quorvat {

// The number-list form both list dialogs share; OK selects through the edit door and closes.
class NumberListDialog : public QDialog {
  Q_OBJECT

 public:
  ~NumberListDialog() override;
  Ui::NumberListForm* ui() const { return ui_.get(); }
  void SpeedButton1Click();
  void reject() override { done(2); }

 protected:
  NumberListDialog(ModelEdit& edit, Reporter& reporter, SelectionTarget target, QWidget* parent);

 private:
  std::unique_ptr<Ui::NumberListForm> ui_;
  ModelEdit& edit_;
  Reporter& reporter_;
  SelectionTarget target_;
};

class TfrmChonN : public NumberListDialog {
  Q_OBJECT
 public:
  TfrmChonN(ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
};

class TfrmChonT : public NumberListDialog {
  Q_OBJECT
 public:
  TfrmChonT(ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
};

// The plane form both plane dialogs share: the radio buttons choose the coordinate, exactly one of
// the two boxes ("Joint #", "From") is ticked and enables its fields. A refused field or a missing
// joint keeps the dialog open.
class PlaneDialog : public QDialog {
  Q_OBJECT

 public:
  ~PlaneDialog() override;
  Ui::PlaneForm* ui() const { return ui_.get(); }
  void SpeedButton1Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void reject() override { done(2); }

 protected:
  PlaneDialog(ModelEdit& edit, Reporter& reporter, SelectionTarget target, QWidget* parent);

 private:
  void ApplyMode();
  PlaneChoice Plane() const;

  std::unique_ptr<Ui::PlaneForm> ui_;
  ModelEdit& edit_;
  Reporter& reporter_;
  SelectionTarget target_;
};

class TfrmChonNxy : public PlaneDialog {
  Q_OBJECT
 public:
  TfrmChonNxy(ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
};

class TfrmChonTxy : public PlaneDialog {
  Q_OBJECT
 public:
  TfrmChonTxy(ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
};

// The section chooser: the section names, refilled each time the dialog is activated; the command
// does the selecting with the chosen entry.
class TfrmChonTtd : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmChonTtd(const Model& model, QWidget* parent = nullptr);
  ~TfrmChonTtd() override;
  Ui::TfrmChonTtd* ui() const { return ui_.get(); }
  void Capnhatds();
  // OK: keeps the entry chosen at that moment and closes.
  void SpeedButton1Click();
  // The entry chosen when OK was clicked (0-based), -1 when none.
  int ChosenEntry() const { return chosen_; }
  void reject() override { done(2); }

 protected:
  bool event(QEvent* event) override;

 private:
  std::unique_ptr<Ui::TfrmChonTtd> ui_;
  const Model& model_;
  int chosen_ = -1;
};

}  // namespace quorvat
