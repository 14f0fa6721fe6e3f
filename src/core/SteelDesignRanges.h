// The values a steel design definition may hold: the working-condition factor of the steel codes,
// strengths and a modulus that steel has. The design dialog refuses others, the model reader
// names them when a model is opened and the analysis refuses them.
#pragma once

#include <optional>
#include <string>

#include "core/Bien.h"

namespace quorvat {

// One checked value of a definition and what it may be: least..most, or 0 where 0 has a meaning of
// its own (RC= 0 is 0.58 R; E= 0 is 2.1e7 T/m2 in the analysis; FY= 0 is not given; see
// InSteelRange).
struct SteelValueRange {
  double TTKeThep::*value;
  const char* key;  // the model file's key, "R="
  int label;        // the design dialog's label text of the value
  double least, most;
  bool inTonnesPerSquareMetre;  // a strength or modulus (T/m2), else a plain factor
};

// GM= 0.5..1.2 (the factors of the steel codes' table lie within); R=, RC= and FY= 5000..100000
// T/m2 (500..10000 kG/cm2); E= 1.5e7..2.5e7 T/m2.
const SteelValueRange& WorkingFactorRange();
const SteelValueRange& DesignStrengthRange();
const SteelValueRange& ShearStrengthRange();
const SteelValueRange& YieldLimitRange();
const SteelValueRange& ElasticModulusRange();

// Whether `value` lies in `range` (0 passes where `zeroAllowed`).
bool InSteelRange(const SteelValueRange& range, double value, bool zeroAllowed);

// Why `value` is refused: the label (with the file's key when `withKey`), the value, its unit and
// the range, in the interface language.
std::string SteelValueOutOfRangeText(const SteelValueRange& range, double value, bool withKey);

// Every value of `definition` outside its range, as the model file holds it (RC= 0, FY= 0 and
// E= 0 pass: FY= is read by no check, and 0 is a value not given), one line each after the
// definition's name; empty when all are in range.
std::string SteelDefinitionRangeProblems(const TTKeThep& definition);

}  // namespace quorvat
