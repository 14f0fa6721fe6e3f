// The named text ids, spread over the subsystems' *Texts.h headers (and a few other headers): no
// name twice, no number under two names, and every named id has a text in both language tables.
// The headers are read as text, so that a header no test includes is checked too.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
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
      EXPECT_FALSE(GetTableText(n.id).empty()) << n.name << " = " << n.id << " (" << n.header << ") has no " << language << " text";
  }
  for (const NamedId& n : ids) {
    if (n.id >= TextId::FirstOwnText) {
      EXPECT_LE(n.id, TextId::LastOwnText) << n.name << " is above LastOwnText (core/OwnTextRange.h)";
    }
  }
}

}  // namespace
