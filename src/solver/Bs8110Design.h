// Reinforced-concrete design of beams and rectangular columns after BS 8110-1:1997, in the units
// of the rest of the design: kilogram-force and centimetres, strengths in kG/cm2 counted as the
// material libraries count them (10 kG/cm2 per N/mm2).
#pragma once

#include "solver/ConcreteDesign.h"

namespace quorvat::solver {

// The concrete codes 2 ("TCVN 5574-91 + BS 8110") and 4 ("TCVN 356-2005 + BS 8110") design the
// members by BS 8110, with the loads combined as for every code.
bool DesignsByBs8110(int concreteCode);

struct Bs8110Strengths {
  double fcu = 0.0;  // characteristic cube strength of the concrete, kG/cm2
  double fy = 0.0;   // characteristic strength of the main bars, kG/cm2
  double fyv = 0.0;  // characteristic strength of the links, kG/cm2
};

// Bending steel of a b x h section, tension steel `a` and compression steel `aPrime` from the
// faces (d = h - a): K = M / (b d^2 fcu); up to K' = 0.156 the lever arm z = d (0.5 + sqrt(0.25 -
// K/0.9)), at most 0.95 d, and As = M / (0.95 fy z); above it compression steel As' = (K - K')
// fcu b d^2 / (fsc (d - d')), As = K' fcu b d^2 / (0.95 fy z) + As' fsc / (0.95 fy), with the
// compression steel's stress fsc from its strain at x = (d - z) / 0.45 (0.95 fy once it yields).
enum class Bs8110Bending {
  Designed,
  NoLeverArm,            // h - a - a' <= 0
  CompressionSteelLow,   // double reinforcement needed but a' at or below the neutral axis
};
Bs8110Bending Bs8110BendingSteel(double moment, double b, double h, double a, double aPrime, const Bs8110Strengths& s,
                                 double& tension, double& compression);

// The design concrete shear stress vc of the code's table (kG/cm2): 0.79 (100 As/(b d))^(1/3)
// (400/d)^(1/4) / 1.25 (fcu/25)^(1/3), 100 As/(b d) at most 3, 400/d (mm) at least 1, fcu at most
// 40 N/mm2 (below 25 the factor lowers vc, the safe side of the table).
double Bs8110ConcreteShearStress(double tensionSteel, double b, double d, const Bs8110Strengths& s);

// Links for a shear V (kG, either sign) on a b x h section of effective depth d with the tension
// steel `tensionSteel` (cm2) and `legs` links of `diameter` (mm): v = V / (b d); none needed up to
// 0.5 vc (the spacing 0.75 d); up to vc + 0.4 N/mm2 the minimum links Asv 0.95 fyv / (0.4 b);
// above it Asv 0.95 fyv / (b (v - vc)); never over 0.75 d. StrutCrushes above min(0.8 sqrt(fcu),
// 5 N/mm2). `concreteShear` is 0.5 vc b d and `strutShear` the limit, both in kG.
StirrupDesign Bs8110DesignLinks(double shear, double b, double d, double tensionSteel, int legs, int diameter,
                                const Bs8110Strengths& s);

// The design concrete shear stress of a section under an axial compression N (kG): v'c = vc +
// 0.6 N V h / (Ac M), Ac = b h, V h / M at most 1 (a moment of nought counts as 1). vc unchanged
// under tension or no axial force.
double Bs8110EnhancedShearStress(double vc, double shear, double axial, double moment, double b, double h);

// Links of a column face as Bs8110DesignLinks with the axial compression N (kG, compression
// positive) and the moment M (kG cm) of the same combination: vc enhanced to v'c
// (Bs8110EnhancedShearStress, h the section's depth along the shear); where N compresses and M/N
// is at most 0.6 h no links are asked for shear (ConcreteCarries at 0.75 d) unless v exceeds the
// strut's limit (StrutCrushes).
StirrupDesign Bs8110ColumnLinks(double shear, double axial, double moment, double b, double h, double d,
                                double tensionSteel, int legs, int diameter, const Bs8110Strengths& s);

// Links of a solid circle of `diameter` (cm) as Bs8110ColumnLinks, the shear carried by its
// inscribed square of `side` (b, with `d` its effective depth and `tensionSteel` the bars of a
// quarter of the circle), the axial compression taken on the circle's own area and its diameter
// the depth h of V h / M and of the waiver for small M/N.
StirrupDesign Bs8110CircularColumnLinks(double shear, double axial, double moment, double diameter, double side,
                                        double d, double tensionSteel, int legs, int linkDiameter,
                                        const Bs8110Strengths& s);

// The design moment of a column section about one axis (kG cm): the moment with the additional
// moment N au of a slender column (le/h above 10: au = (le/b')^2 / 2000 h, the factor K taken as 1,
// b' the smaller side `least`), and at least N emin, emin = 0.05 h and at most 2 cm.
double Bs8110ColumnMoment(double axial, double moment, const ColumnSection& c, double leastSide);

// BS 8110 biaxial bending of a symmetrically reinforced rectangle: the factor beta of the code's
// table by N / (b h fcu) (0.88 at 0, 0.77, 0.65, 0.53, 0.42, 0.30, 0.17 at 0.6 and above, linear
// between), by which the smaller relative moment raises the larger one: Mx' = Mx + beta h'/b' My.
double Bs8110BiaxialFactor(double axial, double b, double h, const Bs8110Strengths& s);

// Symmetric steel per face of a b x h rectangle for N (kG, compression positive) with the design
// moment M (kG cm, from Bs8110ColumnMoment): the rectangular stress block 0.45 fcu over 0.9 x, the
// bars at the stress of their strain (0.0035 at the compressed face, Es = 200 kN/mm2, within
// +-0.95 fy); a tension carried by the steel alone. An area above a quarter of the section (half of
// it in bars) when even that does not suffice.
double Bs8110ColumnSteel(double axial, double moment, double b, double h, double a, const Bs8110Strengths& s);

// All the steel of a circle of diameter d, spread evenly round it `a` from the face, for N (kG,
// compression positive) with the design moment M (kG cm, from Bs8110ColumnMoment): the stress
// block 0.45 fcu over the segment 0.9 x deep, each bar at the stress of its strain as for a
// rectangle. An area above half the circle when even that does not suffice.
double Bs8110CircularColumnSteel(double axial, double moment, double d, double a, const Bs8110Strengths& s);

}  // namespace quorvat::solver
