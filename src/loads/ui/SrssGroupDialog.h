// The twin SRSS-group dialogs: wind kinds (`TfrmSlGioSRSS`) and earthquake kinds (`TfrmSlDDSRSS`).
#pragma once

#include <QDialog>

#include <vector>

#include "loads/SrssGroupEditor.h"

class QLineEdit;
class QListWidget;

namespace quorvat {

class ModelEdit;

class SrssGroupDialog : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 1;

  void btThemthtClick();
  void btXoathtClick();
  void eddsthtDblClick();
  void BtThemClick();
  void btThaydoiClick();
  void btXoaClick();
  void lsTomTatClick();
  void btDongyClick();
  void btHuyboClick() { done(2); }
  void reject() override { done(2); }

  const SrssGroupEditor& Editor() const { return editor_; }

 protected:
  // `memory` is the dialog's own state, kept from one showing to the next; `stored` the table
  // that OK replaces (through `edit`). Builds the form first, then the editor.
  SrssGroupDialog(QWidget* parent, bool quake, SrssDialogMemory& memory, const TSrssGroups& stored,
                  std::vector<int> offered, ModelEdit& edit);
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CapnhatDS();
  void CapnhatST();
  // The group number field; false after the reader's message.
  bool ReadNumber(int& number);
  int SelectedCode() const;

  bool quake_ = false;
  SrssGroupEditor editor_;
  ModelEdit& edit_;
  QLineEdit* number_ = nullptr;
  QLineEdit* factor_ = nullptr;
  QLineEdit* codes_ = nullptr;
  QListWidget* offered_ = nullptr;
  QListWidget* groups_ = nullptr;
};

class TfrmSlGioSRSS : public SrssGroupDialog {
  Q_OBJECT

 public:
  TfrmSlGioSRSS(const TSrssGroups& stored, std::vector<int> windKinds, ModelEdit& edit, QWidget* parent = nullptr);
  // The wind dialog's state for the whole run.
  static SrssDialogMemory& Memory();
};

class TfrmSlDDSRSS : public SrssGroupDialog {
  Q_OBJECT

 public:
  TfrmSlDDSRSS(const TSrssGroups& stored, std::vector<int> quakeKinds, ModelEdit& edit, QWidget* parent = nullptr);
  static SrssDialogMemory& Memory();
};

}  // namespace quorvat
