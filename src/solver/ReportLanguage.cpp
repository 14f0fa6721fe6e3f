// The report language: set once as the analysis starts, read by the report writers.
#include "solver/ReportLanguage.h"

#include "core/Tcvn3.h"

namespace quorvat::solver {
namespace {

// Shared by the whole process with no lock; it starts as Both, so text produced before
// SetReportLanguage is called carries both languages.
ReportLanguage reportLanguage = ReportLanguage::Both;

// Every text this file hands out passes through here once, as its last step, so callers never
// receive UTF-8.
std::string Encoded(const std::string& utf8) { return Utf8ToTcvn3Lossy(utf8); }

// The text of the report language, `both` when both are written; encoded.
std::string InLanguage(std::string_view vietnamese, std::string_view english, const std::string& both) {
  // Each single language returns its own text; Both leaves the switch and takes the combined form
  // the caller built.
  switch (reportLanguage) {
    case ReportLanguage::Vietnamese: return Encoded(std::string(vietnamese));
    case ReportLanguage::English: return Encoded(std::string(english));
    case ReportLanguage::Both: break;
  }
  return Encoded(both);
}

}  // namespace

void SetReportLanguage(ReportLanguage language) { reportLanguage = language; }
ReportLanguage CurrentReportLanguage() { return reportLanguage; }

std::optional<ReportLanguage> ReportLanguageOfArguments(const std::vector<std::string>& arguments,
                                                        std::string* error) {
  // An empty command line is the start by hand or by a script, hence both languages.
  if (arguments.empty()) return ReportLanguage::Both;
  if (arguments.size() == 1 && arguments[0] == "--language=vi") return ReportLanguage::Vietnamese;
  if (arguments.size() == 1 && arguments[0] == "--language=en") return ReportLanguage::English;
  std::string given;
  // The given arguments are quoted back joined by single spaces, e.g. {"--language=fr", "x"} gives
  // "--language=fr x".
  for (const std::string& argument : arguments) given += (given.empty() ? "" : " ") + argument;
  // A null `error` is allowed when only the outcome is wanted.
  if (error != nullptr)
    *error = "Tham số không hợp lệ: " + given + " (chỉ nhận --language=vi hoặc --language=en)\n" +
             "Invalid arguments: " + given + " (only --language=vi or --language=en is taken)";
  return std::nullopt;
}

std::string Inline(std::string_view vietnamese, std::string_view english) {
  // In Both, ("A", "B") gives "A (B)" before encoding; a single language gives just its own text.
  return InLanguage(vietnamese, english, std::string(vietnamese) + " (" + std::string(english) + ")");
}

std::string Heading(std::string_view vietnamese, std::string_view english) {
  std::string text = Inline(vietnamese, english);
  // The test runs on the already encoded text and changes only a first byte from a to z; any other
  // first character stays as it is.
  if (reportLanguage == ReportLanguage::English && !text.empty() && text[0] >= 'a' && text[0] <= 'z')
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

std::string Joined(std::string_view vietnamese, std::string_view english, std::string_view separator) {
  return InLanguage(vietnamese, english, std::string(vietnamese) + std::string(separator) + std::string(english));
}

std::string Word(std::string_view vietnamese, std::string_view english) {
  // Both and Vietnamese give the Vietnamese word; only English alone switches.
  return Encoded(std::string(reportLanguage == ReportLanguage::English ? english : vietnamese));
}

}  // namespace quorvat::solver
