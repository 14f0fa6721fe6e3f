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
// The faces of the scene's body `body` (the prisms first, then the slabs), fitted: drawing units.
SimulationBody FittedSimulationBody(const SimulationScene& scene, std::size_t body);

// The floats of one vertex: x, y, z and the shade of its face.
inline constexpr int SimulationVertexFloats = 4;
// Each face is four vertices, its corners in turn counter-clockwise seen from outside its body, and
// two triangles of them: corners 0 1 2 and 0 2 3.
inline constexpr std::size_t SimulationFaceVertices = 4;
inline constexpr std::array<std::uint16_t, 6> SimulationFaceTriangles{0, 1, 2, 0, 2, 3};
// The faces drawn in one call: their vertices are numbered from the call's first in 16 bits.
inline constexpr std::size_t SimulationFacesPerDraw = 65536 / SimulationFaceVertices;
// The floats of the scene's vertices: four a face.
std::size_t SimulationVertexFloatCount(const SimulationScene& scene);
// The scene's vertices for a vertex buffer, made body by body straight into `out`: each face's
// corners, each its fitted position and its face's shade, one after the other; a face seen from
// inside its body as the body gives it is turned round (corners 0 3 2 1), so that every triangle
// turns counter-clockwise seen from outside its body and the faces turned away from the eye can be
// left out (they lie behind the body's own near faces). Writes SimulationVertexFloatCount floats.
void WriteSimulationVertices(const SimulationScene& scene, float* out);
std::vector<float> SimulationVertices(const SimulationScene& scene);
// The triangles of `faces` faces (at most SimulationFacesPerDraw) by their vertices' numbers from
// the first face's first: six a face, as SimulationFaceTriangles gives them. One such list serves
// every call, each drawing from its own first vertex.
std::vector<std::uint16_t> SimulationTriangleIndices(std::size_t faces);

}  // namespace quorvat
