// The analysis options dialog.
#include "shell/ui/AnalysisOptionsDialog.h"

#include <array>

#include "core/Language.h"
#include "core/Reporter.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "shell/ShellTexts.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_AnalysisOptionsDialog.h"

namespace quorvat {

namespace {
constexpr int kFontPixels = 11;
}  // namespace

TfrmLuachon::TfrmLuachon(const Model& model, QWidget* parent)
    : QDialog(parent), model_(model), ui_(std::make_unique<Ui::TfrmLuachon>()) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  connect(ui_->CheckBox1, &QCheckBox::clicked, this, &TfrmLuachon::CheckBox1Click);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmLuachon::BtnOKClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  PrepareForm(this);
  ui_->ComboBox1->clear();
  for (int id : {TextId::PlaneFrameAnalysis, TextId::SpaceFrameAnalysis, TextId::TrussAnalysis})
    ui_->ComboBox1->addItem(UiText(id));
  ShowState(AnalysisOptionsOnActivation(model_));
}

TfrmLuachon::~TfrmLuachon() = default;

void TfrmLuachon::showEvent(QShowEvent* event) {
  ShowState(AnalysisOptionsOnActivation(model_));
  QDialog::showEvent(event);
}

void TfrmLuachon::ShowState(const AnalysisOptionsState& state) {
  ui_->ComboBox1->setCurrentIndex(state.StructureIndex);
  const std::array<QCheckBox*, 6> boxes{ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3,
                                        ui_->CheckBox4, ui_->CheckBox5, ui_->CheckBox6};
  for (std::size_t i = 0; i < boxes.size(); ++i) boxes[i]->setChecked(state.Checked[i]);
  ui_->CheckBox1->setEnabled(state.CombinationEnabled);
  ui_->CheckBox2->setEnabled(state.DesignEnabled);
}

AnalysisOptionsState TfrmLuachon::State() const {
  AnalysisOptionsState state;
  state.StructureIndex = ui_->ComboBox1->currentIndex();
  const std::array<const QCheckBox*, 6> boxes{ui_->CheckBox1, ui_->CheckBox2, ui_->CheckBox3,
                                              ui_->CheckBox4, ui_->CheckBox5, ui_->CheckBox6};
  for (std::size_t i = 0; i < boxes.size(); ++i) state.Checked[i] = boxes[i]->isChecked();
  state.CombinationEnabled = ui_->CheckBox1->isEnabled();
  state.DesignEnabled = ui_->CheckBox2->isEnabled();
  return state;
}

void TfrmLuachon::CheckBox1Click(bool checked) {
  AnalysisOptionsState state = State();
  SetCombinationChecked(state, checked);
  ui_->CheckBox2->setChecked(state.Checked[1]);
  ui_->CheckBox2->setEnabled(state.DesignEnabled);
}

void TfrmLuachon::BtnOKClick() { done(1); }

}  // namespace quorvat
