// The drawing options dialog (`TfrmNetVe`): scales, text height and the eight drawing layers.
#include "reinforcement/ui/DrawingOptionsDialog.h"

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Paths.h"
#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "reinforcement/DrawingTexts.h"
#include "reinforcement/StockLengthSetting.h"
#include "shell/Settings.h"
#include "shell/ui/ColourChooser.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "shell/ui/WindowsColour.h"
#include "ui_DrawingOptionsDialog.h"

namespace quorvat {

namespace {

constexpr int ListFontPixels = 12;

void Fill(QComboBox* box, const std::vector<std::string>& entries, int selected) {
  box->clear();
  for (const std::string& entry : entries) box->addItem(QString::fromStdString(entry));
  box->setCurrentIndex(selected);
}

}  // namespace

TfrmNetVe::TfrmNetVe(const Model& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmNetVe>()), workFolder_(model.WorkFolder), logic_(model) {
  ui_->setupUi(this);
  colourButtons_ = {ui_->DFSColorButton1, ui_->DFSColorButton2, ui_->DFSColorButton3, ui_->DFSColorButton4,
                    ui_->DFSColorButton5, ui_->DFSColorButton6, ui_->DFSColorButton7, ui_->DFSColorButton8};
  // The layer lines line up in columns only in a fixed-pitch font.
  ui_->ListBox1->setFont(ProgramMonoFont(ListFontPixels));

  Fill(ui_->ComboBox3, DetailScaleEntries(), logic_.detailScaleIndex);
  Fill(ui_->ComboBox5, SectionScaleEntries(), logic_.sectionScaleIndex);
  Fill(ui_->ComboBox4, TextHeightEntries(), logic_.textHeightIndex);
  Fill(ui_->ComboBox1, LineTypeEntries(), 0);
  stockLength_ = ReadStockLength(model.WorkFolder);
  ui_->EditStock->setText(QString::fromStdString(RealText(stockLength_)));
  for (const std::string& line : logic_.lines) ui_->ListBox1->addItem(QString::fromStdString(line));
  for (int i = 0; i < DrawingLayerCount; ++i) {
    ShowColour(i);
    connect(colourButtons_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
      std::uint32_t& colour = logic_.colours[static_cast<std::size_t>(i)];
      if (const auto chosen = ChooseColour(colour, this)) {
        colour = *chosen;
        ShowColour(i);
      }
    });
  }
  // The first layer is shown, and the line type list then starts at its first entry all the same.
  ui_->ListBox1->setCurrentRow(0);
  ListBox1Click();
  ui_->ComboBox1->setCurrentIndex(0);

  for (QPushButton* button : {ui_->BtnSua, ui_->BtnCancel, ui_->BtnHelp}) button->setAutoDefault(false);
  ui_->BtnOK->setDefault(true);
  connect(ui_->ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
  connect(ui_->BtnSua, &QPushButton::clicked, this, &TfrmNetVe::BtnSuaClick);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmNetVe::BtnOKClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  PrepareForm(this);
}

TfrmNetVe::~TfrmNetVe() = default;

void TfrmNetVe::ShowColour(int index) {
  const QColor colour = ColorFromWindowsValue(logic_.colours[static_cast<std::size_t>(index)]);
  colourButtons_[static_cast<std::size_t>(index)]->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
}

void TfrmNetVe::ListBox1Click() {
  const int row = ui_->ListBox1->currentRow();
  if (row < 0) return;
  const DrawingOptionsLogic::LineParts parts = logic_.Parts(row);
  ui_->Edit1->setText(QString::fromStdString(parts.name));
  ui_->ComboBox1->setCurrentIndex(ui_->ComboBox1->findText(QString::fromStdString(parts.lineType)));
}

void TfrmNetVe::BtnSuaClick() {
  const int row = ui_->ListBox1->currentRow();
  if (row < 0) return;
  logic_.Modify(row, ui_->Edit1->text().toStdString(), ui_->ComboBox1->currentText().toStdString());
  ui_->ListBox1->item(row)->setText(QString::fromStdString(logic_.lines[static_cast<std::size_t>(row)]));
}

void TfrmNetVe::BtnOKClick() {
  double stock = 0.0;
  if (!ReadPositiveRealEdit(ui_->EditStock, stock)) return;
  if (!ValidStockLength(stock)) {
    // Out of range, as the number readers refuse theirs.
    ShowMessageBox(QString::fromUtf8(WrongDataText));
    ui_->EditStock->setFocus();
    ui_->EditStock->selectAll();
    return;
  }
  if (stock != stockLength_) {
    std::string error;
    if (!SaveStockLength(workFolder_, stock, &error))
      ShowMessageBox(QString::fromStdString(GetText(DrawingText::JobNotSaved) + JoinPath(workFolder_, QvtIniName)));
  }
  logic_.detailScaleIndex = ui_->ComboBox3->currentIndex();
  logic_.sectionScaleIndex = ui_->ComboBox5->currentIndex();
  logic_.textHeightIndex = ui_->ComboBox4->currentIndex();
  done(1);
}

}  // namespace quorvat
