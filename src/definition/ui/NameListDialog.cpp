// The list form shared by the design settings and the detailing member types.
#include "definition/ui/NameListDialog.h"

#include <QSignalBlocker>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_NameListDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
}  // namespace

TfrmNameList::TfrmNameList(std::unique_ptr<NameListPolicy> policy, Opener opener, int labelTextId, int helpContext,
                           QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfrmNameList>()),
      policy_(std::move(policy)),
      logic_(*policy_),
      opener_(std::move(opener)) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  ui_->Label1->setText(QStringLiteral("#%1:%2").arg(labelTextId).arg(UiText(labelTextId)));
  connect(ui_->BtnThem, &QPushButton::clicked, this, &TfrmNameList::BtnThemClick);
  connect(ui_->BtnXem, &QPushButton::clicked, this, &TfrmNameList::BtnXemClick);
  connect(ui_->BtnXoa, &QPushButton::clicked, this, &TfrmNameList::BtnXoaClick);
  connect(ui_->ListBox, &QListWidget::itemDoubleClicked, this, &TfrmNameList::BtnXemClick);
  connect(ui_->ListBox, &QListWidget::currentRowChanged, this, &TfrmNameList::ListBoxClick);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, [this] { done(1); });
  connect(ui_->SpeedButton2, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, helpContext);
  PrepareForm(this);
}

TfrmNameList::~TfrmNameList() = default;

void TfrmNameList::showEvent(QShowEvent* event) {
  // Activation once per showing: an entry dialog closing over the list must not move the
  // highlight that Add and Modify have just set.
  if (!activated_) {
    activated_ = true;
    logic_.Activate();
    ShowList();
    ui_->ListBox->setFocus(Qt::OtherFocusReason);
  }
  QDialog::showEvent(event);
}

void TfrmNameList::ShowList() {
  const QSignalBlocker blocker(ui_->ListBox);
  ui_->ListBox->clear();
  for (const std::string& name : logic_.Names()) ui_->ListBox->addItem(QString::fromStdString(Tcvn3ToUtf8(name)));
  ui_->ListBox->setCurrentRow(logic_.Highlighted());
  ui_->BtnXoa->setEnabled(logic_.EraseEnabled());
}

void TfrmNameList::ListBoxClick() {
  logic_.Click(ui_->ListBox->currentRow());
  ui_->BtnXoa->setEnabled(logic_.EraseEnabled());
}

void TfrmNameList::BtnThemClick() {
  std::string refusal;
  switch (logic_.BeginAdd(refusal)) {
    case NameListLogic::Step::Refused:
      ShowMessageBox(QString::fromStdString(refusal));
      return;
    case NameListLogic::Step::OpenEditor:
      opener_(logic_.AddMode(), logic_.SelectedIndex(), this);
      break;
    case NameListLogic::Step::Nothing:
      break;
  }
  logic_.FinishAdd();
  ShowList();
}

void TfrmNameList::BtnXemClick() {
  if (policy_->Count() == 0) return;
  if (logic_.BeginModify() == NameListLogic::Step::OpenEditor)
    opener_(logic_.AddMode(), logic_.SelectedIndex(), this);
  logic_.FinishModify();
  ShowList();
}

void TfrmNameList::BtnXoaClick() {
  logic_.Erase();
  ShowList();
}

}  // namespace quorvat
