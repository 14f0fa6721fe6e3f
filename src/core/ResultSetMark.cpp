// The mark of a whole result set.
#include "core/ResultSetMark.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/TextFile.h"

namespace quorvat {

namespace {

constexpr std::string_view ResultSetMarkHead = "QUORVAT RESULT SET 1";
constexpr std::string_view ResultSetMarkEnd = "END";

}  // namespace

std::string ResultSetMarkFileName(const std::string& baseName) { return baseName + ".kqs"; }

bool WriteResultSetMark(const std::string& baseName, const std::vector<std::string>& paths, std::string* error) {
  std::vector<std::string> lines = {std::string(ResultSetMarkHead)};
  for (const std::string& path : paths) {
    if (!path.starts_with(baseName) || path.size() == baseName.size()) continue;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) continue;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
      if (error != nullptr) *error = path + ": " + ec.message();
      return false;
    }
    lines.push_back(path.substr(baseName.size()) + " " + std::to_string(size));
  }
  lines.emplace_back(ResultSetMarkEnd);
  const std::string mark = ResultSetMarkFileName(baseName);
  return WriteTextLines(mark, lines, error) && SyncFiles({mark}, error);
}

std::vector<std::string> WholeResultSet(const std::string& baseName) {
  std::vector<std::string> lines;
  if (baseName.empty() || !ReadTextLines(ResultSetMarkFileName(baseName), lines)) return {};
  if (lines.size() < 2 || lines.front() != ResultSetMarkHead || lines.back() != ResultSetMarkEnd) return {};
  std::vector<std::string> paths;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string& line = lines[i];
    const std::size_t blank = line.rfind(' ');
    // A suffix names a file beside the model: ".n1", never a path elsewhere.
    if (blank == std::string::npos || blank == 0 || line[0] != '.' || line.find('/') != std::string::npos) return {};
    std::uintmax_t size = 0;
    const std::string digits = line.substr(blank + 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 18) return {};
    size = std::stoull(digits);
    const std::string path = baseName + line.substr(0, blank);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) != size || ec) return {};
    paths.push_back(path);
  }
  return paths;
}

}  // namespace quorvat
