// The Steel menu's Arrange command and what the menu enables when it opens.
#pragma once

#include <functional>

namespace quorvat {

class ProgramContext;

// Arrange: without detailing members it says so; otherwise it arranges them all through the edit
// door as a detailing change (allowed while results are locked; the side files change, so the
// model counts as modified) and marks the bars arranged when at least one member was.
void MnBotriClick(ProgramContext& program, const std::function<void()>& betweenMembers = {});

// Whether the Steel menu enables its Modify item: only once bars have been arranged.
bool SteelMenuModifyEnabled(const ProgramContext& program);

}  // namespace quorvat
