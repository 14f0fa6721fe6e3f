// The named text ids, spread over the subsystems' *Texts.h headers (and a few other headers): no
// name twice, no number under two names, and every named id has a text in both language tables.
// The headers are read as text, so that a header no test includes is checked too. The sources are
// read as well: a text id is named in a header, never by a local constant or a bare number.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <regex>
#include <string>
#include <vector>

#include "core/CoreTexts.h"
#include "core/Language.h"
#include "core/OwnTextRange.h"
#include "core/TextIds.h"
#include "geometry/GeometryTexts.h"
#include "loads/LoadTexts.h"
#include "modelfile/ModelFileTexts.h"
#include "shell/ShellTexts.h"
#include "view/ViewTexts.h"

namespace {

namespace fs = std::filesystem;
using namespace quorvat;

const fs::path SourceRoot() { return fs::path(QUORVAT_TEST_DATA_DIR).parent_path().parent_path(); }

struct NamedId {
  std::string name;  // qualified by its innermost namespace: "TextId::CannotSave"
  int id = 0;
  std::string header;
};

// A constant is a text id when it stands in the namespace TextId or a namespace whose name ends in
// "Text" (LoadText, WindText, ...), or when its own name ends in "Text". Help contexts ("...Help")
// stand beside the texts of some dialogs but are no texts; the own-text range is no name of a text.
bool IsTextId(const std::string& space, const std::string& name) {
  if (name.size() >= 4 && name.compare(name.size() - 4, 4, "Help") == 0) return false;
  if (name == "FirstOwnText" || name == "LastOwnText") return false;
  auto endsWith = [](const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
  };
  return space == "TextId" || endsWith(space, "Text") || endsWith(name, "Text");
}

std::vector<NamedId> NamedIdsInHeaders() {
  static const std::regex opening(R"(^namespace ([\w:]+) \{)");
  static const std::regex closing(R"(^\}\s*// namespace)");
  static const std::regex constant(R"(^\s*inline constexpr int (\w+) = (\d+);)");
  std::vector<NamedId> ids;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "src")) {
    if (entry.path().extension() != ".h") continue;
    std::ifstream in(entry.path());
    std::vector<std::string> spaces;
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
      if (std::regex_search(line, m, opening)) {
        const std::string qualified = m[1];
        const auto last = qualified.rfind("::");
        spaces.push_back(last == std::string::npos ? qualified : qualified.substr(last + 2));
      } else if (std::regex_search(line, closing)) {
        if (!spaces.empty()) spaces.pop_back();
      } else if (std::regex_search(line, m, constant)) {
        const std::string space = spaces.empty() ? std::string() : spaces.back();
        if (IsTextId(space, m[1]))
          ids.push_back({space + "::" + m[1].str(), std::stoi(m[2]), fs::relative(entry.path(), SourceRoot()).generic_string()});
      }
    }
  }
  return ids;
}

// Every id of the two compiled tables.
std::set<int> TableIds() {
  std::set<int> ids;
  for (const auto& entries : {EnglishTableEntries, VietnameseTableEntries}) {
    int count = 0;
    const LanguageEntry* entry = entries(count);
    for (int i = 0; i < count; ++i) ids.insert(entry[i].id);
  }
  return ids;
}

// Local constants whose number happens to be a text id but which are no texts.
bool IsNoTextConstant(const std::string& name) {
  static const std::set<std::string> names = {
      "kSpeedBase",    // the animation period that counts as speed 0, in ms
      "NewtonFactor",  // the force unit factor of N
      "StartWidth",    // the 3D simulation window's first size
      "StartHeight",
  };
  return names.count(name) != 0;
}

// What is wrong with a line of a source file, or nothing: a local constant holding a text id of the
// tables, or a text looked up by a bare number. A small number is a text id only where the
// constant's name says it is one ("...Text"), as the buttons' texts 1..27 are.
std::optional<std::string> BareTextId(const std::string& line, const std::set<int>& tableIds) {
  static const std::regex local(R"(^\s*(?:static\s+)?(?:constexpr|const)\s+(?:int|TextId)\s+(\w+)\s*=\s*(\d+)\s*;)");
  static const std::regex lookup(R"(\b(GetText|FormatText|GetTextTcvn3|GetTableText|UiText)\(\s*\d)");
  std::smatch m;
  if (std::regex_search(line, m, local)) {
    const std::string name = m[1];
    const int value = std::stoi(m[2]);
    const bool namedText = name.size() >= 4 && name.compare(name.size() - 4, 4, "Text") == 0;
    if (tableIds.count(value) != 0 && (value >= 100 || namedText) && !IsNoTextConstant(name))
      return "local constant " + name + " = " + std::to_string(value) + " is a text id";
  }
  if (std::regex_search(line, m, lookup)) return m[1].str() + " with a bare number";
  return std::nullopt;
}

TEST(TextIdNames, ALineNamingATextIdByNumberIsFound) {
  const std::set<int> ids = TableIds();
  ASSERT_EQ(ids.count(13620), 1u);
  ASSERT_EQ(ids.count(26), 1u);
  ASSERT_EQ(ids.count(2100), 1u);
  const std::pair<const char*, bool> cases[] = {
      {"constexpr int kNameMissingText = 13620;", true},
      {"  constexpr int CaptionText = 13620;  // the caption", true},
      {"const int kCaption = 13620;", true},
      {"static constexpr int Caption = 13620;", true},
      {"constexpr int kCloseText = 26;", true},  // a button's text
      {"  return GetText(11028);", true},
      {"FormatText(18013, {path})", true},
      {"addItem(UiText( 9808));", true},
      {"constexpr int kFontPixels = 11;", false},    // a small number that is no text
      {"constexpr int kSpeedBase = 2100;", false},   // a known non-text constant
      {"constexpr int kLimit = 99999;", false},      // no id of the tables
      {"constexpr double kFactor = 13620;", false},  // no int
      {"constexpr int kHelpContext = 96;", false},
      {"GetText(TextId::CannotSave)", false},
      {"GetText(kFirst + 1)", false},
  };
  for (const auto& [line, found] : cases) EXPECT_EQ(BareTextId(line, ids).has_value(), found) << line;
}

TEST(TextIdNames, NoSourceNamesATextIdByNumber) {
  const std::set<int> ids = TableIds();
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot() / "src")) {
    if (entry.path().extension() != ".cpp") continue;
    // The tables themselves hold the numbers.
    if (entry.path().filename().string().rfind("LanguageTables", 0) == 0) continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (const auto fault = BareTextId(line, ids))
        ADD_FAILURE() << fs::relative(entry.path(), SourceRoot()).generic_string() << ":" << number << ": " << *fault
                      << " (name it in the subsystem's *Texts.h header)";
    }
  }
  EXPECT_GT(files, 300);  // the scan found the sources
}

TEST(TextIdNames, TheHeaderScanSeesWhatTheCompilerSees) {
  const std::vector<NamedId> ids = NamedIdsInHeaders();
  std::map<std::string, int> byName;
  for (const NamedId& n : ids) byName[n.name] = n.id;
  // One name from each kind of header: the shared one, a subsystem's own, an older named namespace.
  const std::pair<const char*, int> samples[] = {
      {"TextId::ReplaceFileQuestion", TextId::ReplaceFileQuestion},
      {"TextId::CannotSave", TextId::CannotSave},
      {"TextId::MaterialValueUnusable", TextId::MaterialValueUnusable},
      {"TextId::SolverCrashed", TextId::SolverCrashed},
      {"TextId::BadJointLine", TextId::BadJointLine},
      {"TextId::GeometryTooManyElements", TextId::GeometryTooManyElements},
      {"TextId::MemberLoadsFull", TextId::MemberLoadsFull},
      {"GeometryText::JointListCaption", GeometryText::JointListCaption},
      {"LoadText::LoadAllZero", LoadText::LoadAllZero},
  };
  for (const auto& [name, id] : samples) {
    ASSERT_EQ(byName.count(name), 1u) << name;
    EXPECT_EQ(byName[name], id) << name;
  }
  EXPECT_EQ(byName.count("GeometryText::JointListHelp"), 0u);  // a help context
  EXPECT_EQ(byName.count("TextId::LastOwnText"), 0u);
}

TEST(TextIdNames, NoNameTwiceAndNoIdUnderTwoNames) {
  std::map<std::string, std::vector<std::string>> headersOfName;
  std::map<int, std::vector<std::string>> namesOfId;
  for (const NamedId& n : NamedIdsInHeaders()) {
    headersOfName[n.name].push_back(n.header);
    namesOfId[n.id].push_back(n.name + " (" + n.header + ")");
  }
  for (const auto& [name, headers] : headersOfName) {
    std::string where;
    for (const std::string& h : headers) where += " " + h;
    EXPECT_EQ(headers.size(), 1u) << name << " is named in" << where;
  }
  for (const auto& [id, names] : namesOfId) {
    std::string all;
    for (const std::string& n : names) all += " " + n;
    EXPECT_EQ(names.size(), 1u) << "text " << id << " has the names" << all;
  }
}

TEST(TextIdNames, EveryNamedIdHasATextInBothTables) {
  const std::vector<NamedId> ids = NamedIdsInHeaders();
  EXPECT_GT(ids.size(), 300u);  // the scan found the headers
  // Asked of the loaded table, so that a text the table takes from elsewhere (the Vietnamese
  // concrete strength label follows the design code) counts as there.
  for (const auto& [table, language] : {std::pair{EnglishTable, "English"}, std::pair{VietnameseTable, "Vietnamese"}}) {
    LoadLanguageTable(table);
    for (const NamedId& n : ids)
      EXPECT_FALSE(GetTableText(n.id).empty())
          << n.name << " = " << n.id << " (" << n.header << ") has no " << language << " text";
  }
  for (const NamedId& n : ids) {
    if (n.id >= TextId::FirstOwnText) {
      EXPECT_LE(n.id, TextId::LastOwnText) << n.name << " is above LastOwnText (core/OwnTextRange.h)";
    }
  }
}

}  // namespace
