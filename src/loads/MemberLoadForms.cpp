// What the member-load dialogs add to the load-entry engine.
#include "loads/MemberLoadForms.h"

#include <cassert>

#include "core/Bien.h"
#include "loads/LoadMenuEnabling.h"
#include "loads/LoadTexts.h"

namespace quorvat {

namespace {
// Local axes come first in the lists, then the global ones; the codes run the same way within
// each kind of load, three local and three global.
bool IsGlobal(int direction) { return direction >= 3; }
int AxisOf(int direction) { return direction % 3; }
}  // namespace

std::vector<std::string> DirectionItems(int blanks) {
  const std::string lead(static_cast<std::size_t>(blanks), ' ');
  return {lead + "1", lead + "2", lead + "3 ", lead + "X", lead + "Y", lead + "Z"};
}

int PointLoadType(bool moments, int direction) {
  assert(direction >= 0 && direction < LoadDirectionCount);
  const int first = IsGlobal(direction) ? (moments ? MemberLoadType::PointMomentX : MemberLoadType::PointForceX)
                                        : (moments ? MemberLoadType::PointMomentLocal1 : MemberLoadType::PointForceLocal1);
  return first + AxisOf(direction);
}

int TrapezoidalLoadType(int direction) {
  assert(direction >= 0 && direction < LoadDirectionCount);
  return MemberLoadType::TrapezoidalLocal1 + direction;
}

int UniformLoadType(bool global) { return global ? MemberLoadType::UniformGlobal : MemberLoadType::UniformLocal; }

namespace {
MemberLoadEntry Entry(int type, int distanceCount, int valueCount, int zeroMessageId) {
  MemberLoadEntry entry;
  entry.Type = type;
  entry.DistanceCount = distanceCount;
  entry.ValueCount = valueCount;
  entry.ZeroMessageId = zeroMessageId;
  return entry;
}
}  // namespace

MemberLoadEntry PointOrTrapezoidalEntry(int type) { return Entry(type, 4, 4, LoadText::LoadAllZero); }

// Start and end in r1 and r3, the three components in r2, r4 and r6.
MemberLoadEntry UniformEntry(bool global) { return Entry(UniformLoadType(global), 2, 3, LoadText::LoadAllZero); }

// The three multipliers in r2, r4 and r6; no distance.
MemberLoadEntry SelfWeightEntry() { return Entry(MemberLoadType::SelfWeight, 0, 3, LoadText::SelfWeightAllZero); }

bool MemberLoadsCommandEnabled(const CommandState& state) {
  return NeedsEditableModel(state) && DialogLoadCase(state.model) != 0 && AnyMemberSelected(state.model);
}

std::vector<std::string> DistanceDefaults(int count, DistanceMode mode) {
  assert(count == 2 || count == 4);
  if (mode == DistanceMode::Lengths) return std::vector<std::string>(static_cast<std::size_t>(count), "0");
  if (count == 2) return {"0", "1"};
  return {"0.00", "0.25", "0.75", "1.00"};
}

std::array<const char*, 3> UniformColumnHeads(bool global) {
  if (global) return {"X", "Y", "Z"};
  return {"1", "2", "3"};
}

}  // namespace quorvat
