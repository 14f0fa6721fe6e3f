// The work of the analysis program: from Quorvat.sys to the result files, Quorvat.end on success
// and Quorvat.err on failure.
#pragma once

#include <string>

namespace quorvat {
class Reporter;
}

namespace quorvat::solver {

// Runs one analysis in `workFolder` (the program's current folder): reads line 1 of Quorvat.sys,
// the model it names and the slab-derived loads <base>.ts when they exist, deletes the result
// files it will write, analyses every load case and writes the result files beside the model.
// Returns the exit status: 0 with Quorvat.end left in the work folder, 1 with Quorvat.err holding
// the message in Vietnamese and English (also passed to `reporter`).
int RunAnalysis(const std::string& workFolder, Reporter& reporter);

}  // namespace quorvat::solver
