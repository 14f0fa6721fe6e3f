// The four member-attribute dialogs: end releases (`TfrmDKBThanh`), local axes (`TfrmTrucDP`),
// rigid end zones (`TfrmLKCung`) and output stations (`TfrmMCThanh`). Each starts from fixed
// values, reads every field before it changes a member, and on OK gives its attribute to the
// selected members.
#pragma once

#include <QDialog>

#include <memory>

#include "definition/MemberAttributes.h"

namespace Ui {
class TfrmDKBThanh;
class TfrmTrucDP;
class TfrmLKCung;
class TfrmMCThanh;
}  // namespace Ui

class QLineEdit;
class QPushButton;

namespace quorvat {

// What the four share: the model's edit door, OK as the default button, Cancel, and a field's text
// selected by a click.
class MemberAttributeDialog : public QDialog {
  Q_OBJECT

 public:
  void reject() override { done(2); }

 protected:
  MemberAttributeDialog(const Model& model, ModelEdit& edit, QWidget* parent) : QDialog(parent), model_(model), edit_(edit) {}
  void Prepare(QPushButton* ok, QPushButton* cancel, QPushButton* help, std::initializer_list<QLineEdit*> fields);
  // Closes with OK, or shows the refusal and stays open.
  void Finish(const MemberAttributeOutcome& outcome);

  const Model& model_;
  ModelEdit& edit_;
};

class TfrmDKBThanh : public MemberAttributeDialog {
  Q_OBJECT

 public:
  TfrmDKBThanh(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmDKBThanh() override;
  Ui::TfrmDKBThanh* ui() const { return ui_.get(); }
  void BtnOKClick();

 private:
  std::unique_ptr<Ui::TfrmDKBThanh> ui_;
};

class TfrmTrucDP : public MemberAttributeDialog {
  Q_OBJECT

 public:
  TfrmTrucDP(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmTrucDP() override;
  Ui::TfrmTrucDP* ui() const { return ui_.get(); }
  LocalAxisChoice Choice() const;
  // Enables the fields of the chosen radio button and greys the others.
  void RadioButtonClick();
  void BtnOKClick();

 private:
  std::unique_ptr<Ui::TfrmTrucDP> ui_;
};

class TfrmLKCung : public MemberAttributeDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 44;

  TfrmLKCung(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmLKCung() override;
  Ui::TfrmLKCung* ui() const { return ui_.get(); }
  void BtnOKClick();

 private:
  std::unique_ptr<Ui::TfrmLKCung> ui_;
};

class TfrmMCThanh : public MemberAttributeDialog {
  Q_OBJECT

 public:
  TfrmMCThanh(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmMCThanh() override;
  Ui::TfrmMCThanh* ui() const { return ui_.get(); }
  void BtnOKClick();

 private:
  std::unique_ptr<Ui::TfrmMCThanh> ui_;
};

}  // namespace quorvat
