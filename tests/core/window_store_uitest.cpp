// The window's memory made ready ahead of its first paint: the window is painted as it would be,
// in the store it was made ready in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include <optional>

#include "core/ui/WindowStore.h"

namespace {

using namespace quorvat;

class Stripes : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    for (int y = 0; y < height(); y += 8) painter.fillRect(0, y, width(), 4, QColor(y % 256, 40, 200));
  }
};

enum class Ready { No, GoneBeforeThePaint, KeptOverThePaint };

QImage FirstPicture(Ready madeReady) {
  Stripes window;
  window.resize(640, 480);
  window.show();
  // The memory of the store as made ready, and as painted.
  const auto bits = [&window] {
    const auto* image = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return image != nullptr ? image->constBits() : nullptr;
  };
  const uchar* storeAhead = nullptr;
  std::optional<WindowStoreMadeReady> ready;
  if (madeReady != Ready::No) {
    ready.emplace(window);
    storeAhead = bits();
    EXPECT_NE(storeAhead, nullptr);
    // Gone before the events, or kept while they paint (its threads are waited for as they start).
    if (madeReady == Ready::GoneBeforeThePaint) ready.reset();
  }
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::processEvents();
  if (madeReady != Ready::No) {
    EXPECT_EQ(bits(), storeAhead) << "the store made ready is painted into";
  }
  return window.grab().toImage();
}

TEST(WindowStore, TheWindowPaintsTheSameInTheStoreMadeReady) {
  const QImage plain = FirstPicture(Ready::No);
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(FirstPicture(Ready::GoneBeforeThePaint), plain);
  EXPECT_EQ(FirstPicture(Ready::KeptOverThePaint), plain);
}

}  // namespace
