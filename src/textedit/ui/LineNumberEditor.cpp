// The text editor's control with its line-number gutter.
#include "textedit/ui/LineNumberEditor.h"

#include <QPainter>
#include <QTextBlock>

#include "core/ui/Fonts.h"

namespace quorvat {

namespace {

// The editor's character height in pixels.
constexpr int kEditorFontPixels = 12;
// Room left and right of the numbers, in pixels.
constexpr int kGutterPadding = 4;

class GutterArea : public QWidget {
 public:
  explicit GutterArea(LineNumberEditor* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return {editor_->GutterWidth(), 0}; }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintGutter(event); }

 private:
  LineNumberEditor* editor_;
};

}  // namespace

LineNumberEditor::LineNumberEditor(QWidget* parent) : QPlainTextEdit(parent), gutter_(new GutterArea(this)) {
  setFont(ProgramMonoFont(kEditorFontPixels));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setWordWrapMode(QTextOption::NoWrap);
  connect(this, &QPlainTextEdit::blockCountChanged, this, [this](int) { UpdateGutterWidth(); });
  connect(this, &QPlainTextEdit::updateRequest, this, &LineNumberEditor::UpdateGutter);
  UpdateGutterWidth();
}

int LineNumberEditor::GutterWidth() const {
  int digits = 1;
  for (int n = qMax(1, blockCount()); n >= 10; n /= 10) ++digits;
  return 2 * kGutterPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void LineNumberEditor::UpdateGutterWidth() { setViewportMargins(GutterWidth(), 0, 0, 0); }

void LineNumberEditor::UpdateGutter(const QRect& rect, int dy) {
  if (dy != 0)
    gutter_->scroll(0, dy);
  else
    gutter_->update(0, rect.y(), gutter_->width(), rect.height());
  if (rect.contains(viewport()->rect())) UpdateGutterWidth();
}

void LineNumberEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  gutter_->setGeometry(QRect(area.left(), area.top(), GutterWidth(), area.height()));
}

void LineNumberEditor::PaintGutter(QPaintEvent* event) {
  QPainter painter(gutter_);
  painter.fillRect(event->rect(), palette().color(QPalette::Window));
  painter.setPen(palette().color(QPalette::PlaceholderText));
  painter.setFont(font());
  QTextBlock block = firstVisibleBlock();
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  const int lineHeight = fontMetrics().height();
  while (block.isValid() && top <= event->rect().bottom()) {
    const int bottom = top + qRound(blockBoundingRect(block).height());
    if (block.isVisible() && bottom >= event->rect().top())
      painter.drawText(0, top, gutter_->width() - kGutterPadding, lineHeight, Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    block = block.next();
    top = bottom;
  }
}

}  // namespace quorvat
