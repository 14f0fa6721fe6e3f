// What the member-load dialogs share on the screen.
#include "loads/ui/MemberLoadDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/ui/FormTranslation.h"
#include "loads/MemberLoadForms.h"
#include "loads/ui/LoadFields.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"

namespace quorvat {

namespace {
template <typename T>
T* Child(QObject* form, const char* name) {
  T* child = form->findChild<T*>(QLatin1String(name));
  assert(child != nullptr);
  return child;
}
}  // namespace

MemberLoadDialog::MemberLoadDialog(const Model& model, ModelEdit& edit, QWidget* parent)
    : QDialog(parent), model_(model), edit_(edit), loadCase_(DialogLoadCase(model)) {
  assert(loadCase_ != 0);
}

void MemberLoadDialog::SetUpControls(int untitledCaseBlanks, int helpContext,
                                     std::initializer_list<const char*> distanceFields,
                                     std::initializer_list<const char*> valueFields) {
  untitledCaseBlanks_ = untitledCaseBlanks;
  cases_ = Child<QComboBox>(this, "ComboBox1");
  for (const char* name : distanceFields) distances_.push_back(Child<QLineEdit>(this, name));
  for (const char* name : valueFields) values_.push_back(Child<QLineEdit>(this, name));
  auto* select = new SelectAllOnClick(this, {});
  for (QLineEdit* field : distances_) field->installEventFilter(select);
  for (QLineEdit* field : values_) field->installEventFilter(select);

  auto* add = Child<QPushButton>(this, "BitBtThem");
  // Enter adds, whichever button had the focus last.
  for (const char* name : {"BitBtChen", "BitBtXoa", "BtnCancel", "BtnHelp"}) Child<QPushButton>(this, name)->setAutoDefault(false);
  add->setDefault(true);

  connect(cases_, &QComboBox::activated, this, [this] { ComboBox1Change(); });
  if (!distances_.empty()) {
    lengths_ = Child<QRadioButton>(this, "RadioButton4");
    connect(Child<QRadioButton>(this, "RadioButton3"), &QRadioButton::clicked, this, &MemberLoadDialog::RadioButton3Click);
    connect(lengths_, &QRadioButton::clicked, this, &MemberLoadDialog::RadioButton4Click);
  }
  connect(add, &QPushButton::clicked, this, &MemberLoadDialog::BitBtThemClick);
  connect(Child<QPushButton>(this, "BitBtChen"), &QPushButton::clicked, this, &MemberLoadDialog::BitBtChenClick);
  connect(Child<QPushButton>(this, "BitBtXoa"), &QPushButton::clicked, this, &MemberLoadDialog::BitBtXoaClick);
  connect(Child<QPushButton>(this, "BtnCancel"), &QPushButton::clicked, this, &MemberLoadDialog::BtnCancelClick);
  ConnectDialogHelp(this, Child<QPushButton>(this, "BtnHelp"), helpContext);

  PrepareForm(this);
}

void MemberLoadDialog::showEvent(QShowEvent* event) {
  FillLoadCaseList(cases_, model_, untitledCaseBlanks_, loadCase_);
  PrepareShow();
  Child<QLineEdit>(this, "Edit1")->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

void MemberLoadDialog::ComboBox1Change() {
  if (cases_->currentIndex() >= 0) loadCase_ = cases_->currentIndex() + 1;
}

void MemberLoadDialog::SetDistances(DistanceMode mode) {
  const std::vector<std::string> defaults = DistanceDefaults(static_cast<int>(distances_.size()), mode);
  for (std::size_t k = 0; k < distances_.size(); ++k) distances_[k]->setText(QString::fromStdString(defaults[k]));
  distances_.front()->setFocus(Qt::OtherFocusReason);
}

void MemberLoadDialog::Apply(LoadOperation operation) {
  MemberLoadEntry entry = EntryOfControls();
  const DistanceMode mode = lengths_ != nullptr && lengths_->isChecked() ? DistanceMode::Lengths : DistanceMode::Relative;
  // Erase reads no field.
  if (operation != LoadOperation::Erase && !ReadMemberLoadFields(distances_, mode, values_, entry)) return;
  const LoadEntryOutcome outcome = ApplyMemberLoads(edit_, loadCase_, operation, entry);
  if (outcome.Refused()) {
    ShowLoadRefusal(outcome, distances_, values_.front());
    return;
  }
  done(1);
}

}  // namespace quorvat
