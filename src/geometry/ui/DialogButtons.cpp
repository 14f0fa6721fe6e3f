// The OK, Cancel and Help buttons every geometry and selection dialog has.
#include "geometry/ui/DialogButtons.h"

#include <QDialog>
#include <QPushButton>

#include "shell/ui/DialogHelpUi.h"
#include "shell/ui/FileCommandsUi.h"

namespace quorvat {

void PrepareDialogButtons(QDialog* dialog, QPushButton* ok, QPushButton* cancel, QPushButton* help, int helpContext) {
  for (QPushButton* button : {cancel, help}) button->setAutoDefault(false);
  ok->setDefault(true);
  QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog] { dialog->done(2); });
  ConnectDialogHelp(dialog, help, helpContext);
}

}  // namespace quorvat
