// The four member-attribute dialogs.
#include "definition/ui/MemberAttributeDialogs.h"

#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_LocalAxesDialog.h"
#include "ui_OutputStationsDialog.h"
#include "ui_ReleaseDialog.h"
#include "ui_RigidZoneDialog.h"

namespace quorvat {

void MemberAttributeDialog::Prepare(QPushButton* ok, QPushButton* cancel, QPushButton* help,
                                    std::initializer_list<QLineEdit*> fields) {
  for (QPushButton* button : {cancel, help}) button->setAutoDefault(false);
  ok->setDefault(true);
  for (QLineEdit* field : fields) SelectAllOnClick::Install(field);
  connect(cancel, &QPushButton::clicked, this, [this] { done(2); });
}

void MemberAttributeDialog::Finish(const MemberAttributeOutcome& outcome) {
  if (outcome.Refused()) {
    ShowMessageBox(QString::fromStdString(outcome.Message));
    return;
  }
  done(1);
}

TfrmDKBThanh::TfrmDKBThanh(const Model& model, ModelEdit& edit, QWidget* parent)
    : MemberAttributeDialog(model, edit, parent), ui_(std::make_unique<Ui::TfrmDKBThanh>()) {
  ui_->setupUi(this);
  Prepare(ui_->BtnOK, ui_->BtnCancel, ui_->BtnHelp, {});
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmDKBThanh::BtnOKClick);
  ConnectDialogHelp(this, ui_->BtnHelp, SpecialMenuPage);
  PrepareForm(this);
}

TfrmDKBThanh::~TfrmDKBThanh() = default;

void TfrmDKBThanh::BtnOKClick() {
  const QCheckBox* const boxes[] = {ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3,
                                    ui_->CheckBox4, ui_->CheckBox5, ui_->CheckBox6};
  ReleaseTicks released{};
  for (std::size_t k = 0; k < released.size(); ++k) released[k] = boxes[k]->isChecked();
  Finish(AssignEndReleases(edit_, ReleaseCodeFromTicks(released), ui_->CheckBox7->isChecked(),
                           ui_->CheckBox8->isChecked()));
}

TfrmTrucDP::TfrmTrucDP(const Model& model, ModelEdit& edit, QWidget* parent)
    : MemberAttributeDialog(model, edit, parent), ui_(std::make_unique<Ui::TfrmTrucDP>()) {
  ui_->setupUi(this);
  Prepare(ui_->BtnOK, ui_->BtnCancel, ui_->BtnHelp, {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4});
  for (QRadioButton* radio : {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3})
    connect(radio, &QRadioButton::clicked, this, &TfrmTrucDP::RadioButtonClick);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmTrucDP::BtnOKClick);
  ConnectDialogHelp(this, ui_->BtnHelp, SpecialMenuPage);
  RadioButtonClick();
  PrepareForm(this);
}

TfrmTrucDP::~TfrmTrucDP() = default;

LocalAxisChoice TfrmTrucDP::Choice() const {
  if (ui_->RadioButton2->isChecked()) return LocalAxisChoice::ReferencePoint;
  if (ui_->RadioButton3->isChecked()) return LocalAxisChoice::ReverseAxis1;
  return LocalAxisChoice::BetaAngle;
}

void TfrmTrucDP::RadioButtonClick() {
  const std::array<bool, 4> enabled = LocalAxisFieldsEnabled(Choice());
  QLineEdit* const fields[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4};
  for (std::size_t k = 0; k < enabled.size(); ++k) {
    // A field out of use shows the button face, one in use the window colour.
    QPalette palette = fields[k]->palette();
    palette.setColor(QPalette::Base, palette.color(enabled[k] ? QPalette::Base : QPalette::Button));
    fields[k]->setPalette(enabled[k] ? QPalette() : palette);
    fields[k]->setEnabled(enabled[k]);
  }
}

void TfrmTrucDP::BtnOKClick() {
  switch (Choice()) {
    case LocalAxisChoice::BetaAngle: {
      double angle = 0.0;
      if (!ReadNonNegativeRealEdit(ui_->Edit1, angle)) return;
      Finish(AssignAxisAngle(edit_, angle));
      return;
    }
    case LocalAxisChoice::ReferencePoint: {
      TPoint3 point;
      if (!ReadRealEdit(ui_->Edit2, point.X) || !ReadRealEdit(ui_->Edit3, point.Y) || !ReadRealEdit(ui_->Edit4, point.Z))
        return;
      Finish(AssignAxisPoint(edit_, point));
      return;
    }
    case LocalAxisChoice::ReverseAxis1: Finish(ReverseAxis1(edit_)); return;
  }
}

TfrmLKCung::TfrmLKCung(const Model& model, ModelEdit& edit, QWidget* parent)
    : MemberAttributeDialog(model, edit, parent), ui_(std::make_unique<Ui::TfrmLKCung>()) {
  ui_->setupUi(this);
  Prepare(ui_->BtnOK, ui_->BtnCancel, ui_->BtnHelp, {ui_->Edit1, ui_->Edit2, ui_->Edit3});
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmLKCung::BtnOKClick);
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  PrepareForm(this);
}

TfrmLKCung::~TfrmLKCung() = default;

void TfrmLKCung::BtnOKClick() {
  double lengthI = 0.0;
  double lengthJ = 0.0;
  double factor = 0.0;
  if (!ReadNonNegativeRealEdit(ui_->Edit1, lengthI) || !ReadNonNegativeRealEdit(ui_->Edit2, lengthJ) ||
      !ReadFractionEdit(ui_->Edit3, factor))
    return;
  const MemberAttributeOutcome outcome = AssignRigidZones(edit_, lengthI, lengthJ, factor);
  Finish(outcome);
  if (outcome.Refused()) ui_->Edit1->setFocus(Qt::OtherFocusReason);
}

TfrmMCThanh::TfrmMCThanh(const Model& model, ModelEdit& edit, QWidget* parent)
    : MemberAttributeDialog(model, edit, parent), ui_(std::make_unique<Ui::TfrmMCThanh>()) {
  ui_->setupUi(this);
  Prepare(ui_->BtnOK, ui_->BtnCancel, ui_->BtnHelp, {ui_->Edit1});
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmMCThanh::BtnOKClick);
  ConnectDialogHelp(this, ui_->BtnHelp, SpecialMenuPage);
  PrepareForm(this);
}

TfrmMCThanh::~TfrmMCThanh() = default;

void TfrmMCThanh::BtnOKClick() {
  int stations = 0;
  if (!ReadNonNegativeIntEdit(ui_->Edit1, stations)) return;
  const MemberAttributeOutcome outcome = AssignOutputStations(edit_, stations);
  Finish(outcome);
  if (outcome.Refused()) {
    ui_->Edit1->setFocus(Qt::OtherFocusReason);
    ui_->Edit1->selectAll();
  }
}

}  // namespace quorvat
