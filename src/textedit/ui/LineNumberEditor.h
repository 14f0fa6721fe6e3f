// The text editor's control: plain text without wrapping, in the monospace face, with the line
// numbers in a gutter on its left.
#pragma once

#include <QPlainTextEdit>

namespace quorvat {

class LineNumberEditor : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit LineNumberEditor(QWidget* parent = nullptr);

  // Width of the gutter: the digits of the highest line number and a little room.
  int GutterWidth() const;
  QWidget* Gutter() const { return gutter_; }
  // Paints the numbers of the lines visible beside `rect` of the gutter.
  void PaintGutter(QPaintEvent* event);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateGutterWidth();
  void UpdateGutter(const QRect& rect, int dy);

  QWidget* gutter_;
};

}  // namespace quorvat
