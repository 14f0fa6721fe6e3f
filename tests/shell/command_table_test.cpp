// The README's table of the main program's commands (handler, install function, the dialogs the
// command opens, their headers, the logic files that do its work) is made from the sources and
// stays true: this test makes it again and compares. QUORVAT_UPDATE_README=1 writes the fresh
// table into the README instead.
//
// How a command is followed: its registration's text (for a handler registered in a loop over a
// table, the table entry and the loop; with the installer's local lambdas it calls), then every
// name in it that is our own (capitalised, not a Qt class; no data member, no enumerator, no
// class's name) and defined exactly once under src/ with a body that does something (a function
// or a class member; of several, the one in the file being read). Bodies in `ui/` files are
// followed further, a few levels deep; a dialog class met on the way counts, and its members and
// those of the classes it is made from are followed; a switch over a value the registration names
// is followed along that value's cases only. A definition outside `ui/` is where the command's
// work is done: its `.cpp` is a logic file (those of the installer's own subsystem, when there are
// any), and it is not followed further. The model's own code (core/), the frame every command runs
// in (the edit door, the views' state door, the dialog frame, the registry, the help key) and the
// commands' enabling rules are no logic and are not followed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "shell/MenuTables.h"

namespace {

namespace fs = std::filesystem;

const fs::path SourceRoot() { return fs::path(QUORVAT_TEST_DATA_DIR).parent_path().parent_path(); }

const char* const TableBegin = "<!-- command table: made by tests/shell/command_table_test.cpp -->";
const char* const TableEnd = "<!-- end of the command table -->";

// The words of a command that neither opens a dialog nor reaches a logic file: it changes the
// display of the views (or their selection) or the window alone.
const char* const ViewOnly = "view only";
const char* const WindowOnly = "window only";

// Reviewed rows the following cannot decide (a member called through an object of a name several
// classes define, a routine handed over at start-up, the window's close, a mode served by the views'
// mouse handlers). Each is checked to be still true: every dialog is named, and every logic file
// exists and defines a function that is called (or handed over), in what the command reaches or in
// `through`, the definitions (each one of its name) the command reaches it by.
struct Exception {
  const char* handlers;
  const char* dialogs;  // "" for none
  const char* logic;
  const char* through;  // "" or definitions, `Class::name` or `name`
};
const Exception Exceptions[] = {
    // New asks the units through the chooser its constructor makes; the file dialog is the host's.
    {"BtNewClick, FileNewItemClick", "TfrmDonvi", "src/shell/FileCommands.cpp", "FileCommandsUi::FileCommandsUi"},
    {"FileOpenItemClick, FileSaveItemClick, FileSaveAsItemClick", "TfmOpen", "src/shell/FileCommands.cpp",
     "Host::ChooseFile, ChooseFileName"},
    // Modify opens the model's text in the editor window the program hands over.
    {"MnSuatepClick", "TFrmEditText", "src/shell/FileCommands.cpp", "ShowModelText"},
    // The imports: the routines handed to the file commands at start-up.
    {"mnNSLGRDBClick", "TfmOpen", "src/shell/FileCommands.cpp, src/modelfile/GrDamSpecialLayout.cpp",
     "InstallFileCommands, Host::ChooseFile, ChooseFileName"},
    {"mnNSLGRTTClick", "TfmOpen", "src/shell/FileCommands.cpp, src/modelfile/GrDamSequentialLayout.cpp",
     "InstallFileCommands, Host::ChooseFile, ChooseFileName"},
    {"GRX981Click", "TfmOpen", "src/shell/FileCommands.cpp, src/modelfile/GrxImport.cpp",
     "InstallFileCommands, Host::ChooseFile, ChooseFileName"},
    {"mnNSLDXFClick", "TfmOpenDWG", "src/shell/FileCommands.cpp, src/shell/DrawingImport.cpp",
     "MakeDrawingImportDialog"},
    // Exit closes the window, whose close asks about unsaved changes; in the results and drawing
    // modes it returns to the model mode.
    {"FileExit1Execute", "", "src/shell/SessionClose.cpp, src/shell/ShellModes.cpp, src/shell/ResultFileCleanup.cpp",
     "MainWindow::closeEvent"},
    // The mode changes: the window's enabling they end with shows the lock's picture, no work of theirs.
    {"MnKQBanveClick, MnReturnClick", "", "src/shell/ShellModes.cpp", ""},
    // The chooser's other templates are built by their form, whose acceptance several classes name.
    {"MnThuvienKCClick", "TfrmTVKC, TfrmTVThanh, TfrmTVKI1, TfrmTVKI2, TfrmTVDanTG, TfrmTVDanHT1, TfrmTVDanHT",
     "src/templates/SpaceFrame.cpp, src/templates/GridAxisEditor.cpp, src/templates/TemplateForm.cpp, "
     "src/templates/TemplateSketch.cpp",
     "TemplateDialog::Ok"},
    // The detail commands open their report through the opener set at start-up.
    {"ctChuyenviClick, ctPhanlucClick, ctNoilucClick, ctTKDamClick, ctTKCotM33Click, ctTKCotM22Click, btBdChitietClick",
     "TfrmPATai, TfrmResultReport", "src/view/ResultCommands.cpp, src/view/ResultReports.cpp",
     "OpenDetailReport, ShowReport"},
    // The view's output: a number picks print, picture or drawing file, the file named in the file dialog.
    {"RamayInClick", "", "src/view/ViewOutput.cpp", ""},
    {"RabmpClick", "TfmOpen", "src/view/RenderView.cpp", "ChooseFileName"},
    {"RadxfClick", "TfmOpen", "src/view/ViewDxfFile.cpp", "ChooseFileName"},
    // The spring dialog works through the logic object its base class holds.
    {"MnBienNutDHClick", "TfrmLKDH", "src/definition/JointSupportValues.cpp", ""},
    // The add modes: the views' mouse handlers add the members and plates.
    {"MnAddPTThanhClick, MnAddPTTamClick", "", "src/view/AddByMouse.cpp", "ConnectPicks"},
};

std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> items;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) {
    item.erase(0, item.find_first_not_of(' '));
    if (!item.empty()) items.push_back(item);
  }
  return items;
}

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text with comments and preprocessor lines blanked, and string and character literals emptied
// unless `keepStrings` (handler names live in them).
std::string Stripped(const std::string& text, bool keepStrings) {
  std::string out;
  out.reserve(text.size());
  bool lineStart = true;
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (lineStart && c == '#') {
      while (i < text.size() && text[i] != '\n') i += text[i] == '\\' ? 2 : 1;
      continue;
    }
    if (c != ' ' && c != '\t') lineStart = c == '\n';
    if (c == '/' && next == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '/' && next == '*') {
      const std::size_t close = text.find("*/", i + 2);
      i = close == std::string::npos ? text.size() : close + 2;
      out += ' ';
    } else if (c == '"' || (c == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]))))) {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != c && text[j] != '\n') j += text[j] == '\\' ? 2 : 1;
      out += keepStrings ? text.substr(i, j + 1 - i) : std::string(2, c);
      i = j + 1;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

std::size_t MatchingClose(const std::string& text, std::size_t open) {
  const char opening = text[open];
  const char closing = opening == '(' ? ')' : opening == '[' ? ']' : '}';
  int depth = 0;
  for (std::size_t i = open; i < text.size(); ++i) {
    if (text[i] == opening) ++depth;
    if (text[i] == closing && --depth == 0) return i;
  }
  return text.size();
}

struct Definition {
  std::string name;
  std::string owner;  // the class, "" for a free function
  std::string file;   // relative to the repository
  std::string body;   // with its head
};

// The function definitions of a file's namespace or class scope (their bodies are not searched).
void ScanDefinitions(const std::string& text, const std::string& file, std::size_t begin, std::size_t end,
                     const std::string& owner, std::vector<Definition>& out) {
  static const std::regex labels(
      R"(\b(?:public|protected|private|signals|Q_SIGNALS)\s*(?:slots|Q_SLOTS)?\s*:(?!:)|\bQ_OBJECT\b)");
  static const std::regex classHead(
      R"(^\s*(?:template\s*<[^;]*>\s*)?(?:class|struct|union)\s+((?:\w+::)*(\w+))(?:\s+final)?\s*(?::[^;]*)?$)");
  static const std::regex macroLines(R"((^|\n)\s*[A-Z][A-Z0-9_]+\([^()]*(\([^()]*\))*[^()]*\)\s*(?=\n))");
  static const std::regex namespaceHead(R"(^\s*(?:inline\s+)?namespace\b[\w:\s]*$)");
  static const std::regex functionHead(
      R"(^\s*(?:template\s*<[^;]*?>\s*)?(?:(?:[\w:<>,*&~\s]|\(\))*?[\s*&>])?((?:(\w+)::)*(~?\w+))\s*\([^\[\];]*\)\s*(?:(?:const|noexcept|override|final|mutable)\s*|->[\w:<>,*&\s]+)*(?::[^;]*)?$)");
  static const std::set<std::string> keywords = {"if", "for", "while", "switch", "catch", "return", "sizeof", "do"};
  std::size_t statement = begin;
  for (std::size_t i = begin; i < end; ++i) {
    if (text[i] == ';' || text[i] == '}') statement = i + 1;
    if (text[i] != '{') continue;
    // Access labels and the lines of macros that end without a semicolon are no part of a head.
    std::string head = std::regex_replace(text.substr(statement, i - statement), labels, " ");
    head = std::regex_replace(head, macroLines, "\n");
    const std::size_t close = std::min(MatchingClose(text, i), end);
    std::smatch match;
    if (std::regex_match(head, match, classHead)) {
      ScanDefinitions(text, file, i + 1, close, match[2], out);
    } else if (std::regex_match(head, match, namespaceHead)) {
      ScanDefinitions(text, file, i + 1, close, owner, out);
    } else if (std::regex_match(head, match, functionHead) && keywords.count(match[3]) == 0 &&
               text.find_first_not_of(" \t\n", i + 1) != close) {
      // (An empty body is an interface's default, no definition of work.) The head too: a dialog
      // handed in as a parameter is one the function shows.
      out.push_back(
          {match[3], match[2].matched ? match[2].str() : owner, file, text.substr(statement, close - statement)});
    }
    i = close;
    statement = close + 1;
  }
}

bool UiFile(const std::string& file) { return file.find("/ui/") != std::string::npos; }

// The frame every command runs in and the model's own code: neither logic nor followed.
bool FrameFile(const std::string& file) {
  static const std::set<std::string> frame = {"src/shell/ModelEdit.cpp",        "src/shell/CommandRegistry.cpp",
                                              "src/shell/ProgramContext.cpp",   "src/shell/ModelChanges.cpp",
                                              "src/shell/ui/DialogCommand.cpp", "src/shell/ui/DialogCommand.h",
                                              "src/shell/ViewState.cpp"};
  return file.rfind("src/core/", 0) == 0 || frame.count(file) != 0;
}
bool FrameName(const std::string& name) {
  // The help button and key every dialog connects.
  static const std::set<std::string> frame = {"ConnectDialogHelp", "OpenDialogHelp", "OpenHelpPage"};
  return frame.count(name) != 0;
}

// Every definition under src/, by name and by class, and where each dialog class is declared.
struct Sources {
  std::vector<Definition> definitions;
  std::map<std::string, std::vector<const Definition*>> byName;
  std::map<std::string, std::vector<const Definition*>> byOwner;
  std::map<std::string, std::string> dialogHeaders;
  std::map<std::string, std::string> bases;  // a dialog class or its base -> the base it is made from
  std::set<std::string> types;               // names of classes, enumerations and aliases
};

const Sources& AllSources() {
  static const Sources sources = [] {
    Sources s;
    static const std::regex dialogDeclaration(R"(\bclass\s+(T[Ff]rm\w+|Tfm\w+)\s*(final\s*)?:)");
    static const std::regex derived(R"(\bclass\s+(\w+)\s*(?:final\s*)?:\s*public\s+(\w+))");
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "src")) paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const fs::path& path : paths) {
      if (path.extension() != ".cpp" && path.extension() != ".h") continue;
      const std::string file = fs::relative(path, SourceRoot()).generic_string();
      const std::string text = Stripped(ReadAll(path), false);
      ScanDefinitions(text, file, 0, text.size(), "", s.definitions);
      static const std::regex type(R"(\b(?:class|struct|enum(?:\s+class)?|using)\s+(\w+)\b)");
      for (std::sregex_iterator it(text.begin(), text.end(), type), end; it != end; ++it) s.types.insert((*it)[1]);
      if (path.extension() != ".h") continue;
      for (std::sregex_iterator it(text.begin(), text.end(), dialogDeclaration), end; it != end; ++it)
        s.dialogHeaders[(*it)[1]] = file;
      for (std::sregex_iterator it(text.begin(), text.end(), derived), end; it != end; ++it) {
        if ((*it)[2].str()[0] != 'Q') s.bases[(*it)[1]] = (*it)[2];
      }
    }
    for (const Definition& d : s.definitions) {
      s.byName[d.name].push_back(&d);
      if (!d.owner.empty()) s.byOwner[d.owner].push_back(&d);
    }
    return s;
  }();
  return sources;
}

// The one definition `name` stands for when met in `file`, nullptr when there is none or several
// (one of several that is defined in `file` itself is the one meant there).
const Definition* Resolve(const Sources& sources, const std::string& name, const std::string& file) {
  const auto found = sources.byName.find(name);
  if (found == sources.byName.end()) return nullptr;
  if (found->second.size() == 1) return found->second.front();
  const Definition* local = nullptr;
  for (const Definition* d : found->second) {
    if (d->file != file) continue;
    if (local != nullptr) return nullptr;
    local = d;
  }
  return local;
}

// What a command reaches from its registration's text.
struct Reach {
  std::set<std::string> dialogs;
  std::set<std::string> logic;
  std::string text;  // the registration and every body followed
  std::string near;  // the registration and the bodies it calls directly
};

constexpr int UiDepth = 3;

// A body that switches over a value the registration names (`T::Materials`) is followed only along
// the cases of the named values: the other cases belong to the other commands.
std::string OnlyNamedCases(const std::string& body, const std::string& registration) {
  static const std::regex label(R"(\bcase\s+(?:\w+::)*(\w+)\s*:)");
  std::vector<std::pair<std::size_t, bool>> cases;  // where each case starts, whether it is named
  bool anyNamed = false;
  for (std::sregex_iterator it(body.begin(), body.end(), label), end; it != end; ++it) {
    const bool named = std::regex_search(registration, std::regex("::" + (*it)[1].str() + "\\b"));
    cases.push_back({static_cast<std::size_t>(it->position(0)), named});
    anyNamed = anyNamed || named;
  }
  if (!anyNamed) return body;
  std::string kept = body.substr(0, cases.front().first);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::size_t end = i + 1 < cases.size() ? cases[i + 1].first : body.size();
    if (cases[i].second) kept += body.substr(cases[i].first, end - cases[i].first);
  }
  return kept;
}

Reach Follow(const std::string& start, const std::string& file) {
  const Sources& sources = AllSources();
  // Our own names are capitalised, and so are the handlers' names but a few (`mnNSLDXFClick`).
  static const std::regex ownName(R"(((?:\.|->)\s*)?(\b\w+::)?\b([A-Z]\w*|[a-z]{2}[A-Z]\w*Click)\b(\s*\()?)");
  static const std::regex literal(R"("[^"\n]*")");
  Reach reach;
  struct Pending {
    std::string text, file;
    int depth;
  };
  std::deque<Pending> pending{{std::regex_replace(start, literal, "\"\""), file, 0}};
  std::set<const Definition*> seen;
  while (!pending.empty()) {
    Pending item = pending.front();
    pending.pop_front();
    if (item.depth > 0) item.text = OnlyNamedCases(item.text, start);
    reach.text += item.text + "\n";
    if (item.depth <= 1) reach.near += item.text + "\n";
    std::set<std::tuple<std::string, std::string, bool>> names;  // qualifier, name, called on an object
    for (std::sregex_iterator it(item.text.begin(), item.text.end(), ownName), end; it != end; ++it) {
      // A data member (`outcome.Message`) is no call.
      if ((*it)[1].matched && !(*it)[4].matched) continue;
      names.insert({(*it)[2], (*it)[3], (*it)[1].matched});
      // The class of a member function named with it (`TfrmX::Show`) is met too.
      const std::string owner = (*it)[2].str().substr(0, std::max<std::ptrdiff_t>((*it)[2].length() - 2, 0));
      const auto members = sources.byOwner.find(owner);
      if (members != sources.byOwner.end() && std::any_of(members->second.begin(), members->second.end(),
                                                          [&](const Definition* d) { return d->name == (*it)[3]; }))
        names.insert({"", owner, false});
    }
    for (const auto& [qualifier, name, onObject] : names) {
      if ((name.size() > 1 && name[0] == 'Q' && std::isupper(static_cast<unsigned char>(name[1]))) || FrameName(name))
        continue;
      if (sources.dialogHeaders.count(name) != 0) {
        if (!reach.dialogs.insert(name).second || item.depth >= UiDepth) continue;
        // The dialog's members and those of the classes it is made from.
        for (std::string owner = name; !owner.empty();) {
          const auto members = sources.byOwner.find(owner);
          if (members != sources.byOwner.end()) {
            for (const Definition* d : members->second)
              if (seen.insert(d).second) pending.push_back({d->body, d->file, item.depth + 1});
          }
          const auto base = sources.bases.find(owner);
          owner = base == sources.bases.end() ? std::string() : base->second;
        }
        continue;
      }
      // A type's name is no call, also where a function elsewhere has that name (unless called on an object).
      if (sources.types.count(name) != 0 && !onObject) continue;
      const Definition* d = Resolve(sources, name, item.file);
      // A qualified name is a member of that class, or an enumerator or constant: no call to follow.
      if (!qualifier.empty() && d != nullptr && qualifier != d->owner + "::") d = nullptr;
      // An enabling rule (it takes the command state) is no part of the command's work.
      // A class's name is no call (its constructor is not followed; a dialog is met above).
      if (d == nullptr || FrameFile(d->file) || d->body.find("CommandState") < d->body.find('{') || d->name == d->owner)
        continue;
      if (!UiFile(d->file)) {
        if (d->file.size() > 4 && d->file.compare(d->file.size() - 4, 4, ".cpp") == 0) reach.logic.insert(d->file);
        continue;
      }
      if (item.depth < UiDepth && seen.insert(d).second) pending.push_back({d->body, d->file, item.depth + 1});
    }
  }
  return reach;
}

struct Source {
  std::string path;  // relative to the repository
  std::string text;
};

// The files that install commands: every source that registers one.
std::vector<Source> InstallerSources() {
  std::vector<Source> sources;
  static const std::regex registers(R"((\.|->)Register\()");
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "src")) {
    if (entry.path().extension() != ".cpp") continue;
    std::string text = Stripped(ReadAll(entry.path()), true);
    if (std::regex_search(text, registers))
      sources.push_back({fs::relative(entry.path(), SourceRoot()).generic_string(), std::move(text)});
  }
  std::sort(sources.begin(), sources.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
  return sources;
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

// The statement that starts at `from`: up to its `;` or, for a `for`, its controlled statement.
std::size_t StatementEnd(const std::string& text, std::size_t from) {
  std::size_t at = from;
  while (at < text.size() && text[at] != ';') {
    if (text[at] == '(' || text[at] == '[') {
      at = MatchingClose(text, at) + 1;
      const std::size_t next = text.find_first_not_of(" \t\n", at);
      if (next != std::string::npos && text[next] == '{' && text.compare(from, 3, "for") == 0)
        return MatchingClose(text, next) + 1;
      continue;
    }
    if (text[at] == '{') {
      at = MatchingClose(text, at) + 1;
      continue;
    }
    ++at;
  }
  return std::min(at + 1, text.size());
}

// The text of one registration: from the handler's name up to the next handler's name or the end
// of the statement; a handler of a table adds the loop over that table.
std::string CommandText(const std::string& text, std::size_t offset, const std::set<std::string>& handlers) {
  std::size_t end = offset + 1;
  int depth = 0;
  static const std::regex quoted("\"(\\w+)\"");
  for (; end < text.size(); ++end) {
    const char c = text[end];
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') --depth;
    if (c == ';' && depth <= 0) break;
    if (depth < -1) break;
    if (c == '"' && end > offset + 1) {
      std::smatch m;
      const std::string rest = text.substr(end, 80);
      if (std::regex_search(rest, m, quoted) && m.position(0) == 0 && handlers.count(m[1]) != 0) break;
    }
  }
  std::string command = text.substr(offset, end - offset);
  // A table of handlers: `name[] = {...}` holding the handler, and the first loop after it that names it.
  static const std::regex table(R"(\b(\w+)\s*\[\]\s*=\s*\{)");
  for (std::sregex_iterator it(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), table), stop;
       it != stop; ++it) {
    const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
    const std::size_t close = MatchingClose(text, open);
    if (close < offset) continue;
    const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (std::size_t at = text.find("for", close); at != std::string::npos; at = text.find("for", at + 1)) {
      if (wordChar(text[at - 1]) || (at + 3 < text.size() && wordChar(text[at + 3]))) continue;
      const std::string statement = text.substr(at, StatementEnd(text, at) - at);
      if (std::regex_search(statement, std::regex("\\b" + (*it)[1].str() + "\\b"))) return command + "\n" + statement;
    }
  }
  // A loop over a braced list: `for (... : {"A", "B"}) statement`.
  const std::size_t loop = text.rfind("for (", offset);
  if (loop != std::string::npos && MatchingClose(text, loop + 4) > offset) {
    return text.substr(loop, StatementEnd(text, loop) - loop);
  }
  return command;
}

// The local lambdas of the installer the registration calls (`list(...)`, `erase(...)`): their
// definitions nearest before it join its text.
std::string WithLocalLambdas(const std::string& text, std::size_t use, std::string command) {
  static const std::regex lambda(R"(\bauto\s+(\w+)\s*=\s*\[)");
  std::map<std::string, std::size_t> nearest;
  for (std::sregex_iterator it(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(use), lambda), end; it != end;
       ++it)
    nearest[(*it)[1]] = static_cast<std::size_t>(it->position(0));
  const std::string own = command;
  for (const auto& [name, at] : nearest) {
    if (std::regex_search(own, std::regex("(^|[^\\w.>])" + name + "\\s*\\(")))
      command += "\n" + text.substr(at, StatementEnd(text, at) - at);
  }
  return command;
}

struct Row {
  std::string handler, installer, dialogs, headers, logic;
  std::string reached;  // what the command reaches, for the exceptions' checks
  bool resolved = true;
};

std::string Quoted(const std::set<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "`" : ", `") + name + "`";
  return out.empty() ? "-" : out;
}

// Whether something the reached text names is a function the logic file defines.
bool CallsDefinedIn(const std::string& reached, const std::string& logic) {
  for (const Definition& d : AllSources().definitions) {
    if (d.file == logic && std::regex_search(reached, std::regex("\\b" + d.name + "\\s*[(,)]"))) return true;
  }
  return false;
}

Row MakeRow(const std::string& handler, const std::string& installer, const std::string& file,
            const std::string& command) {
  const Sources& sources = AllSources();
  Reach reach = Follow(command, file);
  // A dialog met as the class another one is made from is no dialog of its own.
  for (const std::string& dialog : std::set<std::string>(reach.dialogs)) {
    for (auto base = sources.bases.find(dialog); base != sources.bases.end(); base = sources.bases.find(base->second))
      reach.dialogs.erase(base->second);
  }
  Row row{handler, installer, Quoted(reach.dialogs), "-", "-", reach.text};
  std::set<std::string> headers;
  for (const std::string& dialog : reach.dialogs) headers.insert(sources.dialogHeaders.at(dialog));
  row.headers = Quoted(headers);
  // The logic files of the installer's own subsystem, when it has any; the others' else.
  const std::string subsystem = file.substr(0, file.find('/', 4) + 1);
  std::vector<std::string> logic(reach.logic.begin(), reach.logic.end());
  const auto others = std::stable_partition(logic.begin(), logic.end(),
                                            [&](const std::string& f) { return f.rfind(subsystem, 0) == 0; });
  if (others != logic.begin()) logic.erase(others, logic.end());
  std::string column;
  for (const std::string& f : logic) column += (column.empty() ? "`" : ", `") + f + "`";
  for (const Exception& e : Exceptions) {
    const std::vector<std::string> handlers = Split(e.handlers);
    if (std::find(handlers.begin(), handlers.end(), handler) == handlers.end()) continue;
    column.clear();
    for (const std::string& f : Split(e.logic)) column += (column.empty() ? "`" : ", `") + f + "`";
    const std::vector<std::string> dialogs = Split(e.dialogs);
    std::set<std::string> headerFiles;
    for (const std::string& dialog : dialogs) {
      const auto header = sources.dialogHeaders.find(dialog);
      if (header != sources.dialogHeaders.end()) headerFiles.insert(header->second);
    }
    row.dialogs = Quoted({dialogs.begin(), dialogs.end()});
    row.headers = Quoted(headerFiles);
  }
  if (!column.empty()) {
    row.logic = column;
    return row;
  }
  // Nothing of the model beyond the views' display and selection changes: the views' or the window's own.
  static const std::regex modelChange(
      R"(\b(Change(Geometry|Properties|Loads|Detailing|AnalysisOptions|Results|Lock)|StructureChanges|SavedChanges)\b)");
  static const std::regex viewWork(
      R"(\b(ChangeDisplay|ChangeSelection|ChangeViewStateCallerRepaints|ActiveViewControl|SetMouseMode|)"
      R"(ZoomExtents)\b)");
  if (std::regex_search(reach.text, modelChange)) {
    row.resolved = false;
  } else {
    row.logic = std::regex_search(reach.near, viewWork) ? ViewOnly : WindowOnly;
  }
  return row;
}

std::vector<Row> MakeRows() {
  std::vector<std::string> handlerList = quorvat::TableHandlers();
  for (const std::string& h : quorvat::NonMenuHandlers()) handlerList.push_back(h);
  const std::set<std::string> handlers(handlerList.begin(), handlerList.end());
  static const std::regex constant(R"(constexpr\s+char\s+(\w+)\s*\[\]\s*=\s*$)");

  std::map<std::string, Row> rows;  // by handler and installer
  for (const Source& source : InstallerSources()) {
    const std::string& text = source.text;
    for (const std::string& handler : handlers) {
      const std::string literal = "\"" + handler + "\"";
      for (std::size_t at = text.find(literal); at != std::string::npos; at = text.find(literal, at + 1)) {
        const std::size_t lineStart = text.rfind('\n', at) + 1;
        const std::string before = text.substr(lineStart, at - lineStart);
        std::size_t use = at;
        std::string command;
        std::smatch match;
        if (std::regex_search(before, match, constant)) {
          // A handler held in a named constant: the registration that names it.
          use = text.find(match[1].str() + ",", at);
          if (use == std::string::npos) continue;
          command = text.substr(use, StatementEnd(text, use) - use);
        } else {
          command = CommandText(text, at, handlers);
        }
        // Menu openings, rules given to another part's command and runs of a command are no installs.
        static const std::regex noInstall(R"(RegisterMenuOpening|SetEnabling|\bRun\(|RunCommand\(|HasCommand\()");
        if (std::regex_search(before, noInstall) || (command.find("RegisterMenuOpening") != std::string::npos &&
                                                     command.find(".Register(") == std::string::npos))
          continue;
        const std::string installer = "`" + EnclosingFunction(text, use) + "` (`" + source.path + "`)";
        rows[handler + " " + installer] =
            MakeRow(handler, installer, source.path, WithLocalLambdas(text, use, command));
      }
    }
  }
  std::vector<Row> list;
  for (const auto& [key, row] : rows) list.push_back(row);
  return list;
}

std::string MakeTable() {
  std::string table = "| handler | installed by | dialog | dialog's header | logic |\n|---|---|---|---|---|\n";
  for (const Row& row : MakeRows()) {
    table += "| `" + row.handler + "` | " + row.installer + " | " + row.dialogs + " | " + row.headers + " | " +
             row.logic + " |\n";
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

// Every command is accounted for: a dialog or logic file found, one of the words, or a reviewed exception.
TEST(CommandTable, EveryRowIsResolved) {
  for (const Row& row : MakeRows()) EXPECT_TRUE(row.resolved) << row.handler << " " << row.installer;
}

// The reviewed exceptions still hold.
TEST(CommandTable, TheExceptionsStillHold) {
  const Sources& sources = AllSources();
  const std::vector<Row> rows = MakeRows();
  for (const Exception& e : Exceptions)
    for (const std::string& handler : Split(e.handlers)) {
      SCOPED_TRACE(handler);
      const auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.handler == handler; });
      ASSERT_NE(row, rows.end()) << "no installer registers it";
      std::string reached = row->reached;
      for (const std::string& through : Split(e.through)) {
        const std::size_t colons = through.find("::");
        const std::string owner = colons == std::string::npos ? "" : through.substr(0, colons);
        const std::string name = colons == std::string::npos ? through : through.substr(colons + 2);
        const auto found = sources.byName.find(name);
        int count = 0;
        for (const Definition* d : found == sources.byName.end() ? std::vector<const Definition*>{} : found->second) {
          if (!owner.empty() && d->owner != owner) continue;
          reached += d->body;
          ++count;
        }
        EXPECT_EQ(count, 1) << through << " is not one definition";
      }
      for (const std::string& dialog : Split(e.dialogs)) {
        EXPECT_NE(sources.dialogHeaders.count(dialog), 0u) << dialog << " is no dialog";
        EXPECT_TRUE(std::regex_search(reached, std::regex("\\b" + dialog + "\\b"))) << dialog << " is not reached";
      }
      for (const std::string& logic : Split(e.logic)) {
        ASSERT_TRUE(fs::exists(SourceRoot() / logic)) << logic;
        EXPECT_TRUE(CallsDefinedIn(reached, logic)) << logic << ": nothing reached calls it";
      }
    }
}

// The table knows the program's dialogs and logic: a handler whose command opens one names it, its
// file and the logic file, also when the dialog is reached through a template, a factory, a table
// of handlers or the window; a command of the views alone says so.
TEST(CommandTable, ADialogCommandNamesItsDialogAndFile) {
  const std::string table = MakeTable();
  for (const char* row :
       {"| `MnBienNutCClick` | `InstallSupportCommands` (`src/definition/ui/SupportInstall.cpp`) | `TfrmDKBNut` | "
        "`src/definition/ui/RestraintDialog.h` | `src/definition/JointRestraints.cpp` |",
        // a template over the dialog, registered in a loop over a table of functions
        "| `MnTTTTClick` | `InstallLoadCommands` (`src/loads/ui/LoadsInstall.cpp`) | `TfrmTTTT` | "
        "`src/loads/ui/FourPointLoadDialog.h` | `src/loads/LoadEntry.cpp`, `src/loads/MemberLoadForms.cpp` |",
        // a table of handler and value, the loop's body naming the routine
        "| `btBdTaiClick` | `InstallResultCommands` (`src/view/ui/ResultsInstall.cpp`) | `TfrmPATai` | "
        "`src/view/ui/ResultChooserDialog.h` | `src/view/ResultCommands.cpp` |",
        // a property list: the factory's case of the command's table, and the list's item dialog
        "| `MnDNVLieuClick` | `InstallPropertyCommands` (`src/definition/ui/PropertyCommandsInstall.cpp`) | "
        "`TfrmDnVL`, `TfrmDnVL1` | `src/definition/ui/MaterialItemDialog.h`, `src/definition/ui/MaterialListDialog.h` "
        "| `src/definition/MaterialEditorLogic.cpp`, `src/definition/PropertyTableCommand.cpp` |",
        // a list made by a factory function in another file
        "| `MnDnTKBeTongClick` | `InstallPropertyCommands` (`src/definition/ui/PropertyCommandsInstall.cpp`) | "
        "`TfrmNameList`, `TfrmTKVN` |",
        "| `FileExit1Execute` | `InstallWindowCommands` (`src/shell/ui/WindowInstall.cpp`) | - | - | "
        "`src/shell/SessionClose.cpp`, `src/shell/ShellModes.cpp`, `src/shell/ResultFileCleanup.cpp` |",
        "| `BtZoomAllClick` | `InstallWindowCommands` (`src/shell/ui/WindowInstall.cpp`) | - | - | view only |",
        "| `CascadeClick` | `InstallWindowCommands` (`src/shell/ui/WindowInstall.cpp`) | - | - | window only |"})
    EXPECT_NE(table.find(row), std::string::npos) << row;
}

}  // namespace
