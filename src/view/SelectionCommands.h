// The selection commands' work on the model: clearing the other kinds for a pick mode, members
// parallel to an axis, everything of one kind, the previous selection, and the Select menu's
// enabling.
#pragma once

#include "core/Bien.h"
#include "core/MouseControl.h"

namespace quorvat {

// Two coordinates of a member's ends closer than this are equal for the parallel test: the
// coordinates are stored to three decimals, so only true equality passes.
inline constexpr double ParallelTolerance = 1e-5;

// Before a pick mode starts, the kinds it does not pick are unselected: joints clear members and
// plates, members (also the straight-line mode) clear joints and plates — the straight-line mode
// joints only — and plates clear joints and members.
void ClearForPickMode(Model& model, TMouseControl mode);

// Each member parallel to the axis is selected when it is shown in the active view and
// unselected otherwise; every other member is unselected. The list is rebuilt with the members.
// A member naming a missing joint counts as not parallel.
void SelectParallelMembers(Model& model, Axis axis);

// Every joint (or every member) selected, shown or not; the other kinds unselected; the list
// holds them all.
void SelectAllJoints(Model& model);
void SelectAllMembers(Model& model);

// Selects again every element of SelectionKind whose number the list holds; nothing is
// unselected and the list stays.
void RestorePreviousSelection(Model& model);

// What the Select menu enables when it opens.
struct SelectMenuEnabling {
  bool Joints = false;    // the Joints submenu and All Joints
  bool Members = false;   // the Frames submenu and All Frames
  bool Plates = false;    // the Plate submenu
  bool Previous = false;  // Previous Selection and Unselect
};
SelectMenuEnabling SelectMenuOpening(const Model& model);

}  // namespace quorvat
