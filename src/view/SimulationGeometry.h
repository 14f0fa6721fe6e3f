// The bodies of the 3D simulation window: member prisms and plate slabs as flat-shaded polygons.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/MemberAxes.h"

namespace quorvat {

// One flat face: four corners and the red shade (0..1) it is filled with.
struct SimulationPolygon {
  std::array<Point3, 4> Corners;
  double Shade = 0.0;
};

// Shades of the faces: the ends of a prism and both faces of a slab, and the two pairs of sides.
inline constexpr double EndFaceShade = 0.6;
inline constexpr double SideFaceShadeA = 0.5;
inline constexpr double SideFaceShadeB = 0.8;

// Below this horizontal run (|d x Z|, model units) a member counts as vertical or short: global Z
// gives no direction across it, so the frame falls back to the global X and Y axes.
inline constexpr double VerticalRunLimit = 0.01;

// The two unit directions across a member that its prism's sides follow.
struct SegmentCrossFrame {
  Point3 First;   // u: cos θ r1 + sin θ r2
  Point3 Second;  // v: across both u and the member, -sin θ r1 + cos θ r2
};

// The cross-section frame of the segment P->Q turned by `angleDegrees` (taken modulo 360) about its
// axis. r1 is global Z made perpendicular to the segment and r2 = d x r1, so that r1, r2, d turn as
// X, Y, Z do; a vertical or short segment takes r1 = X and r2 = Y.
SegmentCrossFrame SegmentFrame(const Point3& p, const Point3& q, double angleDegrees);

// The four corners of the prism's cross-section at the relative position t (clamped to 0..1)
// from P to Q: the axis point moved by +-a along the frame's first direction and +-b along its
// second, going round the section.
std::array<Point3, 4> PrismCorners(const Point3& p, const Point3& q, const SegmentCrossFrame& frame, double a,
                                   double b, double t);

// The faces of one body, prism or slab.
inline constexpr std::size_t SimulationBodyFaces = 6;
using SimulationBody = std::array<SimulationPolygon, SimulationBodyFaces>;

// The eight corners of a body: its first end face and, across from each of them in turn, the
// corners of the other. The four sides join corner k and k + 1 of both ends, the first side and
// the third in shade A, the second and the fourth in shade B; both ends in the end shade.
struct SimulationBodyCorners {
  std::array<Point3, 4> Start;
  std::array<Point3, 4> End;
};
// The six faces of a body from its corners: `Start` as it goes, `End` as it goes, then the sides
// from Start[k], Start[k + 1], End[k + 1], End[k].
SimulationBody BodyFaces(const SimulationBodyCorners& corners);

// The six faces of a member's prism: the end squares at P and Q, then the four sides, opposite
// sides in the same shade.
SimulationBodyCorners PrismBodyCorners(const Point3& p, const Point3& q, double a, double b, double angleDegrees);
SimulationBody PrismBody(const Point3& p, const Point3& q, double a, double b, double angleDegrees);
std::vector<SimulationPolygon> PrismFaces(const Point3& p, const Point3& q, double a, double b, double angleDegrees);

// The six faces of a plate's slab of thickness h, grown along n = (C1 - C2) x (C3 - C2): the
// corner face, the face moved by n, then the four sides. None when the first three corners are
// collinear (n has no direction).
std::optional<SimulationBodyCorners> PlateBodyCorners(const std::array<Point3, 4>& corners, double thickness);
std::optional<SimulationBody> PlateBody(const std::array<Point3, 4>& corners, double thickness);
std::vector<SimulationPolygon> PlateFaces(const std::array<Point3, 4>& corners, double thickness);

}  // namespace quorvat
