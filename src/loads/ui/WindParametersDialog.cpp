// The wind-parameters dialog.
#include "loads/ui/WindParametersDialog.h"

#include "core/Reporter.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "loads/WindParameters.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_WindParametersDialog.h"

namespace quorvat {

TfrmDNGio::TfrmDNGio(const Model& model, ModelEdit& edit, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmDNGio>()), edit_(edit) {
  ui_->setupUi(this);
  const WindParameterChoice choice = OpenWindParameters(model);
  ui_->ComboBox1->setCurrentIndex(choice.Zone);
  ui_->ComboBox2->setCurrentIndex(choice.SubZone);
  ui_->ComboBox3->setCurrentIndex(choice.Terrain);
  ui_->Edit1->setText(QString::fromStdString(choice.FactorText));
  SelectAllOnClick::Install(ui_->Edit1);
  for (QPushButton* button : {ui_->BtnCancel, ui_->BtnHelp}) button->setAutoDefault(false);
  ui_->BtnOK->setDefault(true);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmDNGio::BtnOKClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, LoadMenuPage);
  PrepareForm(this);
}

TfrmDNGio::~TfrmDNGio() = default;

void TfrmDNGio::BtnOKClick() {
  WindParameterChoice choice;
  choice.Zone = ui_->ComboBox1->currentIndex();
  choice.SubZone = ui_->ComboBox2->currentIndex();
  choice.Terrain = ui_->ComboBox3->currentIndex();
  if (!WindChoiceComplete(choice)) {
    ShowMessageBox(QString::fromUtf8(EmptyFieldText));
    for (QComboBox* list : {ui_->ComboBox1, ui_->ComboBox2, ui_->ComboBox3}) {
      if (list->currentIndex() < 0) {
        list->setFocus();
        break;
      }
    }
    return;
  }
  double factor = 0.0;
  if (!ReadRealEdit(ui_->Edit1, factor)) return;
  ApplyWindParameters(edit_, choice, factor);
  done(1);
}

}  // namespace quorvat
