// The view-region dialog's logic.
#include "shell/ViewRegionLogic.h"

#include "core/NumberFormat.h"
#include "shell/ViewLevels.h"

namespace quorvat {

std::vector<std::string> LevelEntries(const Model& model, int plane) {
  std::vector<std::string> entries;
  const int axis = NormalAxis(plane);
  if (axis < 0) return entries;
  for (double level : JointLevels(model, axis)) entries.push_back(FormatFixed(3, level));
  return entries;
}

std::string LevelAxisSuffix(int plane) {
  switch (plane) {
    case 2: return "  Y =";
    case 3: return "  X =";
    default: return "  Z =";
  }
}

void ApplyViewRegion(Model& model, int view, const RegionChoice& choice) {
  const int axis = NormalAxis(choice.Plane);
  if (axis < 0) return;
  model.ViewPlane = choice.Plane;  // first: from now on the grid points' bytes count
  std::string text;
  if (choice.Joint > 0) {
    text = GeneralNumber(ShowJointLevel(model, view, axis, choice.Joint));
  } else {
    ShowLevelRange(model, view, axis, choice.From, choice.To);
    text = RangeText(choice.From, choice.To);
  }
  for (std::string& range : model.ViewRange) range.clear();
  model.ViewRange[static_cast<std::size_t>(axis)] = text;
}

}  // namespace quorvat
