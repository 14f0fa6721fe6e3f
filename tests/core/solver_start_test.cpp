// The environment the solver is started with: its libraries' settings added where the environment
// lacks them, the user's own choices kept, and nothing else touched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SolverStart.h"

namespace quorvat {
namespace {

// The environment `entries` as the settings leave it: the entries not replaced, then those added.
std::vector<std::string> Started(std::vector<std::string> entries) {
  std::vector<char*> envp;
  for (std::string& entry : entries) envp.push_back(entry.data());
  envp.push_back(nullptr);
  SolverLibrarySettings settings;
  FindSolverLibrarySettings(envp.data(), settings);
  std::vector<std::string> started;
  for (char* const* entry = envp.data(); *entry != nullptr; ++entry)
    if (!settings.Replaces(*entry)) started.emplace_back(*entry);
  for (int i = 0; i < settings.addedCount; ++i) started.emplace_back(settings.added[i]);
  return started;
}

TEST(SolverStart, SettingsAreAddedWhereMissingAndTheUsersOwnAreKept) {
  const std::string tooLong = "GLIBC_TUNABLES=glibc.malloc.check=0:" + std::string(5000, 'x');
  struct Case {
    const char* what;
    std::vector<std::string> environment;
    std::vector<std::string> started;
  };
  const Case cases[] = {
      {"none set", {"HOME=/h"},
       {"HOME=/h", "OPENBLAS_NUM_THREADS=1", "OPENBLAS_THREAD_TIMEOUT=20", "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}},
      {"all set", {"OPENBLAS_NUM_THREADS=1", "OPENBLAS_THREAD_TIMEOUT=28", "GLIBC_TUNABLES=glibc.malloc.hugetlb=0"},
       {"OPENBLAS_NUM_THREADS=1", "OPENBLAS_THREAD_TIMEOUT=28", "GLIBC_TUNABLES=glibc.malloc.hugetlb=0"}},
      {"another thread count and other tunables",
       {"OPENBLAS_NUM_THREADS=4", "GLIBC_TUNABLES=glibc.malloc.check=0", "A=1"},
       {"A=1", "OPENBLAS_NUM_THREADS=1", "OPENBLAS_THREAD_TIMEOUT=20",
        "GLIBC_TUNABLES=glibc.malloc.check=0:glibc.malloc.hugetlb=1"}},
      {"tunables too long to add to", {tooLong, "OPENBLAS_NUM_THREADS=1", "OPENBLAS_THREAD_TIMEOUT=20"},
       {tooLong, "OPENBLAS_NUM_THREADS=1", "OPENBLAS_THREAD_TIMEOUT=20"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Started(c.environment), c.started) << c.what;
}

// Started with the environment the main program gives it, the solver finds nothing missing: it
// starts once.
TEST(SolverStart, TheSolversEnvironmentLacksNothing) {
  std::vector<std::string> environment = SolverEnvironment();
  EXPECT_EQ(Started(environment), environment);
}

}  // namespace
}  // namespace quorvat
