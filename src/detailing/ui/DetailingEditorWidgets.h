// The painted parts of the detailing editor: the span strip, the span sketch and the rectangular
// and circular section pictures.
#pragma once

#include <QWidget>

#include <functional>

#include "detailing/DetailingEditor.h"

namespace quorvat {

// The 532 x 40 strip of the member's spans; a press goes to `onPress` (x, y, left button).
class SpanStrip : public QWidget {
 public:
  SpanStrip(const DetailingEditor& editor, QWidget* parent);
  std::function<void(int x, int y, bool left)> onPress;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const DetailingEditor& editor_;
};

// Paints the strip of `editor` (`DrawSpanStrip`).
void PaintSpanStrip(QPainter& painter, const DetailingEditor& editor);

// The 532 x 204 sketch of the span shown.
class SpanSketch : public QWidget {
 public:
  SpanSketch(const DetailingEditor& editor, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const DetailingEditor& editor_;
};

// A column's section: a rectangle bd x hd, or a circle of diameter hd.
class ColumnSectionPicture : public QWidget {
 public:
  ColumnSectionPicture(bool circle, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool circle_;
};

}  // namespace quorvat
