// The README's table of the main program's commands (handler, install function, dialog class or
// what the command shows instead, the dialog's header, the logic file of its change) is made from
// the sources and stays true: this test makes it again and compares. QUORVAT_UPDATE_README=1 writes the fresh table into the README instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// Every function defined in the sources, by its name (a member function by its own name): the
// file and the body. A definition starts at the left margin and opens its body before any ';'.
struct Definition {
  std::string file;  // relative to the repository
  std::string body;
  std::string owner;  // the class of a member function, "" for a free function
};

std::multimap<std::string, Definition> Definitions() {
  std::multimap<std::string, Definition> definitions;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "src")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string file = fs::relative(entry.path(), SourceRoot()).generic_string();
    const std::string text = WithoutComments(ReadAll(entry.path()));
    for (std::size_t line = 0; line < text.size();) {
      const std::size_t next = text.find('\n', line);
      const std::size_t lineEnd = next == std::string::npos ? text.size() : next;
      const bool atMargin = std::isalpha(static_cast<unsigned char>(text[line])) != 0;
      const std::size_t paren = text.find('(', line);
      if (atMargin && paren < lineEnd && text.compare(line, 7, "return ") != 0) {
        // The name before the first parenthesis, past any "Class::".
        std::size_t nameEnd = paren;
        while (nameEnd > line && text[nameEnd - 1] == ' ') --nameEnd;
        std::size_t nameBegin = nameEnd;
        while (nameBegin > line && (std::isalnum(static_cast<unsigned char>(text[nameBegin - 1])) != 0 || text[nameBegin - 1] == '_'))
          --nameBegin;
        const std::size_t brace = text.find('{', paren);
        const std::size_t semicolon = text.find(';', paren);
        if (nameBegin < nameEnd && brace != std::string::npos && brace < semicolon) {
          std::size_t at = brace + 1;
          for (int depth = 1; at < text.size() && depth > 0; ++at) {
            if (text[at] == '{') ++depth;
            if (text[at] == '}') --depth;
          }
          std::string owner;
          if (nameBegin >= line + 2 && text.compare(nameBegin - 2, 2, "::") == 0) {
            std::size_t ownerBegin = nameBegin - 2;
            while (ownerBegin > line && (std::isalnum(static_cast<unsigned char>(text[ownerBegin - 1])) != 0 || text[ownerBegin - 1] == '_'))
              --ownerBegin;
            owner = text.substr(ownerBegin, nameBegin - 2 - ownerBegin);
          }
          definitions.insert({text.substr(nameBegin, nameEnd - nameBegin), {file, text.substr(brace, at - brace), owner}});
          line = at;
          continue;
        }
      }
      line = lineEnd + 1;
    }
  }
  return definitions;
}

bool IsLogicFile(const std::string& file) { return file.find("/ui/") == std::string::npos; }

// What a command reaches, nearest first: the text of its registration, then the bodies of the
// functions it names, then theirs; a dialog class it names brings all its member functions (what
// its buttons do). A name defined in many places (a member of every dialog) says nothing of this
// command and is not followed.
struct Reach {
  std::vector<std::string> texts;                                  // by depth
  std::vector<std::vector<const Definition*>> definitions;          // by depth: the functions reached
};

Reach ReachOf(const std::string& command, const std::multimap<std::string, Definition>& definitions,
              const std::map<std::string, std::vector<const Definition*>>& dialogMembers) {
  static const std::regex name(R"(\b([A-Z]\w+)\b)");
  Reach reach;
  std::set<std::string> seen;
  std::string frontier = command;
  for (int depth = 0; depth < 4 && !frontier.empty(); ++depth) {
    reach.texts.push_back(frontier);
    std::string next;
    std::vector<const Definition*> reached;
    for (std::sregex_iterator it(frontier.begin(), frontier.end(), name), end; it != end; ++it) {
      const std::string called = (*it)[1];
      if (!seen.insert(called).second) continue;
      if (const auto members = dialogMembers.find(called); members != dialogMembers.end()) {
        for (const Definition* d : members->second) {
          next += d->body;
          reached.push_back(d);
        }
        continue;
      }
      const auto [first, last] = definitions.equal_range(called);
      if (first == last || std::distance(first, last) > 3) continue;
      for (auto d = first; d != last; ++d) {
        next += d->second.body;
        reached.push_back(&d->second);
      }
    }
    reach.definitions.push_back(reached);
    frontier = next;
  }
  return reach;
}

// What a command without a dialog of its own does, in the index's few words.
std::string WithoutDialog(const Reach& reach) {
  std::string all;
  for (const std::string& text : reach.texts) all += text;
  auto has = [&all](const char* what) { return all.find(what) != std::string::npos; };
  if (has("SetMouseMode") || has("StartPickMode") || has("StartAddMode")) return "mouse mode";
  if (has("QFileDialog") || has("GetOpenFileName") || has("GetSaveFileName") || has("ChooseFile")) return "file dialog";
  if (has("Window(") || has("ShowTextFile") || has("TFrm") || has("Form(")) return "window";
  if (has("ShowMessageBox") || has("Ask(") || has("Question")) return "message box";
  return "none (acts at once)";
}

struct Row {
  std::string dialogs;  // the dialog classes, or what the command shows instead
  std::string headers;  // their headers, "-" without a dialog
  std::string logic;    // the logic files of its change, or where it acts
};

// The logic files of a command's change: those of the nearest functions it reaches outside the
// widgets that change the model through the edit door; else the nearest of its subsystem's logic
// (the shared core and the shell's frame say nothing of one command); else it acts on the window.
std::string LogicOf(const Reach& reach) {
  auto list = [](const std::set<std::string>& files) {
    std::string text;
    for (const std::string& file : files) text += (text.empty() ? "`" : ", `") + file + "`";
    return text;
  };
  for (const auto& reached : reach.definitions) {
    std::set<std::string> files;
    for (const Definition* d : reached) {
      if (IsLogicFile(d->file) && d->file != "src/shell/ModelEdit.cpp" &&
          (d->body.find("Apply(") != std::string::npos || d->body.find("ApplyAlways(") != std::string::npos))
        files.insert(d->file);
    }
    if (!files.empty()) return list(files);
  }
  for (const auto& reached : reach.definitions) {
    std::set<std::string> files;
    for (const Definition* d : reached) {
      if (IsLogicFile(d->file) && d->file.rfind("src/core/", 0) != 0 && d->file.rfind("src/shell/", 0) != 0)
        files.insert(d->file);
    }
    if (!files.empty()) return list(files);
  }
  return "window";
}

Row RowOf(const std::string& command, const std::map<std::string, std::string>& headers,
          const std::multimap<std::string, Definition>& definitions,
          const std::map<std::string, std::vector<const Definition*>>& dialogMembers) {
  static const std::regex dialogClass(R"(\b(T[Ff]rm\w+)\b)");
  const Reach reach = ReachOf(command, definitions, dialogMembers);
  Row row;
  // The dialogs nearest to the registration: a routine farther down that names others (a factory
  // of several) does not give this command all of them.
  for (const std::string& text : reach.texts) {
    std::set<std::string> dialogs;
    for (std::sregex_iterator it(text.begin(), text.end(), dialogClass), end; it != end; ++it)
      if (headers.count((*it)[1]) != 0) dialogs.insert((*it)[1]);
    if (dialogs.empty()) continue;
    std::set<std::string> files;
    for (const std::string& dialog : dialogs) {
      row.dialogs += (row.dialogs.empty() ? "`" : ", `") + dialog + "`";
      if (files.insert(headers.at(dialog)).second)
        row.headers += (row.headers.empty() ? "`" : ", `") + headers.at(dialog) + "`";
    }
    break;
  }
  if (row.dialogs.empty()) {
    row.dialogs = WithoutDialog(reach);
    row.headers = "-";
  }
  row.logic = LogicOf(reach);
  return row;
}

std::string MakeTable() {
  std::vector<std::string> handlerList = quorvat::TableHandlers();
  for (const std::string& h : quorvat::NonMenuHandlers()) handlerList.push_back(h);
  const std::set<std::string> handlers(handlerList.begin(), handlerList.end());
  const std::map<std::string, std::string> headers = DialogHeaders();
  const std::multimap<std::string, Definition> definitions = Definitions();
  std::map<std::string, std::vector<const Definition*>> dialogMembers;  // by dialog class
  for (const auto& [name, definition] : definitions)
    if (headers.count(definition.owner) != 0) dialogMembers[definition.owner].push_back(&definition);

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
        const Row row = RowOf(CommandText(text, at, handlers), headers, definitions, dialogMembers);
        rows[handler].push_back("| `" + handler + "` | `" + EnclosingFunction(text, at) + "` (`" + source.path + "`) | " +
                                row.dialogs + " | " + row.headers + " | " + row.logic + " |");
      }
    }
  }
  std::string table = "| handler | installed by | dialog | dialog's header | logic |\n|---|---|---|---|---|\n";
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
