// What the level and region commands show in a model view: the distinct levels of the joints
// along a plane's normal, the next level up or down, a level or range of levels, and everything
// again, through the per-view visibility of joints, grid points and members.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/ViewGeometry.h"

namespace quorvat {

// Two coordinates this close make one level.
inline constexpr double LevelTolerance = 1e-5;

// The distinct coordinates along `axis` of the joints, each the first value met of its level,
// ascending.
std::vector<double> JointLevels(const Model& model, int axis);

// Steps the shown level of the plane `model.ViewPlane` in view `view` one up or down: shows the
// joints and grid points of the new level and the members with both ends shown. The current level
// is that of the first joint shown (0 without one). Answers the new level's text (also written
// into ViewRange) when there was a next level; otherwise the level stays the current one.
std::optional<std::string> StepLevel(Model& model, int view, bool up);

// Shows in view `view` the joints and grid points whose coordinate along `axis` lies between the
// two levels (either order, LevelTolerance included), then the members with both ends shown.
void ShowLevelRange(Model& model, int view, int axis, double from, double to);
// Shows the joints and grid points at exactly the level of the joint numbered `joint` (the last
// such joint; level 0 without one), then the members with both ends shown; answers the level.
double ShowJointLevel(Model& model, int view, int axis, int joint);
// The ViewRange text of a range: the top alone when the two are one level, else "bottom-top".
std::string RangeText(double from, double to);
// A level in general format: up to 15 significant digits, no trailing zeros.
std::string GeneralNumber(double value);

// Every joint, grid point and member shown in view `view`.
void ShowEverything(Model& model, int view);
// Members shown in view `view` exactly when both their end joints are.
void MembersFollowJoints(Model& model, int view);

}  // namespace quorvat
