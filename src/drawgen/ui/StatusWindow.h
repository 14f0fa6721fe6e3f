// The drawing generator's only window: a small progress window shown while the drawings are written.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace quorvat::drawgen {

class TfmStatus : public QWidget {
  Q_OBJECT

 public:
  explicit TfmStatus(QWidget* parent = nullptr);

  QLabel* Label1 = nullptr;
  QProgressBar* pbRun = nullptr;

  // Moves the bar (positions above 100 show as a full bar) and repaints at once: the run does not
  // return to the event loop until it has finished.
  void SetProgress(int percent);
};

}  // namespace quorvat::drawgen
