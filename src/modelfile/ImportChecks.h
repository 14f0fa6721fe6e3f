// What the imports of other programs' data refuse because the analysis would refuse it: an
// imported model is saved and reopened as it came in, so it must be one the analysis takes.
#pragma once

#include <exception>
#include <span>
#include <string>

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// A section as an import read it: every dimension the file gave (`given`) above 0, and the
// analysis's own rule (SectionUsableForAnalysis, in the model's length unit).
bool ImportedSectionUsable(const TTDThanh& section, std::span<const double> given, int lengthFactor);

// The message refusing section `name` at line `lineNo` (the file's numbering).
std::string ImportedSectionRefusal(const std::string& name, int lineNo);

// "The file <path> could not be imported (<what>)": an import that threw.
std::string ImportFailedMessage(const std::string& path, const char* what);

// Imports read outside input: whatever one throws (memory run out on a huge damaged file, a
// library's error) is its failure, said with the file, never the end of the program and the
// engineer's work. Runs `run` (the import of the file at `path`); when it throws, `onThrow` puts
// back what the import changed, the message is shown, and the result is the value-initialised one
// (false, nothing).
template <typename Run, typename OnThrow>
auto GuardedImport(const std::string& path, Reporter& reporter, Run run, OnThrow onThrow) -> decltype(run()) {
  const char* what = "?";
  try {
    return run();
  } catch (const std::exception& error) {
    what = error.what();
    onThrow();
    reporter.ShowMessageBox(ImportFailedMessage(path, what));
  } catch (...) {
    onThrow();
    reporter.ShowMessageBox(ImportFailedMessage(path, what));
  }
  return {};
}

template <typename Run>
auto GuardedImport(const std::string& path, Reporter& reporter, Run run) -> decltype(run()) {
  return GuardedImport(path, reporter, run, [] {});
}

}  // namespace quorvat
