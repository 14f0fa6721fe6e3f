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
#include "core/Language.h"
#include "core/MemberAxes.h"
#include "core/MemberFields.h"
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
  int loads = 0;
  for (std::size_t position : listed) loads += UserLoadCount(model.Members[position]);
  if (loads > 0 && !reporter.AskYesNo(DropLoadsQuestion(loads))) return false;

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
  for (const std::size_t position : listed) pieces.push_back(model.Members[position].Number);
  const int index = AddMember(model, endI.node, endJ.node);
  assert(index >= 0);  // the number was checked above
  TGraphLine& joined = model.Members[static_cast<std::size_t>(index)];
  CopyMemberFields(inherited, joined);
  CarryJoinIntoDetailingSpans(model, pieces, joined.Number);
  return true;
}

}  // namespace quorvat
