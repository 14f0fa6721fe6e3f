// Copying the selected members by repeated translation.
#include "geometry/MemberCopying.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/Language.h"
#include "core/MemberFields.h"
#include "geometry/CoincidentJoints.h"
#include "geometry/ElementTablesSnapshot.h"
#include "geometry/GeometryTexts.h"

namespace quorvat {

namespace {

// The two end joints of a member whichever way it runs.
std::uint32_t EndPair(int a, int b) {
  const auto lo = static_cast<std::uint32_t>(std::min(a, b));
  const auto hi = static_cast<std::uint32_t>(std::max(a, b));
  return lo << 16 | hi;
}

// A copy is the same member in another place: it keeps the material, section, design definition,
// end releases, local axes, rigid zones, end offsets and output stations of its source (a copy
// without them stops the next analysis for want of a material). A reference point of the local
// axes moves with the copy, so the copy's axes point the same way. Loads are not copied: they
// belong to the load cases, and a copy of a floor would otherwise double loads the engineer
// never entered.
void TakeAttributes(TGraphLine& copy, const TGraphLine& source, double dx, double dy, double dz) {
  CopyMemberFields(source, copy);
  if (source.AxisMode == 1) {
    copy.AxisData[0] += dx;
    copy.AxisData[1] += dy;
    copy.AxisData[2] += dz;
  }
}

}  // namespace

GeometryOutcome CopyMembers(Model& model, int copies, double dx, double dy, double dz, Reporter& reporter) {
  if (copies <= 0 || model.Members.empty()) return GeometryOutcome::Unchanged;
  // More passes than there are member numbers can only end in a refusal, after as many messages
  // as passes when every copy lands on a member; such a count is refused at once.
  if (copies > MaxElementNumber) {
    reporter.ShowMessageBox(GetText(TextId::GeometryTooManyElements));
    return GeometryOutcome::Refused;
  }
  ElementTablesSnapshot before(model);
  const ElementIndex joints = ElementIndex::Build(model.Nodes);
  CoincidentJoints places(model);
  std::unordered_multiset<std::uint32_t> joined;
  for (const TGraphLine& member : model.Members) joined.insert(EndPair(member.NodeI, member.NodeJ));

  // The messages wait until the command is known to go through, so that a refused command says
  // only why it was refused.
  std::vector<std::string> refusals;
  bool changed = false;
  const auto refuse = [&]() {
    before.Restore(model);
    reporter.ShowMessageBox(GetText(TextId::GeometryTooManyElements));
    return GeometryOutcome::Refused;
  };
  // A joint at the target, reused or new: its number, or 0 when no number is left.
  const auto jointAt = [&](double x, double y, double z) -> int {
    int at = places.Find(x, y, z);
    if (at < 0) {
      at = AddNode(model, x, y, z);
      if (at < 0) return 0;
      places.Add(at, x, y, z);
    }
    return model.Nodes[static_cast<std::size_t>(at)].Number;
  };
  const std::size_t sources = model.Members.size();
  std::size_t selected = 0;
  for (const TGraphLine& member : model.Members) selected += member.Selected != 0;
  // Room for every copy at once (and at most two new joints each), so the tables grow once; no
  // table passes 65535 elements, however many copies were asked for.
  const std::size_t wanted = std::min<std::size_t>(selected * static_cast<std::size_t>(copies), MaxElementNumber);
  model.Members.reserve(std::min<std::size_t>(sources + wanted, MaxElementNumber));
  model.Nodes.reserve(std::min<std::size_t>(model.Nodes.size() + 2 * wanted, MaxElementNumber));
  for (int k = 1; k <= copies; ++k) {
    // The copies appended by earlier passes are never selected, so only the sources take part.
    for (std::size_t m = 0; m < sources; ++m) {
      const TGraphLine source = model.Members[m];
      if (source.Selected == 0) continue;
      const int i = joints.Find(source.NodeI);
      const int j = joints.Find(source.NodeJ);
      if (i < 0 || j < 0) continue;
      const TGraphNode a = model.Nodes[static_cast<std::size_t>(i)];
      const TGraphNode b = model.Nodes[static_cast<std::size_t>(j)];
      const int endI = jointAt(a.X + k * dx, a.Y + k * dy, a.Z + k * dz);
      if (endI == 0) return refuse();
      const int endJ = jointAt(b.X + k * dx, b.Y + k * dy, b.Z + k * dz);
      if (endJ == 0) return refuse();
      if (joined.count(EndPair(endI, endJ)) != 0) {
        refusals.push_back(GetText(GeometryText::CopyRefusedBefore) + std::to_string(source.Number) +
                           GetText(GeometryText::CopyRefusedAfter));
        continue;
      }
      const int added = AddMember(model, endI, endJ);
      if (added < 0) return refuse();
      TakeAttributes(model.Members[static_cast<std::size_t>(added)], source, k * dx, k * dy, k * dz);
      joined.insert(EndPair(endI, endJ));
      changed = true;
    }
  }
  for (const std::string& text : refusals) reporter.ShowMessageBox(text);
  return changed ? GeometryOutcome::Changed : GeometryOutcome::Unchanged;
}

}  // namespace quorvat
