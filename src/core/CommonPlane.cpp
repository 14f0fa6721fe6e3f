// The coordinate plane of every joint.
#include "core/CommonPlane.h"

#include <cmath>

#include "core/Bien.h"

namespace quorvat {

int CommonPlaneNormal(const Model& model) {
  if (model.Nodes.empty()) return -1;
  const TGraphNode& first = model.Nodes.front();
  bool sameX = true, sameY = true, sameZ = true;
  // Each joint is compared with the first joint, not with its neighbour, so small differences
  // cannot add up along the list.
  for (const TGraphNode& n : model.Nodes) {
    sameX = sameX && std::fabs(n.X - first.X) <= CoincidenceTolerance;
    sameY = sameY && std::fabs(n.Y - first.Y) <= CoincidenceTolerance;
    sameZ = sameZ && std::fabs(n.Z - first.Z) <= CoincidenceTolerance;
  }
  // Checked Y, then X, then Z, so joints all sharing X and Y (one vertical line) or a single joint
  // give 1.
  if (sameY) return 1;
  if (sameX) return 0;
  if (sameZ) return 2;
  return -1;
}

}  // namespace quorvat
