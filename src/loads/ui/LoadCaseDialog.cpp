// The static load-case dialog over its working copy.
#include "loads/ui/LoadCaseDialog.h"

#include <QFontDatabase>

#include "core/Tcvn3.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "loads/LoadTexts.h"
#include "core/ui/SelectAllOnClick.h"
#include "shell/FileCommands.h"
#include "shell/ShellModes.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_LoadCaseDialog.h"

namespace quorvat {

namespace {

QString Screen(const std::string& tcvn3) { return QString::fromStdString(Tcvn3ToUtf8(tcvn3)); }

void ShowText(int id) { ShowMessageBox(UiText(id)); }

// The title field holds capitals and no blanks while it is typed.
QString TypedTitle(const QString& text) {
  QString title;
  for (QChar c : text) {
    if (c == QLatin1Char(' ')) continue;
    title += (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ? c.toUpper() : c;
  }
  return title;
}

}  // namespace

TfrmTHTai::TfrmTHTai(const Model& model, std::function<void(const QString&)> showLabel, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmTHTai>()), editor_(model), model_(model),
      showLabel_(std::move(showLabel)) {
  ui_->setupUi(this);
  ui_->ListBoxTHT->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Enter accepts, whichever button had the focus last.
  for (QPushButton* button : {ui_->BitBtThem, ui_->BtnSua, ui_->BitBtXoa, ui_->BtnCancel, ui_->BtnHelp})
    button->setAutoDefault(false);
  ui_->BtnOK->setDefault(true);
  new SelectAllOnClick(this, {ui_->EditTHT, ui_->EditTenTHT});

  connect(ui_->ListBoxTHT, &QListWidget::itemClicked, this, [this] { ListBoxTHTClick(); });
  connect(ui_->ListBoxTHT, &QListWidget::itemDoubleClicked, this, [this] {
    ListBoxTHTClick();
    BtnOKClick();
  });
  connect(ui_->EditTenTHT, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString title = TypedTitle(text);
    if (title == text) return;
    const int cursor = ui_->EditTenTHT->cursorPosition() - static_cast<int>(text.left(ui_->EditTenTHT->cursorPosition()).count(QLatin1Char(' ')));
    ui_->EditTenTHT->setText(title);
    ui_->EditTenTHT->setCursorPosition(cursor);
  });
  connect(ui_->EditTHT, &QLineEdit::textChanged, this, [this] { justAdded_ = 0; });
  connect(ui_->BitBtThem, &QPushButton::clicked, this, &TfrmTHTai::BitBtThemClick);
  connect(ui_->BtnSua, &QPushButton::clicked, this, &TfrmTHTai::BtnSuaClick);
  connect(ui_->BitBtXoa, &QPushButton::clicked, this, &TfrmTHTai::BitBtXoaClick);
  connect(ui_->BtnOK, &QPushButton::clicked, this, &TfrmTHTai::BtnOKClick);
  connect(ui_->BtnCancel, &QPushButton::clicked, this, &TfrmTHTai::BtnCancelClick);
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);

  PrepareForm(this);
}

TfrmTHTai::~TfrmTHTai() = default;

void TfrmTHTai::showEvent(QShowEvent* event) {
  RebuildList();
  SetNumberField(editor_.InitialNumber());
  if (const int line = editor_.InitialLine(); line != 0) {
    ui_->ListBoxTHT->setCurrentRow(line - 1);
    ui_->EditTenTHT->setText(Screen(editor_.Title(line)));
  }
  QDialog::showEvent(event);
}

void TfrmTHTai::RebuildList() {
  ui_->ListBoxTHT->clear();
  for (const std::string& line : editor_.ListLines()) ui_->ListBoxTHT->addItem(Screen(line));
  ui_->ListBoxTHT->setCurrentRow(-1);
}

void TfrmTHTai::SetNumberField(int number) {
  ui_->EditTHT->setText(QString::number(number));
  ui_->EditTHT->setFocus(Qt::OtherFocusReason);
}

bool TfrmTHTai::ReadNumber(int& number) {
  // The reader may write a refused number; it never reaches the editor.
  int read = 0;
  if (!ReadNonNegativeIntEdit(ui_->EditTHT, read)) return false;
  number = read;
  return true;
}

bool TfrmTHTai::ReadTitle(std::string& title) {
  std::string bad;
  if (!Utf8ToTcvn3(ui_->EditTenTHT->text().toStdString(), title, &bad)) {
    ShowMessageBox(QString::fromStdString(TextNotInModelFileMessage(bad)));
    ui_->EditTenTHT->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

void TfrmTHTai::ListBoxTHTClick() {
  const int row = ui_->ListBoxTHT->currentRow();
  if (row < 0 || ui_->ListBoxTHT->selectedItems().isEmpty()) return;
  ui_->EditTHT->setText(QString::number(row + 1));
  ui_->EditTenTHT->setText(Screen(editor_.Title(row + 1)));
  ui_->EditTHT->setFocus(Qt::OtherFocusReason);
  justAdded_ = 0;
}

void TfrmTHTai::BitBtThemClick() {
  int number = 0;
  std::string title;
  if (!ReadNumber(number) || !ReadTitle(title)) return;
  const int refusal = editor_.Add(number, title);
  if (refusal != 0) ShowText(refusal);
  // Refusals of a number beyond the list still leave the field on the next free number.
  if (refusal != 0 && refusal != LoadText::LoadCaseNumberInvalid) return;
  RebuildList();
  SetNumberField(editor_.NumberAfterAdd());
  // The field now offers the next free number for another Add; OK without touching it means the
  // case just added.
  justAdded_ = refusal == 0 ? number : 0;
}

void TfrmTHTai::BtnSuaClick() {
  int number = 0;
  std::string title;
  if (!ReadNumber(number) || !ReadTitle(title)) return;
  const int line = ui_->ListBoxTHT->selectedItems().isEmpty() ? 0 : ui_->ListBoxTHT->currentRow() + 1;
  if (editor_.Retitle(number, line, title)) RebuildList();
}

void TfrmTHTai::BitBtXoaClick() {
  int number = 0;
  if (!ReadNumber(number)) return;
  const int refusal = editor_.Delete(number);
  if (refusal != 0) ShowText(refusal);
  else RebuildList();
  SetNumberField(editor_.Count());
  justAdded_ = 0;
}

void TfrmTHTai::BtnOKClick() {
  int number = 0;
  if (!ReadNumber(number)) return;
  if (justAdded_ != 0 && number == editor_.NumberAfterAdd()) number = justAdded_;
  const int refusal = editor_.Accept(number);
  if (refusal != 0) {
    ShowText(refusal);
    ui_->EditTHT->setFocus(Qt::OtherFocusReason);
  }
  if (showLabel_) showLabel_(QString::fromStdString(CurrentLoadCaseLabel(refusal == 0 ? number : model_.CurrentLoadCase)));
  if (refusal == 0) done(1);
}

}  // namespace quorvat
