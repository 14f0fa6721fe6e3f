// Points along a member of a picture moved along one of its local axes or a global axis: where the
// load and force layers stand their arrows and ordinates. The end joints are found through the
// picture's joint index, so a large model costs no search per member.
#pragma once

#include <array>
#include <optional>

#include "core/Bien.h"
#include "core/ScreenGeometry.h"
#include "core/MemberAxes.h"
#include "view/ViewCamera.h"

namespace quorvat {

class ViewPicture;

// The direction of an offset: the member's local axes 1, 2, 3, then global X, Y, Z.
enum class OffsetAxis { Local1 = 0, Local2 = 1, Local3 = 2, X = 3, Y = 4, Z = 5 };

class MemberOffsets {
 public:
  // None for a member naming a missing joint or of no length: it has no points to draw at.
  static std::optional<MemberOffsets> Of(const ViewPicture& picture, int memberIndex);

  // O(t, axis, delta): the point at position t (a fraction of the length from end I, taken as 0
  // or 1 outside 0..1; a distance from end I when `absolute`) moved `delta` model units along the
  // axis. A delta of 0 gives the point on the member.
  TPoint3 At(double t, OffsetAxis axis, double delta, bool absolute = false) const;
  // The pixel of the point on the member at position t (a fraction, as At takes it). The end
  // joints were projected with the picture: an end that At gives exactly takes their pixel.
  ScreenPixel PixelOnMember(const ViewPicture& picture, double t) const;
  double Length() const { return length_; }
  const Point3& EndI() const { return endI_; }
  const Point3& EndJ() const { return endJ_; }

 private:
  friend class MemberProjection;
  // The local axes, worked out when a point is first moved along axis 2 or 3: most loads of a
  // building (its own weight, gravity loads) go along global axes, and a picture of many members
  // then needs none.
  const MemberLocalAxes& Axes() const;
  Point3 endI_;
  Point3 endJ_;
  Point3 span_;
  int axisMode_ = 0;
  std::array<double, 3> axisData_{};
  mutable std::optional<MemberLocalAxes> axes_;
  double length_ = 0.0;
  int jointI_ = -1;
  int jointJ_ = -1;
  // Whether At gives the joints' own coordinates at positions 0 and 1 (end I + the span may miss
  // end J by a rounding).
  bool startIsJoint_ = false;
  bool endIsJoint_ = false;
};

// The points of one member moved along one axis in a camera's projection, for layers that project
// many of them (a force diagram's curve): end I, the span and the axis are projected once and a
// point's pixel is the sum of its shares of them. The pixel is the camera's for the point At gives;
// At rounds a little otherwise than the sum, so where the sum lies within doubt of a half pixel it
// gives nothing and the caller goes the long way, At and then the camera.
class MemberProjection {
 public:
  MemberProjection(const ViewCamera& camera, const MemberOffsets& member, OffsetAxis axis);
  // The pixel of At(position, axis, delta, true) (position a distance from end I), or of that
  // point drawn `fit` times as far from the member (the axis point plus `fit` times the way from it
  // to the point, worked out in model coordinates).
  std::optional<ScreenPixel> Pixel(double position, double delta, double fit = 1.0) const;

 private:
  const ViewCamera& camera_;
  double perLength_;
  ViewCamera::ScaledVector endI_;
  ViewCamera::ScaledVector span_;
  ViewCamera::ScaledVector direction_;
};

// The on-screen angle of the member in the picture (tenths of a degree, as MemberScreenAngle), from
// the joints the picture projected; 0 when an end joint is missing.
int MemberAngleInPicture(const ViewPicture& picture, int memberIndex);

}  // namespace quorvat
