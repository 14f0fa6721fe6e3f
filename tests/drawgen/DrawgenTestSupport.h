// Helpers of the drawing generator's tests: fixtures beside the tests and job folders in the test home.
#pragma once

#include <filesystem>
#include <string>

#include "common/TestHome.h"
#include "core/TextFile.h"
#include "drawgen/JobFileReader.h"

namespace drawgentest {

inline std::string Fixture(const std::string& name) {
  return qvtest::ReadBytes(std::filesystem::path(QUORVAT_TEST_DATA_DIR) / "fixtures" / name);
}

// Replaces the first occurrence of `from` (which must be there) by `to`.
inline std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Line ends of the text changed from CR LF to LF.
inline std::string WithLf(std::string text) {
  std::string out;
  for (char c : text) {
    if (c != '\r') out += c;
  }
  return out;
}

// A job file in the test home with its bytes, opened for the readers.
inline quorvat::drawgen::JobFile JobFrom(const std::string& bytes, const std::string& name = "job.dlt") {
  const auto path = qvtest::TestHome() / name;
  qvtest::WriteBytes(path, bytes);
  quorvat::drawgen::JobFile job;
  job.path = path.string();
  job.lines = quorvat::SplitLines(bytes);
  return job;
}

}  // namespace drawgentest
