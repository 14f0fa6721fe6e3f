// A member load as the analysis applies it and the force curves between the stations follow it:
// each kind of member load of the model read into point forces or moments and linear stretches of
// force per length, along a local axis of the member or a global one.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Bien.h"

namespace quorvat {

// A point force or moment at `at` (a fraction of the length from end I, as entered).
struct DecodedPointLoad {
  bool moment = false;
  bool global = false;  // along global X, Y, Z; otherwise along local axes 1, 2, 3
  int direction = 0;    // 0..2
  double at = 0.0;
  double value = 0.0;
};

// A force per length from `from` to `to` (fractions of the length from end I, as entered, from <
// to), varying linearly from `valueFrom` to `valueTo` (model force per model length).
struct DecodedLinearLoad {
  bool global = false;
  int direction = 0;
  double from = 0.0;
  double to = 0.0;
  double valueFrom = 0.0;
  double valueTo = 0.0;
};

// What one load stands for: at most four points (a point family) or three stretches (the three
// components of a uniform load or of self weight, the three stretches of a trapezoid), in the
// order the load holds them. Values of zero and stretches that do not run forward are left out.
struct DecodedMemberLoad {
  std::array<DecodedPointLoad, 4> points{};
  int pointCount = 0;
  std::array<DecodedLinearLoad, 3> lines{};
  int lineCount = 0;
};

// The model's wind data, read once for all its members; not `defined` without a zone I..V with its
// sub-zone letter and a terrain.
struct MemberWindData {
  bool defined = false;
  int zone = 0;
  char subZone = '\0';
  char terrain = '\0';
};
MemberWindData MemberWindDataOf(const Model& model);

// The wind trapezoid of a wind load on a member whose ends stand at zI and zJ (model coordinates):
// positions as fractions of the length, values in model force per model length.
struct MemberWindShape {
  double startPosition = 0.0;
  double startValue = 0.0;
  double endPosition = 0.0;
  double endValue = 0.0;
};
// False when the model has no wind data.
bool WindShapeOf(const Model& model, const MemberWindData& wind, double zI, double zJ, const TMemberLoad& load,
                 MemberWindShape& shape);
bool WindShapeOf(const Model& model, double zI, double zJ, const TMemberLoad& load, MemberWindShape& shape);

// `load` of a member whose ends stand at zI and zJ (the joints' heights, for wind) and that weighs
// `weightPerLength` (for self weight). False only for a wind load when the model has no wind data:
// the analysis refuses it, the view leaves it out. Joint forces and imposed displacements never
// stand in a member's block, and any other code carries nothing.
bool DecodeMemberLoad(const Model& model, const MemberWindData& wind, double zI, double zJ, double weightPerLength,
                      const TMemberLoad& load, DecodedMemberLoad& out);

// Positions along a member are fractions of its length from end I. One that lies off the member by
// no more than this is round-off (a distance divided by a length) and is taken as the end it is at.
inline constexpr double MemberPositionTolerance = 1e-6;

// The first position of a load that lies off its member: below 0 (before end I) or above 1 (beyond
// end J) by more than MemberPositionTolerance. Only positions that place load count, as
// DecodeMemberLoad reads them: a point with a value, both ends of a stretch that runs forward and
// carries a value (a trapezoid's, a uniform load's); self weight and wind have no positions.
struct MemberLoadPositionFault {
  int valueIndex = -1;  // r1..r8 as 0..7; -1 when every position lies within the member
  double position = 0.0;
  bool Any() const { return valueIndex >= 0; }
};
MemberLoadPositionFault MemberLoadPositionOutside(const TMemberLoad& load);

// What is wrong with the position, in the interface language (empty when nothing is): which
// position lies before end I or beyond end J, and how positions run.
std::string MemberLoadPositionFaultText(const MemberLoadPositionFault& fault);

// A stretch of a trapezoidal load written backwards: its end stands before its start, and it
// carries a value. It places nothing (DecodeMemberLoad leaves it out, as the view draws it empty),
// so a reader names it with the load it leaves out. Only stretches between pairs in use count:
// the pairs after the last one with a position or a value are unused, not a stretch back to 0.
struct BackwardStretch {
  int stretch = 0;  // 1..3
  double from = 0.0, to = 0.0;
  double valueFrom = 0.0, valueTo = 0.0;
  // The load the stretch would give over a member of length 1: its length times its mean value.
  double LoadPerLength() const { return (from - to) * (valueFrom + valueTo) / 2.0; }
};
std::vector<BackwardStretch> TrapezoidStretchesBackwards(const TMemberLoad& load);

// How many of a trapezoid's four pairs are in use: up to the last one with a position or a value.
std::size_t TrapezoidPairsInUse(const TMemberLoad& load);

}  // namespace quorvat
