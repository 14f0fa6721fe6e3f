// The bar selections: a required steel area on one face becomes a bar choice, and a choice
// becomes the bar runs of one third of a span.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/DetailingMemberRecord.h"
#include "reinforcement/BarPlacement.h"

namespace quorvat {

// One candidate arrangement of bars on a face. Groups: 1 the corner pair (the perimeter bars for
// pattern 7), 2 one middle bar, 3 a middle pair. Pattern 0 is the empty choice: nothing fits.
// Pattern 8 is a heavy face the six patterns cannot carry: the corner pair, `BarCount2` middle bars
// of group 2 beside it in the outer layer and `BarCount3` bars of group 3 in a second layer.
struct TBarChoice {
  std::uint8_t Pattern = 0;
  int DiameterIndex1 = 0;
  int BarCount1 = 0;
  int DiameterIndex2 = 0;
  int BarCount2 = 0;
  int DiameterIndex3 = 0;
  int BarCount3 = 0;
  int SideDiameterIndex = 0;
  int SideBarCount = 0;
  double ProvidedArea = 0.0;  // cm2
  double ClearSpacing = 0.0;  // cm
};

// Largest bar count a bar run can hold (a byte).
inline constexpr int MaxBarsInRun = 255;

// Column bars are cast upright: concrete falls between them from above, and they stand at least
// this far apart clear (cm), and at least a diameter (TCXDVN 356:2005, 8.3.1: 50 mm for bars
// placed upright when the concrete is cast). Beams keep their own spacings.
inline constexpr double UprightClearSpacing = 5.0;
// The centres of a column's outer bars stand this far inside its faces (cm) where its design gives
// no cover, as the drawings place them then; with a cover they stand at ColumnBarCentre
// (BarPlacement.h). A face's spacing is measured between bars standing so.
inline constexpr double ColumnBarInset = 5.0;
// The bars of a compressed member stand with their centres at most this far apart (cm) along a
// face across the plane of bending (and round a circular section), and along a face in that plane
// at most ColumnPitchInPlane; where they would stand farther apart there, construction bars of at
// least ConstructionBarDiameter (cm) bring them within ColumnPitchAcross (TCXDVN 356:2005, 8.6).
inline constexpr double ColumnPitchAcross = 40.0;
inline constexpr double ColumnPitchInPlane = 50.0;
inline constexpr double ConstructionBarDiameter = 1.2;
// Without a design cover the drawings' column sections place the outer bars' centres this far
// inside the outline (cm), nearer than the elevation: a pitch is kept as the sections show it, the
// wider of the two.
inline constexpr double SectionBarInset = 4.0;
// The length along a column face of `face` cm over which its bars' pitch is measured: between
// the bars' centres as the sections place them, at the column's design cover `cover` (cm) with
// the section's largest bar `largestDiameter`, or at SectionBarInset without a cover (0).
double ColumnPitchLine(double face, const BarCover& cover = 0.0, double largestDiameter = 0.0);

// The clear distance (cm) between `count` bars, the largest `largestDiameter` across, standing
// evenly across a face `width` wide with the outer bars' centres `edge` inside its sides.
double LayerClearSpacing(double width, double edge, int count, double largestDiameter);

// The clear spacing (cm) of `bars` bars (corners included) spread evenly along a column face of
// `face` cm, the largest of them `largestDiameter` cm thick; 0 for fewer than two bars. The bars
// stand where the drawings place them: at ColumnBarCentre of the column's design cover `cover`
// (cm, 0 for none) and the section's largest bar, the larger of `largestDiameter` and
// `sectionLargest` (a bar of another face).
double ColumnFaceClearSpacing(double face, int bars, double largestDiameter, const BarCover& cover = 0.0,
                              double sectionLargest = 0.0);

// The diameters (cm) of a column face's row of bars in their order along the face: corner bars
// of `corner` at its ends and `middles` bars of `middle` evenly between.
std::vector<double> ColumnFaceRow(double corner, double middle, int middles);

// The clear spacing (cm) of a column face's row of bars spread evenly along a face of `face` cm,
// `row` their diameters (cm) in their order along it, the corners first and last: the least
// clear distance between two neighbours, each gap measured from its own two bars (a middle bar
// smaller than the corners stands clearer of its neighbours). The bars stand as
// ColumnFaceClearSpacing places them, by the row's largest bar and `sectionLargest`; 0 for
// fewer than two bars.
double ColumnRowClearSpacing(double face, const std::vector<double>& row, const BarCover& cover = 0.0,
                             double sectionLargest = 0.0);

// The row of a column face's choice (patterns 1 to 4, or ManyBarsPattern with its middle bars in
// the one row) in its order along the face: the corner pair at the ends, a middle bar in the
// middle, a middle pair each a third or a quarter in, many middle bars evenly between. Empty for
// another pattern.
std::vector<double> ColumnFaceRowOf(const TBarChoice& choice);

// The pattern of a heavy beam face (see TBarChoice).
inline constexpr std::uint8_t ManyBarsPattern = 8;

// The diameter indexes of a choice's bars in its first and its second layer (a beam face's rows;
// a column face has its first alone).
std::array<std::vector<int>, 2> LayersOf(const TBarChoice& c);

// The row of a beam's side bars, in the runs of its bottom thirds (after the pattern's own runs)
// and in its marks: rows 1 to 4 are the layers of the two faces.
inline constexpr std::uint8_t SideBarLayer = 5;

// Each selection takes the length unit of `height` and `width` (codes of core/LengthUnitFactor.h:
// the model's unit), a diameter-index range of core's bar table and a required area in cm2.

// Six patterns with corner bars from indexes m..M; the first by provided area that passes the
// spacing tests and provides at most 1.2 times the area (the corner pair alone has no bound).
TBarChoice SelectBeamBars(int lengthUnit, int m, int M, double height, double width, double requiredArea);
// The same for a face of a rectangular column, whose bound is 2.0 times the area, its bars in one
// row (patterns 1 to 4) standing at the upright spacing as the drawings place them (at the
// column's design cover `cover`, cm, as ColumnFaceClearSpacing): where the smaller bars would
// stand closer, fewer larger ones are chosen, or nothing.
TBarChoice SelectRectangularColumnBars(int lengthUnit, int m, int M, double height, double width,
                                       double requiredArea, const BarCover& cover = 0.0);
// The six patterns with the corner diameter fixed at index c, the other bars from max(c-2, m) to c;
// a section at least 70 cm high also gets two 10 mm side bars in the choice. `fits`, when given,
// is a further test every candidate must pass (the clear spacing of the bars as they stand).
// With `manyBars`, when none of the six serves, pattern 8: as many middle bars and second-layer
// bars as the area needs, the least provided area that passes the tests (fewest bars among equal
// areas).
TBarChoice SelectBeamBarsWithCorner(int lengthUnit, int m, int c, double height, double width,
                                    double requiredArea, const std::function<bool(const TBarChoice&)>& fits = {},
                                    bool manyBars = false);
// Bars round the perimeter of a circular section (width 0, height the diameter) or of a
// rectangle: the smallest diameter of first..last whose count gives the area within 1.2 times and
// whose bars stand at the upright spacing on the line of their centres (ColumnBarCentre of the
// column's design cover `cover`, cm, inside), at least as many as keep their centres within
// ColumnPitchAcross along that line (the first diameter so counted is taken whatever the bound,
// as six bars are).
TBarChoice SelectColumnBars(int lengthUnit, int first, int last, double height, double width, double requiredArea,
                            const BarCover& cover = 0.0);

// Writes a choice into third t (1..3) of span s as its bar runs over that third; the empty choice
// writes nothing. The required area and the runs beyond the new count are left alone.
void LayThirdBars(const TBarChoice& choice, int t, int s, TSpanThird& third);

}  // namespace quorvat
