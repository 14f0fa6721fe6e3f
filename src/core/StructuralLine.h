// Whether points of the structure stand on one line, judged within what the model file keeps and
// what an engineer types. The model file writes joint coordinates to three decimals of the length
// unit (1 mm in metres), so a joint typed on a line may stand up to 0.87 mm off it once saved, and
// a joint typed to 0.1 mm somewhat less: the structural judgements (members in line for the steel
// check, beams in line for the detailing, the axis a support stands on) take a point as on a line
// when it stands within StructuralLineToleranceMetres of it. The model-editing commands keep their
// own exact test (PointOnLine3D).
#pragma once

#include <string>

#include "core/Bien.h"

namespace quorvat {

// How far a point may stand off a line and still count as on it, in metres: twice the 3D
// round-off of one saved coordinate triple, so that a middle joint and both ends rounded against
// each other still count, and far below any offset an engineer draws on purpose.
inline constexpr double StructuralLineToleranceMetres = 0.002;

// The same tolerance in the model's length unit; `lengthFactor` is the model's units per metre
// (1 m, 100 cm, 1000 mm). A factor below 1 is taken as metres.
double StructuralLineTolerance(int lengthFactor);

// The distance of P from the infinite line through A and B; the distance from A when A and B
// coincide.
double DistanceFromLine(const TPoint3& p, const TPoint3& a, const TPoint3& b);

// The decimals of the length unit to which the model file writes joint coordinates.
inline constexpr int SavedCoordinateDecimals = 3;

// A coordinate as the model file keeps it once saved (three decimals of the length unit, ties half
// away from zero, as the writer formats it): the structural judgements are made on these, so that a
// model and its saved copy judge alike.
double SavedCoordinate(double value);
TPoint3 SavedPoint(const TPoint3& p);

// A length or size in the model's unit as the model file keeps it, for messages: three decimals at
// most and no trailing zeros ("6303", "0.25", "250 x 400" from two of them).
std::string SavedLengthText(double value);

// True when P stands within `tolerance` of the infinite line through A and B (beyond the two
// points included).
bool PointNearLine(const TPoint3& p, const TPoint3& a, const TPoint3& b, double tolerance);

// True when the three points A, J, B stand on one line within `tolerance`: J's distance from the
// line through A and B (the offset of a middle joint from the chord of the two far ends), or, where
// J does not lie between them, the far point's distance from the line through the other two.
bool PointsInLine(const TPoint3& a, const TPoint3& j, const TPoint3& b, double tolerance);

}  // namespace quorvat
