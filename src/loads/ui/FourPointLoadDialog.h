// The point-load (`TfrmTTTT`) and trapezoidal-load (`TfrmTTHT`) dialogs: one behaviour over two
// forms, four distances and four values laid out in columns, a direction and, for point loads,
// forces or moments.
#pragma once

#include <memory>

#include "loads/ui/MemberLoadDialog.h"

namespace Ui {
class TfrmTTTT;
class TfrmTTHT;
}  // namespace Ui

namespace quorvat {

class FourPointLoadDialog : public MemberLoadDialog {
  Q_OBJECT

 public:
  // Blanks before the number of an untitled case in the load-case list.
  static constexpr int UntitledCaseBlanks = 27;
  static constexpr int HelpContext = 1;

 protected:
  using MemberLoadDialog::MemberLoadDialog;
  // Run by the form's constructor after its setupUi: the common controls, the direction list
  // with `directionBlanks` blanks before each item, and the tab order column by column.
  void SetUpFourPoints(int directionBlanks);
  // The list position of the chosen direction, 0..5.
  int Direction() const;
  void PrepareShow() override;

 private:
  QComboBox* direction_ = nullptr;  // `ComboBox2`
};

// Point forces or moments at up to four points of each selected member.
class TfrmTTTT : public FourPointLoadDialog {
  Q_OBJECT

 public:
  TfrmTTTT(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmTTTT() override;
  Ui::TfrmTTTT* ui() const { return ui_.get(); }

 protected:
  MemberLoadEntry EntryOfControls() const override;

 private:
  std::unique_ptr<Ui::TfrmTTTT> ui_;
};

// A load varying linearly between four points of each selected member.
class TfrmTTHT : public FourPointLoadDialog {
  Q_OBJECT

 public:
  TfrmTTHT(const Model& model, ModelEdit& edit, QWidget* parent = nullptr);
  ~TfrmTTHT() override;
  Ui::TfrmTTHT* ui() const { return ui_.get(); }

 protected:
  MemberLoadEntry EntryOfControls() const override;

 private:
  std::unique_ptr<Ui::TfrmTTHT> ui_;
};

}  // namespace quorvat
