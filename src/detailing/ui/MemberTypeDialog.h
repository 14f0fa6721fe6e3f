// The dialog of one detailing member type (`TfrmCkBTCT`) over the type list's copy.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "core/Bien.h"
#include "detailing/MemberTypeEditor.h"

class QLineEdit;
class QRadioButton;

namespace Ui {
class TfrmCkBTCT;
}

namespace quorvat {

class TfrmCkBTCT : public QDialog {
  Q_OBJECT

 public:
  // `addMode` 1 adds a type to `types` (the list's copy), 0 modifies entry `selectedIndex` (1-based).
  TfrmCkBTCT(CountedTable<TCKien, MaxMemberTypes>& types, int addMode, int selectedIndex, QWidget* parent = nullptr);
  ~TfrmCkBTCT() override;

  void BtnOKClick();
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Fill();
  MemberTypeState State() const;
  QLineEdit* FieldEdit(int field) const;

  std::unique_ptr<Ui::TfrmCkBTCT> ui_;
  MemberTypeEditor logic_;
  std::array<QRadioButton*, ColumnAlignments> alignments_{};
  bool filled_ = false;
};

}  // namespace quorvat
