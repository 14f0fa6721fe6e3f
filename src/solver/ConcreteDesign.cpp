// Reinforced-concrete design of rectangular beams and columns.
#include "solver/ConcreteDesign.h"

#include <algorithm>
#include <cmath>

namespace quorvat::solver {
namespace {

constexpr double KgPerCm2PerMPa = 10.197;   // 1 MPa in kG/cm2
constexpr double UltimateSteelStress = 500;  // MPa, the limit strain stress of compressed steel
constexpr double ShearConcreteFactor = 0.6;  // Q carried by concrete alone: 0.6 Rbt b h0

}  // namespace

double LimitRelativeHeight(const ConcreteStrengths& s) {
  const double w = 0.85 - 0.008 * (s.rb / KgPerCm2PerMPa);
  const double rs = s.rs / KgPerCm2PerMPa;
  return w / (1.0 + rs / UltimateSteelStress * (1.0 - w / 1.1));
}

double BendingSteel(double moment, double b, double h, double a, double aPrime, const ConcreteStrengths& s,
                    double& compression) {
  compression = 0.0;
  const double h0 = h - a;
  if (moment <= 0.0 || h0 <= 0.0) return 0.0;
  const double xiR = LimitRelativeHeight(s);
  const double alphaR = xiR * (1.0 - 0.5 * xiR);
  const double alpha = moment / (s.rb * b * h0 * h0);
  if (alpha <= alphaR) {
    const double xi = 1.0 - std::sqrt(1.0 - 2.0 * alpha);
    return xi * s.rb * b * h0 / s.rs;
  }
  compression = (moment - alphaR * s.rb * b * h0 * h0) / (s.rs * (h0 - aPrime));
  return (xiR * s.rb * b * h0 + s.rs * compression) / s.rs;
}

double StirrupSpacing(double shear, double b, double h, double h0, int legs, int diameter, const ConcreteStrengths& s) {
  // Detailing limit: h/2 and 15 cm for sections up to 45 cm, else h/3 and 30 cm.
  const double detailing = h <= 45.0 ? std::min(h / 2.0, 15.0) : std::min(h / 3.0, 30.0);
  const double q = std::fabs(shear);
  if (q <= ShearConcreteFactor * s.rbt * b * h0 || legs <= 0 || diameter <= 0) return detailing;
  const double barArea = 3.14159265358979 * diameter * diameter / 400.0;  // mm diameter -> cm2
  const double demand = q * q / (8.0 * s.rbt * b * h0 * h0);                // kG/cm along the member
  const double needed = s.rsw * legs * barArea / demand;
  const double largest = 1.5 * s.rbt * b * h0 * h0 / q;
  return std::min({needed, largest, detailing});
}

double SymmetricColumnSteel(double axial, double moment, double b, double h, double a, const ConcreteStrengths& s) {
  const double h0 = h - a;
  const double arm = h0 - a;  // between the two faces' steel
  if (h0 <= 0.0 || arm <= 0.0) return 0.0;
  const double m = std::fabs(moment);
  if (axial <= 0.0) {
    // Tension: both faces share the force, the moment adds to one face.
    return -axial / (2.0 * s.rs) + m / (s.rs * arm);
  }
  const double e0 = m / axial + std::max(h / 30.0, 1.0);
  const double e = e0 + h / 2.0 - a;
  const double xiR = LimitRelativeHeight(s);
  double x = axial / (s.rb * b);
  double area = 0.0;
  if (x <= xiR * h0) {
    // Large eccentricity: the tension steel yields.
    if (x < 2.0 * a) x = 2.0 * a;
    area = axial * (e - h0 + x / 2.0) / (s.rs * arm);
  } else {
    // Small eccentricity: the compressed zone from the code's empirical rule.
    const double eps = e0 / h;
    x = (xiR + (1.0 - xiR) / (1.0 + 50.0 * eps * eps)) * h0;
    area = (axial * e - s.rb * b * x * (h0 - x / 2.0)) / (s.rs * arm);
  }
  return std::max(0.0, area);
}

}  // namespace quorvat::solver
