// Load cases inserted or deleted: every datum the model holds per load case follows its case.
#pragma once

#include <array>

#include "core/Bien.h"

namespace quorvat {

// For each new case number k (entry k - 1) the case number it held before, or 0 for a new, empty
// case. Nonzero entries are distinct; a case that no entry names is dropped with all its data.
using LoadCaseOrigins = std::array<int, MaxLoadCases>;

// Every case keeps its own number.
LoadCaseOrigins UnchangedLoadCases();

// Insert at `number` among `count` cases (1 <= number <= count < 20): cases number..count move one
// up, the new case `number` starts empty, and whatever case count + 1 held is dropped.
void InsertLoadCase(LoadCaseOrigins& origins, int count, int number);
// Delete `number` of `count` cases (1 <= number <= count): later cases move one down and case
// `count` is left empty.
void DeleteLoadCase(LoadCaseOrigins& origins, int count, int number);

// Carries every per-case datum over to its new number: member loads of both kinds, joint loads,
// imposed displacements, plate loads, slab-load regions and the rows of kinds and factors; the
// load cases named in the load groups, the direct combinations and the long-term case are
// renumbered, and entries naming a dropped case are removed (the long-term case becomes 0).
// The rows of kinds and factors in use grow or shrink with a case inserted or deleted among them.
// Titles and the count are the caller's.
void RenumberLoadCases(ModelDocument& model, const LoadCaseOrigins& origins);

}  // namespace quorvat
