// The load-kind dialog over its working rows.
#include "loads/ui/LoadKindDialog.h"

#include <QFontDatabase>
#include <QKeyEvent>

#include <algorithm>

#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/NumberEdit.h"
#include "loads/CombinationTexts.h"
#include "loads/ui/ColumnList.h"
#include "loads/ui/CombinationDialogKeys.h"
#include "loads/ui/SrssGroupDialog.h"
#include "shell/FileCommands.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_LoadKindDialog.h"

namespace quorvat {

namespace {

// The values a row shows, one per column: what its row line holds, split by column.
QStringList RowFields(int row, const TLoadCaseFactors& factors) {
  QStringList fields;
  for (const std::string& field : LoadKindRowFields(row, factors)) fields << QString::fromStdString(Tcvn3ToUtf8(field));
  return fields;
}

}  // namespace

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
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);

  PrepareForm(this);
  columns_ = std::make_unique<ColumnList>(
      ui_->lstht, ui_->HeadLayout,
      std::vector<QLabel*>{ui_->Label17, ui_->Label18, ui_->Label1, ui_->Label5, ui_->Label4, ui_->Label3},
      std::vector<int>(LoadKindColumnChars.begin(), LoadKindColumnChars.end()), 430);
  // The selector's entries follow the structure type; the texts are those of the language now.
  for (int kind : editor_.Entries()) ui_->cbTentai->addItem(UiText(CombinationText::KindEntry[kind]));
  Capnhatds();
  if (editor_.RowCount() > 0) {
    ui_->lstht->setCurrentRow(0);
    lsthtClick();
  }
}

TfrmSlTentai::~TfrmSlTentai() = default;

const std::vector<std::pair<int, int>>& TfrmSlTentai::Columns() const { return columns_->Columns(); }

void TfrmSlTentai::keyPressEvent(QKeyEvent* event) {
  if (IsEnterOrEsc(event)) event->accept();
  else QWidget::keyPressEvent(event);
}

void TfrmSlTentai::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Not before the constructor has placed them once (the widgets may not exist yet).
  if (columns_ && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)) columns_->Place();
}

QLineEdit* TfrmSlTentai::Field(int i) const {
  QLineEdit* const fields[4] = {ui_->edhs1, ui_->edhs2, ui_->edhs3, ui_->edhs4};
  return fields[i];
}

void TfrmSlTentai::Capnhatds() {
  const int row = ui_->lstht->currentRow();
  ui_->lstht->clear();
  const std::vector<std::string> lines = editor_.ListLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    ColumnList::AddRow(ui_->lstht, QString::fromStdString(Tcvn3ToUtf8(lines[i])), RowFields(number, editor_.Row(number)));
  }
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
