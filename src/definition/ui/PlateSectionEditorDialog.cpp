// The plate-section editor on one entry of the working copy.
#include "definition/ui/PlateSectionEditorDialog.h"

#include <QTimer>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/SelectAllOnClick.h"
#include "definition/ui/NameFieldEditing.h"
#include "definition/ui/SectionEditorDialog.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_PlateSectionEditorDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
}  // namespace

TfrmDnTDT1::TfrmDnTDT1(const Model& model, PropertyTableCopy& copy, bool addMode, int editIndex, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfrmDnTDT1>()),
      logic_(copy.ShellSections, model.Sections, addMode, editIndex) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  connect(ui_->BtDongy, &QPushButton::clicked, this, &TfrmDnTDT1::BtDongyClick);
  connect(ui_->BtHuybo, &QPushButton::clicked, this, [this] { done(2); });
  for (QRadioButton* button : {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3})
    connect(button, &QRadioButton::clicked, this, &TfrmDnTDT1::RadioGroup1Click);
  ConnectDialogHelp(this, ui_->BtnHelp, SectionsMenuPage);
  PrepareForm(this);
  KeepNameFieldUpperCase(ui_->Edit9);
  for (QLineEdit* edit : {ui_->Edit9, ui_->Edit1, ui_->Edit2}) SelectAllOnClick::Install(edit);
  // A thickness field the behaviour does not use shows the colour of button faces.
  for (QLineEdit* edit : {ui_->Edit1, ui_->Edit2}) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Disabled, QPalette::Base, palette.color(QPalette::Active, QPalette::Button));
    edit->setPalette(palette);
  }
  Fill();
}

TfrmDnTDT1::~TfrmDnTDT1() = default;

void TfrmDnTDT1::Fill() {
  const PlateSectionEditorState state = logic_.InitialState();
  ui_->Edit9->setText(QString::fromStdString(Tcvn3ToUtf8(state.Name)));
  ui_->Edit1->setText(QString::fromStdString(state.Bending));
  ui_->Edit2->setText(QString::fromStdString(state.Membrane));
  QRadioButton* buttons[] = {ui_->RadioButton1, ui_->RadioButton2, ui_->RadioButton3};
  buttons[state.Behaviour]->setChecked(true);
  RadioGroup1Click();
  if (logic_.AddMode()) QTimer::singleShot(0, ui_->Edit9, [this] { ui_->Edit9->setFocus(); });
}

int TfrmDnTDT1::Behaviour() const {
  if (ui_->RadioButton2->isChecked()) return BendingBehaviour;
  if (ui_->RadioButton3->isChecked()) return MembraneBehaviour;
  return ShellBehaviour;
}

void TfrmDnTDT1::RadioGroup1Click() {
  const PlateThicknessUse use = ThicknessFieldsOf(Behaviour());
  ui_->Edit1->setEnabled(use.Bending);
  ui_->Label1->setEnabled(use.Bending);
  ui_->Edit2->setEnabled(use.Membrane);
  ui_->Label2->setEnabled(use.Membrane);
}

PlateSectionEditorState TfrmDnTDT1::State() const {
  PlateSectionEditorState state;
  state.Name = ui_->Edit9->text().toStdString();
  state.Behaviour = Behaviour();
  state.Bending = ui_->Edit1->text().toStdString();
  state.Membrane = ui_->Edit2->text().toStdString();
  return state;
}

void TfrmDnTDT1::BtDongyClick() {
  PlateSectionEditorState state = State();
  if (!ReadNameField(ui_->Edit9, state.Name)) return;
  const auto refusal = logic_.Accept(state);
  if (!refusal) {
    done(1);
    return;
  }
  QLineEdit* edit = refusal->Field == SectionEditorRefusal::NameField ? ui_->Edit9
                    : refusal->Field == BendingThicknessField   ? ui_->Edit1
                                                                : ui_->Edit2;
  ShowSectionRefusal(*refusal, edit);
}

}  // namespace quorvat
