// A member's fields in one list: what joining, copying and splitting carry from member to member.
//
// Besides its number, its joints, its display state and its loads, a member holds fields of the
// member as a whole and fields of each of its two ends. The three operations carry them by these
// lists, so a field added to a member is carried by all three or by none.
#pragma once

#include <array>

#include "core/Bien.h"

namespace quorvat {

// Calls `visit` with a pointer to each field of the member as a whole: material, section, design
// definition, local axis (mode and data), output stations and rigid-zone factor.
template <typename Visit>
void ForEachWholeMemberField(Visit&& visit) {
  visit(&TGraphLine::MaterialName);
  visit(&TGraphLine::SectionName);
  visit(&TGraphLine::DesignName);
  visit(&TGraphLine::AxisMode);
  visit(&TGraphLine::AxisData);
  visit(&TGraphLine::OutputStations);
  visit(&TGraphLine::RigidZoneFactor);
}

// What a member holds at one end: its release code (at end I also the truss, tension-only or
// compression-only mark of the whole member), its rigid zone and its end offset (x, y, z).
struct MemberEndFields {
  ShortText<6> Code{"111111"};
  double RigidZone = 0.0;
  std::array<double, 3> Offset{};
};

// End I (atJ false) or end J of a member; a member's end takes them back by SetEndFields. A
// default MemberEndFields is a fixed end without rigid zone or offset.
MemberEndFields EndFieldsOf(const TGraphLine& member, bool atJ);
void SetEndFields(TGraphLine& member, bool atJ, const MemberEndFields& end);

// Every whole field and both ends of `from` into `to`.
void CopyMemberFields(const TGraphLine& from, TGraphLine& to);

}  // namespace quorvat
