// The reinforcement subsystem's part of the main program: the Steel menu's opening and Arrange.
#include "reinforcement/ui/ReinforcementInstall.h"

#include <QCoreApplication>

#include "reinforcement/ArrangeCommand.h"
#include "shell/ProgramContext.h"

namespace quorvat {

void InstallReinforcementCommands(ProgramContext& program) {
  CommandRegistry& commands = program.commands();
  // The window stays painted while the members are arranged, but takes no input.
  commands.Register("MnBotriClick", [&program] {
    MnBotriClick(program, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
  }, {}, ChangeDetailing);
  // Modify follows its command's rule (arranged bars), asked whenever the menu opens.
  commands.RegisterMenuOpening("MnThepClick", [] {});
}

}  // namespace quorvat
