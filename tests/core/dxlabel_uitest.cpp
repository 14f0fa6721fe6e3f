// The shadowed label and the system-menu texts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <optional>

#include "core/ui/DxLabel.h"
#include "core/ui/ModiSysMenuItems.h"

namespace {

using namespace quorvat;

const QColor kText(0, 0, 0);
const QColor kHighlight(255, 0, 0);
const QColor kShadow(0, 0, 255);
const QColor kGray(0, 160, 0);
const QColor kBackground(255, 255, 255);
const QColor kOwnShadow(255, 0, 255);

// A large label without antialiasing, in colours that tell the drawn copies apart.
std::unique_ptr<TDxLabel> PaintedLabel(TDxLabel::TTextStyle style) {
  auto label = std::make_unique<TDxLabel>();
  QFont font = label->font();
  font.setPixelSize(40);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::Light, kHighlight);
  palette.setColor(QPalette::Dark, kShadow);
  palette.setColor(QPalette::Disabled, QPalette::WindowText, kGray);
  label->setPalette(palette);
  label->SetColor(kBackground);
  label->SetFontColor(kText);
  label->SetShadowColor(kOwnShadow);
  label->SetTextStyle(style);
  label->SetAutoSize(false);
  label->setGeometry(0, 0, 120, 80);
  label->SetCaption(QStringLiteral("I"));
  label->move(0, 0);
  return label;
}

// Bounding box of the pixels of exactly one colour.
std::optional<QRect> BoxOf(const QImage& image, const QColor& colour) {
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixelColor(x, y).rgb() != colour.rgb()) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return std::nullopt;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

QImage Render(TDxLabel& label) { return label.grab().toImage(); }

TEST(DxLabel, NewLabelAndEmptyCaptionKeepsOneLine) {
  TDxLabel fresh;
  EXPECT_EQ(fresh.size(), QSize(65, 17));
  EXPECT_EQ(fresh.TextStyle(), TDxLabel::tsRecessed);
  EXPECT_EQ(fresh.ShadowPos(), TDxLabel::spLeftTop);
  EXPECT_EQ(fresh.ShadowSize(), 1);
  EXPECT_TRUE(fresh.AutoSize());

  TDxLabel label(QStringLiteral("Caption"));
  const QFontMetrics metrics(label.font());
  EXPECT_EQ(label.height(), metrics.height());
  label.SetCaption(QString());
  EXPECT_EQ(label.height(), metrics.height());
  EXPECT_EQ(label.width(), metrics.horizontalAdvance(QLatin1Char(' ')) + 2);
  label.SetCaption(QStringLiteral("&"));
  EXPECT_EQ(label.height(), metrics.height());
}

TEST(DxLabel, AutoSizeWithAndWithoutShadow) {
  TDxLabel label(QStringLiteral("Thông báo"));
  label.SetTextStyle(TDxLabel::tsShadow);
  label.SetShadowPos(TDxLabel::spRightBottom);
  label.SetShadowSize(0);
  const QSize plain = label.size();
  const QFontMetrics metrics(label.font());
  EXPECT_EQ(plain, QSize(metrics.horizontalAdvance(QStringLiteral("Thông báo")) + 2, metrics.height()));
  label.SetShadowSize(2);
  EXPECT_EQ(label.size(), plain + QSize(2, 2));
  // A shadow left-above grows the text leftwards and upwards: the size stays.
  label.SetShadowPos(TDxLabel::spLeftTop);
  label.SetShadowSize(3);
  EXPECT_EQ(label.size(), plain);
}

TEST(DxLabel, AutoSizeKeepsTheEdgeOfItsAlignment) {
  QWidget host;
  host.resize(400, 100);
  TDxLabel right(QStringLiteral("ab"), &host);
  right.SetAlignment(TDxLabel::taRightJustify);
  right.move(100, 10);
  const int rightEdge = right.geometry().right();
  right.SetCaption(QStringLiteral("a much longer caption"));
  EXPECT_EQ(right.geometry().right(), rightEdge);
  EXPECT_LT(right.x(), 100);

  TDxLabel left(QStringLiteral("ab"), &host);
  left.move(100, 40);
  left.SetCaption(QStringLiteral("a much longer caption"));
  EXPECT_EQ(left.x(), 100);

  // Without AutoSize the label keeps its size.
  TDxLabel fixed(QStringLiteral("ab"), &host);
  fixed.SetAutoSize(false);
  fixed.resize(30, 30);
  fixed.SetCaption(QStringLiteral("a much longer caption"));
  EXPECT_EQ(fixed.size(), QSize(30, 30));
}

TEST(DxLabel, RecessedAndRaisedCopies) {
  auto recessed = PaintedLabel(TDxLabel::tsRecessed);
  QImage image = Render(*recessed);
  auto text = BoxOf(image, kText);
  auto highlight = BoxOf(image, kHighlight);
  auto shadow = BoxOf(image, kShadow);
  ASSERT_TRUE(text && highlight && shadow);
  EXPECT_EQ(highlight->bottomRight(), text->bottomRight() + QPoint(1, 1));
  EXPECT_EQ(shadow->topLeft(), text->topLeft() - QPoint(1, 1));

  auto raised = PaintedLabel(TDxLabel::tsRaised);
  image = Render(*raised);
  text = BoxOf(image, kText);
  highlight = BoxOf(image, kHighlight);
  shadow = BoxOf(image, kShadow);
  ASSERT_TRUE(text && highlight && shadow);
  EXPECT_EQ(shadow->bottomRight(), text->bottomRight() + QPoint(1, 1));
  EXPECT_EQ(highlight->topLeft(), text->topLeft() - QPoint(1, 1));

  auto none = PaintedLabel(TDxLabel::tsNone);
  image = Render(*none);
  EXPECT_TRUE(BoxOf(image, kText));
  EXPECT_FALSE(BoxOf(image, kHighlight));
  EXPECT_FALSE(BoxOf(image, kShadow));
}

TEST(DxLabel, DropShadowAndDisabledShadow) {
  auto label = PaintedLabel(TDxLabel::tsShadow);
  label->SetShadowPos(TDxLabel::spRightBottom);
  label->SetShadowSize(2);
  QImage image = Render(*label);
  auto text = BoxOf(image, kText);
  auto shadow = BoxOf(image, kOwnShadow);
  ASSERT_TRUE(text && shadow);
  EXPECT_EQ(shadow->bottomRight(), text->bottomRight() + QPoint(2, 2));

  label->SetShadowPos(TDxLabel::spLeftTop);
  image = Render(*label);
  text = BoxOf(image, kText);
  shadow = BoxOf(image, kOwnShadow);
  ASSERT_TRUE(text && shadow);
  EXPECT_EQ(shadow->topLeft(), text->topLeft() - QPoint(2, 2));

  // Disabled with shadow size 0: grey text over a one-pixel highlight copy right-below.
  label->SetShadowSize(0);
  label->setEnabled(false);
  image = Render(*label);
  auto gray = BoxOf(image, kGray);
  auto highlight = BoxOf(image, kHighlight);
  ASSERT_TRUE(gray && highlight);
  EXPECT_EQ(highlight->bottomRight(), gray->bottomRight() + QPoint(1, 1));
  EXPECT_FALSE(BoxOf(image, kText));
}

TEST(DxLabel, TransparentLabelLeavesTheBackground) {
  auto label = PaintedLabel(TDxLabel::tsNone);
  QImage opaque = Render(*label);
  EXPECT_EQ(opaque.pixelColor(opaque.width() - 1, opaque.height() - 1).rgb(), kBackground.rgb());
  label->SetColor(QColor(10, 20, 30));
  label->SetTransparent(true);
  QImage image = Render(*label);
  EXPECT_NE(image.pixelColor(image.width() - 1, image.height() - 1).rgb(), QColor(10, 20, 30).rgb());
}

TEST(DxLabel, LayoutMovesTheTextDown) {
  auto top = PaintedLabel(TDxLabel::tsNone);
  auto centre = PaintedLabel(TDxLabel::tsNone);
  centre->SetLayout(TDxLabel::tlCenter);
  auto bottom = PaintedLabel(TDxLabel::tsNone);
  bottom->SetLayout(TDxLabel::tlBottom);
  const int lineHeight = top->MeasureText(QRect(1, 0, 118, 80)).height();
  auto t = BoxOf(Render(*top), kText);
  auto c = BoxOf(Render(*centre), kText);
  auto b = BoxOf(Render(*bottom), kText);
  ASSERT_TRUE(t && c && b);
  EXPECT_EQ(b->top() - t->top(), 80 - lineHeight);
  EXPECT_EQ(c->top() - t->top(), (80 - lineHeight) / 2);
}

TEST(DxLabel, AcceleratorMovesFocusToTheFocusControl) {
  QDialog dialog;
  auto* label = new TDxLabel(QStringLiteral("&Tên"), &dialog);
  auto* first = new QLineEdit(&dialog);
  auto* edit = new QLineEdit(&dialog);
  first->move(0, 30);
  edit->move(0, 60);
  label->SetFocusControl(edit);
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  first->setFocus();
  QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), edit);

  // A freed focus control becomes none.
  delete edit;
  EXPECT_EQ(label->FocusControl(), nullptr);
}

TEST(DxLabel, ClickSignal) {
  TDxLabel label(QStringLiteral("Bấm"));
  QSignalSpy clicked(&label, &TDxLabel::clicked);
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_FALSE(label.Pressed());
  label.setEnabled(false);
  QTest::mouseClick(&label, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);
}

TEST(ModiSysMenuItems, DefaultAndOwnTexts) {
  QDialog form;
  TModiSysMenuItems items(&form);
  const struct {
    TModiSysMenuItems::SystemMenuCommand command;
    const char* text;
  } defaults[] = {
      {TModiSysMenuItems::scClose, "Đó&ng\tAlt+F4"},
      {TModiSysMenuItems::scMaximize, "&Phóng to"},
      {TModiSysMenuItems::scMinimize, "&Thu nhỏ"},
      {TModiSysMenuItems::scMove, "&Di chuyển"},
      {TModiSysMenuItems::scNextWindow, "Cử&a sổ tiếp"},
      {TModiSysMenuItems::scRestore, "&Khôi phục"},
      {TModiSysMenuItems::scSize, "T&hay đổi kích thước"},
  };
  for (const auto& d : defaults) EXPECT_EQ(items.MenuText(d.command), QString::fromUtf8(d.text));
  items.MoveText = QStringLiteral("Dời");
  EXPECT_EQ(items.MenuText(TModiSysMenuItems::scMove), QStringLiteral("Dời"));
  EXPECT_NO_THROW(items.Loaded());
}

}  // namespace
