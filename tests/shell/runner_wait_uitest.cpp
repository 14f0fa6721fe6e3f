// The modal wait: shown only for a longer run, blocks the main window, Cancel ends the child.
#include <QApplication>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/RecordingReporter.h"
#include "common/TestHome.h"
#include "core/Paths.h"
#include "shell/ui/RunWaitDialog.h"

using namespace quorvat;

namespace {

RunRequest Child(std::vector<std::string> arguments) {
  return {"RUNNER_CHILD.EXE", std::move(arguments), ResolveProgramFolder(), qvtest::TestHome().string()};
}

// Paint events reaching the main window while the runner waits.
class CountingWindow : public QMainWindow {
 public:
  int paints = 0;

 protected:
  bool event(QEvent* e) override {
    if (e->type() == QEvent::UpdateRequest || e->type() == QEvent::Paint) ++paints;
    return QMainWindow::event(e);
  }
};

}  // namespace

TEST(RunWaitDialog, QuickRunShowsNoWindow) {
  QMainWindow window;
  window.show();
  bool shown = false;
  QTimer probe;
  QObject::connect(&probe, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != nullptr) shown = true;
  });
  probe.start(5);
  qvtest::RecordingReporter reporter;
  const RunResult r = RunProgramWithWait(&window, Child({"silent"}), reporter, QStringLiteral("Run"));
  EXPECT_TRUE(r.Succeeded());
  EXPECT_FALSE(shown);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(RunWaitDialog, CancelEndsALongRunWhileTheWindowKeepsPainting) {
  CountingWindow window;
  window.resize(200, 100);
  window.show();
  QTimer repaint;
  QObject::connect(&repaint, &QTimer::timeout, [&] { window.update(); });
  repaint.start(10);

  // Click Cancel once the dialog is up and modal.
  bool wasModal = false;
  QTimer clicker;
  QObject::connect(&clicker, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<RunWaitDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    wasModal = dialog->isModal() || dialog->windowModality() == Qt::ApplicationModal;
    EXPECT_TRUE(dialog->CancelButton()->isEnabled());
    dialog->CancelButton()->click();
    clicker.stop();
  });
  clicker.start(20);

  qvtest::RecordingReporter reporter;
  const RunResult r = RunProgramWithWait(&window, Child({"sleeper"}), reporter, QStringLiteral("Run"));
  EXPECT_TRUE(r.Started);
  EXPECT_TRUE(r.Cancelled);
  EXPECT_FALSE(r.Succeeded());
  EXPECT_TRUE(wasModal);
  EXPECT_GT(window.paints, 0);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
