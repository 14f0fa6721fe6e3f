// The units and project dialog of a new model.
#include "shell/ui/UnitsDialog.h"

#include <QRadioButton>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "shell/FileCommands.h"
#include "shell/ShellTexts.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_UnitsDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
constexpr int kSpaceFrameIndex = 1;
}  // namespace

TfrmDonvi::TfrmDonvi(QWidget* parent) : QDialog(parent), ui_(std::make_unique<Ui::TfrmDonvi>()) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  force_ = new QButtonGroup(this);
  length_ = new QButtonGroup(this);
  QRadioButton* forces[] = {ui_->RadioDVluc0, ui_->RadioDVluc1, ui_->RadioDVluc2, ui_->RadioDVluc3, ui_->RadioDVluc4};
  for (int i = 0; i < ForceUnitCount; ++i) force_->addButton(forces[i], i);
  QRadioButton* lengths[] = {ui_->RadioDVdai0, ui_->RadioDVdai1, ui_->RadioDVdai2};
  for (int i = 0; i < LengthUnitCount; ++i) length_->addButton(lengths[i], i);

  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmDonvi::BtnOKClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, &TfrmDonvi::BtnCancelClick);
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);

  PrepareForm(this);
  // Texts of the current language that no caption carries: the first units, the design-code captions
  // and the structure types.
  ui_->RadioDVluc0->setText(UiText(TextId::ForceUnitTonne));
  ui_->RadioDVdai0->setText(UiText(TextId::LengthUnitMetre));
  ui_->GroupBox1->setTitle(UiText(TextId::DesignCodesGroup));
  ui_->Label1->setText(UiText(TextId::ConcreteDesignCodeLabel));
  ui_->Label2->setText(UiText(TextId::SteelDesignCodeLabel));
  ui_->ComboBox1->clear();
  for (int id : {TextId::PortalFrameKind, TextId::SpaceFrameKind, TextId::TrussKind})
    ui_->ComboBox1->addItem(UiText(id));
  ui_->ComboBox1->setCurrentIndex(kSpaceFrameIndex);
}

TfrmDonvi::~TfrmDonvi() = default;

void TfrmDonvi::showEvent(QShowEvent* event) {
  // A new model is a space frame unless the engineer says otherwise.
  ui_->ComboBox1->setCurrentIndex(kSpaceFrameIndex);
  QDialog::showEvent(event);
}

UnitsChoice TfrmDonvi::Choice() const {
  UnitsChoice choice;
  choice.ForceIndex = force_->checkedId();
  choice.LengthIndex = length_->checkedId();
  choice.StructureIndex = ui_->ComboBox1->currentIndex();
  choice.ConcreteIndex = ui_->CB_TCTKBetong->currentIndex();
  choice.SteelIndex = ui_->CB_TcTKThep->currentIndex();
  // OK has refused a title with a character TCVN3 cannot hold.
  Utf8ToTcvn3(ui_->Edit1->text().toStdString(), choice.Title);
  return choice;
}

void TfrmDonvi::SetChoice(const UnitsChoice& choice) {
  if (auto* button = force_->button(choice.ForceIndex)) button->setChecked(true);
  if (auto* button = length_->button(choice.LengthIndex)) button->setChecked(true);
  ui_->ComboBox1->setCurrentIndex(choice.StructureIndex);
  ui_->CB_TCTKBetong->setCurrentIndex(choice.ConcreteIndex);
  ui_->CB_TcTKThep->setCurrentIndex(choice.SteelIndex);
  ui_->Edit1->setText(QString::fromStdString(Tcvn3ToUtf8(choice.Title)));
}

void TfrmDonvi::BtnOKClick() {
  std::string title;
  std::string bad;
  if (!Utf8ToTcvn3(ui_->Edit1->text().toStdString(), title, &bad)) {
    ShowMessageBox(QString::fromStdString(TextNotInModelFileMessage(bad)));
    ui_->Edit1->setFocus(Qt::OtherFocusReason);
    return;
  }
  done(1);
}

}  // namespace quorvat
