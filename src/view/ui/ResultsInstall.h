// The results-mode commands of the main window: the diagrams with the result chooser, the design
// diagrams, the undeformed shape, the animation on the main window's timer, the detail commands
// and the solver's text reports.
#pragma once

#include <functional>

#include "view/ResultCommands.h"

namespace quorvat {

class ProgramContext;

// Opens the detail popup of a detail command for the selected elements (QueriedElement is 0).
using ResultDetailOpener = std::function<void(ResultDetail detail)>;

// Registers the commands; the solver's reports open in the text editor window.
void InstallResultCommands(ProgramContext& program);

// What the detail commands open; until one is given they say that the popup is not available yet.
void SetResultDetailOpener(ResultDetailOpener opener);

}  // namespace quorvat
