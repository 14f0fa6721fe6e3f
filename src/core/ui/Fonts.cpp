// The program's fonts.
#include "core/ui/Fonts.h"

#include <fontconfig/fontconfig.h>

namespace quorvat {

QFont ProgramSansFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont ProgramMonoFont(int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(pixelSize);
  return font;
}

void ReadFontConfiguration() {
  // Qt's font database asks fontconfig for the same configuration, which is made once for the
  // process (a second caller meanwhile makes its own, and one of them is kept).
  FcInit();
}

}  // namespace quorvat
