// One-based tables of the drawing generator: fixed ones that start at zero, and growable ones with a limit.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <vector>

namespace quorvat::drawgen {

// A table of `Capacity` entries indexed from 1, every entry starting at its zero value. Index 0
// exists and stays zero, so that a lookup of "no entry" reads zeros instead of leaving the table.
template <typename T, int Capacity>
class FixedTable {
 public:
  static constexpr int capacity = Capacity;

  T& operator[](int index) {
    assert(index >= 0 && index <= Capacity);
    return items_[static_cast<size_t>(index)];
  }
  const T& operator[](int index) const {
    assert(index >= 0 && index <= Capacity);
    return items_[static_cast<size_t>(index)];
  }

 private:
  std::array<T, Capacity + 1> items_{};
};

// A table indexed from 1 that holds only as many entries as were asked for (at most `Capacity`):
// for the large working records that only some members need.
template <typename T, int Capacity>
class GrowingTable {
 public:
  static constexpr int capacity = Capacity;

  // Makes entries 1..count available; entries already there keep their values, new ones are zero.
  void EnsureSize(int count) {
    assert(count >= 0 && count <= Capacity);
    if (static_cast<int>(items_.size()) < count + 1) items_.resize(static_cast<size_t>(count) + 1);
  }
  // Room for entries 1..count without moving the ones there (each may be large) as it grows.
  void Reserve(int count) {
    assert(count >= 0 && count <= Capacity);
    items_.reserve(static_cast<size_t>(count) + 1);
  }
  int Size() const { return static_cast<int>(items_.size()) - 1; }
  void Clear() { items_.assign(1, T{}); }

  T& operator[](int index) {
    assert(index >= 0 && index <= Size());
    return items_[static_cast<size_t>(index)];
  }
  const T& operator[](int index) const {
    assert(index >= 0 && index <= Size());
    return items_[static_cast<size_t>(index)];
  }

 private:
  std::vector<T> items_ = std::vector<T>(1);
};

}  // namespace quorvat::drawgen
