// How many threads a long piece of work takes, and a loop over independent items spread across them.
#include "core/WorkThreads.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace quorvat {
namespace {

// Fewer items than this per thread are not worth a thread's start.
constexpr std::size_t MinItemsPerThread = 256;

// Threads kept for the loops below. A picture of a large model runs some forty loops, and a thread
// started for each costs a fraction of a millisecond on a virtual machine (and a stop of a debugger
// or tracer that follows threads). One loop at a time takes them; a loop started meanwhile, on
// another thread or within a loop, starts threads of its own.
class KeptThreads {
 public:
  KeptThreads() { ::pthread_atfork(nullptr, nullptr, [] { forked_ = true; }); }
  KeptThreads(const KeptThreads&) = delete;
  KeptThreads& operator=(const KeptThreads&) = delete;
  ~KeptThreads() {
    // A child process has the threads' records but not the threads.
    if (forked_) {
      for (std::thread& thread : threads_) thread.detach();
      return;
    }
    {
      const std::lock_guard<std::mutex> lock(guard_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  // Runs task(k) for k = 0..count-1 on kept threads while the caller runs own(), and returns when
  // all are done; false, having run nothing, when the kept threads are taken, or in a child process
  // forked from this one (which has none).
  bool Run(std::size_t count, const std::function<void(std::size_t)>& task, const std::function<void()>& own) {
    if (forked_) return false;
    std::unique_lock<std::mutex> taken(taken_, std::try_to_lock);
    if (!taken.owns_lock()) return false;
    {
      const std::lock_guard<std::mutex> lock(guard_);
      while (threads_.size() < count) threads_.emplace_back(&KeptThreads::Serve, this, threads_.size());
      task_ = &task;
      count_ = count;
      finished_ = 0;
      ++round_;
    }
    wake_.notify_all();
    // The tasks use what the caller holds: they end before it goes on, whatever own() does.
    struct WaitForTasks {
      KeptThreads& kept;
      ~WaitForTasks() {
        std::unique_lock<std::mutex> lock(kept.guard_);
        kept.done_.wait(lock, [this] { return kept.finished_ == kept.count_; });
        kept.task_ = nullptr;
      }
    } wait{*this};
    own();
    return true;
  }

 private:
  void Serve(std::size_t index) {
    std::size_t served = 0;
    std::unique_lock<std::mutex> lock(guard_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || round_ != served; });
      if (stop_) return;
      served = round_;
      if (index >= count_) continue;
      const std::function<void(std::size_t)>& task = *task_;
      lock.unlock();
      task(index);
      lock.lock();
      if (++finished_ == count_) done_.notify_one();
    }
  }

  std::mutex taken_;
  std::mutex guard_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  const std::function<void(std::size_t)>* task_ = nullptr;
  std::size_t count_ = 0;
  std::size_t finished_ = 0;
  std::size_t round_ = 0;
  bool stop_ = false;
  static inline bool forked_ = false;
};

KeptThreads& Kept() {
  static KeptThreads kept;
  return kept;
}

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
  // One range a thread: the ranges as parts, as many threads as parts.
  ParallelParts(parts, static_cast<int>(parts), [&](std::size_t p) { work(count * p / parts, count * (p + 1) / parts); });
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
  if (Kept().Run(workers - 1, [&](std::size_t) { take(); }, take)) return;
  std::vector<std::thread> helpers;
  helpers.reserve(workers - 1);
  for (std::size_t w = 1; w < workers; ++w) helpers.emplace_back(take);
  take();
  for (std::thread& t : helpers) t.join();
}

BesideThread::BesideThread(std::function<void()> work) {
  try {
    thread_ = std::thread([work = std::move(work), this] {
      try {
        work();
        done_ = true;
      } catch (...) {
        // (Out of memory, say.) Join says the work was not done.
      }
    });
  } catch (const std::system_error&) {
    // No thread to be had: nothing runs.
  }
}

BesideThread::~BesideThread() { Join(); }

bool BesideThread::Join() {
  if (thread_.joinable()) thread_.join();
  return done_;
}

}  // namespace quorvat
