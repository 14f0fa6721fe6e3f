// The display dialog.
#include "view/ui/DisplayDialog.h"

#include <QCheckBox>

#include "core/ui/FormTranslation.h"
#include "shell/DisplayDialogLogic.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_DisplayDialog.h"

namespace quorvat {

namespace {
// The box of column sections has no place in the dialog any more.
constexpr std::size_t ColumnSectionsBox = 12;
}  // namespace

TfrmThamSo::TfrmThamSo(const Model& model, ModelEdit& edit, QWidget* parent)
    : QDialog(parent), edit_(edit), ui_(std::make_unique<Ui::TfrmThamSo>()) {
  ui_->setupUi(this);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmThamSo::BtnOKClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  PrepareForm(this);
  const DisplaySwitches switches = ReadDisplaySwitches(model);
  // Switch i is shown by the box named CheckBox(i+1), so switch 0 fills CheckBox1.
  for (std::size_t i = 0; i < DisplaySwitchCount; ++i) {
    auto* box = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i + 1));
    box->setChecked(switches[i]);
  }
  // The column-sections box, CheckBox13, is hidden from the user.
  findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(ColumnSectionsBox + 1))->hide();
}

TfrmThamSo::~TfrmThamSo() = default;

void TfrmThamSo::BtnOKClick() {
  // The switches start all false and every one is then read back from its box.
  DisplaySwitches switches{};
  for (std::size_t i = 0; i < DisplaySwitchCount; ++i) {
    switches[i] = findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(i + 1))->isChecked();
  }
  // All the switches are written in a single edit, so they count as one change of the display.
  edit_.ApplyAlways(ChangeDisplay, [&switches](Model& model) { WriteDisplaySwitches(model, switches); });
  // The dialog closes with 1 only after the switches are written; Cancel closes with 2 and writes
  // nothing.
  done(1);
}

}  // namespace quorvat
