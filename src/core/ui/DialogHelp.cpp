// The help context a dialog carries.
#include "core/ui/DialogHelp.h"

#include <QVariant>
#include <QWidget>

namespace quorvat {

namespace {

constexpr const char* HelpContextProperty = "helpContext";

}  // namespace

void SetDialogHelpContext(QWidget* dialog, int context) { dialog->setProperty(HelpContextProperty, context); }

std::optional<int> DialogHelpContext(const QWidget* widget) {
  if (widget == nullptr) return std::nullopt;
  const QVariant context = widget->window()->property(HelpContextProperty);
  if (!context.isValid()) return std::nullopt;
  return context.toInt();
}

}  // namespace quorvat
