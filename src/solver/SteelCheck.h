// The check of steel members after the Vietnamese steel codes (TCVN 5575-91, TCVN 338-2005):
// slenderness limits, the stability factors of compressed members (centrally, and with bending in
// and out of the plane of the moment), and the section data the stresses need. Pure functions of
// numbers; MemberDesign applies them to the members.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/Bien.h"

namespace quorvat::solver {

// The steel codes the check follows. Both TCVN codes give the same formulas for everything this
// check uses (the stability factors phi, phi_e and c, the shape factor eta, the slenderness limits,
// the shear strength by default 0.58 f); the strengths are the definition's.
enum class SteelRules { Tcvn5575_91, Tcvn338_2005 };

// The rules of `steelCode` (1 TCVN 5575-91, 4 TCVN 338-2005; 0, a model without a steel code line,
// as 1); nothing for the AISC codes (2, 3), which the solver does not check, and any other value.
std::optional<SteelRules> SteelRulesOfCode(int steelCode);
// The name of a steel code as the design menu shows it ("AISC - ASD").
std::string SteelCodeName(int steelCode);

// Limiting slenderness of a member by its definition and role:
// - a column (COT): the main-column limit 120 in compression, 400 in tension (static load);
// - a truss member (DAN): its LDG= limits (tension, then compression), the column's where a value
//   is 0; in compression never above the limit of compressed truss members, 150, whatever LDG=
//   says (the definition's own value is kept in `declaredCompression` when it was lowered);
// - a beam (DAM): the main-column limit in compression, only where its compression is more than
//   `BeamCompressionShare` of its capacity phi A f gamma (a floor beam with a trace of axial force
//   is no compressed member); no limit in tension.
// No compressed member is allowed above 220.
// A truss member's tension limit is capped likewise at the static one, 400.
struct SlendernessLimits {
  double compression = 0.0;  // 0: no limit
  double tension = 0.0;
  double declaredCompression = 0.0;  // the definition's compression limit, when it was capped
  double declaredTension = 0.0;      // and its tension limit
  bool compressionAboveShareOnly = false;  // the beam rule above
};
inline constexpr double BeamCompressionShare = 0.05;
SlendernessLimits SteelSlendernessLimits(const TTKeThep& definition, SteelRules rules);

// The stability factor phi of a centrally compressed member from its reduced slenderness
// lambda_bar = lambda sqrt(f/E) and f/E:
//   lambda_bar <= 2.5: 1 - (0.073 - 5.53 f/E) lambda_bar^1.5,
//   up to 4.5: 1.47 - 13 f/E - (0.371 - 27.3 f/E) lambda_bar + (0.0275 - 5.53 f/E) lambda_bar^2,
//   above: 332 / (lambda_bar^2 (51 - lambda_bar)); within 0..1.
double BucklingFactor(double reducedSlenderness, double strengthOverModulus);

// The stability factor phi_e of a member compressed with bending in the plane of the moment, from
// the code's table by the reduced slenderness (0.5 to 14) and the reduced relative eccentricity
// m_e (0.1 to 20), read linearly between its rows and columns; below the first row or column the
// first is taken (phi_e falls with both, so that is the safe side); beyond lambda_bar 14 the last
// row scaled as phi falls. For m_e > 20 the member is checked for strength only (no value: nullopt).
std::optional<double> EccentricBucklingFactor(double reducedSlenderness, double reducedEccentricity);

// How a section's shape enters the check.
enum class SteelShape {
  Rectangle,  // solid rectangle
  Circle,     // solid circle or tube
  IShape,     // I of plates or rolled, channel (as an I of its flange and web areas)
  Box,
  Other,      // T, angles, pairs of rolled bars, general sections
};

// The shape factor eta of the code's table for bending about the strong axis (the plane of the
// web) or the weak axis, from the reduced slenderness, the relative eccentricity m and the ratio
// of a flange's area to the web's (Af/Aw about the strong axis; the webs' to the flanges' about
// the weak one, Aw/Af):
// - rectangle 1;
// - circle and tube: lambda_bar <= 5 and m <= 5: 1.35 - 0.05 m - 0.01 (5 - m) lambda_bar, else 1.1;
// - I and box about the strong axis (and a box about either): by Af/Aw 0.25, 0.5, 1 (linear
//   between, the end rows beyond), for lambda_bar <= 5 and m <= 5 (1.45 - 0.05 m) - 0.01 (5 - m)
//   lambda_bar, (1.75 - 0.1 m) - 0.02 (5 - m) lambda_bar, (1.9 - 0.1 m) - 0.02 (6 - m) lambda_bar;
//   m > 5: 1.2, 1.25, 1.4 - 0.02 lambda_bar; lambda_bar > 5: 1.2, 1.25, 1.3;
// - I about the weak axis: by Aw/Af 0.25, 0.5, 1: (0.75 + 0.05 m) + 0.01 (5 - m) lambda_bar,
//   (0.5 + 0.1 m) + 0.02 (5 - m) lambda_bar, (0.25 + 0.15 m) + 0.03 (5 - m) lambda_bar for
//   lambda_bar <= 5 and m <= 5, else 1; Aw/Af below 0.25 takes 1;
// - any other section the largest of the I's about the strong axis (Af/Aw = 1), the safe side.
// m below 0.1 is taken as 0.1.
double ShapeFactor(SteelShape shape, bool strongAxis, double areaRatio, double reducedSlenderness, double m);

// The factor c of the check out of the plane of the moment, N / (c phi_y A) <= gamma f, for the
// relative eccentricity m about the stronger axis: m <= 5: beta / (1 + alpha m), alpha = 0.7 up to
// m = 1 and 0.65 + 0.05 m above for open sections, 0.6 and 0.55 + 0.05 m for closed and solid ones;
// beta = 1 for closed and solid sections, and for open ones up to lambda_y = lambda_c = 3.14
// sqrt(E/f), sqrt(phi_c / phi_y) above (phi_c the phi of lambda_c); m >= 10: 1 / (1 + m phi_y /
// phi_b), phi_b the beam's lateral-torsional factor; between, the two mixed as c5 (2 - 0.2 m) +
// c10 (0.2 m - 1).
double OutOfPlaneFactor(double m, bool closed, double outOfPlaneSlenderness, double phiOutOfPlane,
                        double strengthOverModulus, double phiB = 1.0);

// The upper limit of c for an open section bent in the plane of its web (an I or a channel):
// c_max = 2 / (1 + delta + sqrt((1 - delta)^2 + 16 / mu (e / h)^2)), delta = 4 rho / mu,
// rho = (Ix + Iy) / (A h^2), mu = 8 + 0.156 It / (A h^2) lambda_y^2, with e = M / N the
// eccentricity, h the distance between the flanges' centres and lambda_y the slenderness out of
// the plane. `rho` and `torsion` = It / (A h^2) come from the section.
double OpenSectionMaxC(double rho, double torsion, double eccentricityOverHeight, double outOfPlaneSlenderness);

// How a beam is held for its lateral-torsional buckling: at both ends of the compressed flange's
// free length, at one end only (a cantilever), or not known (the smaller factor of the two).
enum class BeamSupport { BothEnds, Cantilever, NotKnown };

// The factor phi_b of a beam's lateral-torsional buckling, for an I (rolled or welded) or a
// channel bent in the plane of its web, over the compressed flange's free length l0, with psi of
// the code's annex (the load's place is not known: a load on the upper flange, the safe side):
// alpha (rolled: 1.54 It/Iy (l0/h)^2; welded: 8 (l0 t_f / (h_f b_f))^2 (1 + a t_w^3 / (b_f t_f^3)),
// a = h_f / 2);
// - held at both ends, a uniform load without restraints between the supports (the smallest psi
//   of that table): psi = 1.6 + 0.08 alpha up to alpha 40, 3.15 + 0.04 alpha - 2.7e-5 alpha^2
//   above (alpha within 0.1..400);
// - a cantilever, a load at its tip: psi = 1 + 0.16 alpha up to alpha 28, 4 + 0.05 alpha above
//   (alpha within 0.1..100; the table starts at 4, and below it the line goes on down, the safe side);
// - not known: the smaller psi of the two;
// phi_1 = psi Iy/Ix (h / l0)^2 E / f (half of it for a channel); phi_b = phi_1 up to 0.85, 0.68 +
// 0.21 phi_1 above, at most 1. `alphaPerLength2` and `phiPerLength2` are alpha / l0^2 and phi_1 /
// (psi (E/f)) times l0^2 (SteelSection); 1 for a section without the data.
double LateralTorsionalFactor(double alphaPerLength2, double phiPerLength2, double freeLength,
                              double strengthOverModulus, BeamSupport support = BeamSupport::BothEnds);

// What the check needs of a member's section, in the model's length unit. An I (and a channel) has
// its web along local axis 2: axis 3 is its strong axis.
struct SteelSection {
  SteelShape shape3 = SteelShape::Other;  // the shape for bending about axis 3 (M3) and axis 2
  SteelShape shape2 = SteelShape::Other;
  bool closed = false;       // rectangle, circle, tube, box (for the factor c)
  double c2 = 0.0, c3 = 0.0;  // centroid to the extreme fibres along local axes 2 and 3
  // Largest shear stress per unit shear: tau = |Q2| shear2, |Q3| shear3 (Q S / (I t) of the shape).
  double shear2 = 0.0, shear3 = 0.0;
  double ratio3 = 1.0;  // Af/Aw for bending about axis 3 (M3)
  double ratio2 = 1.0;  // the same for bending about axis 2 (Aw/Af for an I's weak axis)
  // An I or a channel bent in the plane of its web (about axis 3): the data of its lateral-torsional
  // buckling (LateralTorsionalFactor) and of c_max (OpenSectionMaxC); 0 for other sections.
  double torsionAlpha = 0.0;    // alpha / l0^2
  double torsionPhi = 0.0;      // phi_1 / (psi E/f) * l0^2
  double maxCRho = 0.0;         // (Ix + Iy) / (A h^2)
  double maxCTorsion = 0.0;     // It / (A h^2)
  double flangeDistance = 0.0;  // h, between the flanges' centres
  // The web-flange junction of an I or a channel, for the reduced stress there: its distance from
  // the centroid along axis 2 and the shear stress there per unit Q2 (Q S_f / (I t_w)); 0 for
  // other sections.
  std::array<double, 2> junction{};  // the upper and the lower junction
  std::array<double, 2> junctionShear2{};
};
// The section data of a model section for a member of area `area` (model units).
SteelSection SteelSectionOf(const TTDThanh& section, int lengthFactor, double area);

}  // namespace quorvat::solver
