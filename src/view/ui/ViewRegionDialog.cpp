// The view-region dialog.
#include "view/ui/ViewRegionDialog.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "core/ui/FormTranslation.h"
#include "core/ui/NumberEdit.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_ViewRegionDialog.h"
#include "view/ViewRegionLogic.h"
#include "view/ViewTexts.h"

namespace quorvat {

TfrmView::TfrmView(const Model& model, ModelEdit& edit, QWidget* parent)
    : QDialog(parent), model_(model), edit_(edit), ui_(std::make_unique<Ui::TfrmView>()) {
  ui_->setupUi(this);
  connect(ui_->CheckBox1, &QCheckBox::toggled, this, &TfrmView::JointChecked);
  connect(ui_->CheckBox2, &QCheckBox::toggled, this, &TfrmView::FromChecked);
  for (QRadioButton* plane : {ui_->RadioXY, ui_->RadioXZ, ui_->RadioYZ}) {
    connect(plane, &QRadioButton::toggled, this, [this](bool on) {
      if (on) PlaneChosen();
    });
  }
  connect(ui_->ComboBox1, &QComboBox::activated, this, [this](int) {
    ui_->Edit2->setText(ui_->ComboBox1->currentText());
    ui_->Edit3->setText(ui_->ComboBox1->currentText());
  });
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmView::BtnOKClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  for (QLineEdit* edit : {ui_->Edit1, ui_->Edit2, ui_->Edit3}) edit->installEventFilter(this);
  PrepareForm(this);
}

TfrmView::~TfrmView() = default;

int TfrmView::Plane() const {
  if (ui_->RadioXZ->isChecked()) return 2;
  if (ui_->RadioYZ->isChecked()) return 3;
  return 1;
}

bool TfrmView::eventFilter(QObject* watched, QEvent* event) {
  // A click into a field selects its whole text, ready to be typed over.
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonRelease) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) QTimer::singleShot(0, edit, &QLineEdit::selectAll);
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmView::showEvent(QShowEvent* event) {
  // Until a region was chosen for this model the dialog brings its controls into one state.
  if (model_.ViewPlane == 0) {
    JointChecked(ui_->CheckBox1->isChecked());
    FromChecked(ui_->CheckBox2->isChecked());
    PlaneChosen();
  }
  QDialog::showEvent(event);
}

void TfrmView::JointChecked(bool checked) {
  const QSignalBlocker block(ui_->CheckBox2);
  ui_->CheckBox2->setChecked(!checked);
  ui_->Edit1->setEnabled(checked);
  ui_->Edit2->setEnabled(!checked);
  ui_->Edit3->setEnabled(!checked);
  ui_->lbtd->setEnabled(!checked);
  ui_->ComboBox1->setEnabled(!checked);
  if (!checked) PlaneChosen();
}

void TfrmView::FromChecked(bool checked) {
  const QSignalBlocker block(ui_->CheckBox1);
  ui_->CheckBox1->setChecked(!checked);
  ui_->Edit1->setEnabled(!checked);
  ui_->Edit2->setEnabled(checked);
  ui_->Edit3->setEnabled(checked);
  ui_->lbtd->setEnabled(checked);
  ui_->ComboBox1->setEnabled(checked);
  if (!checked) return;
  PlaneChosen();
  ui_->Edit2->setText(ui_->ComboBox1->currentText());
  ui_->Edit3->setText(ui_->ComboBox1->currentText());
}

void TfrmView::PlaneChosen() {
  const int plane = Plane();
  if (!ui_->CheckBox2->isChecked() || (plane == 1 && model_.Nodes.empty())) return;
  ui_->lbtd->setText(UiText(TextId::LevelListOr) + QString::fromStdString(LevelAxisSuffix(plane)));
  ui_->ComboBox1->clear();
  for (const std::string& entry : LevelEntries(model_, plane)) ui_->ComboBox1->addItem(QString::fromStdString(entry));
  ui_->Edit2->setText(QStringLiteral("0.000"));
  ui_->Edit3->setText(QStringLiteral("0.000"));
  if (ui_->ComboBox1->count() > 0) ui_->ComboBox1->setCurrentIndex(0);
}

void TfrmView::BtnOKClick() {
  RegionChoice choice;
  choice.Plane = Plane();
  if (ui_->CheckBox1->isChecked() && !ReadNonNegativeIntEdit(ui_->Edit1, choice.Joint)) return;
  if (ui_->CheckBox2->isChecked()) {
    choice.Joint = 0;
    if (!ReadRealEdit(ui_->Edit2, choice.From) || !ReadRealEdit(ui_->Edit3, choice.To)) return;
  }
  edit_.ApplyAlways(ChangeDisplay, [&choice](Model& model) { ApplyViewRegion(model, model.ActiveView, choice); });
  if (accepted) accepted();
  done(1);
}

}  // namespace quorvat
