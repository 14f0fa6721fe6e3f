// The picture of the 3D simulation window: every member and plate of the model as a body, fitted
// into a box two units wide around the origin.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "view/SimulationGeometry.h"

namespace quorvat {

struct Model;

// The half-width of a member prism and the thickness of a plate slab, in metres.
inline constexpr double SimulationBodySize = 0.1;
// The width of the box the model is fitted into, in drawing units: the camera three units away
// and the perspective's near and far planes are chosen for a picture of this size.
inline constexpr double SimulationFitWidth = 2.0;
// The angle members are drawn turned by about their axes, in degrees.
inline constexpr double SimulationMemberAngle = 90.0;

// What the picture is made of: the ends of every drawn member and the corners of every drawn plate,
// in model units and in the model's order. The bodies' faces are made from them only as they are
// written for drawing, so that the window holds no more than this besides its vertex buffer.
struct SimulationScene {
  std::vector<std::array<Point3, 2>> PrismEnds;
  std::vector<std::array<Point3, 4>> SlabCorners;
  // The prisms' half-width and the slabs' thickness, in model units.
  double BodySize = 0.0;
  // The fit: a model point p is drawn at (p - Centre) * Scale.
  Point3 Centre;
  double Scale = 1.0;

  int Prisms() const { return static_cast<int>(PrismEnds.size()); }
  int Slabs() const { return static_cast<int>(SlabCorners.size()); }
  std::size_t Bodies() const { return PrismEnds.size() + SlabCorners.size(); }
  std::size_t Faces() const { return Bodies() * SimulationBodyFaces; }
};

// Bodies of every member and plate, the prisms and slabs 0.1 m in size whatever the length unit,
// then centred on the middle of the joints they use and scaled so that the largest side of their
// box is two units. Left out: a member whose ends coincide, a plate whose first three corners are
// collinear, and an element naming a joint that does not exist.
SimulationScene BuildSimulationScene(const Model& model);
// The corners of the scene's body `body` (the prisms first, then the slabs), fitted: drawing units.
SimulationBodyCorners FittedSimulationCorners(const SimulationScene& scene, std::size_t body);
// Its faces, from those corners.
SimulationBody FittedSimulationBody(const SimulationScene& scene, std::size_t body);

// The floats of one vertex: x, y, z and a shade.
inline constexpr int SimulationVertexFloats = 4;
// Each body is its eight corners, drawn as twelve triangles: its faces are flat, each triangle in
// the shade of its last corner (the face's shade, as SimulationBodyTriangles picks the corners).
// Shared corners keep the work of the picture per corner a third of what four corners a face
// would take.
inline constexpr std::size_t SimulationBodyVertices = 8;
// The triangles of one body by its corners' numbers (Start 0-3, End 4-7): every one turns
// counter-clockwise seen from outside a body whose End face turns counter-clockwise seen from
// outside, and ends on a corner of its face's shade.
inline constexpr std::array<std::uint16_t, 36> SimulationBodyTriangles{
    3, 2, 0, 2, 1, 0,  // Start, seen from outside: 0 3 2 1
    5, 6, 4, 6, 7, 4,  // End: 4 5 6 7
    4, 0, 1, 5, 4, 1,  // side 0 1 5 4 (A), ending on corner 1
    5, 1, 2, 6, 5, 2,  // side 1 2 6 5 (B), ending on corner 2
    6, 2, 3, 7, 6, 3,  // side 2 3 7 6 (A), ending on corner 3
    3, 0, 7, 0, 4, 7,  // side 3 0 4 7 (B), ending on corner 7
};
// The shades of a body's corners: each triangle takes its last corner's.
inline constexpr std::array<float, SimulationBodyVertices> SimulationCornerShades{
    static_cast<float>(EndFaceShade),   static_cast<float>(SideFaceShadeA), static_cast<float>(SideFaceShadeB),
    static_cast<float>(SideFaceShadeA), static_cast<float>(EndFaceShade),   static_cast<float>(EndFaceShade),
    static_cast<float>(EndFaceShade),   static_cast<float>(SideFaceShadeB)};
// The bodies drawn in one call: their vertices are numbered from the call's first in 16 bits.
inline constexpr std::size_t SimulationBodiesPerDraw = 65536 / SimulationBodyVertices;
// The floats of the scene's vertices: eight a body.
std::size_t SimulationVertexFloatCount(const SimulationScene& scene);
// The scene's vertices for a vertex buffer, made body by body straight into `out`: each body's
// corners, fitted, with SimulationCornerShades. A body whose End face turns clockwise seen from
// outside (its Start would turn so) is written with its ends exchanged, which turns every face
// round, so that every triangle turns counter-clockwise seen from outside and the faces turned
// away from the eye can be left out (they lie behind the body's own near faces). Writes
// SimulationVertexFloatCount floats.
void WriteSimulationVertices(const SimulationScene& scene, float* out);
std::vector<float> SimulationVertices(const SimulationScene& scene);
// The triangles of `bodies` bodies (at most SimulationBodiesPerDraw) by their vertices' numbers
// from the first body's first: SimulationBodyTriangles for each. One such list serves every call,
// each drawing from its own first vertex.
std::vector<std::uint16_t> SimulationTriangleIndices(std::size_t bodies);

}  // namespace quorvat
