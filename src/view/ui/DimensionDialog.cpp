// The dimension dialog.
#include "view/ui/DimensionDialog.h"

#include "core/ui/FormTranslation.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_DimensionDialog.h"

namespace quorvat {

TfrmDim::TfrmDim(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfrmDim>()) {
  ui_->setupUi(this);
  // The measuring choice starts on, so OK with no change starts the dimension mode.
  ui_->RadioButton1->setChecked(true);
  // Only OK takes the Enter key; Cancel and Help never become the default.
  for (QPushButton* button : {ui_->BtnCancel, ui_->BtnHelp}) button->setAutoDefault(false);
  ui_->BtnOK->setDefault(true);
  // OK closes with 1 and Cancel with 2, and callers act only on 1.
  connect(ui_->BtnOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  PrepareForm(this);
}

TfrmDim::~TfrmDim() = default;

bool TfrmDim::MeasureChosen() const { return ui_->RadioButton1->isChecked(); }

}  // namespace quorvat
