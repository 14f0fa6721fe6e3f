// QVTSAN, the slab-load tool: turns the slab-load regions of a model into member loads on its
// beams. Started by the main program with one argument, "/" followed by the exchange file's path.
#include <QApplication>

#include <string>
#include <vector>

#include "core/Reporter.h"
#include "slabtool/SlabToolRun.h"
#include "slabtool/ui/SlabProgressWindow.h"
#include "slabtool/ui/SlabToolReporter.h"

int main(int argc, char** argv) {
  const std::string commandLine = quorvat::SlabCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (quorvat::IsBatchMode()) {
    // Batch runs and tests: no window at all, messages on standard error.
    quorvat::StderrReporter reporter;
    quorvat::NullSlabProgress progress;
    return quorvat::RunSlabTool(commandLine, reporter, progress);
  }
  QApplication app(argc, argv);
  quorvat::SlabProgressWindow window;
  quorvat::SlabToolReporter reporter(&window);
  return quorvat::RunSlabTool(commandLine, reporter, window);
}
