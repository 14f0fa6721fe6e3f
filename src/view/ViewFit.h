// The fit of a model into a view: which points a view fits, and the zoom and origin that show
// them inside a margin.
#pragma once

#include <vector>

#include "core/Bien.h"

namespace quorvat {

class ViewCamera;

// The points a view fits: the joints shown in view `slot` (1 or 2), or, when the model has no
// joint, the grid points shown there.
std::vector<TPoint3> PointsToFit(const Model& model, int slot);

// A projected extreme this close to 0 is taken as this value, so that the scale stays finite.
inline constexpr float SmallestExtent = 0.001f;

// Fits the points into a view of `width` x `height` pixels: the origin starts a third across and
// four fifths down, the scale is the largest that keeps the far extremes `margin` pixels inside the
// edges (the near ones too when they lie off the origin), both zooms are stored unclamped so that
// both scales equal it, and the middle of the extents comes to the centre. Nothing changes
// without points.
void ZoomExtents(ViewCamera& camera, const std::vector<TPoint3>& points, int width, int height, int margin);

}  // namespace quorvat
