// The program's version text and the credits of the About box.
#include "shell/VersionText.h"

#include "core/Numbers.h"

namespace quorvat {

namespace {

constexpr int VersionParts = 4;
constexpr int VersionPartLimit = 65535;  // each part is a 16-bit half of a version word

void AddGroup(std::vector<std::string>& lines, std::initializer_list<const char*> group) {
  for (const char* line : group) lines.emplace_back(line);
  lines.emplace_back();
}

}  // namespace

std::string FormatVersionText(std::string_view version) {
  if (version.empty()) return {};
  std::vector<int> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = version.find('.', start);
    const std::string_view piece = version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    int value = 0;
    if (piece.empty() || piece.find_first_not_of("0123456789") != std::string_view::npos ||
        !ParseInteger(std::string(piece), value) || value > VersionPartLimit) {
      return {};
    }
    parts.push_back(value);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() > VersionParts) return {};
  parts.resize(VersionParts, 0);
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) text += '.';
    text += std::to_string(parts[i]);
  }
  return text;
}

std::string GetVersionString() {
#ifdef QUORVAT_VERSION
  return FormatVersionText(QUORVAT_VERSION);
#else
  return {};
#endif
}

std::vector<std::string> AboutCreditsLines(const std::string& version) {
  using Group = std::initializer_list<const char*>;
  const std::string versionLine = "Phiên bản " + version;
  std::vector<std::string> lines;
  // One block: the title, a row of stars, the version, the credits groups and the closing rule.
  auto addBlock = [&](std::size_t stars, std::initializer_list<Group> groups) {
    lines.emplace_back("QUORVAT");
    lines.emplace_back(stars, '*');
    lines.push_back(versionLine);
    lines.emplace_back();
    for (const Group& group : groups) AddGroup(lines, group);
    lines.emplace_back(51, '=');
  };
  addBlock(28, {{"Chương trình phân tích và thiết kế", "kết cấu công trình xây dựng"},
                {"Phát triển và bảo trì:", "Nhóm phát triển Quorvat"},
                {"Liên hệ:", "Xem trang trợ giúp của chương trình"},
                {"Tác giả:", "Các kỹ sư kết cấu và lập trình viên", "của nhóm Quorvat"}});
  lines.emplace_back();
  addBlock(12, {{"Analysis and design of", "building structures"},
                {"Developed and maintained by", "the Quorvat team"},
                {"Contact:", "see the program's help pages"},
                {"Authors:", "structural engineers and programmers", "of the Quorvat team"}});
  return lines;
}

}  // namespace quorvat
