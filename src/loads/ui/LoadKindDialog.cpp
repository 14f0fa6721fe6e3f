// The load-kind dialog over its working rows.
#include "loads/ui/LoadKindDialog.h"

#include <QFontDatabase>
#include <QKeyEvent>

#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/NumberEdit.h"
#include "loads/CombinationTexts.h"
#include "loads/ui/CombinationDialogKeys.h"
#include "loads/ui/SrssGroupDialog.h"
#include "shell/FileCommands.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_LoadKindDialog.h"

namespace quorvat {

TfrmSlTentai::TfrmSlTentai(const Model& model, ModelEdit& edit, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmSlTentai>()), editor_(model), model_(model), edit_(edit) {
  ui_->setupUi(this);
  ui_->lstht->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  NoDefaultButtons(this);

  connect(ui_->lstht, &QListWidget::itemClicked, this, [this] { lsthtClick(); });
  connect(ui_->cbTentai, &QComboBox::activated, this, [this] { cbTentaiChange(); });
  connect(ui_->btThaydoi, &QPushButton::clicked, this, &TfrmSlTentai::btthaydoiClick);
  connect(ui_->btXoa, &QPushButton::clicked, this, &TfrmSlTentai::btMacdinhClick);
  connect(ui_->btGX, &QPushButton::clicked, this, &TfrmSlTentai::btGXClick);
  connect(ui_->btDDX, &QPushButton::clicked, this, &TfrmSlTentai::btDDXClick);
  connect(ui_->btDongy, &QPushButton::clicked, this, &TfrmSlTentai::btDongyClick);
  connect(ui_->btHuybo, &QPushButton::clicked, this, &TfrmSlTentai::btHuyboClick);
  connect(ui_->BtnHelp, &QPushButton::clicked, this, [] { OpenDialogHelp(HelpContext); });

  PrepareForm(this);
  // The selector's entries follow the structure type; the texts are those of the language now.
  for (int kind : editor_.Entries()) ui_->cbTentai->addItem(UiText(CombinationText::KindEntry[kind]));
  Capnhatds();
  if (editor_.RowCount() > 0) {
    ui_->lstht->setCurrentRow(0);
    lsthtClick();
  }
}

TfrmSlTentai::~TfrmSlTentai() = default;

void TfrmSlTentai::keyPressEvent(QKeyEvent* event) {
  if (IsEnterOrEsc(event)) event->accept();
  else QWidget::keyPressEvent(event);
}

QLineEdit* TfrmSlTentai::Field(int i) const {
  QLineEdit* const fields[4] = {ui_->edhs1, ui_->edhs2, ui_->edhs3, ui_->edhs4};
  return fields[i];
}

void TfrmSlTentai::Capnhatds() {
  const int row = ui_->lstht->currentRow();
  ui_->lstht->clear();
  for (const std::string& line : editor_.ListLines()) ui_->lstht->addItem(QString::fromStdString(Tcvn3ToUtf8(line)));
  if (row >= 0 && row < ui_->lstht->count()) ui_->lstht->setCurrentRow(row);
}

int TfrmSlTentai::SelectedRow() const {
  if (ui_->lstht->selectedItems().isEmpty()) return 0;
  return ui_->lstht->currentRow() + 1;
}

void TfrmSlTentai::EnableFields(const FactorFieldFlags& enabled) {
  for (int i = 0; i < 4; ++i) ShowFieldEnabled(Field(i), enabled[static_cast<std::size_t>(i)]);
}

void TfrmSlTentai::lsthtClick() {
  const int row = SelectedRow();
  if (row == 0) return;
  const TLoadCaseFactors& factors = editor_.Row(row);
  // A kind the selector does not offer (left by a change of structure type) selects no entry.
  ui_->cbTentai->setCurrentIndex(editor_.EntryOfKind(factors.Kind));
  for (int i = 0; i < 4; ++i)
    Field(i)->setText(QString::fromStdString(FixedText(factors.Factors[static_cast<std::size_t>(i)], 2)));
  EnableFields(FactorsUsedBy(factors.Kind));
}

void TfrmSlTentai::cbTentaiChange() {
  const int entry = ui_->cbTentai->currentIndex();
  if (SelectedRow() == 0 || entry < 0) return;
  const int kind = editor_.Entries()[static_cast<std::size_t>(entry)];
  const auto defaults = DefaultFactorsOf(kind);
  if (!defaults) return;
  for (int i = 0; i < 4; ++i)
    Field(i)->setText(QString::fromStdString(FixedText((*defaults)[static_cast<std::size_t>(i)], 2)));
  EnableFields(FactorsUsedBy(kind));
}

void TfrmSlTentai::btthaydoiClick() {
  const int row = SelectedRow();
  if (row == 0) return;
  CombinationFactors factors{};
  for (int i = 0; i < 4; ++i)
    if (!ReadRealEdit(Field(i), factors[static_cast<std::size_t>(i)])) return;
  if (!editor_.Modify(row, ui_->cbTentai->currentIndex(), factors)) return;
  Capnhatds();
}

void TfrmSlTentai::btMacdinhClick() {
  editor_.Default();
  Capnhatds();
}

void TfrmSlTentai::btGXClick() {
  TfrmSlGioSRSS dialog(model_.SrssWindGroups, editor_.KindsHeld(IsWindKind), edit_, this);
  dialog.exec();
}

void TfrmSlTentai::btDDXClick() {
  TfrmSlDDSRSS dialog(model_.SrssQuakeGroups, editor_.KindsHeld(IsQuakeKind), edit_, this);
  dialog.exec();
}

}  // namespace quorvat
