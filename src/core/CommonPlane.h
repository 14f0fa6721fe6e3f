// The coordinate plane that holds every joint of a model: where a plane frame or a plane truss
// lies, and which loads the analysis of such a structure keeps.
#pragma once

namespace quorvat {

struct Model;

// The axis normal to the coordinate plane that holds every joint (each coordinate within
// CoincidenceTolerance of the first joint's): 1 (Y) for the XZ plane, else 0 (X) for YZ, else 2
// (Z) for XY, preferring the vertical planes of plane frames; -1 when no plane holds them all or
// the model has no joint.
int CommonPlaneNormal(const Model& model);

}  // namespace quorvat
