// The README's table of the main program's commands (handler, install function, dialog class,
// the dialog's header) is made from the installers' sources and stays true: this test makes it
// again and compares. QUORVAT_UPDATE_README=1 writes the fresh table into the README instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/MenuTables.h"

namespace {

namespace fs = std::filesystem;

const fs::path SourceRoot() { return fs::path(QUORVAT_TEST_DATA_DIR).parent_path().parent_path(); }

const char* const TableBegin = "<!-- command table: made by tests/shell/command_table_test.cpp -->";
const char* const TableEnd = "<!-- end of the command table -->";

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text without comments and with string literals kept (handler names live in them).
std::string WithoutComments(const std::string& text) {
  static const std::regex comment(R"(//[^\n]*)");
  return std::regex_replace(text, comment, "");
}

struct Source {
  std::string path;  // relative to the repository
  std::string text;
};

// The files that install commands: every subsystem's installers and the window's own.
std::vector<Source> InstallerSources() {
  std::vector<Source> sources;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "src")) {
    const fs::path& path = entry.path();
    const std::string name = path.filename().string();
    const bool installer = path.parent_path().filename() == "ui" && path.extension() == ".cpp" &&
                           (name.find("Install") != std::string::npos || name == "MainWindow.cpp" ||
                            name == "FileCommandsUi.cpp" || name == "AnalysisCommandUi.cpp");
    if (installer) sources.push_back({fs::relative(path, SourceRoot()).generic_string(), WithoutComments(ReadAll(path))});
  }
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
  return sources;
}

// Where each dialog class is declared, by class name.
std::map<std::string, std::string> DialogHeaders() {
  static const std::regex declaration(R"(\bclass\s+(T[Ff]rm\w+)\s*(final\s*)?:)");
  std::map<std::string, std::string> headers;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "src")) {
    if (entry.path().extension() != ".h") continue;
    const std::string text = ReadAll(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
      headers[(*it)[1]] = fs::relative(entry.path(), SourceRoot()).generic_string();
  }
  return headers;
}

// The top-level function that encloses `offset`: the last line before it that starts a
// definition at the left margin.
std::string EnclosingFunction(const std::string& text, std::size_t offset) {
  static const std::regex definition(R"((?:^|\n)([A-Za-z][^\n;]*\([^;{]*\)\s*(?:const\s*)?\{))");
  static const std::regex templateArguments(R"(<[^<>]*>)");
  static const std::regex name(R"((\w+)\()");
  std::string head;
  for (std::sregex_iterator it(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), definition), end;
       it != end; ++it)
    head = (*it)[1];
  // The return type may hold parentheses of its own (std::function<void(...)>): drop template
  // arguments first, then the first name called is the function's.
  for (std::string previous; previous != head;) {
    previous = head;
    head = std::regex_replace(head, templateArguments, "");
  }
  std::smatch match;
  return std::regex_search(head, match, name) ? match[1].str() : std::string();
}

// The body of the function `name` defined in `text`, "" when it is not defined there.
std::string BodyOf(const std::string& text, const std::string& name) {
  const std::regex head("(?:^|\\n)[A-Za-z][^\\n;]*?\\b" + name + "\\([^;{]*\\)\\s*\\{");
  std::smatch match;
  if (!std::regex_search(text, match, head)) return {};
  std::size_t at = static_cast<std::size_t>(match.position(0) + match.length(0));
  int depth = 1;
  const std::size_t begin = at;
  while (at < text.size() && depth > 0) {
    if (text[at] == '{') ++depth;
    if (text[at] == '}') --depth;
    ++at;
  }
  return text.substr(begin, at - begin);
}

// What the command of one registration runs: the text from the handler's name up to the next
// handler name or the end of the statement, with the bodies of the file's functions it calls.
std::string CommandText(const std::string& text, std::size_t offset, const std::set<std::string>& handlers) {
  std::size_t end = offset + 1;
  int depth = 0;
  static const std::regex quoted("\"(\\w+)\"");
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') --depth;
    if (c == ';' && depth <= 0) break;
    if (c == '"' && end > offset + 1) {
      std::smatch m;
      const std::string rest = text.substr(end, 80);
      if (std::regex_search(rest, m, quoted) && m.position(0) == 0 && handlers.count(m[1]) != 0) break;
    }
  }
  std::string command = text.substr(offset, end - offset);
  // A function of the file named in the command, called there or handed over by name.
  static const std::regex call(R"(\b([A-Z]\w+)\b)");
  for (int level = 0; level < 2; ++level) {
    std::string more;
    std::set<std::string> names;
    for (std::sregex_iterator it(command.begin(), command.end(), call), stop; it != stop; ++it) names.insert((*it)[1]);
    for (const std::string& called : names) more += BodyOf(text, called);
    command += more;
  }
  return command;
}

std::string MakeTable() {
  std::vector<std::string> handlerList = quorvat::TableHandlers();
  for (const std::string& h : quorvat::NonMenuHandlers()) handlerList.push_back(h);
  const std::set<std::string> handlers(handlerList.begin(), handlerList.end());
  const std::map<std::string, std::string> headers = DialogHeaders();
  static const std::regex dialogClass(R"(\b(T[Ff]rm\w+)\b)");

  std::map<std::string, std::vector<std::string>> rows;  // handler -> its rows
  for (const Source& source : InstallerSources()) {
    const std::string& text = source.text;
    for (const std::string& handler : handlers) {
      const std::string literal = "\"" + handler + "\"";
      for (std::size_t at = text.find(literal); at != std::string::npos; at = text.find(literal, at + 1)) {
        // Menu openings and rules given to another part's command are no installs.
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        const std::string before = text.substr(lineStart, at - lineStart);
        if (before.find("RegisterMenuOpening") != std::string::npos || before.find("SetEnabling") != std::string::npos ||
            before.find("Run(") != std::string::npos || before.find("RunCommand(") != std::string::npos)
          continue;
        const std::string command = CommandText(text, at, handlers);
        std::set<std::string> dialogs;
        for (std::sregex_iterator it(command.begin(), command.end(), dialogClass), end; it != end; ++it) {
          if (headers.count((*it)[1]) != 0) dialogs.insert((*it)[1]);
        }
        std::string dialogColumn, fileColumn;
        for (const std::string& dialog : dialogs) {
          dialogColumn += (dialogColumn.empty() ? "`" : ", `") + dialog + "`";
          const std::string header = headers.at(dialog);
          if (fileColumn.find(header) == std::string::npos) fileColumn += (fileColumn.empty() ? "`" : ", `") + header + "`";
        }
        rows[handler].push_back("| `" + handler + "` | `" + EnclosingFunction(text, at) + "` (`" + source.path + "`) | " +
                                (dialogColumn.empty() ? "-" : dialogColumn) + " | " +
                                (fileColumn.empty() ? "-" : fileColumn) + " |");
      }
    }
  }
  std::string table = "| handler | installed by | dialog | dialog's header |\n|---|---|---|---|\n";
  for (const auto& [handler, lines] : rows) {
    std::set<std::string> unique(lines.begin(), lines.end());
    for (const std::string& line : unique) table += line + "\n";
  }
  return table;
}

TEST(CommandTable, TheReadmeTableIsTheOneTheSourcesMake) {
  const fs::path readme = SourceRoot() / "README.md";
  std::string text = ReadAll(readme);
  const std::size_t begin = text.find(TableBegin);
  const std::size_t end = text.find(TableEnd);
  ASSERT_NE(begin, std::string::npos) << "README.md lacks " << TableBegin;
  ASSERT_NE(end, std::string::npos) << "README.md lacks " << TableEnd;
  ASSERT_LT(begin, end);
  const std::size_t tableStart = begin + std::string(TableBegin).size() + 1;
  const std::string written = text.substr(tableStart, end - tableStart);
  const std::string made = MakeTable();
  if (written != made && std::getenv("QUORVAT_UPDATE_README") != nullptr) {
    text.replace(tableStart, end - tableStart, made);
    std::ofstream(readme, std::ios::binary) << text;
    return;
  }
  EXPECT_EQ(written, made) << "the commands changed: run this test with QUORVAT_UPDATE_README=1 to write the table";
}

// The table knows the program's dialogs: a handler whose command opens one names it and its file.
TEST(CommandTable, ADialogCommandNamesItsDialogAndFile) {
  const std::string table = MakeTable();
  for (const char* row : {"| `MnBienNutCClick` | `InstallSupportCommands` (`src/definition/ui/SupportInstall.cpp`) | "
                          "`TfrmDKBNut` | `src/definition/ui/RestraintDialog.h` |",
                          "| `MnTTTTClick` | `InstallLoadCommands` (`src/loads/ui/LoadsInstall.cpp`) | `TfrmTTTT` | "
                          "`src/loads/ui/FourPointLoadDialog.h` |"})
    EXPECT_NE(table.find(row), std::string::npos) << row;
}

}  // namespace
