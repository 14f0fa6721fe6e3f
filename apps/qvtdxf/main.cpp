// QvtDXF, the drawing generator: started by the main program in the work folder, it writes the DXF
// drawings of the job that the main program left there, behind a small progress window.
#include <QApplication>

#include <filesystem>
#include <system_error>

#include "core/Reporter.h"
#include "drawgen/DrawingPasses.h"
#include "drawgen/DrawingRun.h"
#include "drawgen/ui/RunReporter.h"
#include "drawgen/ui/StatusWindow.h"

int main(int argc, char** argv) {
  using namespace quorvat;
  using namespace quorvat::drawgen;

  std::error_code ec;
  const std::string folder = std::filesystem::current_path(ec).string();
  EmptyDrawingPasses passes;

  if (IsBatchMode()) {
    StderrReporter reporter;
    return RunDrawingGenerator(folder, passes, reporter) ? 0 : 1;
  }

  QApplication app(argc, argv);
  TfmStatus status;
  status.show();
  status.raise();
  QCoreApplication::processEvents();
  RunReporter reporter(&status);
  const bool written = RunDrawingGenerator(folder, passes, reporter);
  status.hide();
  return written ? 0 : 1;
}
