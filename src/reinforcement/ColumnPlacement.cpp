// How a column line stands in its drawing, taken from the model as it stands.
#include "reinforcement/ColumnPlacement.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "core/Numbers.h"
#include "core/SectionAlong.h"
#include "core/ShortText.h"
#include "core/StructuralLine.h"
#include "core/ViewGeometry.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

namespace {

// A bar stands inside a beam when it is no more than this (metres) beyond the beam's width less
// the cover: the drawings give positions to the millimetre.
constexpr double HoldTolerance = 0.001;
// A beam lies in the drawing's plane when it runs within 60 degrees of the drawing's direction.
constexpr double InPlaneCosine = 0.5;

const TDetailingSupport& Support(const TDetailingMember& member, int k) {  // k counts from 1
  return member.Supports[static_cast<std::size_t>(k - 1)];
}
const TDetailingSpan& Span(const TDetailingMember& member, int j) {  // j counts from 1
  return member.Spans[static_cast<std::size_t>(j - 1)];
}

double Dot(const Point3& a, const Point3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

bool InColumn(const TDetailingMember& column, int memberNumber) {
  for (int j = 1; j <= column.SpanCount && j <= MaxDetailingSpans; ++j) {
    const TDetailingSpan& span = Span(column, j);
    for (int m = 0; m < span.MemberCount && m < MaxSpanMembers; ++m) {
      if (span.SpanMembers[static_cast<std::size_t>(m)] == memberNumber) return true;
    }
  }
  return false;
}

// A member's local axes; false when its joints or its length cannot be had.
bool AxesOf(const StanceIndex& index, const TGraphLine& member, MemberLocalAxes& axes) {
  const TGraphNode* i = index.Joint(member.NodeI);
  const TGraphNode* j = index.Joint(member.NodeJ);
  return i != nullptr && j != nullptr &&
         ComputeMemberLocalAxes({i->X, i->Y, i->Z}, {j->X, j->Y, j->Z}, member.AxisMode, member.AxisData.data(), axes);
}

// A horizontal member at a joint other than the column's own: the unit vector from the joint to
// its far end (z dropped), and its section's size upright (its depth) and across its line (its
// width), 0 and 0 without a section the tables size.
struct BeamAtJoint {
  Point3 toward;
  double depth = 0.0, width = 0.0;
  double cover = 0.0;  // to its bars' centres, from its design; 0 for none
};

// The cover to the bars' centres a model member's design gives: the larger of top and bottom.
double DesignCover(const Model& model, const TGraphLine& member) {
  for (const TTKeBT& design : model.ConcreteDesigns) {
    if (!member.DesignName.empty() && design.Name == member.DesignName) return std::max(design.Cover1, design.Cover2);
  }
  return 0.0;
}

std::vector<BeamAtJoint> BeamsAt(const Model& model, const StanceIndex& index, const TDetailingMember& column,
                                 int joint) {
  std::vector<BeamAtJoint> beams;
  const TGraphNode* at = index.Joint(joint);
  if (at == nullptr) return beams;
  for (const int m : index.MembersAt(joint)) {
    const TGraphLine& member = model.Members[static_cast<std::size_t>(m)];
    if (InColumn(column, member.Number)) continue;
    const int far = member.NodeI == joint ? member.NodeJ : member.NodeJ == joint ? member.NodeI : 0;
    const TGraphNode* other = far != 0 ? index.Joint(far) : nullptr;
    if (other == nullptr) continue;
    const double dx = other->X - at->X, dy = other->Y - at->Y, dz = other->Z - at->Z;
    const double run = std::hypot(dx, dy);
    if (run < CoincidenceTolerance || std::fabs(dz) > run) continue;  // a column or a steep brace
    BeamAtJoint beam;
    beam.toward = {dx / run, dy / run, 0.0};
    const TTDThanh* section = SectionNamed(model, member.SectionName);
    MemberLocalAxes axes;
    if (section != nullptr && AxesOf(index, member, axes)) {
      beam.depth = SupportWidth(*section, axes, {0.0, 0.0, 1.0});
      beam.width = SupportWidth(*section, axes, {-beam.toward.y, beam.toward.x, 0.0});
    }
    beam.cover = DesignCover(model, member);
    beams.push_back(beam);
  }
  return beams;
}

// The drawing's direction from the beams at the column's joints (`beams`, joint after joint).
Point3 DrawingDirection(const std::vector<std::vector<BeamAtJoint>>& beams) {
  Point3 best{1.0, 0.0, 0.0};
  double bestX = -1.0;
  for (const std::vector<BeamAtJoint>& atJoint : beams) {
    for (const BeamAtJoint& beam : atJoint) {
      Point3 d = beam.toward;
      if (std::fabs(d.x) <= bestX + 1e-9) continue;
      bestX = std::fabs(d.x);
      if (d.x < -1e-9 || (std::fabs(d.x) <= 1e-9 && d.y < 0)) d = {-d.x, -d.y, 0.0};
      best = d;
    }
  }
  return best;
}

// Adds a beam to one side of a joint: the deepest depth, the narrowest width, the largest cover.
void AddToSide(double& depth, double& width, double& cover, const BeamAtJoint& beam) {
  if (beam.depth <= 0.0) return;
  width = depth > 0.0 ? std::min(width, beam.width) : beam.width;
  depth = std::max(depth, beam.depth);
  cover = std::max(cover, beam.cover);
}

ColumnJointBeams JointBeams(const std::vector<BeamAtJoint>& beams, const Point3& along) {
  ColumnJointBeams found;
  for (const BeamAtJoint& beam : beams) {
    const double cosine = Dot(beam.toward, along);
    if (cosine > InPlaneCosine) AddToSide(found.rightDepth, found.rightWidth, found.rightCover, beam);
    else if (cosine < -InPlaneCosine) AddToSide(found.leftDepth, found.leftWidth, found.leftCover, beam);
    else AddToSide(found.acrossDepth, found.acrossWidth, found.acrossCover, beam);
  }
  return found;
}

// The bubble's label from the defined axes: one along the column line; else the first whose line in
// plan passes one of its joints across the drawing's plane and the first along it, "1/A".
std::string ColumnAxisLabel(const StanceIndex& index, const TDetailingMember& column, const Point3& along,
                            double lineTolerance) {
  std::vector<TPoint3> joints;
  for (int k = 1; k <= column.SupportCount && k <= MaxDetailingSupports; ++k) {
    if (const TGraphNode* joint = index.Joint(Support(column, k).Node)) joints.push_back(SupportJointPoint(*joint));
  }
  if (joints.size() < 2) return {};
  std::string acrossPlane, alongPlane;
  for (const StanceIndex::Axis& axis : index.Axes()) {
    const StanceIndex::Axis* line = &axis;
    const std::string& label = axis.label;
    if (OnSupportLine(joints.front(), line->a, line->b, lineTolerance) &&
        OnSupportLine(joints.back(), line->a, line->b, lineTolerance))
      return label;
    // An axis is a line of the plan: it labels the column at every floor it stands on there.
    const bool crosses =
        std::any_of(joints.begin(), joints.end(),
                    [&](const TPoint3& p) { return OnAxisInPlan(p, {line->a, line->b}, lineTolerance); });
    if (!crosses) continue;
    const double dx = line->b.X - line->a.X, dy = line->b.Y - line->a.Y;
    const double run = std::hypot(dx, dy);
    if (run < CoincidenceTolerance) continue;  // an upright axis that is not the column's line
    const bool acrossThePlane = std::fabs((dx * along.x + dy * along.y) / run) < InPlaneCosine;
    std::string& slot = acrossThePlane ? acrossPlane : alongPlane;
    if (slot.empty()) slot = label;
  }
  if (acrossPlane.empty()) return alongPlane;
  if (alongPlane.empty() || alongPlane == acrossPlane) return acrossPlane;
  return acrossPlane + "/" + alongPlane;
}

}  // namespace

StanceIndex::StanceIndex(const Model& model) : joints_(model) {
  for (const TTrucKT& axis : model.ArchAxes) {
    if (axis.Label.empty()) continue;
    if (const std::optional<ArchAxisLine> line = LineOfArchAxis(model, axis)) {
      axes_.push_back({CutShortText(axis.Label, 5), line->a, line->b});
    }
  }
}

ColumnStance StanceOf(const Model& model, const TDetailingMember& column, const StanceIndex& index) {
  ColumnStance stance;
  std::vector<std::vector<BeamAtJoint>> beams;  // at each of the column's joints
  for (int k = 1; k <= column.SupportCount && k <= MaxDetailingSupports; ++k) {
    beams.push_back(BeamsAt(model, index, column, Support(column, k).Node));
  }
  stance.along = DrawingDirection(beams);
  for (int j = 1; j <= column.SpanCount && j <= MaxDetailingSpans; ++j) {
    const TDetailingSpan& span = Span(column, j);
    double depth = span.SectionH, width = span.SectionB;
    bool turned = false;
    double skew = 0.0;
    const int found = span.MemberCount > 0 ? index.MemberIndex(span.SpanMembers[0]) : -1;
    if (found >= 0 && span.SectionB != 0.0) {
      const TGraphLine& member = model.Members[static_cast<std::size_t>(found)];
      const TTDThanh* section = SectionNamed(model, member.SectionName);
      MemberLocalAxes axes;
      if (section != nullptr && AxesOf(index, member, axes)) {
        // The section's own sizes, laid square to the drawing's plane the way nearest to how the
        // column stands: the side nearest the plane is drawn in it. A column turned by an angle
        // that is not a right one is so drawn square, and the drawings say so.
        const auto [size2, size3] = SectionSizesOnAxes(*section);
        const double c2 = std::fabs(Dot(stance.along, axes.axis2));
        const double c3 = std::fabs(Dot(stance.along, axes.axis3));
        if (size2 > 0.0 && size3 > 0.0) {
          turned = c3 > c2 + 1e-9;
          depth = turned ? size3 : size2;
          width = turned ? size2 : size3;
          const double degrees = std::acos(std::clamp(std::max(c2, c3), 0.0, 1.0)) * 180.0 / std::numbers::pi;
          // Its sign the way it is turned, seen from above: + anticlockwise from the drawing's
          // plane to the side drawn in it.
          const Point3& inPlane = turned ? axes.axis3 : axes.axis2;
          const double turn = stance.along.x * inPlane.y - stance.along.y * inPlane.x;
          const double towards = Dot(stance.along, inPlane);
          const bool anticlockwise = (towards >= 0.0 ? turn : -turn) >= 0.0;
          if (degrees > LeastColumnTurn) skew = anticlockwise ? degrees : -degrees;
        }
      }
    }
    stance.depth.push_back(depth);
    stance.width.push_back(width);
    stance.turned.push_back(turned);
    stance.skew.push_back(skew);
  }
  for (const std::vector<BeamAtJoint>& atJoint : beams) stance.joints.push_back(JointBeams(atJoint, stance.along));
  stance.axisLabel = ColumnAxisLabel(index, column, stance.along, StructuralLineTolerance(model.LengthFactor));
  return stance;
}

ColumnBarReach BarReach(int form, double depth, double width, int perFace, double cover) {
  ColumnBarReach reach;
  if (form == 0) {
    reach.inPlane = reach.across = std::max(depth / 2 - cover, 0.0);
  } else if (form == 2) {
    const double corner = depth / 2 - cover;
    reach.inPlane = std::max(corner - (depth - 2 * cover) / (std::max(perFace, 1) + 1), 0.0);
    reach.across = std::max(width / 2 - cover, 0.0);
  } else {
    reach.inPlane = std::max(depth / 2 - cover, 0.0);
    reach.across = std::max(width / 2 - cover, 0.0);
  }
  return reach;
}

HeadAnchorage AnchorAtHead(const ColumnStance& stance, const TDetailingMember& column, double inPlane, double across,
                           double diameter, double anchorage, double unitsPerMetre) {
  HeadAnchorage head;
  const int top = std::min<int>(column.SupportCount, MaxDetailingSupports);
  if (top < 2 || static_cast<int>(stance.joints.size()) < top) return head;
  const ColumnJointBeams& joint = stance.joints[static_cast<std::size_t>(top - 1)];
  const double u = unitsPerMetre;
  head.stop = ColumnHeadCover;
  // A beam of width w holds a bar standing d off its line when the bar stands where the beam's
  // own bars may (BarPlacement.h): d <= w / 2 less the beam's cover, never less than one and a
  // half of the bar (the fixed cover where the beam's design gives none).
  const auto holds = [u, diameter](double width, double cover, double offset) {
    const double inset = OuterRowCentre(cover > 0.0 ? cover / u : ColumnHeadCover, diameter / 1000.0);
    return width > 0.0 && offset / u <= width / u / 2 - inset + HoldTolerance;
  };
  const auto bentInto = [&](double depth, HeadHold hold, int bend) {
    head.hold = hold;
    head.bend = bend;
    head.leg = BentAnchorage(depth / u, ColumnHeadCover, anchorage, diameter).leg;
  };
  if (joint.leftDepth > 0.0 || joint.rightDepth > 0.0) {
    const bool both = joint.leftDepth > 0.0 && joint.rightDepth > 0.0;
    const double width = both ? std::min(joint.leftWidth, joint.rightWidth)
                              : (joint.leftDepth > 0.0 ? joint.leftWidth : joint.rightWidth);
    const double cover = both ? std::max(joint.leftCover, joint.rightCover)
                              : (joint.leftDepth > 0.0 ? joint.leftCover : joint.rightCover);
    if (holds(width, cover, across)) {
      const double depth = both ? std::min(joint.leftDepth, joint.rightDepth) : std::max(joint.leftDepth, joint.rightDepth);
      bentInto(depth, HeadHold::InPlane, both ? BendInwards : (joint.leftDepth > 0.0 ? BendLeft : BendRight));
      return head;
    }
  }
  if (holds(joint.acrossWidth, joint.acrossCover, inPlane)) {
    bentInto(joint.acrossDepth, HeadHold::Across, BendAcross);
    return head;
  }
  // The length the bars have, up from the soffit of the beams they pass, to their stop.
  double room = 0.0;
  if (joint.Any()) {
    head.hold = HeadHold::ColumnHead;
    room = joint.Deepest() / u - ColumnHeadCover;
  } else {
    head.hold = HeadHold::FreeTop;
    int below = top - 1;
    while (below >= 1 && !stance.joints[static_cast<std::size_t>(below - 1)].Any()) --below;
    if (below < 1) return head;  // no beam meets the line: nothing for the bars to be anchored past
    room = (Support(column, top).Position - Support(column, below).Position +
            stance.joints[static_cast<std::size_t>(below - 1)].Deepest()) / u - ColumnHeadCover;
  }
  if (room + 1e-9 < anchorage) {
    head.bend = BendInwards;
    head.leg = BentAnchorage(room + ColumnHeadCover, ColumnHeadCover, anchorage, diameter).leg;
  }
  return head;
}

}  // namespace quorvat
