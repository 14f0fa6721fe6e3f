// The spans of the detailing members carried over a member cut into pieces.
#include "core/DetailingSpanMembers.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace quorvat {
namespace {

double DistanceSquared(const Model& model, int a, int b) {
  const int ia = FindNodeIndex(model, a), ib = FindNodeIndex(model, b);
  if (ia < 0 || ib < 0) return 0.0;
  const TGraphNode& p = model.Nodes[static_cast<std::size_t>(ia)];
  const TGraphNode& q = model.Nodes[static_cast<std::size_t>(ib)];
  return (p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y) + (p.Z - q.Z) * (p.Z - q.Z);
}

template <typename DetailingList>
void CarryCut(DetailingList& list, const Model& model, int number, int nodeI, int nodeJ, const std::vector<int>& pieces) {
  for (TDetailingMember& member : list) {
    const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
    for (int s = 0; s < spans; ++s) {
      TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
      const int count = std::min<int>(span.MemberCount, MaxSpanMembers);
      const auto begin = span.SpanMembers.begin(), end = begin + count;
      const auto at = std::find(begin, end, static_cast<std::uint16_t>(number));
      if (at == end || count - 1 + static_cast<int>(pieces.size()) > MaxSpanMembers) continue;
      // The pieces run along the span from its first support: from end J where that end is the
      // nearer one.
      std::vector<std::uint16_t> along(pieces.begin(), pieces.end());
      const int first = s < member.SupportCount ? member.Supports[static_cast<std::size_t>(s)].Node : 0;
      if (first != 0 && DistanceSquared(model, first, nodeJ) < DistanceSquared(model, first, nodeI))
        std::reverse(along.begin(), along.end());
      std::vector<std::uint16_t> members(begin, at);
      members.insert(members.end(), along.begin(), along.end());
      members.insert(members.end(), at + 1, end);
      std::copy(members.begin(), members.end(), span.SpanMembers.begin());
      span.MemberCount = static_cast<std::uint8_t>(members.size());
    }
  }
}

}  // namespace

void CarryCutIntoDetailingSpans(Model& model, int number, int nodeI, int nodeJ, const std::vector<int>& pieces) {
  if (pieces.size() < 2) return;
  CarryCut(model.DetailingMembers, model, number, nodeI, nodeJ, pieces);
  CarryCut(model.EditedDetailingMembers, model, number, nodeI, nodeJ, pieces);
}

}  // namespace quorvat
