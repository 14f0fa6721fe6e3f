// The help context a dialog carries, so that F1 anywhere in it opens the page its Help button does.
#pragma once

#include <optional>

class QWidget;

namespace quorvat {

// Marks `dialog` with the help context of its page.
void SetDialogHelpContext(QWidget* dialog, int context);
// The help context of the window that holds `widget` (a dialog or any widget inside it); none when
// that window was given none.
std::optional<int> DialogHelpContext(const QWidget* widget);

}  // namespace quorvat
