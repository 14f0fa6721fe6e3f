// The model side of the Geometry menu: what its opening enables, joining the selected members and
// renumbering.
#pragma once

#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// What the Geometry menu enables when it opens.
struct GeometryMenuEnabling {
  bool Members = false;  // Delete Frame Element, Copy Frames, the Divide submenu, Join Frames
  bool Joints = false;   // Move Joint
};
GeometryMenuEnabling GeometryMenuOpening(const Model& model);

// The numbers of the selected members in table order, each followed by "," but the last.
std::string SelectedMemberList(const Model& model);

// Joins the selected members into one (JoinMembers) and deletes them (DeleteSelectedMembers).
// Fewer than two selected members do nothing; members that cannot be joined keep their message
// and stay. The detailing members whose spans could not take the joined member in their place are
// named (NotWholeMessage). Answers whether the model changed.
bool JoinSelectedMembers(Model& model, Reporter& reporter);

// Renumbering joints or members by position; answers whether a number changed.
bool RenumberJoints(Model& model);
bool RenumberMembersByPosition(Model& model);

}  // namespace quorvat
