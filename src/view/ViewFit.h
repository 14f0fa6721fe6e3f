// The fit of a model into a view: which points a view fits, and the zoom and origin that show
// them inside a margin.
#pragma once

#include <vector>

#include "core/Bien.h"

namespace quorvat {

class ViewCamera;
struct RenderContext;

// The points a view fits: the joints shown in view `slot` (1 or 2), or the grid points when the
// model has no joint.
std::vector<TPoint3> PointsToFit(const Model& model, int slot);

// Below this projected extent a model is a point: it is centred without changing the zoom.
inline constexpr double PointExtent = 1e-9;

// Sets the zoom (within its screen limits) and the origin so that the points fill a view of
// `width` x `height` pixels with `margin` pixels free on every side; nothing changes without points.
void FitPoints(ViewCamera& camera, const RenderContext& context, const std::vector<TPoint3>& points, int width,
               int height, int margin);

}  // namespace quorvat
