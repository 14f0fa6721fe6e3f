// The displaced-shape layer: every member as a straight line between its displaced ends, from the
// displacement work file of the load case, and the frames of its animation, an oscillation between
// the displaced and the opposite position.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/ResultFiles.h"

namespace quorvat {

class ViewPicture;

// One frame per this many milliseconds of the animation period; a period gives at least one
// frame and at most 255 (the frame count is a byte).
inline constexpr double AnimationMillisecondsPerFrame = 46.0;
inline constexpr int MinimumAnimationFrames = 1;
inline constexpr int MaximumAnimationFrames = 255;
inline constexpr std::uint32_t DisplacedShapeColour = 0x00FFFF;
// Frames are drawn on black, whatever the view's colour.
inline constexpr std::uint32_t AnimationBackground = 0x000000;

// n: the frames of a quarter oscillation for a period in milliseconds, round(period / 46) with
// halves to even, limited to 1..255.
int AnimationFrameCount(int periodMilliseconds);

// The translations in the work file are centimetres; this turns them into the model's length unit
// (0.01 in metres, 1 in centimetres, 10 in millimetres).
double CentimetresToModelLength(const Model& model);

// The displacement scale the options file starts with; a scale left at it is not the user's.
inline constexpr double DefaultDisplacementScale = 1.0;
// The largest translation is drawn as this share of the model's largest extent when the user has
// not set a scale of their own.
inline constexpr double DisplacedShareOfExtent = 0.05;

// The scale the displaced shape is drawn with: the user's CHVI once set (any value but the
// default 1); at the default, the scale at which the largest translation of the records shows as
// 5 % of the largest extent of the members' ends. The default itself when nothing moves.
double DisplacementDrawScale(const Model& model, const std::vector<TDisplacementWorkRecord>& records);

// The work file of load case k in the work folder, found without regard to case; "" when missing.
std::string DisplacementWorkFilePath(const Model& model, int loadCase);

// `DrawDeformedFrame`: frame f of n: the members and joints, then every member displaced by
// f / n x the drawing scale (DisplacementDrawScale) of its ends' translations. On the screen the frame is drawn on black; on paper and
// in a DXF file the members and joints are already there and only the displaced shape is added.
void DrawDeformedFrame(ViewPicture& picture, const std::string& workFile, int frame, int frameCount);

// `DrawDeformed`: the layer. Stores the frame count of the animation period in AnimationSteps and
// draws the full displacement, or the animation's current frame (AnimationStep) while it runs.
// Nothing for a case outside 1..LoadCaseCount or without its work file.
void DrawDeformed(ViewPicture& picture, int loadCase);

// The animation: frames n, n-1, ..., -n, -n+1, ..., n-1, then n again, one frame a step.
// The frame shown is AnimationStep; the clock keeps the direction between ticks.
struct AnimationClock {
  bool down = true;      // the direction the frames move in
  bool started = false;  // the first tick shows the starting frame itself
  // Starts at the full displacement (AnimationStep := n), moving down.
  void Start(Model& model);
  // Moves AnimationStep to the frame to show now and answers it: the starting frame on the first
  // tick, then one frame on, turning at -n and n.
  int Tick(Model& model);
};

// The timer interval of the animation: the period spread over the n frames of a quarter
// oscillation, at least 1 ms.
int AnimationFrameInterval(int periodMilliseconds);

}  // namespace quorvat
