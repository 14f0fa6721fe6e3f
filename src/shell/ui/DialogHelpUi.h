// Help in the dialogs: a dialog's Help button and F1 anywhere in it open its page.
#pragma once

class QAbstractButton;
class QWidget;

namespace quorvat {

// Gives a dialog its help page: `helpButton` (when there is one) and F1 anywhere in the dialog
// open the page of `context` (through OpenDialogHelp).
void ConnectDialogHelp(QWidget* dialog, QAbstractButton* helpButton, int context);

// Makes F1 open the page of the dialog it is pressed in, for every dialog given a help context.
// Installed once, by the first dialog given its help or by the main window's help handler.
void InstallDialogHelpKey();

}  // namespace quorvat
