// Reinforced-concrete design of beams and columns after the Vietnamese concrete codes (TCVN
// 5574-91, TCVN 356-2005): required steel areas and stirrup spacing, in kilogram-force and
// centimetres as the material libraries give the strengths (their tables hold 10 kG/cm2 per MPa:
// B20 is 115 kG/cm2, Rb = 11.5 MPa).
#pragma once

namespace quorvat::solver {

enum class ConcreteRules { Tcvn5574_91, Tcvn356_2005 };

// Concrete codes 1 and 2 take the rules of TCVN 5574-91, codes 3 and 4 (and any other value, whose
// grades come from the class library) those of TCVN 356-2005; the members of codes 2 and 4 are
// designed by BS 8110 instead (DesignsByBs8110).
ConcreteRules ConcreteRulesOfCode(int concreteCode);

struct ConcreteStrengths {
  double rb = 0.0;   // concrete compressive strength (Rn, Rb), kG/cm2
  double rbt = 0.0;  // concrete tensile strength (Rk, Rbt), kG/cm2
  double rs = 0.0;   // main bars, tension and compression (Ra = Ra'), kG/cm2
  double rsw = 0.0;  // stirrups (Rad, Rsw), kG/cm2
  double eb = 0.0;   // modulus of the concrete, kG/cm2
  double es = 0.0;   // modulus of the bars, kG/cm2
  ConcreteRules rules = ConcreteRules::Tcvn356_2005;
};

// Limit relative height of the compressed zone, for a working-condition factor of 1:
// - TCVN 5574-91: alpha_0 of the code's table, 0.62 up to grade 300 (Rn <= 130 kG/cm2), 0.58 up
//   to grade 400 (Rn <= 170), 0.55 above; the table is for bars up to Ra = 3000 kG/cm2, stronger
//   bars take the smaller of it and xi_0 / (1 + Ra/4000 (1 - xi_0/1.1)), xi_0 = 0.85 - 0.0008 Rn;
// - TCVN 356-2005: xi_R = w / (1 + Rs/400 (1 - w/1.1)), w = 0.85 - 0.008 Rb (Rb, Rs in MPa).
double LimitRelativeHeight(const ConcreteStrengths& s);

// Steel for a bending moment M (kG cm, >= 0) on a b x h section with the tension steel `a` and the
// compression steel `aPrime` from the faces: single reinforcement while alpha_m <= alpha_R, else
// double. `tension` and `compression` get the two areas (cm2). False (both 0) when the covers
// leave no lever arm, h - a - a' <= 0: the section cannot be designed.
bool BendingSteel(double moment, double b, double h, double a, double aPrime, const ConcreteStrengths& s,
                  double& tension, double& compression);

// Stirrups for a shear force Q (kG, either sign) on a b x h section of effective depth h0 with
// `legs` stirrups of diameter `diameter` (mm).
struct StirrupDesign {
  enum class Outcome {
    ConcreteCarries,  // Q <= 0.6 Rbt b h0: the detailing spacing (LargestStirrupSpacing, support zone)
    Stirrups,         // the smallest of the spacing the shear needs, the largest the code allows
                      // between stirrups, the detailing spacing and (TCVN 356-2005) the spacing
                      // that still gives the least shear flow 0.25 Rbt b
    NoStirrups,       // stirrups are needed but the definition gives no legs or no diameter
    StrutCrushes,     // Q above the limit of the concrete strut: the section is too small
  };
  Outcome outcome = Outcome::ConcreteCarries;
  double spacing = 0.0;         // cm (the detailing spacing unless Outcome::Stirrups)
  double concreteShear = 0.0;   // kG: 0.6 Rbt b h0
  double strutShear = 0.0;      // kG: k0 Rn b h0 (5574-91), 0.3 phi_w1 phi_b1 Rb b h0 (356-2005)
};
// Whether a shear |Q| needs stirrups beyond what the concrete carries (`concreteShear`) and the
// definition gives them: ConcreteCarries, NoStirrups or Stirrups.
StirrupDesign::Outcome StirrupsNeeded(double shear, double concreteShear, int legs, int diameter);
// The area (cm2) of `legs` stirrup legs of `diameter` mm.
double StirrupArea(int legs, int diameter);
StirrupDesign DesignStirrups(double shear, double b, double h, double h0, int legs, int diameter,
                             const ConcreteStrengths& s);

// One set of column forces about one axis (or, for a circle, the resultant).
struct ColumnLoad {
  double axial = 0.0;           // kG, compression positive
  double moment = 0.0;          // kG cm
  double longTermAxial = 0.0;   // the long-term part of them (the same signs)
  double longTermMoment = 0.0;
  // cm added to the amplified eccentricity: the share of the moment about the other axis in
  // biaxial bending (RequiredBiaxialColumnSteel)
  double addedEccentricity = 0.0;
};

struct ColumnSection {
  bool circular = false;
  double b = 0.0;                // cm: width across the bending (ignored for a circle)
  double h = 0.0;                // cm: depth along the bending; a circle's diameter
  double a = 0.0;                // cm: from the face to the centre of the bars
  double length = 0.0;           // cm: the member (accidental eccentricity at least length / 600)
  double effectiveLength = 0.0;  // cm: l0; 0 designs a short column
  bool indeterminate = false;    // a member of a statically indeterminate structure
};

// The accidental eccentricity (cm) of each code: TCVN 356-2005 max(l/600, h/30, 1 cm); TCVN
// 5574-91 at least h/25, and 2 cm for a section 25 cm deep or more along the bending, 1 cm below.
double AccidentalEccentricity(const ColumnSection& c, const ConcreteStrengths& s);
// The first-order eccentricity e0 (cm) from the analysis's M/N: TCVN 356-2005 adds the accidental
// one in a statically determinate structure and takes the larger of the two in an indeterminate
// one; TCVN 5574-91 always adds it.
double FirstOrderEccentricity(double momentOverAxial, const ColumnSection& c, const ConcreteStrengths& s);

struct ColumnSteel {
  double area = 0.0;          // cm2: each of the two faces of a rectangle, all the bars of a circle
  double eta = 1.0;           // the amplification 1 / (1 - N / Ncr) of the eccentricity
  double eccentricity = 0.0;  // cm: eta e0
  bool tooSmall = false;      // the section would need bars of more than half its concrete area
                              // (or buckles with any amount): it is too small
};

// Steel of a column section for one set of forces: symmetric steel on the two faces of a
// rectangle (large eccentricity in closed form, small eccentricity by the equilibrium of the
// section with the far bars at the stress the depth of the compressed zone gives them), steel
// spread evenly round a circle (the general case of the code: the concrete block at Rb and each
// bar at the stress its depth gives it). The eccentricity is FirstOrderEccentricity, amplified for a
// slender column (l0/i > 14) by eta = 1/(1 - N/Ncr) with Ncr = 6.4 Eb/l0^2 (S I/phi_l + Es/Eb Is),
// S = 0.11/(0.1 + delta_e) + 0.1, delta_e = max(e0/h, 0.5 - 0.01 l0/h - 0.01 Rb[MPa]) and phi_l =
// 1 + M1l/M1 (1..2) from the long-term part, the moments M1 taken about the tension steel
// (356-2005) or the far face (5574-91); Is depends on the steel, so the area is the smallest that
// suffices with its own Is. A tension force is carried by the steel alone. Never less than
// `leastArea`.
ColumnSteel RequiredColumnSteel(const ColumnLoad& load, const ColumnSection& section, double leastArea,
                                const ConcreteStrengths& s);
// Whether `area` suffices for the forces (the test behind RequiredColumnSteel, much cheaper).
bool ColumnSteelSuffices(double area, const ColumnLoad& load, const ColumnSection& section,
                         const ConcreteStrengths& s);

// Biaxial bending of a rectangle with the bars laid round its perimeter, by the conversion to an
// equivalent uniaxial case: each moment amplified by its own axis's eta (from the uniaxial design
// about that axis), the axis with the larger moment per depth M/h governs, and the other moment
// raises it: M = M1 + m0 M2 h/b, m0 = 1 - 0.6 x1/h0 for x1 = N/(Rb b) up to h0, 0.4 beyond; for
// sides in a ratio beyond 2, where the conversion was not calibrated, m0 = 1 (the eccentricities
// added, the safe side). The result is the steel of each face parallel to b, for the governing
// axis (`aboutFirst` when that is the first load's). Compression only; the least steel per face.
struct BiaxialColumnSteel {
  ColumnSteel steel;
  bool aboutFirst = true;
  double otherEta = 1.0;  // the eta that amplified the other axis's moment
};
BiaxialColumnSteel RequiredBiaxialColumnSteel(const ColumnLoad& first, const ColumnSection& aboutFirst, double leastFirst,
                                              const ColumnLoad& second, const ColumnSection& aboutSecond,
                                              double leastSecond, const ConcreteStrengths& s);

// Short columns (no slenderness, no long-term part): the steel of each face of a b x h rectangle,
// and the whole steel of a circle of diameter d.
double SymmetricColumnSteel(double axial, double moment, double b, double h, double a, const ConcreteStrengths& s);
double CircularColumnSteel(double axial, double moment, double d, double a, const ConcreteStrengths& s);

}  // namespace quorvat::solver
