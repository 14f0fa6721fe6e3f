// The material list on the working copy of the material table.
#include "definition/ui/MaterialListDialog.h"

#include "core/ui/Fonts.h"
#include "core/ui/FormTranslation.h"
#include "definition/ui/MaterialItemDialog.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_MaterialListDialog.h"

namespace quorvat {

namespace {

constexpr int kFontPixels = 11;

}  // namespace

TfrmDnVL::TfrmDnVL(const Model& model, PropertyTableCopy& copy, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TfrmDnVL>()),
      model_(model),
      copy_(copy),
      list_(copy.Materials, model.Members, model.Shells),
      showItem_([](TfrmDnVL1& editor) { return editor.exec(); }) {
  ui_->setupUi(this);
  setFont(ProgramSansFont(kFontPixels));
  // Enter accepts, whichever button had the focus last.
  for (QPushButton* button : {ui_->BtnThem, ui_->BtnXem, ui_->BtnXoa, ui_->SpeedButton2, ui_->BtnHelp})
    button->setAutoDefault(false);
  ui_->SpeedButton1->setDefault(true);
  connect(ui_->ListBox, &QListWidget::itemClicked, this, [this] { ListBoxClick(); });
  connect(ui_->ListBox, &QListWidget::currentRowChanged, this, [this] { ListBoxClick(); });
  connect(ui_->ListBox, &QListWidget::itemDoubleClicked, this, [this] { BtnXemClick(); });
  connect(ui_->BtnThem, &QPushButton::clicked, this, &TfrmDnVL::BtnThemClick);
  connect(ui_->BtnXem, &QPushButton::clicked, this, &TfrmDnVL::BtnXemClick);
  connect(ui_->BtnXoa, &QPushButton::clicked, this, &TfrmDnVL::BtnXoaClick);
  connect(ui_->SpeedButton1, &QPushButton::clicked, this, [this] { done(1); });
  connect(ui_->SpeedButton2, &QPushButton::clicked, this, [this] { done(2); });
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);
  PrepareForm(this);
  Capnhatds();
  Select(0);
}

TfrmDnVL::~TfrmDnVL() = default;

void TfrmDnVL::SetCaption(const std::string& caption) { setWindowTitle(QString::fromStdString(caption)); }

int TfrmDnVL::ChosenIndex() const { return ui_->ListBox->currentRow(); }

void TfrmDnVL::showEvent(QShowEvent* event) {
  Capnhatds();
  Select(0);
  ui_->ListBox->setFocus();
  QDialog::showEvent(event);
}

void TfrmDnVL::Capnhatds() {
  ui_->ListBox->clear();
  for (const std::string& name : list_.Names()) ui_->ListBox->addItem(QString::fromStdString(name));
}

void TfrmDnVL::Select(int row) {
  ui_->ListBox->setCurrentRow(row < ui_->ListBox->count() ? row : -1);
  ListBoxClick();
}

void TfrmDnVL::ListBoxClick() { ui_->BtnXoa->setEnabled(list_.EraseEnabled(ui_->ListBox->currentRow())); }

int TfrmDnVL::ShowItem(bool addMode, int editIndex) {
  list_.AddMode = addMode;
  list_.EditIndex = editIndex;
  TfrmDnVL1 editor(model_, copy_, addMode, editIndex, this);
  return showItem_(editor);
}

void TfrmDnVL::BtnThemClick() {
  ShowItem(true, 0);
  Capnhatds();
  Select(ui_->ListBox->count() - 1);
}

void TfrmDnVL::BtnXemClick() {
  const int row = ui_->ListBox->currentRow();
  if (copy_.Materials.Empty() || row < 0) return;
  ShowItem(false, row + 1);
  Capnhatds();
  Select(row);
}

void TfrmDnVL::BtnXoaClick() {
  if (copy_.Materials.Empty()) return;
  const int next = list_.Erase(ui_->ListBox->currentRow());
  Capnhatds();
  Select(next);
}

}  // namespace quorvat
