// The analysis program: started with the work folder as its current folder, it analyses the model
// named in line 1 of Quorvat.sys and writes the result files beside it. Its one optional argument,
// "--language=vi" or "--language=en", is the language of its reports and messages; without it they
// are written in both.
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/Language.h"
#include "core/Reporter.h"
#include "solver/AnalysisRun.h"
#include "solver/ProgramStart.h"
#include "solver/ReportLanguage.h"
#include "core/HeapReuse.h"

namespace {

// Runs before any shared library is started (a program's pre-initialisation functions come first).
void BeforeTheLibraries(int, char** argv, char** envp) { quorvat::solver::RestartWithLibrarySettings(argv, envp); }

__attribute__((section(".preinit_array"), used)) void (*const beforeTheLibraries)(int, char**, char**) = &BeforeTheLibraries;

}  // namespace

int main(int argc, char** argv) {
  quorvat::KeepFreedMemoryForReuse();
  quorvat::StderrReporter reporter;
  std::string argumentError;
  const auto language = quorvat::solver::ReportLanguageOfArguments(std::vector<std::string>(argv + 1, argv + argc),
                                                                   &argumentError);
  if (!language) {
    reporter.ShowMessageBox(argumentError);
    return 2;
  }
  quorvat::solver::SetReportLanguage(*language);
  // The model readers speak the interface language: with one report language given, theirs too,
  // so that nothing on standard error comes in the other language first.
  if (*language == quorvat::solver::ReportLanguage::English) quorvat::SetCurrentLanguage(quorvat::LanguageEnglish);
  if (*language == quorvat::solver::ReportLanguage::Vietnamese) quorvat::SetCurrentLanguage(quorvat::LanguageVietnamese);
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::current_path(error);
  if (error) {
    reporter.ShowMessageBox("Không xác định được thư mục làm việc / The work folder cannot be determined: " +
                            error.message());
    return 2;
  }
  return quorvat::solver::RunAnalysis(folder.string(), reporter);
}
