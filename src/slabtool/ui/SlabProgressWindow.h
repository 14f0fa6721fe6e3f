// The slab-load tool's only window: a small progress bar with the task being done.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "slabtool/SlabProgress.h"

class QFrame;
class QLabel;

namespace quorvat {

class SlabProgressWindow : public QWidget, public SlabProgress {
 public:
  explicit SlabProgressWindow(QWidget* parent = nullptr);

  // Shows the window in the centre of the screen and paints it at once.
  void ShowWindow() override;
  // Fills current/total of the trough, shows the whole percent and, when given, the task text
  // centred above the bar; then lets the window repaint.
  void SetProgressbar(int64_t current, int64_t total, const std::string& task) override;

  // What the window shows, for tests.
  QString PercentText() const;
  int FilledWidth() const;
  int TroughWidth() const;
  QString TaskText() const;
  QRect TaskGeometry() const;

 protected:
  // The run cannot be cancelled: the close box does nothing while it works.
  void closeEvent(QCloseEvent* event) override;

 private:
  QFrame* trough_ = nullptr;        // picNen
  QLabel* filled_ = nullptr;        // lblPhanTram
  QLabel* task_ = nullptr;          // lblTenCongViec
  QElapsedTimer sinceRepaint_;
  int shownWidth_ = -1;
  int shownPercent_ = -1;
};

}  // namespace quorvat
