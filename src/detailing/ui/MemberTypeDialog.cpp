// The dialog of one detailing member type.
#include "detailing/ui/MemberTypeDialog.h"

#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include "core/Tcvn3.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/SelectAllOnClick.h"
#include "definition/ui/DesignRefusalBox.h"
#include "definition/ui/NameFieldEditing.h"
#include "detailing/DetailingTexts.h"
#include "detailing/ui/BeamSectionPicture.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_MemberTypeDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
constexpr int kHelpContext = 96;
}  // namespace

// Each tab label is built as "#", the text id, a colon and the text; the tabs are added after
// setupUi and before PrepareForm runs.
TfrmCkBTCT::TfrmCkBTCT(CountedTable<TCKien, MaxMemberTypes>& types, int addMode, int selectedIndex, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmCkBTCT>()), logic_(types, addMode, selectedIndex) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  auto* u = ui_.get();
  u->PageControl1->addTab(
      QStringLiteral("#%1:%2").arg(TextId::MemberTypeColumnTab).arg(UiText(TextId::MemberTypeColumnTab)));
  u->PageControl1->addTab(
      QStringLiteral("#%1:%2").arg(TextId::MemberTypeBeamTab).arg(UiText(TextId::MemberTypeBeamTab)));
  u->PictureLayout->addWidget(new BeamSectionPicture(u->TabSheet2));
  alignments_ = {u->RadioItem0, u->RadioItem1, u->RadioItem2};
  for (QLineEdit* edit : {u->Edit14, u->Edit2, u->Edit1, u->Edit7, u->Edit8, u->Edit9, u->Edit10})
    SelectAllOnClick::Install(edit);
  KeepNameFieldUpperCase(u->Edit14);
  // The tab bar and the page stack are separate widgets kept in step. The tab's index picks the
  // stack's page, and a negative index, meaning no current tab, leaves the stack as it is.
  connect(u->PageControl1, &QTabBar::currentChanged, this, [this](int page) {
    if (page >= 0) ui_->PageStack->setCurrentIndex(page);
  });
  connect(u->BtnOK, &QPushButton::clicked, this, &TfrmCkBTCT::BtnOKClick);
  // Cancel and reject() end the dialog with 2; only an accepted OK ends it with 1.
  connect(u->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, u->BtnHelp, kHelpContext);
  PrepareForm(this);
  // The items take their texts after the language was applied.
  for (int item = 0; item < ColumnAlignments; ++item)
    alignments_[static_cast<std::size_t>(item)]->setText(UiText(TextId::MemberTypeFirstAlignment + item));
}

TfrmCkBTCT::~TfrmCkBTCT() = default;

// The state is loaded on the first show only, so a dialog hidden and shown again keeps what was
// typed.
void TfrmCkBTCT::showEvent(QShowEvent* event) {
  if (!filled_) {
    filled_ = true;
    Fill();
  }
  QDialog::showEvent(event);
}

void TfrmCkBTCT::Fill() {
  const MemberTypeState state = logic_.InitialState();
  auto* u = ui_.get();
  u->Edit14->setText(QString::fromStdString(Tcvn3ToUtf8(state.Name)));
  u->Edit2->setText(QString::fromStdString(state.ColumnFactor));
  // The alignment indexes the radio items directly, so the state must hold 0 to ColumnAlignments -
  // 1.
  alignments_[static_cast<std::size_t>(state.Alignment)]->setChecked(true);
  u->Edit1->setText(QString::fromStdString(state.BeamFactor));
  u->Edit7->setText(QString::fromStdString(state.H));
  u->Edit8->setText(QString::fromStdString(state.H1));
  u->Edit9->setText(QString::fromStdString(state.AT));
  u->Edit10->setText(QString::fromStdString(state.AP));
  // The stack is set as well as the tab bar: a tab index that does not change emits no
  // currentChanged and would leave the stack on its own page.
  u->PageControl1->setCurrentIndex(state.Page);
  u->PageStack->setCurrentIndex(state.Page);
  // A zero-delay timer gives the name field focus once showing has finished; tied to the edit, the
  // call is dropped if the edit goes first.
  QTimer::singleShot(0, u->Edit14, [this] { ui_->Edit14->setFocus(); });
}

// The name is left at the state's default here; BtnOKClick reads it from the name field.
MemberTypeState TfrmCkBTCT::State() const {
  const auto* u = ui_.get();
  MemberTypeState state;
  state.Page = u->PageStack->currentIndex();
  state.ColumnFactor = u->Edit2->text().toStdString();
  // The last checked item wins; with none checked, Alignment keeps the state's default.
  for (int item = 0; item < ColumnAlignments; ++item)
    if (alignments_[static_cast<std::size_t>(item)]->isChecked()) state.Alignment = item;
  state.BeamFactor = u->Edit1->text().toStdString();
  state.H = u->Edit7->text().toStdString();
  state.H1 = u->Edit8->text().toStdString();
  state.AT = u->Edit9->text().toStdString();
  state.AP = u->Edit10->text().toStdString();
  return state;
}

// Maps a refused field to its edit so the refusal box can point at it; the name and any unknown
// field number fall to Edit14.
QLineEdit* TfrmCkBTCT::FieldEdit(int field) const {
  switch (field) {
    case TypeColumnFactor: return ui_->Edit2;
    case TypeBeamFactor: return ui_->Edit1;
    case TypeH: return ui_->Edit7;
    case TypeH1: return ui_->Edit8;
    case TypeAT: return ui_->Edit9;
    case TypeAP: return ui_->Edit10;
    default: return ui_->Edit14;
  }
}

void TfrmCkBTCT::BtnOKClick() {
  MemberTypeState state = State();
  // An empty name is the dialog's own refusal; text that TCVN3 cannot hold is refused here.
  if (!ui_->Edit14->text().isEmpty() && !ReadNameField(ui_->Edit14, state.Name)) return;
  // Accept gives no refusal when the state is taken; otherwise the refusal's Field names the edit
  // it concerns.
  const auto refusal = logic_.Accept(state);
  if (!refusal) {
    done(1);
    return;
  }
  ShowDesignRefusal(*refusal, FieldEdit(refusal->Field));
}

}  // namespace quorvat
