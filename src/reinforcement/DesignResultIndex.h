// The solver's design results of the members a run arranges, read from `<base>.tkt` once per run.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/ResultFiles.h"

namespace quorvat {

// What the arrangement uses of one member's design record.
struct DesignResultEntry {
  int StationCount = 0;
  int DesignSettingIndex = 0;
  std::array<double, ResultStationCapacity> StationPositions{};
  std::array<TDesignStation, ResultStationCapacity> Stations{};
};

class DesignResultIndex {
 public:
  // Reads the file through the shared record codec in one pass and keeps, for each member number
  // that `wanted` marks (indexed by number), the first record that names it: the solver writes
  // one record per member, and an earlier record has always won. `memberCount` is the size of
  // the model's member table (the codec's position check).
  static DesignResultIndex Read(const std::string& path, int memberCount, const std::vector<bool>& wanted);

  bool Opened() const { return status_.Opened; }
  const ResultFileStatus& Status() const { return status_; }
  // The record of a member number, or nullptr when the file holds none for it.
  const DesignResultEntry* Find(int memberNumber) const;

 private:
  ResultFileStatus status_;
  std::vector<int> slots_;  // member number -> position in entries_ + 1; 0 none
  std::vector<DesignResultEntry> entries_;
};

}  // namespace quorvat
