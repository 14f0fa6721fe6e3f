// The member end and axis sections of the model file: GPLKTHANH (end releases), DBTHANH (truss,
// tension-only and compression-only members), DPTHANH (local axes), LKTHANH (rigid end zones),
// LTTHANH (end offsets).
#pragma once

#include <string>
#include <string_view>

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// The end code of a release value such as "M2,M3": six characters over N, Q2, Q3, M1, M2, M3,
// "0" where the word occurs in the value and "1" where it does not.
std::string ReleaseCode(std::string_view value);
// The words at whose positions the code holds "0", in order, separated by commas ("" for none).
std::string ReleaseWords(std::string_view code);

// DAU= sets the end-I code, else CUOI= (possibly empty) the end-J code.
void ReadReleaseSection(SectionReadContext& ctx);
// Every released end is written: DAU= for end I (special members carry no release there), CUOI=
// for end J of every member, special members included.
void WriteReleaseSection(SectionWriteContext& out);

// DB=DAN, KEO, NEN give the end-I code "2", "3", "4"; read after GPLKTHANH, so it wins.
void ReadSpecialMemberSection(SectionReadContext& ctx);
void WriteSpecialMemberSection(SectionWriteContext& out);

// BETA= gives axis mode 0 and the angle; DP= (three reals) mode 1 and the reference point, and
// wins on a line with both.
void ReadLocalAxisSection(SectionReadContext& ctx);
void WriteLocalAxisSection(SectionWriteContext& out);

// LKC= lengths at end I and end J, and the factor when exactly three values stand (else 1).
// Fewer than two values, a value that is not a number, or zones longer together than a listed
// member fail the read with the line number. LKM= is accepted and ignored.
void ReadRigidZoneSection(SectionReadContext& ctx);
void WriteRigidZoneSection(SectionWriteContext& out);

// DAU= sets the offset x, y, z at end I, else CUOI= the one at end J. The writer writes every end
// with a component of magnitude above 0.00001, of either sign, one line per member and end.
void ReadEndOffsetSection(SectionReadContext& ctx);
void WriteEndOffsetSection(SectionWriteContext& out);

}  // namespace quorvat
