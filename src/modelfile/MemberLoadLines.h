// The member-load line shared by the model file's TAITHANH blocks and the slab-load tool's result
// file: its keys and type codes, where its values go in a TMemberLoad, how a group of equal loads
// is written, and when two loads are equal.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/Bien.h"
#include "modelfile/ModelFileSection.h"

namespace quorvat {

// One load line as read: the code of its key and up to eight values in the order of the line.
struct MemberLoadLine {
  int type = 0;  // 0 when no key occurs in the line
  std::array<double, 8> values{};
};

// The values of a load line: the text after its first "=" (leading blanks skipped) up to the next
// blank, split at commas, each non-empty field of the first `count` converted strictly into the
// value of the same rank; the others stay 0, fields beyond `count` are ignored. A line without
// "=" gives all values 0. False when one of the fields converted is not a number.
bool ParseLoadValues(std::string_view line, double* values, std::size_t count);

// Whether a load line has its "=" with nothing after it, or an empty field among its values
// ("QT=", "QT=0,1,,0,-2"): no save writes one (a load without values is written as its bare key),
// and reading such a field as 0 would give a load the engineer did not enter.
bool LoadValueLeftEmpty(std::string_view line);

// How many values a load line gives after its "=": 0 for a line without one (a save writes a load
// whose values are all 0 as its bare key).
std::size_t LoadValueCount(std::string_view line);

// The values a member-load key takes: position and value in pairs, up to four pairs (point and
// trapezoidal loads), or exactly `count` (uniform loads 5, self weight 3, wind 2).
struct LoadValueShape {
  bool pairs = false;
  std::size_t count = 0;
};
LoadValueShape MemberLoadValueShape(int type);

// Reads a trimmed load line ("1,2,5 QT=0,1,0,0,-1.5"). The type is the code of the first key, in
// the fixed order TL, F1..F3, M1..M3, FX..FZ, MX..MZ, QD, QT, Q1..Q3, QX..QZ, F, CV, G1..G3,
// GX..GZ, that occurs anywhere in the line (so F1 is a point force, not the joint force F), and up
// to eight values (ParseLoadValues). False when a value is not a number (`parsed.type` is still
// set).
bool ParseMemberLoad(std::string_view line, MemberLoadLine& parsed);

// True for the codes a member's load block holds: point, uniform and trapezoidal loads, self
// weight and wind (1..20, 25..31); not the joint codes F (21) and CV (22), nor 0.
bool IsMemberLoadType(int type);

// The load a parsed line stands for: uniform loads keep start and end in r1 and r3 and the three
// values in r2, r4, r6; self weight its factors in r2, r4, r6; wind its exposure width (first
// value) in r4 and its aerodynamic factor in r2; point and trapezoidal loads the pairs in order.
TMemberLoad StoredMemberLoad(const MemberLoadLine& parsed);

// The key of a load type that is written ("QT"), empty for any other code.
std::string_view MemberLoadKey(int type);

// Key and values of a load as a line carries them ("QT=0,1,0,0,-1.5", "TL=0,0,-1"). A point or
// trapezoidal load writes only the pairs that carry a value (magnitude above 0.00001), from the
// pair before the first such one: a load in pair 4 alone is written as pairs 3 and 4, and a load
// with no value at all as its bare key ("F3"). Empty for a type that is not written.
std::string MemberLoadText(const TMemberLoad& load);

// Equal for grouping: the same type and each compared value within 0.0001 (all eight for point
// and trapezoidal loads, r1..r4 and r6 for uniform loads, r2, r4, r6 for self weight, r2 and r4
// for wind). Loads of a type that is not written are never equal.
bool MemberLoadsEqual(const TMemberLoad& a, const TMemberLoad& b);

// The note on a load line (its number `lineNo`, its text in TCVN3) of `loadCase` whose trapezoid
// has stretches written backwards: each such stretch, and the load they leave out over the members
// at `memberIndices` together, in the model's force unit. Empty when no stretch runs backwards.
std::string BackwardStretchNote(const Model& model, int lineNo, int loadCase, std::string_view lineText,
                                const TMemberLoad& load, const std::vector<int>& memberIndices);

// Collects the member loads of one load case into groups of equal loads and writes them as list
// lines ("  1,2,5 QT=0,1,0,0,-1.5"), at most 20 groups held at a time. Loads of a type that is not
// written are passed over.
class MemberLoadGroups {
 public:
  explicit MemberLoadGroups(SectionWriteContext& out);
  void Add(int memberNumber, const TMemberLoad& load);
  void Flush() { groups_.Flush(); }

 private:
  GroupedListLines<TMemberLoad> groups_;
};

}  // namespace quorvat
