// The settings that the analysis program's libraries read only as they start.
#include "solver/ProgramStart.h"

#include <sys/auxv.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace quorvat::solver {
namespace {

constexpr char BlasThreadsName[] = "OPENBLAS_NUM_THREADS=";
constexpr char BlasThreadsSetting[] = "OPENBLAS_NUM_THREADS=1";
// Between two calls the library's workers wait spinning for 2^n clock ticks, then sleep: by
// default about a tenth of a second, which on a busy machine takes as much as the work itself (a
// large model on every core took twice as long). 2^20 ticks still spans the gap between two
// calls of one factorisation.
constexpr char BlasWaitName[] = "OPENBLAS_THREAD_TIMEOUT=";
constexpr char BlasWaitSetting[] = "OPENBLAS_THREAD_TIMEOUT=20";
constexpr char TunablesName[] = "GLIBC_TUNABLES=";
constexpr char HugePageName[] = "glibc.malloc.hugetlb=";
constexpr char HugePageSetting[] = "glibc.malloc.hugetlb=1";

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

}  // namespace

void RestartWithLibrarySettings(char** argv, char** envp) {
  // A program started with raised rights has its tunables filtered: asking again would never end.
  if (argv == nullptr || envp == nullptr || getauxval(AT_SECURE) != 0) return;
  std::size_t count = 0;
  bool blasSet = false;
  bool waitSet = false;  // the user's own wait is kept
  const char* tunables = nullptr;
  for (; envp[count] != nullptr; ++count) {
    if (std::strcmp(envp[count], BlasThreadsSetting) == 0) blasSet = true;
    if (StartsWith(envp[count], BlasWaitName)) waitSet = true;
    if (StartsWith(envp[count], TunablesName)) tunables = envp[count];
  }
  // The tunables with huge pages added; when they do not fit, the heap stays as it is.
  static char hugeTunables[4096];
  bool hugeWanted = false;
  if (tunables == nullptr || std::strstr(tunables, HugePageName) == nullptr) {
    const char* old = tunables != nullptr ? tunables + std::strlen(TunablesName) : "";
    const int length = std::snprintf(hugeTunables, sizeof hugeTunables, "%s%s%s%s", TunablesName, old,
                                     *old != '\0' ? ":" : "", HugePageSetting);
    hugeWanted = length > 0 && static_cast<std::size_t>(length) < sizeof hugeTunables;
  }
  if (blasSet && waitSet && !hugeWanted) return;
  char** settings = static_cast<char**>(std::malloc((count + 4) * sizeof(char*)));
  if (settings == nullptr) return;
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (StartsWith(envp[i], BlasThreadsName) || (hugeWanted && envp[i] == tunables)) continue;
    settings[n++] = envp[i];
  }
  settings[n++] = const_cast<char*>(BlasThreadsSetting);
  if (!waitSet) settings[n++] = const_cast<char*>(BlasWaitSetting);
  if (hugeWanted) settings[n++] = hugeTunables;
  settings[n] = nullptr;
  execve("/proc/self/exe", argv, settings);
  std::free(settings);  // not started again: go on as it is
}

}  // namespace quorvat::solver
