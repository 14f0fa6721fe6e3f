// The detailing editor's painted widgets.
#include "detailing/ui/DetailingEditorWidgets.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

#include "core/ui/Fonts.h"
#include "detailing/ui/SpanSketchPainting.h"

namespace quorvat {

namespace {

constexpr int StripTextPixels = 11;

// A filled cyan triangle whose apex sits at (x, y), with a base 10 wide and 10 below it.
void SupportMark(QPainter& painter, int x, int y) {
  painter.setPen(QPen(QColor(0, 255, 255), 1));
  painter.setBrush(QColor(0, 255, 255));
  const QPoint corners[] = {{x, y}, {x + 5, y + 10}, {x - 5, y + 10}};
  painter.drawPolygon(corners, 3);
  painter.setBrush(Qt::NoBrush);
}

// A level mark at (x, y) with the level in whole millimetres.
void LevelMark(QPainter& painter, int x, int y, double millimetres) {
  // A yellow triangle with its tip 2 above y, a stem rising to y - 25, and a bar across at y - 12
  // that carries the text.
  painter.setPen(QPen(QColor(255, 255, 0), 1));
  const QPoint outline[] = {{x, y - 2}, {x + 10, y - 8}, {x - 10, y - 8}};
  painter.drawPolygon(outline, 3);
  painter.drawLine(x, y - 2, x, y - 25);
  painter.drawLine(x - 5, y - 12, x + 35, y - 12);
  // Rounded to whole millimetres; a positive level gets a "+", while zero and negatives do not, so
  // 1234.6 shows "+1235" and -300 shows "-300".
  const long long value = std::llround(millimetres);
  painter.setPen(Qt::white);
  painter.drawText(QRect(x + 3, y - 25, 80, StripTextPixels + 4), Qt::AlignLeft | Qt::AlignTop,
                   (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value));
}

}  // namespace

void PaintSpanStrip(QPainter& painter, const DetailingEditor& editor) {
  painter.fillRect(0, 0, 532, 40, Qt::black);
  // Until the member is shown as arranged, the strip is only its black background.
  if (!editor.ShownArranged()) return;
  painter.setFont(ProgramSansFont(StripTextPixels));
  // Levels are scaled by 1000 / LengthFactor; with a factor of 1, an elevation of 3.2 shows as
  // +3200.
  const double toMillimetres = 1000.0 / editor.LengthFactor();
  for (const TStripSpan& span : editor.StripSpans()) {
    // A selected span is drawn in green, 2 wide, and the others in red, 1 wide; only the selected
    // span gets level marks.
    painter.setPen(span.Selected ? QPen(QColor(0, 255, 0), 2) : QPen(QColor(255, 0, 0), 1));
    painter.drawLine(span.Left + StripOffset, StripLineY, span.Right + StripOffset, StripLineY);
    if (!span.Selected) continue;
    // A beam gets one mark at the middle of the span for its elevation; any other member gets
    // marks at both ends for its start and end positions.
    if (editor.IsBeam()) {
      LevelMark(painter, (span.Left + span.Right) / 2 + StripOffset, StripLineY, span.Elevation * toMillimetres);
    } else {
      LevelMark(painter, span.Left + StripOffset, StripLineY, span.StartPosition * toMillimetres);
      LevelMark(painter, span.Right + StripOffset, StripLineY, span.EndPosition * toMillimetres);
    }
  }
  // Support marks go only where the kind is 1, each at StripOffset plus its index times the span
  // width; with a width of 40, index 3 lands 120 past StripOffset.
  const auto& kinds = editor.StripSupportKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i] == 1) SupportMark(painter, StripOffset + static_cast<int>(i) * editor.StripSpanWidth(), StripLineY);
}

SpanStrip::SpanStrip(const DetailingEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName(QStringLiteral("PaintBox"));
  setFixedSize(532, 40);
}

void SpanStrip::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintSpanStrip(painter, editor_);
}

void SpanStrip::mousePressEvent(QMouseEvent* event) {
  // The strip repaints after every press, including when no handler is set.
  if (onPress) onPress(event->position().toPoint().x(), event->position().toPoint().y(), event->button() == Qt::LeftButton);
  update();
}

SpanSketch::SpanSketch(const DetailingEditor& editor, QWidget* parent) : QWidget(parent), editor_(editor) {
  setObjectName(QStringLiteral("Image"));
  setFixedSize(SketchWidth, SketchHeight);
}

void SpanSketch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // With no sketch, a null pointer goes to the painter.
  PaintSpanSketch(painter, editor_.Sketch() ? &*editor_.Sketch() : nullptr);
}

ColumnSectionPicture::ColumnSectionPicture(bool circle, QWidget* parent) : QWidget(parent), circle_(circle) {
  setObjectName(circle ? QStringLiteral("Image2") : QStringLiteral("Image3"));
  setFixedSize(199, 142);
}

void ColumnSectionPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(rect(), palette().window());
  painter.setFont(ProgramSansFont(StripTextPixels));
  const QColor ink = palette().windowText().color();
  // A circle is 90 across, and a rectangle is 80 wide and 100 deep.
  const QRectF section = circle_ ? QRectF(55, 20, 90, 90) : QRectF(60, 15, 80, 100);
  painter.setPen(QPen(ink, 1.5));
  painter.setBrush(QColor(200, 200, 200));
  if (circle_) painter.drawEllipse(section);
  else painter.drawRect(section);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(ink, 0.8));
  // hd: the depth (the diameter of a circle) dimensioned on the right.
  const double x = section.right() + 15;
  painter.drawLine(QPointF(x, section.top()), QPointF(x, section.bottom()));
  for (double y : {section.top(), section.bottom()}) {
    painter.drawLine(QPointF(section.right() + 3, y), QPointF(x + 4, y));
    painter.drawLine(QPointF(x - 3, y + 3), QPointF(x + 3, y - 3));
  }
  painter.drawText(QRectF(x + 4, section.center().y() - 8, 24, 16), Qt::AlignCenter, QStringLiteral("hd"));
  // A circle has no width, so it gets no bd dimension.
  if (circle_) return;
  // bd: the width, dimensioned below.
  const double y = section.bottom() + 13;
  painter.drawLine(QPointF(section.left(), y), QPointF(section.right(), y));
  for (double xx : {section.left(), section.right()}) {
    painter.drawLine(QPointF(xx, section.bottom() + 3), QPointF(xx, y + 4));
    painter.drawLine(QPointF(xx - 3, y + 3), QPointF(xx + 3, y - 3));
  }
  painter.drawText(QRectF(section.center().x() - 12, y - 1, 24, 14), Qt::AlignCenter, QStringLiteral("bd"));
}

}  // namespace quorvat
