// The relative end-point dialog.
#include "view/ui/RelativeEndDialog.h"

#include "core/ui/FormTranslation.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_RelativeEndDialog.h"

namespace quorvat {

// A dialog that reads a member's end point as three offsets from its start. Edit1, Edit2 and Edit3
// select all their text on a click. Enter presses OK, because only OK is the default button. OK
// ends the dialog with result 1 once every field has been read into DeltaX, DeltaY and DeltaZ.
// Cancel and reject end it with result 2.
TfrmNhapPT::TfrmNhapPT(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfrmNhapPT>()) {
  ui_->setupUi(this);
  for (QLineEdit* edit : {ui_->Edit1, ui_->Edit2, ui_->Edit3}) SelectAllOnClick::Install(edit);
  for (QPushButton* button : {ui_->BtnCancel, ui_->BtnHelp}) button->setAutoDefault(false);
  ui_->BtnOK->setDefault(true);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmNhapPT::BtnOKClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  PrepareForm(this);
}

TfrmNhapPT::~TfrmNhapPT() = default;

// The || chain stops at the first field refused, so the fields after it are not read on that
// click.
void TfrmNhapPT::BtnOKClick() {
  // The first field refused keeps the dialog open with its message.
  if (!ReadRealEdit(ui_->Edit1, DeltaX) || !ReadRealEdit(ui_->Edit2, DeltaY) || !ReadRealEdit(ui_->Edit3, DeltaZ)) return;
  done(1);
}

}  // namespace quorvat
