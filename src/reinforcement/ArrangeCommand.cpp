// The Steel menu's Arrange command and what the menu enables when it opens.
#include "reinforcement/ArrangeCommand.h"

#include <string>

#include "core/Language.h"
#include "reinforcement/ArrangementRun.h"
#include "reinforcement/ReinforcementTexts.h"
#include "shell/ProgramContext.h"

namespace quorvat {

void MnBotriClick(ProgramContext& program, const std::function<void()>& betweenMembers) {
  Reporter& reporter = program.reporter();
  if (program.model().DetailingMembers.Empty()) {
    reporter.ShowMessageBox(GetText(ReinforcementText::NoDetailingMember));
    return;
  }
  reporter.SetStatusText(GetText(ReinforcementText::ArrangeStatus));
  int arranged = 0;
  program.edit().ApplyAlways(ChangeDetailing, [&reporter, &betweenMembers, &arranged](Model& model) {
    arranged = ArrangeReinforcement(model, reporter, betweenMembers);
    if (arranged > 0) model.BarsArranged = true;
  });
  // Problems end the arrangement with their own message; the status line says how far it got.
  reporter.SetStatusText(FormatText(ReinforcementText::ArrangeFinished,
                                    {std::to_string(arranged), std::to_string(program.model().DetailingMembers.Count())}));
}

bool SteelMenuModifyEnabled(const ProgramContext& program) { return program.model().BarsArranged; }

}  // namespace quorvat
