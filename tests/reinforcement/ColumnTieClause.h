// TCXDVN 356:2005, 8.7.3 as a site checks a column face against its ties, for the tests: written
// from the clause, apart from the rule the arrangement follows.
#pragma once

#include <cstddef>
#include <vector>

namespace qvtest {

// One tie holds a face of at most 400 mm with at most four bars; otherwise no two neighbouring bars
// go unheld and the held bars (the corners among them) stand at most 400 mm apart. `face` and
// `pitch` (between neighbouring bars' centres) in mm, `links` the bars links hold, numbered from
// one corner.
inline bool FaceHeldAsTheCodeAsks(double face, int bars, double pitch, const std::vector<int>& links) {
  if (bars <= 2 || (face <= 400 + 1e-6 && bars <= 4)) return true;
  std::vector<int> held{1};
  held.insert(held.end(), links.begin(), links.end());
  held.push_back(bars);
  for (std::size_t k = 1; k < held.size(); ++k) {
    const int gap = held[k] - held[k - 1];
    if (gap < 1 || gap > 2 || gap * pitch > 400 + 1e-6) return false;
  }
  return true;
}

}  // namespace qvtest
