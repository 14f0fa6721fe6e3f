// The force and length units of `DONVI=` as the model file and the older data files write them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quorvat {

struct UnitToken {
  std::string_view token;
  int factor;             // ForceFactor / LengthFactor
  std::string_view text;  // units-panel text in both languages; empty for the base unit, whose text
                          // is a language-table entry (see UnitsPanelText)
};

inline constexpr std::array<UnitToken, 5> ForceUnits = {{
    {"T", 1, ""},
    {"KG", 1000, "Kg / "},
    {"G", 1000000, "Gam / "},
    {"KN", 10, "KN / "},
    {"N", 10000, "N / "},
}};
inline constexpr std::array<UnitToken, 3> LengthUnits = {{
    {"M", 1, ""},
    {"CM", 100, "Cm"},
    {"MM", 1000, "Mm"},
}};

// The unit written as `token`, or nullptr.
template <std::size_t N>
const UnitToken* FindUnitByToken(const std::array<UnitToken, N>& units, std::string_view token) {
  for (const UnitToken& unit : units)
    if (unit.token == token) return &unit;
  return nullptr;
}

// The unit of a factor; a factor the units dialog cannot set gives the base unit.
template <std::size_t N>
const UnitToken& FindUnitByFactor(const std::array<UnitToken, N>& units, int factor) {
  for (const UnitToken& unit : units)
    if (unit.factor == factor) return unit;
  return units[0];
}

// The units panel ("Ton / Met"): the base units' texts come from the language table, by the ids
// the reader at hand uses for them.
std::string UnitsPanelText(const UnitToken& force, const UnitToken& length, int tonneTextId, int metreTextId);

}  // namespace quorvat
