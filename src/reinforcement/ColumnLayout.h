// The bars of a column line, segment by segment.
#pragma once

#include <optional>

#include "reinforcement/ArrangementWork.h"

namespace quorvat {

// Prepares every segment, chooses each third's bars (perimeter bars for a circular section, both
// faces symmetric for a "DX" setting, each face on its own otherwise) and gives every segment the
// bars of its most demanding third over its whole height. Leaves `Arranged` 0 when the member has
// no usable design results.
void ArrangeColumnBars(TDetailingMember& member, ArrangementWork& work);

// The passes after the preparation: each third's bars with the range and layout text the last
// segment's preparation left, then every segment's most demanding third over its whole height.
void LayColumnBars(TDetailingMember& member, ArrangementWork& work);

// The bar marks of a column's faces about its second axis (faces 3 and 4, the faces across the
// section's width): the corner bars of faces 1 and 2 stand on them too, one of each pair on
// either face, and count there. Where a segment's design asks more of face 3 or 4 than those
// corners give, or where the corners stand farther apart than the bars of a compressed member
// may (ColumnFaceRule), both faces get the same middle bars, spread along the depth between the
// corners (MiddleBarsOf). One mark per segment, `Layer` ColumnSecondAxisLayer, `Placement`
// ColumnSecondAxisPlacement, the bars of both faces counted. A segment for which no diameter fits
// is noted among `emptySegments`. False when the member's marks are full.
bool AddSecondAxisBars(TDetailingMember& member, ArrangementWork& work);

// One face of a rectangular column as its middle bars are chosen: its length along which the
// bars stand (cm), the larger of its corner bars (cm) and the area they give it (cm2), what the
// design asks of it (cm2), whether it lies across a plane of bending (faces 1 and 2 always;
// faces 3 and 4 when the design asks steel of them), and the most middle bars it may take. Its
// bars stand where the drawings place them (ColumnFaceClearSpacing): at the column's design cover
// (cm, 0 for none) and the section's largest bar, at least `sectionLargest` (cm, the other faces').
struct ColumnFace {
  double length = 0.0;
  double cornerDiameter = 0.0;
  double cornerArea = 0.0;
  double required = 0.0;
  bool acrossBending = true;
  int mostMiddles = 127;
  BarCover cover;
  double sectionLargest = 0.0;
};

// The widest pitch of a face's bars (cm) by that rule; 0 for none.
double WidestColumnPitch(const ColumnFace& face);

// Middle bars of one diameter index between a face's corners: count 0 when the corners serve.
struct FaceMiddleBars {
  int index = 0;
  int count = 0;
};

// The middle bars of least area (then the fewest, then the smallest) of the range first..last
// that make up what the corners leave of the face's area, as many as the widest pitch asks (those
// added for the pitch alone at least ConstructionBarDiameter), every bar at least its diameter
// and the upright spacing clear of the next. None when nothing in the range fits.
std::optional<FaceMiddleBars> MiddleBarsOf(const ColumnFace& face, int first, int last);

// The bars of a rectangular segment chosen for its four faces together: one corner diameter
// (the corners serve two faces each), the middle bars of faces 1 and 2 (as many as stand at the
// upright spacing, each face its own) and those of faces 3 and 4 (the same on both), of least area
// over the range first..last. `face1`, `face2` and `across` are what the design asks of face 1,
// face 2 and the larger of faces 3 and 4 (cm2), b and h the section in cm, `cover` the column's
// design cover (cm, 0 for none): every face keeps its spacing with the bars where the drawings
// place them, the inset of the section's largest bar.
struct RectangleBars {
  int corner = 0;
  FaceMiddleBars face1, face2, across;
};
std::optional<RectangleBars> ChooseRectangleBars(double b, double h, double face1, double face2, double across,
                                                 int first, int last, const BarCover& cover = 0.0);

// The most a face of `length` cm can hold in one row of at most `mostBars` bars at the upright
// spacing, at the column's design cover `cover` (cm, 0 for none) (cm2): corners of any index
// first..last with middle bars of any one index of it, each gap clear by its own two bars; what a
// refusal names.
double MostAreaOfColumnFace(double length, int first, int last, int mostBars, const BarCover& cover = 0.0);

// The most middle bars a column face is tried with between its corners (a run's count is a byte).
inline constexpr int MostColumnFaceMiddles = MaxBarsInRun / 2;

inline constexpr int ColumnSecondAxisLayer = 5;
inline constexpr int ColumnSecondAxisPlacement = 4;

// Whether a shortfall the check finds is a segment's whose faces a note already names as more
// than any bars of the range can serve (ColumnFaceTooSmall): the message says it once.
bool ShortfallExplained(const std::vector<ArrangementNote>& notes, const ArrangementNote& shortfall);

// Copies the bars of the third with the largest required area (the first of equal ones) over the
// face's three thirds, each keeping its own required area.
void CopyMostDemandingThird(std::array<TSpanThird, 3>& face);

}  // namespace quorvat
