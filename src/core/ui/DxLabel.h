// A label that draws its caption raised, recessed or with a drop shadow, and can size itself.
#pragma once

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

class QPainter;

namespace quorvat {

class TDxLabel : public QWidget {
  Q_OBJECT
  // "text" is the caption, so that the translation layer captures and translates it.
  Q_PROPERTY(QString text READ Caption WRITE SetCaption)

 public:
  enum TAlignment { taLeftJustify, taRightJustify, taCenter };
  enum TTextLayout { tlTop, tlCenter, tlBottom };
  enum TTextStyle { tsNone, tsRaised, tsRecessed, tsShadow };
  enum TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };
  Q_ENUM(TAlignment)
  Q_ENUM(TTextLayout)
  Q_ENUM(TTextStyle)
  Q_ENUM(TShadowPosition)

  // A new label is 65 x 17 pixels, left aligned, top layout, recessed, auto-sized, opaque.
  explicit TDxLabel(QWidget* parent = nullptr);
  explicit TDxLabel(const QString& caption, QWidget* parent = nullptr);

  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TTextLayout Layout() const { return layout_; }
  void SetLayout(TTextLayout layout);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wordWrap);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool autoSize);
  // The font's colour (the widget's font gives face, size and weight).
  QColor FontColor() const { return fontColor_; }
  void SetFontColor(const QColor& color);
  // Background colour, filled unless the label is transparent.
  QColor Color() const { return color_; }
  void SetColor(const QColor& color);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool ShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool show);
  QWidget* FocusControl() const { return focusControl_.data(); }
  void SetFocusControl(QWidget* control);
  bool ShowFocus() const { return showFocus_; }
  void SetShowFocus(bool show);
  TTextStyle TextStyle() const { return textStyle_; }
  void SetTextStyle(TTextStyle style);
  QColor ShadowColor() const { return shadowColor_; }
  void SetShadowColor(const QColor& color);
  int ShadowSize() const { return shadowSize_; }
  void SetShadowSize(int size);  // 0..255
  TShadowPosition ShadowPos() const { return shadowPos_; }
  void SetShadowPos(TShadowPosition position);

  // Lets word wrap break inside a word that is wider than the label (a long path, for example).
  bool WrapAnywhere() const { return wrapAnywhere_; }
  void SetWrapAnywhere(bool wrapAnywhere);

  // Sizes the label to its text (only with AutoSize); the right edge stays for right alignment.
  void AdjustLabelBounds();
  // The rectangle the text (with its copies) takes when drawn from `rect`, as the painting uses it.
  QRect MeasureText(const QRect& rect) const;

  bool MouseInside() const { return mouseInside_; }
  bool Pressed() const { return pressed_; }

  QSize sizeHint() const override;

 signals:
  void clicked();
  void doubleClicked();
  void mouseEnter();
  void mouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool event(QEvent* event) override;

 private:
  int DrawFlags() const;
  QString TextToDraw(bool measuring) const;
  // Draws (painter given) or measures (painter null) the caption in `rect`; returns the height.
  int DrawLabelText(QPainter* painter, QRect& rect, int flags) const;
  int DrawShadowText(QPainter* painter, const QString& text, QRect& rect, int flags, QPoint offset,
                     int size, const QColor& shadow, const QColor& textColor) const;
  QRect CalcRect(const QRect& rect, int flags, const QString& text) const;
  void UpdateMouseInside();
  void UpdateAccelerator();
  void FocusChanged(QWidget* now);

  QString caption_;
  TAlignment alignment_ = taLeftJustify;
  TTextLayout layout_ = tlTop;
  bool wordWrap_ = false;
  bool wrapAnywhere_ = false;
  bool autoSize_ = true;
  QColor fontColor_;
  QColor color_;
  bool transparent_ = false;
  bool showAccelChar_ = true;
  QPointer<QWidget> focusControl_;
  bool showFocus_ = false;
  TTextStyle textStyle_ = tsRecessed;
  QColor shadowColor_;
  int shadowSize_ = 1;
  TShadowPosition shadowPos_ = spLeftTop;
  bool pressed_ = false;
  bool focused_ = false;
  bool mouseInside_ = false;
  int shortcutId_ = 0;
};

}  // namespace quorvat
