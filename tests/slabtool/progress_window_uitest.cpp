// The progress window: the filled part of the trough, the percent and the centred task text.
#include <gtest/gtest.h>

#include "slabtool/ui/SlabProgressWindow.h"

namespace quorvat {
namespace {

TEST(SlabProgressWindow, ShowsTheFractionDoneAndTheTask) {
  SlabProgressWindow window;
  window.ShowWindow();
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Tự động dồn tải sàn"));
  EXPECT_EQ(window.TaskText(), QString::fromUtf8("Mong bạn vui lòng đợi"));

  window.SetProgressbar(1, 3, "Phân tích từng ô sàn");
  EXPECT_EQ(window.PercentText(), "33%");
  EXPECT_EQ(window.FilledWidth(), window.TroughWidth() / 3);
  EXPECT_EQ(window.TaskText(), QString::fromUtf8("Phân tích từng ô sàn"));
  const QRect task = window.TaskGeometry();
  EXPECT_LE(std::abs(task.left() - (window.width() - task.right() - 1)), 1);  // centred

  window.SetProgressbar(3, 3, "");
  EXPECT_EQ(window.PercentText(), "100%");
  EXPECT_EQ(window.FilledWidth(), window.TroughWidth());
  EXPECT_EQ(window.TaskText(), QString::fromUtf8("Phân tích từng ô sàn"));  // an empty task keeps the text

  window.SetProgressbar(5, 0, "");  // no total: nothing filled, no division by zero
  EXPECT_EQ(window.PercentText(), "0%");
}

}  // namespace
}  // namespace quorvat
