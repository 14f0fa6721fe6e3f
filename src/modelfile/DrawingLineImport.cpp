// Turns the lines of a drawing into the joints and members of the emptied model.
#include "modelfile/DrawingLineImport.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <utility>

#include "core/Language.h"
#include "modelfile/ModelFileTexts.h"

namespace quorvat {

namespace {

struct Point {
  double x, y, z;
};

Point ToModel(double X, double Y, double Z, VerticalAxis vertical) {
  switch (vertical) {
    case VerticalAxis::Y: return {X, Z, Y};
    case VerticalAxis::X: return {Z, Y, X};
    case VerticalAxis::Z: break;
  }
  return {X, Y, Z};
}

bool Near(const Point& a, const Point& b) {
  return std::fabs(a.x - b.x) < kDrawingMergeTolerance && std::fabs(a.y - b.y) < kDrawingMergeTolerance &&
         std::fabs(a.z - b.z) < kDrawingMergeTolerance;
}

// Points in cubic cells one tolerance wide: a point near another lies in the same or a
// neighbouring cell, so a lookup examines 27 cells instead of every earlier point.
class PointGrid {
 public:
  explicit PointGrid(const std::vector<Point>& points) : points_(points) {}

  // The first point (lowest index) added so far that lies near `p`, or -1.
  int FirstNear(const Point& p) const {
    const Cell c = CellOf(p);
    int first = -1;
    for (std::int64_t dx = -1; dx <= 1; ++dx)
      for (std::int64_t dy = -1; dy <= 1; ++dy)
        for (std::int64_t dz = -1; dz <= 1; ++dz) {
          const auto found = cells_.find(Cell{c[0] + dx, c[1] + dy, c[2] + dz});
          if (found == cells_.end()) continue;
          for (int index : found->second) {  // ascending: the first near one is the cell's lowest
            if (first >= 0 && index >= first) break;
            if (Near(points_[static_cast<std::size_t>(index)], p)) {
              first = index;
              break;
            }
          }
        }
    return first;
  }
  void Add(int index) { cells_[CellOf(points_[static_cast<std::size_t>(index)])].push_back(index); }

 private:
  using Cell = std::array<std::int64_t, 3>;
  static Cell CellOf(const Point& p) {
    // Coordinates are bounded by the reader, so the cell numbers fit an int64 exactly.
    auto cell = [](double v) { return static_cast<std::int64_t>(std::floor(v / kDrawingMergeTolerance)); };
    return {cell(p.x), cell(p.y), cell(p.z)};
  }
  struct Hash {
    std::size_t operator()(const Cell& c) const {
      std::uint64_t h = static_cast<std::uint64_t>(c[0]) * 0x9E3779B97F4A7C15ull;
      h ^= static_cast<std::uint64_t>(c[1]) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
      h ^= static_cast<std::uint64_t>(c[2]) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
      return static_cast<std::size_t>(h);
    }
  };

  const std::vector<Point>& points_;
  std::unordered_map<Cell, std::vector<int>, Hash> cells_;
};

}  // namespace

DrawingImportResult ImportDwgLines(Model& model, const std::vector<DrawingLine>& lines, VerticalAxis vertical,
                                   Reporter& reporter) {
  std::vector<Point> points;
  points.reserve(lines.size() * 2);
  for (const DrawingLine& line : lines) {
    points.push_back(ToModel(line.x1, line.y1, line.z1, vertical));
    points.push_back(ToModel(line.x2, line.y2, line.z2, vertical));
  }

  // Each end's joint index: its own when no earlier end is near, else the joint of the first
  // near end, which already names a joint, so chains of merges end on an existing joint.
  std::vector<int> jointOf(points.size());
  std::vector<int> keptPoints;
  PointGrid grid(points);
  for (std::size_t i = 0; i < points.size(); ++i) {
    const int near = grid.FirstNear(points[i]);
    if (near >= 0) {
      jointOf[i] = jointOf[static_cast<std::size_t>(near)];
    } else {
      jointOf[i] = static_cast<int>(keptPoints.size());
      keptPoints.push_back(static_cast<int>(i));
    }
    grid.Add(static_cast<int>(i));
  }

  DrawingImportResult result;
  std::vector<std::pair<int, int>> members;
  std::set<std::pair<int, int>> seen;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int a = jointOf[2 * k];
    const int b = jointOf[2 * k + 1];
    if (a == b) {
      ++result.degenerate;
    } else if (!seen.insert({std::min(a, b), std::max(a, b)}).second) {
      ++result.duplicates;
    } else {
      members.emplace_back(a, b);
    }
  }
  if (keptPoints.size() > static_cast<std::size_t>(MaxElementNumber) ||
      members.size() > static_cast<std::size_t>(MaxElementNumber)) {
    reporter.ShowMessageBox(GetText(TextId::DrawingTooManyElements));
    return {};
  }

  model.Nodes.clear();
  model.Members.clear();
  model.LastNodeNo = 0;
  model.LastMemberNo = 0;
  model.Nodes.reserve(keptPoints.size());
  model.Members.reserve(members.size());
  for (int index : keptPoints) {
    const Point& p = points[static_cast<std::size_t>(index)];
    AddNode(model, p.x, p.y, p.z);
  }
  for (const auto& [a, b] : members) AddMember(model, a + 1, b + 1);  // joints are numbered from 1

  result.imported = true;
  result.joints = static_cast<int>(model.Nodes.size());
  result.members = static_cast<int>(model.Members.size());
  if (result.degenerate + result.duplicates > 0)
    reporter.ShowMessageBox(FormatText(TextId::DrawingLinesDropped,
                                       {std::to_string(result.degenerate), std::to_string(result.duplicates)}));
  return result;
}

}  // namespace quorvat
