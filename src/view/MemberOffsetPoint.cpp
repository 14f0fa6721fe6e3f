// Points along a member moved along a local or global axis.
#include "view/MemberOffsetPoint.h"

#include <algorithm>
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
  // The axes are worked out once per member, not once per point.
  if (!ComputeMemberLocalAxes(offsets.endI_, offsets.endJ_, member.AxisMode, member.AxisData.data(), offsets.axes_)) {
    return std::nullopt;
  }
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
    case OffsetAxis::Local2: add(axes_.axis2, 1.0); break;
    case OffsetAxis::Local3: add(axes_.axis3, 1.0); break;
    case OffsetAxis::X: p.x += delta; break;
    case OffsetAxis::Y: p.y += delta; break;
    case OffsetAxis::Z: p.z += delta; break;
  }
  return {p.x, p.y, p.z};
}

int MemberAngleInPicture(const ViewPicture& picture, int memberIndex) {
  const TGraphLine& member = picture.model.Members.at(static_cast<std::size_t>(memberIndex));
  const int i = picture.JointIndex(member.NodeI);
  const int j = picture.JointIndex(member.NodeJ);
  if (i < 0 || j < 0) return 0;
  return ScreenAngle(picture.JointPixel(i), picture.JointPixel(j));
}

}  // namespace quorvat
