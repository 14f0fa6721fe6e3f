// Dialogs are shown at least as wide as their title needs, so that the window manager never cuts it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "core/ui/TitleFitting.h"

using namespace quorvat;

namespace {

int Needed(const QString& title) { return WidthForTitle(title, TitleBarFont()); }

TEST(TitleFitting, DialogsAreWidenedToTheirTitleWhenShown) {
  InstallTitleFitting();
  InstallTitleFitting();  // a second call adds no second filter
  const QString longTitle = QStringLiteral("Lựa chọn khi thực hiện tính toán của kết cấu khung");
  struct Case {
    const char* what;
    int width;
    int maximumWidth;  // 0: no limit
  };
  const Case cases[] = {
      {"narrow", 120, 0},
      {"narrow with a fixed width", 120, 120},
  };
  for (const Case& c : cases) {
    QDialog dialog;
    dialog.setWindowTitle(longTitle);
    if (c.maximumWidth != 0) dialog.setFixedWidth(c.maximumWidth);
    dialog.resize(c.width, 80);
    dialog.show();
    QApplication::processEvents();
    EXPECT_GE(dialog.width(), Needed(longTitle)) << c.what;
    EXPECT_GT(Needed(longTitle), Needed(QStringLiteral("OK"))) << "a longer title needs more room";
  }

  // Wide enough already: left alone; a title changed while shown is fitted again.
  QDialog wide;
  wide.setWindowTitle(QStringLiteral("Units"));
  wide.resize(Needed(QStringLiteral("Units")) + 200, 80);
  const int before = wide.width();
  wide.show();
  QApplication::processEvents();
  EXPECT_EQ(wide.width(), before);
  wide.setWindowTitle(longTitle + longTitle);
  QApplication::processEvents();
  EXPECT_GE(wide.width(), Needed(longTitle + longTitle));

  // Only dialogs: a plain window keeps the size it was given.
  QWidget plain;
  plain.setWindowTitle(longTitle);
  plain.resize(120, 80);
  plain.show();
  QApplication::processEvents();
  EXPECT_EQ(plain.width(), 120);
}

}  // namespace
