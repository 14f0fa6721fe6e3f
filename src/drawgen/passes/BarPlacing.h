// Where the drawings place a member's bars: by the covers a newer job gives (the rule by which
// Arrange laid and checked them, core/BarRows.h), else by the fixed covers.
#pragma once

#include <string>
#include <vector>

#include "core/BeamBarEnd.h"
#include "drawgen/CutRecords.h"
#include "drawgen/DrawingData.h"
#include "drawgen/MemberRecords.h"

namespace quorvat::drawgen {

// The rows of the top (or bottom) face of a beam (or a column's bar line) placed by `placement`,
// metres from the face: the outer row's centres and the second row's, from the largest bars of the
// two rows (mm, 0 for a row without bars).
double OuterRowDepth(const BarPlacementLine& placement, bool top, double firstDiameter);
double SecondRowDepth(const BarPlacementLine& placement, bool top, double firstDiameter, double secondDiameter);

// The depths below span j's top edge (metres) of the lines of beam bar line `bar` (kinds as
// BarLevels), as the arrangement measured them (BarRowDepths, core/BeamBarMeasure.h): with the
// job's placement each row where Arrange laid it, from the largest bars of the face's two rows
// that run beside `bar` in span j; without it BarLevels' fixed levels.
std::vector<double> BeamBarLevels(const dam_l_t& b, const BarLine& bar, int j);

// Where the bars of side bar line `bar` stand in a span `depth` deep (metres). A lapped side bar
// is a chain of lines, each piece overlapping the one before it in the job (a mark of two side
// bars lapped as lines of one, a mark of four as lines of two). The side bars of the chains that
// run beside one another stand a pair a level, in job order, each pair's first bar at the left
// face and its second at the right, the levels spread evenly over the depth (a line of two alone
// at mid-depth, of four at the thirds): `places` gives each bar of the line its level, counted
// from the top (1, 2, ...), positive at the left face and negative at the right, `pitch` the
// distance between levels below the top edge. Both pieces of a chain where they overlap (its lap)
// stand at its places.
struct SideBarPlaces {
  double pitch = 0;
  std::vector<int> places;
  std::vector<double> Levels() const;  // the depths below the top of the line's levels, from the top
};
SideBarPlaces SideBarsOf(const dam_l_t& b, const BarLine& bar, double depth);

// How far inside a support's far face a beam bar ends, and the leg of a top bar bent down there
// (metres, `bar` at support `support` of span j), as the arrangement measured it (BarEndInsetAt and
// LegLevels, core/BeamBarMeasure.h, of the beam read into the one bar record): with the placement
// its row's rule (inside the column's bars where the job gives the supports' cages, else the face's
// cover) and a leg from the bar's row down to the bottom outer row (its bars in span j where it
// passes them), stopped on a bar that runs on through the support where it comes down; without it
// the fixed cover and a leg twice it short of the depth.
double BarEndCover(const dam_l_t& b, const BarLine& bar, int support);
double BentLeg(const dam_l_t& b, const BarLine& bar, int j, int support);

// Whether a job's placement stands every row's corner bars of a beam span at one side inset, the
// stirrup's legs against them all: a newer job's, which gives the least concrete. A placement
// without it (a job written before) keeps each row's outer bars as far in from the sides as the
// face's outer row from its face, the stirrup's sides as far in as the nearer face's.
bool CornersAtSideInset(const BarPlacementLine& placement);

// How far in from span j's sides (metres) the outer faces of every row's corner bars stand, with
// the job's placement (CornersAtSideInset): the side inset (SideInset, core/BarRows.h) of the bar lines
// that stand at a corner of the top or bottom outer row anywhere in the span at its own level
// (a line without places at any), each by its face's cover; 0 without such a placement.
double BeamSideInset(const dam_l_t& b, int j);

// Where the rows of a beam section stand, mm from its faces: the top and bottom outer rows' and
// second rows' centres; the side inset of the corner bars' outer faces (the stirrup's inside,
// StirrupPlacement::Corners); and the centres of each row's outer bars that way in from the sides
// by the row's largest bar (where a row's lines give no places).
struct SectionRows {
  double top = 0, secondTop = 0, bottom = 0, secondBottom = 0;
  double side = 0;
  double topInset = 0, bottomInset = 0, secondTopInset = 0, secondBottomInset = 0;
};
SectionRows BeamSectionRows(const BeamCutSection& section);

// Where the places of row `kind` (1 to 4) of span j stand, set once along the span where the row
// holds a lap's pair in it (FixedRowPlaces, core/BarRows.h, of the lines of the row
// that stand at their own level in the span, in the job's order), mm from the section's left
// face; none for a row spread at each section, or with an older placement.
std::vector<std::pair<int32_t, double>> BeamRowFixedPlaces(const dam_l_t& b, int j, int kind);

// Whether every line of row `row` (a bar line kind, 1 to 4) of a section gives the places of its
// bars (a newer job's): the row then stands as Arrange laid it, else spread as older jobs drew it.
bool RowPlaced(const SectionBarLines& bars, int row);

// The centres of the bars of row `row` across a section `width` wide (mm), from its left face: one
// list per entry of `bars`, in the order of its places, empty for the entries of other rows. With
// `atSide` the outer faces of the row's corner bars stand `inset` in from its sides
// (RowCentresAtSide, core/BarRows.h), else the outer bars' centres (an older job's
// fixed places, RowCentres). Where `bars` sets the row's places once along its span
// (FixedPlaces) they stand there (RowCentresAtPlaces).
std::vector<std::vector<double>> PlacedRowCentres(const SectionBarLines& bars, int row, double width, double inset,
                                                  bool atSide);

// How far inside a column's faces the centres of its outer bars stand: in a section (mm) and in
// segment s of its elevation (metres). With the job's placement the column's cover, never less
// than one and a half of the section's largest outer bar; without it the fixed insets.
double ColumnSectionBarInset(const ColumnCutSection& section);
double ColumnElevationInset(const cot_l_t& column, int s);
// With the job's placement each outer bar of a section stands at its own inset, so that the tie
// touches every corner: a bar `diameter` mm across has its outer face where the largest bar's is,
// its centre this much (mm) nearer the face than ColumnSectionBarInset; 0 without the placement.
double ColumnSectionBarOutward(const ColumnCutSection& section, double diameter);

// Where a stirrup's line stands, in from the concrete's face (the unit of `barCentre`): round an
// outer row whose centres stand `barCentre` in, touching its largest bar, `barDiameter` across,
// the row's centre less half that bar and half the stirrup (`stirrupDiameter`, both in the unit of
// `barCentre` times `perBar`: mm to metres 1/1000).
double StirrupLine(double barCentre, double barDiameter, double stirrupDiameter, double perBar);

// The stirrup (`stirrupDiameter` mm) of span j of a beam, metres from the faces to its line: with
// the job's placement round the outer rows as laid in the span (its largest top and bottom bars
// at their rows' centres; its sides touching every row's corner bars at the span's side inset,
// BeamSideInset, which it gives as Corners); without it `fixed` on every face.
StirrupPlacement BeamStirrupPlace(const dam_l_t& b, int j, int stirrupDiameter, double fixed);

// How far inside a column's faces the line of its stirrup (`stirrupDiameter` mm) stands: in a
// section (mm) and in segment s of the column (metres): round the bars where ColumnSectionBarInset
// and ColumnElevationInset place them, touching the largest; without the job's placement `fixed`.
double ColumnSectionTieInset(const ColumnCutSection& section, double fixed);
double ColumnTieInset(const cot_l_t& column, int s, int stirrupDiameter, double fixed);

// The notes' lines on where the bars of the drawing's members stand (the drawing texts' coding):
// one for each placement the job gives and one that the stirrups stand round the bars, none for
// an older job.
std::vector<std::string> PlacementNotes(const DrawingData& data);

// Whether a member of the drawing has its stirrups at the fixed cover (an older job's), or the
// drawing holds no member: the notes then give that cover.
bool AnyFixedStirrups(const DrawingData& data);

}  // namespace quorvat::drawgen
