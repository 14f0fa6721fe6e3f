// The geometry every elevation, dimension set, section placing and schedule shares: points on a
// beam's top edge or a column's face in drawing units, and the extents of members.
#pragma once

#include <vector>

#include "drawgen/DrawingData.h"
#include "drawgen/Vectors.h"

namespace quorvat::drawgen {

// Concrete cover of the bars in the elevations and the bar lists, metres.
inline constexpr double ElevationCover = 0.05;

// A bar whose end position lies this close (metres) to the x-length of its end span ends at the
// span's end support. The job file writes positions with 3 decimals, and x-lengths such as
// 11.7 - 5.4 are not exact in binary, so equality would miss ends that the main program meant.
inline constexpr double SupportEndTolerance = 1e-4;

// Below this size the cosine of a column segment's angle counts as zero: the segment stands
// upright and its face has no slope term (cos 90 degrees is 6e-17 in floating point, not 0).
inline constexpr double UprightTolerance = 1e-9;

// Drawing units per model metre in the elevations: 1000 / ElevationScale (25 at 1:40).
double ElevationUnits(const DrawingData& data);

// The point `distance` metres along x from a span's start on the line `depth`/2 above the span's
// axis (its top edge when `depth` is the span's depth), in drawing units. A row c metres below the
// top edge is reached with depth - 2c, one c above the bottom edge with -(depth - 2c).
Point2 BeamTopPoint(const DrawingData& data, double distance, double startX, double startY, double angle, double depth,
                    double levelOffset);

// The point at the absolute level `height` on the line `depth`/2 right of a column segment's
// axis, in drawing units. The slope term is taken only for a segment that leans; a segment that
// does not rise never gets here (the job check refuses it).
Point2 ColumnFacePoint(const DrawingData& data, double height, double startX, double startY, double angle, double depth,
                       double eccentricity);

// Extents of one member (1-based index, metres): a member without spans yields element 1 of the
// first table scanned.
double BeamMinY(const DrawingData& data, int beam);
double BeamMaxY(const DrawingData& data, int beam);
double BeamMinX(const DrawingData& data, int beam);
double BeamMaxX(const DrawingData& data, int beam);
double BeamMaxDepth(const DrawingData& data, int beam);
double ColumnMinY(const DrawingData& data, int column);
double ColumnMaxY(const DrawingData& data, int column);
double ColumnMaxX(const DrawingData& data, int column);

// Extents over members 1..count; 0 for a count below 1 (a job without members of the kind).
double BeamsMinX(const DrawingData& data, int count);
double BeamsMaxX(const DrawingData& data, int count);
double ColumnsMaxY(const DrawingData& data, int count);

// True when the bar line ends at the end support of its end span (within SupportEndTolerance),
// in one span or over several: the elevation draws its end shape and the bar list its end
// extension by this one rule.
bool EndsAtEndSupport(const dam_l_t& beam, const BarLine& bar);

// The model x (metres) of a beam's support as the job numbers them: support s in 1..SpanCount is
// the start of span s, SpanCount + 1 the end of the last span. The job check refuses any other.
double BeamSupportX(const dam_l_t& beam, int support);

// Where the stirrups of a zone from `start` to `end` (metres) at `spacingMm` stand: at the start,
// then one spacing apart, and at the end; a stirrup that would stand less than half a spacing
// before the end is left out. A zone without a spacing has its two ends only, a zone of no
// length (or one that ends before it starts) one stirrup or none. A zone of more than 100,000
// spacings (no member's; the job reader refuses its ends) has its two ends only.
std::vector<double> ZoneStirrupPositions(double start, double end, int spacingMm);

// The width (metres) of a beam's support numbered as in BeamSupportX; 0 where there is none.
double BeamSupportWidth(const dam_l_t& beam, int support);

// The model x (metres) of a beam's axis. The job gives an axis's Position from the left face of
// its support (the support's x less half its width), not from the support's x: an axis through
// the middle of a 300 mm column has Position 0.15.
double BeamAxisX(const dam_l_t& beam, int axis);

}  // namespace quorvat::drawgen
