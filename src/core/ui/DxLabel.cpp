// A label that draws its caption raised, recessed or with a drop shadow, and can size itself.
#include "core/ui/DxLabel.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcutEvent>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace quorvat {

namespace {

constexpr int kNewWidth = 65;
constexpr int kNewHeight = 17;
constexpr int kUnbounded = 1 << 20;

QColor ButtonHighlight(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Light); }
QColor ButtonShadow(const QWidget* w) { return w->palette().color(QPalette::Active, QPalette::Dark); }
QColor GrayText(const QWidget* w) { return w->palette().color(QPalette::Disabled, QPalette::WindowText); }

QPoint ShadowOffset(TDxLabel::TShadowPosition position, int size) {
  switch (position) {
    case TDxLabel::spLeftTop: return {-size, -size};
    case TDxLabel::spLeftBottom: return {-size, size};
    case TDxLabel::spRightBottom: return {size, size};
    case TDxLabel::spRightTop: return {size, -size};
  }
  return {};
}

}  // namespace

TDxLabel::TDxLabel(QWidget* parent) : TDxLabel(QString(), parent) {}

TDxLabel::TDxLabel(const QString& caption, QWidget* parent) : QWidget(parent), caption_(caption) {
  resize(kNewWidth, kNewHeight);
  fontColor_ = palette().color(QPalette::WindowText);
  color_ = palette().color(QPalette::Window);
  shadowColor_ = ButtonHighlight(this);
  setAttribute(Qt::WA_Hover, false);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
  if (!caption_.isEmpty()) AdjustLabelBounds();
}

void TDxLabel::SetCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  UpdateAccelerator();
  AdjustLabelBounds();
  update();
}

void TDxLabel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  update();
}

void TDxLabel::SetLayout(TTextLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  update();
}

void TDxLabel::SetWordWrap(bool wordWrap) {
  if (wordWrap == wordWrap_) return;
  wordWrap_ = wordWrap;
  AdjustLabelBounds();
  update();
}

void TDxLabel::SetWrapAnywhere(bool wrapAnywhere) {
  if (wrapAnywhere == wrapAnywhere_) return;
  wrapAnywhere_ = wrapAnywhere;
  AdjustLabelBounds();
  update();
}

void TDxLabel::SetAutoSize(bool autoSize) {
  if (autoSize == autoSize_) return;
  autoSize_ = autoSize;
  AdjustLabelBounds();
}

void TDxLabel::SetFontColor(const QColor& color) {
  if (color == fontColor_) return;
  fontColor_ = color;
  update();
}

void TDxLabel::SetColor(const QColor& color) {
  if (color == color_) return;
  color_ = color;
  update();
}

void TDxLabel::SetTransparent(bool transparent) {
  if (transparent == transparent_) return;
  transparent_ = transparent;
  update();
}

void TDxLabel::SetShowAccelChar(bool show) {
  if (show == showAccelChar_) return;
  showAccelChar_ = show;
  UpdateAccelerator();
  update();
}

void TDxLabel::SetFocusControl(QWidget* control) {
  if (control == focusControl_.data()) return;
  focusControl_ = control;  // a QPointer: the control becomes none when it is freed
  focused_ = control != nullptr && QApplication::focusWidget() == control;
  UpdateAccelerator();
  if (showFocus_) update();
}

void TDxLabel::SetShowFocus(bool show) {
  if (show == showFocus_) return;
  showFocus_ = show;
  update();
}

void TDxLabel::SetTextStyle(TTextStyle style) {
  if (style == textStyle_) return;
  textStyle_ = style;
  update();
}

void TDxLabel::SetShadowColor(const QColor& color) {
  if (color == shadowColor_) return;
  shadowColor_ = color;
  update();
}

void TDxLabel::SetShadowSize(int size) {
  size = std::clamp(size, 0, 255);
  if (size == shadowSize_) return;
  shadowSize_ = size;
  AdjustLabelBounds();
  update();
}

void TDxLabel::SetShadowPos(TShadowPosition position) {
  if (position == shadowPos_) return;
  shadowPos_ = position;
  update();
}

int TDxLabel::DrawFlags() const {
  TAlignment alignment = alignment_;
  if (layoutDirection() == Qt::RightToLeft) {
    if (alignment == taLeftJustify) alignment = taRightJustify;
    else if (alignment == taRightJustify) alignment = taLeftJustify;
  }
  int flags = Qt::TextExpandTabs | Qt::AlignTop;
  flags |= alignment == taLeftJustify ? Qt::AlignLeft
           : alignment == taRightJustify ? Qt::AlignRight
                                         : Qt::AlignHCenter;
  if (wordWrap_) flags |= Qt::TextWordWrap;
  if (wordWrap_ && wrapAnywhere_) flags |= Qt::TextWrapAnywhere;
  if (showAccelChar_) flags |= Qt::TextShowMnemonic;
  return flags;
}

QString TDxLabel::TextToDraw(bool measuring) const {
  QString text = caption_;
  // An empty label keeps the height of one line.
  if (measuring && (text.isEmpty() || (showAccelChar_ && text == QLatin1String("&")))) {
    text += QLatin1Char(' ');
  }
  if (!showAccelChar_) {
    // Drawn as a character: Qt only shows "&" literally when it is doubled.
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
  }
  return text;
}

QRect TDxLabel::CalcRect(const QRect& rect, int flags, const QString& text) const {
  QFontMetrics metrics(font());
  const int width = (flags & Qt::TextWordWrap) ? std::max(rect.width(), 1) : kUnbounded;
  const int measureFlags = (flags & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)) |
                           Qt::AlignLeft | Qt::AlignTop;
  QString measured = text;
  if (!(flags & Qt::TextShowMnemonic)) measured.replace(QLatin1String("&&"), QLatin1String("&"));
  const QRect bounds = metrics.boundingRect(QRect(0, 0, width, kUnbounded), measureFlags, measured);
  return QRect(rect.left(), rect.top(), bounds.width(), bounds.height());
}

int TDxLabel::DrawShadowText(QPainter* painter, const QString& text, QRect& rect, int flags,
                             QPoint offset, int size, const QColor& shadow,
                             const QColor& textColor) const {
  const QRect drawn = CalcRect(rect, flags, text);
  if (painter != nullptr) {
    painter->setPen(shadow);
    painter->drawText(rect.translated(offset), flags, text);
    painter->setPen(textColor);
    painter->drawText(rect, flags, text);
    rect = rect.united(rect.translated(offset));
  } else {
    rect = drawn.united(drawn.translated(offset));
  }
  return drawn.height() > 0 ? drawn.height() + size : drawn.height();
}

int TDxLabel::DrawLabelText(QPainter* painter, QRect& rect, int flags) const {
  const bool measuring = painter == nullptr;
  const QString text = TextToDraw(measuring);
  const bool enabled = isEnabled();
  if (textStyle_ == tsShadow) {
    QColor shadow = shadowColor_;
    QColor textColor = fontColor_;
    QPoint offset = ShadowOffset(shadowPos_, shadowSize_);
    int size = shadowSize_;
    if (!enabled) {
      shadow = ButtonHighlight(this);
      textColor = GrayText(this);
      // A disabled shadowed label always shows its highlight copy, one pixel right-below at least.
      if (size == 0) {
        size = 1;
        offset = ShadowOffset(spRightBottom, 1);
      }
    }
    return DrawShadowText(painter, text, rect, flags, offset, size, shadow, textColor);
  }
  if (measuring) {
    rect = CalcRect(rect, flags, text);
    return rect.height();
  }
  if (textStyle_ == tsRaised || textStyle_ == tsRecessed) {
    const QColor rightBelow = textStyle_ == tsRaised ? ButtonShadow(this) : ButtonHighlight(this);
    const QColor leftAbove = textStyle_ == tsRaised ? ButtonHighlight(this) : ButtonShadow(this);
    painter->setPen(rightBelow);
    painter->drawText(rect.translated(1, 1), flags, text);
    painter->setPen(leftAbove);
    painter->drawText(rect.translated(-1, -1), flags, text);
  }
  painter->setPen(enabled ? fontColor_ : GrayText(this));
  painter->drawText(rect, flags, text);
  return CalcRect(rect, flags, text).height();
}

QRect TDxLabel::MeasureText(const QRect& rect) const {
  QRect measured = rect;
  DrawLabelText(nullptr, measured, DrawFlags());
  return measured;
}

void TDxLabel::AdjustLabelBounds() {
  if (!autoSize_) return;
  QRect rect = this->rect().adjusted(1, 0, -1, 0);
  DrawLabelText(nullptr, rect, DrawFlags());
  rect.adjust(-1, 0, 1, 0);
  const int newWidth = rect.right() + 1;  // the measured rectangle's right edge, exclusive
  const int newHeight = rect.bottom() + 1;
  QRect geometry = this->geometry();
  const bool keepRight = (DrawFlags() & Qt::AlignRight) != 0;
  if (keepRight) {
    const int right = geometry.x() + geometry.width();
    geometry.setRect(right - newWidth, geometry.y(), newWidth, newHeight);
  } else {
    geometry.setSize(QSize(newWidth, newHeight));
  }
  setGeometry(geometry);
  updateGeometry();
}

QSize TDxLabel::sizeHint() const {
  QRect rect(1, 0, std::max(width() - 2, 1), height());
  DrawLabelText(nullptr, rect, DrawFlags());
  return {rect.right() + 2, rect.bottom() + 1};
}

void TDxLabel::paintEvent(QPaintEvent*) {
  if (!isEnabled()) pressed_ = false;
  QPainter painter(this);
  painter.setFont(font());
  if (!transparent_) painter.fillRect(this->rect(), color_);
  QRect rect = this->rect().adjusted(1, 0, -1, 0);
  const int flags = DrawFlags();
  if (layout_ != tlTop) {
    QRect measured = rect;
    DrawLabelText(nullptr, measured, flags);
    int shift = height() - (measured.bottom() + 1);
    if (layout_ == tlCenter) shift /= 2;
    rect.translate(0, shift);
  }
  QRect drawn = rect;
  DrawLabelText(&painter, drawn, flags);
  if (showFocus_ && focused_ && focusControl_) {
    QRect focusRect = MeasureText(rect).adjusted(-1, 0, 1, 0);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = focusRect;
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

void TDxLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && isEnabled()) pressed_ = true;
  if (event->button() == Qt::RightButton) UpdateMouseInside();
  QWidget::mousePressEvent(event);
}

void TDxLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && isEnabled() && rect().contains(event->position().toPoint())) emit clicked();
    UpdateMouseInside();
  } else if (event->button() == Qt::RightButton) {
    UpdateMouseInside();
  }
  QWidget::mouseReleaseEvent(event);
}

void TDxLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  if (isEnabled()) emit doubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

void TDxLabel::enterEvent(QEnterEvent* event) {
  if (!mouseInside_ && isEnabled() && QApplication::activeWindow() != nullptr) {
    mouseInside_ = true;
    emit mouseEnter();
  }
  QWidget::enterEvent(event);
}

void TDxLabel::leaveEvent(QEvent* event) {
  if (mouseInside_ && isEnabled() && !pressed_) {
    mouseInside_ = false;
    emit mouseLeave();
  }
  QWidget::leaveEvent(event);
}

void TDxLabel::UpdateMouseInside() {
  const bool inside = isEnabled() && underMouse() && QApplication::activeWindow() != nullptr;
  if (inside == mouseInside_) return;
  mouseInside_ = inside;
  if (inside) emit mouseEnter();
  else emit mouseLeave();
}

void TDxLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    AdjustLabelBounds();
    update();
  } else if (event->type() == QEvent::EnabledChange) {
    UpdateMouseInside();
    update();
  } else if (event->type() == QEvent::LayoutDirectionChange) {
    update();
  }
  QWidget::changeEvent(event);
}

void TDxLabel::showEvent(QShowEvent* event) {
  UpdateMouseInside();
  QWidget::showEvent(event);
}

void TDxLabel::UpdateAccelerator() {
  if (shortcutId_ != 0) {
    releaseShortcut(shortcutId_);
    shortcutId_ = 0;
  }
  if (!focusControl_ || !showAccelChar_) return;
  const QKeySequence key = QKeySequence::mnemonic(caption_);
  if (!key.isEmpty()) shortcutId_ = grabShortcut(key);
}

bool TDxLabel::event(QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    auto* shortcut = static_cast<QShortcutEvent*>(event);
    if (shortcut->shortcutId() == shortcutId_ && shortcutId_ != 0) {
      if (focusControl_ && isEnabled() && showAccelChar_ && focusControl_->isEnabled() &&
          focusControl_->focusPolicy() != Qt::NoFocus) {
        focusControl_->setFocus(Qt::ShortcutFocusReason);
      }
      return true;
    }
  }
  return QWidget::event(event);
}

void TDxLabel::FocusChanged(QWidget* now) {
  const bool focused = focusControl_ && now == focusControl_.data();
  if (focused == focused_) return;
  focused_ = focused;
  if (showFocus_) update();
}

}  // namespace quorvat
