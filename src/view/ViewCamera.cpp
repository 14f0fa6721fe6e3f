// The projection of a model view: angles, zoom, scale, origin and the pixel of a model point.
#include "view/ViewCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "view/RenderContext.h"

namespace quorvat {

namespace {

int FoldDegrees(int degrees) {
  // 360 stays 360: only values above it lose whole turns.
  while (degrees > 360) degrees -= 360;
  while (degrees < 0) degrees += 360;
  return degrees;
}

int WholeDegrees(float radians) { return static_cast<int>(std::nearbyint(radians * RadiansToDegrees)); }

bool StoresAnyZoom(const RenderContext& context) {
  return context.OutputTarget == OutputDxf || context.OutputTarget == OutputPrinter;
}

int ClampedPixel(long double value) {
  constexpr long double low = std::numeric_limits<int>::min();
  constexpr long double high = std::numeric_limits<int>::max();
  if (!(value >= low)) return std::numeric_limits<int>::min();  // NaN lands here too
  if (value > high) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

void SetAngle(int degrees, float& radians, float& cosine, float& sine) {
  const int folded = FoldDegrees(degrees);
  if (folded == WholeDegrees(radians)) return;
  radians = static_cast<float>(folded) * DegreesToRadians;
  cosine = std::cos(radians);
  sine = std::sin(radians);
}

float ClampedZoom(float value, float current, const RenderContext& context) {
  if (StoresAnyZoom(context)) return value;
  if (value == current) return current;
  return std::clamp(value, MinimumZoom, MaximumZoom);
}

}  // namespace

ViewCamera::ViewCamera() {
  SetTheta(60);
  SetPhi(330);
}

void ViewCamera::SetTheta(int degrees) { SetAngle(degrees, thetaRad_, cosTheta_, sinTheta_); }
void ViewCamera::SetPhi(int degrees) { SetAngle(degrees, phiRad_, cosPhi_, sinPhi_); }
int ViewCamera::GetTheta() const { return WholeDegrees(thetaRad_); }
int ViewCamera::GetPhi() const { return WholeDegrees(phiRad_); }

void ViewCamera::SetZoomX(float value, const RenderContext& context) { zoomX_ = ClampedZoom(value, zoomX_, context); }
void ViewCamera::SetZoomY(float value, const RenderContext& context) { zoomY_ = ClampedZoom(value, zoomY_, context); }

void ViewCamera::SetViewPercentage(int value, const RenderContext& context) {
  viewPercentage_ = context.OutputTarget == OutputPrinter ? value : std::clamp(value, 1, 100);
}

void ViewCamera::UpdateScale(int width, int height) {
  scaleX_ = static_cast<float>(width) * zoomX_ / 100.0f;
  scaleY_ = static_cast<float>(height) * zoomY_ / 100.0f;
  if (scaleX_ <= scaleY_) {
    scaleX_ = scaleY_;
  } else {
    scaleY_ = scaleX_;
  }
}

void ViewCamera::SetOrigin(ScreenPixel reference) {
  if (reference == originRef_) return;
  origin_.x += reference.x - originRef_.x;
  origin_.y += reference.y - originRef_.y;
  originRef_ = reference;
}

void ViewCamera::CentreOn(double u, double v, ScreenPixel pixel) {
  const ScreenPixel wanted{pixel.x - RoundPixel(scaleX_ * u), pixel.y + RoundPixel(scaleY_ * v)};
  SetOrigin({originRef_.x + wanted.x - origin_.x, originRef_.y + wanted.y - origin_.y});
}

ViewPlanePoint ViewCamera::Project(double x, double y, double z) const {
  const long double X = x, Y = y, Z = z;
  const long double u = X * sinTheta_ + Y * cosTheta_;
  const long double v = (X * cosTheta_ - Y * sinTheta_) * sinPhi_ + Z * cosPhi_;
  return {u, v};
}

ScreenPixel ViewCamera::PlaneToScreen(const ViewPlanePoint& p) const {
  return {ClampedPixel(origin_.x + std::nearbyint(p.u * scaleX_)),
          ClampedPixel(origin_.y - std::nearbyint(p.v * scaleY_))};
}

ScreenPixel ViewCamera::WorldToScreen(double x, double y, double z) const { return PlaneToScreen(Project(x, y, z)); }

}  // namespace quorvat
