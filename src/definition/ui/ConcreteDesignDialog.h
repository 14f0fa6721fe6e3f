// The concrete design setting dialog (`TfrmTKVN`) on one entry of the dialog list's
// working copy of `ConcreteDesigns`.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "core/Bien.h"
#include "definition/ConcreteDesignLogic.h"
#include "definition/PropertyTableCommand.h"

namespace Ui {
class TfrmTKVN;
}

class QComboBox;
class QLineEdit;

namespace quorvat {

class TfrmTKVN : public QDialog {
  Q_OBJECT

 public:
  // `addMode` 1 adds a setting, 0 modifies entry `selectedIndex` (1-based) of
  // `copy.ConcreteDesigns`; the model's concrete code chooses the grade lists and whether the
  // arrangement can be chosen.
  TfrmTKVN(const Model& model, PropertyTableCopy& copy, int addMode, int selectedIndex, QWidget* parent = nullptr);
  ~TfrmTKVN() override;

  Ui::TfrmTKVN* ui() const { return ui_.get(); }
  // What the controls hold; the name as TCVN3 (a character it cannot hold becomes "?").
  ConcreteDesignState State() const;

  void BtnOKClick();
  void EndFixityChange(int page);  // cbLienketChange, ComboBox6Change
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The controls of one page; the beam page has no slenderness, end fixity or arrangement.
  struct PageControls {
    QComboBox *Grade, *MainBarGroup, *MinBarDiameter, *MaxBarDiameter, *StirrupGroup;
    QComboBox *Arrangement, *EndFixity;
    QLineEdit *StirrupDiameter, *StirrupLegs, *MinSteelRatio, *Cover1, *Cover2;
    QLineEdit *TensionSlenderness, *CompressionSlenderness, *Factor;
  };
  void Fill();
  void ShowPage(int page);
  void SetFactorEnabled(QLineEdit* factor, bool enabled);
  QLineEdit* FieldEdit(int page, int field) const;

  std::unique_ptr<Ui::TfrmTKVN> ui_;
  const Model& model_;
  ConcreteDesignLogic logic_;
  std::array<PageControls, DesignPageCount> pages_{};
  ConcreteDesignState shown_;  // the lists' stored texts as filled, read back by State()
  bool filled_ = false;
};

}  // namespace quorvat
