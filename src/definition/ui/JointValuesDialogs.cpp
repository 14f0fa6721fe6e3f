// The spring dialog and the imposed support displacement dialog.
#include "definition/ui/JointValuesDialogs.h"

#include "core/Tcvn3.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_SpringDialog.h"
#include "ui_SupportDisplacementDialog.h"

namespace quorvat {

JointValuesDialog::JointValuesDialog(const Model& model, ModelEdit& edit, JointValueKind kind, QWidget* parent)
    : QDialog(parent), logic_(model, kind), model_(model), edit_(edit) {}

void JointValuesDialog::Prepare(std::array<QLineEdit*, 6> fields, QPushButton* add, QPushButton* replace,
                                QPushButton* erase, QPushButton* cancel, QPushButton* help) {
  fields_ = fields;
  // Enter adds, whichever button had the focus last.
  for (QPushButton* button : {replace, erase, cancel, help}) button->setAutoDefault(false);
  add->setDefault(true);
  for (QLineEdit* field : fields_) SelectAllOnClick::Install(field);
  connect(add, &QPushButton::clicked, this, &JointValuesDialog::BitBtThemClick);
  connect(replace, &QPushButton::clicked, this, &JointValuesDialog::BitBtChenClick);
  connect(erase, &QPushButton::clicked, this, &JointValuesDialog::BitBtXoaClick);
  connect(cancel, &QPushButton::clicked, this, &JointValuesDialog::BtnCancelClick);
  // Springs are in the Support menu, imposed displacements in the Load menu.
  ConnectDialogHelp(this, help, logic_.Kind() == JointValueKind::Springs ? SupportMenuPage : LoadMenuPage);
}

void JointValuesDialog::Apply(LoadOperation operation) {
  SixValues values{};
  // Erase reads no field; the first field refused keeps the dialog open with its message.
  if (operation != LoadOperation::Erase) {
    for (std::size_t k = 0; k < fields_.size(); ++k) {
      const bool read = logic_.ValuesNonNegative() ? ReadNonNegativeRealEdit(fields_[k], values[k])
                                                   : ReadRealEdit(fields_[k], values[k]);
      if (!read) return;
    }
  }
  const JointValuesOutcome outcome = logic_.Apply(edit_, operation, values);
  if (outcome.Refused()) {
    ShowMessageBox(QString::fromStdString(outcome.Message));
    if (outcome.FocusFirstField) fields_[0]->setFocus(Qt::OtherFocusReason);
    return;
  }
  done(1);
}

TfrmLKDH::TfrmLKDH(const Model& model, ModelEdit& edit, QWidget* parent)
    : JointValuesDialog(model, edit, JointValueKind::Springs, parent), ui_(std::make_unique<Ui::TfrmLKDH>()) {
  ui_->setupUi(this);
  Prepare({ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6}, ui_->BitBtThem, ui_->BitBtChen,
          ui_->BitBtXoa, ui_->BtnCancel, ui_->BtnHelp);
  PrepareForm(this);
}

TfrmLKDH::~TfrmLKDH() = default;

TfrmCVNut::TfrmCVNut(const Model& model, ModelEdit& edit, QWidget* parent)
    : JointValuesDialog(model, edit, JointValueKind::Displacements, parent), ui_(std::make_unique<Ui::TfrmCVNut>()) {
  ui_->setupUi(this);
  Prepare({ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6}, ui_->BitBtThem, ui_->BitBtChen,
          ui_->BitBtXoa, ui_->BtnCancel, ui_->BtnHelp);
  connect(ui_->ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  PrepareForm(this);
}

TfrmCVNut::~TfrmCVNut() = default;

void TfrmCVNut::showEvent(QShowEvent* event) {
  ui_->ComboBox1->clear();
  for (const std::string& item : logic_.CaseItems()) ui_->ComboBox1->addItem(QString::fromStdString(Tcvn3ToUtf8(item)));
  // No item shows while the dialog has no case of the model: one must be chosen first.
  ui_->ComboBox1->setCurrentIndex(logic_.CaseItemShown());
  ui_->Edit1->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

void TfrmCVNut::ComboBox1Change() { logic_.ChooseCaseItem(ui_->ComboBox1->currentIndex()); }

}  // namespace quorvat
