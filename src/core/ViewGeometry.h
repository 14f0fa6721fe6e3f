// Geometric tests on model coordinates shared by the view and the member commands.
#pragma once

namespace quorvat {

// True when the point (x, y, z) lies on the infinite line through A and B, beyond the two points
// included. The line parameter comes from the first of x, y, z in which A and B differ by more
// than the coincidence tolerance; the point is on when every coordinate of it lies within that
// tolerance of the line's point at that parameter. With A and B coincident the line is undefined:
// the answer is then whether the point coincides with A, and callers must not pass such lines.
bool PointOnLine3D(double x, double y, double z, double ax, double ay, double az, double bx, double by,
                   double bz);

}  // namespace quorvat
