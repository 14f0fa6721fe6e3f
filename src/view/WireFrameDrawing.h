// The plain wire-frame picture of a model view: grid points, members and joints.
#pragma once

#include <array>
#include <cstdint>

#include "core/Bien.h"
#include "view/Canvas.h"
#include "view/ViewProjection.h"

namespace quorvat {

// The view's colours in the order of its colour set: grid, joints, members, supports, joint
// labels, member labels (Windows colour values).
using ViewColourSet = std::array<std::uint32_t, 6>;

// Draws the model as view `slot` (1 or 2) shows it on a `width` x `height` surface: the
// background, the grid points when shown, the visible members (selected ones dashed and wider)
// and the visible joints when shown (selected ones larger).
void DrawWireFrame(const Model& model, int slot, const ViewProjection& projection, const ViewColourSet& colours,
                   int width, int height, Canvas& canvas);

}  // namespace quorvat
