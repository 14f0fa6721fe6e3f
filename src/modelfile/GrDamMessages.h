// Messages of the GR/Dam import that the language tables do not hold, in the interface's language.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace quorvat {

// "The file ends after line <n>, before all the data its counts announce."
std::string GrDamCutShortMessage(int lastLineNo);

// "Invalid data at line <n>" for lines that no numbered text covers (counts, spacings, sections,
// material, design and combination lines).
std::string GrDamBadLineMessage(int lineNo);

// "More than <capacity> <what> at line <n>", what being a language-table text.
std::string GrDamTooManyMessage(int capacity, int entriesTextId, int lineNo);

// "Section TD<i> at line <n> is neither a rectangle nor a tee: it was not imported."
std::string GrDamSectionKindMessage(int section, int lineNo);

// The one closing note of an import that left loads out: how many member and joint loads of each
// kind were dropped (kind -> count), and how many loads or supports named a member or joint that
// does not exist. "" when nothing was left out.
std::string GrDamLeftOutMessage(const std::map<int, int>& memberLoadKinds, const std::map<int, int>& jointLoadKinds,
                                int missingReferences);

}  // namespace quorvat
