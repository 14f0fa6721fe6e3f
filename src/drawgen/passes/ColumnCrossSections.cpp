// Column cross-sections: where each distinct section of a column, and each section of the
// combined drawing, stands.
#include "drawgen/passes/ColumnCrossSections.h"

#include "drawgen/passes/ElevationGeometry.h"

namespace quorvat::drawgen {

Point2 ColumnSectionOrigin(const DrawingData& data, int column, int section) {
  const double k = ElevationUnits(data);
  return {ColumnMaxX(data, column) * k + ColumnSectionGap,
          ColumnMaxY(data, column) * k - ColumnSectionPitch * (section - 1)};
}

Point2 CombinedColumnSectionOrigin(const DrawingData& data, int section) {
  const double k = ElevationUnits(data);
  const int row = (section - 1) / CombinedSectionsPerRow;
  const int place = (section - 1) % CombinedSectionsPerRow + 1;
  // Below the rows of beam sections: their count of rows, at the section pitch, taken as metres
  // of the model before the whole is scaled.
  const double beamRows = (data.BeamCutCount / CombinedSectionsPerRow + 1) * ColumnSectionPitch / data.SectionScale;
  return {BeamsMaxX(data, data.BeamCount) * k + ColumnSectionPitch * place,
          (ColumnsMaxY(data, data.ColumnCount) - beamRows) * k - ColumnSectionPitch * row};
}

}  // namespace quorvat::drawgen
