// The parallel projection of a model view: two angles, a scale and the projected point shown at
// the middle of the view; the fit of a set of points into a view of a given size.
#pragma once

#include <optional>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// A point of the projection plane before scaling: u across the screen, v upwards.
struct ProjectedPoint {
  double u = 0.0;
  double v = 0.0;
};

// A pixel position, y downwards.
struct ScreenPoint {
  double x = 0.0;
  double y = 0.0;
};

// Below this projected extent a model is a point: the scale stays 1 rather than growing without bound.
inline constexpr double PointExtent = 1e-9;

class ViewProjection {
 public:
  // Angles in whole degrees: theta turns the model about Z, phi tilts the view from the vertical.
  void SetAngles(int thetaDegrees, int phiDegrees);
  int Theta() const { return theta_; }
  int Phi() const { return phi_; }
  double Scale() const { return scale_; }
  ProjectedPoint Centre() const { return centre_; }

  ProjectedPoint Project(double x, double y, double z) const;
  // The pixel of a model point in a view of `width` x `height` pixels.
  ScreenPoint WorldToScreen(double x, double y, double z, int width, int height) const;

  // Fits the points into a view of `width` x `height` pixels with `margin` pixels free on every
  // side; nothing changes when there is no point.
  void Fit(const std::vector<TPoint3>& points, int width, int height, int margin);

 private:
  int theta_ = 60;
  int phi_ = 330;
  double scale_ = 0.5;  // pixels per model length unit
  ProjectedPoint centre_;
};

// The points a view fits: the joints shown in view `slot` (1 or 2), or the grid points when the
// model has no joint.
std::vector<TPoint3> PointsToFit(const Model& model, int slot);

}  // namespace quorvat
