// A spatial index of joint positions that finds the joint lying at a point, as the geometry
// commands need it for every new end and division point of a large model.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// Joints by position. A query answers, among the indexed joints whose x, y and z each differ from
// the point by less than CoincidenceTolerance, the one latest in the table (the highest index), so
// that it agrees with a search of the table from its end.
class CoincidentJoints {
 public:
  CoincidentJoints() = default;
  // Indexes every joint of the model.
  explicit CoincidentJoints(const Model& model);

  // Adds the joint at `index` of Nodes, lying at (x, y, z).
  void Add(int index, double x, double y, double z);
  // Removes the joint at `index` that was added at (x, y, z).
  void Remove(int index, double x, double y, double z);
  // The latest indexed joint at the point, or -1.
  int Find(double x, double y, double z) const;

 private:
  using Key = std::int64_t;
  static Key CellKey(std::int64_t cx, std::int64_t cy, std::int64_t cz);
  static std::int64_t Cell(double coordinate);

  struct Entry {
    int index;
    double x, y, z;
  };
  std::unordered_map<Key, std::vector<Entry>> cells_;
};

}  // namespace quorvat
