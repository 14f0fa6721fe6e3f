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
  const char* tunables = nullptr;
  for (; envp[count] != nullptr; ++count) {
    if (std::strcmp(envp[count], BlasThreadsSetting) == 0) blasSet = true;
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
  if (blasSet && !hugeWanted) return;
  char** settings = static_cast<char**>(std::malloc((count + 3) * sizeof(char*)));
  if (settings == nullptr) return;
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (StartsWith(envp[i], BlasThreadsName) || (hugeWanted && envp[i] == tunables)) continue;
    settings[n++] = envp[i];
  }
  settings[n++] = const_cast<char*>(BlasThreadsSetting);
  if (hugeWanted) settings[n++] = hugeTunables;
  settings[n] = nullptr;
  execve("/proc/self/exe", argv, settings);
  std::free(settings);  // not started again: go on as it is
}

}  // namespace quorvat::solver
