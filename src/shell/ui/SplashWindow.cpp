// The splash window shown while the program starts.
#include "shell/ui/SplashWindow.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

#include "core/ui/Fonts.h"
#include "shell/VersionText.h"

namespace quorvat {

namespace {

constexpr int SplashWidth = 375;
constexpr int SplashHeight = 246;

QPixmap SplashPicture() {
  QPixmap pixmap(SplashWidth, SplashHeight);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, SplashHeight);
  sky.setColorAt(0, QColor(28, 64, 110));
  sky.setColorAt(1, QColor(56, 112, 168));
  p.fillRect(pixmap.rect(), sky);

  // A small frame: three storeys of two bays.
  p.setPen(QPen(QColor(255, 255, 255, 150), 2));
  const int left = 250, base = 200, bay = 40, storey = 34;
  for (int level = 0; level <= 3; ++level) {
    if (level > 0) p.drawLine(left, base - level * storey, left + 2 * bay, base - level * storey);
  }
  for (int column = 0; column <= 2; ++column) p.drawLine(left + column * bay, base, left + column * bay, base - 3 * storey);

  p.setPen(Qt::white);
  p.setFont(ProgramSansFont(40, true));
  p.drawText(QRect(24, 40, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("QUORVAT"));
  p.setFont(ProgramSansFont(13));
  p.drawText(QRect(26, 100, 220, 60), Qt::AlignLeft | Qt::TextWordWrap,
             QStringLiteral("Phân tích và thiết kế kết cấu\nAnalysis and design of structures"));
  const QString version = QString::fromStdString(GetVersionString());
  if (!version.isEmpty()) {
    p.setFont(ProgramSansFont(11));
    p.drawText(QRect(26, 200, 200, 20), Qt::AlignLeft, version);
  }
  return pixmap;
}

}  // namespace

TfrmRun::TfrmRun() : QSplashScreen(SplashPicture()) { setObjectName(QStringLiteral("frmRun")); }

}  // namespace quorvat
