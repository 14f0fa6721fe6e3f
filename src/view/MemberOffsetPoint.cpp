// Points along a member moved along a local or global axis.
#include "view/MemberOffsetPoint.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "view/OutputPrimitives.h"
#include "view/RenderView.h"
#include "view/ViewCamera.h"

namespace quorvat {

std::optional<MemberOffsets> MemberOffsets::Of(const ViewPicture& picture, int memberIndex) {
  const Model& model = picture.model;
  if (memberIndex < 0 || memberIndex >= static_cast<int>(model.Members.size())) return std::nullopt;
  const TGraphLine& member = model.Members[static_cast<std::size_t>(memberIndex)];
  const int i = picture.JointIndex(member.NodeI);
  const int j = picture.JointIndex(member.NodeJ);
  if (i < 0 || j < 0) return std::nullopt;
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
  MemberOffsets offsets;
  offsets.endI_ = {a.X, a.Y, a.Z};
  offsets.endJ_ = {b.X, b.Y, b.Z};
  offsets.span_ = {b.X - a.X, b.Y - a.Y, b.Z - a.Z};
  offsets.length_ = std::sqrt(offsets.span_.x * offsets.span_.x + offsets.span_.y * offsets.span_.y +
                              offsets.span_.z * offsets.span_.z);
  // The local axes lack only for a member of no length; they are worked out once per member, when
  // first needed.
  if (offsets.length_ <= 0.0) return std::nullopt;
  offsets.axisMode_ = member.AxisMode;
  offsets.axisData_ = member.AxisData;
  offsets.jointI_ = i;
  offsets.jointJ_ = j;
  const auto gives = [&offsets](double position, const Point3& end) {
    const TPoint3 p = offsets.At(position, OffsetAxis::X, 0.0);
    return p.X == end.x && p.Y == end.y && p.Z == end.z;
  };
  offsets.startIsJoint_ = gives(0.0, offsets.endI_);
  offsets.endIsJoint_ = gives(1.0, offsets.endJ_);
  return offsets;
}

const MemberLocalAxes& MemberOffsets::Axes() const {
  if (!axes_) {
    MemberLocalAxes axes;
    // The length was found above zero, with the arithmetic the axes take.
    [[maybe_unused]] const bool made = ComputeMemberLocalAxes(endI_, endJ_, axisMode_, axisData_.data(), axes);
    assert(made);
    axes_ = axes;
  }
  return *axes_;
}

ScreenPixel MemberOffsets::PixelOnMember(const ViewPicture& picture, double t) const {
  const double position = std::clamp(t, 0.0, 1.0);
  if (position == 0.0 && startIsJoint_) return picture.JointPixel(jointI_);
  if (position == 1.0 && endIsJoint_) return picture.JointPixel(jointJ_);
  const TPoint3 p = At(t, OffsetAxis::X, 0.0);
  return picture.camera.WorldToScreen(p.X, p.Y, p.Z);
}

TPoint3 MemberOffsets::At(double t, OffsetAxis axis, double delta, bool absolute) const {
  // The arithmetic of ComputeStationPoints: the station on the member, then the offset.
  const double position = std::clamp(absolute ? t / length_ : t, 0.0, 1.0);
  Point3 p{endI_.x + span_.x * position, endI_.y + span_.y * position, endI_.z + span_.z * position};
  const auto add = [&p, delta](const Point3& direction, double scale) {
    p.x += direction.x * delta * scale;
    p.y += direction.y * delta * scale;
    p.z += direction.z * delta * scale;
  };
  switch (axis) {
    case OffsetAxis::Local1: add(span_, 1.0 / length_); break;
    case OffsetAxis::Local2: add(Axes().axis2, 1.0); break;
    case OffsetAxis::Local3: add(Axes().axis3, 1.0); break;
    case OffsetAxis::X: p.x += delta; break;
    case OffsetAxis::Y: p.y += delta; break;
    case OffsetAxis::Z: p.z += delta; break;
  }
  return {p.x, p.y, p.z};
}

namespace {

// At and a fit about the axis point err by a few units in the last place of the sizes of their
// terms, the sums here as much: the camera's doubt band, thousands of such units wide, holds both
// when the sizes are counted this many times over.
constexpr double SizeMargin = 2.0;

}  // namespace

MemberProjection::MemberProjection(const ViewCamera& camera, const MemberOffsets& member, OffsetAxis axis)
    : camera_(camera),
      perLength_(1.0 / member.length_),
      endI_(camera.Scaled(member.endI_.x, member.endI_.y, member.endI_.z)),
      span_(camera.Scaled(member.span_.x, member.span_.y, member.span_.z)) {
  const auto along = [&camera](const Point3& d, double scale) {
    return camera.Scaled(d.x * scale, d.y * scale, d.z * scale);
  };
  switch (axis) {
    case OffsetAxis::Local1: direction_ = along(member.span_, 1.0 / member.length_); break;
    case OffsetAxis::Local2: direction_ = along(member.Axes().axis2, 1.0); break;
    case OffsetAxis::Local3: direction_ = along(member.Axes().axis3, 1.0); break;
    case OffsetAxis::X: direction_ = camera.Scaled(1.0, 0.0, 0.0); break;
    case OffsetAxis::Y: direction_ = camera.Scaled(0.0, 1.0, 0.0); break;
    case OffsetAxis::Z: direction_ = camera.Scaled(0.0, 0.0, 1.0); break;
  }
}

std::optional<ScreenPixel> MemberProjection::Pixel(double position, double delta, double fit) const {
  // A product for At's quotient: it differs by a unit in the last place, well inside the doubt.
  const double t = std::clamp(position * perLength_, 0.0, 1.0);
  const double d = delta * fit;
  const double u = endI_.u + span_.u * t + direction_.u * d;
  const double v = endI_.v + span_.v * t + direction_.v * d;
  // Sizes of every term of At and of the fit, the way out and back counted.
  const double spread = SizeMargin * (1.0 + std::fabs(fit));
  const double offset = std::fabs(delta) * spread;
  const double uSize = (endI_.uSize + span_.uSize + direction_.uSize * offset) * spread;
  const double vSize = (endI_.vSize + span_.vSize + direction_.vSize * offset) * spread;
  ScreenPixel pixel;
  if (!camera_.SurePixel(u, uSize, v, vSize, pixel)) return std::nullopt;
  return pixel;
}

int MemberAngleInPicture(const ViewPicture& picture, int memberIndex) {
  const TGraphLine& member = picture.model.Members.at(static_cast<std::size_t>(memberIndex));
  const int i = picture.JointIndex(member.NodeI);
  const int j = picture.JointIndex(member.NodeJ);
  if (i < 0 || j < 0) return 0;
  return ScreenAngle(picture.JointPixel(i), picture.JointPixel(j));
}

}  // namespace quorvat
