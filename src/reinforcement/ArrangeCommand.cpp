// The Steel menu's Arrange command and what the menu enables when it opens.
#include "reinforcement/ArrangeCommand.h"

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
  program.edit().ApplyAlways(ChangeDetailing, [&reporter, &betweenMembers](Model& model) {
    if (ArrangeReinforcement(model, reporter, betweenMembers) > 0) model.BarsArranged = true;
  });
}

bool SteelMenuModifyEnabled(const ProgramContext& program) { return program.model().BarsArranged; }

}  // namespace quorvat
