// The plain model layers the view draws until its full model layers arrive: grid points, plate
// outlines, members, joints and the axes triad, all through the output primitives.
#pragma once

#include "view/RenderView.h"

namespace quorvat {

// Half the side of a joint's mark, in pixels.
inline constexpr int JointMarkHalfSide = 2;
// Length of an axis of the triad and its place from the bottom-left corner, in pixels.
inline constexpr int TriadAxisLength = 30;
inline constexpr int TriadInset = 45;
// Members and joints that are selected are drawn in green.
inline constexpr std::uint32_t SelectedColour = 0x00FF00;

void DrawGridPoints(ViewPicture& picture);
void DrawPlateOutlines(ViewPicture& picture);
void DrawMembers(ViewPicture& picture);
// Only with ShowJoints and FullDetail.
void DrawJoints(ViewPicture& picture);
void DrawAxesTriad(ViewPicture& picture);

// These five in their places; every other layer empty.
ViewLayers WireFrameLayers();

}  // namespace quorvat
