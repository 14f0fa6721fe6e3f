// The three truss templates: plane roof trusses in the XZ plane from x = 0 to x = L with the
// bottom chord at z = 0, replacing the whole model; every joint is free.
#pragma once

#include "core/Bien.h"
#include "core/Reporter.h"

namespace quorvat {

// Span L, number of panels n, height H (at mid-span for the triangular truss, at the ends for the
// trapezoid ones) and H1 (at mid-span, trapezoid trusses only).
struct TrussDimensions {
  double L = 0.0;
  int Panels = 0;
  double H = 0.0;
  double H1 = 0.0;
};

// 3n joints and 6n − 3 members; 3n + 3 and 6n + 3; plain web 3n + 4 and 6n + 5, sub-divided web
// 7n + 2 and 14n + 1.
long long TriangularTrussJointCount(int panels);
long long TriangularTrussMemberCount(int panels);
long long TrapezoidTruss1JointCount(int panels);
long long TrapezoidTruss1MemberCount(int panels);
long long TrapezoidTrussJointCount(int panels, bool subdivided);
long long TrapezoidTrussMemberCount(int panels, bool subdivided);

// Empty the model and build the truss. The dialog has checked the dimensions (the triangular
// truss at least 2 panels, the trapezoid ones at least 1); a truss whose numbers would pass 65535
// is refused with a message before anything changes.
bool GenerateTriangularTruss(Model& model, const TrussDimensions& truss, Reporter& reporter);
bool GenerateTrapezoidTruss1(Model& model, const TrussDimensions& truss, Reporter& reporter);
bool GenerateTrapezoidTruss(Model& model, const TrussDimensions& truss, bool subdivided, Reporter& reporter);

}  // namespace quorvat
