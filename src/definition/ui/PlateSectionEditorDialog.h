// The plate-section editor (`TfrmDnTDT1`) on one entry of the working copy's `ShellSections`.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"
#include "definition/PlateSectionEditorLogic.h"
#include "definition/PropertyTableCommand.h"

namespace Ui {
class TfrmDnTDT1;
}

namespace quorvat {

class TfrmDnTDT1 : public QDialog {
  Q_OBJECT

 public:
  // `addMode` appends to `copy.ShellSections`; otherwise entry `editIndex` (1-based) is modified.
  // The member-section names of `model` are read for the name check.
  TfrmDnTDT1(const Model& model, PropertyTableCopy& copy, bool addMode, int editIndex, QWidget* parent = nullptr);
  ~TfrmDnTDT1() override;

  PlateSectionEditorState State() const;  // the name as the field shows it (UTF-8)
  Ui::TfrmDnTDT1* ui() const { return ui_.get(); }

  void BtDongyClick();  // OK
  void RadioGroup1Click();
  void reject() override { done(2); }

 private:
  void Fill();
  int Behaviour() const;

  std::unique_ptr<Ui::TfrmDnTDT1> ui_;
  PlateSectionEditorLogic logic_;
};

}  // namespace quorvat
