// The member information dialog.
#include "definition/ui/MemberInformationDialog.h"

#include <QFontDatabase>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "definition/ui/MaterialItemDialog.h"
#include "definition/ui/SectionEditorDialog.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_MemberInformationDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
}  // namespace

TfrmInformation::TfrmInformation(const Model& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmInformation>()), model_(model) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, &TfrmInformation::SpeedButton1Click);
  connect(ui_->SpeedButton3, &QPushButton::clicked, this, &TfrmInformation::SpeedButton3Click);
  connect(ui_->SpeedButton2, &QPushButton::clicked, this, [this] { done(1); });
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  PrepareForm(this);
  Fill();
}

TfrmInformation::~TfrmInformation() = default;

void TfrmInformation::Fill() {
  info_ = DescribeMember(model_, model_.QueriedElement);
  setWindowTitle(QString::fromStdString(info_.Caption));
  ui_->Edit1->setText(QString::fromStdString(Tcvn3ToUtf8(info_.SectionName)));
  ui_->Edit2->setText(QString::fromStdString(Tcvn3ToUtf8(info_.MaterialName)));
  // A name that no entry bears has nothing to show.
  ui_->SpeedButton1->setEnabled(info_.SectionName.empty() || info_.SectionDetail());
  ui_->SpeedButton3->setEnabled(info_.MaterialName.empty() || info_.MaterialDetail());
  ui_->LabelNodeI->setText(QString::fromStdString(info_.StartJoint));
  ui_->LabelNodeJ->setText(QString::fromStdString(info_.EndJoint));
  // The numbers are padded to fixed widths, which line up only in a fixed-pitch font.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  QLabel* values[] = {ui_->LabelXI, ui_->LabelYI, ui_->LabelZI, ui_->LabelXJ, ui_->LabelYJ, ui_->LabelZJ};
  for (std::size_t k = 0; k < 3; ++k) {
    values[k]->setText(QString::fromStdString(info_.StartCoordinates[k]));
    values[k + 3]->setText(QString::fromStdString(info_.EndCoordinates[k]));
  }
  ui_->LabelLength->setText(QString::fromStdString(info_.Length));
  for (QLabel* label : values) label->setFont(fixed);
  ui_->LabelLength->setFont(fixed);
}

void TfrmInformation::SpeedButton1Click() {
  if (!info_.SectionDetail()) return;
  // The editor works on a copy of the table; with OK disabled nothing would reach the model anyway.
  PropertyTableCopy copy = CopyPropertyTable(model_, PropertyTable::Sections);
  std::unique_ptr<TfrmDnTD1> editor = CreateSectionEditor(model_, copy, false, info_.SectionIndex, this);
  editor->MakeReadOnly();
  editor->exec();
}

void TfrmInformation::SpeedButton3Click() {
  if (!info_.MaterialDetail()) return;
  PropertyTableCopy copy = CopyPropertyTable(model_, PropertyTable::Materials);
  TfrmDnVL1 editor(model_, copy, false, info_.MaterialIndex, this);
  editor.MakeReadOnly();
  editor.exec();
}

void ShowMemberInformation(const Model& model, QWidget* parent) {
  TfrmInformation dialog(model, parent);
  dialog.exec();
}

}  // namespace quorvat
