// The design sections of the model file: DNTHIETKE (the design codes and the named concrete and
// steel design definitions) and TKTHANH (the definition each member uses).
#pragma once

#include <string>
#include <string_view>

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// Reads the current form (TKBETONG and TKTHEP lines) or the older one (a TCTHIETKE line with
// concrete definitions only); both empty their tables first. Every number of a definition is
// required: an absent or bad value, an empty kind, or a diameter or leg count outside 0..255
// fails the read with text 1918 (older form), 1919 (concrete) or 1920 (steel), without a line
// number; a 21st definition of one kind fails it with a message naming the limit. Kinds, steel
// groups, layouts and end connections keep their first 4 characters.
void ReadDesignDefinitions(SectionReadContext& ctx);

// Names every steel definition that holds a value outside what steel and the steel codes have
// (core/SteelDesignRanges.h: a strength in another unit, a working factor of 10), all in one
// message at the line of the first; true when there is none. The main program opens such a model
// with the message, so that the engineer can mend it; the analysis refuses it.
bool CheckSteelDesignRanges(LineCursor& text, Model& model, Reporter& reporter);

// Writes the codes and every definition (columns in the long form with KDT=, LK=, LD=; trusses
// with AGY=, LDG=). A code not yet chosen (0) is written as code 1, and steel definitions are
// written under every steel code, so that no definition is lost.
void WriteDesignDefinitions(SectionWriteContext& out);

// TK= gives the listed members their design-definition name (no definition need have it). A
// list item that is not an integer fails the read with text 1918 and the line number.
void ReadMemberDesignAssignments(SectionReadContext& ctx);

// For each concrete, then each steel definition in table order, the members that name it; a
// member whose name is no definition's is not written.
void WriteMemberDesignAssignments(SectionWriteContext& out);

// The code line texts: concrete codes 1..4 ("TCVN5574-91", "TCVN5574-91+BS8110", "TCVN356-2005",
// "TCVN356-2005+BS8110") and steel codes 1..4 ("TCVN5575-91", "AISC-ASD", "AISC-LRFD",
// "TCVN338-2005"); any other code gives the text of code 1.
std::string_view ConcreteCodeText(int code);
std::string_view SteelCodeText(int code);

}  // namespace quorvat
