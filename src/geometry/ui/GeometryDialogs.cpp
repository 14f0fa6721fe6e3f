// The dialogs of the geometry commands.
#include "geometry/ui/GeometryDialogs.h"

#include <QLabel>

#include "core/Language.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/BlankAsZeroEdit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "geometry/GeometryTexts.h"
#include "geometry/JointMoving.h"
#include "geometry/MemberCopying.h"
#include "geometry/ui/DialogButtons.h"
#include "ui_CopyDialog.h"
#include "ui_DivideDialog.h"
#include "ui_MoveDialog.h"

namespace quorvat {

// Every geometry dialog reads its fields when OK is clicked, wraps the matching geometry routine
// in an operation, and hands it to Run. Run applies the operation through the model edit under
// ChangeGeometry and reports a change only when the routine answers Changed. The dialog closes
// with result 1 unless the routine refused, so a refused command leaves the dialog open for
// correction. Cancel closes with result 2 through PrepareDialogButtons. In the division dialog,
// the enabled length fields follow the mode and the typed segment count.
void GeometryDialog::Prepare(QPushButton* ok, QPushButton* cancel, QPushButton* help, int helpContext) {
  PrepareDialogButtons(this, ok, cancel, help, helpContext);
}

void GeometryDialog::Run(const GeometryOperation& operation) {
  GeometryOutcome outcome = GeometryOutcome::Unchanged;
  // The outcome is caught by reference so it can be read after Apply, and Apply is told of a
  // change only on Changed, not on Unchanged or Refused.
  edit_.Apply(ChangeGeometry, [&](Model& model) {
    outcome = operation(model, reporter_);
    return outcome == GeometryOutcome::Changed;
  });
  // Unchanged also closes the dialog, for example when no member was selected; only Refused keeps
  // it open.
  if (outcome != GeometryOutcome::Refused) done(1);
}

TFrmChiaPT::TFrmChiaPT(ModelEdit& edit, Reporter& reporter, QWidget* parent)
    : GeometryDialog(edit, reporter, parent), ui_(std::make_unique<Ui::TFrmChiaPT>()) {
  ui_->setupUi(this);
  Prepare(ui_->BtnOK, ui_->BtnCancel, ui_->BtnHelp, GeometryText::DivideHelp);
  for (QLineEdit* field : {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5}) SelectAllOnClick::Install(field);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TFrmChiaPT::BtnOKClick);
  for (QRadioButton* radio : {ui_->RadioButton1, ui_->RadioButton2})
    connect(radio, &QRadioButton::clicked, this, &TFrmChiaPT::RadioGroup1Click);
  // The count is re-checked at every edit, so in the user-defined mode typing 3 enables Edit2 and
  // Edit3 at once, while typing 1 shows message 4011 and returns focus here.
  connect(ui_->Edit1, &QLineEdit::textChanged, this, &TFrmChiaPT::RadioGroup1Click);
  // "Automatic" at first, so no length field is in use.
  ui_->RadioButton1->setChecked(true);
  // The first call disables all four length fields and labels, since the Automatic mode enables
  // none.
  RadioGroup1Click();
  PrepareForm(this);
}

TFrmChiaPT::~TFrmChiaPT() = default;

DivisionMode TFrmChiaPT::Mode() const {
  // Only the second radio button means user-defined; any other state counts as Automatic.
  return ui_->RadioButton2->isChecked() ? DivisionMode::UserDefined : DivisionMode::Automatic;
}

void TFrmChiaPT::RadioGroup1Click() {
  const SegmentFieldState state = SegmentFields(Mode(), ui_->Edit1->text().toStdString());
  QLineEdit* const fields[] = {ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5};
  QLabel* const labels[] = {ui_->Label2, ui_->Label3, ui_->Label4, ui_->Label5};
  for (int k = 0; k < 4; ++k) {
    fields[k]->setEnabled(k < state.enabledFields);
    labels[k]->setEnabled(k < state.enabledFields);
  }
  if (state.messageId != 0) {
    ShowMessageBox(QString::fromStdString(GetText(state.messageId)));
    ui_->Edit1->setFocus();
  }
}

void TFrmChiaPT::BtnOKClick() {
  DivisionRequest request;
  request.mode = Mode();
  // An empty or unreadable count keeps the dialog open; N = 0 without a message of its own.
  if (!ReadNonNegativeIntEdit(ui_->Edit1, request.segments)) return;
  // Lengths are read only for a count in 2..5; any other count goes straight to DivideMembers,
  // which refuses it with its own message.
  if (request.mode == DivisionMode::UserDefined && request.segments >= 2 && request.segments <= MaxUserSegments) {
    QLineEdit* const fields[] = {ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5};
    // Only the first N - 1 fields are read. For N = 3 that is Edit2 and Edit3, and the last
    // segment takes what the member has left.
    for (int k = 0; k + 1 < request.segments; ++k) {
      const int problem = ReadSegmentLength(fields[k]->text().toStdString(), request.lengths[static_cast<std::size_t>(k)]);
      if (problem != 0) {
        ShowMessageBox(QString::fromStdString(GetText(problem)));
        fields[k]->setFocus();
        fields[k]->selectAll();
        return;
      }
    }
  }
  Run([&request](Model& model, Reporter& reporter) { return DivideMembers(model, request, reporter); });
}

TfrmCopyPT::TfrmCopyPT(ModelEdit& edit, Reporter& reporter, QWidget* parent)
    : GeometryDialog(edit, reporter, parent), ui_(std::make_unique<Ui::TfrmCopyPT>()) {
  ui_->setupUi(this);
  Prepare(ui_->BtnOK, ui_->BtnCancel, ui_->BtnHelp, GeometryText::CopyMoveHelp);
  for (QLineEdit* field : {ui_->Edit1, ui_->Edit2, ui_->Edit3}) SelectAllOnClick::Install(field);
  // Typed letters become capitals in the count field.
  connect(ui_->Edit4, &QLineEdit::textEdited, this, [this](const QString& text) {
    // The cursor is saved first because setText moves it to the end of the text.
    const int cursor = ui_->Edit4->cursorPosition();
    if (text != text.toUpper()) {
      ui_->Edit4->setText(text.toUpper());
      ui_->Edit4->setCursorPosition(cursor);
    }
  });
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmCopyPT::BtnOKClick);
  PrepareForm(this);
}

TfrmCopyPT::~TfrmCopyPT() = default;

void TfrmCopyPT::BtnOKClick() {
  int copies = 0;
  double dx = 0.0, dy = 0.0, dz = 0.0;
  // A copy usually moves along one or two axes: a displacement left blank is no displacement.
  if (!ReadNonNegativeIntEdit(ui_->Edit4, copies) || !ReadRealEditBlankAsZero(ui_->Edit1, dx) ||
      !ReadRealEditBlankAsZero(ui_->Edit2, dy) || !ReadRealEditBlankAsZero(ui_->Edit3, dz))
    return;
  // The count and displacements are captured by value, as plain numbers read from the fields
  // above.
  Run([=](Model& model, Reporter& reporter) { return CopyMembers(model, copies, dx, dy, dz, reporter); });
}

TfrmMoveNut::TfrmMoveNut(ModelEdit& edit, Reporter& reporter, QWidget* parent)
    : GeometryDialog(edit, reporter, parent), ui_(std::make_unique<Ui::TfrmMoveNut>()) {
  ui_->setupUi(this);
  Prepare(ui_->BtnOK, ui_->BtnCancel, ui_->BtnHelp, GeometryText::CopyMoveHelp);
  for (QLineEdit* field : {ui_->Edit1, ui_->Edit2, ui_->Edit3}) SelectAllOnClick::Install(field);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmMoveNut::BtnOKClick);
  PrepareForm(this);
}

TfrmMoveNut::~TfrmMoveNut() = default;

void TfrmMoveNut::BtnOKClick() {
  double dx = 0.0, dy = 0.0, dz = 0.0;
  // Unlike the copy dialog, the move reads each displacement with ReadRealEdit rather than the
  // blank-as-zero reader.
  if (!ReadRealEdit(ui_->Edit1, dx) || !ReadRealEdit(ui_->Edit2, dy) || !ReadRealEdit(ui_->Edit3, dz)) return;
  Run([=](Model& model, Reporter& reporter) { return MoveNodes(model, dx, dy, dz, reporter); });
}

}  // namespace quorvat
