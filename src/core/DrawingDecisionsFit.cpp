// Whether the drawing decisions kept with a detailing member fit that member.
#include "core/DrawingDecisionsFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace quorvat {

namespace {

constexpr int BeamRecordKind = 1;
// The bars on one face a link line may name: the drawing generator's bound.
constexpr int MostLinkedBars = 255;
// The most a bar's diameter may be (mm), in a note of an end that cannot be anchored.
constexpr double MostDiameter = 1000.0;
// A column segment stands at most this far off square to the drawing's plane (degrees).
constexpr double MostSkew = 45.0;

class Check {
 public:
  Check(const TDetailingMember& member, const TDrawingDecisions& decided, double unitsPerMetre)
      : m_(member), d_(decided), u_(unitsPerMetre > 0 ? unitsPerMetre : 1.0),
        own_(decided.MemberDigest == DetailingMemberDigest(member)) {}

  std::optional<DecisionMisfit> Misfit() {
    if (m_.Kind == BeamRecordKind) {
      Beam();
    } else {
      Column();
    }
    return misfit_;
  }

 private:
  static constexpr double Largest = std::numeric_limits<double>::max();

  // Field `field` of line `index` of `key` within [least, most]; a value that is not finite never is.
  bool Within(const char* key, std::size_t index, int field, double value, double least, double most) {
    if (misfit_) return false;
    if (std::isfinite(value) && value >= least && value <= most) return true;
    DecisionMisfit m;
    m.key = key;
    m.index = index;
    m.field = field;
    m.value = value;
    m.least = least;
    m.most = most;
    misfit_ = m;
    return false;
  }

  void Say(DecisionMisfit::Kind kind, const char* key) {
    if (misfit_) return;
    DecisionMisfit m;
    m.kind = kind;
    m.key = key;
    misfit_ = m;
  }

  // Exactly `needed` lines of `key`; where they are not, the member's first line is named.
  void Needs(const char* key, std::size_t given, int needed) {
    if (misfit_ || given == static_cast<std::size_t>(needed)) return;
    DecisionMisfit m;
    m.kind = DecisionMisfit::Kind::LinesMissing;
    m.key = key;
    m.needed = needed;
    m.given = static_cast<int>(std::min<std::size_t>(given, 1000000));
    misfit_ = m;
  }

  int Spans() const { return own_ ? std::clamp<int>(m_.SpanCount, 0, MaxDetailingSpans) : MaxDetailingSpans; }
  int Supports() const { return own_ ? std::clamp<int>(m_.SupportCount, 0, MaxDetailingSupports) : MaxDetailingSupports; }
  int Marks() const { return own_ ? std::clamp<int>(m_.MarkCount, 0, MaxBarMarks) : MaxBarMarks; }
  const TDetailingSpan& Span(int j) const { return m_.Spans[static_cast<std::size_t>(j - 1)]; }
  double Tolerance() const { return 1e-9 * u_; }

  // The column's own largest extent: its length from first to last support, and its sections'
  // sizes (a segment is drawn at its section's sizes, whatever the column's height).
  double OwnExtent() const {
    if (!own_) return Largest;
    const int last = Supports();
    double extent = 0.0;
    if (last >= 1) extent = std::fabs(m_.Supports[static_cast<std::size_t>(last - 1)].Position - m_.Supports[0].Position);
    for (int j = 1; j <= Spans(); ++j) extent = std::max({extent, std::fabs(Span(j).SectionB), std::fabs(Span(j).SectionH)});
    return std::isfinite(extent) ? extent * (1 + 1e-9) + Tolerance() : Largest;
  }

  void Beam() {
    const ColumnStance& st = d_.Stance;
    const bool along = st.along.x != 1.0 || st.along.y != 0.0 || st.along.z != 0.0;
    for (const auto& [key, any] : {std::pair{DirectionKey, along}, std::pair{SegmentKey, !st.depth.empty()},
                                   std::pair{JointKey, !st.joints.empty()}, std::pair{AxisLabelKey, !st.axisLabel.empty()},
                                   std::pair{TieLinksKey, !d_.TieLinks.empty()}}) {
      if (any) Say(DecisionMisfit::Kind::NotOfBeam, key);
    }
    // A bar's end lies in its span, to the grid of the bar ends (a tenth of a metre) past its end.
    const double grid = 0.05 * u_ + Tolerance();
    const auto length = [&](int j) { return own_ ? Span(j).Length + grid : Largest; };
    const auto depth = [&](int j) { return own_ ? std::max(Span(j).SectionH, 0.0) + Tolerance() : Largest; };
    std::vector<bool> drawn(static_cast<std::size_t>(Marks()) + 1, false);
    for (std::size_t k = 0; k < d_.BeamBars.size() && !misfit_; ++k) {
      const TDecidedBeamBar& b = d_.BeamBars[k];
      const char* key = BeamBarKey;
      if (!Within(key, k, 3, b.Mark, 1, Marks()) || !Within(key, k, 4, b.StartSpan, 1, Spans()) ||
          !Within(key, k, 5, b.StartPos, -grid, length(b.StartSpan)) ||
          !Within(key, k, 6, b.EndSpan, b.StartSpan, Spans()) ||
          !Within(key, k, 7, b.EndPos, b.EndSpan == b.StartSpan ? b.StartPos : -grid, length(b.EndSpan)) ||
          !Within(key, k, 8, b.StartUp, 0.0, depth(b.StartSpan)) || !Within(key, k, 9, b.EndUp, 0.0, depth(b.EndSpan)) ||
          !Within(key, k, 10, b.LevelSpan, b.LevelSpan == 0 ? 0 : b.StartSpan, b.EndSpan)) {
        break;
      }
      drawn[static_cast<std::size_t>(b.Mark)] = true;
    }
    for (int mark = 1; mark <= Marks() && own_ && !misfit_; ++mark) {
      if (drawn[static_cast<std::size_t>(mark)]) continue;
      DecisionMisfit m;
      m.kind = DecisionMisfit::Kind::MarkWithoutBars;
      m.mark = mark;
      misfit_ = m;
    }
    for (std::size_t k = 0; k < d_.ShortAnchorages.size() && !misfit_; ++k) {
      const TDecidedShortAnchorage& a = d_.ShortAnchorages[k];
      const char* key = ShortAnchorageKey;
      Within(key, k, 3, a.Support, 1, Supports());
      Within(key, k, 4, a.Diameter, 0.0, MostDiameter);
      Within(key, k, 5, a.Available, 0.0, Largest);
      Within(key, k, 6, a.Needed, 0.0, Largest);
      Within(key, k, 7, a.WouldAnchor, 0.0, a.Diameter);
    }
  }

  void Column() {
    if (!d_.BeamBars.empty()) Say(DecisionMisfit::Kind::NotOfColumn, BeamBarKey);
    if (!d_.ShortAnchorages.empty()) Say(DecisionMisfit::Kind::NotOfColumn, ShortAnchorageKey);
    const ColumnStance& st = d_.Stance;
    // The drawing's direction: a unit vector in plan, along +X (+Y where it runs across X).
    const double y = st.along.y;
    if (Within(DirectionKey, 0, 4, y, -1.0, 1.0)) {
      const double x = std::sqrt(std::max(0.0, 1.0 - y * y));
      if (Within(DirectionKey, 0, 3, st.along.x, x - 1e-6, x + 1e-6)) Within(DirectionKey, 0, 5, st.along.z, -1e-9, 1e-9);
    }
    if (own_) {
      Needs(SegmentKey, st.depth.size(), Spans());
      Needs(JointKey, st.joints.size(), Supports());
    } else {
      if (st.depth.size() > static_cast<std::size_t>(MaxDetailingSpans)) Needs(SegmentKey, st.depth.size(), MaxDetailingSpans);
      if (st.joints.size() > static_cast<std::size_t>(MaxDetailingSupports)) {
        Needs(JointKey, st.joints.size(), MaxDetailingSupports);
      }
    }
    const double extent = OwnExtent();
    for (std::size_t j = 0; j < st.depth.size() && !misfit_; ++j) {
      Within(SegmentKey, j, 3, st.depth[j], 0.0, extent);
      Within(SegmentKey, j, 4, j < st.width.size() ? st.width[j] : 0.0, 0.0, extent);
      Within(SegmentKey, j, 6, j < st.skew.size() ? st.skew[j] : 0.0, 0.0, MostSkew + 1e-6);
    }
    // The beams meeting the column: no larger than ten times its own extent, each side's cover
    // within that side's depth.
    const double beams = own_ && extent < Largest / 10 ? 10 * extent : Largest;
    for (std::size_t k = 0; k < st.joints.size() && !misfit_; ++k) {
      const ColumnJointBeams& b = st.joints[k];
      const char* key = JointKey;
      int field = 3;
      for (const double size : {b.leftDepth, b.leftWidth, b.rightDepth, b.rightWidth, b.acrossDepth, b.acrossWidth}) {
        Within(key, k, field++, size, 0.0, beams);
      }
      Within(key, k, 9, b.leftCover, 0.0, b.leftDepth + Tolerance());
      Within(key, k, 10, b.rightCover, 0.0, b.rightDepth + Tolerance());
      Within(key, k, 11, b.acrossCover, 0.0, b.acrossDepth + Tolerance());
    }
    // The links, as the generator reads them: a segment of the column, a pair of faces, at least
    // three bars on each, those held between the corners in order.
    for (std::size_t k = 0; k < d_.TieLinks.size() && !misfit_; ++k) {
      const TDecidedTieLinks& t = d_.TieLinks[k];
      const char* key = TieLinksKey;
      if (!Within(key, k, 3, t.Segment, 1, Spans()) || !Within(key, k, 4, t.Faces, 1, 2) ||
          !Within(key, k, 5, t.Bars, 3, MostLinkedBars)) {
        break;
      }
      int before = 1;
      for (std::size_t h = 0; h < t.Held.size(); ++h) {
        if (!Within(key, k, 6 + static_cast<int>(h), t.Held[h], before + 1, t.Bars - 1)) break;
        before = t.Held[h];
      }
    }
  }

  const TDetailingMember& m_;
  const TDrawingDecisions& d_;
  double u_;
  bool own_;
  std::optional<DecisionMisfit> misfit_;
};

}  // namespace

std::optional<DecisionMisfit> DecisionMisfitOf(const TDetailingMember& member, const TDrawingDecisions& decided,
                                               double unitsPerMetre) {
  return Check(member, decided, unitsPerMetre).Misfit();
}

}  // namespace quorvat
