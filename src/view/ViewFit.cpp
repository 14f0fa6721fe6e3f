// The fit of a model into a view.
#include "view/ViewFit.h"

#include <algorithm>
#include <cmath>

#include "view/GridVisibility.h"
#include "view/ViewCamera.h"

namespace quorvat {

// Joints take priority: a model with any joint fits only its joints, and grid points count only
// when the model has none. Slot 1 reads visibility index 0 and slot 2 reads index 1.
std::vector<TPoint3> PointsToFit(const Model& model, int slot) {
  const std::size_t view = static_cast<std::size_t>(slot - 1);
  std::vector<TPoint3> points;
  // If the model has joints but every one is hidden in this slot, the result is empty and the grid
  // is not consulted.
  if (!model.Nodes.empty()) {
    for (const TGraphNode& node : model.Nodes) {
      if (node.Visible[view] == 1) points.push_back({node.X, node.Y, node.Z});
    }
    return points;
  }
  for (std::size_t i = 0; i < model.GridPoints.size(); ++i) {
    if (GridPointShown(model, i, slot)) points.push_back(model.GridPoints[i]);
  }
  return points;
}

void ZoomExtents(ViewCamera& camera, const std::vector<TPoint3>& points, int width, int height, int margin) {
  // Joints that exist but are all hidden leave the view as it is: they have no extent.
  if (points.empty()) return;
  // The start origin for a 900 x 600 view is (300, 480). Every projected extreme below is measured
  // from this pixel.
  const ScreenPixel origin{width / 3, 4 * height / 5};
  camera.RestoreOrigin(origin, camera.OriginReference());
  // The first point seeds all four extremes, so the starting zeros never count as a point.
  float uMax = 0, uMin = 0, vMax = 0, vMin = 0;
  bool first = true;
  for (const TPoint3& point : points) {
    const ViewPlanePoint p = camera.Project(point.X, point.Y, point.Z);
    const float u = static_cast<float>(p.u), v = static_cast<float>(p.v);
    uMax = first ? u : std::max(uMax, u);
    uMin = first ? u : std::min(uMin, u);
    vMax = first ? v : std::max(vMax, v);
    vMin = first ? v : std::min(vMin, v);
    first = false;
  }
  // Any extreme whose magnitude is at most SmallestExtent becomes +SmallestExtent, including small
  // negative values. The lambda answers whether it replaced the value.
  const auto lift = [](float& value) {
    if (std::fabs(value) > SmallestExtent) return false;
    value = SmallestExtent;
    return true;
  };
  lift(uMax);
  lift(vMax);
  // A lifted near extreme lies at the origin itself, so only the far extreme bounds that
  // direction's scale.
  const bool uMinLifted = lift(uMin), vMinLifted = lift(vMin);
  // For example, width 900, margin 20, origin.x 300 and uMax 50 give 580 / 50 = 11.6. With uMin
  // -10 the near bound is 280 / 10 = 28, so sH stays 11.6.
  double sH = std::fabs((width - margin - origin.x) / static_cast<double>(uMax));
  if (!uMinLifted) sH = std::min(sH, std::fabs((margin - origin.x) / static_cast<double>(uMin)));
  double sV = std::fabs((origin.y - margin) / static_cast<double>(vMax));
  if (!vMinLifted) sV = std::min(sV, std::fabs((height - margin - origin.y) / static_cast<double>(vMin)));
  const double s = std::min(sH, sV);
  // The zoom is the scale as a percentage of the view's size: s = 11.6 in a 900-pixel-wide view
  // stores 100 × 11.6 / 900 ≈ 1.29.
  camera.StoreZoom(static_cast<float>(100.0 * s / width), static_cast<float>(100.0 * s / height));
  camera.UpdateScale(width, height);
  const ScreenPixel ref = camera.OriginReference();
  // This is the pixel of the extents' middle under scale s. The origin is then shifted by that
  // pixel's distance from the view centre.
  const int x = static_cast<int>(std::lround(s * (uMax + uMin) / 2.0 + origin.x));
  const int y = static_cast<int>(std::lround(origin.y - s * (vMax + vMin) / 2.0));
  camera.SetOrigin({ref.x + width / 2 - x, ref.y + height / 2 - y});
}

}  // namespace quorvat
