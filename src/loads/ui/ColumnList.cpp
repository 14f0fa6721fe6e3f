// A list of fixed-font lines whose values stand in columns under a row of heads.
#include "loads/ui/ColumnList.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cassert>

namespace quorvat {

namespace {

constexpr int kListMargin = 4;            // pixels before the first column, in the list's viewport
constexpr int FieldsRole = Qt::UserRole;  // a row's values, one per column ("" where none is shown)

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

ColumnList::ColumnList(QListWidget* list, QBoxLayout* headLayout, std::vector<QLabel*> heads, std::vector<int> chars,
                       int minimumWidth)
    : list_(list), headLayout_(headLayout), heads_(std::move(heads)), chars_(std::move(chars)), minimumWidth_(minimumWidth) {
  assert(heads_.size() == chars_.size());
  list_->setItemDelegate(new ColumnDelegate(columns_, list_));
  headLayout_->setSpacing(0);
  headLayout_->addStretch(1);
  Place();
}

void ColumnList::Place() {
  const QFontMetrics fixed(list_->font());
  columns_.clear();
  int left = kListMargin;
  for (std::size_t c = 0; c < heads_.size(); ++c) {
    QLabel* head = heads_[c];
    head->setMinimumWidth(0);
    head->setMaximumWidth(QWIDGETSIZE_MAX);
    const int values = fixed.horizontalAdvance(QString(chars_[c], QLatin1Char('0')));
    // Two blanks of the heads' font keep one head apart from the next.
    const int gap =
        std::max(fixed.horizontalAdvance(QLatin1Char(' ')), head->fontMetrics().horizontalAdvance(QStringLiteral("  ")));
    const int width = std::max(values, head->sizeHint().width()) + gap;
    head->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    head->setFixedWidth(width);
    columns_.emplace_back(left, width);
    left += width;
  }
  headLayout_->setContentsMargins(list_->frameWidth() + kListMargin, 0, 0, 0);
  list_->setMinimumWidth(std::max(minimumWidth_, left + kListMargin + 2 * list_->frameWidth() +
                                                     list_->verticalScrollBar()->sizeHint().width()));
  list_->doItemsLayout();
  list_->viewport()->update();
}

QListWidgetItem* ColumnList::AddRow(QListWidget* list, const QString& line, const QStringList& fields) {
  auto* item = new QListWidgetItem(line, list);
  item->setData(FieldsRole, fields);
  return item;
}

}  // namespace quorvat
