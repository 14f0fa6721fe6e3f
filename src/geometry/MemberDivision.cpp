// Dividing the selected members into segments.
#include "geometry/MemberDivision.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/FloorLoadCarrying.h"
#include "core/Language.h"
#include "core/Numbers.h"
#include "geometry/CoincidentJoints.h"
#include "geometry/ElementTablesSnapshot.h"
#include "geometry/GeometryTexts.h"
#include "geometry/MemberSplitting.h"

namespace quorvat {

namespace {

struct MemberLine {
  TPoint3 a, b;
  double Length() const { return std::hypot(b.X - a.X, b.Y - a.Y, b.Z - a.Z); }
};

bool LineOf(const Model& model, const ElementIndex& joints, const TGraphLine& member, MemberLine& line) {
  const int i = joints.Find(member.NodeI);
  const int j = joints.Find(member.NodeJ);
  if (i < 0 || j < 0) return false;
  const TGraphNode& a = model.Nodes[static_cast<std::size_t>(i)];
  const TGraphNode& b = model.Nodes[static_cast<std::size_t>(j)];
  line = {{a.X, a.Y, a.Z}, {b.X, b.Y, b.Z}};
  return true;
}

// The fractions of the division points along a member: d/N, or the running sums of the lengths
// over the member's length.
std::vector<double> DivisionFractions(const DivisionRequest& request, double length) {
  std::vector<double> fractions;
  double sum = 0.0;
  for (int d = 1; d < request.segments; ++d) {
    if (request.mode == DivisionMode::Automatic) {
      fractions.push_back(static_cast<double>(d) / request.segments);
    } else {
      sum += request.lengths[static_cast<std::size_t>(d - 1)];
      fractions.push_back(sum / length);
    }
  }
  return fractions;
}

}  // namespace

GeometryOutcome DivideMembers(Model& model, const DivisionRequest& request, Reporter& reporter) {
  const int n = request.segments;
  if (n < 2) {
    if (n == 1) reporter.ShowMessageBox(GetText(GeometryText::SegmentCountOne));
    return GeometryOutcome::Refused;
  }
  if (request.mode == DivisionMode::UserDefined && n > MaxUserSegments) {
    reporter.ShowMessageBox(GetText(GeometryText::SegmentCountAboveFive));
    return GeometryOutcome::Refused;
  }

  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  const std::size_t memberCount = model.Members.size();
  std::vector<std::pair<std::size_t, MemberLine>> chosen;
  for (std::size_t m = 0; m < memberCount; ++m) {
    MemberLine line;
    if (model.Members[m].Selected != 0 && LineOf(model, joints, model.Members[m], line)) chosen.emplace_back(m, line);
  }
  if (request.mode == DivisionMode::UserDefined) {
    double sum = 0.0;
    for (int k = 0; k + 1 < n; ++k) sum += request.lengths[static_cast<std::size_t>(k)];
    for (const auto& [m, line] : chosen) {
      if (!(line.Length() - sum > LastSegmentMinimum)) {
        reporter.ShowMessageBox(GetText(GeometryText::SegmentLengthsTooLong));
        return GeometryOutcome::Refused;
      }
    }
  }
  if (chosen.empty()) return GeometryOutcome::Unchanged;

  ElementTablesSnapshot before(model);
  CoincidentJoints places(model);
  // Room for every new joint and segment at once, so the tables grow once for a large selection.
  // No table passes 65535 elements, however many segments were asked for.
  const std::size_t added = std::min<std::size_t>(chosen.size() * static_cast<std::size_t>(n - 1), MaxElementNumber);
  model.Nodes.reserve(std::min<std::size_t>(model.Nodes.size() + added, MaxElementNumber));
  model.Members.reserve(std::min<std::size_t>(model.Members.size() + added, MaxElementNumber));
  bool changed = false;
  bool floorLoadsSplit = false;
  for (const auto& [m, line] : chosen) {
    // A member too short for its points to lie apart from each other and from its ends is left
    // whole rather than cut into segments of no length.
    if (!(line.Length() > 2 * n * CoincidenceTolerance)) continue;
    std::vector<CutPoint> cuts;
    for (double fraction : DivisionFractions(request, line.Length())) {
      const double x = line.a.X + (line.b.X - line.a.X) * fraction;
      const double y = line.a.Y + (line.b.Y - line.a.Y) * fraction;
      const double z = line.a.Z + (line.b.Z - line.a.Z) * fraction;
      int at = places.Find(x, y, z);
      if (at < 0) {
        at = AddNode(model, x, y, z);
        if (at < 0) {
          before.Restore(model);
          reporter.ShowMessageBox(GetText(TextId::GeometryTooManyElements));
          return GeometryOutcome::Refused;
        }
        places.Add(at, x, y, z);
      }
      cuts.push_back({model.Nodes[static_cast<std::size_t>(at)].Number, fraction});
    }
    // Each segment takes the floor loads over it, as it takes the member's own loads.
    if (FloorLoadCount(model.Members[m]) > 0) floorLoadsSplit = true;
    if (SplitMember(model, static_cast<int>(m), cuts) == 0) {
      before.Restore(model);
      reporter.ShowMessageBox(GetText(TextId::GeometryTooManyElements));
      return GeometryOutcome::Refused;
    }
    changed = true;
  }
  if (floorLoadsSplit) FloorLoadsCarried(model);
  return changed ? GeometryOutcome::Changed : GeometryOutcome::Unchanged;
}

SegmentFieldState SegmentFields(DivisionMode mode, const std::string& segmentsText) {
  if (mode == DivisionMode::Automatic) return {};
  int n = 0;
  if (!ParseInteger(segmentsText, n) || n < 0) return {};
  if (n <= 1) return {0, GeometryText::SegmentCountInvalid};
  if (n > MaxUserSegments) return {0, GeometryText::SegmentCountAboveFive};
  return {n - 1, 0};
}

int ReadSegmentLength(const std::string& text, double& length) {
  if (text.find_first_not_of(" \t") == std::string::npos) return GeometryText::SegmentLengthEmpty;
  double value = 0.0;
  if (!ParseTypedReal(text, value) || !(value > 0.0)) return GeometryText::SegmentLengthInvalid;
  length = value;
  return 0;
}

}  // namespace quorvat
