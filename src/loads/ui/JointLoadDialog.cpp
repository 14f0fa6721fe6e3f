// The joint-load dialog: forces and moments along the global axes on the selected joints.
#include "loads/ui/JointLoadDialog.h"

#include "core/ui/FormTranslation.h"
#include "loads/ui/LoadFields.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_JointLoadDialog.h"

namespace quorvat {

TfrmTTNut::TfrmTTNut(const Model& model, ModelEdit& edit, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmTTNut>()), model_(model), edit_(edit),
      loadCase_(DialogLoadCase(model)) {
  assert(loadCase_ != 0);
  ui_->setupUi(this);
  // Enter adds, whichever button had the focus last.
  for (QPushButton* button : {ui_->BitBtChen, ui_->BitBtXoa, ui_->BtnCancel, ui_->BtnHelp}) button->setAutoDefault(false);
  ui_->BitBtThem->setDefault(true);
  new SelectAllOnClick(this, {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6});

  connect(ui_->ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  connect(ui_->BitBtThem, &QPushButton::clicked, this, &TfrmTTNut::BitBtThemClick);
  connect(ui_->BitBtChen, &QPushButton::clicked, this, &TfrmTTNut::BitBtChenClick);
  connect(ui_->BitBtXoa, &QPushButton::clicked, this, &TfrmTTNut::BitBtXoaClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, &TfrmTTNut::BtnCancelClick);
  ConnectDialogHelp(this, ui_->BtnHelp, LoadMenuPage);

  PrepareForm(this);
}

TfrmTTNut::~TfrmTTNut() = default;

void TfrmTTNut::showEvent(QShowEvent* event) {
  FillLoadCaseList(ui_->ComboBox1, model_, UntitledCaseBlanks, loadCase_);
  ui_->Edit1->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

void TfrmTTNut::ComboBox1Change() {
  if (ui_->ComboBox1->currentIndex() >= 0) loadCase_ = ui_->ComboBox1->currentIndex() + 1;
}

void TfrmTTNut::Apply(LoadOperation operation) {
  SixValues values{};
  QLineEdit* const edits[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6};
  // Erase reads no field.
  if (operation != LoadOperation::Erase && !ReadValueFields(edits, values)) return;
  const LoadEntryOutcome outcome = ApplyJointLoads(edit_, loadCase_, operation, values);
  if (outcome.Refused()) {
    ShowLoadRefusal(outcome, {}, ui_->Edit1);
    return;
  }
  done(1);
}

}  // namespace quorvat
