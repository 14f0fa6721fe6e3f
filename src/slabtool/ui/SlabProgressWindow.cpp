// The progress window of the slab-load tool.
#include "slabtool/ui/SlabProgressWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QScreen>

#include <algorithm>

namespace quorvat {
namespace {

// Sizes of the window's form, in pixels at 96 dots per inch (15 twips a pixel).
constexpr int WindowWidth = 276, WindowHeight = 51;
constexpr QRect TroughRect(8, 25, 260, 19);
constexpr int TaskTop = 3;
// Repaints during a long stage are spaced at least this far apart; a new task text always shows.
constexpr qint64 RepaintIntervalMs = 20;

}  // namespace

SlabProgressWindow::SlabProgressWindow(QWidget* parent) : QWidget(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString::fromUtf8("Tự động dồn tải sàn"));
  setFixedSize(WindowWidth, WindowHeight);

  trough_ = new QFrame(this);
  trough_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  trough_->setLineWidth(2);
  trough_->setGeometry(TroughRect);

  filled_ = new QLabel(trough_);
  filled_->setAlignment(Qt::AlignCenter);
  filled_->setAutoFillBackground(true);
  QPalette bar = filled_->palette();
  bar.setColor(QPalette::Window, palette().color(QPalette::Active, QPalette::Highlight));
  bar.setColor(QPalette::WindowText, palette().color(QPalette::Active, QPalette::HighlightedText));
  filled_->setPalette(bar);
  const QRect inside = trough_->contentsRect();
  filled_->setGeometry(inside.x(), inside.y(), 0, inside.height());

  task_ = new QLabel(this);
  QFont font(QStringLiteral("Sans Serif"));
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(8.25);
  task_->setFont(font);
  QPalette text = task_->palette();
  text.setColor(QPalette::WindowText, QColor(0, 0, 128));
  task_->setPalette(text);
  task_->setText(QString::fromUtf8("Mong bạn vui lòng đợi"));
  task_->adjustSize();
  task_->move((WindowWidth - task_->width()) / 2, TaskTop);
  sinceRepaint_.start();
}

void SlabProgressWindow::ShowWindow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(WindowWidth / 2, WindowHeight / 2));
  }
  show();
  repaint();
  QApplication::processEvents();
  sinceRepaint_.restart();
}

void SlabProgressWindow::SetProgressbar(int64_t current, int64_t total, const std::string& task) {
  const double fraction = total > 0 ? std::clamp(static_cast<double>(current) / static_cast<double>(total), 0.0, 1.0) : 0.0;
  const QRect inside = trough_->contentsRect();
  const int width = static_cast<int>(fraction * inside.width());
  const int percent = static_cast<int>(fraction * 100);
  bool changed = false;
  if (width != shownWidth_ || percent != shownPercent_) {
    shownWidth_ = width;
    shownPercent_ = percent;
    filled_->setGeometry(inside.x(), inside.y(), width, inside.height());
    filled_->setText(QString::number(percent) + QLatin1Char('%'));
    changed = true;
  }
  bool newTask = false;
  if (!task.empty()) {
    const QString taskText = QString::fromStdString(task);
    if (task_->text() != taskText) {
      task_->setText(taskText);
      task_->adjustSize();
      task_->move((WindowWidth - task_->width()) / 2, TaskTop);
      newTask = true;
    }
  }
  if (newTask || (changed && sinceRepaint_.elapsed() >= RepaintIntervalMs)) {
    QApplication::processEvents();
    sinceRepaint_.restart();
  }
}

QString SlabProgressWindow::PercentText() const { return filled_->text(); }
int SlabProgressWindow::FilledWidth() const { return filled_->width(); }
int SlabProgressWindow::TroughWidth() const { return trough_->contentsRect().width(); }
QString SlabProgressWindow::TaskText() const { return task_->text(); }
QRect SlabProgressWindow::TaskGeometry() const { return task_->geometry(); }

void SlabProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace quorvat
