// Reads a member-load file back the way the main program does: for case k the first line that,
// trimmed, begins with "THTAI " and k; the lines after it up to the next keyword line; a
// "TAITHANH" line opens the member loads; each load line is a member list, a key and its values.
// The line on which the reading reaches the end of the file is not used.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/ModelText.h"
#include "core/Numbers.h"
#include "core/Text.h"
#include "core/TextFile.h"

namespace slabtest {

struct ReadLoad {
  int member = 0;
  std::string key;                 // "QZ" or "QT"
  std::array<double, 8> values{};  // as written
};

// Loads per case number; fails the test on a value that the main program's strict reader refuses.
inline std::map<int, std::vector<ReadLoad>> ReadTransferResult(const std::string& bytes, int caseCount) {
  const std::vector<std::string> lines = quorvat::SplitLines(bytes);
  std::map<int, std::vector<ReadLoad>> result;
  auto trimmed = [&](size_t n) { return quorvat::TrimBlanks(lines[n]); };
  for (int k = 1; k <= caseCount; ++k) {
    const std::string head = "THTAI " + std::to_string(k);
    size_t n = 0;
    while (n < lines.size() && trimmed(n).rfind(head, 0) != 0) ++n;
    if (n == lines.size()) break;
    bool memberBlock = false;
    bool reachedEnd = false;
    for (++n; n < lines.size(); ++n) {
      const std::string t = trimmed(n);
      if (quorvat::IsSectionKeyword(t)) break;
      if (n + 1 == lines.size()) {
        reachedEnd = true;
        break;  // the line that meets the end of the file is not used
      }
      if (t.empty() || t.rfind("//", 0) == 0) continue;
      if (t.rfind("TAITHANH", 0) == 0) {
        memberBlock = true;
        continue;
      }
      if (t.rfind("TAINUT", 0) == 0) {
        memberBlock = false;
        continue;
      }
      if (!memberBlock) continue;
      ReadLoad load;
      const size_t blank = t.find(' ');
      EXPECT_TRUE(quorvat::ParseInteger(t.substr(0, blank), load.member)) << t;
      for (const char* key : {"QT", "QZ"}) {
        if (t.find(key) != std::string::npos) {
          load.key = key;
          break;
        }
      }
      const size_t eq = t.find('=');
      std::string values = t.substr(eq + 1);
      values = values.substr(0, values.find(' '));
      size_t at = 0;
      for (size_t v = 0; v < 8 && at <= values.size(); ++v) {
        const size_t comma = values.find(',', at);
        const std::string field = values.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        if (!field.empty()) {
          EXPECT_TRUE(quorvat::ParseReal(field, load.values[v])) << t;
        }
        if (comma == std::string::npos) break;
        at = comma + 1;
      }
      result[k].push_back(load);
    }
    if (reachedEnd) break;
  }
  return result;
}

// The intensity of a load at the fraction t of its member from end i.
inline double LoadAt(const ReadLoad& load, double t) {
  if (load.key == "QT") return load.values[4];
  // Four points (position, value): piecewise linear through them.
  for (size_t p = 0; p + 1 < 4; ++p) {
    const double p0 = load.values[2 * p], p1 = load.values[2 * p + 2];
    if (t >= p0 && t <= p1 && p1 > p0) {
      return load.values[2 * p + 1] + (load.values[2 * p + 3] - load.values[2 * p + 1]) * (t - p0) / (p1 - p0);
    }
  }
  return 0;
}

// The total of a load over its member (length `length`).
inline double LoadTotal(const ReadLoad& load, double length) {
  if (load.key == "QT") return load.values[4] * length;
  double total = 0;
  for (size_t p = 0; p + 1 < 4; ++p) {
    total += (load.values[2 * p + 2] - load.values[2 * p]) * (load.values[2 * p + 1] + load.values[2 * p + 3]) / 2;
  }
  return total * length;
}

}  // namespace slabtest
