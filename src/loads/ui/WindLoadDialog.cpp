// The member wind-load dialog.
#include "loads/ui/WindLoadDialog.h"

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/TextIds.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "loads/ui/LoadFields.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_WindLoadDialog.h"

namespace quorvat {

namespace {

// The direction list shows X when the dialog opens.
constexpr int GlobalXDirection = 3;

}  // namespace

TfrmTTGio::TfrmTTGio(const Model& model, ModelEdit& edit, WindRunState& state, std::function<void()> zoomAll, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfrmTTGio>()),
      model_(model),
      edit_(edit),
      state_(state),
      zoomAll_(std::move(zoomAll)) {
  ui_->setupUi(this);
  // Opened from the view's right button no case need be current: the dialog works on case 1.
  // It starts on the first wind case, so that an Add at once never puts wind into the dead load;
  // without one, on the current case (case 1 when none is current), and the command says so.
  const int windCase = FirstWindLoadCase(model);
  loadCase_ = windCase != 0 ? windCase
              : model.CurrentLoadCase >= 1 && model.CurrentLoadCase <= model.LoadCaseCount ? model.CurrentLoadCase
                                                                                             : 1;
  FillLoadCaseList(ui_->ComboBox1, model, UntitledCaseBlanks, loadCase_);
  ui_->ComboBox2->setCurrentIndex(GlobalXDirection);
  ui_->CB_MpDongGio->setCurrentIndex(state.LastWindFace);
  ui_->Ck_Dam->setChecked(state.LastWindOntoBeams);
  ui_->Edit2->setText(QString::fromStdString(RealText(state.LastWindExposureFactor)));
  CheckBox1Click();
  for (QLineEdit* field : {ui_->Edit2, ui_->Edit3}) SelectAllOnClick::Install(field);
  // Enter adds, whichever button had the focus last.
  for (QPushButton* button : {ui_->BitBtChen, ui_->BitBtXoa, ui_->SpeedButton1, ui_->BtnCancel, ui_->BtnHelp})
    button->setAutoDefault(false);
  ui_->BitBtThem->setDefault(true);
  connect(ui_->ComboBox1, &QComboBox::activated, this, [this](int index) { loadCase_ = index + 1; });
  connect(ui_->CheckBox1, &QCheckBox::clicked, this, &TfrmTTGio::CheckBox1Click);
  // Only the engineer's choice of a face selects: filling the list above did not.
  connect(ui_->CB_MpDongGio, &QComboBox::activated, this, &TfrmTTGio::FaceChange);
  connect(ui_->BitBtThem, &QPushButton::clicked, this, &TfrmTTGio::BitBtThemClick);
  connect(ui_->BitBtChen, &QPushButton::clicked, this, &TfrmTTGio::BitBtChenClick);
  connect(ui_->BitBtXoa, &QPushButton::clicked, this, &TfrmTTGio::BitBtXoaClick);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, &TfrmTTGio::SpeedButton1Click);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, LoadMenuPage);
  PrepareForm(this);
  ui_->Edit2->setFocus();
}

TfrmTTGio::~TfrmTTGio() = default;

void TfrmTTGio::CheckBox1Click() {
  const bool automatic = ui_->CheckBox1->isChecked();
  ui_->Edit3->setEnabled(!automatic);
  ui_->ComboBox2->setEnabled(!automatic);
  ui_->CB_MpDongGio->setEnabled(automatic);
  ui_->Ck_Dam->setEnabled(automatic);
}

void TfrmTTGio::FaceChange() {
  const int face = ui_->CB_MpDongGio->currentIndex();
  const bool beams = ui_->Ck_Dam->isChecked();
  edit_.ApplyAlways(ChangeSelection, [face, beams](Model& model) { SelectExposedFace(model, face, beams); });
}

bool TfrmTTGio::ReadFactor(double& factor) {
  if (!ReadRealEdit(ui_->Edit2, factor)) return false;
  if (factor == 0.0) {
    ShowMessageBox(UiText(WindText::ExposureFactorZero));
    ui_->Edit2->setFocus();
    return false;
  }
  return true;
}

void TfrmTTGio::Enter(LoadOperation operation) {
  if (!IsLoadableCase(model_, loadCase_)) {
    ShowMessageBox(UiText(TextId::NoLoadCaseDefined));
    return;
  }
  if (operation == LoadOperation::Erase) {
    AddWindLoadsByHand(edit_, loadCase_, operation, 0, 0, 0);
    done(1);
    return;
  }
  double factor = 0.0;
  if (!ReadFactor(factor)) return;
  if (!ui_->CheckBox1->isChecked()) {
    double width = 0.0;
    if (!ReadPositiveRealEdit(ui_->Edit3, width)) return;
    const LoadEntryOutcome outcome =
        AddWindLoadsByHand(edit_, loadCase_, operation, ui_->ComboBox2->currentIndex(), factor, width);
    if (outcome.Refused()) {
      ShowMessageBox(QString::fromStdString(outcome.Message));
      return;
    }
    done(1);
    return;
  }
  const int face = ui_->CB_MpDongGio->currentIndex();
  const bool beams = ui_->Ck_Dam->isChecked();
  const bool fromView = operation == LoadOperation::Add && state_.WindViewSelectionReady;
  if (operation == LoadOperation::Add && !fromView) {
    edit_.ApplyAlways(ChangeSelection, [face, beams](Model& model) { SelectExposedFace(model, face, beams); });
  }
  const AutoWindResult result =
      AddAutoWindLoads(edit_, face, beams, factor, loadCase_, operation == LoadOperation::Replace);
  if (result.Outcome != AutoWindOutcome::Loaded) {
    // The view's selection stays ready for the next try.
    ShowMessageBox(QString::fromStdString(AutoWindMessage(result)));
    return;
  }
  if (fromView) state_.WindViewSelectionReady = false;
  done(1);
}

void TfrmTTGio::SpeedButton1Click() {
  // The factor is checked before anything changes: a bad one keeps the dialog, the flags and the
  // selection as they were.
  double factor = 0.0;
  if (!ReadRealEdit(ui_->Edit2, factor)) return;
  state_.LastWindFace = ui_->CB_MpDongGio->currentIndex();
  state_.LastWindOntoBeams = ui_->Ck_Dam->isChecked();
  state_.WindViewSelectionReady = true;
  state_.WindDialogWaiting = true;
  state_.LastWindExposureFactor = factor;
  const int face = state_.LastWindFace;
  const bool beams = state_.LastWindOntoBeams;
  edit_.ApplyAlways(ChangeSelection, [face, beams](Model& model) { SelectExposedFace(model, face, beams); });
  if (zoomAll_) zoomAll_();
  done(2);
}

}  // namespace quorvat
