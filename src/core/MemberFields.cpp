// A member's fields in one list.
#include "core/MemberFields.h"

namespace quorvat {

MemberEndFields EndFieldsOf(const TGraphLine& member, bool atJ) {
  MemberEndFields end;
  end.Code = atJ ? member.EndCodeJ : member.EndCodeI;
  end.RigidZone = atJ ? member.RigidZoneJ : member.RigidZoneI;
  const std::size_t first = atJ ? 3 : 0;
  for (std::size_t k = 0; k < 3; ++k) end.Offset[k] = member.EndOffsets[first + k];
  return end;
}

void SetEndFields(TGraphLine& member, bool atJ, const MemberEndFields& end) {
  (atJ ? member.EndCodeJ : member.EndCodeI) = end.Code;
  (atJ ? member.RigidZoneJ : member.RigidZoneI) = end.RigidZone;
  const std::size_t first = atJ ? 3 : 0;
  for (std::size_t k = 0; k < 3; ++k) member.EndOffsets[first + k] = end.Offset[k];
}

void CopyMemberFields(const TGraphLine& from, TGraphLine& to) {
  ForEachWholeMemberField([&](auto field) { to.*field = from.*field; });
  for (const bool atJ : {false, true}) SetEndFields(to, atJ, EndFieldsOf(from, atJ));
}

}  // namespace quorvat
