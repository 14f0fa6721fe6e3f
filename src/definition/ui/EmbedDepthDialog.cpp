// The embedment dialog: the model's one embedment depth.
#include "definition/ui/EmbedDepthDialog.h"

#include "core/ui/FormTranslation.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_EmbedDepthDialog.h"

namespace quorvat {

TfrmCSngam::TfrmCSngam(const Model& model, ModelEdit& edit, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmCSngam>()), edit_(edit) {
  ui_->setupUi(this);
  ui_->Edit1->setText(QString::fromStdString(EmbedDepthText(model)));
  SelectAllOnClick::Install(ui_->Edit1);
  for (QPushButton* button : {ui_->BtnCancel, ui_->BtnHelp}) button->setAutoDefault(false);
  ui_->BtnOK->setDefault(true);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmCSngam::BtnOKClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, GeometryMenuPage);
  PrepareForm(this);
}

TfrmCSngam::~TfrmCSngam() = default;

void TfrmCSngam::BtnOKClick() {
  double depth = 0.0;
  // A refused field keeps the dialog open and the depth as it was.
  if (!ReadNonNegativeRealEdit(ui_->Edit1, depth)) return;
  SetEmbedDepth(edit_, depth);
  done(1);
}

}  // namespace quorvat
