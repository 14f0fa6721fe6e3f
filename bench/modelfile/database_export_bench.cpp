// Exporting a large model with a design record per member to the drawing program's database.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "BenchMain.h"
#include "core/Bien.h"
#include "core/Reporter.h"
#include "core/ResultFiles.h"
#include "modelfile/DatabaseExport.h"

using namespace quorvat;

namespace {

class SilentReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override {}
  // Answers yes to every question, so any confirmation the export asks for goes ahead instead of
  // stopping the run.
  bool AskYesNo(const std::string&) override { return true; }
};

// 26,000 members on 9,261 joints, alternately columns and beams, each with a 7-station design record.
void BM_ExportToDatabase(benchmark::State& state) {
  // The process id in the folder name keeps concurrent runs apart; the folder is removed after the
  // loop.
  const auto folder = std::filesystem::temp_directory_path() / ("quorvat-bench-export-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  Model model;
  ResetModel(model);
  // The program folder is set to the data directory given at build time.
  model.ProgramFolder = std::filesystem::path(QUORVAT_SOURCE_DATA_DIR).string();
  model.ModelBaseName = (folder / "large").string();
  model.ConcreteCode = 1;
  // 9,261 = 21 × 21 × 21. x steps 6 m with i % 21, y steps 5 m with (i / 21) % 21, and z steps 3.5
  // m with i / 441. For example, i = 463 gives (6, 5, 3.5).
  for (int i = 0; i < 9261; ++i) AddNode(model, (i % 21) * 6.0, ((i / 21) % 21) * 5.0, (i / 441) * 3.5);
  TTDThanh section;
  section.Name = "C30";
  section.Values = {0.3, 0.3};
  model.Sections.Add(section);
  TTKeBT design;
  design.Name = "TK1";
  design.Kind = "COT";
  design.Grade = "B20";
  model.ConcreteDesigns.Add(design);
  std::vector<TFrameDesignRecord> records;
  for (int m = 0; m < 26000; ++m) {
    // Member m joins joints m % 9261 + 1 and (m + 1) % 9261 + 1. The chain wraps around, so m =
    // 9260 joins joint 9261 to joint 1, and members past 9,261 repeat pairs.
    const int index = AddMember(model, 1 + m % 9261, 1 + (m + 1) % 9261);
    model.Members[static_cast<std::size_t>(index)].SectionName = "C30";
    model.Members[static_cast<std::size_t>(index)].DesignName = "TK1";
    TFrameDesignRecord record;
    record.MemberNumber = model.Members[static_cast<std::size_t>(index)].Number;
    record.MemberPosition = index + 1;
    record.MemberDesignKind = m % 2 == 0 ? 1 : 2;
    record.StationCount = record.ReportedStationCount = 7;
    record.DesignSettingIndex = 1;
    // Station s requires 1 + s, so each record's areas run from 1 to 7.
    for (int s = 0; s < 7; ++s) record.Stations[static_cast<std::size_t>(s)].RequiredArea1 = 1.0 + s;
    records.push_back(record);
  }
  // The design file is written once, before timing, under the model's base name with .tkt.
  if (!WriteFrameDesignFile(model.ModelBaseName + ".tkt", records)) state.SkipWithError("cannot write the design file");
  SilentReporter reporter;
  for (auto _ : state) {
    if (ExportToAccess(model, reporter) != DatabaseExportResult::Exported) state.SkipWithError("export failed");
  }
  std::filesystem::remove_all(folder);
}
// One iteration timed in seconds: a single full export per run.
BENCHMARK(BM_ExportToDatabase)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

QUORVAT_BENCHMARK_MAIN()
