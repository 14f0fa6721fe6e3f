// The space-frame template: a regular frame of beams and columns on the template's lines.
#pragma once

#include "core/Bien.h"
#include "core/Reporter.h"
#include "templates/GridAxisEditor.h"

namespace quorvat {

// Joints and members of a frame of nx, ny and nz spacings.
long long SpaceFrameJointCount(int nx, int ny, int nz);
long long SpaceFrameMemberCount(int nx, int ny, int nz);

// Replaces the joints, members and plates by the frame of the template's lines: joint
// 1 + i + j(nx + 1) + kS at column i, row j, level k (S joints a level), level 0 fixed with
// "111111"; beams along X then Y on each level above 0, then the columns grouped by plan position.
// Load cases, properties and the grid stay. Refuses with a message, changing nothing, a frame
// whose numbers would pass 65535 or whose fixed pattern finds the restraint table full.
bool GenerateSpaceFrame(Model& model, const SpaceFrameTemplate& frame, Reporter& reporter);

// OK of the template dialog: the three axes become the template's lines and the grid's lines
// (the grid points rebuilt, `ModelPlane` kept), then the frame is generated. Nothing changes when
// the frame is refused.
bool ApplySpaceFrame(Model& model, SpaceFrameTemplate& frame, const GridAxes& axes, Reporter& reporter);

}  // namespace quorvat
