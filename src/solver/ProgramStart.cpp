// The start of the analysis program with the settings its libraries read only as they start.
#include "solver/ProgramStart.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <cstdlib>

#include "core/SolverStart.h"

namespace quorvat::solver {

void RestartWithLibrarySettings(char** argv, char** envp) {
  // A program started with raised rights has its tunables filtered: asking again would never end.
  if (argv == nullptr || envp == nullptr || getauxval(AT_SECURE) != 0) return;
  static SolverLibrarySettings settings;
  FindSolverLibrarySettings(envp, settings);
  if (settings.addedCount == 0) return;
  std::size_t count = 0;
  while (envp[count] != nullptr) ++count;
  char** started = static_cast<char**>(std::malloc((count + 4) * sizeof(char*)));
  if (started == nullptr) return;
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!settings.Replaces(envp[i])) started[n++] = envp[i];
  }
  for (int i = 0; i < settings.addedCount; ++i) started[n++] = const_cast<char*>(settings.added[i]);
  started[n] = nullptr;
  execve("/proc/self/exe", argv, started);
  std::free(started);  // not started again: go on as it is
}

}  // namespace quorvat::solver
