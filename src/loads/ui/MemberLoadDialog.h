// What the member-load dialogs share on the screen: the load-case list, Add, Replace and Erase
// through the load-entry engine with Enter adding, the distance fields and their two modes, and
// the focus after a refusal. Each dialog adds its form and the type code of its controls.
#pragma once

#include <QDialog>

#include <initializer_list>
#include <vector>

#include "loads/LoadEntry.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace quorvat {

class MemberLoadDialog : public QDialog {
  Q_OBJECT

 public:
  int LoadCase() const { return loadCase_; }

  void ComboBox1Change();
  void RadioButton3Click() { SetDistances(DistanceMode::Relative); }
  void RadioButton4Click() { SetDistances(DistanceMode::Lengths); }
  void BitBtThemClick() { Apply(LoadOperation::Add); }
  void BitBtChenClick() { Apply(LoadOperation::Replace); }
  void BitBtXoaClick() { Apply(LoadOperation::Erase); }
  void BtnCancelClick() { done(2); }
  void reject() override { done(2); }

 protected:
  // Opens on the model's current case (which must be a loadable case); changes go through `edit`.
  MemberLoadDialog(const Model& model, ModelEdit& edit, QWidget* parent);

  // Run by the form's constructor after its setupUi: finds the common controls and the fields by
  // name (the distance fields in reading order, none for self weight, and then the value fields)
  // and wires them; the Help button and F1 open the page of `helpContext`.
  void SetUpControls(int untitledCaseBlanks, int helpContext, std::initializer_list<const char*> distanceFields,
                     std::initializer_list<const char*> valueFields);

  // The entry the controls describe, before the fields are read into it.
  virtual MemberLoadEntry EntryOfControls() const = 0;
  // What the form sets up each time it is shown, before the first field takes the focus.
  virtual void PrepareShow() {}

  void showEvent(QShowEvent* event) override;

 private:
  void Apply(LoadOperation operation);
  void SetDistances(DistanceMode mode);

  const Model& model_;
  ModelEdit& edit_;
  int loadCase_ = 0;
  int untitledCaseBlanks_ = 0;
  QComboBox* cases_ = nullptr;        // `ComboBox1`
  QRadioButton* lengths_ = nullptr;   // `RadioButton4`: distances as lengths from end I
  std::vector<QLineEdit*> distances_;
  std::vector<QLineEdit*> values_;
};

}  // namespace quorvat
