// Which grid points each model view shows.
#include "view/GridVisibility.h"

#include <map>

namespace quorvat {

std::vector<std::array<std::uint8_t, 2>>& GridPointVisibility(const Model& model) {
  // One table per model for the whole run; the program has one model.
  static std::map<const Model*, std::vector<std::array<std::uint8_t, 2>>> tables;
  auto& table = tables[&model];
  if (table.size() != model.GridPoints.size()) table.assign(model.GridPoints.size(), {1, 1});
  return table;
}

bool GridPointShown(const Model& model, std::size_t index, int view) {
  // Until a region is chosen for the model every grid point is shown; choosing one writes the
  // byte of every point, so nothing of an earlier model or grid is ever read.
  if (model.ViewPlane == 0) return true;
  const auto& table = GridPointVisibility(model);
  return index >= table.size() || table[index][static_cast<std::size_t>(view - 1)] == 1;
}

void SetGridPointShown(const Model& model, std::size_t index, int view, bool shown) {
  auto& table = GridPointVisibility(model);
  if (index < table.size()) table[index][static_cast<std::size_t>(view - 1)] = shown ? 1 : 0;
}

}  // namespace quorvat
