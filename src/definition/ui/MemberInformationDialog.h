// The member information dialog (`TfrmInformation`): one member's joints, length, section and
// material, with the section editor and the material item dialog opened read only.
#pragma once

#include <QDialog>

#include <memory>

#include "core/Bien.h"
#include "definition/MemberInformation.h"

namespace Ui {
class TfrmInformation;
}

namespace quorvat {

class TfrmInformation : public QDialog {
  Q_OBJECT

 public:
  static constexpr int HelpContext = 1;

  // Describes the member whose number `model.QueriedElement` holds.
  explicit TfrmInformation(const Model& model, QWidget* parent = nullptr);
  ~TfrmInformation() override;

  const MemberInformation& Information() const { return info_; }
  Ui::TfrmInformation* ui() const { return ui_.get(); }

  // The detail buttons: the entry in its editor, read only, over a copy of its table.
  void SpeedButton1Click();  // section
  void SpeedButton3Click();  // material
  void reject() override { done(1); }

 private:
  void Fill();

  std::unique_ptr<Ui::TfrmInformation> ui_;
  const Model& model_;
  MemberInformation info_;
};

// What a double click on a member opens: the dialog for `model.QueriedElement`, shown modally.
void ShowMemberInformation(const Model& model, QWidget* parent);

}  // namespace quorvat
