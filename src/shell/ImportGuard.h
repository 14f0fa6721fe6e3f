// Imports read outside input: whatever one throws (memory run out on a huge file, a library's
// error) is its failure, said with the file, never the end of the program and the engineer's work.
#pragma once

#include <exception>
#include <string>

#include "core/Language.h"
#include "core/Reporter.h"
#include "shell/ShellTexts.h"

namespace quorvat {

// Runs `run` (an import of the file at `path`); when it throws, the message names the file and
// what went wrong, and the result is the value-initialised one (false, nothing).
template <typename Run>
auto GuardedImport(const std::string& path, Reporter& reporter, Run run) -> decltype(run()) {
  try {
    return run();
  } catch (const std::exception& error) {
    reporter.ShowMessageBox(FormatText(TextId::ImportFailed, {path, error.what()}));
  } catch (...) {
    reporter.ShowMessageBox(FormatText(TextId::ImportFailed, {path, "?"}));
  }
  return {};
}

}  // namespace quorvat
