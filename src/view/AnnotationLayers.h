// The annotation layers of a view: measured distances between joints, members' local axes,
// support and spring symbols, section, material and design labels, and detailing-member names,
// all through the output primitives except the ellipses of partial supports.
#pragma once

#include <cstdint>

#include "view/RenderView.h"

namespace quorvat {

// A dimension: its extension lines run from this far to this far beside the joints, the dimension
// line lies between, and its end circles have this radius, all in pixels.
inline constexpr int DimensionExtensionStart = 10;
inline constexpr int DimensionLineOffset = 20;
inline constexpr int DimensionExtensionEnd = 25;
inline constexpr int DimensionCircleRadius = 2;
// The value of a horizontal or vertical dimension sits this far beside the joints, less the text
// size; an oblique one's this far (rising) or the next (falling) from the midpoint.
inline constexpr int DimensionTextOffset = 16;
inline constexpr int DimensionVerticalTextOffset = 17;
inline constexpr int DimensionRisingTextOffset = 15;
inline constexpr int DimensionFallingTextOffset = 14;

// The length of each local axis drawn from a member's midpoint, in model length units, and the
// colours of axes 1, 2 and 3.
inline constexpr double LocalAxisLength = 0.5;
inline constexpr std::uint32_t LocalAxis1Colour = 0x00FFFF;
inline constexpr std::uint32_t LocalAxis2Colour = 0xFFFF00;
inline constexpr std::uint32_t LocalAxis3Colour = 0xEAFFFF;

// Support symbols, in model length units below the joint: the post's depth and the base's half
// width, the half size of a partial support's ellipses, and the spring's zigzag steps.
inline constexpr double SupportDepth = 0.4;
inline constexpr double SupportEllipseHalf = 0.2;
inline constexpr double SpringStep = 0.1;
// Restraint patterns read as decimal numbers: all six restrained, and the three translations only.
inline constexpr long FixedPattern = 111111;
inline constexpr long PinnedPattern = 111000;

// The font colour of section, material and design labels.
inline constexpr std::uint32_t MemberLabelColour = 0x00FFFF;

void DrawDimensions(ViewPicture& picture);
void DrawLocalAxes(ViewPicture& picture);
void DrawSupports(ViewPicture& picture);
void DrawSectionLabels(ViewPicture& picture);
void DrawMaterialLabels(ViewPicture& picture);
void DrawDesignLabels(ViewPicture& picture);
void DrawComponentLabels(ViewPicture& picture);

// Puts the seven layers into their slots.
ViewLayers WithAnnotationLayers(ViewLayers layers);

}  // namespace quorvat
