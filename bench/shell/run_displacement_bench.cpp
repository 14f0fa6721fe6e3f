// Entering results on a large model: building the displacement work files of 3 load cases for
// 26,000 members on 9,261 joints, beside reading each case's joint displacements once.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchMain.h"
#include "core/Paths.h"
#include "core/ResultFiles.h"
#include "shell/DisplacementWorkFile.h"

namespace {

using namespace quorvat;
namespace fs = std::filesystem;

constexpr int GridJoints = 21;  // 21^3 = 9,261 joints
constexpr int MemberCount = 26000;
constexpr int CaseCount = 3;

class QuietReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override { std::abort(); }  // nothing may go wrong here
  bool AskYesNo(const std::string&) override { return false; }
};

// A space frame on a 21 x 21 x 21 grid: members along X, Y and Z until 26,000, the joint records
// of each case in reverse joint order so that no member's joints come first by accident.
struct LargeResults {
  Model model;
  fs::path folder;

  LargeResults() {
    folder = fs::temp_directory_path() / ("quorvat_run_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    ResetModel(model);
    model.WorkFolder = folder.string();
    model.ModelFileName = (folder / "large.QVM").string();
    model.ModelBaseName = BaseName(model.ModelFileName);
    model.LoadCaseCount = CaseCount;
    const auto number = [](int x, int y, int z) { return 1 + x + GridJoints * (y + GridJoints * z); };
    for (int z = 0; z < GridJoints; ++z)
      for (int y = 0; y < GridJoints; ++y)
        for (int x = 0; x < GridJoints; ++x) AddNode(model, 3.0 * x, 3.0 * y, 3.5 * z);
    for (int axis = 0; axis < 3 && static_cast<int>(model.Members.size()) < MemberCount; ++axis) {
      for (int z = 0; z < GridJoints; ++z)
        for (int y = 0; y < GridJoints; ++y)
          for (int x = 0; x < GridJoints; ++x) {
            const int to[3] = {x + (axis == 0), y + (axis == 1), z + (axis == 2)};
            if (to[axis] >= GridJoints || static_cast<int>(model.Members.size()) >= MemberCount) continue;
            AddMember(model, number(x, y, z), number(to[0], to[1], to[2]));
          }
    }
    for (int k = 1; k <= CaseCount; ++k) {
      std::vector<TJointResultRecord> records;
      for (auto it = model.Nodes.rbegin(); it != model.Nodes.rend(); ++it) {
        TJointResultRecord r;
        r.JointNumber = it->Number;
        r.Values = {1e-4 * k * it->X, -1e-4 * it->Y, -1e-3 * it->Z, 0, 0, 0};
        records.push_back(r);
      }
      if (!WriteJointResultFile(JointDisplacementFileName(model.ModelBaseName, k), records)) std::abort();
    }
  }
  ~LargeResults() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

LargeResults& Results() {
  static LargeResults results;
  return results;
}

void BM_BuildDisplacementFiles(benchmark::State& state) {
  LargeResults& results = Results();
  QuietReporter reporter;
  for (auto _ : state) {
    for (int k = 1; k <= CaseCount; ++k) {
      if (BuildDisplacementFile(results.model, k, CaseCount, reporter) != DisplacementBuild::Written) std::abort();
    }
  }
  state.counters["members"] = static_cast<double>(results.model.Members.size());
  state.counters["joints"] = static_cast<double>(results.model.Nodes.size());
}
BENCHMARK(BM_BuildDisplacementFiles)->Unit(benchmark::kMillisecond);

// The floor: reading every case's joint displacements once.
void BM_ReadJointFilesOnce(benchmark::State& state) {
  LargeResults& results = Results();
  for (auto _ : state) {
    int records = 0;
    for (int k = 1; k <= CaseCount; ++k) {
      VisitJointResultFile(JointDisplacementFileName(results.model.ModelBaseName, k), [&](const TJointResultRecord&) {
        ++records;
        return true;
      });
    }
    benchmark::DoNotOptimize(records);
  }
}
BENCHMARK(BM_ReadJointFilesOnce)->Unit(benchmark::kMillisecond);

}  // namespace

QUORVAT_BENCHMARK_MAIN()
