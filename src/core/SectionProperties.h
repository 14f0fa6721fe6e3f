// The six properties of a member section that the structural model uses (area, shear areas,
// torsion constant, moments of inertia), from the shape and its dimensions or from the rolled
// steel tables. The section property calculator shows them; the solver analyses with them.
#pragma once

#include <array>

#include "core/Bien.h"

namespace quorvat {

struct SectionProperties {
  double AX = 0.0;   // area
  double AY = 0.0;   // shear area along local axis 2
  double AZ = 0.0;   // shear area along local axis 3
  double AAX = 0.0;  // torsion constant
  double AAY = 0.0;  // moment of inertia about local axis 2
  double AAZ = 0.0;  // moment of inertia about local axis 3
};

// Torsion coefficient beta of a rectangle from the ratio of its longer to its shorter side
// (1 or more): piecewise linear, 1/3 from 10 on.
double TorsionCoefficient(double ratio);

// A parametric shape (codes 0 rectangle, 1 circle, 2 T, 3 I, 4 box) or the general shape (5, the
// six properties as entered), in the units of its dimensions. False for any other shape code.
bool ParametricSectionProperties(int shape, const std::array<double, 8>& values, SectionProperties& out);

// A rolled steel section (codes 6 I-beam, 7 channel, 8 equal angle, 9 unequal angle; value 1 the
// row, value 2 one or two bars, value 3 the gap in mm, value 4 the arrangement or the legs set
// against the gap) in cm2 and cm4 as the tables hold them. AY, AZ and AAX are 0: the tables give
// none. False for another code, a row outside the table or a bar count other than 1 or 2.
bool RolledSectionProperties(int shape, const std::array<double, 8>& values, SectionProperties& out);

// The torsion constant of a rolled section (cm4) from its plates as thin rectangles
// (sum of b t^3 / 3), for the analysis; 0 for anything but a rolled section in its table.
double RolledTorsionConstant(int shape, const std::array<double, 8>& values);

// The properties as the calculator shows them, in centimetre units whatever the model's length
// unit (`lengthFactor`: length units per metre). False as the two routines above.
bool SectionPropertiesInCentimetres(const TTDThanh& section, int lengthFactor, SectionProperties& out);

// The properties in the model's length unit, for the analysis: parametric and general shapes as
// they are, rolled sections converted from the tables' centimetres, with the torsion constant
// of RolledTorsionConstant.
bool SectionPropertiesInModelUnits(const TTDThanh& section, int lengthFactor, SectionProperties& out);

// Whether the analysis can take a member of the section: its properties are known
// (SectionPropertiesInModelUnits), its area is positive and no moment of inertia or torsion
// constant is negative.
bool SectionUsableForAnalysis(const TTDThanh& section, int lengthFactor);

// The least moment of inertia of a single rolled angle, about its principal minor axis (the
// tables' Iy0 of an equal angle, Iu of an unequal one), in the model's length unit: a single angle
// buckles about that axis, not about a leg. 0 for any other section; a pair of angles buckles about
// the axes of the pair. The analysis keeps the inertias about the legs.
double SingleAngleLeastInertia(const TTDThanh& section, int lengthFactor);

}  // namespace quorvat
