// Renumbering joints and members 1..N in the order of their positions.
#include "core/Renumbering.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>

#include "core/FloorLoadCarrying.h"
#include "core/Numbers.h"

namespace quorvat {
namespace {

// The level of each value: the values in ascending order, a level beginning at its lowest value
// and taking every later value within the coincidence tolerance of it. Comparing levels instead of
// values within a tolerance gives an order std::sort may rely on (the tolerance comparison alone
// is not transitive).
std::vector<int> SnapToLevels(const std::vector<double>& values) {
  std::vector<int> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    return values[ua] < values[ub] || (values[ua] == values[ub] && a < b);
  });
  std::vector<int> levels(values.size(), 0);
  int level = -1;
  double levelStart = 0.0;
  for (int position : order) {
    const double value = values[static_cast<std::size_t>(position)];
    if (level < 0 || value > levelStart + CoincidenceTolerance) {
      ++level;
      levelStart = value;
    }
    levels[static_cast<std::size_t>(position)] = level;
  }
  return levels;
}

// What each renumbered element is called by: its old number is found as FindNodeIndex /
// FindMemberIndex would find it (the first element of that number in array order), so that a
// reference keeps naming the element it named before, whatever order the renaming runs in.
class NumberMap {
 public:
  template <typename Record>
  NumberMap(const std::vector<Record>& records, const std::vector<int>& order)
      : index_(ElementIndex::Build(records)), newNumbers_(records.size(), 0) {
    for (std::size_t k = 0; k < order.size(); ++k)
      newNumbers_[static_cast<std::size_t>(order[k])] = static_cast<std::uint16_t>(k + 1);
  }
  // The new number of the element at array position `position`.
  std::uint16_t NewNumberAt(std::size_t position) const { return newNumbers_[position]; }
  // Renames a reference; one to a missing element is left as it is.
  void Rename(std::uint16_t& number) const {
    const int position = index_.Find(number);
    if (position >= 0) number = newNumbers_[static_cast<std::size_t>(position)];
  }
  // A member number held as text (an architectural axis); a text that is no number is kept.
  void RenameText(std::string& text) const {
    int number = 0;
    if (!ParseInteger(text, number) || number < 0 || number > MaxElementNumber) return;
    auto word = static_cast<std::uint16_t>(number);
    if (index_.Find(number) < 0) return;
    Rename(word);
    text = std::to_string(word);
  }

 private:
  ElementIndex index_;
  std::vector<std::uint16_t> newNumbers_;
};

// Gives each record its new number; true when any number changed.
template <typename Record>
bool ApplyNumbers(std::vector<Record>& records, const NumberMap& map) {
  bool changed = false;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::uint16_t number = map.NewNumberAt(i);
    if (records[i].Number != number) changed = true;
    records[i].Number = number;
  }
  return changed;
}

template <typename DetailingList>
void RenameSupportJoints(DetailingList& list, const NumberMap& map) {
  for (TDetailingMember& member : list) {
    const int supports = std::min<int>(member.SupportCount, MaxDetailingSupports);
    for (int s = 0; s < supports; ++s) map.Rename(member.Supports[static_cast<std::size_t>(s)].Node);
  }
}

template <typename DetailingList>
void RenameSpanMembers(DetailingList& list, const NumberMap& map) {
  for (TDetailingMember& member : list) {
    const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
    for (int s = 0; s < spans; ++s) {
      TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
      const int count = std::min<int>(span.MemberCount, MaxSpanMembers);
      for (int m = 0; m < count; ++m) map.Rename(span.SpanMembers[static_cast<std::size_t>(m)]);
    }
  }
}

// Numbers handed out run to the element count; the next new element must still take a number above
// all of them.
void KeepLastNumberAbove(int& lastNumber, std::size_t count) {
  lastNumber = std::max(lastNumber, static_cast<int>(count));
}

}  // namespace

std::vector<int> OrderByPosition(const std::vector<TPoint3>& points) {
  std::vector<double> xs(points.size()), ys(points.size()), zs(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    xs[i] = points[i].X;
    ys[i] = points[i].Y;
    zs[i] = points[i].Z;
  }
  const std::vector<int> xl = SnapToLevels(xs), yl = SnapToLevels(ys), zl = SnapToLevels(zs);
  std::vector<int> order(points.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const auto ua = static_cast<std::size_t>(a);
    const auto ub = static_cast<std::size_t>(b);
    const std::array<int, 4> ka{zl[ua], yl[ua], xl[ua], a};
    const std::array<int, 4> kb{zl[ub], yl[ub], xl[ub], b};
    return ka < kb;
  });
  return order;
}

bool RenumberNodes(Model& model) {
  std::vector<TPoint3> points;
  points.reserve(model.Nodes.size());
  for (const TGraphNode& node : model.Nodes) points.push_back({node.X, node.Y, node.Z});
  const NumberMap map(model.Nodes, OrderByPosition(points));

  for (TGraphLine& member : model.Members) {
    map.Rename(member.NodeI);
    map.Rename(member.NodeJ);
  }
  for (TGraphShell& shell : model.Shells)
    for (std::uint16_t& corner : shell.Corners) map.Rename(corner);
  RenameSupportJoints(model.DetailingMembers, map);
  RenameSupportJoints(model.EditedDetailingMembers, map);
  for (TDimension& dimension : model.Dimensions) {
    map.Rename(dimension.NodeA);
    map.Rename(dimension.NodeB);
  }
  if (model.SelectionKind == 1)
    for (std::uint16_t& number : model.SelectionList) map.Rename(number);

  const bool renumbered = ApplyNumbers(model.Nodes, map);
  KeepLastNumberAbove(model.LastNodeNo, model.Nodes.size());
  return renumbered;
}

bool RenumberMembers(Model& model) {
  const ElementIndex nodes = ElementIndex::Build(model.Nodes);
  std::vector<TPoint3> midpoints;
  std::vector<int> placed;     // array positions of the members with both end joints
  std::vector<int> unplaced;   // members naming a missing joint: they have no midpoint
  midpoints.reserve(model.Members.size());
  placed.reserve(model.Members.size());
  for (std::size_t i = 0; i < model.Members.size(); ++i) {
    const TGraphLine& member = model.Members[i];
    const int a = nodes.Find(member.NodeI);
    const int b = nodes.Find(member.NodeJ);
    if (a < 0 || b < 0) {
      unplaced.push_back(static_cast<int>(i));
      continue;
    }
    const TGraphNode& ni = model.Nodes[static_cast<std::size_t>(a)];
    const TGraphNode& nj = model.Nodes[static_cast<std::size_t>(b)];
    midpoints.push_back({(ni.X + nj.X) / 2.0, (ni.Y + nj.Y) / 2.0, (ni.Z + nj.Z) / 2.0});
    placed.push_back(static_cast<int>(i));
  }
  std::vector<int> order;
  order.reserve(model.Members.size());
  for (int k : OrderByPosition(midpoints)) order.push_back(placed[static_cast<std::size_t>(k)]);
  order.insert(order.end(), unplaced.begin(), unplaced.end());
  const NumberMap map(model.Members, order);

  for (TTrucKT& axis : model.ArchAxes) map.RenameText(axis.MemberText);
  RenameSpanMembers(model.DetailingMembers, map);
  RenameSpanMembers(model.EditedDetailingMembers, map);
  if (model.SelectionKind == 2)
    for (std::uint16_t& number : model.SelectionList) map.Rename(number);

  const bool renumbered = ApplyNumbers(model.Members, map);
  KeepLastNumberAbove(model.LastMemberNo, model.Members.size());
  // The floor loads are the members' own and kept their members: the file must follow them.
  if (renumbered && std::any_of(model.Members.begin(), model.Members.end(),
                                [](const TGraphLine& member) { return FloorLoadCount(member) > 0; }))
    FloorLoadsCarried(model);
  return renumbered;
}

}  // namespace quorvat
