// Driving the load dialogs in the tests: controls by name, typing, clicking, working the modal
// dialog that a click or a command opens, and where a list row holds ink.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include "common/FormControls.h"

namespace qvtest {

// Which x columns of a list row hold ink: pixels unlike the row's most common colour (its
// background), the item's one-pixel border left out.
inline std::vector<bool> InkColumns(const QImage& image, const QRect& row) {
  std::map<QRgb, int> counts;
  for (int y = row.top() + 1; y < row.bottom(); ++y)
    for (int x = row.left() + 1; x < row.right() && x < image.width(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int most = -1;
  for (const auto& [colour, count] : counts)
    if (count > most) most = count, background = colour;
  std::vector<bool> ink(static_cast<std::size_t>(image.width()), false);
  for (int y = row.top() + 1; y < row.bottom(); ++y) {
    for (int x = row.left() + 1; x < row.right() && x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      const int difference = std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                             std::abs(qBlue(p) - qBlue(background));
      if (difference > 96) ink[static_cast<std::size_t>(x)] = true;
    }
  }
  return ink;
}

// Selects a line of a list and clicks it.
inline void ClickLine(QWidget* form, const char* list, int row) {
  auto* items = Control<QListWidget>(form, list);
  items->setCurrentRow(row);
  emit items->itemClicked(items->item(row));
}

// Runs `open` (a command or a click) and, while the modal dialog of type Dialog it opens is shown,
// `drive`; a dialog still open afterwards is cancelled.
template <typename Dialog>
void WithModal(const std::function<void()>& open, const std::function<void(Dialog&)>& drive) {
  bool driven = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    driven = true;
    drive(*dialog);
    if (dialog->isVisible()) dialog->done(2);
  });
  open();
  EXPECT_TRUE(driven);
}

}  // namespace qvtest
