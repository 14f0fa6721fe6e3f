// The member-assignment dialog.
#include "detailing/ui/AssignMemberDialog.h"

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/SelectAllOnClick.h"
#include "definition/ui/NameFieldEditing.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_AssignMemberDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
constexpr int kHelpContext = 97;
}  // namespace

TfrmGanCK::TfrmGanCK(const Model& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmGanCK>()), model_(model) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  SelectAllOnClick::Install(ui_->Edit1);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, &TfrmGanCK::SpeedButton1Click);
  connect(ui_->SpeedButton2, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, kHelpContext);
  PrepareForm(this);
}

TfrmGanCK::~TfrmGanCK() = default;

void TfrmGanCK::showEvent(QShowEvent* event) {
  // The type list is refilled, its first entry chosen, each time the dialog is shown.
  ui_->ListBox->clear();
  for (const TCKien& type : model_.MemberTypes) ui_->ListBox->addItem(QString::fromStdString(Tcvn3ToUtf8(type.Name)));
  ui_->ListBox->setCurrentRow(ui_->ListBox->count() > 0 ? 0 : -1);
  QDialog::showEvent(event);
}

void TfrmGanCK::SpeedButton1Click() {
  std::string name;
  if (!ReadNameField(ui_->Edit1, name)) return;
  const int row = ui_->ListBox->currentRow();
  if (row < 0) return;  // the command opens the dialog only while a type exists
  std::string refusal;
  assignment_ = PlanDetailingAssignment(model_, name, model_.MemberTypes[row + 1].Name, refusal);
  if (!assignment_) {
    ShowMessageBox(QString::fromStdString(refusal));
    if (name.empty()) ui_->Edit1->setFocus(Qt::OtherFocusReason);
    return;
  }
  // More than one member of the one name: said, with why, before they are made.
  if (!assignment_->notice.empty()) ShowMessageBox(QString::fromStdString(assignment_->notice));
  done(1);
}

}  // namespace quorvat
