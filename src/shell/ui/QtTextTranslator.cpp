// The program's texts in place of Qt's own English.
#include "shell/ui/QtTextTranslator.h"

#include <QCoreApplication>

#include "shell/QtTexts.h"

namespace quorvat {

QString QtTextTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
  if (context == nullptr || sourceText == nullptr) return QString();
  const std::optional<std::string> own = OwnTextForQtText(context, sourceText);
  return own ? QString::fromStdString(*own) : QString();
}

void InstallQtTextTranslator() {
  static QtTextTranslator* installed = nullptr;
  if (installed != nullptr || QCoreApplication::instance() == nullptr) return;
  installed = new QtTextTranslator(QCoreApplication::instance());
  QCoreApplication::installTranslator(installed);
}

}  // namespace quorvat
