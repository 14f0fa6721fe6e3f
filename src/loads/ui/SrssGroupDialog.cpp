// The twin SRSS-group dialogs over their working groups.
#include "loads/ui/SrssGroupDialog.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "core/Language.h"
#include "loads/ui/CombinationDialogKeys.h"
#include "shell/ModelEdit.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_SrssQuakeDialog.h"
#include "ui_SrssWindDialog.h"
#include "loads/LoadTexts.h"

namespace quorvat {

namespace {

// The form of the family is built before the editor exists, so that the editor's showing
// happens on a complete dialog.
bool BuildForm(QDialog* dialog, bool quake) {
  if (quake) Ui::TfrmSlDDSRSS().setupUi(dialog);
  else Ui::TfrmSlGioSRSS().setupUi(dialog);
  return quake;
}

template <typename T>
T* Control(QObject* form, const char* name) {
  T* control = form->findChild<T*>(QLatin1String(name));
  Q_ASSERT(control != nullptr);
  return control;
}

}  // namespace

SrssGroupDialog::SrssGroupDialog(QWidget* parent, bool quake, SrssDialogMemory& memory, const TSrssGroups& stored,
                                 std::vector<int> offered, ModelEdit& edit)
    : QDialog(parent), quake_(BuildForm(this, quake)), editor_(memory, stored, std::move(offered)), edit_(edit) {
  number_ = Control<QLineEdit>(this, "edttth");
  factor_ = Control<QLineEdit>(this, "edhsth");
  codes_ = Control<QLineEdit>(this, "eddstht");
  offered_ = Control<QListWidget>(this, quake ? "lsthtdd" : "lsthtg");
  groups_ = Control<QListWidget>(this, "lsTomTat");
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  offered_->setFont(fixed);
  groups_->setFont(fixed);
  NoDefaultButtons(this);
  codes_->installEventFilter(this);

  const auto button = [this](const char* name, void (SrssGroupDialog::*handler)()) {
    connect(Control<QPushButton>(this, name), &QPushButton::clicked, this, handler);
  };
  button("btThemtht", &SrssGroupDialog::btThemthtClick);
  button("btXoatht", &SrssGroupDialog::btXoathtClick);
  button("BtThem", &SrssGroupDialog::BtThemClick);
  button("btThaydoi", &SrssGroupDialog::btThaydoiClick);
  button("btXoa", &SrssGroupDialog::btXoaClick);
  button("btDongy", &SrssGroupDialog::btDongyClick);
  button("btHuybo", &SrssGroupDialog::btHuyboClick);
  ConnectDialogHelp(this, Control<QPushButton>(this, "BtnHelp"), HelpContext);
  connect(groups_, &QListWidget::itemClicked, this, [this] { lsTomTatClick(); });

  PrepareForm(this);
  for (int code : editor_.Offered()) offered_->addItem(QString::number(code));
  CapnhatDS();
}

void SrssGroupDialog::keyPressEvent(QKeyEvent* event) {
  if (IsEnterOrEsc(event)) event->accept();
  else QWidget::keyPressEvent(event);
}

bool SrssGroupDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == codes_ && event->type() == QEvent::MouseButtonDblClick) {
    eddsthtDblClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void SrssGroupDialog::CapnhatDS() {
  groups_->clear();
  for (const std::string& line : editor_.GroupLines()) groups_->addItem(QString::fromStdString(line));
}

void SrssGroupDialog::CapnhatST() {
  codes_->setText(QString::fromStdString(editor_.ComposingCodes()));
  factor_->setText(QString::fromStdString(editor_.ComposingFactor()));
}

bool SrssGroupDialog::ReadNumber(int& number) {
  int read = 0;
  if (!ReadNonNegativeIntEdit(number_, read)) return false;
  number = read;
  return true;
}

int SrssGroupDialog::SelectedCode() const {
  if (offered_->selectedItems().isEmpty()) return 0;
  return offered_->currentItem()->text().toInt();
}

void SrssGroupDialog::btThemthtClick() {
  if (const int code = SelectedCode(); code != 0) {
    editor_.AddCode(code);
    CapnhatST();
  }
}

void SrssGroupDialog::btXoathtClick() {
  if (const int code = SelectedCode(); code != 0) {
    editor_.RemoveCode(code);
    CapnhatST();
  }
}

void SrssGroupDialog::eddsthtDblClick() {
  editor_.ClearCodes();
  CapnhatST();
}

void SrssGroupDialog::BtThemClick() {
  int number = 0;
  if (!ReadNumber(number) || !editor_.AddNumberFits(number)) return;
  double factor = 0.0;
  if (!ReadRealEdit(factor_, factor)) return;
  switch (editor_.Add(number, factor)) {
    case SrssAddOutcome::Nothing:
      return;
    case SrssAddOutcome::TableFull:
      ShowMessageBox(QString::fromStdString(FormatText(TextId::SrssGroupsFull, {std::to_string(MaxSrssGroups)})));
      return;
    case SrssAddOutcome::Added:
      break;
  }
  CapnhatDS();
  number_->setText(QString::number(number + 1));
  number_->setFocus(Qt::OtherFocusReason);
  CapnhatST();
}

void SrssGroupDialog::btThaydoiClick() {
  int number = 0;
  if (!ReadNumber(number) || !editor_.GroupNumberFits(number) || editor_.Composing().Codes.Empty()) return;
  double factor = 0.0;
  if (!ReadRealEdit(factor_, factor)) return;
  if (editor_.Modify(number, factor)) CapnhatDS();
}

void SrssGroupDialog::btXoaClick() {
  int number = 0;
  if (ReadNumber(number) && editor_.Erase(number)) CapnhatDS();
}

void SrssGroupDialog::lsTomTatClick() {
  if (groups_->selectedItems().isEmpty()) return;
  const int group = groups_->currentRow() + 1;
  number_->setText(QString::number(group));
  editor_.Load(group);
  CapnhatST();
}

void SrssGroupDialog::btDongyClick() {
  // The groups live in memory only: no file carries them, so keeping them marks nothing modified.
  const bool quake = quake_;
  edit_.ApplyAlways(ChangeDisplay, [this, quake](Model& model) {
    editor_.Commit(quake ? model.SrssQuakeGroups : model.SrssWindGroups);
  });
  done(1);
}

TfrmSlGioSRSS::TfrmSlGioSRSS(const TSrssGroups& stored, std::vector<int> windKinds, ModelEdit& edit, QWidget* parent)
    : SrssGroupDialog(parent, false, Memory(), stored, std::move(windKinds), edit) {}

SrssDialogMemory& TfrmSlGioSRSS::Memory() {
  static SrssDialogMemory memory;
  return memory;
}

TfrmSlDDSRSS::TfrmSlDDSRSS(const TSrssGroups& stored, std::vector<int> quakeKinds, ModelEdit& edit, QWidget* parent)
    : SrssGroupDialog(parent, true, Memory(), stored, std::move(quakeKinds), edit) {}

SrssDialogMemory& TfrmSlDDSRSS::Memory() {
  static SrssDialogMemory memory;
  return memory;
}

}  // namespace quorvat
