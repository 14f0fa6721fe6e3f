// Construction limits of the stirrups of concrete beams and columns, shared by the solver's stirrup
// design and the reinforcement arrangement so that both lay stirrups by the same rules. Lengths in
// centimetres, strengths in kG/cm2 (as the material libraries hold them), diameters in millimetres.
#pragma once

namespace quorvat {

// Where along a span a stirrup stands. The support zones are the end quarters of the span (the
// end thirds where a member is laid out by thirds) and any place where the shear needs stirrups;
// the middle zone is the rest.
enum class StirrupZone { Support, Middle };

// The largest stirrup spacing (cm) for a section `depth` (cm) deep along the shear:
// - support zone: h/2 and 15 cm up to h = 45 cm, h/3 and 30 cm above;
// - middle zone: 3h/4 and 50 cm (never closer than the support zone's limit).
// A depth that is not positive gives 0: no spacing is allowed.
double LargestStirrupSpacing(double depth, StirrupZone zone);

// The smallest stirrup diameter (mm) of a beam `depth` (cm) deep: 6 mm up to 80 cm, 8 mm above.
int SmallestStirrupDiameter(double depth);

// The least shear flow of stirrups counted for strength under TCVN 356-2005 (kG/cm along the member):
// q_sw = Rsw Asw / s >= 0.25 Rbt b.
double LeastStirrupShearFlow(double rbt, double width);

// The largest spacing (cm) at which stirrups of `area` (cm2, all legs) and strength `rsw` still give
// that least shear flow: Rsw Asw / (0.25 Rbt b). A non-positive area or strength gives 0 (no spacing
// gives the flow), a non-positive Rbt or width infinity (no least flow to give).
double LargestSpacingForLeastShearFlow(double rsw, double area, double rbt, double width);

// The largest tie spacing (cm) of a column that holds its compressed main bars against buckling,
// from the smallest main bar (mm) the column may be given: under TCVN 356-2005 and TCVN 5574-91 15 d
// and at most 50 cm (tied cages), under BS 8110 12 times the bar. A diameter that is not positive
// gives no limit (infinity).
double LargestColumnTieSpacing(int smallestMainBar, bool bs8110);

}  // namespace quorvat
