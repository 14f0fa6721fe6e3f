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

struct SimulationScene {
  std::vector<SimulationPolygon> Polygons;  // fitted: drawing units; each body's six faces together
  int Prisms = 0;
  int Slabs = 0;
  // The fit: a model point p is drawn at (p - Centre) * Scale.
  Point3 Centre;
  double Scale = 1.0;
};

// Bodies of every member and plate, the prisms and slabs 0.1 m in size whatever the length unit,
// then centred on the middle of the joints they use and scaled so that the largest side of their
// box is two units. Left out: a member whose ends coincide, a plate whose first three corners are
// collinear, and an element naming a joint that does not exist.
SimulationScene BuildSimulationScene(const Model& model);

// The floats of one vertex: x, y, z and the shade of its face.
inline constexpr int SimulationVertexFloats = 4;
// The faces of one body, one after the other in the scene.
inline constexpr std::size_t SimulationBodyFaces = 6;
// Each face is four vertices, its corners in turn counter-clockwise seen from outside its body, and
// two triangles of them: corners 0 1 2 and 0 2 3.
inline constexpr std::size_t SimulationFaceVertices = 4;
inline constexpr std::array<std::uint16_t, 6> SimulationFaceTriangles{0, 1, 2, 0, 2, 3};
// The faces drawn in one call: their vertices are numbered from the call's first in 16 bits.
inline constexpr std::size_t SimulationFacesPerDraw = 65536 / SimulationFaceVertices;
// The floats of the scene's vertices: four a polygon.
std::size_t SimulationVertexFloatCount(const SimulationScene& scene);
// The scene's vertices for a vertex buffer: each polygon's corners, each its fitted position and its
// face's shade, one after the other; a face seen from inside its body as the scene holds it is
// turned round (corners 0 3 2 1), so that every triangle turns counter-clockwise seen from outside
// its body and the faces turned away from the eye can be left out (they lie behind the body's own
// near faces). Writes SimulationVertexFloatCount floats to `out`.
void WriteSimulationVertices(const SimulationScene& scene, float* out);
std::vector<float> SimulationVertices(const SimulationScene& scene);
// The triangles of `faces` faces (at most SimulationFacesPerDraw) by their vertices' numbers from
// the first face's first: six a face, as SimulationFaceTriangles gives them. One such list serves
// every call, each drawing from its own first vertex.
std::vector<std::uint16_t> SimulationTriangleIndices(std::size_t faces);

}  // namespace quorvat
