// A column's bar lines as its drawing shows them: the lines of its marks, their laps, their
// anchorage at the column's head and the links of its faces, decided with its bars.
#pragma once

#include <optional>
#include <vector>

#include "core/Bien.h"
#include "core/ColumnStance.h"
#include "core/DrawingDecisions.h"
#include "reinforcement/BarLaps.h"
#include "reinforcement/BarPlacement.h"
#include "reinforcement/ColumnPlacement.h"

namespace quorvat {

// The forms of a column bar line: bars round a circular section, corner bars with the middle bars
// of the faces at the elevation's two sides, and the middle bars of the faces across the drawing's
// plane (between the corners, along the depth).
inline constexpr int ColumnAllRound = 0;
inline constexpr int ColumnFaceRows = 1;
inline constexpr int ColumnAcrossFaces = 2;
// The kinds of a face rows line: the outer rows (corner and middle bars, or the corners alone where
// a line of the outer rows' middle bars at their own diameter follows), the inner rows, and those
// middle bars (both faces together).
inline constexpr int ColumnOuterRows = 1;
inline constexpr int ColumnInnerRows = 2;
inline constexpr int ColumnSideMiddles = 4;

// The bar lines of a column drawn in `stance`, from its marks (a group of marks with the same ends
// at a time; each pair of faces takes the larger count and diameter of the two, so that what is
// drawn never falls short of either face; where the middle bars of the elevation's sides are not of
// the corners' diameter, the corners (kind ColumnOuterRows, 4 bars) and those middle bars (kind
// ColumnSideMiddles) are two lines, each at its own diameter). Every lap is the tension lap of the
// larger of the two bars lapped with `materials` (core/BarCodeLengths.h; 50 d without): the lap
// above a line with the largest line of its row that starts in the segment above (the corners and the outer
// rows' middle bars one row), the lap below with the largest under it (the starter bars under the
// first segment: a lap of its own diameter). At the column line's head the bars stop the
// cover below its top and are anchored as AnchorAtHead finds for the bar of the line farthest from
// the column's centre, the bars' centres where the covers of its design place them (`covers` in the
// model's unit, `unitsPerMetre` of it to the metre; the fixed inset without them).
std::vector<TDecidedColumnLine> DecideColumnLines(const TDetailingMember& column, const ColumnStance& stance,
                                                  const LapMaterials* materials,
                                                  const std::optional<MemberCovers>& covers, double unitsPerMetre);

// The links of a column's faces that one tie cannot hold (ColumnTies.h), segment by segment, for
// the column's bars as its drawing shows them in `stance`, their centres at the column's bar inset
// by `covers`: per segment and pair of faces that needs them, the faces (1 those at the elevation's
// sides, whose links run across the depth drawn; 2 those across the drawing's plane, whose links run
// across the width), the bars on each of those faces, corners included, and the bars held, counted
// from the corner at the section's top or left. None where the ties alone hold every face.
std::vector<TDecidedTieLinks> ColumnTieLinks(const TDetailingMember& column, const ColumnStance& stance,
                                             const std::optional<MemberCovers>& covers, double unitsPerMetre);

}  // namespace quorvat
