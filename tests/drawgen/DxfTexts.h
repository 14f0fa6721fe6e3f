// Reading the texts of a drawing as a CAD program shows them: the \U+XXXX escapes decoded here,
// and the outside reader's (ezdxf) view of every text through dxf_texts.py.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/TestHome.h"
#include "core/Tcvn3.h"

namespace drawgentest {

// A DXF text value with its \U+XXXX escapes turned into UTF-8; everything else as it is.
inline std::string Unescaped(const std::string& value) {
  std::string out;
  for (size_t i = 0; i < value.size();) {
    if (value.compare(i, 3, "\\U+") == 0 && i + 7 <= value.size()) {
      const std::string hex = value.substr(i + 3, 4);
      if (hex.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos) {
        quorvat::AppendUtf8(out, static_cast<char32_t>(std::strtoul(hex.c_str(), nullptr, 16)));
        i += 7;
        continue;
      }
    }
    out += value[i++];
  }
  return out;
}

inline std::vector<std::string> Unescaped(const std::vector<std::string>& values) {
  std::vector<std::string> out;
  for (const std::string& value : values) out.push_back(Unescaped(value));
  return out;
}

// Runs dxf_texts.py on a drawing with the given option; its output.
inline std::string RunTextReader(const std::filesystem::path& drawing, const std::string& option, int& status) {
  const auto script = std::filesystem::path(QUORVAT_TEST_DATA_DIR) / "dxf_texts.py";
  const auto report = qvtest::TestHome() / "ezdxf-texts.txt";
  const std::string command = "/usr/bin/python3 '" + script.string() + "' " + option + " '" + drawing.string() +
                              "' >'" + report.string() + "' 2>&1";
  status = std::system(command.c_str());
  return qvtest::ReadBytes(report);
}

// The texts as ezdxf reads them, one a line: "TEXT <text>" for the TEXT entities, then
// "DIMENSION <text>" (UTF-8).
inline std::vector<std::string> EzdxfTexts(const std::filesystem::path& drawing) {
  int status = 0;
  const std::string output = RunTextReader(drawing, "", status);
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < output.size()) {
    const size_t end = output.find('\n', at);
    lines.push_back(output.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  if (status != 0) lines.push_back("the text reader failed (status " + std::to_string(status) + ")");
  return lines;
}

// The texts that would not read with a stock font; empty when every text reads.
inline std::string UnreadableTexts(const std::filesystem::path& drawing) {
  int status = 0;
  std::string output = RunTextReader(drawing, "--readable", status);
  if (status != 0 && output.empty()) output = "the text reader failed (status " + std::to_string(status) + ")";
  return output;
}

}  // namespace drawgentest
