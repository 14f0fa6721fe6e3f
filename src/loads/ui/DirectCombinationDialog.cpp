// The direct-combination dialog over its working list.
#include "loads/ui/DirectCombinationDialog.h"

#include <QFontDatabase>
#include <QKeyEvent>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/MessageBox.h"
#include "core/ui/NumberEdit.h"
#include "loads/LoadTexts.h"
#include "loads/ui/CombinationDialogKeys.h"
#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_DirectCombinationDialog.h"

namespace quorvat {

TfrmSlTohop::TfrmSlTohop(const Model& model, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmSlTohop>()), editor_(model) {
  ui_->setupUi(this);
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  ui_->lstht->setFont(fixed);
  ui_->lsdstohop->setFont(fixed);
  NoDefaultButtons(this);
  ui_->eddstht->installEventFilter(this);

  connect(ui_->btThemtht, &QPushButton::clicked, this, &TfrmSlTohop::btThemthtClick);
  connect(ui_->btXoatht, &QPushButton::clicked, this, &TfrmSlTohop::btXoathtClick);
  connect(ui_->btXoathtAll, &QPushButton::clicked, this, &TfrmSlTohop::btXoathtAllClick);
  connect(ui_->BtThem, &QPushButton::clicked, this, &TfrmSlTohop::btThemClick);
  connect(ui_->btThaydoi, &QPushButton::clicked, this, &TfrmSlTohop::btThaydoiClick);
  connect(ui_->btXoa, &QPushButton::clicked, this, &TfrmSlTohop::BtXoaClick);
  connect(ui_->lsdstohop, &QListWidget::itemClicked, this, [this] { lsdstohopClick(); });
  connect(ui_->lsdstohop, &QListWidget::itemDoubleClicked, this, [this] { lsdstohopDblClick(); });
  connect(ui_->btDongy, &QPushButton::clicked, this, &TfrmSlTohop::BtNhanClick);
  connect(ui_->btHuybo, &QPushButton::clicked, this, &TfrmSlTohop::btHuyClick);
  ConnectDialogHelp(this, ui_->BtnHelp, HelpContext);

  PrepareForm(this);
  for (int c = 1; c <= editor_.CaseCount(); ++c) ui_->lstht->addItem(QString::number(c));
  ui_->edttntdh->setText(QString::number(editor_.InitialLongTermCase()));
  CapnhatdsTohop();
}

TfrmSlTohop::~TfrmSlTohop() = default;

void TfrmSlTohop::keyPressEvent(QKeyEvent* event) {
  if (IsEnterOrEsc(event)) event->accept();
  else QWidget::keyPressEvent(event);
}

bool TfrmSlTohop::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->eddstht && event->type() == QEvent::MouseButtonDblClick) {
    btXoathtAllClick();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmSlTohop::CapnhatdsTohop() {
  ui_->lsdstohop->clear();
  for (const std::string& line : editor_.Lines()) ui_->lsdstohop->addItem(QString::fromStdString(line));
}

void TfrmSlTohop::nhtairach() { ui_->eddstht->setText(QString::fromStdString(editor_.ComposingTerms())); }

int TfrmSlTohop::SelectedCase() const {
  if (ui_->lstht->selectedItems().isEmpty()) return 0;
  return ui_->lstht->currentRow() + 1;
}

bool TfrmSlTohop::ReadNumber(int& number) {
  int read = 0;
  if (!ReadNonNegativeIntEdit(ui_->edttth, read)) return false;
  number = read;
  return true;
}

void TfrmSlTohop::btThemthtClick() {
  const int loadCase = SelectedCase();
  if (loadCase == 0) return;
  const bool srss = ui_->RdSRSS->isChecked();
  // The model file marks an SRSS term by negating its factor: an algebraic factor must not be
  // negative and an SRSS factor not 0, or the term would come back as the other kind.
  double factor = 0.0;
  const bool read = editor_.TermWouldBeSrss(loadCase, srss) ? ReadPositiveRealEdit(ui_->edhsth, factor)
                                                            : ReadNonNegativeRealEdit(ui_->edhsth, factor);
  if (!read) return;
  editor_.AddTerm(loadCase, factor, srss);
  nhtairach();
}

void TfrmSlTohop::btXoathtClick() {
  if (const int loadCase = SelectedCase(); loadCase != 0) {
    editor_.RemoveTerm(loadCase);
    nhtairach();
  }
}

void TfrmSlTohop::btXoathtAllClick() {
  editor_.ClearTerms();
  nhtairach();
}

void TfrmSlTohop::btThemClick() {
  if (editor_.Composing().Terms.Empty()) return;
  double srssFactor = 0.0;
  if (!ReadRealEdit(ui_->edhs5, srssFactor)) return;
  if (editor_.Add(srssFactor) == CombinationAddOutcome::TableFull) {
    ShowMessageBox(QString::fromStdString(FormatText(TextId::CombinationsFull, {std::to_string(MaxCombinations)})));
    return;
  }
  CapnhatdsTohop();
  ui_->edttth->setText(QString::number(editor_.Combinations().Count() + 1));
  ui_->eddstht->clear();
  ui_->edttth->setFocus(Qt::OtherFocusReason);
}

void TfrmSlTohop::btThaydoiClick() {
  int number = 0;
  if (!ReadNumber(number) || !editor_.NumberFits(number) || editor_.Composing().Terms.Empty()) return;
  double srssFactor = 0.0;
  if (!ReadRealEdit(ui_->edhs5, srssFactor)) return;
  if (!editor_.Modify(number, srssFactor)) return;
  CapnhatdsTohop();
  ui_->lsdstohop->setCurrentRow(number - 1);
}

void TfrmSlTohop::BtXoaClick() {
  int number = 0;
  if (!ReadNumber(number) || !editor_.Erase(number)) return;
  CapnhatdsTohop();
  if (number <= ui_->lsdstohop->count()) {
    ui_->lsdstohop->setCurrentRow(number - 1);
    lsdstohopClick();
  }
}

void TfrmSlTohop::lsdstohopClick() {
  if (ui_->lsdstohop->selectedItems().isEmpty()) return;
  const int number = ui_->lsdstohop->currentRow() + 1;
  editor_.Load(number);
  ui_->edttth->setText(QString::number(number));
  ui_->edhs5->setText(QString::fromStdString(FixedText(editor_.Composing().SrssFactor, 2)));
  nhtairach();
}

void TfrmSlTohop::lsdstohopDblClick() {
  editor_.EmptyList();
  CapnhatdsTohop();
}

void TfrmSlTohop::BtNhanClick() {
  int longTerm = 0;
  if (!ReadNonNegativeIntEdit(ui_->edttntdh, longTerm)) return;
  if (const int refusal = editor_.CheckLongTermCase(longTerm); refusal != 0) {
    ShowMessageBox(UiText(refusal));
    ui_->edttntdh->setFocus(Qt::OtherFocusReason);
    return;
  }
  longTermCase_ = longTerm;
  done(1);
}

}  // namespace quorvat
