// Details > internal forces with every member of the largest frame selected (27³: 61,992
// members, seven stations each, 433,944 lines): the report's lines from the member-force file,
// and its form filled with them.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QAbstractItemModel>
#include <QListView>

#include "BenchMain.h"
#include "LargeFrame.h"
#include "core/Reporter.h"
#include "view/ResultReports.h"
#include "view/ui/ResultReportForm.h"

namespace quorvat {
namespace {

class QuietReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override { std::abort(); }  // nothing may go wrong here
  bool AskYesNo(const std::string&) override { return false; }
};

struct SelectedFrame {
  Model model = bench::LargeFrame(27);
  bench::FrameResults results{model, "quorvat_result_report_bench"};
  SelectedFrame() {
    for (TGraphLine& member : model.Members) member.Selected = 1;
    for (TGraphNode& joint : model.Nodes) joint.Selected = 1;
  }
};

SelectedFrame& Frame() {
  static SelectedFrame frame;
  return frame;
}

void BM_InternalForceReportLines(benchmark::State& state) {
  const Model& model = Frame().model;
  QuietReporter reporter;
  std::size_t lines = 0;
  for (auto _ : state) lines = InnoilucThanh(model, reporter).lines.size();
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_InternalForceReportLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// The joint report's lines from records in memory: every joint selected.
void BM_JointReportLines(benchmark::State& state) {
  const Model& model = Frame().model;
  std::vector<TJointResultRecord> records(model.Nodes.size());
  for (std::size_t i = 0; i < records.size(); ++i) records[i].JointNumber = model.Nodes[i].Number;
  std::size_t lines = 0;
  for (auto _ : state) lines = JointLines(model, JointReportDisplacements, records).lines.size();
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_JointReportLines)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole command: the lines, then the form that lists them.
void BM_InternalForceReportForm(benchmark::State& state) {
  const Model& model = Frame().model;
  QuietReporter reporter;
  for (auto _ : state) {
    TfrmResultReport form(InnoilucThanh(model, reporter));
    benchmark::DoNotOptimize(form.ListBox->model()->rowCount());
  }
}
BENCHMARK(BM_InternalForceReportForm)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace quorvat

QUORVAT_QT_BENCHMARK_MAIN(QApplication)
