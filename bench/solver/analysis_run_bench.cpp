// Whole runs of the analysis program on regular space frames: n x n bays of 6 x 5 m, n storeys of
// 3.5 m, fixed feet, every beam loaded in case 1 and a sideways push in case 2 (the model file
// asks for every text report, as one without report switches does). Reports the wall time, the
// CPU time (user and system, of all its threads: the measure that a busy machine disturbs least)
// and the peak memory of the program, and the size of the result files it writes. The environment
// setting QUORVAT_BENCH_ANALYSIS names another build of the program to run (an earlier one, side by
// side with this one); BM_AnalysisProgramLargest runs the 27³ frame once.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "core/Bien.h"
#include "core/Paths.h"
#include "core/Reporter.h"
#include "core/SolverExchange.h"
#include "core/SolverStart.h"
#include "modelfile/ModelFile.h"
#include "solver/SolverThreads.h"

namespace quorvat {
namespace {

namespace fs = std::filesystem;

Model RegularFrameModel(const std::string& path, int n) {
  Model m;
  ResetModel(m);
  m.ModelFileName = path;
  m.ModelBaseName = BaseName(path);
  m.StructureType = 2;
  m.StructureTypeText = "KHONGGIAN";
  const auto number = [n](int i, int j, int k) { return (k * (n + 1) + j) * (n + 1) + i + 1; };
  const int fixed = FindOrAddRestraintPattern(m, "111111");
  for (int k = 0; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        const int index = AddNode(m, 6.0 * i, 5.0 * j, 3.5 * k);
        if (k == 0) m.Nodes[static_cast<std::size_t>(index)].Restraint = static_cast<std::uint8_t>(fixed);
        if (k > 0 && i == 0) m.Nodes[static_cast<std::size_t>(index)].JointLoads.Edit(2) = {1.0, 0, 0, 0, 0, 0};
      }
  TMemberLoad q;
  q.Type = MemberLoadType::UniformGlobal;
  q.Values = {0, 0, 1, 0, 0, -2.0, 0, 0};  // 2 T/m down
  const auto beam = [&](int a, int b) { m.Members[static_cast<std::size_t>(AddMember(m, a, b))].UserLoads.Edit(1).Add(q); };
  for (int k = 1; k <= n; ++k)
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        AddMember(m, number(i, j, k - 1), number(i, j, k));
        if (i < n) beam(number(i, j, k), number(i + 1, j, k));
        if (j < n) beam(number(i, j, k), number(i, j + 1, k));
      }
  TVlThanh concrete;
  concrete.Name = "BT";
  concrete.E = 2.4e6;  // T/m2
  concrete.Poisson = 0.2;
  m.Materials.Add(concrete);
  TTDThanh section;
  section.Name = "D30X30";
  section.Values = {0.3, 0.3};
  m.Sections.Add(section);
  for (TGraphLine& line : m.Members) {
    line.MaterialName = "BT";
    line.SectionName = "D30X30";
  }
  m.LoadCaseCount = 2;
  m.LoadCaseNames[1] = "TINH TAI";
  m.LoadCaseNames[2] = "GIO";
  return m;
}

// What one run of the program took.
struct RunCost {
  double seconds = 0.0;      // wall time
  double userSeconds = 0.0;  // CPU time of all its threads
  double systemSeconds = 0.0;
  double peakMegabytes = 0.0;
};

// Runs the program in `folder` with the given thread limit (0: none, the program's default); false
// when it fails.
bool RunProgram(const fs::path& folder, int threads, RunCost& cost) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    if (threads > 0) {
      setenv(solver::AnalysisThreadsVariable, std::to_string(threads).c_str(), 1);
    } else {
      unsetenv(solver::AnalysisThreadsVariable);
    }
    // Started as the main program starts it: with its libraries' settings in its environment.
    std::vector<std::string> environment = SolverEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    // Another build of the program (an earlier one, to compare with) when the environment names one.
    const char* other = std::getenv("QUORVAT_BENCH_ANALYSIS");
    std::string program = other != nullptr && *other != '\0' ? other : QUORVAT_ANALYSIS_PROGRAM;
    char* argv[] = {program.data(), nullptr};
    execve(program.c_str(), argv, envp.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return false;
  cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); };
  cost.userSeconds = seconds(usage.ru_utime);
  cost.systemSeconds = seconds(usage.ru_stime);
  cost.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Processes that keep a core each busy while they live, as other work of a shared machine does.
class BusyProcesses {
 public:
  explicit BusyProcesses(int count) {
    for (int i = 0; i < count; ++i) {
      const pid_t pid = fork();
      if (pid == 0) {
        volatile unsigned long spin = 0;
        for (;;) spin = spin + 1;
      }
      if (pid > 0) pids_.push_back(pid);
    }
  }
  ~BusyProcesses() {
    for (const pid_t pid : pids_) kill(pid, SIGKILL);
    for (const pid_t pid : pids_) waitpid(pid, nullptr, 0);
  }

 private:
  std::vector<pid_t> pids_;
};

// Arguments: bays n, threads (0: the program's default, no setting), other busy processes.
void BM_AnalysisProgram(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int threads = static_cast<int>(state.range(1));
  const BusyProcesses busy(static_cast<int>(state.range(2)));
  const fs::path folder = fs::temp_directory_path() / ("quorvat_analysis_bench_" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / "frame.QVM").string();
  {
    Model model = RegularFrameModel(path, n);
    StderrReporter reporter;
    if (!WriteModelFile(model, path, reporter) || !WriteSysFile(folder.string(), path)) {
      state.SkipWithError("the model cannot be written");
      return;
    }
    state.counters["joints"] = static_cast<double>(model.Nodes.size());
    state.counters["members"] = static_cast<double>(model.Members.size());
  }
  RunCost cost;
  double user = 0.0;
  double system = 0.0;
  for (auto _ : state) {
    if (!RunProgram(folder, threads, cost)) {
      state.SkipWithError("the analysis program failed");
      break;
    }
    state.SetIterationTime(cost.seconds);
    user += cost.userSeconds;
    system += cost.systemSeconds;
  }
  double resultBytes = 0.0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().stem() == "frame" && entry.path().extension() != ".QVM") resultBytes += static_cast<double>(entry.file_size());
  state.counters["threads"] = threads;  // 0: the default
  state.counters["busy"] = static_cast<double>(state.range(2));
  state.counters["peak_MB"] = cost.peakMegabytes;
  const double runs = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["user_s"] = user / runs;
  state.counters["sys_s"] = system / runs;
  state.counters["results_MB"] = resultBytes / (1024.0 * 1024.0);
  fs::remove_all(folder);
}
// The default against one thread and against every core of an 8-core machine (the default before
// it followed the machine's load), on the machine as it is and with eight more busy processes.
BENCHMARK(BM_AnalysisProgram)
    ->Args({10, 1, 0})
    ->Args({20, 1, 0})
    ->Args({10, 0, 0})
    ->Args({20, 0, 0})
    ->Args({10, 8, 0})
    ->Args({20, 8, 0})
    ->Args({10, 1, 8})
    ->Args({20, 1, 8})
    ->Args({10, 0, 8})
    ->Args({20, 0, 8})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// The largest frame (21,952 joints, 61,992 members, 1.4 GB of results), once, on the default threads.
BENCHMARK(BM_AnalysisProgram)->Name("BM_AnalysisProgramLargest")->Args({27, 0, 0})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace quorvat

QUORVAT_BENCHMARK_MAIN()
