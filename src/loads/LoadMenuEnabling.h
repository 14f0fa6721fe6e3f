// What the Load menu and its submenus enable when they open, and when the load commands run.
#pragma once

#include "core/Bien.h"
#include "shell/CommandRegistry.h"

namespace quorvat {

// Opening the Load menu: the joint-load and member-load submenus need a current case and a
// selected joint or member; the automatic loads need a current case; the member wind loads need
// a wind zone.
struct LoadMenuEnabling {
  bool JointLoads = false;     // `MnTTNut`
  bool MemberLoads = false;    // `MnTTThanh`
  bool AutomaticLoads = false; // `MnTudongdonTai`
  bool WindLoads = false;      // `MnTTGio`
};
LoadMenuEnabling LoadMenuOpening(const Model& model);

// Opening the combinations submenu: the three combination kinds need a load case.
bool CombinationItemsEnabled(const Model& model);

bool AnyJointSelected(const Model& model);
bool AnyMemberSelected(const Model& model);

// The load-case command: an editable model.
bool LoadCasesCommandEnabled(const CommandState& state);
// The combination commands: an editable model with a load case.
bool CombinationCommandEnabled(const CommandState& state);
// The joint-load command: an editable model with a loadable current case and a selected joint.
bool JointLoadsCommandEnabled(const CommandState& state);

}  // namespace quorvat
