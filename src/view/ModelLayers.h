// The model layers of a view: the grid, the plates, the members with the marks of their special
// kinds, end releases and rigid end zones, the joints, the member and joint numbers, and the axes
// triad, all through the output primitives so that screen, printer, BMP and DXF file agree.
#pragma once

#include <cstdint>

#include "view/RenderView.h"

namespace quorvat {

// Half the side of a joint's mark, and half the arms of the cross of a selected joint, in pixels.
inline constexpr int JointMarkHalfSide = 2;
inline constexpr int SelectedJointCrossHalf = 6;
// The radius of the circle that marks a released member end, in pixels.
inline constexpr int ReleaseCircleRadius = 2;
// The pen width of a rigid end zone, in pixels.
inline constexpr int RigidZonePenWidth = 3;
// A plate's dotted inner outline lies this many pixels inside its edges.
inline constexpr double PlateInsetPixels = 3.0;
// Labels: a member's number sits this far above its midpoint, a joint's this far to its right.
inline constexpr int MemberLabelRise = 7;
inline constexpr int JointLabelShift = 10;
// The triad: each axis is this long when it lies in the screen plane; its origin is this far from
// the bottom-left corner.
inline constexpr int TriadAxisLength = 30;
inline constexpr int TriadInset = 25;
// Selected members, joints and plates are drawn in green, whatever the view's colours.
inline constexpr std::uint32_t SelectedColour = 0x00FF00;
// The end code of a fully connected member end; any other code counts as released.
inline constexpr const char* ConnectedEndCode = "111111";

void DrawGrid(ViewPicture& picture);
void DrawShells(ViewPicture& picture);
void DrawMembers(ViewPicture& picture);
// Only with ShowJoints and FullDetail; the numbers only with ShowJointLabels and FullDetail.
void DrawJoints(ViewPicture& picture);
void DrawAxesTriad(ViewPicture& picture);

// These five in their places; the annotation and result layers come from their own units.
ViewLayers ModelLayers();

}  // namespace quorvat
