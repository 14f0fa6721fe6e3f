// The attributes that the member dialogs give every selected member.
#include "definition/MemberAttributes.h"

#include <cmath>
#include <utility>

#include "core/Language.h"
#include "core/MemberAxes.h"
#include "definition/DefinitionTexts.h"

namespace quorvat {

namespace {

// Member attributes belong to the structure; the members changed are deselected.
constexpr ModelChanges AttributeChanges = ChangeProperties | ChangeSelection;

// Runs `change` on every selected member, deselecting it; modified only when a member changed.
template <typename Change>
MemberAttributeOutcome ForSelectedMembers(ModelEdit& edit, ModelChanges what, Change change) {
  MemberAttributeOutcome outcome;
  edit.Apply(what, [&](Model& m) {
    for (TGraphLine& member : m.Members) {
      if (member.Selected == 0) continue;
      change(member);
      member.Selected = 0;
      ++outcome.Changed;
    }
    return outcome.Changed > 0;
  });
  return outcome;
}

// The positions of one load measured from the other end.
void ReverseLoad(TMemberLoad& load) {
  auto& r = load.Values;
  const int type = load.Type;
  if (type >= MemberLoadType::PointForceLocal1 && type <= MemberLoadType::PointMomentX + 2) {
    // Up to four points (position, value); an unused point holds no value and stays as it is.
    for (std::size_t p = 0; p < 8; p += 2)
      if (r[p + 1] != 0.0) r[p] = 1.0 - r[p];
  } else if (type == MemberLoadType::UniformLocal || type == MemberLoadType::UniformGlobal) {
    const double start = r[0];
    r[0] = 1.0 - r[2];
    r[2] = 1.0 - start;
  } else if (type >= MemberLoadType::TrapezoidalLocal1 && type <= MemberLoadType::TrapezoidalX + 2) {
    // The four points in reverse order, each at its mirrored position.
    std::array<double, 8> reversed{};
    for (std::size_t p = 0; p < 4; ++p) {
      reversed[2 * p] = 1.0 - r[2 * (3 - p)];
      reversed[2 * p + 1] = r[2 * (3 - p) + 1];
    }
    r = reversed;
  }
  // Self weight and wind hold no position.
}

void ReverseLoads(PerLoadCase<TMemberLoadBlock>& blocks) {
  for (auto& [loadCase, block] : blocks.Entries())
    for (TMemberLoad& load : block.Loads) ReverseLoad(load);
}

bool IsSpecialMark(const ShortText<6>& code) { return code.str().size() == 1; }

}  // namespace

std::string ReleaseCodeFromTicks(const ReleaseTicks& released) {
  std::string code;
  for (bool ticked : released) code += ticked ? '0' : '1';
  return code;
}

std::array<bool, 4> LocalAxisFieldsEnabled(LocalAxisChoice choice) {
  switch (choice) {
    case LocalAxisChoice::BetaAngle: return {true, false, false, false};
    case LocalAxisChoice::ReferencePoint: return {false, true, true, true};
    case LocalAxisChoice::ReverseAxis1: break;
  }
  return {false, false, false, false};
}

MemberAttributeOutcome AssignEndReleases(ModelEdit& edit, const std::string& code, bool endI, bool endJ) {
  MemberAttributeOutcome outcome;
  edit.ApplyAlways(AttributeChanges, [&](Model& m) {
    for (TGraphLine& member : m.Members) {
      if (member.Selected == 0) continue;
      // An end that is not ticked keeps its code, a release or a special mark alike.
      if (endI) member.EndCodeI = ShortText<6>(code);
      if (endJ) member.EndCodeJ = ShortText<6>(code);
      member.Selected = 0;
      ++outcome.Changed;
    }
  });
  return outcome;
}

MemberAttributeOutcome AssignAxisAngle(ModelEdit& edit, double angle) {
  assert(angle >= 0.0);
  return ForSelectedMembers(edit, AttributeChanges, [angle](TGraphLine& member) {
    member.AxisMode = 0;
    member.AxisData = {angle, 0.0, 0.0};
  });
}

MemberAttributeOutcome AssignAxisPoint(ModelEdit& edit, const TPoint3& point) {
  return ForSelectedMembers(edit, AttributeChanges, [point](TGraphLine& member) {
    member.AxisMode = 1;
    member.AxisData = {point.X, point.Y, point.Z};
  });
}

void ReverseMember(TGraphLine& member) {
  std::swap(member.NodeI, member.NodeJ);
  // A truss, tension-only or compression-only mark describes the whole member: it stays at I.
  if (!IsSpecialMark(member.EndCodeI)) std::swap(member.EndCodeI, member.EndCodeJ);
  std::swap(member.RigidZoneI, member.RigidZoneJ);
  for (std::size_t k = 0; k < 3; ++k) std::swap(member.EndOffsets[k], member.EndOffsets[k + 3]);
  ReverseLoads(member.UserLoads);
  ReverseLoads(member.SlabLoads);
}

MemberAttributeOutcome ReverseAxis1(ModelEdit& edit) {
  return ForSelectedMembers(edit, ChangeGeometry | ChangeProperties | ChangeLoads | ChangeSelection, ReverseMember);
}

MemberAttributeOutcome AssignRigidZones(ModelEdit& edit, double lengthI, double lengthJ, double factor) {
  const Model& model = edit.model();
  assert(lengthI >= 0.0 && lengthJ >= 0.0 && factor >= 0.0 && factor <= 1.0);
  // Zones that meet or overlap leave no flexible part between them; no zone at all always fits.
  const bool zones = lengthI + lengthJ > 0.0;
  for (const TGraphLine& member : model.Members) {
    if (zones && member.Selected != 0 && !(lengthI + lengthJ < MemberLength(model, member))) {
      MemberAttributeOutcome outcome;
      outcome.Message = FormatText(TextId::RigidZonesTooLong, {std::to_string(member.Number)});
      return outcome;
    }
  }
  return ForSelectedMembers(edit, AttributeChanges, [&](TGraphLine& member) {
    member.RigidZoneI = lengthI;
    member.RigidZoneJ = lengthJ;
    member.RigidZoneFactor = factor;
  });
}

MemberAttributeOutcome AssignOutputStations(ModelEdit& edit, int stations) {
  assert(stations >= 0);
  if (stations > MaxOutputStations) {
    MemberAttributeOutcome outcome;
    outcome.Message = FormatText(TextId::TooManyOutputStations, {std::to_string(MaxOutputStations)});
    return outcome;
  }
  return ForSelectedMembers(edit, AttributeChanges,
                            [stations](TGraphLine& member) { member.OutputStations = static_cast<std::uint8_t>(stations); });
}

MemberAttributeOutcome MarkSpecialMembers(ModelEdit& edit, SpecialMemberKind kind) {
  const char code[2] = {static_cast<char>(kind), '\0'};
  return ForSelectedMembers(edit, AttributeChanges, [&](TGraphLine& member) { member.EndCodeI = ShortText<6>(code); });
}

MemberAttributeOutcome EraseSpecialAttributes(ModelEdit& edit) {
  return ForSelectedMembers(edit, AttributeChanges, [](TGraphLine& member) {
    member.AxisMode = 0;
    member.AxisData = {};
    member.EndCodeI = ShortText<6>("111111");
    member.EndCodeJ = ShortText<6>("111111");
    member.RigidZoneI = 0.0;
    member.RigidZoneJ = 0.0;
    member.RigidZoneFactor = 0.0;
    member.OutputStations = 0;
  });
}

}  // namespace quorvat
