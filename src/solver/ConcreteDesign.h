// Reinforced-concrete design of beams and columns of rectangular section after the Vietnamese
// concrete codes (TCVN 5574-91, TCVN 356-2005): required steel areas and stirrup spacing, in
// kilogram-force and centimetres as the codes' tables give the strengths.
#pragma once

namespace quorvat::solver {

struct ConcreteStrengths {
  double rb = 0.0;   // concrete compressive strength (Rn, Rb), kG/cm2
  double rbt = 0.0;  // concrete tensile strength (Rk, Rbt), kG/cm2
  double rs = 0.0;   // main bars, tension and compression (Ra = Ra'), kG/cm2
  double rsw = 0.0;  // stirrups (Rad, Rsw), kG/cm2
};

// Limit relative height of the compressed zone: xi_R = w / (1 + Rs/sigma (1 - w/1.1)), w = 0.85 -
// 0.008 Rb (Rb, Rs in MPa, sigma = 500 MPa), and alpha_R = xi_R (1 - xi_R / 2).
double LimitRelativeHeight(const ConcreteStrengths& s);

// Steel for a bending moment M (kG cm, >= 0) on a b x h section with the tension steel `a` and the
// compression steel `aPrime` from the faces: single reinforcement while alpha_m <= alpha_R, else
// double. Returns the tension area (cm2); `compression` gets the compression area.
double BendingSteel(double moment, double b, double h, double a, double aPrime, const ConcreteStrengths& s,
                    double& compression);

// Stirrup spacing (cm) for a shear force Q (kG) on a b x h0 section with `legs` stirrups of
// diameter `diameter` (mm): the smallest of the spacing the shear needs, the largest the code
// allows between stirrups, and the detailing limit of the section height; the detailing limit
// alone where the concrete carries the shear (Q <= 0.6 Rbt b h0).
double StirrupSpacing(double shear, double b, double h, double h0, int legs, int diameter, const ConcreteStrengths& s);

// Symmetric steel (each face, cm2) of a column section b x h (h along the bending) under an axial
// force N (kG, compression positive) and a moment M (kG cm): large and small eccentricity of the
// compressed zone, with the accidental eccentricity max(h/30, 1 cm); a tension force is taken by
// the steel alone. Zero when the concrete alone suffices.
double SymmetricColumnSteel(double axial, double moment, double b, double h, double a, const ConcreteStrengths& s);

}  // namespace quorvat::solver
