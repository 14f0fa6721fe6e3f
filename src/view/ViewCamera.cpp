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

// A whole number of pixels in the 32-bit range: the long double projection's, or the double one's
// (clamped in double, the same, without long double arithmetic).
template <typename Whole>
int ClampedPixel(Whole value) {
  constexpr Whole low = std::numeric_limits<int>::min();
  constexpr Whole high = std::numeric_limits<int>::max();
  if (!(value >= low)) return std::numeric_limits<int>::min();  // NaN lands here too
  if (value > high) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// The projection is defined in long double. Worked in double it lands within a few units in the
// last place (2^-53 of the size of its terms each) of that value, so it rounds to the same pixel
// unless it lies within that distance of a half pixel. This band, far wider than those few units,
// sends such points to the long double projection, which then decides.
constexpr double DoubleRoundingDoubt = 1e-12;
// Beyond this size a double no longer holds every half pixel; such points go the long way too.
constexpr double DoublePixelRange = 1e15;

// The whole pixel of `value` (worked in double from terms whose sizes add to `size`), or false
// when only the long double projection can tell it.
bool RoundsSurely(double value, double size, double& pixel) {
  if (!(std::fabs(value) < DoublePixelRange)) return false;  // NaN too
  // The whole part and the fraction in 0..1 by integer conversion: floor is a library call here,
  // and this runs for every point drawn. Both steps are exact in this range, but for the
  // fraction of a value just below a whole number, which may come out as 1: far from the half.
  long long whole = static_cast<long long>(value);
  double fraction = value - static_cast<double>(whole);
  if (fraction < 0.0) {
    fraction += 1.0;
    --whole;
  }
  if (std::fabs(fraction - 0.5) <= (size + 1.0) * DoubleRoundingDoubt) return false;
  pixel = static_cast<double>(fraction < 0.5 ? whole : whole + 1);
  return true;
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
  return {ClampedPixel<long double>(origin_.x + std::nearbyint(p.u * scaleX_)),
          ClampedPixel<long double>(origin_.y - std::nearbyint(p.v * scaleY_))};
}

ViewCamera::ScaledVector ViewCamera::Scaled(double x, double y, double z) const {
  const double st = sinTheta_, ct = cosTheta_, sp = sinPhi_, cp = cosPhi_;
  const double sx = scaleX_, sy = scaleY_;
  const double across = x * ct - y * st;
  ScaledVector scaled;
  scaled.u = (x * st + y * ct) * sx;
  scaled.v = (across * sp + z * cp) * sy;
  scaled.uSize = (std::fabs(x * st) + std::fabs(y * ct)) * std::fabs(sx);
  scaled.vSize = ((std::fabs(x * ct) + std::fabs(y * st)) * std::fabs(sp) + std::fabs(z * cp)) * std::fabs(sy);
  return scaled;
}

bool ViewCamera::SurePixel(double u, double uSize, double v, double vSize, ScreenPixel& pixel) const {
  double pu = 0.0, pv = 0.0;
  if (!RoundsSurely(u, uSize, pu) || !RoundsSurely(v, vSize, pv)) return false;
  // Whole numbers within the range a double holds exactly: the sums are exact.
  pixel = {ClampedPixel<double>(origin_.x + pu), ClampedPixel<double>(origin_.y - pv)};
  return true;
}

// Every layer projects its points here, hundreds of thousands of them in a load diagram of a large
// model: double arithmetic where it provably gives the long double pixel, long double elsewhere.
ScreenPixel ViewCamera::WorldToScreen(double x, double y, double z) const {
  const ScaledVector s = Scaled(x, y, z);
  ScreenPixel pixel;
  if (!SurePixel(s.u, s.uSize, s.v, s.vSize, pixel)) return PlaneToScreen(Project(x, y, z));
  return pixel;
}

}  // namespace quorvat
