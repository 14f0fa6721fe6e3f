// The spans of the detailing members carried over the geometry commands, and whether they are whole.
#include "core/DetailingSpanMembers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/SectionAlong.h"
#include "core/StructuralLine.h"
#include "core/Tcvn3.h"

namespace quorvat {
namespace {

constexpr int BeamKind = 1;

double DistanceSquared(const Model& model, int a, int b) {
  const int ia = FindNodeIndex(model, a), ib = FindNodeIndex(model, b);
  if (ia < 0 || ib < 0) return 0.0;
  const TGraphNode& p = model.Nodes[static_cast<std::size_t>(ia)];
  const TGraphNode& q = model.Nodes[static_cast<std::size_t>(ib)];
  return (p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y) + (p.Z - q.Z) * (p.Z - q.Z);
}

// The members span `span` lists, as many as it may hold.
std::vector<std::uint16_t> ListedMembers(const TDetailingSpan& span) {
  const int count = std::min<int>(span.MemberCount, MaxSpanMembers);
  return {span.SpanMembers.begin(), span.SpanMembers.begin() + count};
}

void SetListedMembers(TDetailingSpan& span, const std::vector<std::uint16_t>& members) {
  std::fill(span.SpanMembers.begin(), span.SpanMembers.end(), std::uint16_t{0});
  std::copy(members.begin(), members.end(), span.SpanMembers.begin());
  span.MemberCount = static_cast<std::uint8_t>(members.size());
}

template <typename DetailingList>
void CarryCut(DetailingList& list, const Model& model, int number, int nodeI, int nodeJ, const std::vector<int>& pieces) {
  for (TDetailingMember& member : list) {
    const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
    for (int s = 0; s < spans; ++s) {
      TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
      const std::vector<std::uint16_t> listed = ListedMembers(span);
      const auto at = std::find(listed.begin(), listed.end(), static_cast<std::uint16_t>(number));
      if (at == listed.end() || listed.size() - 1 + pieces.size() > static_cast<std::size_t>(MaxSpanMembers)) continue;
      // The pieces run along the span from its first support: from end J where that end is the
      // nearer one.
      std::vector<std::uint16_t> along(pieces.begin(), pieces.end());
      const int first = s < member.SupportCount ? member.Supports[static_cast<std::size_t>(s)].Node : 0;
      if (first != 0 && DistanceSquared(model, first, nodeJ) < DistanceSquared(model, first, nodeI))
        std::reverse(along.begin(), along.end());
      std::vector<std::uint16_t> members(listed.begin(), at);
      members.insert(members.end(), along.begin(), along.end());
      members.insert(members.end(), at + 1, listed.end());
      SetListedMembers(span, members);
    }
  }
}

template <typename DetailingList>
void CarryJoin(DetailingList& list, const std::vector<int>& pieces, int joined) {
  const auto isPiece = [&pieces](std::uint16_t m) {
    return std::find(pieces.begin(), pieces.end(), m) != pieces.end();
  };
  for (TDetailingMember& member : list) {
    const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
    for (int s = 0; s < spans; ++s) {
      TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s)];
      std::vector<std::uint16_t> listed = ListedMembers(span);
      const auto first = std::find_if(listed.begin(), listed.end(), isPiece);
      if (first == listed.end()) continue;
      // Every piece, each once, one after another: the joined member lies where they lay.
      const auto past = std::find_if_not(first, listed.end(), isPiece);
      const auto run = static_cast<std::size_t>(past - first);
      if (run != pieces.size() || std::find_if(past, listed.end(), isPiece) != listed.end()) continue;
      const auto at = listed.erase(first, past);
      listed.insert(at, static_cast<std::uint16_t>(joined));
      SetListedMembers(span, listed);
    }
  }
}

std::string NumberList(const std::vector<std::uint16_t>& numbers) {
  std::string text;
  for (const std::uint16_t n : numbers) text += (text.empty() ? "" : ", ") + std::to_string(n);
  return text;
}

// Removes span j (from 0) of the member with one of its supports: the one that began it, or for
// the first span the one that ended it, so that the spans left keep the supports they run between.
void RemoveSpan(TDetailingMember& member, int j) {
  const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
  std::move(member.Spans.begin() + j + 1, member.Spans.begin() + spans, member.Spans.begin() + j);
  member.Spans[static_cast<std::size_t>(spans - 1)] = TDetailingSpan{};
  member.SpanCount = static_cast<std::uint8_t>(spans - 1);
  const int supports = std::min<int>(member.SupportCount, MaxDetailingSupports);
  const int support = j == 0 ? 0 : j + 1;
  if (support >= supports) return;
  const auto first = member.Supports.begin();
  std::move(first + support + 1, first + supports, first + support);
  member.Supports[static_cast<std::size_t>(supports - 1)] = TDetailingSupport{};
  member.SupportCount = static_cast<std::uint8_t>(supports - 1);
}

template <typename DetailingList>
std::vector<std::string> RemoveDeleted(DetailingList& list, const std::vector<int>& deleted) {
  std::vector<std::string> lines;
  const auto isDeleted = [&deleted](std::uint16_t m) {
    return std::find(deleted.begin(), deleted.end(), m) != deleted.end();
  };
  for (int n = list.Count(); n >= 1; --n) {
    TDetailingMember& member = list[n];
    const std::string name = Tcvn3ToUtf8(member.Name.view());
    const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
    std::vector<std::string> memberLines;
    std::vector<int> emptied;
    for (int j = 0; j < spans; ++j) {
      TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j)];
      std::vector<std::uint16_t> listed = ListedMembers(span);
      std::vector<std::uint16_t> gone;
      std::copy_if(listed.begin(), listed.end(), std::back_inserter(gone), isDeleted);
      if (gone.empty()) continue;
      listed.erase(std::remove_if(listed.begin(), listed.end(), isDeleted), listed.end());
      SetListedMembers(span, listed);
      if (!listed.empty()) continue;
      emptied.push_back(j);
      const int text = member.Kind == BeamKind ? TextId::DetailingSpanRemoved : TextId::DetailingSegmentRemoved;
      memberLines.push_back(FormatText(text, {name, std::to_string(j + 1), NumberList(gone)}));
    }
    if (emptied.empty()) continue;
    // A span the assignment left without members (a gap between the members selected) holds
    // nothing of the member either.
    const bool anyLeft = std::any_of(member.Spans.begin(), member.Spans.begin() + spans,
                                     [](const TDetailingSpan& span) { return span.MemberCount > 0; });
    if (!anyLeft) {
      memberLines.push_back(FormatText(TextId::DetailingMemberRemoved, {name}));
      list.Erase(n);
    } else {
      for (auto j = emptied.rbegin(); j != emptied.rend(); ++j) RemoveSpan(member, *j);
    }
    // The members are walked from the last, so that erasing one keeps the others' places; the
    // lines are given in table order.
    lines.insert(lines.begin(), memberLines.begin(), memberLines.end());
  }
  return lines;
}

}  // namespace

void CarryCutIntoDetailingSpans(Model& model, int number, int nodeI, int nodeJ, const std::vector<int>& pieces) {
  if (pieces.size() < 2) return;
  CarryCut(model.DetailingMembers, model, number, nodeI, nodeJ, pieces);
  CarryCut(model.EditedDetailingMembers, model, number, nodeI, nodeJ, pieces);
}

void CarryJoinIntoDetailingSpans(Model& model, const std::vector<int>& pieces, int joined) {
  if (pieces.empty()) return;
  CarryJoin(model.DetailingMembers, pieces, joined);
  CarryJoin(model.EditedDetailingMembers, pieces, joined);
}

std::vector<std::string> RemoveDeletedFromDetailingSpans(Model& model, const std::vector<int>& deleted) {
  if (deleted.empty()) return {};
  RemoveDeleted(model.EditedDetailingMembers, deleted);
  return RemoveDeleted(model.DetailingMembers, deleted);
}

// The first member of span s that breaks it, where the span's members no longer make the whole span
// (a member deleted, divided, joined or moved since the assignment): each member listed must exist,
// and from the span's first support each must continue where the one before ends, the last ending
// at the span's far support. Arranging from part of a span would lay its bars from part of its
// results.
namespace {

// SpanBreakOf, each model member found by `listed` (its index into `Members`, -1 for none).
template <typename Listed>
SpanBreak SpanBreakBy(const TDetailingMember& member, int s, const Model& model, const Listed& listed) {
  const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(s - 1)];
  std::vector<const TGraphLine*> left;
  for (int k = 0; k < span.MemberCount && k < MaxSpanMembers; ++k) {
    const int number = span.SpanMembers[static_cast<std::size_t>(k)];
    const int index = listed(number);
    if (index < 0) return {SpanBreak::Kind::MissingMember, number};
    left.push_back(&model.Members[static_cast<std::size_t>(index)]);
  }
  const auto supportNode = [&](int k) {
    return k >= 1 && k <= member.SupportCount ? member.Supports[static_cast<std::size_t>(k - 1)].Node : 0;
  };
  int joint = supportNode(s);
  const int farJoint = supportNode(s + 1);
  // Without its first support (an older record) the chain starts at either end of a member.
  if (joint == 0) return {};
  while (!left.empty()) {
    const auto next = std::find_if(left.begin(), left.end(),
                                   [&](const TGraphLine* l) { return l->NodeI == joint || l->NodeJ == joint; });
    if (next == left.end()) return {SpanBreak::Kind::NotEndToEnd, left.front()->Number};
    joint = (*next)->NodeI == joint ? (*next)->NodeJ : (*next)->NodeI;
    if (left.size() == 1 && farJoint != 0 && joint != farJoint) return {SpanBreak::Kind::NotEndToEnd, (*next)->Number};
    left.erase(next);
  }
  return {};
}

}  // namespace

SpanBreak SpanBreakOf(const TDetailingMember& member, int s, const Model& model) {
  return SpanBreakBy(member, s, model, [&model](int number) { return FindMemberIndex(model, number); });
}

SpanBreak SpanBreakOf(const TDetailingMember& member, int s, const JointMembers& index) {
  return SpanBreakBy(member, s, index.model(), [&index](int number) { return index.MemberIndex(number); });
}

LaidSupports LayAlongSupports(const std::vector<TPoint3>& points, bool column, double embedDepth) {
  LaidSupports laid;
  if (points.empty()) return laid;
  const bool embedded = column && embedDepth > 0;
  const auto measured = [&](TPoint3 p) {
    if (embedded && p.Z < CoincidenceTolerance) p.Z = embedDepth;
    return p;
  };
  const auto distance = [](const TPoint3& a, const TPoint3& b) {
    return std::sqrt((b.X - a.X) * (b.X - a.X) + (b.Y - a.Y) * (b.Y - a.Y) + (b.Z - a.Z) * (b.Z - a.Z));
  };
  laid.start = measured(points.front());
  for (const TPoint3& p : points) laid.positions.push_back(distance(laid.start, measured(p)));
  for (std::size_t k = 1; k < points.size(); ++k) {
    const TPoint3& lower = points[k - 1];
    const TPoint3& upper = points[k];
    double length = distance(lower, upper);
    if (embedded) {
      const double foot = std::min(lower.Z, upper.Z);
      if (foot <= -CoincidenceTolerance) length -= -foot + embedDepth;
      else if (foot < CoincidenceTolerance) length -= embedDepth;
    }
    laid.lengths.push_back(length);
    laid.levels.push_back(lower.Z - embedDepth);
  }
  return laid;
}

std::vector<GeometryMove> GeometrySinceAssignment(const JointMembers& index, const TDetailingMember& member,
                                                  double tolerance) {
  const Model& model = index.model();
  const int supports = std::min<int>(member.SupportCount, MaxDetailingSupports);
  const int spans = std::min<int>({member.SpanCount, MaxDetailingSpans, supports - 1});
  std::vector<GeometryMove> moves;
  if (spans < 1) return moves;
  std::vector<TPoint3> points;
  for (int k = 0; k < supports; ++k) {
    const TGraphNode* node = index.Joint(member.Supports[static_cast<std::size_t>(k)].Node);
    if (node == nullptr) return moves;
    points.push_back({node->X, node->Y, node->Z});
  }
  const LaidSupports laid = LayAlongSupports(points, member.Kind != BeamKind, model.EmbedDepth);
  const auto away = [](const TPoint3& p, const std::array<double, 3>& kept) {
    return std::sqrt((p.X - kept[0]) * (p.X - kept[0]) + (p.Y - kept[1]) * (p.Y - kept[1]) +
                     (p.Z - kept[2]) * (p.Z - kept[2]));
  };
  // What the record keeps to compare with: the spans' lengths and levels where it holds lengths
  // (the assignment measures every span; a record made otherwise may hold none), its ends where
  // they stand as far apart as its first and last supports.
  const bool measured = std::any_of(member.Spans.begin(), member.Spans.begin() + spans,
                                    [](const TDetailingSpan& span) { return span.Length > 0.0; });
  const std::array<double, 3>& start = member.StartPoint;
  const double along = member.Supports[static_cast<std::size_t>(supports - 1)].Position - member.Supports[0].Position;
  const bool endsKept = measured && along > tolerance &&
                        std::fabs(away({start[0], start[1], start[2]}, member.EndPoint) - along) <= tolerance;
  // A member assigned straight (its supports as far apart as its spans are long) is held to its
  // whole line; one assigned with a bend at a support (a gable's rafters at the ridge) to each
  // span's own line.
  double spanSum = 0.0;
  for (int j = 1; j <= spans; ++j) spanSum += member.Spans[static_cast<std::size_t>(j - 1)].Length;
  const bool wholeLine = !measured || std::fabs(along - spanSum) <= tolerance * spans;
  for (const int k : {1, supports}) {
    if (!endsKept) break;
    const double distance = away(k == 1 ? laid.start : points.back(), k == 1 ? member.StartPoint : member.EndPoint);
    if (distance > tolerance) {
      moves.push_back({GeometryMove::Kind::End, k, member.Supports[static_cast<std::size_t>(k - 1)].Node, distance, 0.0});
    }
  }
  for (int j = 1; j <= spans; ++j) {
    const TDetailingSpan& span = member.Spans[static_cast<std::size_t>(j - 1)];
    const double length = laid.lengths[static_cast<std::size_t>(j - 1)];
    const double level = laid.levels[static_cast<std::size_t>(j - 1)];
    if (measured && std::fabs(length - span.Length) > tolerance) {
      moves.push_back({GeometryMove::Kind::Length, j, 0, length, span.Length});
    }
    if (measured && std::fabs(level - span.Elevation) > tolerance) {
      moves.push_back({GeometryMove::Kind::Level, j, 0, level, span.Elevation});
    }
    // The joints of its members against the member's line (or the span's own), the farthest off it.
    GeometryMove off{GeometryMove::Kind::OffLine, j, 0, tolerance, 0.0};
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      const int listed = index.MemberIndex(span.SpanMembers[static_cast<std::size_t>(m)]);
      if (listed < 0) continue;
      const TGraphLine& line = model.Members[static_cast<std::size_t>(listed)];
      for (const int node : {line.NodeI, line.NodeJ}) {
        const TGraphNode* joint = index.Joint(node);
        if (joint == nullptr) continue;
        const double distance = wholeLine ? DistanceFromLine({joint->X, joint->Y, joint->Z}, points.front(), points.back())
                                          : DistanceFromLine({joint->X, joint->Y, joint->Z},
                                                             points[static_cast<std::size_t>(j - 1)],
                                                             points[static_cast<std::size_t>(j)]);
        if (distance > off.now) {
          off.joint = node;
          off.now = distance;
        }
      }
    }
    if (off.joint != 0) moves.push_back(off);
  }
  return moves;
}

std::vector<std::string> DetailingMembersNotWhole(const Model& model) {
  std::vector<std::string> lines;
  for (const TDetailingMember& member : model.DetailingMembers) {
    const int spans = std::min<int>(member.SpanCount, MaxDetailingSpans);
    for (int s = 1; s <= spans; ++s) {
      const SpanBreak gap = SpanBreakOf(member, s, model);
      if (gap.kind == SpanBreak::Kind::None) continue;
      const bool beam = member.Kind == BeamKind;
      const int text = gap.kind == SpanBreak::Kind::MissingMember
                           ? (beam ? TextId::NotWholeSpanMissing : TextId::NotWholeSegmentMissing)
                           : (beam ? TextId::NotWholeSpanGap : TextId::NotWholeSegmentGap);
      lines.push_back(
          FormatText(text, {Tcvn3ToUtf8(member.Name.view()), std::to_string(s), std::to_string(gap.member)}));
      break;
    }
  }
  return lines;
}

std::string NotWholeMessage(const std::vector<std::string>& lines, const std::vector<std::string>& before) {
  std::string message;
  for (const std::string& line : lines) {
    if (std::find(before.begin(), before.end(), line) != before.end()) continue;
    if (message.empty()) message = GetText(TextId::NotWholeHeading);
    message += "\n" + line;
  }
  return message;
}

}  // namespace quorvat
