// Joining collinear members into one member spanning their outermost ends.
#include "core/MemberJoining.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/CoreTexts.h"
#include "core/DetailingSpanMembers.h"
#include "core/FloorLoadCarrying.h"
#include "core/Language.h"
#include "core/MemberAxes.h"
#include "core/MemberFields.h"
#include "core/MemberLoadDecoding.h"
#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/ViewGeometry.h"

namespace quorvat {
namespace {

// The join command's own message; it has no entry in the language tables and is shown as it is
// in either interface language.
const char* const NotOnOneLineText =
    "Bạn không thể gộp các thanh không nằm trên một đường thẳng thành một phần tử thanh được!";

std::string TooFewMembersMessage() { return GetText(TextId::JoinTooFewMembers); }

std::string UnknownMemberMessage(const std::string& field) { return FormatText(TextId::JoinUnknownMember, {field}); }

std::string ListedTwiceMessage(const std::string& field) { return FormatText(TextId::JoinMemberListedTwice, {field}); }

std::string MissingJointMessage(int member) {
  return FormatText(TextId::JoinMemberMissingJoint, {std::to_string(member)});
}

std::string ZeroLengthMessage(int member) {
  return FormatText(TextId::JoinMemberZeroLength, {std::to_string(member)});
}

std::string NoNumberLeftMessage() { return GetText(TextId::JoinNoMemberNumberLeft); }

std::string DropLoadsQuestion(int loadCount) {
  return FormatText(TextId::JoinDropLoadsQuestion, {std::to_string(loadCount)});
}

std::string DropLoadsWithFloorQuestion(int loadCount, int floorLoadCount) {
  return FormatText(TextId::JoinDropLoadsWithFloorQuestion, {std::to_string(loadCount), std::to_string(floorLoadCount)});
}

// One end of a listed member: where it is, which joint it is, and whose end it is.
struct MemberEnd {
  TPoint3 point;
  std::uint16_t node = 0;
  std::size_t member = 0;  // array position in Members
  bool atJ = false;
};

double CoordinateSum(const TPoint3& p) { return p.X + p.Y + p.Z; }

bool Coincide(const TPoint3& a, const TPoint3& b) {
  return std::fabs(a.X - b.X) < CoincidenceTolerance && std::fabs(a.Y - b.Y) < CoincidenceTolerance &&
         std::fabs(a.Z - b.Z) < CoincidenceTolerance;
}

// Whether end `a` becomes node I rather than end `b`: the smaller x + y + z; where the sum does
// not change along the line (a direction such as (1, -1, 0)), the smaller z, then y, then x, so
// that the two outer ends never fall on the same end of the new member.
bool ComesFirst(const TPoint3& a, const TPoint3& b) {
  const double sa = CoordinateSum(a);
  const double sb = CoordinateSum(b);
  if (std::fabs(sa - sb) > CoincidenceTolerance) return sa < sb;
  if (std::fabs(a.Z - b.Z) > CoincidenceTolerance) return a.Z < b.Z;
  if (std::fabs(a.Y - b.Y) > CoincidenceTolerance) return a.Y < b.Y;
  return a.X <= b.X;
}

// The truss, tension-only or compression-only kind a member's end-I code gives the whole member.
bool IsSpecialKind(const ShortText<6>& code) {
  return code.size() == 1 && (code[0] == '2' || code[0] == '3' || code[0] == '4');
}

// The release pattern of one end of a member; an end-I code that gives the member's kind is no
// release of that end.
std::string ReleaseAt(const TGraphLine& member, bool atJ) {
  const ShortText<6>& code = atJ ? member.EndCodeJ : member.EndCodeI;
  return code.size() == 6 ? code.str() : std::string("111111");
}

// A member's local axis as the new member would have to hold it, and the key under which two
// such axes are the same. An angle turns the cross axes about axis 1, so on a member drawn against
// the new member's direction the same section orientation is the opposite angle; angles are
// compared modulo 360. A reference point does not depend on the direction.
struct LocalAxis {
  std::array<double, 3> data{};
  std::array<double, 4> key{};
};

std::vector<LocalAxis> AxesAlong(const Model& model, const std::vector<std::size_t>& listed,
                                 const std::vector<MemberEnd>& ends, const TPoint3& from, const TPoint3& to) {
  std::vector<LocalAxis> axes;
  for (std::size_t k = 0; k < listed.size(); ++k) {
    const TGraphLine& member = model.Members[listed[k]];
    const TPoint3& i = ends[2 * k].point;
    const TPoint3& j = ends[2 * k + 1].point;
    LocalAxis axis;
    if (member.AxisMode == AxisModeAngle) {
      const double dot = (j.X - i.X) * (to.X - from.X) + (j.Y - i.Y) * (to.Y - from.Y) + (j.Z - i.Z) * (to.Z - from.Z);
      const double angle = dot < 0.0 ? -member.AxisData[0] : member.AxisData[0];
      double turn = std::fmod(angle, 360.0);
      if (turn < 0.0) turn += 360.0;
      axis.data = {angle, 0.0, 0.0};
      axis.key = {0.0, turn == 360.0 ? 0.0 : turn, 0.0, 0.0};
    } else {
      axis.data = member.AxisData;
      axis.key = {static_cast<double>(member.AxisMode), member.AxisData[0], member.AxisData[1], member.AxisData[2]};
    }
    axes.push_back(axis);
  }
  return axes;
}

int UserLoadCount(const TGraphLine& member) {
  int count = 0;
  for (const auto& entry : member.UserLoads.Entries()) count += entry.second.Count();
  return count;
}

bool IsGlobalPointLoad(int type) {
  return type >= MemberLoadType::PointForceX && type <= MemberLoadType::PointMomentX + 2;
}
bool IsGlobalTrapezoid(int type) {
  return type >= MemberLoadType::TrapezoidalX && type <= MemberLoadType::TrapezoidalX + 2;
}

// Where a listed member lies on the joined member: the positions of its ends I and J along it.
struct PieceSpan {
  std::size_t member = 0;  // array position in Members
  double atI = 0.0, atJ = 0.0;
  double Along(double position) const { return atI + (atJ - atI) * position; }
};

// A stretch of a trapezoid placed on the joined member, running forward.
struct PlacedStretch {
  double p0, q0, p1, q1;
};

// The floor loads of the listed members placed on the joined member, or why they cannot be.
struct JoinedFloorLoads {
  int count = 0;  // the floor loads the listed members hold
  bool carried = true;
  std::string why;
  PerLoadCase<TMemberLoadBlock> loads;
};

// One floor load of a piece at its place on the joined member; false for a load along the piece's
// own axes, which the joined member need not share.
bool PlaceFloorLoad(const TMemberLoad& load, const PieceSpan& piece, std::vector<TMemberLoad>& rows) {
  const int type = load.Type;
  if (IsGlobalPointLoad(type)) {
    TMemberLoad placed = load;
    for (std::size_t k = 0; k < 4; ++k)
      if (load.Values[2 * k + 1] != 0.0) placed.Values[2 * k] = piece.Along(load.Values[2 * k]);
    rows.push_back(placed);
    return true;
  }
  if (type == MemberLoadType::UniformGlobal) {
    TMemberLoad placed = load;
    placed.Values[0] = piece.Along(load.Values[0]);
    placed.Values[2] = piece.Along(load.Values[2]);
    rows.push_back(placed);
    return true;
  }
  if (!IsGlobalTrapezoid(type)) return false;
  // The stretches that place load (forward, with a value), turned to run forward along the joined
  // member, then chained into rows of at most four points as the trapezoid holds them.
  std::vector<PlacedStretch> stretches;
  for (std::size_t i = 0; i + 1 < TrapezoidPairsInUse(load); ++i) {
    const double p0 = load.Values[2 * i], q0 = load.Values[2 * i + 1];
    const double p1 = load.Values[2 * i + 2], q1 = load.Values[2 * i + 3];
    if (!(p1 > p0) || (q0 == 0.0 && q1 == 0.0)) continue;
    const double a = piece.Along(p0), b = piece.Along(p1);
    stretches.push_back(a < b ? PlacedStretch{a, q0, b, q1} : PlacedStretch{b, q1, a, q0});
  }
  std::sort(stretches.begin(), stretches.end(),
            [](const PlacedStretch& x, const PlacedStretch& y) { return x.p0 < y.p0; });
  int points = 0;
  for (const PlacedStretch& st : stretches) {
    TMemberLoad* row = points > 0 ? &rows.back() : nullptr;
    const bool continues = row != nullptr && points < 4 && row->Values[static_cast<std::size_t>(2 * points - 2)] == st.p0 &&
                           row->Values[static_cast<std::size_t>(2 * points - 1)] == st.q0;
    if (!continues) {
      rows.push_back(TMemberLoad{load.Type, {}});
      row = &rows.back();
      row->Values[0] = st.p0;
      row->Values[1] = st.q0;
      points = 1;
    }
    row->Values[static_cast<std::size_t>(2 * points)] = st.p1;
    row->Values[static_cast<std::size_t>(2 * points + 1)] = st.q1;
    ++points;
  }
  return true;
}

// The listed members' floor loads on the joined member from `from` to `to`: carried where the
// members lie end to end, each load at its place along the joined member; else (a gap or an
// overlap, a load along a member's own axes, a load case that would hold more than a member
// holds) not carried, with the reason.
JoinedFloorLoads JoinFloorLoads(const Model& model, const std::vector<std::size_t>& listed,
                                const std::vector<MemberEnd>& ends, const TPoint3& from, const TPoint3& to) {
  JoinedFloorLoads joined;
  for (const std::size_t position : listed) joined.count += FloorLoadCount(model.Members[position]);
  if (joined.count == 0) return joined;
  const TPoint3 d{to.X - from.X, to.Y - from.Y, to.Z - from.Z};
  const double squared = d.X * d.X + d.Y * d.Y + d.Z * d.Z;
  auto along = [&](const TPoint3& p) {
    return ((p.X - from.X) * d.X + (p.Y - from.Y) * d.Y + (p.Z - from.Z) * d.Z) / squared;
  };
  std::vector<PieceSpan> pieces;
  for (std::size_t k = 0; k < listed.size(); ++k)
    pieces.push_back({listed[k], along(ends[2 * k].point), along(ends[2 * k + 1].point)});
  // End to end: ordered along the joined member, each piece starts where the one before ends, the
  // first at the joined member's end I and the last at its end J.
  std::vector<std::size_t> order(listed.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  const auto nearEnd = [&](std::size_t k) { return pieces[k].atI <= pieces[k].atJ ? 2 * k : 2 * k + 1; };
  const auto farEnd = [&](std::size_t k) { return pieces[k].atI <= pieces[k].atJ ? 2 * k + 1 : 2 * k; };
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::min(pieces[a].atI, pieces[a].atJ) < std::min(pieces[b].atI, pieces[b].atJ);
  });
  bool endToEnd = Coincide(ends[nearEnd(order.front())].point, from) && Coincide(ends[farEnd(order.back())].point, to);
  for (std::size_t k = 1; k < order.size() && endToEnd; ++k)
    endToEnd = Coincide(ends[farEnd(order[k - 1])].point, ends[nearEnd(order[k])].point);
  if (!endToEnd) {
    joined.carried = false;
    joined.why = GetText(TextId::FloorLoadsNotEndToEnd);
    return joined;
  }
  // Per load case, the pieces' loads in their order along the joined member.
  std::vector<std::pair<int, std::vector<TMemberLoad>>> byCase;
  for (const std::size_t k : order) {
    const TGraphLine& member = model.Members[pieces[k].member];
    for (const auto& [loadCase, block] : member.SlabLoads.Entries()) {
      auto at = std::find_if(byCase.begin(), byCase.end(), [lc = loadCase](const auto& e) { return e.first == lc; });
      if (at == byCase.end()) at = byCase.insert(byCase.end(), {loadCase, {}});
      for (const TMemberLoad& load : block.Loads) {
        if (PlaceFloorLoad(load, pieces[k], at->second)) continue;
        joined.carried = false;
        joined.why = FormatText(TextId::FloorLoadAlongOwnAxes, {std::to_string(member.Number)});
        return joined;
      }
    }
  }
  std::sort(byCase.begin(), byCase.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [loadCase, rows] : byCase) {
    TMemberLoadBlock& block = joined.loads.Edit(loadCase);
    for (const TMemberLoad& row : rows) {
      if (block.Add(row)) continue;
      joined.carried = false;
      joined.why = FormatText(TextId::FloorLoadsJoinedBeyondCapacity,
                              {std::to_string(MaxLoadsPerBlock), std::to_string(loadCase)});
      return joined;
    }
  }
  return joined;
}

// True when every listed member holds the same value as the first.
template <typename Field>
bool AllShare(const Model& model, const std::vector<std::size_t>& listed, Field field) {
  const TGraphLine& first = model.Members[listed.front()];
  for (std::size_t position : listed)
    if (!(field(model.Members[position]) == field(first))) return false;
  return true;
}

}  // namespace

bool JoinMembers(Model& model, const std::string& memberList, Reporter& reporter) {
  const Tokens fields = SplitFields(memberList, ',');
  if (fields.size() < 2) {
    reporter.ShowMessageBox(TooFewMembersMessage());
    return false;
  }

  // Every number must name a member of its own before anything is measured.
  const ElementIndex members = ElementIndex::Build(model.Members);
  const ElementIndex nodes = ElementIndex::Build(model.Nodes);
  std::vector<std::size_t> listed;
  std::vector<bool> taken(model.Members.size(), false);
  std::vector<MemberEnd> ends;
  for (const std::string& field : fields) {
    int number = 0;
    const int position = ParseInteger(field, number) ? members.Find(number) : -1;
    if (position < 0) {
      reporter.ShowMessageBox(UnknownMemberMessage(field));
      return false;
    }
    const auto p = static_cast<std::size_t>(position);
    if (taken[p]) {
      reporter.ShowMessageBox(ListedTwiceMessage(field));
      return false;
    }
    taken[p] = true;
    listed.push_back(p);
    const TGraphLine& member = model.Members[p];
    for (const bool atJ : {false, true}) {
      const std::uint16_t node = atJ ? member.NodeJ : member.NodeI;
      const int at = nodes.Find(node);
      if (at < 0) {
        reporter.ShowMessageBox(MissingJointMessage(member.Number));
        return false;
      }
      const TGraphNode& joint = model.Nodes[static_cast<std::size_t>(at)];
      ends.push_back({{joint.X, joint.Y, joint.Z}, node, p, atJ});
    }
  }

  // The first member gives the line; a member of zero length gives none.
  const TPoint3 a = ends[0].point;
  const TPoint3 b = ends[1].point;
  if (Coincide(a, b)) {
    reporter.ShowMessageBox(ZeroLengthMessage(model.Members[listed.front()].Number));
    return false;
  }
  for (std::size_t k = 2; k < ends.size(); ++k) {
    const TPoint3& p = ends[k].point;
    if (!PointOnLine3D(p.X, p.Y, p.Z, a.X, a.Y, a.Z, b.X, b.Y, b.Z)) {
      reporter.ShowMessageBox(NotOnOneLineText);
      return false;
    }
  }

  if (model.LastMemberNo >= MaxElementNumber) {
    reporter.ShowMessageBox(NoNumberLeftMessage());
    return false;
  }
  // The outermost ends by their position along the line; the first end met at an extreme keeps it.
  const TPoint3 direction{b.X - a.X, b.Y - a.Y, b.Z - a.Z};
  auto along = [&](const TPoint3& p) {
    return (p.X - a.X) * direction.X + (p.Y - a.Y) * direction.Y + (p.Z - a.Z) * direction.Z;
  };
  std::size_t low = 0;
  std::size_t high = 0;
  for (std::size_t k = 1; k < ends.size(); ++k) {
    const double t = along(ends[k].point);
    if (t > along(ends[high].point)) high = k;
    if (t < along(ends[low].point)) low = k;
  }
  const bool lowFirst = ComesFirst(ends[low].point, ends[high].point);
  const MemberEnd& endI = ends[lowFirst ? low : high];
  const MemberEnd& endJ = ends[lowFirst ? high : low];

  // The members' own loads go; their floor loads follow them onto the joined member where they
  // lie end to end, else they go too. The question counts every load that goes.
  JoinedFloorLoads floorLoads = JoinFloorLoads(model, listed, ends, endI.point, endJ.point);
  const int floorLoadsGoing = floorLoads.carried ? 0 : floorLoads.count;
  int loads = floorLoadsGoing;
  for (std::size_t position : listed) loads += UserLoadCount(model.Members[position]);
  if (loads > 0 && !reporter.AskYesNo(floorLoadsGoing > 0 ? DropLoadsWithFloorQuestion(loads, floorLoadsGoing)
                                                          : DropLoadsQuestion(loads)))
    return false;

  // What the new member inherits, read before appending moves the member table: every field of the
  // member as a whole that all listed members share, and the outer ends as their members hold them.
  const TGraphLine& first = model.Members[listed.front()];
  TGraphLine inherited;
  ForEachWholeMemberField([&](auto field) {
    if (AllShare(model, listed, [field](const TGraphLine& m) { return m.*field; })) inherited.*field = first.*field;
  });
  // The local axis as the new member holds it: an angle measured against its direction.
  const std::vector<LocalAxis> axes = AxesAlong(model, listed, ends, endI.point, endJ.point);
  const bool sharedAxis =
      std::all_of(axes.begin(), axes.end(), [&](const LocalAxis& axis) { return axis.key == axes.front().key; });
  inherited.AxisMode = sharedAxis ? first.AxisMode : TGraphLine{}.AxisMode;
  inherited.AxisData = sharedAxis ? axes.front().data : TGraphLine{}.AxisData;
  MemberEndFields outerI = EndFieldsOf(model.Members[endI.member], endI.atJ);
  MemberEndFields outerJ = EndFieldsOf(model.Members[endJ.member], endJ.atJ);
  const bool sharedKind = IsSpecialKind(first.EndCodeI) &&
                          AllShare(model, listed, [](const TGraphLine& m) { return m.EndCodeI.str(); });
  outerI.Code = sharedKind ? first.EndCodeI.str() : ReleaseAt(model.Members[endI.member], endI.atJ);
  outerJ.Code = ReleaseAt(model.Members[endJ.member], endJ.atJ);
  SetEndFields(inherited, false, outerI);
  SetEndFields(inherited, true, outerJ);

  std::vector<int> pieces;
  std::vector<int> withFloorLoads;
  for (const std::size_t position : listed) {
    pieces.push_back(model.Members[position].Number);
    if (FloorLoadCount(model.Members[position]) > 0) withFloorLoads.push_back(model.Members[position].Number);
  }
  const int index = AddMember(model, endI.node, endJ.node);
  assert(index >= 0);  // the number was checked above
  TGraphLine& joined = model.Members[static_cast<std::size_t>(index)];
  CopyMemberFields(inherited, joined);
  CarryJoinIntoDetailingSpans(model, pieces, joined.Number);
  if (floorLoads.count > 0 && floorLoads.carried) {
    joined.SlabLoads = std::move(floorLoads.loads);
    FloorLoadsCarried(model);
  } else if (floorLoads.count > 0) {
    reporter.ShowMessageBox(FloorLoadsNotCarried(model, withFloorLoads, floorLoads.why));
  }
  return true;
}

}  // namespace quorvat
