// The attributes that the member dialogs give every selected member: end releases, the
// orientation of the local axes (or the reversal of axis 1), rigid end zones and output stations.
#pragma once

#include <array>
#include <string>

#include "core/Bien.h"
#include "shell/ModelEdit.h"

namespace quorvat {

// The result records hold at most this many stations per member.
inline constexpr int MaxOutputStations = 23;

// Ticks of the released components N, Q2, Q3, M1, M2, M3 give the code: "0" released, "1" held.
using ReleaseTicks = std::array<bool, 6>;
std::string ReleaseCodeFromTicks(const ReleaseTicks& released);

struct MemberAttributeOutcome {
  int Changed = 0;      // members changed (and deselected)
  std::string Message;  // a refusal: no member changed
  bool Refused() const { return !Message.empty(); }
};

// Every selected member takes the code at the ticked ends (an end not ticked keeps its code) and
// loses its selection, ticked end or not. The model counts as modified in every case.
MemberAttributeOutcome AssignEndReleases(ModelEdit& edit, const std::string& code, bool endI, bool endJ);

// The local-axis dialog's choices and the fields each one enables: the angle, then X, Y, Z.
enum class LocalAxisChoice { BetaAngle, ReferencePoint, ReverseAxis1 };
std::array<bool, 4> LocalAxisFieldsEnabled(LocalAxisChoice choice);

// Local axes by the angle BETA (0 or more), or by a reference point.
MemberAttributeOutcome AssignAxisAngle(ModelEdit& edit, double angle);
MemberAttributeOutcome AssignAxisPoint(ModelEdit& edit, const TPoint3& point);

// Exchanges the end joints of one member, keeping every attribute at its physical end: the end
// codes (unless end I holds a one-character special mark, which stays), the rigid-zone lengths,
// the end offsets, and the loads, whose positions t become 1 - t.
void ReverseMember(TGraphLine& member);
MemberAttributeOutcome ReverseAxis1(ModelEdit& edit);

// Rigid zone lengths at I and J (0 or more) and the factor (0..1). Refused, naming the member,
// when the two zones together are not shorter than a selected member.
MemberAttributeOutcome AssignRigidZones(ModelEdit& edit, double lengthI, double lengthJ, double factor);

// The number of output stations, 0..MaxOutputStations.
MemberAttributeOutcome AssignOutputStations(ModelEdit& edit, int stations);

// The special-member kinds, held as a one-character code at end I.
enum class SpecialMemberKind : char { Truss = '2', TensionOnly = '3', CompressionOnly = '4' };
MemberAttributeOutcome MarkSpecialMembers(ModelEdit& edit, SpecialMemberKind kind);

// Gives the selected members back the plain attributes: local axis by angle 0, both ends held
// ("111111", which also ends a special kind), no rigid zones and no output stations.
MemberAttributeOutcome EraseSpecialAttributes(ModelEdit& edit);

}  // namespace quorvat
