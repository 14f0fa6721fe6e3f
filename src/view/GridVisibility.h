// Which grid points each of the two model views shows: kept beside the model's grid points, one
// pair of bytes (view 1, view 2) per point, and shown by default.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// The bytes of `model`'s grid points. Whenever the grid points were rebuilt to another count the
// table starts again with every point shown, so that a new grid is never hidden by an old region.
std::vector<std::array<std::uint8_t, 2>>& GridPointVisibility(const Model& model);

// Whether grid point `index` is shown in view `view` (1 or 2): always while the model has no
// region chosen (ViewPlane 0).
bool GridPointShown(const Model& model, std::size_t index, int view);
void SetGridPointShown(const Model& model, std::size_t index, int view, bool shown);

}  // namespace quorvat
