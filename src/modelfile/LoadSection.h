// The TAITRONG section of the model file: the load cases with their titles, the wind data, and per
// load case the slab-load regions, member loads, joint loads, imposed displacements and plate loads.
#pragma once

#include <string>
#include <string_view>

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// Reads the load cases (1 to 20) and their loads; CurrentLoadCase becomes 1. A count that is not
// an integer or is below 1, a value that is not a number and an element list item that is not an
// integer fail the read with text 1917 and the line number; more than 20 load cases, 20 loads of
// one element in one case or 200 regions in one case fail it with a message naming the limit.
// Joint lines of one case add up; data lines before any block keyword of a case are ignored, and
// so are member-load lines without a member-load key.
void ReadLoadSection(SectionReadContext& ctx);

// Writes the section when there are load cases: loads gathered into lines of equal values.
void WriteLoadSection(SectionWriteContext& out);

// The load-case line "THTAI k title" and, when the case has slab-load regions, the region block
// "  TRUYENTAISAN" with one line per region (the model file and the slab exchange file share them).
void WriteLoadCaseLineAndRegions(SectionWriteContext& out, int loadCase);

// The block a trimmed line of a load case opens: 1 "TAINUT", 2 "TAITHANH", 3 "TRUYENTAISAN",
// 4 "TAITAM" (the line begins with it), -1 for any other line.
int LoadBlockKind(std::string_view line);

// The index (0-based) of the first line "THTAI k ..." of `text` whose case number is `loadCase` as
// a whole number, so that case 1 never takes the line of case 12; -1 when there is none. Lines
// are compared trimmed and as held (the readers hold them in capitals). The cursor is not moved.
int FindLoadCaseLine(const LineCursor& text, int loadCase);

// A plate-load line: the type is the first of TL 1, QD 2, QT 3, QX 4, QY 5 that occurs anywhere
// in the line (0 when none does), with up to three values; missing values are 0. False when a
// value is not a number.
bool ParsePlateLoad(std::string_view line, TShellLoad& load);

// Key and values of a plate load as a line carries them: three values for TL, QD and QT, the
// first two for QX and QY; empty for any other type.
std::string PlateLoadText(const TShellLoad& load);

}  // namespace quorvat
