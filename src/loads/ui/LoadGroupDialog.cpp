// The load-group dialog over its working copy.
#include "loads/ui/LoadGroupDialog.h"

#include <QFontDatabase>
#include <QKeyEvent>

#include "core/DxfWriter.h"
#include "core/Numbers.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "loads/CombinationTexts.h"
#include "loads/ui/CombinationDialogKeys.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_LoadGroupDialog.h"

namespace quorvat {

TfrmSlNhomtai::TfrmSlNhomtai(const Model& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmSlNhomtai>()), editor_(model) {
  ui_->setupUi(this);
  lists_ = {ui_->lstinhtai, ui_->lshoattaiDL, ui_->lshoattaiXK, ui_->lshoattaiDT, ui_->lshoattaiDB};
  puts_ = {ui_->btNhapTinhtai1, ui_->SpeedButton1, ui_->SpeedButton5, ui_->SpeedButton3, ui_->BtNhaphoattaiDB};
  takes_ = {ui_->BtXoaTinhtai1, ui_->SpeedButton2, ui_->SpeedButton6, ui_->SpeedButton4, ui_->BtXoahoattaiDB};
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (QListWidget* list : lists_) list->setFont(fixed);
  ui_->lsthtct->setFont(fixed);
  NoDefaultButtons(this);

  for (int group = 1; group <= 5; ++group) {
    const auto index = static_cast<std::size_t>(group - 1);
    connect(puts_[index], &QPushButton::clicked, this, [this, group] { PutClick(group); });
    connect(takes_[index], &QPushButton::clicked, this, [this, group] { TakeClick(group); });
    if (group < SpecialLiveGroup)
      connect(lists_[index], &QListWidget::itemClicked, this, [this, group] { EntryClick(group); });
  }
  connect(ui_->chTHDB, &QCheckBox::clicked, this, [this] { chTHDBClick(); });
  connect(ui_->BtThem, &QPushButton::clicked, this, &TfrmSlNhomtai::btThemClick);
  connect(ui_->btThaydoi, &QPushButton::clicked, this, &TfrmSlNhomtai::btThaydoiClick);
  connect(ui_->btXoa, &QPushButton::clicked, this, &TfrmSlNhomtai::BtXoaClick);
  connect(ui_->lsDSNTXK, &QListWidget::itemClicked, this, [this] { lsDSNTXKClick(); });
  connect(ui_->btDongy, &QPushButton::clicked, this, &TfrmSlNhomtai::BtDongyClick);
  connect(ui_->btHuybo, &QPushButton::clicked, this, &TfrmSlNhomtai::btHuyboClick);
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);

  PrepareForm(this);
  for (int c = 1; c <= editor_.CaseCount(); ++c) ui_->lsthtct->addItem(QString::fromStdString(IntegerField(c, 3)));
  // Showing the stored switch empties no group.
  ui_->chTHDB->setChecked(editor_.Special());
  ShowSpecial();
  RebuildGroups();
  RebuildSets();
}

TfrmSlNhomtai::~TfrmSlNhomtai() = default;

void TfrmSlNhomtai::keyPressEvent(QKeyEvent* event) {
  if (IsEnterOrEsc(event)) event->accept();
  else QWidget::keyPressEvent(event);
}

QLineEdit* TfrmSlNhomtai::Field(int i) const {
  QLineEdit* const fields[4] = {ui_->edhs1, ui_->edhs2, ui_->edhs3, ui_->edhs4};
  return fields[i];
}

void TfrmSlNhomtai::ShowSpecial() {
  const bool on = editor_.Special();
  ShowFieldEnabled(ui_->edhs3, on);
  ShowFieldEnabled(ui_->edhs4, on);
  puts_[SpecialLiveGroup - 1]->setEnabled(on);
  takes_[SpecialLiveGroup - 1]->setEnabled(on);
}

void TfrmSlNhomtai::RebuildGroup(int group) {
  QListWidget* list = List(group);
  list->clear();
  if (group == SpecialLiveGroup && !editor_.Special()) return;
  for (const std::string& line : editor_.GroupLines(group)) list->addItem(QString::fromStdString(line));
}

void TfrmSlNhomtai::RebuildGroups() {
  for (int group = 1; group <= 5; ++group) RebuildGroup(group);
}

void TfrmSlNhomtai::RebuildSets() {
  ui_->lsDSNTXK->clear();
  for (const std::string& line : editor_.SetLines()) ui_->lsDSNTXK->addItem(QString::fromStdString(line));
}

void TfrmSlNhomtai::PutClick(int group) {
  if (ui_->lsthtct->selectedItems().isEmpty()) return;
  const int loadCase = ui_->lsthtct->currentRow() + 1;
  const GroupPlace place = editor_.PlaceOf(loadCase);
  if (place.Group != 0 && place.Group != group) return;
  const FactorFieldFlags read = editor_.FieldsReadFor(group);
  CombinationFactors factors{};
  for (int i = 0; i < 4; ++i)
    if (read[static_cast<std::size_t>(i)] && !ReadRealEdit(Field(i), factors[static_cast<std::size_t>(i)])) return;
  const int position = editor_.Put(group, loadCase, factors);
  if (position == 0) return;
  RebuildGroup(group);
  List(group)->setCurrentRow(position - 1);
}

void TfrmSlNhomtai::TakeClick(int group) {
  QListWidget* list = List(group);
  const int selected = list->selectedItems().isEmpty() ? 0 : list->currentRow() + 1;
  const int next = editor_.Take(group, selected);
  if (next < 0) return;
  RebuildGroup(group);
  list->setCurrentRow(next - 1);
}

void TfrmSlNhomtai::EntryClick(int group) {
  QListWidget* list = List(group);
  if (list->selectedItems().isEmpty()) return;
  const TLoadGroupEntry& entry = editor_.Groups().Group(group)[list->currentRow() + 1];
  ui_->edhs1->setText(QString::fromStdString(FixedText(entry.Factors[0], 2)));
  ui_->edhs2->setText(QString::fromStdString(FixedText(entry.Factors[1], 2)));
}

void TfrmSlNhomtai::chTHDBClick() {
  editor_.SetSpecial(ui_->chTHDB->isChecked());
  ShowSpecial();
  RebuildGroups();
}

bool TfrmSlNhomtai::SetTextRefused(const std::string& text) {
  const std::string refusal = editor_.SetRefusal(text);
  if (refusal.empty()) return false;
  ShowMessageBox(QString::fromStdString(refusal));
  ui_->edDsntXK->setFocus(Qt::OtherFocusReason);
  ui_->edDsntXK->selectAll();
  return true;
}

void TfrmSlNhomtai::btThemClick() {
  const std::string text = ui_->edDsntXK->text().toStdString();
  if (SetTextRefused(text)) return;
  if (editor_.AddSet(text)) RebuildSets();
}

void TfrmSlNhomtai::btThaydoiClick() {
  if (ui_->lsDSNTXK->selectedItems().isEmpty()) {
    ShowMessageBox(UiText(CombinationText::GroupSetNotChosen));
    return;
  }
  const int selected = ui_->lsDSNTXK->currentRow() + 1;
  const std::string text = ui_->edDsntXK->text().toStdString();
  if (SetTextRefused(text) || !editor_.ModifySet(selected, text)) return;
  RebuildSets();
  ui_->lsDSNTXK->setCurrentRow(selected - 1);
}

void TfrmSlNhomtai::BtXoaClick() {
  if (ui_->lsDSNTXK->selectedItems().isEmpty()) return;
  const int selected = ui_->lsDSNTXK->currentRow() + 1;
  if (!editor_.EraseSet(selected)) return;
  RebuildSets();
  ui_->lsDSNTXK->setCurrentRow(selected <= ui_->lsDSNTXK->count() ? selected - 1 : -1);
}

void TfrmSlNhomtai::lsDSNTXKClick() {
  if (!ui_->lsDSNTXK->selectedItems().isEmpty()) ui_->edDsntXK->setText(ui_->lsDSNTXK->currentItem()->text());
}

}  // namespace quorvat
