// The projection of a model view: the two view angles, the zoom, the scale in pixels per model
// unit, the origin, and the projection of model points to whole pixels.
#pragma once

#include <cstdint>

#include "core/ScreenGeometry.h"

namespace quorvat {

struct RenderContext;

// A model point turned into the plane of the screen before scaling: u across, v upwards.
struct ViewPlanePoint {
  long double u = 0.0L;
  long double v = 0.0L;
};

// Degrees to radians and back as the view has always converted them: these rounded factors, not
// pi/180 to full precision, so that an angle reads back as the whole degree it was set to.
inline constexpr float DegreesToRadians = 0.017453f;
inline constexpr float RadiansToDegrees = 57.296f;

// The zoom range on the screen; printing and DXF output store their own zoom unclamped.
inline constexpr float MinimumZoom = 0.1f;
inline constexpr float MaximumZoom = 30.0f;

class ViewCamera {
 public:
  ViewCamera();

  // Angles in whole degrees, folded into 0..360 (360 itself stays); setting the angle the view
  // already has changes nothing.
  void SetTheta(int degrees);
  void SetPhi(int degrees);
  int GetTheta() const;
  int GetPhi() const;

  // On the screen a zoom is limited to 0.1..30; while the view is printed or written to a DXF
  // file any value is stored.
  void SetZoomX(float value, const RenderContext& context);
  void SetZoomY(float value, const RenderContext& context);
  float ZoomX() const { return zoomX_; }
  float ZoomY() const { return zoomY_; }
  // Stores both zooms as given: the output of a print or DXF picture sets its own.
  void StoreZoom(float x, float y) {
    zoomX_ = x;
    zoomY_ = y;
  }

  // While printing any value is stored; else it is limited to 1..100. Nothing draws with it.
  void SetViewPercentage(int value, const RenderContext& context);
  int ViewPercentage() const { return viewPercentage_; }

  // Pixels per model unit from the control's size and the zooms: the larger of
  // width x ZoomX / 100 and height x ZoomY / 100, for both directions.
  void UpdateScale(int width, int height);
  float ScaleX() const { return scaleX_; }
  float ScaleY() const { return scaleY_; }

  // Moves the origin by the change of the reference point; the same point twice moves it once.
  void SetOrigin(ScreenPixel reference);
  ScreenPixel Origin() const { return origin_; }
  ScreenPixel OriginReference() const { return originRef_; }
  // Puts the origin back where it was (after an output moved it for its own page).
  void RestoreOrigin(ScreenPixel origin, ScreenPixel reference) {
    origin_ = origin;
    originRef_ = reference;
  }

  // Moves the origin (through SetOrigin) so that the screen-plane point (u, v) shows at `pixel`
  // at the present scale.
  void CentreOn(double u, double v, ScreenPixel pixel);

  // The point turned into the screen plane, before scaling.
  ViewPlanePoint Project(double x, double y, double z) const;
  // The pixel of a model point; a pixel beyond the 32-bit range is clamped to its end.
  ScreenPixel WorldToScreen(double x, double y, double z) const;
  ScreenPixel PlaneToScreen(const ViewPlanePoint& p) const;

  // Up to the origin and the rounding the projection is linear. A layer that projects many points
  // of one line projects its few vectors once (scaled plane coordinates u across, v upwards, and
  // the sizes of the terms that made them) and adds up each point's shares of them.
  struct ScaledVector {
    double u = 0.0, v = 0.0;
    double uSize = 0.0, vSize = 0.0;
  };
  ScaledVector Scaled(double x, double y, double z) const;
  // The pixel of scaled plane coordinates worked out in double from terms whose sizes add up to
  // uSize and vSize, as WorldToScreen gives it; false where the rounding is in doubt (within a
  // few units in the last place of those sizes of a half pixel) and only the long way can tell.
  bool SurePixel(double u, double uSize, double v, double vSize, ScreenPixel& pixel) const;

 private:
  float thetaRad_ = 0.0f;
  float phiRad_ = 0.0f;
  float cosTheta_ = 1.0f, sinTheta_ = 0.0f, cosPhi_ = 1.0f, sinPhi_ = 0.0f;
  float scaleX_ = 0.5f;
  float scaleY_ = 0.5f;
  float zoomX_ = 1.0f;
  float zoomY_ = 1.0f;
  int viewPercentage_ = 100;
  ScreenPixel origin_;
  ScreenPixel originRef_;
};

}  // namespace quorvat
