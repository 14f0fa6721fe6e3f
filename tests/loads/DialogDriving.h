// Driving the combination dialogs in the tests: controls by name, typing, clicking, and working
// the modal dialog that a click or a command opens.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "common/FormControls.h"

namespace qvtest {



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
