// The displaced-shape layer: every member bent between its displaced ends, from the displacement
// work file of the load case and the joint rotations of the solver's joint displacement file, and
// the frames of its animation, an oscillation between the displaced and the opposite position.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/MemberAxes.h"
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

// The solver writes joint translations in the model's length unit and rotations in radians (the
// joint displacement report gives the same numbers), so a translation is drawn as it is, times the
// displacement scale.

// What one end of a member passes on to the member's bending: the bending moment about local
// axis 2 (M2, the deflection along axis 3) and about axis 3 (M3, the deflection along axis 2). A
// released moment leaves the member free to turn at that end: it does not follow its joint there.
struct EndBending {
  bool aboutAxis2 = true;
  bool aboutAxis3 = true;
};

// The bending of both ends of a member from its end codes ("1" transmitted, "0" released, over
// N, Q2, Q3, M1, M2, M3). A truss member ("2", "3", "4" at end I) and every member of a truss
// structure (StructureType 3) bends at neither end.
void MemberEndBending(const Model& model, const TGraphLine& member, EndBending& atI, EndBending& atJ);

// The motion of one member end: translations and rotations about X, Y, Z (model length unit and
// radians).
struct EndMotion {
  std::array<double, 3> translation{};
  std::array<double, 3> rotation{};
};

// The displacements of the points of a straight member from end I to end J at the fractions
// 0, 1/segments, .., 1 of its length: along the member they vary linearly; across it, in each of
// the local planes 1-2 and 1-3, as the cubic of an unloaded beam fitted to both ends' translations
// and, where the end passes the moment on, the slope its joint's rotation gives (the slope vector
// at an end is rotation x axis 1); at a released end the curvature is zero instead. Both ends
// fixed: the Hermite cubic (a cantilever's mid-length point moves 5/16 of its tip); both
// released: a straight line. Straight displacements for a member of zero length.
std::vector<std::array<double, 3>> BentMemberDisplacements(const std::array<double, 3>& endI,
                                                           const std::array<double, 3>& endJ,
                                                           const MemberLocalAxes& axes, const EndMotion& atI,
                                                           const EndMotion& atJ, const EndBending& bendingI,
                                                           const EndBending& bendingJ, int segments);

// The pieces a displaced member is drawn in.
inline constexpr int BentMemberSegments = 16;

// The displacement scale the options file starts with; a scale left at it is not the user's.
inline constexpr double DefaultDisplacementScale = 1.0;
// The largest translation is drawn as this share of the model's largest extent when the user has
// not set a scale of their own.
inline constexpr double DisplacedShareOfExtent = 0.05;

// The scale the displaced shape is drawn with: the user's CHVI once set (any value but the
// default 1), a plain magnification; at the default, the scale at which the largest translation of
// the records shows as 5 % of the largest extent of the members' ends. The default itself when
// nothing moves.
double DisplacementDrawScale(const Model& model, const std::vector<TDisplacementWorkRecord>& records);

// The work file of load case k in the work folder, found without regard to case; "" when missing.
std::string DisplacementWorkFilePath(const Model& model, int loadCase);

// `DrawDeformedFrame`: frame f of n: the members and joints, then every member displaced by
// f / n x the drawing scale (DisplacementDrawScale), bent between its ends (BentMemberDisplacements)
// with the rotations of `<base>.c<k>` of load case k (`rotationFile`); a member whose joints have
// no rotations there (the file missing, a joint not in it) is drawn straight between its displaced
// ends. On the screen the frame is drawn on black; on paper and in a DXF file the members and
// joints are already there and only the displaced shape is added.
void DrawDeformedFrame(ViewPicture& picture, const std::string& workFile, int frame, int frameCount,
                       const std::string& rotationFile = {});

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
