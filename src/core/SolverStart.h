// The settings that the solver's libraries read only as they start. Whoever starts the solver (the
// main program, the benchmarks) puts them in its environment, so that it starts once; started
// without them (by hand), the solver starts itself again with them (solver/ProgramStart.h).
#pragma once

#include <string>
#include <vector>

namespace quorvat {

// - The dense kernels' library starts a worker thread per core as it is loaded, each spinning for
//   a while before it sleeps, also when the analysis never lets them work (every model below the
//   threaded size): a fifth of such a run. It is told to start with none; the solver starts them
//   when a large model may use them. Their spinning wait between two calls is shortened (a user's
//   own choice of it is kept).
// - The C library backs its heap by the system's huge pages when its tunables say so. An analysis
//   touches hundreds of megabytes about once each (the factor, the element matrices, the results);
//   in pages of 4 KB that costs a fault per page and a translation miss on most accesses, about
//   two fifths of the CPU time of a run. A user's own choice of huge pages, either way, is kept.
struct SolverLibrarySettings {
  // Whole "NAME=value" entries the environment lacks.
  const char* added[3] = {};
  int addedCount = 0;
  // True for an entry of the environment that an added one takes the place of.
  bool Replaces(const char* entry) const;

  bool replacesThreads = false;
  const char* replacedTunables = nullptr;
  char tunables[4096] = {};
};

// What `envp` (entries "NAME=value", ending with nullptr) lacks of the settings. Uses only C
// functions and the storage of `settings`: the solver calls it before the C++ library has started.
void FindSolverLibrarySettings(char* const* envp, SolverLibrarySettings& settings);

// This program's environment with the solver's settings in place: the environment to start the
// solver with.
std::vector<std::string> SolverEnvironment();

}  // namespace quorvat
