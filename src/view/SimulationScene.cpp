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
  void Include(const Point3& p) {
    low_ = {std::min(low_.x, p.x), std::min(low_.y, p.y), std::min(low_.z, p.z)};
    high_ = {std::max(high_.x, p.x), std::max(high_.y, p.y), std::max(high_.z, p.z)};
  }
  Point3 Centre() const { return {(low_.x + high_.x) / 2, (low_.y + high_.y) / 2, (low_.z + high_.z) / 2}; }
  double LargestSide() const { return std::max({high_.x - low_.x, high_.y - low_.y, high_.z - low_.z}); }

 private:
  static constexpr double Far = std::numeric_limits<double>::max();
  Point3 low_{Far, Far, Far};
  Point3 high_{-Far, -Far, -Far};
};

bool Coincide(const Point3& p, const Point3& q) {
  return std::fabs(p.x - q.x) < CoincidenceTolerance && std::fabs(p.y - q.y) < CoincidenceTolerance &&
         std::fabs(p.z - q.z) < CoincidenceTolerance;
}

}  // namespace

SimulationScene BuildSimulationScene(const Model& model) {
  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  auto jointAt = [&](int number) -> std::optional<Point3> {
    const int index = joints.Find(number);
    if (index < 0) return std::nullopt;
    const TGraphNode& node = model.Nodes[static_cast<std::size_t>(index)];
    return Point3{node.X, node.Y, node.Z};
  };
  // The bodies keep their size in metres, so that a model in millimetres looks as one in metres.
  const double unitsPerMetre = std::max(1, model.LengthFactor);
  const double size = SimulationBodySize * unitsPerMetre;

  SimulationScene scene;
  scene.Polygons.reserve(6 * (model.Members.size() + model.Shells.size()));
  JointBox box;
  auto keep = [&](std::vector<SimulationPolygon> faces) {
    for (const SimulationPolygon& face : faces) scene.Polygons.push_back(face);
  };
  for (const TGraphLine& member : model.Members) {
    const std::optional<Point3> p = jointAt(member.NodeI);
    const std::optional<Point3> q = jointAt(member.NodeJ);
    if (!p || !q || Coincide(*p, *q)) continue;
    keep(PrismFaces(*p, *q, size, size, SimulationMemberAngle));
    box.Include(*p);
    box.Include(*q);
    ++scene.Prisms;
  }
  for (const TGraphShell& plate : model.Shells) {
    std::array<Point3, 4> corners;
    bool found = true;
    for (std::size_t k = 0; k < 4 && found; ++k) {
      const std::optional<Point3> corner = jointAt(plate.Corners[k]);
      found = corner.has_value();
      if (found) corners[k] = *corner;
    }
    if (!found) continue;
    std::vector<SimulationPolygon> faces = PlateFaces(corners, size);
    if (faces.empty()) continue;
    keep(std::move(faces));
    for (const Point3& corner : corners) box.Include(corner);
    ++scene.Slabs;
  }
  if (scene.Polygons.empty()) return scene;

  // A model that is one point across (a lone short member) is shown at one unit per metre.
  const double side = box.LargestSide();
  scene.Centre = box.Centre();
  scene.Scale = side > 0 ? SimulationFitWidth / side : 1.0 / unitsPerMetre;
  for (SimulationPolygon& polygon : scene.Polygons) {
    for (Point3& corner : polygon.Corners) {
      corner = {(corner.x - scene.Centre.x) * scene.Scale, (corner.y - scene.Centre.y) * scene.Scale,
                (corner.z - scene.Centre.z) * scene.Scale};
    }
  }
  return scene;
}

std::vector<float> SimulationVertices(const SimulationScene& scene) {
  std::vector<float> vertices;
  vertices.reserve(scene.Polygons.size() * 6 * SimulationVertexFloats);
  for (const SimulationPolygon& polygon : scene.Polygons) {
    const float shade = static_cast<float>(polygon.Shade);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
      const Point3& p = polygon.Corners[static_cast<std::size_t>(corner)];
      vertices.insert(vertices.end(), {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z), shade});
    }
  }
  return vertices;
}

}  // namespace quorvat
