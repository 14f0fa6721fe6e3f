// The DKBIEN section of the model file: restraint patterns and spring stiffnesses of joints.
#pragma once

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// Rebuilds RestraintPatterns from the file (numbered in the order the file first names them).
// A BIENC= value is cut to six characters before it is looked up, so equal patterns share one
// index; "000000" leaves the joints free. A 201st pattern, a line with neither BIENC= nor K=,
// an unreadable element list and a K= value that is not six numbers at most fail the read with
// the line number. A line with both keys is a BIENC= line.
void ReadSupportSection(SectionReadContext& ctx);

// Written when some joint has a pattern or a spring of magnitude above 0.00001: the joints of
// each pattern, then the springs, joints whose six values each differ by less than 0.0001
// sharing one K= group.
void WriteSupportSection(SectionWriteContext& out);

}  // namespace quorvat
