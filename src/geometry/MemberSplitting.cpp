// Cutting one member into segments, with its attributes and loads shared out.
#include "geometry/MemberSplitting.h"

#include <algorithm>
#include <cassert>

#include "core/DetailingSpanMembers.h"
#include "core/MemberFields.h"

namespace quorvat {

namespace {

bool IsPointLoad(int type) { return type >= MemberLoadType::PointForceLocal1 && type <= MemberLoadType::PointMomentX + 2; }
bool IsUniformLoad(int type) { return type == MemberLoadType::UniformLocal || type == MemberLoadType::UniformGlobal; }
bool IsTrapezoidalLoad(int type) {
  return type >= MemberLoadType::TrapezoidalLocal1 && type <= MemberLoadType::TrapezoidalX + 2;
}

// A truss, tension-only or compression-only member holds its kind as a one-character end-I code.
bool IsKindMark(const ShortText<6>& code) { return code.str().size() == 1; }

struct Segments {
  const std::vector<double>& bounds;
  int Count() const { return static_cast<int>(bounds.size()) - 1; }
  double From(int s) const { return bounds[static_cast<std::size_t>(s)]; }
  double To(int s) const { return bounds[static_cast<std::size_t>(s) + 1]; }
  double Local(int s, double position) const { return (position - From(s)) / (To(s) - From(s)); }
  // The segment holding a point: the first whose end it does not pass; points before the member
  // go to the first segment, points beyond it to the last.
  int Holding(double position) const {
    for (int s = 0; s < Count() - 1; ++s)
      if (position <= To(s)) return s;
    return Count() - 1;
  }
};

void SplitPointLoad(const TMemberLoad& load, const Segments& segments, std::vector<TMemberLoad>& pieces,
                    std::vector<bool>& used) {
  for (int k = 0; k < 4; ++k) {
    const double position = load.Values[static_cast<std::size_t>(2 * k)];
    const double value = load.Values[static_cast<std::size_t>(2 * k + 1)];
    // A pair without a value is an unused slot.
    if (value == 0.0) continue;
    const int s = segments.Holding(position);
    TMemberLoad& piece = pieces[static_cast<std::size_t>(s)];
    // The pairs keep their slots, so a segment never holds more than the load had.
    piece.Values[static_cast<std::size_t>(2 * k)] = segments.Local(s, position);
    piece.Values[static_cast<std::size_t>(2 * k + 1)] = value;
    used[static_cast<std::size_t>(s)] = true;
  }
}

void SplitUniformLoad(const TMemberLoad& load, const Segments& segments, std::vector<TMemberLoad>& pieces,
                      std::vector<bool>& used) {
  const double from = std::min(load.Values[0], load.Values[2]);
  const double to = std::max(load.Values[0], load.Values[2]);
  for (int s = 0; s < segments.Count(); ++s) {
    const double a = std::max(from, segments.From(s));
    const double b = std::min(to, segments.To(s));
    if (!(b > a)) continue;
    TMemberLoad& piece = pieces[static_cast<std::size_t>(s)];
    piece.Values = load.Values;
    piece.Values[0] = segments.Local(s, a);
    piece.Values[2] = segments.Local(s, b);
    used[static_cast<std::size_t>(s)] = true;
  }
}

// A trapezoidal load is the sum of its stretches from point k to point k + 1 that run forward
// (the solver and the view read it so); each segment gets the parts of the stretches over it,
// joined again into one row of points.
void SplitTrapezoidalLoad(const TMemberLoad& load, const Segments& segments, std::vector<std::vector<TMemberLoad>>& out) {
  struct Stretch {
    double p0, q0, p1, q1;
  };
  std::vector<Stretch> stretches;
  for (std::size_t i = 0; i < 3; ++i) {
    const Stretch st{load.Values[2 * i], load.Values[2 * i + 1], load.Values[2 * i + 2], load.Values[2 * i + 3]};
    if (st.p1 > st.p0 && !(st.q0 == 0.0 && st.q1 == 0.0)) stretches.push_back(st);
  }
  for (int s = 0; s < segments.Count(); ++s) {
    std::vector<TMemberLoad> rows;
    int points = 0;
    double lastPosition = 0.0, lastValue = 0.0;
    for (const Stretch& st : stretches) {
      const double a = std::max(st.p0, segments.From(s));
      const double b = std::min(st.p1, segments.To(s));
      if (!(b > a)) continue;
      const auto valueAt = [&st](double p) {
        // The stretch's own ends exactly, so that pieces of one row join again.
        if (p == st.p0) return st.q0;
        if (p == st.p1) return st.q1;
        return st.q0 + (st.q1 - st.q0) * (p - st.p0) / (st.p1 - st.p0);
      };
      const double la = segments.Local(s, a), lb = segments.Local(s, b);
      const double qa = valueAt(a), qb = valueAt(b);
      const bool continues = !rows.empty() && points < 4 && la == lastPosition && qa == lastValue;
      if (!continues) {
        rows.push_back(TMemberLoad{load.Type, {}});
        rows.back().Values[0] = la;
        rows.back().Values[1] = qa;
        points = 1;
      }
      rows.back().Values[static_cast<std::size_t>(2 * points)] = lb;
      rows.back().Values[static_cast<std::size_t>(2 * points + 1)] = qb;
      ++points;
      lastPosition = lb;
      lastValue = qb;
    }
    for (const TMemberLoad& row : rows) out[static_cast<std::size_t>(s)].push_back(row);
  }
}

}  // namespace

std::vector<PerLoadCase<TMemberLoadBlock>> SplitMemberLoads(const PerLoadCase<TMemberLoadBlock>& loads,
                                                            const std::vector<double>& bounds) {
  assert(bounds.size() >= 2);
  const Segments segments{bounds};
  std::vector<PerLoadCase<TMemberLoadBlock>> result(static_cast<std::size_t>(segments.Count()));
  for (const auto& [loadCase, block] : loads.Entries()) {
    std::vector<std::vector<TMemberLoad>> pieces(result.size());
    for (const TMemberLoad& load : block.Loads) {
      if (IsPointLoad(load.Type) || IsUniformLoad(load.Type)) {
        std::vector<TMemberLoad> parts(result.size(), TMemberLoad{load.Type, {}});
        std::vector<bool> used(result.size(), false);
        if (IsPointLoad(load.Type)) SplitPointLoad(load, segments, parts, used);
        else SplitUniformLoad(load, segments, parts, used);
        for (std::size_t s = 0; s < parts.size(); ++s)
          if (used[s]) pieces[s].push_back(parts[s]);
      } else if (IsTrapezoidalLoad(load.Type)) {
        SplitTrapezoidalLoad(load, segments, pieces);
      } else {
        for (auto& piece : pieces) piece.push_back(load);
      }
    }
    for (std::size_t s = 0; s < pieces.size(); ++s) {
      if (pieces[s].empty()) continue;
      TMemberLoadBlock& target = result[s].Edit(loadCase);
      // A segment holds no more pieces than the member had loads, except where a trapezoid with
      // stretches running back and forth falls apart; a full block keeps its first 20.
      for (const TMemberLoad& piece : pieces[s]) target.Add(piece);
    }
  }
  return result;
}

int SplitMember(Model& model, int memberIndex, const std::vector<CutPoint>& cuts) {
  assert(memberIndex >= 0 && memberIndex < static_cast<int>(model.Members.size()));
  if (cuts.empty()) return 1;
  if (model.LastMemberNo + static_cast<int>(cuts.size()) > MaxElementNumber) return 0;

  std::vector<double> bounds{0.0};
  for (const CutPoint& cut : cuts) {
    assert(cut.fraction > bounds.back() && cut.fraction < 1.0);
    bounds.push_back(cut.fraction);
  }
  bounds.push_back(1.0);

  const TGraphLine original = model.Members[static_cast<std::size_t>(memberIndex)];
  std::vector<PerLoadCase<TMemberLoadBlock>> userLoads = SplitMemberLoads(original.UserLoads, bounds);
  std::vector<PerLoadCase<TMemberLoadBlock>> slabLoads = SplitMemberLoads(original.SlabLoads, bounds);
  const bool kind = IsKindMark(original.EndCodeI);

  const int segmentCount = static_cast<int>(cuts.size()) + 1;
  std::vector<int> pieces;
  for (int s = 0; s < segmentCount; ++s) {
    const int fromJoint = s == 0 ? original.NodeI : cuts[static_cast<std::size_t>(s - 1)].joint;
    const int toJoint = s + 1 == segmentCount ? original.NodeJ : cuts[static_cast<std::size_t>(s)].joint;
    int index = memberIndex;
    if (s > 0) {
      index = AddMember(model, fromJoint, toJoint);
      assert(index >= 0);
    }
    TGraphLine& segment = model.Members[static_cast<std::size_t>(index)];
    segment.NodeJ = static_cast<std::uint16_t>(toJoint);
    // Each segment is the member; its inner ends are plain fixed ends, its outer ends the
    // member's, and the member's kind mark stays on every segment's end I.
    CopyMemberFields(original, segment);
    const bool first = s == 0;
    const bool last = s + 1 == segmentCount;
    if (!first) {
      MemberEndFields inner;
      if (kind) inner.Code = original.EndCodeI;
      SetEndFields(segment, false, inner);
    }
    if (!last) SetEndFields(segment, true, MemberEndFields{});
    segment.UserLoads = std::move(userLoads[static_cast<std::size_t>(s)]);
    segment.SlabLoads = std::move(slabLoads[static_cast<std::size_t>(s)]);
    pieces.push_back(segment.Number);
  }
  // A detailing member's span that held the member holds its pieces, so that it keeps its length
  // and every station of its results.
  CarryCutIntoDetailingSpans(model, original.Number, original.NodeI, original.NodeJ, pieces);
  return segmentCount;
}

}  // namespace quorvat
