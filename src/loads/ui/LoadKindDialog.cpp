// The load-kind dialog over its working rows.
#include "loads/ui/LoadKindDialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/ui/FormTranslation.h"
#include "core/ui/NumberEdit.h"
#include "loads/CombinationTexts.h"
#include "loads/ui/CombinationDialogKeys.h"
#include "loads/ui/SrssGroupDialog.h"
#include "shell/FileCommands.h"
#include "shell/ui/FileCommandsUi.h"
#include "ui_LoadKindDialog.h"

namespace quorvat {

namespace {

constexpr int kListMargin = 4;       // pixels before the first column, in the list's viewport
constexpr int FieldsRole = Qt::UserRole;  // a row's values, one per column ("" where none is shown)

// The values a row shows, one per column: what its row line holds, split by column.
QStringList RowFields(int row, const TLoadCaseFactors& factors) {
  QStringList fields;
  for (const std::string& field : LoadKindRowFields(row, factors)) fields << QString::fromStdString(Tcvn3ToUtf8(field));
  return fields;
}

// Draws each value of a row right-aligned in its column, under the column's head; the item's
// text stays the whole row line.
class ColumnDelegate : public QStyledItemDelegate {
 public:
  ColumnDelegate(const std::vector<std::pair<int, int>>& columns, QObject* parent)
      : QStyledItemDelegate(parent), columns_(columns) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    item.text.clear();  // the background, selection and focus only
    QStyle* style = item.widget != nullptr ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);
    const QStringList fields = index.data(FieldsRole).toStringList();
    const QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, (item.state & QStyle::State_Selected) ? QPalette::HighlightedText
                                                                                     : QPalette::Text));
    for (int c = 0; c < fields.size() && c < static_cast<int>(columns_.size()); ++c) {
      const auto [left, width] = columns_[static_cast<std::size_t>(c)];
      const QRect cell(item.rect.left() + left, item.rect.top(), width, item.rect.height());
      painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter, fields[c]);
    }
    painter->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (!columns_.empty()) size.setWidth(columns_.back().first + columns_.back().second + kListMargin);
    return size;
  }

 private:
  const std::vector<std::pair<int, int>>& columns_;
};

}  // namespace

TfrmSlTentai::TfrmSlTentai(const Model& model, ModelEdit& edit, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TfrmSlTentai>()), editor_(model), model_(model), edit_(edit) {
  ui_->setupUi(this);
  ui_->lstht->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  NoDefaultButtons(this);

  connect(ui_->lstht, &QListWidget::itemClicked, this, [this] { lsthtClick(); });
  connect(ui_->cbTentai, &QComboBox::activated, this, [this] { cbTentaiChange(); });
  connect(ui_->btThaydoi, &QPushButton::clicked, this, &TfrmSlTentai::btthaydoiClick);
  connect(ui_->btXoa, &QPushButton::clicked, this, &TfrmSlTentai::btMacdinhClick);
  connect(ui_->btGX, &QPushButton::clicked, this, &TfrmSlTentai::btGXClick);
  connect(ui_->btDDX, &QPushButton::clicked, this, &TfrmSlTentai::btDDXClick);
  connect(ui_->btDongy, &QPushButton::clicked, this, &TfrmSlTentai::btDongyClick);
  connect(ui_->btHuybo, &QPushButton::clicked, this, &TfrmSlTentai::btHuyboClick);
  connect(ui_->BtnHelp, &QPushButton::clicked, this, [] { OpenDialogHelp(HelpContext); });

  PrepareForm(this);
  ui_->lstht->setItemDelegate(new ColumnDelegate(columns_, ui_->lstht));
  ui_->HeadLayout->setSpacing(0);
  ui_->HeadLayout->addStretch(1);
  PlaceColumns();
  // The selector's entries follow the structure type; the texts are those of the language now.
  for (int kind : editor_.Entries()) ui_->cbTentai->addItem(UiText(CombinationText::KindEntry[kind]));
  Capnhatds();
  if (editor_.RowCount() > 0) {
    ui_->lstht->setCurrentRow(0);
    lsthtClick();
  }
}

TfrmSlTentai::~TfrmSlTentai() = default;

void TfrmSlTentai::keyPressEvent(QKeyEvent* event) {
  if (IsEnterOrEsc(event)) event->accept();
  else QWidget::keyPressEvent(event);
}

void TfrmSlTentai::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Not before the constructor has placed them once (the widgets may not exist yet).
  if (!columns_.empty() && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
    PlaceColumns();
}

// Each column is as wide as the wider of its head and the characters its values take in the list's
// fixed font; the heads are laid out from the same widths, starting where the list's viewport does.
void TfrmSlTentai::PlaceColumns() {
  QLabel* const heads[6] = {ui_->Label17, ui_->Label18, ui_->Label1, ui_->Label5, ui_->Label4, ui_->Label3};
  const QFontMetrics fixed(ui_->lstht->font());
  columns_.clear();
  int left = kListMargin;
  for (int c = 0; c < 6; ++c) {
    QLabel* head = heads[c];
    head->setMinimumWidth(0);
    head->setMaximumWidth(QWIDGETSIZE_MAX);
    const int values = fixed.horizontalAdvance(QString(LoadKindColumnChars[static_cast<std::size_t>(c)], QLatin1Char('0')));
    // Two blanks of the heads' font keep one head apart from the next.
    const int gap =
        std::max(fixed.horizontalAdvance(QLatin1Char(' ')), head->fontMetrics().horizontalAdvance(QStringLiteral("  ")));
    const int width = std::max(values, head->sizeHint().width()) + gap;
    head->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    head->setFixedWidth(width);
    columns_.emplace_back(left, width);
    left += width;
  }
  ui_->HeadLayout->setContentsMargins(ui_->lstht->frameWidth() + kListMargin, 0, 0, 0);
  ui_->lstht->setMinimumWidth(std::max(430, left + kListMargin + 2 * ui_->lstht->frameWidth() +
                                                ui_->lstht->verticalScrollBar()->sizeHint().width()));
  ui_->lstht->doItemsLayout();
  ui_->lstht->viewport()->update();
}

QLineEdit* TfrmSlTentai::Field(int i) const {
  QLineEdit* const fields[4] = {ui_->edhs1, ui_->edhs2, ui_->edhs3, ui_->edhs4};
  return fields[i];
}

void TfrmSlTentai::Capnhatds() {
  const int row = ui_->lstht->currentRow();
  ui_->lstht->clear();
  const std::vector<std::string> lines = editor_.ListLines();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    auto* item = new QListWidgetItem(QString::fromStdString(Tcvn3ToUtf8(lines[i])), ui_->lstht);
    item->setData(FieldsRole, RowFields(number, editor_.Row(number)));
  }
  if (row >= 0 && row < ui_->lstht->count()) ui_->lstht->setCurrentRow(row);
}

int TfrmSlTentai::SelectedRow() const {
  if (ui_->lstht->selectedItems().isEmpty()) return 0;
  return ui_->lstht->currentRow() + 1;
}

void TfrmSlTentai::EnableFields(const FactorFieldFlags& enabled) {
  for (int i = 0; i < 4; ++i) ShowFieldEnabled(Field(i), enabled[static_cast<std::size_t>(i)]);
}

void TfrmSlTentai::lsthtClick() {
  const int row = SelectedRow();
  if (row == 0) return;
  const TLoadCaseFactors& factors = editor_.Row(row);
  // A kind the selector does not offer (left by a change of structure type) selects no entry.
  ui_->cbTentai->setCurrentIndex(editor_.EntryOfKind(factors.Kind));
  for (int i = 0; i < 4; ++i)
    Field(i)->setText(QString::fromStdString(FixedText(factors.Factors[static_cast<std::size_t>(i)], 2)));
  EnableFields(FactorsUsedBy(factors.Kind));
}

void TfrmSlTentai::cbTentaiChange() {
  const int entry = ui_->cbTentai->currentIndex();
  if (SelectedRow() == 0 || entry < 0) return;
  const int kind = editor_.Entries()[static_cast<std::size_t>(entry)];
  const auto defaults = DefaultFactorsOf(kind);
  if (!defaults) return;
  for (int i = 0; i < 4; ++i)
    Field(i)->setText(QString::fromStdString(FixedText((*defaults)[static_cast<std::size_t>(i)], 2)));
  EnableFields(FactorsUsedBy(kind));
}

void TfrmSlTentai::btthaydoiClick() {
  const int row = SelectedRow();
  if (row == 0) return;
  CombinationFactors factors{};
  for (int i = 0; i < 4; ++i)
    if (!ReadRealEdit(Field(i), factors[static_cast<std::size_t>(i)])) return;
  if (!editor_.Modify(row, ui_->cbTentai->currentIndex(), factors)) return;
  Capnhatds();
}

void TfrmSlTentai::btMacdinhClick() {
  editor_.Default();
  Capnhatds();
}

void TfrmSlTentai::btGXClick() {
  TfrmSlGioSRSS dialog(model_.SrssWindGroups, editor_.KindsHeld(IsWindKind), edit_, this);
  dialog.exec();
}

void TfrmSlTentai::btDDXClick() {
  TfrmSlDDSRSS dialog(model_.SrssQuakeGroups, editor_.KindsHeld(IsQuakeKind), edit_, this);
  dialog.exec();
}

}  // namespace quorvat
