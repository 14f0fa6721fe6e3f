// QvtDXF, the drawing generator: started by the main program in the work folder, it writes the DXF
// drawings of the job that the main program left there, behind a small progress window.
#include <QApplication>

#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/Reporter.h"
#include "drawgen/DrawingRun.h"
#include "drawgen/passes/ProgramPasses.h"
#include "drawgen/ui/RunReporter.h"
#include "drawgen/ui/StatusWindow.h"

namespace {

// The run's status texts (a drawing it cannot draw yet) go to standard error as well as to the
// status line, so that a script and the user both learn why the run failed.
class StatusEcho : public quorvat::Reporter {
 public:
  explicit StatusEcho(quorvat::Reporter& inner) : inner_(inner) {}
  void ShowMessageBox(const std::string& text) override { inner_.ShowMessageBox(text); }
  bool AskYesNo(const std::string& text) override { return inner_.AskYesNo(text); }
  void SetProgress(int percent) override { inner_.SetProgress(percent); }
  void SetStatusText(const std::string& text) override {
    inner_.SetStatusText(text);
    std::cerr << text << '\n';
  }

 private:
  quorvat::Reporter& inner_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace quorvat;
  using namespace quorvat::drawgen;

  std::error_code ec;
  const std::string folder = std::filesystem::current_path(ec).string();
  ProgramPasses passes;

  if (IsBatchMode()) {
    StderrReporter batch;
    StatusEcho reporter(batch);
    return RunDrawingGenerator(folder, passes.Passes(), reporter) ? 0 : 1;
  }

  QApplication app(argc, argv);
  TfmStatus status;
  status.show();
  status.raise();
  QCoreApplication::processEvents();
  RunReporter window(&status);
  StatusEcho reporter(window);
  const bool written = RunDrawingGenerator(folder, passes.Passes(), reporter);
  status.hide();
  return written ? 0 : 1;
}
