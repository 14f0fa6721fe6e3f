// The values a steel design definition may hold.
#include "core/SteelDesignRanges.h"

#include <array>

#include "core/Language.h"
#include "core/Numbers.h"
#include "core/Tcvn3.h"
#include "core/TextIds.h"

namespace quorvat {
namespace {

// A value ten times too large or too small (typed in kN/m2 or kG/cm2) falls outside.
constexpr SteelValueRange WorkingFactor{&TTKeThep::WorkingFactor, "GM=", TextId::SteelWorkingFactorLabel, 0.5, 1.2,
                                        false};
constexpr SteelValueRange DesignStrength{&TTKeThep::DesignStrength, "R=", TextId::SteelDesignStrengthLabel, 5000.0,
                                         100000.0, true};
constexpr SteelValueRange ShearStrength{&TTKeThep::ShearStrength, "RC=", TextId::SteelShearStrengthLabel, 5000.0,
                                        100000.0, true};
constexpr SteelValueRange YieldLimit{&TTKeThep::YieldLimit, "FY=", TextId::SteelYieldLimitLabel, 5000.0, 100000.0,
                                     true};
constexpr SteelValueRange ElasticModulus{&TTKeThep::ElasticModulus, "E=", TextId::SteelModulusLabel, 1.5e7, 2.5e7,
                                         true};

std::string Label(const SteelValueRange& range, bool withKey) {
  std::string label = GetText(range.label);
  while (!label.empty() && label.back() == ' ') label.pop_back();
  if (withKey) {
    label += ' ';
    label += range.key;
    label.pop_back();  // the '=': the text puts its own
  }
  return label;
}

}  // namespace

const SteelValueRange& WorkingFactorRange() { return WorkingFactor; }
const SteelValueRange& DesignStrengthRange() { return DesignStrength; }
const SteelValueRange& ShearStrengthRange() { return ShearStrength; }
const SteelValueRange& YieldLimitRange() { return YieldLimit; }
const SteelValueRange& ElasticModulusRange() { return ElasticModulus; }

bool InSteelRange(const SteelValueRange& range, double value, bool zeroAllowed) {
  return (zeroAllowed && value == 0.0) || (value >= range.least && value <= range.most);
}

std::string SteelValueOutOfRangeText(const SteelValueRange& range, double value, bool withKey) {
  return FormatText(range.inTonnesPerSquareMetre ? TextId::SteelValueOutOfRange : TextId::SteelFactorOutOfRange,
                    {Label(range, withKey), RealText(value), RealText(range.least), RealText(range.most)});
}

std::string SteelDefinitionRangeProblems(const TTKeThep& definition) {
  struct Checked {
    const SteelValueRange& range;
    bool zeroAllowed;
  };
  const std::array<Checked, 5> checked{{{WorkingFactor, false},
                                        {DesignStrength, false},
                                        {ShearStrength, true},
                                        {YieldLimit, true},
                                        {ElasticModulus, true}}};
  std::string problems;
  for (const Checked& c : checked) {
    const double value = definition.*(c.range.value);
    if (InSteelRange(c.range, value, c.zeroAllowed)) continue;
    problems += problems.empty() ? "" : "\n";  // a line each
    problems += SteelValueOutOfRangeText(c.range, value, true);
  }
  if (problems.empty()) return problems;
  return FormatText(TextId::SteelDefinitionOutOfRange, {Tcvn3ToUtf8(definition.Name), problems});
}

}  // namespace quorvat
