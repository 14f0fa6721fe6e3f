// Puts the program's texts in place of Qt's own English inside the program's windows.
#pragma once

#include <QTranslator>

namespace quorvat {

// Answers Qt's translation requests for the texts of `QtTextEntries` in the language now loaded,
// and leaves every other text to Qt. Qt asks at the moment it shows a text (column titles,
// tooltips) or builds a widget (a view window's system menu), so no language switch is missed
// except by texts built earlier, which their windows set again themselves.
class QtTextTranslator : public QTranslator {
  Q_OBJECT

 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                    int n = -1) const override;
  bool isEmpty() const override { return false; }
};

// Installs one translator for the application's lifetime (once, however often it is called).
void InstallQtTextTranslator();

}  // namespace quorvat
