// The fit of a model into a view.
#include "view/ViewFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "view/ViewCamera.h"

namespace quorvat {

std::vector<TPoint3> PointsToFit(const Model& model, int slot) {
  const std::size_t view = static_cast<std::size_t>(slot - 1);
  std::vector<TPoint3> points;
  if (!model.Nodes.empty()) {
    for (const TGraphNode& node : model.Nodes) {
      if (node.Visible[view] != 0) points.push_back({node.X, node.Y, node.Z});
    }
    return points;
  }
  return model.GridPoints;
}

void FitPoints(ViewCamera& camera, const RenderContext& context, const std::vector<TPoint3>& points, int width,
               int height, int margin) {
  if (points.empty()) return;
  double uMin = 0, uMax = 0, vMin = 0, vMax = 0;
  bool first = true;
  for (const TPoint3& point : points) {
    const ViewPlanePoint p = camera.Project(point.X, point.Y, point.Z);
    const double u = static_cast<double>(p.u), v = static_cast<double>(p.v);
    uMin = first ? u : std::min(uMin, u);
    uMax = first ? u : std::max(uMax, u);
    vMin = first ? v : std::min(vMin, v);
    vMax = first ? v : std::max(vMax, v);
    first = false;
  }
  const double roomWidth = std::max(1, width - 2 * margin);
  const double roomHeight = std::max(1, height - 2 * margin);
  const double extentU = uMax - uMin, extentV = vMax - vMin;
  if (std::max(extentU, extentV) > PointExtent) {
    double scale = std::numeric_limits<double>::max();
    if (extentU > PointExtent) scale = std::min(scale, roomWidth / extentU);
    if (extentV > PointExtent) scale = std::min(scale, roomHeight / extentV);
    // The scale is the larger side times the zoom over 100.
    const float zoom = static_cast<float>(scale * 100.0 / std::max({width, height, 1}));
    camera.SetZoomX(zoom, context);
    camera.SetZoomY(zoom, context);
  }
  camera.UpdateScale(width, height);
  camera.CentreOn((uMin + uMax) / 2.0, (vMin + vMax) / 2.0, {width / 2, height / 2});
}

}  // namespace quorvat
