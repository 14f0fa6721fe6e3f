// The view-region dialog's logic: the level list of a plane, and what its OK shows.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// The levels of the joints along the normal of `plane` (1 XY, 2 XZ, 3 YZ) with three decimals,
// ascending, one per level.
std::vector<std::string> LevelEntries(const Model& model, int plane);
// The name of the normal axis the level list follows: "  Z =", "  Y =" or "  X =".
std::string LevelAxisSuffix(int plane);

// What the dialog's fields say once read.
struct RegionChoice {
  int Plane = 1;
  // Greater than 0: the level of that joint; otherwise the range of levels.
  int Joint = 0;
  double From = 0.0;
  double To = 0.0;
};

// Shows in view `view` the joints and grid points of the chosen level or range and the members
// with both ends shown, writes ViewPlane and the plane's ViewRange text, and empties the other two.
void ApplyViewRegion(Model& model, int view, const RegionChoice& choice);

// A plane view of a model whose joints lie at several levels along the plane's normal (the frames
// of a space frame in an elevation, its floors in a plan) would draw them all on top of each
// other, so it is offered by level at once: unless view `view` already shows a level or range of
// that plane (ViewPlane and its ViewRange text), shows the lowest level that holds a member lying
// in it (the lowest level when none does), as ApplyViewRegion does, and answers true. False, and
// nothing changed, for a single level, no joints, or a level already chosen.
bool OfferPlaneByLevel(Model& model, int view, int plane);

}  // namespace quorvat
