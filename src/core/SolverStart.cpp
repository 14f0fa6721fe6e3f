// The settings that the solver's libraries read only as they start.
#include "core/SolverStart.h"

#include <cstdio>
#include <cstring>

extern char** environ;

namespace quorvat {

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

bool SolverLibrarySettings::Replaces(const char* entry) const {
  return (replacesThreads && StartsWith(entry, BlasThreadsName)) ||
         (replacedTunables != nullptr && entry == replacedTunables);
}

void FindSolverLibrarySettings(char* const* envp, SolverLibrarySettings& settings) {
  settings = SolverLibrarySettings{};
  bool threadsSet = false;
  bool waitSet = false;  // the user's own wait is kept
  const char* tunables = nullptr;
  for (std::size_t i = 0; envp != nullptr && envp[i] != nullptr; ++i) {
    if (std::strcmp(envp[i], BlasThreadsSetting) == 0) threadsSet = true;
    if (StartsWith(envp[i], BlasWaitName)) waitSet = true;
    if (StartsWith(envp[i], TunablesName)) tunables = envp[i];
  }
  if (!threadsSet) {
    settings.replacesThreads = true;
    settings.added[settings.addedCount++] = BlasThreadsSetting;
  }
  if (!waitSet) settings.added[settings.addedCount++] = BlasWaitSetting;
  // The tunables with huge pages added; when they do not fit, the heap stays as it is.
  if (tunables == nullptr || std::strstr(tunables, HugePageName) == nullptr) {
    const char* old = tunables != nullptr ? tunables + std::strlen(TunablesName) : "";
    const int length = std::snprintf(settings.tunables, sizeof settings.tunables, "%s%s%s%s", TunablesName, old,
                                     *old != '\0' ? ":" : "", HugePageSetting);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof settings.tunables) {
      settings.replacedTunables = tunables;
      settings.added[settings.addedCount++] = settings.tunables;
    }
  }
}

std::vector<std::string> SolverEnvironment() {
  SolverLibrarySettings settings;
  FindSolverLibrarySettings(environ, settings);
  std::vector<std::string> entries;
  for (char* const* entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    if (!settings.Replaces(*entry)) entries.emplace_back(*entry);
  }
  for (int i = 0; i < settings.addedCount; ++i) entries.emplace_back(settings.added[i]);
  return entries;
}

}  // namespace quorvat
