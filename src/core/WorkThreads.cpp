// How many threads a long piece of work takes, and a loop over independent items spread across them.
#include "core/WorkThreads.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <thread>
#include <vector>

namespace quorvat {
namespace {

// Fewer items than this per thread are not worth a thread's start.
constexpr std::size_t MinItemsPerThread = 256;

}  // namespace

std::optional<MachineLoad> ReadMachineLoad() {
  MachineLoad load;
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  load.cores = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? CPU_COUNT(&allowed)
                                                                    : static_cast<int>(std::thread::hardware_concurrency());
  if (load.cores < 1) return std::nullopt;
  // "0.52 0.58 0.59 3/467 12345": the load averages, then the threads ready to run (this one
  // among them) over all threads.
  std::FILE* file = std::fopen("/proc/loadavg", "r");
  if (file == nullptr) return std::nullopt;
  double minute = 0.0, five = 0.0, fifteen = 0.0;
  int runnable = 0, all = 0;
  const int read = std::fscanf(file, "%lf %lf %lf %d/%d", &minute, &five, &fifteen, &runnable, &all);
  std::fclose(file);
  if (read != 5) return std::nullopt;
  load.averageLoad = minute;
  load.otherRunnable = std::max(0, runnable - 1);
  return load;
}

int DefaultThreadCount(const MachineLoad& load) {
  const double busy = std::max(load.averageLoad, static_cast<double>(load.otherRunnable));
  const double free = static_cast<double>(load.cores) - busy;
  return std::clamp(static_cast<int>(std::lround(free)), 1, std::max(1, load.cores));
}

int FreeCoreCount() {
  const std::optional<MachineLoad> load = ReadMachineLoad();
  return load ? DefaultThreadCount(*load) : 1;
}

void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t, std::size_t)>& work) {
  const std::size_t parts =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), std::max<std::size_t>(1, count / MinItemsPerThread));
  if (parts <= 1) {
    if (count > 0) work(0, count);
    return;
  }
  std::vector<std::thread> helpers;
  helpers.reserve(parts - 1);
  const auto bounds = [&](std::size_t p) { return count * p / parts; };
  for (std::size_t p = 1; p < parts; ++p) helpers.emplace_back(work, bounds(p), bounds(p + 1));
  work(0, bounds(1));
  for (std::thread& t : helpers) t.join();
}

void ParallelParts(std::size_t parts, int threads, const std::function<void(std::size_t)>& work) {
  const std::size_t workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), parts);
  std::atomic<std::size_t> next{0};
  const auto take = [&] {
    for (std::size_t part = next.fetch_add(1); part < parts; part = next.fetch_add(1)) work(part);
  };
  if (workers <= 1) {
    take();
    return;
  }
  std::vector<std::thread> helpers;
  helpers.reserve(workers - 1);
  for (std::size_t w = 1; w < workers; ++w) helpers.emplace_back(take);
  take();
  for (std::thread& t : helpers) t.join();
}

}  // namespace quorvat
