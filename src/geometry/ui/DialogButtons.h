// The OK, Cancel and Help buttons every geometry and selection dialog has.
#pragma once

class QDialog;
class QPushButton;

namespace quorvat {

// Enter clicks OK (the default button), Esc and Cancel close with result 2, Help opens the page
// of the dialog's help context. OK's own work is the dialog's to connect.
void PrepareDialogButtons(QDialog* dialog, QPushButton* ok, QPushButton* cancel, QPushButton* help, int helpContext);

}  // namespace quorvat
