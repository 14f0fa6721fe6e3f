// The five selection dialogs.
#include "geometry/ui/SelectionDialogs.h"

#include <QEvent>

#include "core/Tcvn3.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "geometry/GeometryTexts.h"
#include "geometry/ui/DialogButtons.h"
#include "ui_NumberListDialog.h"
#include "ui_PlaneDialog.h"
#include "ui_SectionDialog.h"

namespace quorvat {

namespace {

// A text with its id prefix, so that the form captures it as it captures its .ui texts.
QString Captured(int id, const char* english) { return QStringLiteral("#%1:%2").arg(id).arg(QLatin1String(english)); }

}  // namespace

// Both list dialogs share one form, and the target picks the object name, caption, label and help
// context. Any target other than Joints gets the member texts. Every captured text is set before
// PrepareForm(this), the last step.
NumberListDialog::NumberListDialog(ModelEdit& edit, Reporter& reporter, SelectionTarget target, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::NumberListForm>()), edit_(edit), reporter_(reporter), target_(target) {
  ui_->setupUi(this);
  const bool joints = target == SelectionTarget::Joints;
  setObjectName(joints ? QStringLiteral("frmChonN") : QStringLiteral("frmChonT"));
  setWindowTitle(joints ? Captured(GeometryText::JointListCaption, "Select joints")
                        : Captured(GeometryText::MemberListCaption, "Select Frame by name"));
  ui_->Label1->setText(joints ? Captured(GeometryText::JointListLabel, "Name")
                              : Captured(GeometryText::MemberListLabel, "Name"));
  PrepareDialogButtons(this, ui_->SpeedButton1, ui_->SpeedButton2, ui_->BtnHelp,
                 joints ? GeometryText::JointListHelp : GeometryText::MemberListHelp);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, &NumberListDialog::SpeedButton1Click);
  PrepareForm(this);
}

NumberListDialog::~NumberListDialog() = default;

// The typed list goes to SelectByNumberList as UTF-8 bytes, together with the reporter. The lambda
// returns nothing, so the edit is applied through ApplyAlways, and the dialog closes with 1
// whatever the list held.
void NumberListDialog::SpeedButton1Click() {
  const std::string list = ui_->Edit1->text().toStdString();
  edit_.ApplyAlways(ChangeSelection, [&](Model& model) { SelectByNumberList(model, target_, list, reporter_); });
  // Result 1 is the OK that the commands test for (exec() == 1). Cancel gives 2 through reject().
  done(1);
}

TfrmChonN::TfrmChonN(ModelEdit& edit, Reporter& reporter, QWidget* parent)
    : NumberListDialog(edit, reporter, SelectionTarget::Joints, parent) {}

TfrmChonT::TfrmChonT(ModelEdit& edit, Reporter& reporter, QWidget* parent)
    : NumberListDialog(edit, reporter, SelectionTarget::Members, parent) {}

// The joint and member branches share the same English defaults for the boxes and the "to" label
// but use their own text ids, so each can be translated on its own. Only the captions differ in
// English.
PlaneDialog::PlaneDialog(ModelEdit& edit, Reporter& reporter, SelectionTarget target, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::PlaneForm>()), edit_(edit), reporter_(reporter), target_(target) {
  ui_->setupUi(this);
  const bool joints = target == SelectionTarget::Joints;
  setObjectName(joints ? QStringLiteral("frmChonNxy") : QStringLiteral("frmChonTxy"));
  if (joints) {
    setWindowTitle(Captured(GeometryText::JointPlaneCaption, "Select joints"));
    ui_->CheckBox1->setText(Captured(GeometryText::JointPlaneJointBox, "Joint #"));
    ui_->CheckBox2->setText(Captured(GeometryText::JointPlaneFromBox, "From"));
    ui_->Label3->setText(Captured(GeometryText::JointPlaneTo, "to"));
  } else {
    setWindowTitle(Captured(GeometryText::MemberPlaneCaption, "Select by plane"));
    ui_->CheckBox1->setText(Captured(GeometryText::MemberPlaneJointBox, "Joint #"));
    ui_->CheckBox2->setText(Captured(GeometryText::MemberPlaneFromBox, "From"));
    ui_->Label3->setText(Captured(GeometryText::MemberPlaneTo, "to"));
  }
  for (QLineEdit* field : {ui_->Edit1, ui_->Edit2, ui_->Edit3}) SelectAllOnClick::Install(field);
  PrepareDialogButtons(this, ui_->SpeedButton1, ui_->SpeedButton2, ui_->BtnHelp,
                 joints ? GeometryText::JointPlaneHelp : GeometryText::MemberPlaneHelp);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, &PlaneDialog::SpeedButton1Click);
  // These are connected to clicked rather than toggled: setChecked inside a handler does not emit
  // clicked, so the two handlers never trigger each other.
  connect(ui_->CheckBox1, &QCheckBox::clicked, this, &PlaneDialog::CheckBox1Click);
  connect(ui_->CheckBox2, &QCheckBox::clicked, this, &PlaneDialog::CheckBox2Click);
  // This runs once before the dialog shows, so the enabled fields match the boxes' starting state
  // from the form.
  ApplyMode();
  PrepareForm(this);
}

PlaneDialog::~PlaneDialog() = default;

// Ticking box 1 unticks box 2, and unticking box 1 ticks box 2, so exactly one box stays ticked
// and ApplyMode follows it.
void PlaneDialog::CheckBox1Click() {
  ui_->CheckBox2->setChecked(!ui_->CheckBox1->isChecked());
  ApplyMode();
}

void PlaneDialog::CheckBox2Click() {
  ui_->CheckBox1->setChecked(!ui_->CheckBox2->isChecked());
  ApplyMode();
}

// Box 1 ticked enables only the joint field (Edit1). Otherwise only the range fields (Edit2,
// Edit3) are enabled.
void PlaneDialog::ApplyMode() {
  const bool byJoint = ui_->CheckBox1->isChecked();
  ui_->Edit1->setEnabled(byJoint);
  ui_->Edit2->setEnabled(!byJoint);
  ui_->Edit3->setEnabled(!byJoint);
}

// RadioButton2 gives XZ and RadioButton3 gives YZ. Any other state, including no button checked,
// falls back to XY.
PlaneChoice PlaneDialog::Plane() const {
  if (ui_->RadioButton2->isChecked()) return PlaneChoice::XZ;
  if (ui_->RadioButton3->isChecked()) return PlaneChoice::YZ;
  return PlaneChoice::XY;
}

// Only the ticked mode's fields are read, and the other values are still passed as zero. For
// example, in range mode joint stays 0. Because of the short-circuit, a refused Edit2 returns
// before Edit3 is read, and the dialog stays open.
void PlaneDialog::SpeedButton1Click() {
  int joint = 0;
  double from = 0.0, to = 0.0;
  if (ui_->CheckBox1->isChecked()) {
    if (!ReadNonNegativeIntEdit(ui_->Edit1, joint)) return;
  } else if (!ReadRealEdit(ui_->Edit2, from) || !ReadRealEdit(ui_->Edit3, to)) {
    return;
  }
  bool selected = false;
  // The lambda's result goes to Apply and is also kept in selected, which decides whether the
  // dialog closes.
  edit_.Apply(ChangeSelection, [&](Model& model) {
    selected = SelectByPlane(model, target_, Plane(), joint, from, to, reporter_);
    return selected;
  });
  // A joint number no joint bears keeps the dialog open for another.
  if (selected) done(1);
}

TfrmChonNxy::TfrmChonNxy(ModelEdit& edit, Reporter& reporter, QWidget* parent)
    : PlaneDialog(edit, reporter, SelectionTarget::Joints, parent) {}

TfrmChonTxy::TfrmChonTxy(ModelEdit& edit, Reporter& reporter, QWidget* parent)
    : PlaneDialog(edit, reporter, SelectionTarget::Members, parent) {}

// model_ is a reference that is read again at each refill, so the model must outlive the dialog.
// This dialog never edits the model.
TfrmChonTtd::TfrmChonTtd(const Model& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmChonTtd>()), model_(model) {
  ui_->setupUi(this);
  PrepareDialogButtons(this, ui_->SpeedButton1, ui_->SpeedButton2, ui_->BtnHelp, GeometryText::MemberSectionHelp);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, &TfrmChonTtd::SpeedButton1Click);
  // The first fill happens here, so the list is populated before the first activation refills it.
  Capnhatds();
  PrepareForm(this);
}

TfrmChonTtd::~TfrmChonTtd() = default;

// Each refill rebuilds the rows in SectionChoices order, converting names from TCVN3 to UTF-8. The
// row index is therefore the entry handed back. No row is current afterwards, so a refill drops
// any earlier choice.
void TfrmChonTtd::Capnhatds() {
  ui_->ListBox->clear();
  for (const std::string& name : SectionChoices(model_))
    ui_->ListBox->addItem(QString::fromStdString(Tcvn3ToUtf8(name)));
  ui_->ListBox->setCurrentRow(-1);
}

void TfrmChonTtd::SpeedButton1Click() {
  // Taken now: an activation on the way out would refill the list and lose the choice.
  const QList<QListWidgetItem*> chosen = ui_->ListBox->selectedItems();
  // The first selected item's row becomes the entry, and no selection gives -1. The command then
  // skips selecting, because its entry >= 0 test fails.
  chosen_ = chosen.isEmpty() ? -1 : ui_->ListBox->row(chosen.front());
  done(1);
}

// Each WindowActivate refills the list, for example on returning from another window. The event
// still goes on to QDialog::event for normal handling.
bool TfrmChonTtd::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) Capnhatds();
  return QDialog::event(event);
}

}  // namespace quorvat
