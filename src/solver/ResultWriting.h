// The solver's result files, each written record by record through the shared little-endian codecs.
#pragma once

#include <string>
#include <vector>

#include "core/Bien.h"
#include "solver/Combinations.h"
#include "solver/FrameModel.h"

namespace quorvat::solver {

// The result files below are written with FileSync::Later (core/TextFile.h): each is renamed in
// place when complete, and SyncResultFiles flushes the whole set to disk once, before the run
// marks it complete.

// Writes <base>.c<k> (displacements), <base>.pl<k> (reactions) of every joint in table order
// and <base>.n<k> (internal forces at the stations) of every member in table order.
bool WriteCaseResults(const std::string& baseName, int loadCase, const FrameModel& frame,
                      const CaseResults& results, std::string* error);

// Writes the envelope of the member forces over the combinations, <base>.n<N+1>, and its report
// <base>.tht when the report switches ask for the member forces, member by member; `note`, when
// given, is a line of the report's head.
bool WriteEnvelopeFiles(const Model& model, const FrameModel& frame, const FrameResults& results,
                        const std::vector<LoadCombination>& combinations, std::string* error,
                        const std::string& note = {});

// Deletes every result file that a run of the model writes: the set's mark first, then per load
// case .n, .c and .pl, the envelope .n<N+1>, the design results .tkt and the text reports, with
// the temporary files a killed run left of any of them.
void DeleteResultFiles(const std::string& baseName, int loadCaseCount);

// Writes the mark of the whole set (core/ResultFiles.h) naming those of the files that exist: the
// last write of a run, after SyncResultFiles.
bool MarkResultSetWhole(const std::string& baseName, int loadCaseCount, std::string* error);

// The names of those files.
std::vector<std::string> ResultFileNames(const std::string& baseName, int loadCaseCount);

// Flushes to disk those of them that exist, and their folder; false with the reason otherwise.
bool SyncResultFiles(const std::string& baseName, int loadCaseCount, std::string* error);

}  // namespace quorvat::solver
