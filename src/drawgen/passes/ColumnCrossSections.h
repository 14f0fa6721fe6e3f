// Column cross-sections: where each distinct section of a column, and each section of the
// combined drawing, stands.
#pragma once

#include "drawgen/DrawingData.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

// Sections stand one under the other this far apart (drawing units), the first this far right of
// the column; the combined drawing sets them five to a row at the same pitch.
inline constexpr double ColumnSectionPitch = 80.0;
inline constexpr double ColumnSectionGap = 40.0;
inline constexpr int CombinedSectionsPerRow = 5;

// The reference point of section `section` of column `column` in the column drawing, and of
// combined column section `section`: the top-left corner of a rectangular outline, the centre of
// a circular one.
Point2 ColumnSectionOrigin(const DrawingData& data, int column, int section);
Point2 CombinedColumnSectionOrigin(const DrawingData& data, int section);

}  // namespace quorvat::drawgen
