// The language of the analysis program's own words in its text reports and messages. The main
// program passes its interface language ("--language=en" or "--language=vi"), and the reports
// then speak that language only; started without it (by hand, by a script) the analysis writes
// both, Vietnamese with English beside it, for a reader whose language it does not know.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvat::solver {

enum class ReportLanguage { Both, Vietnamese, English };

void SetReportLanguage(ReportLanguage language);
ReportLanguage CurrentReportLanguage();

// The analysis program's command line after the program's name: nothing (Both) or one language
// option. Anything else gives nullopt with the reason in `error` (in both languages).
std::optional<ReportLanguage> ReportLanguageOfArguments(const std::vector<std::string>& arguments,
                                                        std::string* error);

// The report language's form of a text, encoded for the files (TCVN3):
// - Heading: a title or label, "Vietnamese (English)" in both languages; English alone begins with
//   a capital ("member forces" -> "Member forces");
// - Inline: the same within a line, English as it is given;
// - Joined: a sentence, "Vietnamese<separator>English" in both;
// - Word: a column head or a short value, the Vietnamese word in both (the tables' widths hold
//   one word).
std::string Heading(std::string_view vietnamese, std::string_view english);
std::string Inline(std::string_view vietnamese, std::string_view english);
std::string Joined(std::string_view vietnamese, std::string_view english, std::string_view separator = " / ");
std::string Word(std::string_view vietnamese, std::string_view english);

}  // namespace quorvat::solver
