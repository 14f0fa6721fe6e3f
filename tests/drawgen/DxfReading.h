// Reading back what the drawing writers wrote: group pairs of a DXF text, and the outside check.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/TestHome.h"
#include "core/Text.h"
#include "core/TextFile.h"

namespace drawgentest {

struct Group {
  std::string code;   // trimmed
  std::string value;  // as written
};

// The (code, value) pairs of DXF bytes.
inline std::vector<Group> Groups(const std::string& bytes) {
  const std::vector<std::string> lines = quorvat::SplitLines(bytes);
  std::vector<Group> groups;
  for (size_t i = 0; i + 1 < lines.size(); i += 2) groups.push_back({quorvat::TrimBlanks(lines[i]), lines[i + 1]});
  return groups;
}

// The values of one group code in the entities of one type, in order ("LINE", "10").
inline std::vector<double> ValuesOf(const std::string& bytes, const std::string& entity, const std::string& code) {
  std::vector<double> values;
  bool inside = false;
  for (const Group& g : Groups(bytes)) {
    if (g.code == "0") inside = g.value == entity;
    if (inside && g.code == code) values.push_back(std::stod(g.value));
  }
  return values;
}

// Runs the outside DXF check (ezdxf) on a file; returns its report, empty when the file passed.
inline std::string EzdxfFaults(const std::filesystem::path& drawing) {
  const auto script = std::filesystem::path(QUORVAT_TEST_DATA_DIR) / "dxf_check.py";
  const auto report = qvtest::TestHome() / "ezdxf-report.txt";
  const std::string command =
      "/usr/bin/python3 '" + script.string() + "' '" + drawing.string() + "' >'" + report.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  std::string text = qvtest::ReadBytes(report);
  if (status != 0 && text.empty()) text = "the check did not run (status " + std::to_string(status) + ")";
  return text;
}

}  // namespace drawgentest
