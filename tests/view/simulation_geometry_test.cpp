// The bodies of the 3D simulation window: cross-section frames, prism corners, the faces of
// prisms and slabs, the picture of a model and its fit, and the camera's drags.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/ModelBuilder.h"
#include "core/Bien.h"
#include "core/ViewGeometry.h"
#include "view/SimulationCamera.h"
#include "view/SimulationGeometry.h"
#include "view/SimulationScene.h"

namespace quorvat {
namespace {

constexpr double Tight = 1e-12;

void ExpectPoint(const Point3& actual, const Point3& expected, double tolerance = Tight) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

double Dot(const Point3& u, const Point3& v) { return u.x * v.x + u.y * v.y + u.z * v.z; }

struct FrameCase {
  const char* what;
  Point3 p, q;
  double angle;
  Point3 first, second;
};

TEST(SimulationGeometryTest, SegmentFrames) {
  const double c = std::sqrt(0.5);
  const FrameCase cases[] = {
      {"beam along X: r1 is +Z, r2 = d x r1", {0, 0, 0}, {4, 0, 0}, 0, {0, 0, 1}, {0, -1, 0}},
      {"column: sides face X and Y", {1, 2, 0}, {1, 2, 3}, 0, {1, 0, 0}, {0, 1, 0}},
      {"member 0.005 long", {0, 0, 0}, {0.005, 0, 0}, 0, {1, 0, 0}, {0, 1, 0}},
      {"run just above the limit", {0, 0, 0}, {0.011, 0, 5}, 0, {-1, 0, 0.011 / 5}, {0, -1, 0}},
      {"beam turned 90", {0, 0, 0}, {4, 0, 0}, 90, {0, -1, 0}, {0, 0, -1}},
      {"beam turned 450 as 90", {0, 0, 0}, {4, 0, 0}, 450, {0, -1, 0}, {0, 0, -1}},
      {"beam turned -270 as 90", {0, 0, 0}, {4, 0, 0}, -270, {0, -1, 0}, {0, 0, -1}},
      {"column turned 45", {0, 0, 0}, {0, 0, 3}, 45, {c, c, 0}, {-c, c, 0}},
      {"inclined member", {0, 0, 0}, {3, 0, 4}, 0, {-0.8, 0, 0.6}, {0, -1, 0}},
  };
  for (const FrameCase& k : cases) {
    SCOPED_TRACE(k.what);
    const SegmentCrossFrame frame = SegmentFrame(k.p, k.q, k.angle);
    // The case above the limit is compared loosely: r1 is only nearly -X there.
    const double tolerance = std::string(k.what).find("limit") != std::string::npos ? 1e-4 : 1e-12;
    ExpectPoint(frame.First, k.first, tolerance);
    ExpectPoint(frame.Second, k.second, tolerance);
    // Whatever the member, the two directions are unit vectors across it and across each other.
    const Point3 d{k.q.x - k.p.x, k.q.y - k.p.y, k.q.z - k.p.z};
    EXPECT_NEAR(Dot(frame.First, frame.First), 1, 1e-12);
    EXPECT_NEAR(Dot(frame.Second, frame.Second), 1, 1e-12);
    EXPECT_NEAR(Dot(frame.First, frame.Second), 0, 1e-12);
    if (std::hypot(d.x, d.y) > VerticalRunLimit) {
      EXPECT_NEAR(Dot(frame.First, d), 0, 1e-12);
      EXPECT_NEAR(Dot(frame.Second, d), 0, 1e-12);
    }
  }
}

TEST(SimulationGeometryTest, PrismCornersGoRoundTheSectionAtBothEnds) {
  const Point3 p{0, 0, 0};
  const Point3 q{4, 0, 0};
  const SegmentCrossFrame frame = SegmentFrame(p, q, 0);
  struct {
    double t;
    double x;
  } const positions[] = {{0, 0}, {1, 4}, {0.5, 2}, {-1, 0}, {2, 4}};
  for (const auto& at : positions) {
    SCOPED_TRACE(at.t);
    const std::array<Point3, 4> corners = PrismCorners(p, q, frame, 0.1, 0.1, at.t);
    ExpectPoint(corners[0], {at.x, -0.1, 0.1});
    ExpectPoint(corners[1], {at.x, -0.1, -0.1});
    ExpectPoint(corners[2], {at.x, 0.1, -0.1});
    ExpectPoint(corners[3], {at.x, 0.1, 0.1});
  }
  // Unequal half-sizes: a along the first direction (Z here), b along the second.
  const std::array<Point3, 4> flat = PrismCorners(p, q, frame, 0.3, 0.1, 0);
  ExpectPoint(flat[0], {0, -0.1, 0.3});
}

TEST(SimulationGeometryTest, PrismFacesCloseTheBodyWithTheirShades) {
  const Point3 p{1, 1, 0};
  const Point3 q{1, 1, 3};
  const std::vector<SimulationPolygon> faces = PrismFaces(p, q, 0.1, 0.1, 0);
  ASSERT_EQ(faces.size(), 6u);
  const double shades[] = {0.6, 0.6, 0.5, 0.8, 0.5, 0.8};
  for (std::size_t f = 0; f < 6; ++f) {
    SCOPED_TRACE(f);
    EXPECT_DOUBLE_EQ(faces[f].Shade, shades[f]);
    for (const Point3& corner : faces[f].Corners) {
      // Every corner lies on the body's edges: 0.1 off the axis in X and in Y, at an end.
      EXPECT_NEAR(std::fabs(corner.x - 1), 0.1, Tight);
      EXPECT_NEAR(std::fabs(corner.y - 1), 0.1, Tight);
      EXPECT_TRUE(corner.z == 0 || corner.z == 3);
    }
  }
  for (const Point3& corner : faces[0].Corners) EXPECT_EQ(corner.z, 0);
  for (const Point3& corner : faces[1].Corners) EXPECT_EQ(corner.z, 3);
  // Opposite sides: the side at +X (x = 1.1 throughout) pairs with the one at -X.
  auto sideX = [&](std::size_t f) { return faces[f].Corners[0].x + faces[f].Corners[2].x; };
  EXPECT_NEAR(sideX(3) + sideX(5), 4, Tight);
}

TEST(SimulationGeometryTest, PlateFacesAreTheSlabGrownAlongTheNormal) {
  const std::array<Point3, 4> c{{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}}};
  const std::vector<SimulationPolygon> faces = PlateFaces(c, 0.1);
  ASSERT_EQ(faces.size(), 6u);
  // n = (C1 - C2) x (C3 - C2) = (-2, 0, 0) x (0, 1, 0) = (0, 0, -2), scaled to 0.1.
  auto m = [&](int k) { return Point3{c[k].x, c[k].y, -0.1}; };
  const std::array<Point3, 4> expected[] = {
      {c[0], c[1], c[2], c[3]}, {m(0), m(1), m(2), m(3)}, {c[0], c[1], m(1), m(0)},
      {c[1], c[2], m(2), m(1)}, {c[2], c[3], m(3), m(2)}, {c[3], c[0], m(0), m(3)},
  };
  const double shades[] = {0.6, 0.6, 0.5, 0.8, 0.5, 0.8};
  for (std::size_t f = 0; f < 6; ++f) {
    SCOPED_TRACE(f);
    EXPECT_DOUBLE_EQ(faces[f].Shade, shades[f]);
    for (std::size_t k = 0; k < 4; ++k) ExpectPoint(faces[f].Corners[k], expected[f][k]);
  }
  // The first three corners on one line, or two of them at one point: no slab.
  EXPECT_TRUE(PlateFaces({{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 1, 0}}}, 0.1).empty());
  EXPECT_TRUE(PlateFaces({{{1, 0, 0}, {1, 0, 0}, {2, 2, 0}, {0, 1, 0}}}, 0.1).empty());
}

// Three members and two plates, and elements that give no body.
void BuildFrame(Model& model, double unit) {
  qvtest::ModelBuilder b(model);
  model.LengthFactor = static_cast<int>(unit);
  b.Joint(1, 0, 0, 0);
  b.Joint(2, 6 * unit, 0, 0);
  b.Joint(3, 6 * unit, 0, 3 * unit);
  b.Joint(4, 0, 0, 3 * unit);
  b.Joint(5, 0, 4 * unit, 3 * unit);
  b.Joint(6, 6 * unit, 4 * unit, 3 * unit);
  b.Joint(7, 3 * unit, 0, 3 * unit);
  b.Member(1, 1, 4);
  b.Member(2, 4, 3);
  b.Member(3, 2, 3);
  b.Plate(1, {4, 7, 6, 5});
  b.Plate(2, {7, 3, 6, 6});
}

TEST(SimulationSceneTest, EveryMemberAndPlateGivesOneBody) {
  Model model;
  BuildFrame(model, 1);
  SimulationScene scene = BuildSimulationScene(model);
  EXPECT_EQ(scene.Prisms(), 3);
  EXPECT_EQ(scene.Slabs(), 2);
  EXPECT_EQ(scene.Faces(), 30u);

  // A member of no length, a plate along one line and elements naming a missing joint add nothing.
  qvtest::ModelBuilder b(model);
  b.Member(4, 2, 2);
  b.Member(5, 1, 99);
  b.Plate(3, {4, 7, 3, 2});
  b.Plate(4, {1, 2, 3, 99});
  scene = BuildSimulationScene(model);
  EXPECT_EQ(scene.Prisms(), 3);
  EXPECT_EQ(scene.Slabs(), 2);
  EXPECT_EQ(scene.Faces(), 30u);

  EXPECT_EQ(BuildSimulationScene(Model{}).Faces(), 0u);
}

TEST(SimulationSceneTest, ThePictureIsFittedWhateverTheLengthUnit) {
  Model metres;
  BuildFrame(metres, 1);
  Model millimetres;
  BuildFrame(millimetres, 1000);
  const SimulationScene m = BuildSimulationScene(metres);
  const SimulationScene mm = BuildSimulationScene(millimetres);
  // The joints span 6 x 4 x 3 m around (3, 2, 1.5): the 6 m side becomes two units.
  EXPECT_NEAR(m.Scale, 2.0 / 6, Tight);
  ExpectPoint(m.Centre, {3, 2, 1.5});
  ASSERT_EQ(m.Bodies(), mm.Bodies());
  double reach = 0;
  for (std::size_t body = 0; body < m.Bodies(); ++body) {
    const SimulationBody mFaces = FittedSimulationBody(m, body);
    const SimulationBody mmFaces = FittedSimulationBody(mm, body);
    for (std::size_t f = 0; f < SimulationBodyFaces; ++f) {
      EXPECT_EQ(mFaces[f].Shade, mmFaces[f].Shade);
      for (std::size_t k = 0; k < 4; ++k) {
        const Point3& corner = mFaces[f].Corners[k];
        ExpectPoint(mmFaces[f].Corners[k], corner, 1e-9);
        reach = std::max({reach, std::fabs(corner.x), std::fabs(corner.y), std::fabs(corner.z)});
      }
    }
  }
  // The bodies stand 0.1 m out of the box of the joints: 1 + 0.1 * sqrt(2) / 3 at most.
  EXPECT_GT(reach, 1.0);
  EXPECT_LE(reach, 1.0 + 0.1 * std::sqrt(2.0) * m.Scale + Tight);
}

// Every triangle of the vertex buffer turns counter-clockwise seen from outside its body, whichever
// way its member runs (up, down, sloping, level) and whichever way round its plate's corners go, so
// that the faces turned away from the eye can be left out; and each is one half of a face of its
// body and ends on a corner of that face's shade, which the picture fills it with.
TEST(SimulationSceneTest, EveryTriangleFacesOutOfItsBodyInItsFacesShade) {
  Model model;
  BuildFrame(model, 1);
  qvtest::ModelBuilder b(model);
  b.Joint(8, 2, 1, -2);
  b.Member(4, 5, 1);  // sloping down
  b.Member(5, 3, 2);  // straight down
  b.Member(6, 8, 5);  // sloping up
  b.Plate(3, {1, 2, 6, 5});
  b.Plate(4, {5, 6, 2, 1});  // the other way round
  const SimulationScene scene = BuildSimulationScene(model);
  ASSERT_EQ(scene.Bodies(), 6u + 4u);
  const std::vector<float> v = SimulationVertices(scene);
  ASSERT_EQ(v.size(), scene.Bodies() * SimulationBodyVertices * SimulationVertexFloats);
  // The triangles as one call draws them: 36 indices a body from its first vertex.
  const std::vector<std::uint16_t> indices = SimulationTriangleIndices(scene.Bodies());
  ASSERT_EQ(indices.size(), scene.Bodies() * 36);
  const auto vertex = [&](std::size_t n) {
    const std::size_t at = indices[n] * SimulationVertexFloats;
    return Point3{v[at], v[at + 1], v[at + 2]};
  };
  const auto shade = [&](std::size_t n) { return v[indices[n] * SimulationVertexFloats + 3]; };
  const auto same = [](const Point3& p, const Point3& q) {
    return std::fabs(p.x - q.x) + std::fabs(p.y - q.y) + std::fabs(p.z - q.z) < 1e-6;
  };
  for (std::size_t body = 0; body < scene.Bodies(); ++body) {
    const SimulationBody faces = FittedSimulationBody(scene, body);
    Point3 centre{};
    for (const SimulationPolygon& face : faces)
      for (const Point3& c : face.Corners) centre = {centre.x + c.x / 24, centre.y + c.y / 24, centre.z + c.z / 24};
    int halves[SimulationBodyFaces] = {};
    int flat = 0;
    for (std::size_t t = 12 * body; t < 12 * body + 12; ++t) {
      SCOPED_TRACE(testing::Message() << "body " << body << ", triangle " << t);
      const Point3 a = vertex(3 * t), b2 = vertex(3 * t + 1), c = vertex(3 * t + 2);
      const Point3 normal = CrossProduct({b2.x - a.x, b2.y - a.y, b2.z - a.z}, {c.x - a.x, c.y - a.y, c.z - a.z});
      // A plate of three joints (one named twice) has a side and triangles of no area: nothing is
      // drawn of them.
      if (std::fabs(normal.x) + std::fabs(normal.y) + std::fabs(normal.z) < 1e-9) {
        ++flat;
        continue;
      }
      // The face whose corners the triangle's are.
      std::size_t face = 0;
      const auto onFace = [&](const Point3& p, std::size_t f) {
        return std::any_of(faces[f].Corners.begin(), faces[f].Corners.end(), [&](const Point3& q) { return same(p, q); });
      };
      while (face < SimulationBodyFaces && !(onFace(a, face) && onFace(b2, face) && onFace(c, face))) ++face;
      ASSERT_LT(face, SimulationBodyFaces);
      ++halves[face];
      EXPECT_EQ(shade(3 * t + 2), static_cast<float>(faces[face].Shade));
      const Point3 away{(a.x + b2.x + c.x) / 3 - centre.x, (a.y + b2.y + c.y) / 3 - centre.y,
                        (a.z + b2.z + c.z) / 3 - centre.z};
      EXPECT_GT(normal.x * away.x + normal.y * away.y + normal.z * away.z, 0.0);
    }
    // Two halves of each face: the body is closed.
    for (std::size_t f = 0; f < SimulationBodyFaces; ++f) {
      if (flat == 0) {
        EXPECT_EQ(halves[f], 2) << "body " << body << ", face " << f;
      }
      EXPECT_LE(halves[f], 2) << "body " << body << ", face " << f;
    }
  }
}

// The vertex data of a small scene, byte for byte as the picture has been drawn from (recorded on
// x86-64): members up, down, sloping and level, plates both ways round and one of three joints, in
// metres and in millimetres. A change of arithmetic anywhere between the joints and the buffer
// shows here before it shows in a picture.
TEST(SimulationSceneTest, VertexDataStaysAsThePictureWasDrawnFrom) {
  struct Case {
    double unit;
    std::uint64_t hash;
  };
  const Case cases[] = {{1, 2473993030962233655ull}, {1000, 2473993030962233655ull}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.unit);
    Model model;
    BuildFrame(model, k.unit);
    qvtest::ModelBuilder b(model);
    b.Joint(8, 2 * k.unit, 1 * k.unit, -2 * k.unit);
    b.Member(4, 5, 1);
    b.Member(5, 3, 2);
    b.Member(6, 8, 5);
    b.Plate(3, {1, 2, 6, 5});
    b.Plate(4, {5, 6, 2, 1});
    const std::vector<float> v = SimulationVertices(BuildSimulationScene(model));
    ASSERT_EQ(v.size(), 10 * SimulationBodyVertices * SimulationVertexFloats);
    // FNV-1a over the floats' bytes.
    std::uint64_t hash = 14695981039346656037ull;
    for (const float f : v) {
      unsigned char bytes[sizeof f];
      std::memcpy(bytes, &f, sizeof f);
      for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    }
    EXPECT_EQ(hash, k.hash);
  }
}

// One list of indices serves every call: the bodies of one call are numbered from its first vertex,
// in 16 bits, and a scene of more bodies is drawn in several calls.
TEST(SimulationSceneTest, TrianglesOfACallNumberItsOwnVertices) {
  const std::vector<std::uint16_t> two = SimulationTriangleIndices(2);
  ASSERT_EQ(two.size(), 72u);
  for (std::size_t k = 0; k < 36; ++k) {
    EXPECT_EQ(two[k], SimulationBodyTriangles[k]);
    EXPECT_EQ(two[36 + k], SimulationBodyTriangles[k] + 8);
  }
  const std::vector<std::uint16_t> most = SimulationTriangleIndices(61992);
  ASSERT_EQ(most.size(), SimulationBodiesPerDraw * 36);
  EXPECT_EQ(*std::max_element(most.begin(), most.end()), 65535);
}

TEST(SimulationCameraTest, DragsMoveAndTurnThePicture) {
  SimulationCamera camera;
  EXPECT_FLOAT_EQ(camera.CameraDistance(), -3);
  EXPECT_FLOAT_EQ(camera.TurnX(), 30);
  EXPECT_FLOAT_EQ(camera.TurnZ(), -30);
  EXPECT_TRUE(camera.Rotating());
  EXPECT_FALSE(camera.Panning());
  EXPECT_FALSE(camera.Move(5, 5));  // no button held

  // A right drag 30 pixels down moves the camera 10 units further away; up brings it back.
  camera.Press(SimulationButton::Right, 100, 100);
  EXPECT_TRUE(camera.Move(120, 130));
  EXPECT_FLOAT_EQ(camera.CameraDistance(), -13);
  camera.Move(120, 115);
  EXPECT_FLOAT_EQ(camera.CameraDistance(), -8);
  camera.Release();
  EXPECT_FALSE(camera.Move(0, 0));

  // A left drag with "Rotate": half a degree per pixel on top of the fixed turn.
  camera.Press(SimulationButton::Left, 10, 10);
  camera.Move(30, 16);
  EXPECT_FLOAT_EQ(camera.TurnZ(), -20);
  EXPECT_FLOAT_EQ(camera.TurnX(), 33);
  camera.Release();

  // With "Pan" the picture follows the mouse (screen y down, drawing y up).
  camera.SetDragModes(false, true);
  camera.Press(SimulationButton::Left, 0, 0);
  camera.Move(100, 40);
  EXPECT_FLOAT_EQ(camera.PanX(), 100 * PanUnitsPerPixel);
  EXPECT_FLOAT_EQ(camera.PanY(), -40 * PanUnitsPerPixel);
  EXPECT_FLOAT_EQ(camera.TurnZ(), -20);
  camera.Release();

  // Neither box ticked, or the middle button: a drag does nothing.
  camera.SetDragModes(false, false);
  camera.Press(SimulationButton::Left, 0, 0);
  EXPECT_FALSE(camera.Move(50, 50));
  camera.Release();
  camera.Press(SimulationButton::Other, 0, 0);
  EXPECT_FALSE(camera.Move(50, 50));
  EXPECT_FLOAT_EQ(camera.CameraDistance(), -8);
}

}  // namespace
}  // namespace quorvat
