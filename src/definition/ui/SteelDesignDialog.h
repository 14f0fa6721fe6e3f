// The steel design setting dialog (`TfrmTKVN1`) on one entry of the dialog list's
// working copy of `SteelDesigns`.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "core/Bien.h"
#include "definition/PropertyTableCommand.h"
#include "definition/SteelDesignLogic.h"

namespace Ui {
class TfrmTKVN1;
}

class QComboBox;
class QLineEdit;

namespace quorvat {

class TfrmTKVN1 : public QDialog {
  Q_OBJECT

 public:
  // `addMode` 1 adds a setting, 0 modifies entry `selectedIndex` (1-based) of
  // `copy.SteelDesigns`; the names of the model's concrete settings are read for the name check.
  TfrmTKVN1(const Model& model, PropertyTableCopy& copy, int addMode, int selectedIndex, QWidget* parent = nullptr);
  ~TfrmTKVN1() override;

  Ui::TfrmTKVN1* ui() const { return ui_.get(); }
  SteelDesignState State() const;

  void BtnOKClick();
  void GradeChange(int page);  // ComboBox1Change .. ComboBox3Change
  void ShowStrengthUnits();
  void reject() override { done(2); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  struct PageControls {
    QComboBox* Grade = nullptr;
    std::array<QLineEdit*, SteelFieldCount> Fields{};  // the truss fields only on the truss page
  };
  void Fill();
  void ShowPage(int page);

  std::unique_ptr<Ui::TfrmTKVN1> ui_;
  SteelDesignLogic logic_;
  std::array<PageControls, DesignPageCount> pages_{};
  bool filled_ = false;
};

}  // namespace quorvat
