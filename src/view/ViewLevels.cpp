// What the level and region commands show in a model view.
#include "view/ViewLevels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/NumberFormat.h"
#include "view/GridVisibility.h"

namespace quorvat {

namespace {

// Axis 0 reads X, axis 1 reads Y, and every other value reads Z.
double Coordinate(double x, double y, double z, int axis) { return axis == 0 ? x : axis == 1 ? y : z; }

// The comparison is strict, whereas JointLevels merges values whose difference is equal to or less
// than LevelTolerance.
bool SameLevel(double a, double b) { return std::fabs(a - b) < LevelTolerance; }

// Shows the joints and grid points for which `shown` holds, then the members that follow them.
template <typename Test>
void ShowWhere(Model& model, int view, int axis, Test shown) {
  // View 1 uses visibility index 0, view 2 uses index 1.
  const std::size_t v = static_cast<std::size_t>(view - 1);
  for (TGraphNode& node : model.Nodes) node.Visible[v] = shown(Coordinate(node.X, node.Y, node.Z, axis)) ? 1 : 0;
  for (std::size_t i = 0; i < model.GridPoints.size(); ++i) {
    const TPoint3& p = model.GridPoints[i];
    SetGridPointShown(model, i, view, shown(Coordinate(p.X, p.Y, p.Z, axis)));
  }
  // Members are recomputed after joints so that a member is shown only when both of its ends now
  // are.
  MembersFollowJoints(model, view);
}

}  // namespace

// Each joint is compared with every level kept so far, so the work grows with joints × levels.
// Joints at 1.0 and then 1.000004 give the single level 1.0.
std::vector<double> JointLevels(const Model& model, int axis) {
  std::vector<double> levels;
  for (const TGraphNode& node : model.Nodes) {
    const double c = Coordinate(node.X, node.Y, node.Z, axis);
    const bool known = std::any_of(levels.begin(), levels.end(),
                                   [c](double level) { return std::fabs(level - c) <= LevelTolerance; });
    if (!known) levels.push_back(c);
  }
  std::sort(levels.begin(), levels.end());
  return levels;
}

std::optional<std::string> StepLevel(Model& model, int view, bool up) {
  // When the view plane has no normal axis there is no level to step: only the members are
  // resynchronised, and no text is answered.
  const int axis = NormalAxis(model.ViewPlane);
  if (axis < 0) {
    MembersFollowJoints(model, view);
    return std::nullopt;
  }
  const std::vector<double> levels = JointLevels(model, axis);
  const std::size_t v = static_cast<std::size_t>(view - 1);
  // With no joint shown, the current level is 0.
  double current = 0.0;
  for (const TGraphNode& node : model.Nodes) {
    if (node.Visible[v] == 1) {
      current = Coordinate(node.X, node.Y, node.Z, axis);
      break;
    }
  }
  double level = current;
  std::optional<std::string> text;
  // If the current level matches no joint level (for example 0 when no joint lies there), the loop
  // finds nothing. In that case the level stays current and ViewRange is untouched.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (!SameLevel(levels[i], current)) continue;
    // Stepping up from the last level or down from the first has no next level. Text then stays
    // empty, and the current level is shown again.
    const bool hasNext = up ? i + 1 < levels.size() : i > 0;
    if (hasNext) {
      level = up ? levels[i + 1] : levels[i - 1];
      text = FormatFixed(3, level);
      // ViewRange is indexed by the same axis: 0 for X, 1 for Y, 2 for Z.
      model.ViewRange[static_cast<std::size_t>(axis)] = *text;
    }
    break;
  }
  ShowWhere(model, view, axis, [level](double c) { return SameLevel(c, level); });
  return text;
}

void ShowLevelRange(Model& model, int view, int axis, double from, double to) {
  const double bottom = std::min(from, to), top = std::max(from, to);
  ShowWhere(model, view, axis, [bottom, top](double c) {
    // Both ends are inclusive within LevelTolerance. For example, from 5 to 2 gives bottom 2 and
    // top 5, and both 1.999995 and 5.000009 are shown.
    return (c > bottom || SameLevel(c, bottom)) && (c < top || SameLevel(c, top));
  });
}

// If several joints have this number, the last one decides. If none has it, the level is 0.
double ShowJointLevel(Model& model, int view, int axis, int joint) {
  double level = 0.0;
  for (const TGraphNode& node : model.Nodes) {
    if (node.Number == joint) level = Coordinate(node.X, node.Y, node.Z, axis);
  }
  // The comparison is exact, with no tolerance, unlike the range and step commands.
  ShowWhere(model, view, axis, [level](double c) { return c == level; });
  return level;
}

std::string GeneralNumber(double value) {
  char text[32];
  // For example, 3.5 gives "3.5" and 1e20 gives "1e+20".
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string RangeText(double from, double to) {
  const double bottom = std::min(from, to), top = std::max(from, to);
  // For example, (5, 2) gives "2-5", while (2, 2.000001) is one level and gives "2.000001".
  if (SameLevel(top, bottom)) return GeneralNumber(top);
  return GeneralNumber(bottom) + "-" + GeneralNumber(top);
}

void ShowEverything(Model& model, int view) {
  const std::size_t v = static_cast<std::size_t>(view - 1);
  for (TGraphNode& node : model.Nodes) node.Visible[v] = 1;
  for (std::size_t i = 0; i < model.GridPoints.size(); ++i) SetGridPointShown(model, i, view, true);
  // Members are set directly here rather than through MembersFollowJoints, so even a member with
  // an unknown end joint is shown.
  for (TGraphLine& member : model.Members) member.Visible[v] = 1;
}

void MembersFollowJoints(Model& model, int view) {
  const std::size_t v = static_cast<std::size_t>(view - 1);
  // The index is built once per call. A Find result below 0 means no joint has that number, and
  // the member is then hidden.
  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  const auto shown = [&](int number) {
    const int i = joints.Find(number);
    return i >= 0 && model.Nodes[static_cast<std::size_t>(i)].Visible[v] == 1;
  };
  for (TGraphLine& member : model.Members) member.Visible[v] = shown(member.NodeI) && shown(member.NodeJ) ? 1 : 0;
}

}  // namespace quorvat
