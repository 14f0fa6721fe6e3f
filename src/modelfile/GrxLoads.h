// The TAI TRONG section of a GRX98 data file: load cases with their joint loads, imposed
// displacements, member loads and self weight, turned into the model's load records.
#pragma once

#include <array>
#include <string_view>

#include "modelfile/ModelFileSection.h"

namespace quorvat {

// The blocks of a load case, each opened by a line that begins with its keyword.
namespace LegacyLoadBlock {
inline constexpr int None = -1;
inline constexpr int JointLoads = 1;     // "TAINUT"
inline constexpr int MemberLoads = 2;    // "TAITHANH"
inline constexpr int Displacements = 3;  // "CHUYENVI"
inline constexpr int SelfWeight = 4;     // "TRONGLUONG"
}  // namespace LegacyLoadBlock

// The block a line opens, LegacyLoadBlock::None when it opens none.
int LegacyLoadBlockKind(std::string_view line);

// One load of a data line: a member-load type code and its reals R1..R8 before the positions are
// divided by the member's length. Type 0: a point load without a nonzero component, which adds
// nothing.
struct LegacyLoad {
  int Type = 0;
  std::array<double, 8> R{};
};

// The load of a data line of the block: GT= of joint loads and displacements (types 21 and 22,
// R1, R3, R5 the X, Z and about-Y values) and of self weight (type 25, R3), or the member-load
// kind named in the line with the values of its third field. False when the line names no kind
// or its values are not the kind's count of numbers.
bool ParseLegacyLoadLine(std::string_view line, int blockKind, LegacyLoad& load);

// Reads the load-case count and each case's loads. A bad count, a line that cannot be read, more
// than 20 load cases or a 21st load on a member in one case fail the import with the line.
void ReadLegacyLoads(SectionReadContext& ctx);

}  // namespace quorvat
