// The solver's design results of the members a run arranges, read from `<base>.tkt` once per run.
#include "reinforcement/DesignResultIndex.h"

namespace quorvat {

// Reads the file in one pass of the codec and keeps each wanted member number's first record. A
// later record for the same number is passed over, because its slot is no longer 0.
DesignResultIndex DesignResultIndex::Read(const std::string& path, int memberCount, const std::vector<bool>& wanted) {
  DesignResultIndex index;
  // There is one slot for each member number from 0 to ResultNumberLimit, and all start at 0,
  // meaning none.
  index.slots_.assign(static_cast<std::size_t>(ResultNumberLimit) + 1, 0);
  index.status_ = VisitFrameDesignFile(path, memberCount, [&index, &wanted](const TFrameDesignRecord& record) {
    const auto number = static_cast<std::size_t>(record.MemberNumber);
    if (number >= wanted.size() || !wanted[number] || index.slots_[number] != 0) return true;
    DesignResultEntry entry;
    entry.StationCount = record.StationCount;
    entry.DesignSettingIndex = record.DesignSettingIndex;
    entry.StationPositions = record.StationPositions;
    entry.Stations = record.Stations;
    index.entries_.push_back(entry);
    // A slot holds the entry's position plus one, so 0 stays free to mean none: the first entry
    // kept gives slot 1.
    index.slots_[number] = static_cast<int>(index.entries_.size());
    return true;
  });
  return index;
}

const DesignResultEntry* DesignResultIndex::Find(int memberNumber) const {
  if (memberNumber < 0 || static_cast<std::size_t>(memberNumber) >= slots_.size()) return nullptr;
  const int slot = slots_[static_cast<std::size_t>(memberNumber)];
  // A slot of 3, for example, answers entries_[2].
  return slot == 0 ? nullptr : &entries_[static_cast<std::size_t>(slot - 1)];
}

}  // namespace quorvat
