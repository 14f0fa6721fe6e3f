// What the combination dialogs share on the screen: no Enter or Esc handling, and factor fields
// coloured by whether they are in use.
#pragma once

class QDialog;
class QKeyEvent;
class QLineEdit;

namespace quorvat {

// No button is a default button, so that Enter clicks none.
void NoDefaultButtons(QDialog* dialog);
// Enter and Esc, which the combination dialogs swallow instead of clicking a button.
bool IsEnterOrEsc(const QKeyEvent* event);
// A field in use is enabled on the window colour, one not in use disabled on the button colour.
void ShowFieldEnabled(QLineEdit* field, bool enabled);

}  // namespace quorvat
