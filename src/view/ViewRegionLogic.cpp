// The view-region dialog's logic.
#include "view/ViewRegionLogic.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "view/ViewLevels.h"

namespace quorvat {

std::vector<std::string> LevelEntries(const Model& model, int plane) {
  std::vector<std::string> entries;
  const int axis = NormalAxis(plane);
  // A negative axis gives an empty list.
  if (axis < 0) return entries;
  for (double level : JointLevels(model, axis)) entries.push_back(FormatFixed(3, level));
  return entries;
}

std::string LevelAxisSuffix(int plane) {
  switch (plane) {
    case 2: return "  Y =";
    case 3: return "  X =";
    // Plane 1 and any unknown plane both read as Z.
    default: return "  Z =";
  }
}

void ApplyViewRegion(Model& model, int view, const RegionChoice& choice) {
  const int axis = NormalAxis(choice.Plane);
  if (axis < 0) return;
  model.ViewPlane = choice.Plane;  // first: from now on the grid points' bytes count
  std::string text;
  // A joint number greater than 0 shows that joint's level and names it; otherwise the From..To
  // range is shown and named.
  if (choice.Joint > 0) {
    text = GeneralNumber(ShowJointLevel(model, view, axis, choice.Joint));
  } else {
    ShowLevelRange(model, view, axis, choice.From, choice.To);
    text = RangeText(choice.From, choice.To);
  }
  // Only the normal axis's text stays filled, so the ViewRange texts name only the current plane;
  // OfferPlaneByLevel relies on this to tell a level already chosen.
  for (std::string& range : model.ViewRange) range.clear();
  model.ViewRange[static_cast<std::size_t>(axis)] = text;
}

bool OfferPlaneByLevel(Model& model, int view, int plane) {
  const int axis = NormalAxis(plane);
  if (axis < 0) return false;
  if (model.ViewPlane == plane && !model.ViewRange[static_cast<std::size_t>(axis)].empty()) return false;
  const std::vector<double> levels = JointLevels(model, axis);
  // A single level has nothing to separate.
  if (levels.size() < 2) return false;
  const auto coordinate = [axis](const TGraphNode& node) { return axis == 0 ? node.X : axis == 1 ? node.Y : node.Z; };
  const ElementIndex nodes = ElementIndex::Build(model.Nodes);
  double chosen = levels.front();
  bool found = false;
  // The levels ascend, so the first level holding a member with both ends within LevelTolerance of
  // it is the lowest such level. Members naming a missing joint are skipped, and with no such
  // member the lowest level stays chosen.
  for (double level : levels) {
    for (const TGraphLine& member : model.Members) {
      const int i = nodes.Find(member.NodeI), j = nodes.Find(member.NodeJ);
      if (i < 0 || j < 0) continue;
      if (std::fabs(coordinate(model.Nodes[static_cast<std::size_t>(i)]) - level) <= LevelTolerance &&
          std::fabs(coordinate(model.Nodes[static_cast<std::size_t>(j)]) - level) <= LevelTolerance) {
        chosen = level;
        found = true;
        break;
      }
    }
    if (found) break;
  }
  RegionChoice choice;
  choice.Plane = plane;
  // Joint stays 0 and From equals To, so ApplyViewRegion takes its range path with a range of that
  // one level.
  choice.From = choice.To = chosen;
  ApplyViewRegion(model, view, choice);
  return true;
}

}  // namespace quorvat
