// The drawing generator's progress window.
#include "drawgen/ui/StatusWindow.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>

#include "core/ui/Fonts.h"

namespace quorvat::drawgen {

namespace {
constexpr int kClientWidth = 275;
constexpr int kClientHeight = 53;
constexpr int kFontPixels = 11;
}  // namespace

TfmStatus::TfmStatus(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("fmStatus"));
  setWindowTitle(QStringLiteral("Xuất ra bản vẽ thiết kế kỹ thuật"));
  // A fixed border with only the system menu: no minimise or maximise box.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFont(ProgramSansFont(kFontPixels));
  setFixedSize(kClientWidth, kClientHeight);

  Label1 = new QLabel(QStringLiteral("Tạo tệp tin bản vẽ dưới dạng *.dxf"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->move(6, 6);
  Label1->adjustSize();

  pbRun = new QProgressBar(this);
  pbRun->setObjectName(QStringLiteral("pbRun"));
  pbRun->setRange(0, 100);
  pbRun->setTextVisible(false);
  pbRun->setGeometry(6, 26, 263, 20);

  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
}

void TfmStatus::SetProgress(int percent) {
  pbRun->setValue(std::clamp(percent, 0, 100));
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace quorvat::drawgen
