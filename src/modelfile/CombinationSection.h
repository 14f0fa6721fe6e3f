// The TOHOPTAI section of the model file: the load combinations in force, by load-case kinds and
// factors (KTH=1), by load groups (KTH=2) or entered directly (KTH=3).
#pragma once

#include <string_view>

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// Reads the block of the kind that KTH= names; reports nothing and never fails the read. Lines
// beginning with "C" (and "//" lines) are comments; a block ends at an empty line, a section
// keyword or the end of the file. The group heads and QHNT of KTH=2 are taken only after the
// KTH=2 line and only as whole first words. A group entry for a load case above the number of
// load cases is dropped, and entries, sets, combinations and terms beyond the tables' capacities
// are passed over.
void ReadCombinationSection(SectionReadContext& ctx);

// Writes the empty line that always precedes the section, then the block of CombinationKind.
// Factors have two decimals; a direct combination's SRSS term carries its factor negated.
void WriteCombinationSection(SectionWriteContext& out);

// The key of a LoadCaseKind in a KTH=1 line ("TT", "HT1", ..., "DDY2"), empty for 0 and 12.
std::string_view LoadCaseKindKey(int kind);

}  // namespace quorvat
