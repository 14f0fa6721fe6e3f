// The architectural axes dialog.
#include "detailing/ui/ArchAxesDialog.h"

#include <QFontDatabase>
#include <QSignalBlocker>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/SelectAllOnClick.h"
#include "definition/ui/DesignRefusalBox.h"
#include "definition/ui/NameFieldEditing.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_ArchAxesDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
constexpr int kHelpContext = 86;
}  // namespace

TfrmTrucKT::TfrmTrucKT(const Model& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmTrucKT>()), axes_(model.ArchAxes), logic_(axes_) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  auto* u = ui_.get();
  // The list lines are aligned in columns of characters.
  u->ListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  for (QLineEdit* edit : {u->Edit1, u->Edit2, u->Edit3}) SelectAllOnClick::Install(edit);
  KeepNameFieldUpperCase(u->Edit2);
  connect(u->BitBtThem, &QPushButton::clicked, this, &TfrmTrucKT::BitBtThemClick);
  connect(u->BitBtChen, &QPushButton::clicked, this, &TfrmTrucKT::BitBtChenClick);
  connect(u->BitBtXoa, &QPushButton::clicked, this, &TfrmTrucKT::BitBtXoaClick);
  connect(u->ListBox, &QListWidget::currentRowChanged, this, &TfrmTrucKT::ListBoxClick);
  // OK ends the dialog with 1 and Cancel with 2.
  connect(u->BtnOK, &QPushButton::clicked, this, [this] { done(1); });
  connect(u->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, u->BtnHelp, kHelpContext);
  PrepareForm(this);
  // The list starts with no row selected, so the member field set next is not overwritten by a
  // row's fields.
  ShowList(-1);
  u->Edit1->setText(QString::fromStdString(FirstSelectedMemberText(model)));
}

TfrmTrucKT::~TfrmTrucKT() = default;

void TfrmTrucKT::ShowList(int row) {
  // Blocking signals keeps clear() and setCurrentRow() from firing ListBoxClick, which would
  // refill the edits from a row while the list is being rebuilt.
  const QSignalBlocker blocker(ui_->ListBox);
  ui_->ListBox->clear();
  for (const std::string& line : logic_.Lines()) ui_->ListBox->addItem(QString::fromStdString(Tcvn3ToUtf8(line)));
  // A row past the end, such as -1 after the last line is erased, leaves no row selected.
  ui_->ListBox->setCurrentRow(row < ui_->ListBox->count() ? row : -1);
}

ArchAxisFields TfrmTrucKT::Fields() const {
  ArchAxisFields fields;
  fields.MemberText = ui_->Edit1->text().toStdString();
  // The label is converted lossily here; Add and Modify replace it with the label ReadNameField
  // accepted.
  fields.Label = Utf8ToTcvn3Lossy(ui_->Edit2->text().toStdString());
  fields.Offset = ui_->Edit3->text().toStdString();
  return fields;
}

void TfrmTrucKT::ListBoxClick() {
  const int row = ui_->ListBox->currentRow();
  if (row < 0) return;
  const ArchAxisFields fields = logic_.FieldsOf(row);
  ui_->Edit1->setText(QString::fromStdString(fields.MemberText));
  ui_->Edit2->setText(QString::fromStdString(Tcvn3ToUtf8(fields.Label)));
  ui_->Edit3->setText(QString::fromStdString(fields.Offset));
}

void TfrmTrucKT::ShowRefusal(const ArchAxisRefusal& refusal) {
  // A refusal of the label or offset points at its own edit; every other field's refusal points at
  // the member edit.
  QLineEdit* field = refusal.Field == AxisLabelField    ? ui_->Edit2
                     : refusal.Field == AxisOffsetField ? ui_->Edit3
                                                        : ui_->Edit1;
  ShowDesignRefusal(DesignRefusal{refusal.Field, refusal.Why, refusal.Message}, field);
}

void TfrmTrucKT::BitBtThemClick() {
  // A label that TCVN3 cannot hold is refused where it was typed.
  std::string label;
  if (!ReadNameField(ui_->Edit2, label)) return;
  ArchAxisFields fields = Fields();
  fields.Label = label;
  if (const auto refusal = logic_.Add(fields)) {
    ShowRefusal(*refusal);
    return;
  }
  // After a successful add, the new line is the last one and is selected.
  ShowList(static_cast<int>(logic_.Lines().size()) - 1);
}

void TfrmTrucKT::BitBtChenClick() {
  const int row = ui_->ListBox->currentRow();
  if (row < 0) return;
  std::string label;
  if (!ReadNameField(ui_->Edit2, label)) return;
  ArchAxisFields fields = Fields();
  fields.Label = label;
  if (const auto refusal = logic_.Modify(row, fields)) {
    ShowRefusal(*refusal);
    return;
  }
  ShowList(row);
}

void TfrmTrucKT::BitBtXoaClick() {
  const int row = ui_->ListBox->currentRow();
  if (row < 0) return;
  logic_.Erase(row);
  const int count = static_cast<int>(logic_.Lines().size());
  // After an erase, the same row stays selected if a line still stands there, otherwise the new
  // last line; an emptied list selects nothing.
  ShowList(row < count ? row : count - 1);
}

}  // namespace quorvat
