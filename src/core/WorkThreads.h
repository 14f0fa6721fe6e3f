// How many threads a long piece of work takes on this machine, and a loop over independent items
// spread across them.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <thread>

namespace quorvat {

// What the machine is doing as the work starts.
struct MachineLoad {
  int cores = 1;             // the cores this process may run on
  double averageLoad = 0.0;  // the system's load average over the last minute
  int otherRunnable = 0;     // threads of the whole system ready to run now, this one left out
};
// Read from the system (/proc/loadavg and the process's CPU affinity); none when it cannot be.
std::optional<MachineLoad> ReadMachineLoad();

// The default thread count: the cores left free by the other work of the machine, the larger of
// its minute's load average and what is ready to run now, rounded; at least one. On a busy
// machine more threads than free cores only wait for each other and for the other work: an
// analysis on every core there took up to 2.5 times as long as on one.
int DefaultThreadCount(const MachineLoad& load);

// The cores that are free now (DefaultThreadCount of ReadMachineLoad), one when that cannot be read.
int FreeCoreCount();

// Runs work(begin, end) over contiguous ranges that cover 0..count-1 once, on up to `threads`
// threads (the caller's own among them); returns when all are done. Each item must be independent
// of the others, so that the results do not depend on the number of threads. The threads are kept
// for the next loop; a loop within a loop, or beside one on another thread, starts its own.
void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t, std::size_t)>& work);

// Runs work(part) once for each part 0..parts-1 on up to `threads` threads (the caller's own among
// them), each thread taking the next part not yet taken; returns when all are done. Parts of
// uneven cost then end together where fixed ranges would leave threads waiting for the slowest.
void ParallelParts(std::size_t parts, int threads, const std::function<void(std::size_t)>& work);

// Work run on a thread of its own beside the caller, waited for by Join or at the latest when this
// goes (so that a caller that throws still waits for it). Without a thread to be had nothing runs,
// and Join says so; nor does Join say so when the work threw (it is not passed on).
class BesideThread {
 public:
  explicit BesideThread(std::function<void()> work);
  ~BesideThread();
  BesideThread(const BesideThread&) = delete;
  BesideThread& operator=(const BesideThread&) = delete;

  // Waits for the work; whether it ran to its end.
  bool Join();

 private:
  std::thread thread_;
  bool done_ = false;
};

}  // namespace quorvat
