// The text editor's control for large texts: only the lines in sight are drawn.
#include "textedit/ui/LargeTextView.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "core/ui/Fonts.h"

namespace quorvat {

namespace {

// The editor's character height in pixels, as the small texts' editor.
constexpr int EditorFontPixels = 12;
// Room left and right of the line numbers, and between the gutter and the text, in pixels.
constexpr int GutterPadding = 4;
constexpr int TextMargin = 4;

QString ToQString(const std::u16string& text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::u16string FromQString(const QString& text) {
  std::u16string out(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
  // Line ends of any kind become "\n".
  std::u16string clean;
  clean.reserve(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) {
    const char16_t c = out[i];
    if (c == u'\r') {
      clean.push_back(u'\n');
      if (i + 1 < out.size() && out[i + 1] == u'\n') ++i;
    } else if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
      clean.push_back(u'\n');
    } else {
      clean.push_back(c);
    }
  }
  return clean;
}

}  // namespace

LargeTextView::LargeTextView(QWidget* parent) : QAbstractScrollArea(parent) {
  setFont(ProgramMonoFont(EditorFontPixels));
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_InputMethodEnabled);
  viewport()->setCursor(Qt::IBeamCursor);
  viewport()->setBackgroundRole(QPalette::Base);
  viewport()->setAutoFillBackground(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Changed();
}

void LargeTextView::SetText(std::u16string_view text) {
  lines_.SetText(text);
  verticalScrollBar()->setValue(0);
  horizontalScrollBar()->setValue(0);
  Changed();
}

int LargeTextView::LineHeight() const { return std::max(1, fontMetrics().height()); }

int LargeTextView::ShownLineCount() const { return std::max(1, viewport()->height() / LineHeight()); }

std::size_t LargeTextView::FirstShownLine() const { return static_cast<std::size_t>(verticalScrollBar()->value()); }

int LargeTextView::GutterWidth() const {
  int digits = 1;
  for (std::size_t n = std::max<std::size_t>(1, lines_.LineCount()); n >= 10; n /= 10) ++digits;
  return 2 * GutterPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

int LargeTextView::ColumnX(std::size_t line, std::size_t column) const {
  const std::u16string& text = lines_.Line(line);
  return fontMetrics().horizontalAdvance(ToQString(text.substr(0, std::min(column, text.size()))));
}

std::size_t LargeTextView::ColumnAt(std::size_t line, int x) const {
  const QString text = ToQString(lines_.Line(line));
  const QFontMetrics metrics = fontMetrics();
  int left = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const int width = metrics.horizontalAdvance(text.at(i));
    if (x < left + width / 2) return static_cast<std::size_t>(i);
    left += width;
  }
  return static_cast<std::size_t>(text.size());
}

TextPosition LargeTextView::PositionAt(const QPoint& point) const {
  const int row = std::max(0, point.y()) / LineHeight();
  const std::size_t line = std::min(FirstShownLine() + static_cast<std::size_t>(row), lines_.LineCount() - 1);
  const int x = point.x() - GutterWidth() - TextMargin + horizontalScrollBar()->value();
  return {line, ColumnAt(line, x)};
}

void LargeTextView::Changed() {
  const int shown = ShownLineCount();
  verticalScrollBar()->setPageStep(shown);
  verticalScrollBar()->setSingleStep(1);
  verticalScrollBar()->setRange(0, std::max(0, static_cast<int>(lines_.LineCount()) - shown));
  const int textWidth = static_cast<int>(lines_.WidestLine()) * fontMetrics().horizontalAdvance(QLatin1Char('9'));
  const int room = std::max(0, viewport()->width() - GutterWidth() - 2 * TextMargin);
  horizontalScrollBar()->setPageStep(room);
  horizontalScrollBar()->setSingleStep(fontMetrics().horizontalAdvance(QLatin1Char('9')));
  horizontalScrollBar()->setRange(0, std::max(0, textWidth - room));
  viewport()->update();
}

void LargeTextView::ShowCursor() {
  const TextPosition cursor = lines_.Cursor();
  const std::size_t first = FirstShownLine();
  const std::size_t shown = static_cast<std::size_t>(ShownLineCount());
  if (cursor.line < first) {
    verticalScrollBar()->setValue(static_cast<int>(cursor.line));
  } else if (cursor.line >= first + shown) {
    verticalScrollBar()->setValue(static_cast<int>(cursor.line + 1 - shown));
  }
  const int x = ColumnX(cursor.line, cursor.column);
  const int room = std::max(1, viewport()->width() - GutterWidth() - 2 * TextMargin);
  QScrollBar* across = horizontalScrollBar();
  if (x < across->value()) {
    across->setValue(x);
  } else if (x > across->value() + room) {
    if (x > across->maximum()) across->setMaximum(x);
    across->setValue(x - room);
  }
  viewport()->update();
}

void LargeTextView::MoveCursor(TextPosition to, bool select) {
  lines_.MoveTo(to, select);
  ShowCursor();
}

void LargeTextView::Undo() {
  if (lines_.Undo()) {
    Changed();
    ShowCursor();
  }
}

void LargeTextView::Copy() {
  if (lines_.HasSelection()) QApplication::clipboard()->setText(ToQString(lines_.SelectedText()));
}

void LargeTextView::Cut() {
  if (!lines_.HasSelection()) return;
  Copy();
  lines_.Insert({});
  Changed();
  ShowCursor();
}

void LargeTextView::Paste() {
  const QString text = QApplication::clipboard()->text();
  if (text.isEmpty()) return;
  lines_.Insert(FromQString(text));
  Changed();
  ShowCursor();
}

void LargeTextView::SelectAll() {
  lines_.SelectAll();
  ShowCursor();
}

bool LargeTextView::event(QEvent* event) {
  // The editing keys are the control's own, ahead of the window's shortcuts, as in the editor of
  // small texts (the window's Paste item has no action of its own).
  if (event->type() == QEvent::ShortcutOverride) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key == QKeySequence::Copy || key == QKeySequence::Cut || key == QKeySequence::Paste ||
        key == QKeySequence::Undo || key == QKeySequence::SelectAll ||
        (!key->text().isEmpty() && key->text().at(0).isPrint() &&
         !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))) {
      event->accept();
      return true;
    }
  }
  return QAbstractScrollArea::event(event);
}

void LargeTextView::keyPressEvent(QKeyEvent* event) {
  if (event == QKeySequence::Copy) return Copy();
  if (event == QKeySequence::Cut) return Cut();
  if (event == QKeySequence::Paste) return Paste();
  if (event == QKeySequence::Undo) return Undo();
  if (event == QKeySequence::SelectAll) return SelectAll();
  const bool select = (event->modifiers() & Qt::ShiftModifier) != 0;
  const bool control = (event->modifiers() & Qt::ControlModifier) != 0;
  const TextPosition cursor = lines_.Cursor();
  const std::size_t page = static_cast<std::size_t>(ShownLineCount());
  const std::size_t last = lines_.LineCount() - 1;
  // Up and down keep the cursor's screen column where the line allows.
  const auto lineAt = [&](std::size_t line) {
    return TextPosition{line, ColumnAt(line, ColumnX(cursor.line, cursor.column))};
  };
  switch (event->key()) {
    case Qt::Key_Left:
      if (cursor.column > 0) return MoveCursor({cursor.line, cursor.column - 1}, select);
      if (cursor.line > 0) return MoveCursor({cursor.line - 1, lines_.Line(cursor.line - 1).size()}, select);
      return MoveCursor(cursor, select);
    case Qt::Key_Right:
      if (cursor.column < lines_.Line(cursor.line).size()) return MoveCursor({cursor.line, cursor.column + 1}, select);
      if (cursor.line < last) return MoveCursor({cursor.line + 1, 0}, select);
      return MoveCursor(cursor, select);
    case Qt::Key_Up: return MoveCursor(cursor.line > 0 ? lineAt(cursor.line - 1) : TextPosition{}, select);
    case Qt::Key_Down: return MoveCursor(cursor.line < last ? lineAt(cursor.line + 1) : lines_.End(), select);
    case Qt::Key_PageUp: return MoveCursor(lineAt(cursor.line > page ? cursor.line - page : 0), select);
    case Qt::Key_PageDown: return MoveCursor(lineAt(std::min(last, cursor.line + page)), select);
    case Qt::Key_Home: return MoveCursor(control ? TextPosition{} : TextPosition{cursor.line, 0}, select);
    case Qt::Key_End:
      return MoveCursor(control ? lines_.End() : TextPosition{cursor.line, lines_.Line(cursor.line).size()}, select);
    case Qt::Key_Backspace:
      lines_.DeleteBackward();
      Changed();
      return ShowCursor();
    case Qt::Key_Delete:
      lines_.DeleteForward();
      Changed();
      return ShowCursor();
    case Qt::Key_Return:
    case Qt::Key_Enter:
      lines_.Insert(u"\n");
      Changed();
      return ShowCursor();
    case Qt::Key_Tab:
      lines_.Insert(u"\t");
      Changed();
      return ShowCursor();
    default: break;
  }
  const QString text = event->text();
  if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    lines_.Insert(FromQString(text));
    Changed();
    return ShowCursor();
  }
  // Esc and the rest go on to the window.
  event->ignore();
}

void LargeTextView::inputMethodEvent(QInputMethodEvent* event) {
  if (!event->commitString().isEmpty()) {
    lines_.Insert(FromQString(event->commitString()));
    Changed();
    ShowCursor();
  }
  event->accept();
}

QVariant LargeTextView::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImCursorRectangle) {
    const TextPosition cursor = lines_.Cursor();
    const int row = static_cast<int>(cursor.line) - static_cast<int>(FirstShownLine());
    const int x = GutterWidth() + TextMargin + ColumnX(cursor.line, cursor.column) - horizontalScrollBar()->value();
    return QRect(x, row * LineHeight(), 1, LineHeight());
  }
  return QAbstractScrollArea::inputMethodQuery(query);
}

void LargeTextView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
  MoveCursor(PositionAt(event->position().toPoint()), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void LargeTextView::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) MoveCursor(PositionAt(event->position().toPoint()), true);
}

void LargeTextView::scrollContentsBy(int, int) { viewport()->update(); }

void LargeTextView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  Changed();
}

void LargeTextView::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  const QPalette& colours = palette();
  const int height = LineHeight();
  const int gutter = GutterWidth();
  const int ascent = fontMetrics().ascent();
  const int left = gutter + TextMargin - horizontalScrollBar()->value();
  const std::size_t first = FirstShownLine();
  const std::size_t end = std::min(lines_.LineCount(), first + static_cast<std::size_t>(ShownLineCount()) + 1);
  const TextPosition from = lines_.SelectionStart();
  const TextPosition to = lines_.SelectionEnd();
  painter.setClipRect(gutter, 0, viewport()->width() - gutter, viewport()->height());
  for (std::size_t line = first; line < end; ++line) {
    const int top = static_cast<int>(line - first) * height;
    // The selection's part of this line, to the line's end when it goes on.
    if (lines_.HasSelection() && line >= from.line && line <= to.line) {
      const int x1 = line == from.line ? ColumnX(line, from.column) : 0;
      const int x2 = line == to.line ? ColumnX(line, to.column)
                                     : ColumnX(line, lines_.Line(line).size()) + fontMetrics().horizontalAdvance(QLatin1Char(' '));
      painter.fillRect(left + x1, top, x2 - x1, height, colours.color(QPalette::Highlight));
    }
    painter.setPen(colours.color(QPalette::Text));
    painter.drawText(left, top + ascent, ToQString(lines_.Line(line)));
  }
  const TextPosition cursor = lines_.Cursor();
  if (hasFocus() && cursor.line >= first && cursor.line < end) {
    const int top = static_cast<int>(cursor.line - first) * height;
    painter.fillRect(left + ColumnX(cursor.line, cursor.column), top, 1, height, colours.color(QPalette::Text));
  }
  painter.setClipping(false);
  painter.fillRect(0, 0, gutter, viewport()->height(), colours.color(QPalette::Window));
  painter.setPen(colours.color(QPalette::PlaceholderText));
  for (std::size_t line = first; line < end; ++line) {
    const int top = static_cast<int>(line - first) * height;
    painter.drawText(0, top, gutter - GutterPadding, height, Qt::AlignRight, QString::number(line + 1));
  }
}

}  // namespace quorvat
