// Whether the drawing decisions kept with a detailing member fit that member.
#include "core/DrawingDecisionsFit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/DrawingJobCapacities.h"
#include "core/LongestRun.h"

namespace quorvat {

namespace {

constexpr int BeamRecordKind = 1;
// The bars on one face a link line may name: the drawing generator's bound.
constexpr int MostLinkedBars = 255;
// The most a bar's diameter may be (mm), in a note of an end that cannot be anchored.
constexpr double MostDiameter = 1000.0;
constexpr double MostStirrupLegs = 255.0;
// A column segment stands at most this far off square to the drawing's plane (degrees).
constexpr double MostSkew = 45.0;
// The least leg a bar's end is bent into, in bars.
constexpr double LeastLegBars = 10.0;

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
    Inputs();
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

  // `given` lines of `key`, one for each of the member's `each` spans or supports; for a record
  // without its member, where `each` is the most a member may have, no more than that.
  void OneEach(const char* key, std::size_t given, int each) {
    if (own_ || given > static_cast<std::size_t>(each)) Needs(key, given, each);
  }

  int Spans() const { return own_ ? std::clamp<int>(m_.SpanCount, 0, MaxDetailingSpans) : MaxDetailingSpans; }
  int Supports() const { return own_ ? std::clamp<int>(m_.SupportCount, 0, MaxDetailingSupports) : MaxDetailingSupports; }
  int Marks() const { return own_ ? std::clamp<int>(m_.MarkCount, 0, MaxBarMarks) : MaxBarMarks; }
  const TDetailingSpan& Span(int j) const { return m_.Spans[static_cast<std::size_t>(j - 1)]; }
  double Tolerance() const { return 1e-9 * u_; }

  // Whether a mark of the member lays corner bars (a face row's corner pair, layer 1 or 3, or bars
  // round a circle) over the middle of segment `j`.
  bool CornersOver(int j) const {
    constexpr int CornerPair = 1, RoundACircle = 11;
    const double at = j - 0.5;
    for (int k = 0; k < Marks(); ++k) {
      const TBarRun& mark = m_.Marks[static_cast<std::size_t>(k)];
      const bool corners = (mark.Layer == 1 || mark.Layer == 3) && mark.Placement == CornerPair;
      if (!corners && !(mark.Layer == 1 && mark.Placement == RoundACircle)) continue;
      if (mark.StartSpan - 1 + mark.StartFraction < at && at < mark.EndSpan - 1 + mark.EndFraction) return true;
    }
    return false;
  }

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

  // The largest perimeter round the member's sections (model units).
  double Perimeter() const {
    double most = 0.0;
    for (int j = 1; j <= Spans(); ++j) {
      const double b = std::fabs(Span(j).SectionB), h = std::fabs(Span(j).SectionH);
      most = std::max({most, 2 * (b + h), std::numbers::pi * std::max(b, h)});
    }
    return std::isfinite(most) ? most : Largest;
  }

  // How the bars are drawn, where the drawing was decided in full: the stock length, and the covers
  // and least concrete the bars are placed by, within `depth` (model units).
  void Drawn(double depth) {
    if (!d_.Complete) return;
    Within(DrawnKey, 0, 3, d_.StockLength, 1e-9, LongestBuildingRun);
    Within(DrawnKey, 0, 6, d_.CoverTop, 0.0, depth);
    Within(DrawnKey, 0, 7, d_.CoverBottom, 0.0, depth);
    // The least concrete, where the line gives it.
    Within(DrawnKey, 0, 8, d_.LeastOverBar, 0.0, depth);
    Within(DrawnKey, 0, 9, d_.LeastToStirrupInside, 0.0, depth);
    // The stirrups' legs, three for each span where the lines give them, as many as are drawn.
    if (!d_.StirrupLegs.empty()) {
      OneEach(StirrupLegsKey, d_.StirrupLegs.size() / 3, Spans());
      for (std::size_t k = 0; k < d_.StirrupLegs.size() && !misfit_; ++k) {
        Within(StirrupLegsKey, k / 3, 3 + static_cast<int>(k % 3), d_.StirrupLegs[k], 2.0, MostDrawnStirrupLegs);
      }
    }
    // The column cages, one for each support where the line gives them, each within half its
    // support (or the member's depth, where the support was taken narrower).
    if (!d_.SupportTurns.empty()) OneEach(SupportTurnKey, d_.SupportTurns.size(), Supports());
    if (d_.SupportCages.empty()) return;
    OneEach(SupportCagesKey, d_.SupportCages.size(), Supports());
    for (std::size_t k = 0; k < d_.SupportCages.size() && !misfit_; ++k) {
      const double most = own_ ? std::max(std::fabs(m_.Supports[k].Width) / 2, depth) + Tolerance() : Largest;
      Within(SupportCagesKey, k, 3, d_.SupportCages[k], 0.0, most);
    }
  }

  // What the member was arranged from: a span line for each span and a support line for each
  // support of the member, the areas asked of no more spans than it has, sizes and strengths finite
  // and not negative, lengths within a building's.
  void Inputs() {
    if (!d_.Inputs || misfit_) return;
    const TDecisionInputs& in = *d_.Inputs;
    OneEach(InputSpanKey, in.Spans.size(), Spans());
    OneEach(InputSupportKey, in.Supports.size(), Supports());
    if (in.Demands.size() > static_cast<std::size_t>(MaxDetailingSpans)) Needs(InputDemandKey, in.Demands.size(), MaxDetailingSpans);
    if (in.Materials.size() > static_cast<std::size_t>(MaxDetailingSpans)) {
      Needs(InputMaterialsKey, in.Materials.size(), MaxDetailingSpans);
    }
    const double longest = LongestBuildingRun * u_;
    for (std::size_t k = 0; k < in.Spans.size() && !misfit_; ++k) {
      int field = 3;
      for (const double size : {in.Spans[k].B, in.Spans[k].H, in.Spans[k].Length}) {
        Within(InputSpanKey, k, field++, size, 0.0, longest);
      }
    }
    for (std::size_t k = 0; k < in.Supports.size() && !misfit_; ++k) {
      Within(InputSupportKey, k, 3, in.Supports[k].Width, 0.0, longest);
      Within(InputSupportKey, k, 4, in.Supports[k].Axis, -longest, longest);
    }
    for (std::size_t k = 0; k < in.Materials.size() && !misfit_; ++k) {
      const TDecidedMaterials& m = in.Materials[k];
      int field = 3;
      for (const double value : {m.Rb, m.Rbt, m.Rs, m.StirrupRs, m.Rsw}) Within(InputMaterialsKey, k, field++, value, 0.0, Largest);
      Within(InputMaterialsKey, k, 8, m.Cover, 0.0, longest);
      Within(InputMaterialsKey, k, 9, m.Cover2, 0.0, longest);
      field = 3;
      for (const int size : {m.Stirrup, m.SmallestBar, m.LargestBar}) Within(InputBarsKey, k, field++, size, 0.0, MostDiameter);
      Within(InputBarsKey, k, field, m.Legs, 0.0, MostStirrupLegs);  // a setting holds its legs in a byte
    }
    for (std::size_t k = 0; k < in.Demands.size() && !misfit_; ++k) {
      const TDecidedDemand& a = in.Demands[k];
      const double values[] = {a.Thirds[0][0], a.Thirds[0][1], a.Thirds[0][2], a.Thirds[1][0], a.Thirds[1][1],
                               a.Thirds[1][2], a.Start[0],     a.Start[1],     a.End[0],       a.End[1],
                               a.Axis2[0],     a.Axis2[1]};
      for (std::size_t f = 0; f < std::size(values); ++f) {
        Within(InputDemandKey, k, 3 + static_cast<int>(f), values[f], -Largest, Largest);
      }
      if (a.Stirrups) {
        for (std::size_t t = 0; t < 3; ++t) {
          Within(InputDemandKey, k, 3 + static_cast<int>(std::size(values) + t), (*a.Stirrups)[t], 0.0, Largest);
        }
      }
    }
  }

  void Beam() {
    const ColumnStance& st = d_.Stance;
    const bool along = st.along.x != 1.0 || st.along.y != 0.0 || st.along.z != 0.0;
    for (const auto& [key, any] : {std::pair{DirectionKey, along}, std::pair{SegmentKey, !st.depth.empty()},
                                   std::pair{JointKey, !st.joints.empty()}, std::pair{AxisLabelKey, !st.axisLabel.empty()},
                                   std::pair{TieLinksKey, !d_.TieLinks.empty()},
                                   std::pair{ColumnLineKey, !d_.ColumnLines.empty()}}) {
      if (any) Say(DecisionMisfit::Kind::NotOfBeam, key);
    }
    // A bar's end lies in its span, to the grid of the bar ends (a tenth of a metre) past its end.
    const double grid = 0.05 * u_ + Tolerance();
    const auto length = [&](int j) { return own_ ? Span(j).Length + grid : Largest; };
    const auto depth = [&](int j) { return own_ ? std::max(Span(j).SectionH, 0.0) + Tolerance() : Largest; };
    // A bar's piece from field `first` on (mark, spans, places, legs, the span whose level it keeps).
    const auto piece = [&](const char* key, std::size_t k, int first, const TDecidedBeamBar& b) {
      return Within(key, k, first, b.StartSpan, 1, Spans()) &&
             Within(key, k, first + 1, b.StartPos, -grid, length(b.StartSpan)) &&
             Within(key, k, first + 2, b.EndSpan, b.StartSpan, Spans()) &&
             Within(key, k, first + 3, b.EndPos, b.EndSpan == b.StartSpan ? b.StartPos : -grid, length(b.EndSpan)) &&
             Within(key, k, first + 4, b.StartUp, 0.0, depth(b.StartSpan)) &&
             Within(key, k, first + 5, b.EndUp, 0.0, depth(b.EndSpan)) &&
             Within(key, k, first + 6, b.LevelSpan, b.LevelSpan == 0 ? 0 : b.StartSpan, b.EndSpan);
    };
    // Every mark of the beam has its bars drawn: a line of the laid bars, and where the drawing was
    // decided in full, a drawn line.
    const auto everyMark = [&](const char* key, const std::vector<bool>& drawn) {
      for (int mark = 1; mark <= Marks() && own_ && !misfit_; ++mark) {
        if (drawn[static_cast<std::size_t>(mark)]) continue;
        DecisionMisfit m;
        m.kind = DecisionMisfit::Kind::MarkWithoutBars;
        m.key = key;
        m.mark = mark;
        misfit_ = m;
      }
    };
    std::vector<bool> laid(static_cast<std::size_t>(Marks()) + 1, false);
    for (std::size_t k = 0; k < d_.BeamBars.size() && !misfit_; ++k) {
      const TDecidedBeamBar& b = d_.BeamBars[k];
      if (!Within(BeamBarKey, k, 3, b.Mark, 1, Marks()) || !piece(BeamBarKey, k, 4, b)) break;
      laid[static_cast<std::size_t>(b.Mark)] = true;
    }
    everyMark(BeamBarKey, laid);
    std::vector<bool> drawn(static_cast<std::size_t>(Marks()) + 1, false);
    for (std::size_t k = 0; k < d_.BeamLines.size() && !misfit_; ++k) {
      const TDecidedBeamLine& l = d_.BeamLines[k];
      const char* key = BeamLineKey;
      if (!Within(key, k, 3, l.Mark, 1, Marks())) break;
      // The bars of a line are some of its mark's, each at a place of the mark's row: 1, 2, ... from
      // its left end, -1, -2, ... from its right, 0 the middle; one place a bar, none twice.
      // A line of no bars is only a mark's without a count of its own.
      const int own = own_ ? m_.Marks[static_cast<std::size_t>(l.Mark - 1)].BarCount : 0;
      const double bars = own_ ? std::max(own, 2) : 255;
      if (!Within(key, k, 4, l.Count, own > 0 ? 1 : 0, bars) || !piece(key, k, 5, l.Piece)) break;
      bool twice = false;
      for (std::size_t p = 0; p < l.Places.size() && !misfit_; ++p) {
        Within(key, k, 12 + static_cast<int>(p), l.Places[p], -(bars + 1), bars + 1);
        twice = twice || std::find(l.Places.begin(), l.Places.begin() + static_cast<std::ptrdiff_t>(p), l.Places[p]) !=
                             l.Places.begin() + static_cast<std::ptrdiff_t>(p);
      }
      if (!misfit_ && !l.Places.empty() && (twice || l.Places.size() != static_cast<std::size_t>(l.Count))) {
        DecisionMisfit m;
        m.kind = DecisionMisfit::Kind::Places;
        m.key = key;
        m.index = k;
        m.needed = l.Count;
        m.given = static_cast<int>(l.Places.size());
        misfit_ = m;
      }
      if (!misfit_) drawn[static_cast<std::size_t>(l.Mark)] = true;
    }
    if (d_.Complete) everyMark(BeamLineKey, drawn);
    if (d_.Complete && own_) EveryBarDrawn();
    double whole = 0.0;  // the beam's length from the start of span 1
    for (int j = 1; j <= Spans() && own_; ++j) whole += Span(j).Length;
    for (std::size_t k = 0; k < d_.LapNotes.size() && !misfit_; ++k) {
      const TDecidedLapNote& n = d_.LapNotes[k];
      Within(LapNoteKey, k, 3, n.Mark, 1, Marks());
      Within(LapNoteKey, k, 4, n.Diameter, 0.0, MostDiameter);
      Within(LapNoteKey, k, 5, n.Place, -grid, own_ ? whole + grid : Largest);
    }
    double deepest = 0.0;
    for (int j = 1; j <= Spans() && own_; ++j) deepest = std::max(deepest, depth(j));
    Drawn(own_ ? deepest : Largest);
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
    if (!d_.BeamLines.empty()) Say(DecisionMisfit::Kind::NotOfColumn, BeamLineKey);
    if (!d_.LapNotes.empty()) Say(DecisionMisfit::Kind::NotOfColumn, LapNoteKey);
    if (!d_.SupportCages.empty()) Say(DecisionMisfit::Kind::NotOfColumn, SupportCagesKey);
    if (!d_.SupportTurns.empty()) Say(DecisionMisfit::Kind::NotOfColumn, SupportTurnKey);
    if (!d_.StirrupLegs.empty()) Say(DecisionMisfit::Kind::NotOfColumn, StirrupLegsKey);
    const ColumnStance& st = d_.Stance;
    // The drawing's direction: a unit vector in plan, along +X (+Y where it runs across X).
    const double y = st.along.y;
    if (Within(DirectionKey, 0, 4, y, -1.0, 1.0)) {
      const double x = std::sqrt(std::max(0.0, 1.0 - y * y));
      if (Within(DirectionKey, 0, 3, st.along.x, x - 1e-6, x + 1e-6)) Within(DirectionKey, 0, 5, st.along.z, -1e-9, 1e-9);
    }
    OneEach(SegmentKey, std::min({st.depth.size(), st.width.size(), st.turned.size()}), Spans());
    OneEach(JointKey, st.joints.size(), Supports());
    const double extent = OwnExtent();
    for (std::size_t j = 0; j < st.depth.size() && !misfit_; ++j) {
      Within(SegmentKey, j, 3, st.depth[j], 0.0, extent);
      Within(SegmentKey, j, 4, j < st.width.size() ? st.width[j] : 0.0, 0.0, extent);
      Within(SegmentKey, j, 6, j < st.skew.size() ? st.skew[j] : 0.0, -MostSkew - 1e-9, MostSkew + 1e-9);
    }
    OwnSections();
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
    Drawn(extent);
    // The bar lines: a form and kind the drawing knows, bars that fit side by side round the
    // column's largest section, ends on its segments in order, laps, stop and leg (metres) no
    // longer than the column's own extent, a head bend the drawing knows.
    const double metres = extent < Largest ? extent / u_ : Largest;
    for (std::size_t k = 0; k < d_.ColumnLines.size() && !misfit_; ++k) {
      const TDecidedColumnLine& c = d_.ColumnLines[k];
      const char* key = ColumnLineKey;
      const double round = own_ && c.Diameter > 0 ? std::floor(Perimeter() / u_ * 1000.0 / c.Diameter) : Largest;
      const double fraction = 1.0 + 1e-9;
      if (!Within(key, k, 3, c.Form, 0, 2) || !Within(key, k, 4, c.Kind, 0, 4) ||
          !Within(key, k, 6, c.Diameter, 1e-9, MostDiameter) || !Within(key, k, 5, c.Count, 1, round) ||
          !Within(key, k, 7, c.StartSpan, 1, Spans()) || !Within(key, k, 8, c.StartFraction, 0.0, fraction) ||
          !Within(key, k, 9, c.EndSpan, c.StartSpan, Spans()) ||
          !Within(key, k, 10, c.EndFraction, c.EndSpan == c.StartSpan ? c.StartFraction : 0.0, fraction)) {
        break;
      }
      // A lap lies in one segment: below, at the foot of the line's first; above, past the line's
      // last into the one above it (the last where there is none).
      const auto storey = [&](int j) { return own_ ? SegmentLength(std::min(j, Spans())) / u_ + 1e-9 : metres; };
      const double legMost = std::max(c.LapBelow, std::ceil(LeastLegBars * c.Diameter / 10.0 - 1e-9) / 100.0) + 1e-9;
      Within(key, k, 11, c.LapBelow, 0.0, std::min(metres, storey(c.StartSpan)));
      Within(key, k, 12, c.LapAbove, 0.0, std::min(metres, storey(c.EndSpan + 1)));
      Within(key, k, 13, c.Stop, 0.0, metres);
      Within(key, k, 14, c.Leg, 0.0, std::min(metres, legMost));
      Within(key, k, 15, c.Bend, -1, 2);
    }
    // Every segment the member's marks lay corner bars over holds a line of them (a circle its
    // bars round it): a line that names none would draw the segment without them. A segment whose
    // corners no mark reaches (Arrange found no bars that fit there, and left the member out)
    // has none to hold.
    for (int j = 1; j <= Spans() && own_ && !misfit_ && d_.Complete; ++j) {
      const bool corners = std::any_of(d_.ColumnLines.begin(), d_.ColumnLines.end(), [j](const TDecidedColumnLine& c) {
        return c.StartSpan <= j && j <= c.EndSpan && (c.Form == 0 || (c.Form == 1 && c.Kind == 1));
      });
      if (corners || !CornersOver(j)) continue;
      DecisionMisfit m;
      m.kind = DecisionMisfit::Kind::NoCorners;
      m.key = ColumnLineKey;
      m.mark = j;
      misfit_ = m;
    }
    if (d_.Complete && own_) EverySegmentLine();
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

  // The bars a mark stands for: its own count, or for one that gives none by its placement (the
  // corner pair and a middle pair 2, a single middle bar 1, any other none that can be told).
  static int MarkBarCount(const TBarRun& mark) {
    if (mark.BarCount > 0) return mark.BarCount;
    return mark.Placement == 1 || mark.Placement == 3 ? 2 : mark.Placement == 2 ? 1 : 0;
  }

  // Where along the beam (model units from the start of span 1) span `j` starts.
  double SpanStart(int j) const {
    double at = 0.0;
    for (int k = 1; k < j && k <= Spans(); ++k) at += Span(k).Length;
    return at;
  }
  double Along(int span, double position) const { return SpanStart(span) + position; }

  // The drawn lines of a beam account for every bar of each mark from its start to its end: each
  // place of its row that a line stands a bar at is covered, laps included, and there are as many
  // places as bars; a corner pair stands at both corners of its row. Lines without places (side
  // bars) hold the mark's count all along it. A bar end lies on the grid of the bar ends (a tenth
  // of a metre): that much may stay uncovered at a mark's ends.
  void EveryBarDrawn() {
    const double slack = 0.1 * u_ + Tolerance();
    for (int mark = 1; mark <= Marks() && !misfit_; ++mark) {
      const TBarRun& run = m_.Marks[static_cast<std::size_t>(mark - 1)];
      const int bars = MarkBarCount(run);
      if (bars < 1 || run.StartSpan < 1 || run.EndSpan > Spans()) continue;
      const double from = Along(run.StartSpan, run.StartFraction * Span(run.StartSpan).Length);
      const double to = Along(run.EndSpan, run.EndFraction * Span(run.EndSpan).Length);
      struct Piece {
        double start, end;
        int count;
        const std::vector<int>* places;
      };
      std::vector<Piece> pieces;
      std::vector<int> places;
      for (const TDecidedBeamLine& l : d_.BeamLines) {
        if (l.Mark != mark) continue;
        pieces.push_back({Along(l.Piece.StartSpan, l.Piece.StartPos), Along(l.Piece.EndSpan, l.Piece.EndPos), l.Count,
                          &l.Places});
        for (const int p : l.Places)
          if (std::find(places.begin(), places.end(), p) == places.end()) places.push_back(p);
      }
      if (pieces.empty()) continue;  // a mark without a line is named as such
      // Where along [from, to] the lines that `holds` fall short of `least` bars: the first stretch
      // longer than a bar end's grid.
      const auto firstGap = [&](auto holds, int least, double& gapFrom, double& gapTo) {
        std::vector<double> cuts = {from, to};
        for (const Piece& p : pieces) {
          if (p.start > from && p.start < to) cuts.push_back(p.start);
          if (p.end > from && p.end < to) cuts.push_back(p.end);
        }
        std::sort(cuts.begin(), cuts.end());
        bool open = false;
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
          const double mid = (cuts[k] + cuts[k + 1]) / 2;
          int held = 0;
          for (const Piece& p : pieces)
            if (holds(p) && p.start <= mid && mid <= p.end) held += p.places->empty() ? p.count : 1;
          if (held < least) {
            if (!open) gapFrom = cuts[k];
            gapTo = cuts[k + 1];
            open = true;
          }
          if ((held >= least || k + 2 == cuts.size()) && open) {
            if (gapTo - gapFrom > slack) return true;
            open = false;
          }
        }
        return false;
      };
      DecisionMisfit m;
      m.key = BeamLineKey;
      m.mark = mark;
      m.needed = bars;
      m.value = from;
      m.other = to;
      if (places.empty()) {
        double gapFrom = 0, gapTo = 0;
        if (!firstGap([](const Piece&) { return true; }, bars, gapFrom, gapTo)) continue;
        int held = 0;
        const double at = (gapFrom + gapTo) / 2;
        for (const Piece& p : pieces)
          if (p.start <= at && at <= p.end) held += p.count;
        m.kind = DecisionMisfit::Kind::BarsShort;
        m.given = held;
        m.value = gapFrom;
        misfit_ = m;
        continue;
      }
      if (static_cast<int>(places.size()) < bars) {
        m.kind = DecisionMisfit::Kind::PlacesShort;
        m.given = static_cast<int>(places.size());
        misfit_ = m;
        continue;
      }
      const bool cornerPair = (run.Layer == 1 || run.Layer == 3) && run.Placement == 1 && bars >= 2;
      for (const int corner : {1, -1}) {
        if (!cornerPair || misfit_ || std::find(places.begin(), places.end(), corner) != places.end()) continue;
        m.kind = DecisionMisfit::Kind::CornerMissing;
        m.given = corner;
        misfit_ = m;
      }
      for (const int place : places) {
        if (misfit_) break;
        double gapFrom = 0, gapTo = 0;
        const auto atPlace = [place](const Piece& p) {
          return std::find(p.places->begin(), p.places->end(), place) != p.places->end();
        };
        if (!firstGap(atPlace, 1, gapFrom, gapTo)) continue;
        m.kind = DecisionMisfit::Kind::PlaceGap;
        m.given = place;
        m.least = gapFrom;
        m.most = gapTo;
        misfit_ = m;
      }
    }
  }

  // The bars a column mark lays in a segment it passes, as its lines give them: bars round a
  // circle by their count, a corner pair 2, middle bars by their count, a pair of the second
  // axis's faces by its count; a mark of a layer or placement a column does not know none.
  static int ColumnMarkBars(const TBarRun& mark) {
    constexpr int RoundACircle = 11;
    if (mark.Layer == 1 && mark.Placement == RoundACircle) return mark.BarCount;
    if (mark.Layer < 1 || mark.Layer > 5 || mark.Placement == RoundACircle) return 0;
    if (mark.Layer == 5) return 2 * (mark.BarCount / 2);
    if (mark.Placement == 1) return 2;
    return mark.Placement == 2 || mark.Placement == 3 ? MarkBarCount(mark) : 0;
  }

  // Each segment's lines give at least the bars the column's marks lay over its middle (a line
  // draws both faces of a kind alike, at the larger count of the two): a line missing leaves the
  // segment drawn without its bars.
  void EverySegmentLine() {
    for (int j = 1; j <= Spans() && !misfit_; ++j) {
      const double at = j - 0.5;
      int laid = 0;
      for (int k = 0; k < Marks(); ++k) {
        const TBarRun& mark = m_.Marks[static_cast<std::size_t>(k)];
        if (mark.StartSpan - 1 + mark.StartFraction < at && at < mark.EndSpan - 1 + mark.EndFraction)
          laid += ColumnMarkBars(mark);
      }
      int given = 0;
      for (const TDecidedColumnLine& c : d_.ColumnLines)
        if (c.StartSpan <= j && j <= c.EndSpan) given += c.Count;
      if (given >= laid) continue;
      DecisionMisfit m;
      m.kind = DecisionMisfit::Kind::SegmentBarsShort;
      m.key = ColumnLineKey;
      m.mark = j;
      m.needed = laid;
      m.given = given;
      misfit_ = m;
    }
  }

  // The length of segment (span) j along the member, from its supports.
  double SegmentLength(int j) const {
    if (j < 1 || j >= Supports()) return Largest;
    const double length = std::fabs(m_.Supports[static_cast<std::size_t>(j)].Position -
                                    m_.Supports[static_cast<std::size_t>(j - 1)].Position);
    return std::isfinite(length) ? length + Tolerance() : Largest;
  }

  // Each segment is drawn at its own section: b and h either way round in the drawing's plane, a
  // circle (b 0) at its diameter with no width.
  void OwnSections() {
    const ColumnStance& st = d_.Stance;
    for (std::size_t j = 0; j < st.depth.size() && j < st.width.size() && own_ && !misfit_; ++j) {
      const TDetailingSpan& span = Span(static_cast<int>(j) + 1);
      const double depth = st.depth[j], width = st.width[j];
      const auto same = [this](double a, double b) {
        return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b)) + Tolerance();
      };
      const bool own = span.SectionB == 0.0
                           ? same(depth, span.SectionH) && width == 0.0
                           : (same(depth, span.SectionB) && same(width, span.SectionH)) ||
                                 (same(depth, span.SectionH) && same(width, span.SectionB));
      if (own) continue;
      DecisionMisfit m;
      m.kind = DecisionMisfit::Kind::NotItsSection;
      m.key = SegmentKey;
      m.index = j;
      m.mark = static_cast<int>(j) + 1;
      m.value = depth;
      m.least = width;
      m.most = span.SectionB;
      m.other = span.SectionH;
      misfit_ = m;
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
