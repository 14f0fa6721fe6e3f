// The end fixity of a concrete column design definition.
#include "core/ColumnEndFixity.h"

#include <string>
#include <utility>

#include "core/Numbers.h"

namespace quorvat {

bool EffectiveLengthFactor(std::string_view text, double& factor) {
  std::string code;
  // Blanks are dropped and ASCII lowercase letters raised, so " n-k " becomes "N-K" and matches a
  // named fixity.
  for (char ch : text)
    if (ch != ' ') code += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
  const std::pair<const char*, double> named[] = {{"N-N", 0.5}, {"N-K", 0.7}, {"K-K", 1.0}, {"N-TD", 2.0}};
  for (const auto& [name, value] : named)
    if (code == name) {
      factor = value;
      return true;
    }
  // Text matching no name must read as a number above zero, so "0" or "-1" returns false.
  return ParseReal(code, factor) && factor > 0.0;
}

}  // namespace quorvat
