// The text editor's control for large texts: the lines of a TextLines drawn as they come into
// sight, with the line numbers in a gutter, the cursor and the selection, typing, the clipboard
// and undo. Opening a report of half a million lines costs its reading, not its layout.
#pragma once

#include <QAbstractScrollArea>

#include "textedit/TextLines.h"

namespace quorvat {

class LargeTextView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit LargeTextView(QWidget* parent = nullptr);

  TextLines& Lines() { return lines_; }
  const TextLines& Lines() const { return lines_; }
  // Replaces the text ("\n" between lines): cursor at the start, unchanged, nothing to undo.
  void SetText(std::u16string_view text);

  void Undo();
  void Cut();
  void Copy();
  void Paste();
  void SelectAll();

  // Width of the gutter: the digits of the highest line number and a little room.
  int GutterWidth() const;
  // The first line on the screen.
  std::size_t FirstShownLine() const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  int LineHeight() const;
  int ShownLineCount() const;
  // The text's x of a column of a line, and the column nearest a text x.
  int ColumnX(std::size_t line, std::size_t column) const;
  std::size_t ColumnAt(std::size_t line, int x) const;
  TextPosition PositionAt(const QPoint& point) const;
  // After a change: the scroll ranges, the cursor brought into sight, a repaint.
  void Changed();
  void ShowCursor();
  void MoveCursor(TextPosition to, bool select);

  TextLines lines_;
};

}  // namespace quorvat
