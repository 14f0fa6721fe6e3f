// The three modes of the main window and what entering or leaving each does to the program state.
#pragma once

#include <string>

#include "core/Bien.h"

namespace quorvat {

// The mode is the menu bar shown: model (building and editing), results (the solver's results)
// and drawing (detailing of reinforced-concrete members and the drawing generator).
enum class ShellMode { Model = 1, Results = 2, Drawing = 3 };

// Which groups of the main toolbar a mode shows. The view, option, help and exit buttons are
// shown in every mode.
struct MainToolbarLayout {
  bool FileButtons = true;     // New, Open, Save, Modify
  bool PrintButton = true;     // and the separator before it
  bool WindowButtons = true;   // one window, two windows, and the separators around them
  bool LockAndRun = true;      // the lock button and Run
  bool ResultButtons = false;  // the ten buttons of the results diagrams
};
MainToolbarLayout ToolbarLayoutFor(ShellMode mode);

// The main window's current-case label: text 13409 followed by the number.
std::string CurrentLoadCaseLabel(int loadCase);
// The label for the model as it is: the current case's, or empty while no case is current.
std::string LabelOfCurrentLoadCase(const Model& model);

// The Unselect command's change to the model: every joint, member and plate unselected. The list
// of the last selection stays, so that "Previous Selection" can bring it back.
void ClearSelectionFlags(Model& model);

// Entering results mode: load case 1, member and joint loads shown, every result layer off and the
// animation stopped.
void EnterResultsModeState(Model& model);

// Entering drawing mode, after the detailing side files were read: every result layer off and
// the animation stopped; the bars count as arranged only when some detailing member carries an
// arrangement (after an unlock the members stay, their arrangement does not).
void EnterDrawingModeState(Model& model);

// Back to model mode: result layers off, nothing selected, the load diagram on, and the load case
// that was current in model mode (`modelModeLoadCase`) current again, or case 1 when that one no
// longer exists (none without cases), so that the load commands work on it once the model is
// unlocked. The model stays locked.
void ReturnToModelModeState(Model& model, int modelModeLoadCase);

// Leaving results mode by the exit command, after the return to model mode: the animation stops,
// the result layers are off and the load diagram on; the load case is the one the return made
// current (the caller deletes the work files of the results view).
void LeaveResultsModeByExitState(Model& model);

}  // namespace quorvat
