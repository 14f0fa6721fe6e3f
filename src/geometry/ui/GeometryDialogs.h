// The dialogs of the geometry commands: dividing members, copying members, moving joints.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "core/Reporter.h"
#include "geometry/GeometryOutcome.h"
#include "geometry/MemberDivision.h"
#include "shell/ModelEdit.h"

class QPushButton;

namespace Ui {
class TFrmChiaPT;
class TfrmCopyPT;
class TfrmMoveNut;
}  // namespace Ui

namespace quorvat {

// What the three dialogs share: OK runs the operation through the edit door and closes unless it
// was refused; Enter clicks OK, Esc Cancel.
class GeometryDialog : public QDialog {
  Q_OBJECT

 public:
  void reject() override { done(2); }

 protected:
  GeometryDialog(ModelEdit& edit, Reporter& reporter, QWidget* parent) : QDialog(parent), edit_(edit), reporter_(reporter) {}
  void Prepare(QPushButton* ok, QPushButton* cancel, QPushButton* help, int helpContext);
  // Runs the operation as one geometry edit (refused while the model is locked) and closes the
  // dialog unless the operation was refused.
  void Run(const GeometryOperation& operation);

  ModelEdit& edit_;
  Reporter& reporter_;
};

class TFrmChiaPT : public GeometryDialog {
  Q_OBJECT

 public:
  TFrmChiaPT(ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
  ~TFrmChiaPT() override;
  Ui::TFrmChiaPT* ui() const { return ui_.get(); }
  void RadioGroup1Click();
  void BtnOKClick();  // DivideMembers

 private:
  DivisionMode Mode() const;
  std::unique_ptr<Ui::TFrmChiaPT> ui_;
};

class TfrmCopyPT : public GeometryDialog {
  Q_OBJECT

 public:
  TfrmCopyPT(ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
  ~TfrmCopyPT() override;
  Ui::TfrmCopyPT* ui() const { return ui_.get(); }
  void BtnOKClick();  // CopyMembers

 private:
  std::unique_ptr<Ui::TfrmCopyPT> ui_;
};

class TfrmMoveNut : public GeometryDialog {
  Q_OBJECT

 public:
  TfrmMoveNut(ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
  ~TfrmMoveNut() override;
  Ui::TfrmMoveNut* ui() const { return ui_.get(); }
  void BtnOKClick();  // MoveNodes

 private:
  std::unique_ptr<Ui::TfrmMoveNut> ui_;
};

}  // namespace quorvat
