// The five portal-frame and truss dialogs: thin windows over the template form logic, each with
// the picture of its structure. Enter clicks OK and Esc Cancel; a click selects a field's text.
#pragma once

#include <QDialog>

#include <memory>
#include <vector>

#include "core/Reporter.h"
#include "shell/ModelEdit.h"
#include "templates/TemplateForm.h"

class QLabel;
class QLineEdit;
class QRadioButton;

namespace Ui {
class TfrmTVKI1;
class TfrmTVKI2;
class TfrmTVDanTG;
class TfrmTVDanHT1;
class TfrmTVDanHT;
}  // namespace Ui

namespace quorvat {

class TemplateDialog : public QDialog {
  Q_OBJECT

 public:
  TemplateForm& Form() { return form_; }
  // A template replaces the whole model.
  static constexpr ModelChanges Changes = StructureChanges | ChangeSelection | ChangeDisplay;

 protected:
  TemplateDialog(TemplateKind kind, PortalFrameMemory& memory, ModelEdit& edit, Reporter& reporter, QWidget* parent);
  // Run by the concrete dialog after its form was set up: fields Edit1.. in the order OK reads
  // them, the buttons, the picture; then the creation contract.
  void Wire();
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // The close box cancels.
  void reject() override { done(2); }

 private:
  void Ok();
  void ShowPicture();

  TemplateForm form_;
  ModelEdit& edit_;
  Reporter& reporter_;
  std::vector<QLineEdit*> edits_;
  QLabel* picture_ = nullptr;
  QRadioButton* subdivided_ = nullptr;  // the last truss dialog only
};

class TfrmTVKI1 : public TemplateDialog {
  Q_OBJECT
 public:
  TfrmTVKI1(PortalFrameMemory& memory, ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
  ~TfrmTVKI1() override;

 private:
  std::unique_ptr<Ui::TfrmTVKI1> ui_;
};

class TfrmTVKI2 : public TemplateDialog {
  Q_OBJECT
 public:
  TfrmTVKI2(PortalFrameMemory& memory, ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
  ~TfrmTVKI2() override;

 private:
  std::unique_ptr<Ui::TfrmTVKI2> ui_;
};

class TfrmTVDanTG : public TemplateDialog {
  Q_OBJECT
 public:
  TfrmTVDanTG(PortalFrameMemory& memory, ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
  ~TfrmTVDanTG() override;

 private:
  std::unique_ptr<Ui::TfrmTVDanTG> ui_;
};

class TfrmTVDanHT1 : public TemplateDialog {
  Q_OBJECT
 public:
  TfrmTVDanHT1(PortalFrameMemory& memory, ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
  ~TfrmTVDanHT1() override;

 private:
  std::unique_ptr<Ui::TfrmTVDanHT1> ui_;
};

class TfrmTVDanHT : public TemplateDialog {
  Q_OBJECT
 public:
  TfrmTVDanHT(PortalFrameMemory& memory, ModelEdit& edit, Reporter& reporter, QWidget* parent = nullptr);
  ~TfrmTVDanHT() override;

 private:
  std::unique_ptr<Ui::TfrmTVDanHT> ui_;
};

// Creates the dialog of a kind 2 to 6.
std::unique_ptr<TemplateDialog> CreateTemplateDialog(TemplateKind kind, PortalFrameMemory& memory, ModelEdit& edit,
                                                     Reporter& reporter, QWidget* parent);

}  // namespace quorvat
