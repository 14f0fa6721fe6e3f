// What the imports of other programs' data refuse because the analysis would refuse it: an
// imported model is saved and reopened as it came in, so it must be one the analysis takes.
#pragma once

#include <span>
#include <string>

#include "core/Bien.h"

namespace quorvat {

// A section as an import read it: every dimension the file gave (`given`) above 0, and the
// analysis's own rule (SectionUsableForAnalysis, in the model's length unit).
bool ImportedSectionUsable(const TTDThanh& section, std::span<const double> given, int lengthFactor);

// The message refusing section `name` at line `lineNo` (the file's numbering).
std::string ImportedSectionRefusal(const std::string& name, int lineNo);

}  // namespace quorvat
