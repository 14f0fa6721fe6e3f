// Opening and saving a large solver report in the text editor: 500,000 lines, about 40 MB of
// TCVN3 text, through the file handling alone and through the window with its editor control.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QPlainTextEdit>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchMain.h"
#include "core/TextFile.h"
#include "textedit/EditTextLogic.h"
#include "textedit/ui/EditTextWindow.h"
#include "textedit/ui/LineNumberEditor.h"

namespace {

using namespace quorvat;
namespace fs = std::filesystem;

// Every 50th line is a heading, so the report holds 10,000 headings and 490,000 lines of numbers.
constexpr int ReportLines = 500000;

// Any message box aborts the process, so a failed load or save shows up as a crash rather than as
// a timing. Every yes/no question is answered no.
class QuietReporter : public Reporter {
 public:
  void ShowMessageBox(const std::string&) override { std::abort(); }  // nothing may go wrong here
  bool AskYesNo(const std::string&) override { return false; }
};

// The editor control as a string.
class StringEditor : public EditTextHost {
 public:
  // This holds the whole document as it would sit in the editor control.
  std::u16string text;
  bool modified = false;
  std::u16string EditorText() const override { return text; }
  void SetEditorText(std::u16string value) override { text = std::move(value); }
  bool EditorModified() const override { return modified; }
  void SetEditorModified(bool value) override { modified = value; }
  // This acts as though the user cancelled the file choice.
  std::optional<std::string> ChooseTextFile(const TextFileChoice&) override { return std::nullopt; }
  void SetCaption(const std::string&) override {}
};

// A report of member forces, Vietnamese headings among the numbers, CR LF line ends.
struct LargeReport {
  fs::path folder;
  std::string path;

  LargeReport() {
    // The process id in the folder name keeps runs that happen at the same time from writing into
    // one folder.
    folder = fs::temp_directory_path() / ("quorvat_edit_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    path = (folder / "report.txt").string();
    SafeFileStream out(path);
    // A number line is 8 + 5 × 13 = 73 characters, so it fits in 128 with its terminator.
    char line[128];
    for (int i = 0; i < ReportLines; ++i) {
      // Headings are numbered from 1 (i / 50 + 1), and continue leaves the number line out for
      // that row.
      if (i % 50 == 0) {
        // "Nội lực phần tử" in TCVN3.
        out.WriteLine("   N\xe9i l\xf9" "c ph\xC7n t\xf6 " + std::to_string(i / 50 + 1) +
                      "                                                        ");
        continue;
      }
      std::snprintf(line, sizeof line, "%8d %12.4f %12.4f %12.4f %12.4f %12.4f", i, i * 0.5, -i * 0.25, 1.0 + i,
                    2.0 * i, -0.125 * i);
      out.WriteLine(line);
    }
    // If the file cannot be committed, no benchmark can run, so the process aborts.
    if (!out.Commit()) std::abort();
  }
  ~LargeReport() {
    // The error_code overload stops a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

const LargeReport& Report() {
  // Because this static lives inside the function, the file is written once, on first use, shared
  // by every benchmark, and removed at program exit.
  static const LargeReport report;
  return report;
}

void BM_LoadFileHandling(benchmark::State& state) {
  const LargeReport& report = Report();
  StringEditor editor;
  QuietReporter reporter;
  EditTextLogic logic(editor, reporter);
  for (auto _ : state) {
    // Each iteration loads the whole file again into the same editor.
    if (!logic.LoadTextFile(report.path)) std::abort();
  }
  // The throughput counts the file's full size for every iteration.
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(report.path)));
}
BENCHMARK(BM_LoadFileHandling)->Unit(benchmark::kMillisecond);

void BM_SaveFileHandling(benchmark::State& state) {
  const LargeReport& report = Report();
  StringEditor editor;
  QuietReporter reporter;
  EditTextLogic logic(editor, reporter);
  // The file is loaded once before the loop, so each iteration times only the save.
  if (!logic.LoadTextFile(report.path)) std::abort();
  for (auto _ : state) {
    if (!logic.Save()) std::abort();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(report.path)));
}
BENCHMARK(BM_SaveFileHandling)->Unit(benchmark::kMillisecond);

void BM_OpenInWindow(benchmark::State& state) {
  const LargeReport& report = Report();
  for (auto _ : state) {
    // A new window in each iteration keeps one opening from reusing the previous window's editor
    // state.
    auto window = std::make_unique<TFrmEditText>();
    if (!window->LoadTextFile(report.path)) std::abort();
    benchmark::DoNotOptimize(window->Editor->blockCount());
    // Destroying the window is left out of the timing.
    state.PauseTiming();  // closing is not opening
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenInWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window from its creation to its first picture on the screen, as a report command opens it.
void BM_OpenAndShowInWindow(benchmark::State& state) {
  const LargeReport& report = Report();
  for (auto _ : state) {
    auto window = std::make_unique<TFrmEditText>();
    if (!window->LoadTextFile(report.path)) std::abort();
    window->resize(1200, 800);
    window->show();
    // This lets the pending show and paint events run before the grab renders the window.
    QApplication::processEvents();
    benchmark::DoNotOptimize(window->grab());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenAndShowInWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveFromWindow(benchmark::State& state) {
  const LargeReport& report = Report();
  // The window is created and loaded once; only the saves are timed.
  TFrmEditText window;
  if (!window.LoadTextFile(report.path)) std::abort();
  for (auto _ : state) {
    if (!window.Logic().Save()) std::abort();
  }
}
BENCHMARK(BM_SaveFromWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // The platform must be set before QApplication is constructed, so the windows need no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  return quorvat::bench::RunBenchmarks(argc, argv);
}
