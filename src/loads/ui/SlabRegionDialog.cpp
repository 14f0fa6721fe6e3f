// The slab-load regions dialog.
#include "loads/ui/SlabRegionDialog.h"

#include <QFontDatabase>

#include <string>
#include <vector>

#include "core/Language.h"
#include "core/Tcvn3.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "core/ui/SelectAllOnClick.h"
#include "loads/LoadTexts.h"
#include "loads/SlabLoadRun.h"
#include "loads/SlabRegionEditor.h"
#include "loads/ui/ColumnList.h"
#include "loads/ui/LoadFields.h"
#include "shell/HelpPages.h"
#include "shell/ui/DialogHelpUi.h"
#include "ui_SlabRegionDialog.h"

namespace quorvat {

TfrmTaisan::TfrmTaisan(const Model& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmTaisan>()), model_(model), regions_(std::make_unique<TSlabRegions>()) {
  ui_->setupUi(this);
  for (QLineEdit* edit : {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6, ui_->Edit7})
    SelectAllOnClick::Install(edit);
  // Enter adds, whichever button had the focus last.
  for (QPushButton* button : {ui_->BtnChen, ui_->BtnXoa, ui_->BtnSua, ui_->SpeedButton1, ui_->BtnOK, ui_->BtnCancel, ui_->BtnHelp})
    button->setAutoDefault(false);
  ui_->BtnThem->setDefault(true);
  connect(ui_->ComboBox1, &QComboBox::activated, this, [this](int index) {
    loadCase_ = index + 1;
    Capnhatds();
  });
  connect(ui_->ListBox, &QListWidget::itemClicked, this, [this] { ListBoxClick(); });
  connect(ui_->BtnThem, &QPushButton::clicked, this, &TfrmTaisan::BtnThemClick);
  connect(ui_->BtnChen, &QPushButton::clicked, this, &TfrmTaisan::BtnChenClick);
  connect(ui_->BtnSua, &QPushButton::clicked, this, &TfrmTaisan::BtnSuaClick);
  connect(ui_->BtnXoa, &QPushButton::clicked, this, &TfrmTaisan::BtnXoaClick);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, [this] { done(3); });
  connect(ui_->BtnOK, &QPushButton::clicked, this, [this] {
    // Only a warning: an upward load may be meant, so OK still goes on.
    const std::vector<int> upward = UpwardSlabLoadCases(model_, *regions_);
    if (!upward.empty()) {
      std::string cases;
      for (int k : upward) {
        if (!cases.empty()) cases += ", ";
        cases += std::to_string(k);
        if (const std::string title = Tcvn3ToUtf8(model_.LoadCaseNames[k].str()); !title.empty()) cases += " (" + title + ")";
      }
      ShowMessageBox(QString::fromStdString(FormatText(SlabText::AllUpward, {cases})));
    }
    done(1);
  });
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, LoadMenuPage);
  ui_->ListBox->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  PrepareForm(this);
  columns_ = std::make_unique<ColumnList>(ui_->ListBox, ui_->HeadLayout,
                                          std::vector<QLabel*>{ui_->Head0, ui_->Head1, ui_->Head2, ui_->Head3, ui_->Head4},
                                          std::vector<int>(SlabRegionColumnChars.begin(), SlabRegionColumnChars.end()), 0);
}

TfrmTaisan::~TfrmTaisan() = default;

const std::vector<std::pair<int, int>>& TfrmTaisan::Columns() const { return columns_->Columns(); }

void TfrmTaisan::SetCorners(const std::array<std::string, 4>& corners) {
  QLineEdit* const fields[] = {ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6};
  for (std::size_t k = 0; k < 4; ++k) fields[k]->setText(QString::fromStdString(corners[k]));
}

int TfrmTaisan::Show(const std::array<std::string, 4>& corners, TSlabRegions& work) {
  SetCorners(corners);
  *regions_ = work;
  const int result = exec();
  work = *regions_;
  return result;
}

void TfrmTaisan::showEvent(QShowEvent* event) {
  // The title is shown afresh at every showing, in the language now chosen.
  setWindowTitle(UiText(TextId::SlabLoadCaption));
  // The heads may have changed language since the last showing.
  columns_->Place();
  // Opened again from the view no case need be current: the dialog works on case 1.
  loadCase_ = model_.CurrentLoadCase >= 1 && model_.CurrentLoadCase <= model_.LoadCaseCount ? model_.CurrentLoadCase : 1;
  FillLoadCaseList(ui_->ComboBox1, model_, UntitledCaseBlanks, loadCase_);
  Capnhatds();
  ui_->Edit1->setFocus();
  QDialog::showEvent(event);
}

void TfrmTaisan::Capnhatds() {
  ui_->ListBox->clear();
  const std::vector<std::string> lines = SlabRegionListLines(*regions_, loadCase_);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    QStringList fields;
    for (const std::string& field : SlabRegionListFields(number, (*regions_)[loadCase_][number]))
      fields << QString::fromStdString(field);
    ColumnList::AddRow(ui_->ListBox, QString::fromStdString(lines[i]), fields);
  }
}

int TfrmTaisan::Chosen() const { return ui_->ListBox->currentRow() + 1; }

void TfrmTaisan::ListBoxClick() {
  const int chosen = Chosen();
  if (chosen < 1 || chosen > (*regions_)[loadCase_].Count()) return;
  const std::array<std::string, 7> texts = SlabRegionFieldTexts((*regions_)[loadCase_][chosen]);
  QLineEdit* const fields[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6, ui_->Edit7};
  for (std::size_t k = 0; k < 7; ++k) fields[k]->setText(QString::fromStdString(texts[k]));
}

void TfrmTaisan::Store(SlabRegionOperation operation) {
  const int chosen = Chosen();
  std::array<double, 7> values{};
  QLineEdit* const fields[] = {ui_->Edit1, ui_->Edit2, ui_->Edit3, ui_->Edit4, ui_->Edit5, ui_->Edit6, ui_->Edit7};
  for (std::size_t k = 0; k < 7; ++k)
    if (!ReadRealEdit(fields[k], values[k])) return;
  const int refusal = ApplySlabRegion(model_, *regions_, loadCase_, operation, RegionOfValues(values), chosen);
  if (refusal != 0) {
    ShowMessageBox(UiText(refusal));
    ui_->Edit1->setFocus();
    return;
  }
  Capnhatds();
}

void TfrmTaisan::BtnSuaClick() {
  if (Chosen() < 1) return;
  Store(SlabRegionOperation::Modify);
}

void TfrmTaisan::BtnXoaClick() {
  if (Chosen() < 1) return;
  EraseSlabRegion(*regions_, loadCase_, Chosen());
  Capnhatds();
}

}  // namespace quorvat
