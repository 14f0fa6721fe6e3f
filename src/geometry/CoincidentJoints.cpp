// A spatial index of joint positions.
#include "geometry/CoincidentJoints.h"

#include <algorithm>
#include <cmath>

namespace quorvat {

namespace {

// The side of a cell. Any side of at least twice the tolerance finds every match among the 27
// cells around a point; a side far above the tolerance keeps clustered joints in few cells while
// joints of a real model (centimetres apart at least) rarely share one.
constexpr double CellSide = 0.01;

}  // namespace

CoincidentJoints::CoincidentJoints(const Model& model) {
  cells_.reserve(model.Nodes.size());
  for (std::size_t i = 0; i < model.Nodes.size(); ++i) {
    const TGraphNode& node = model.Nodes[i];
    Add(static_cast<int>(i), node.X, node.Y, node.Z);
  }
}

std::int64_t CoincidentJoints::Cell(double coordinate) {
  return static_cast<std::int64_t>(std::floor(coordinate / CellSide));
}

CoincidentJoints::Key CoincidentJoints::CellKey(std::int64_t cx, std::int64_t cy, std::int64_t cz) {
  // Mixed so that neighbouring cells spread over the buckets; equal keys of distinct cells only
  // cost a longer list, as every entry is compared by its coordinates.
  return cx * 73856093LL ^ cy * 19349663LL ^ cz * 83492791LL;
}

void CoincidentJoints::Add(int index, double x, double y, double z) {
  cells_[CellKey(Cell(x), Cell(y), Cell(z))].push_back({index, x, y, z});
}

void CoincidentJoints::Remove(int index, double x, double y, double z) {
  const auto cell = cells_.find(CellKey(Cell(x), Cell(y), Cell(z)));
  if (cell == cells_.end()) return;
  auto& entries = cell->second;
  entries.erase(std::remove_if(entries.begin(), entries.end(), [index](const Entry& e) { return e.index == index; }),
                entries.end());
}

int CoincidentJoints::Find(double x, double y, double z) const {
  int found = -1;
  const std::int64_t cx = Cell(x), cy = Cell(y), cz = Cell(z);
  for (std::int64_t dx = -1; dx <= 1; ++dx)
    for (std::int64_t dy = -1; dy <= 1; ++dy)
      for (std::int64_t dz = -1; dz <= 1; ++dz) {
        const auto cell = cells_.find(CellKey(cx + dx, cy + dy, cz + dz));
        if (cell == cells_.end()) continue;
        for (const Entry& e : cell->second) {
          if (e.index > found && std::fabs(e.x - x) < CoincidenceTolerance && std::fabs(e.y - y) < CoincidenceTolerance &&
              std::fabs(e.z - z) < CoincidenceTolerance)
            found = e.index;
        }
      }
  return found;
}

}  // namespace quorvat
