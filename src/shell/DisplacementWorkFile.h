// The displacement work files of the results view (`chuyenvi.c<k>`), built from the solver's
// joint displacements `<base>.c<k>` when results mode is entered.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/Bien.h"
#include "core/Reporter.h"
#include "core/ResultFiles.h"

namespace quorvat {

// The translations of one load case's joints, read once, so that the end joints of every member
// are found without reading the file again.
class JointDisplacementIndex {
 public:
  using Translation = std::array<double, 3>;

  // Reads a joint-displacement file `<base>.c<k>` whole.
  ResultFileStatus Read(const std::string& path);

  // The translations of joints `jointI` and `jointJ` exactly as reading the file from its first
  // record until both have been met gives them: a later record of one of the two replaces an
  // earlier one until the other one's first record is reached. False when either has no record.
  bool FindEnds(int jointI, int jointJ, Translation& atI, Translation& atJ) const;

  int RecordCount() const { return static_cast<int>(translations_.size()); }

 private:
  // The record positions of joint n (file order) are positions_[start_[n] .. start_[n + 1]).
  std::vector<Translation> translations_;
  std::vector<std::uint32_t> start_;
  std::vector<std::uint32_t> positions_;
};

// How building one case's work file ended.
enum class DisplacementBuild {
  Written,          // a record for every member
  Partial,          // stopped at a member whose end joint has no record; the records before it written
  MissingSource,    // `<base>.c<k>` is missing or unreadable: no work file for this case
  NotWritten,       // the work file could not be written
};

// `BuildDisplacementFile` (k of n): writes `chuyenvi.c<k>` in the work folder, one 96-byte record per
// member in the order of the member array (the end joints' coordinates and their translations X, Y,
// Z from `<base>.c<k>`), showing progress and a status text. A missing `<base>.c<k>` is reported,
// switches the displaced shape off and leaves no work file of this case; a member whose end joint
// has no record ends the file there and is reported.
DisplacementBuild BuildDisplacementFile(Model& model, int k, int n, Reporter& reporter);

}  // namespace quorvat
