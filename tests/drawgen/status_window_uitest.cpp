// The progress window of the run and the reporter that routes the run's messages and progress.
#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>

#include "common/RecordingReporter.h"
#include "core/ui/MessageBox.h"
#include "drawgen/ui/RunReporter.h"
#include "drawgen/ui/StatusWindow.h"

using namespace quorvat::drawgen;

// Checks the window as built, before any reporter touches it: a 275 x 53 frame with neither a
// minimize nor a maximize button, the label at (6, 6), and a bar 263 wide and 20 high below it
// that runs from 0 to 100.
TEST(StatusWindow, LooksAsDesigned) {
  TfmStatus window;
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Xuất ra bản vẽ thiết kế kỹ thuật"));
  EXPECT_EQ(window.size(), QSize(275, 53));
  EXPECT_EQ(window.Label1->text(), QStringLiteral("Tạo tệp tin bản vẽ dưới dạng *.dxf"));
  EXPECT_EQ(window.Label1->pos(), QPoint(6, 6));
  EXPECT_EQ(window.pbRun->geometry(), QRect(6, 26, 263, 20));
  EXPECT_EQ(window.pbRun->minimum(), 0);
  EXPECT_EQ(window.pbRun->maximum(), 100);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(StatusWindow, ReporterMovesTheBarAndShowsMessagesInTheMessageForm) {
  TfmStatus window;
  RunReporter reporter(&window);
  reporter.SetProgress(40);
  EXPECT_EQ(window.pbRun->value(), 40);
  reporter.SetProgress(500);  // a ramp beyond the end shows a full bar
  EXPECT_EQ(window.pbRun->value(), 100);

  qvtest::RecordingReporter recorder;
  // The redirect is set through a free function rather than on the reporter, so it is set only
  // around the one call that shows a box and cleared straight after, leaving no later code with
  // the recorder in place.
  quorvat::SetBoxRedirect(&recorder);
  reporter.ShowMessageBox("Có ký tự lạ ở dòng : 1 x 2");
  quorvat::SetBoxRedirect(nullptr);
  EXPECT_EQ(recorder.messages, (std::vector<std::string>{"Có ký tự lạ ở dòng : 1 x 2"}));
}

TEST(StatusWindow, StatusTextsShowOnTheWindowsLabel) {
  TfmStatus window;
  RunReporter reporter(&window);
  reporter.SetStatusText("Chưa vẽ được bản vẽ cột");
  EXPECT_EQ(window.Label1->text(), QStringLiteral("Chưa vẽ được bản vẽ cột"));
  // There is no expectation here: the case passes as long as a reporter built without a window
  // returns from the call.
  RunReporter(nullptr).SetStatusText("no window in batch mode");  // nothing to show it on
}
