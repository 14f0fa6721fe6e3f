// Moving the selected joints as one body.
#include "geometry/JointMoving.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/Language.h"
#include "geometry/CoincidentJoints.h"
#include "geometry/GeometryTexts.h"

namespace quorvat {

GeometryOutcome MoveNodes(Model& model, double dx, double dy, double dz, Reporter& reporter) {
  // The joints that stay where they are: at first those not selected.
  CoincidentJoints staying;
  std::vector<std::size_t> moving;
  for (std::size_t i = 0; i < model.Nodes.size(); ++i) {
    const TGraphNode& node = model.Nodes[i];
    if (node.Selected != 0) moving.push_back(i);
    else staying.Add(static_cast<int>(i), node.X, node.Y, node.Z);
  }
  const bool nowhere = std::fabs(dx) < CoincidenceTolerance && std::fabs(dy) < CoincidenceTolerance &&
                       std::fabs(dz) < CoincidenceTolerance;
  std::vector<bool> refused(model.Nodes.size(), nowhere);
  // A refused joint stays too and may block another: repeat until no further joint is refused.
  for (bool more = !nowhere; more;) {
    more = false;
    for (std::size_t i : moving) {
      if (refused[i]) continue;
      const TGraphNode& node = model.Nodes[i];
      if (staying.Find(node.X + dx, node.Y + dy, node.Z + dz) < 0) continue;
      refused[i] = true;
      staying.Add(static_cast<int>(i), node.X, node.Y, node.Z);
      more = true;
    }
  }
  bool moved = false;
  for (std::size_t i : moving) {
    TGraphNode& node = model.Nodes[i];
    if (refused[i]) {
      reporter.ShowMessageBox(GetText(GeometryText::MoveRefusedBefore) + std::to_string(node.Number) +
                              GetText(GeometryText::MoveRefusedAfter));
      continue;
    }
    node.X += dx;
    node.Y += dy;
    node.Z += dz;
    moved = true;
  }
  return moved ? GeometryOutcome::Changed : GeometryOutcome::Unchanged;
}

}  // namespace quorvat
