// The picture of the 3D simulation window: every member and plate of the model as a body, fitted
// into a box two units wide around the origin.
#include "view/SimulationScene.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "core/Bien.h"

namespace quorvat {

namespace {

// The box of the joints the drawn bodies use.
class JointBox {
 public:
  // Each coordinate widens on its own, so the box's corners need not be points that were included.
  // The first call replaces both Far starting bounds.
  void Include(const Point3& p) {
    low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y), std::min(low_.z, p.z)};
    high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y), std::max(high_.z, p.z)};
  }
  Point3 Centre() const { return {(low_.x + high_.x) / 2, (low_.y + high_.y) / 2, (low_.z + high_.z) / 2}; }
  // This is the longest of the three extents, and it is zero when every included point is the
  // same. Before any Include, high_ lies below low_ on every axis, so BuildSimulationScene reads
  // it only after a body was kept.
  double LargestSide() const { return std::max({high_.x - low_.x, high_.y - low_.y, high_.z - low_.z}); }

 private:
  static constexpr double Far = std::numeric_limits<double>::max();
  Point3 low_{Far, Far, Far};
  Point3 high_{-Far, -Far, -Far};
};

// Coincidence is tested per axis, not by distance. Ends that differ by less than
// CoincidenceTolerance on each of x, y and z count as one point.
bool Coincide(const Point3& p, const Point3& q) {
  return std::fabs(p.x - q.x) < CoincidenceTolerance && std::fabs(p.y - q.y) < CoincidenceTolerance &&
         std::fabs(p.z - q.z) < CoincidenceTolerance;
}

}  // namespace

SimulationScene BuildSimulationScene(const Model& model) {
  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  // Looks a joint up by its number, not by its position in Nodes. An unknown number gives nullopt,
  // which drops the element that names it.
  auto jointAt = [&](int number) -> std::optional<Point3> {
    const int index = joints.Find(number);
    if (index < 0) return std::nullopt;
    const TGraphNode& node = model.Nodes[static_cast<std::size_t>(index)];
    return Point3{node.X, node.Y, node.Z};
  };
  // The bodies keep their size in metres, so that a model in millimetres looks as one in metres.
  const double unitsPerMetre = std::max(1, model.LengthFactor);

  SimulationScene scene;
  // With LengthFactor 1000, bodies are 0.1 x 1000 = 100 model units, the same 0.1 m as in a model
  // in metres. A factor of 0 or below counts as 1.
  scene.BodySize = SimulationBodySize * unitsPerMetre;
  // Reserved at the elements' counts; skipped elements leave the vectors shorter.
  scene.PrismEnds.reserve(model.Members.size());
  scene.SlabCorners.reserve(model.Shells.size());
  JointBox box;
  for (const TGraphLine& member : model.Members) {
    const std::optional<Point3> p = jointAt(member.NodeI);
    const std::optional<Point3> q = jointAt(member.NodeJ);
    // Only the ends of kept members widen the box, so skipped elements do not shift the fit.
    if (!p || !q || Coincide(*p, *q)) continue;
    scene.PrismEnds.push_back({*p, *q});
    box.Include(*p);
    box.Include(*q);
  }
  for (const TGraphShell& plate : model.Shells) {
    std::array<Point3, 4> corners;
    bool found = true;
    // Stops at the first corner whose joint is missing; found stays false and the plate is
    // skipped.
    for (std::size_t k = 0; k < 4 && found; ++k) {
      const std::optional<Point3> corner = jointAt(plate.Corners[k]);
      found = corner.has_value();
      if (found) corners[k] = *corner;
    }
    // PlateBody is called only to test for a slab, since it gives none when the first three
    // corners are collinear. Its faces are dropped and made again when drawn, and this test is
    // what lets FittedSimulationCorners dereference PlateBodyCorners. The box takes the plate's
    // corners but not its thickness.
    if (!found || !PlateBody(corners, scene.BodySize)) continue;
    scene.SlabCorners.push_back(corners);
    for (const Point3& corner : corners) box.Include(corner);
  }
  // An empty scene keeps Centre at its default and Scale at 1.
  if (scene.Bodies() == 0) return scene;

  // A model that is one point across (a lone short member) is shown at one unit per metre.
  const double side = box.LargestSide();
  scene.Centre = box.Centre();
  // The largest side maps to SimulationFitWidth. A side of 40 model units gives Scale 2 / 40 =
  // 0.05, so after centring that side runs from -1 to 1.
  scene.Scale = side > 0 ? SimulationFitWidth / side : 1.0 / unitsPerMetre;
  return scene;
}

SimulationBodyCorners FittedSimulationCorners(const SimulationScene& scene, std::size_t body) {
  const std::size_t prisms = scene.PrismEnds.size();
  SimulationBodyCorners corners;
  // Bodies are numbered prisms first: with 3 prisms, body 4 is slab 1. A prism is square in
  // section, reaching BodySize either way from its axis.
  if (body < prisms) {
    const std::array<Point3, 2>& ends = scene.PrismEnds[body];
    corners = PrismBodyCorners(ends[0], ends[1], scene.BodySize, scene.BodySize, SimulationMemberAngle);
  } else {
    // The scene holds only plates that give a slab.
    corners = *PlateBodyCorners(scene.SlabCorners[body - prisms], scene.BodySize);
  }
  const Point3& centre = scene.Centre;
  const double scale = scene.Scale;
  // The fit is applied to the finished corners, so body size scales with the model. Scale is the
  // same on every axis, so the bodies keep their proportions.
  for (std::array<Point3, 4>* end : {&corners.Start, &corners.End}) {
    for (Point3& corner : *end)
      corner = {(corner.x - centre.x) * scale, (corner.y - centre.y) * scale, (corner.z - centre.z) * scale};
  }
  return corners;
}

SimulationBody FittedSimulationBody(const SimulationScene& scene, std::size_t body) {
  return BodyFaces(FittedSimulationCorners(scene, body));
}

std::size_t SimulationVertexFloatCount(const SimulationScene& scene) {
  return scene.Bodies() * SimulationBodyVertices * SimulationVertexFloats;
}

// Each body writes 8 vertices of 4 floats, 32 floats in all, so out must hold
// SimulationVertexFloatCount(scene) floats.
void WriteSimulationVertices(const SimulationScene& scene, float* out) {
  const std::size_t bodies = scene.Bodies();
  for (std::size_t b = 0; b < bodies; ++b) {
    const SimulationBodyCorners corners = FittedSimulationCorners(scene, b);
    Point3 middle{};
    for (const std::array<Point3, 4>* end : {&corners.Start, &corners.End}) {
      // The mean of the eight corners, built by adding an eighth of each.
      for (const Point3& p : *end) middle = {middle.x + p.x / 8, middle.y + p.y / 8, middle.z + p.z / 8};
    }
    // The End face's normal by its diagonals, against the way from the body's middle to the face's.
    const std::array<Point3, 4>& c = corners.End;
    const Point3 d1{c[2].x - c[0].x, c[2].y - c[0].y, c[2].z - c[0].z};
    const Point3 d2{c[3].x - c[1].x, c[3].y - c[1].y, c[3].z - c[1].z};
    // The cross product d1 x d2 of the diagonals points to the side from which the End corners run
    // counter-clockwise. A zero or positive dot product with away keeps the ends as they are; a
    // negative one writes End first.
    const Point3 normal{d1.y * d2.z - d1.z * d2.y, d1.z * d2.x - d1.x * d2.z, d1.x * d2.y - d1.y * d2.x};
    const Point3 away{(c[0].x + c[1].x + c[2].x + c[3].x) / 4 - middle.x,
                      (c[0].y + c[1].y + c[2].y + c[3].y) / 4 - middle.y,
                      (c[0].z + c[1].z + c[2].z + c[3].z) / 4 - middle.z};
    const bool endFacesOut = normal.x * away.x + normal.y * away.y + normal.z * away.z >= 0.0;
    const std::array<Point3, 4>& first = endFacesOut ? corners.Start : corners.End;
    const std::array<Point3, 4>& second = endFacesOut ? corners.End : corners.Start;
    // k counts across both ends, so shades follow the written position: after an exchange, End's
    // corners take the shades of 0 to 3.
    std::size_t k = 0;
    for (const std::array<Point3, 4>* end : {&first, &second}) {
      for (const Point3& p : *end) {
        *out++ = static_cast<float>(p.x);
        *out++ = static_cast<float>(p.y);
        *out++ = static_cast<float>(p.z);
        *out++ = SimulationCornerShades[k++];
      }
    }
  }
}

std::vector<float> SimulationVertices(const SimulationScene& scene) {
  // Sized first, so the writer fills exactly the floats it is given.
  std::vector<float> vertices(SimulationVertexFloatCount(scene));
  WriteSimulationVertices(scene, vertices.data());
  return vertices;
}

std::vector<std::uint16_t> SimulationTriangleIndices(std::size_t bodies) {
  // Clamped so every index fits in 16 bits: 65536 / 8 = 8192 bodies, whose last vertex is 8191 x 8
  // + 7 = 65535.
  bodies = std::min(bodies, SimulationBodiesPerDraw);
  std::vector<std::uint16_t> indices;
  indices.reserve(bodies * SimulationBodyTriangles.size());
  for (std::size_t b = 0; b < bodies; ++b) {
    for (const std::uint16_t corner : SimulationBodyTriangles)
      indices.push_back(static_cast<std::uint16_t>(b * SimulationBodyVertices + corner));
  }
  return indices;
}

}  // namespace quorvat
