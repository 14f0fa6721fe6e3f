// A list of fixed-font lines whose values stand in columns under a row of heads: each column is as
// wide as the wider of its head and the characters its values take, the heads are laid out from the
// same widths, and each row's values are drawn right-aligned inside their columns.
#pragma once

#include <QStringList>

#include <utility>
#include <vector>

class QBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;

namespace quorvat {

class ColumnList {
 public:
  // `heads` stand in `headLayout` above `list`, one per column; `chars` are the characters each
  // column's values take in the list's font; the list is at least `minimumWidth` wide.
  ColumnList(QListWidget* list, QBoxLayout* headLayout, std::vector<QLabel*> heads, std::vector<int> chars,
             int minimumWidth);

  // Lays the columns out again from the heads' texts and the fonts (after a language or font change).
  void Place();
  // The columns, left and width in the list's viewport.
  const std::vector<std::pair<int, int>>& Columns() const { return columns_; }

  // Adds a row: `line` stays the item's text, `fields` (one per column) are what is drawn.
  static QListWidgetItem* AddRow(QListWidget* list, const QString& line, const QStringList& fields);

 private:
  QListWidget* list_;
  QBoxLayout* headLayout_;
  std::vector<QLabel*> heads_;
  std::vector<int> chars_;
  int minimumWidth_;
  std::vector<std::pair<int, int>> columns_;
};

}  // namespace quorvat
