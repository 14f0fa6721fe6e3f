// The parallel projection of a model view and the fit of the model into it.
#include "view/ViewProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorvat {

namespace {

double Radians(int degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

// Only the two angles change; the scale and centre from the last Fit stay as they are until Fit
// runs again.
void ViewProjection::SetAngles(int thetaDegrees, int phiDegrees) {
  theta_ = thetaDegrees;
  phi_ = phiDegrees;
}

ProjectedPoint ViewProjection::Project(double x, double y, double z) const {
  const double theta = Radians(theta_);
  const double phi = Radians(phi_);
  // Turns the point about Z by theta, then tilts by phi. For example, theta 90 and phi 0 give u =
  // x and v = z, a front view of the XZ plane.
  const double u = x * std::sin(theta) + y * std::cos(theta);
  const double v = (x * std::cos(theta) - y * std::sin(theta)) * std::sin(phi) + z * std::cos(phi);
  return {u, v};
}

ScreenPoint ViewProjection::WorldToScreen(double x, double y, double z, int width, int height) const {
  const ProjectedPoint p = Project(x, y, z);
  // The projected centre lands at the middle of the view; v is subtracted because pixel y grows
  // downwards.
  return {width / 2.0 + (p.u - centre_.u) * scale_, height / 2.0 - (p.v - centre_.v) * scale_};
}

void ViewProjection::Fit(const std::vector<TPoint3>& points, int width, int height, int margin) {
  if (points.empty()) return;
  const ProjectedPoint first = Project(points.front().X, points.front().Y, points.front().Z);
  double uMin = first.u, uMax = first.u, vMin = first.v, vMax = first.v;
  for (const TPoint3& point : points) {
    const ProjectedPoint p = Project(point.X, point.Y, point.Z);
    uMin = std::min(uMin, p.u);
    uMax = std::max(uMax, p.u);
    vMin = std::min(vMin, p.v);
    vMax = std::max(vMax, p.v);
  }
  centre_ = {(uMin + uMax) / 2.0, (vMin + vMax) / 2.0};
  // One scale serves both axes, so the larger projected span is fitted into the smaller side. For
  // example, 800 x 600 with margin 20 gives a room of 560, and a span of 28 gives a scale of 20.
  const double room = std::max(1, std::min(width, height) - 2 * margin);
  const double extent = std::max(uMax - uMin, vMax - vMin);
  scale_ = extent > PointExtent ? room / extent : 1.0;
}

std::vector<TPoint3> PointsToFit(const Model& model, int slot) {
  // Slot 1 or 2 becomes visibility index 0 or 1.
  const std::size_t view = static_cast<std::size_t>(slot - 1);
  std::vector<TPoint3> points;
  // With joints present, only those visible in the view count, even if none are, and Fit then
  // changes nothing; grid points are used only when the model has no joint at all.
  if (!model.Nodes.empty()) {
    for (const TGraphNode& node : model.Nodes) {
      if (node.Visible[view] != 0) points.push_back({node.X, node.Y, node.Z});
    }
    return points;
  }
  return model.GridPoints;
}

}  // namespace quorvat
