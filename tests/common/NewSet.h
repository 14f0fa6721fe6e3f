// The change the save tests make to the old set (title OLD, one member, one member type, one
// detailing member): the title NEW and a member, a member type and a detailing member more, so
// that the model file and both side files differ from the old ones.
#pragma once

#include "core/Bien.h"

namespace qvtest {

inline void ChangeIntoTheNewSet(quorvat::Model& model) {
  model.ProjectTitle = "NEW";
  quorvat::AddNode(model, 6, 0, 3);
  quorvat::AddMember(model, 2, 3);
  quorvat::TCKien type;
  type.Name = type.OldName = "COT1";
  model.MemberTypes.Add(type);
  quorvat::TDetailingMember member;
  member.Name = "D2";
  model.DetailingMembers.Add(member);
}

}  // namespace qvtest
