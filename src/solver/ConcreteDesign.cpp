// Reinforced-concrete design of rectangular and circular beams and columns.
#include "solver/ConcreteDesign.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace quorvat::solver {
namespace {

constexpr double KgPerCm2PerMPa = 10.0;      // as the material libraries count
constexpr double LimitSteelStress = 4000.0;  // kG/cm2: the limit stress of compressed bars (400 MPa)
constexpr double ShearConcreteFactor = 0.6;  // Q carried by concrete alone: 0.6 Rbt b h0
constexpr double ShortColumnSlenderness = 14.0;  // l0 / i up to which the eccentricity is not amplified
constexpr int CircleBarPoints = 24;          // bars of a circle, spread evenly
constexpr int SearchSteps = 60;              // bisection steps of the searches
constexpr double NegligibleMomentShare = 1e-9;  // of Rb b h0^2: no moment at all
// A column section whose bars would take more than this share of its concrete area cannot be
// built: the searches for its steel stop there and the section counts as too small.
constexpr double MostSteelShare = 0.5;

double InMPa(double kgPerCm2) { return kgPerCm2 / KgPerCm2PerMPa; }

double Omega(const ConcreteStrengths& s) { return 0.85 - 0.008 * InMPa(s.rb); }

double AccidentalEccentricity(double depth, double length) { return std::max({depth / 30.0, 1.0, length / 600.0}); }

// Per-face steel of a b x h rectangle for a compression N acting `e0` from the centroid.
double RectangularSteelAt(double axial, double e0, double b, double h, double a, const ConcreteStrengths& s) {
  const double h0 = h - a;
  const double arm = h0 - a;  // between the two faces' steel
  const double e = e0 + h / 2.0 - a;
  const double xiR = LimitRelativeHeight(s);
  double x = axial / (s.rb * b);
  double area = 0.0;
  if (x <= xiR * h0) {
    // Large eccentricity: the tension steel yields.
    if (x < 2.0 * a) x = 2.0 * a;
    area = axial * (e - h0 + x / 2.0) / (s.rs * arm);
  } else {
    // Small eccentricity: the compressed zone from the empirical rule (a little more steel than
    // the exact stress of the far bars gives).
    const double eps = e0 / h;
    x = (xiR + (1.0 - xiR) / (1.0 + 50.0 * eps * eps)) * h0;
    area = (axial * e - s.rb * b * x * (h0 - x / 2.0)) / (s.rs * arm);
  }
  return std::max(0.0, area);
}

// Tension: both faces share the force, the moment adds to one face.
double RectangularTensionSteel(double axial, double moment, double h, double a, const ConcreteStrengths& s) {
  return -axial / (2.0 * s.rs) + std::fabs(moment) / (s.rs * (h - 2.0 * a));
}

// The largest moment (kG cm) a circle with `steel` spread round it carries together with N
// (compression positive); negative when it cannot carry N at all.
double CircleMomentCapacity(double axial, double steel, double d, double a, const ConcreteStrengths& s) {
  const double r = d / 2.0, rs = r - a;
  const double area = std::numbers::pi * r * r;
  const double omega = Omega(s);
  const double k = LimitSteelStress / (1.0 - omega / 1.1);
  if (axial > s.rb * area + s.rs * steel || axial < -s.rs * steel) return -1.0;
  const double bar = steel / CircleBarPoints;
  std::array<double, CircleBarPoints> y{};  // towards the compressed face
  for (int j = 0; j < CircleBarPoints; ++j)
    y[static_cast<std::size_t>(j)] = rs * std::cos(2.0 * std::numbers::pi * (j + 0.5) / CircleBarPoints);
  // Stress of a bar (tension positive) from its depth below the compressed face.
  const auto stress = [&](double x, double yj) {
    return std::clamp(k * (omega * (r - yj) / x - 1.0), -s.rs, s.rs);
  };
  const auto halfAngle = [&](double x) { return std::acos(std::clamp((r - x) / r, -1.0, 1.0)); };
  const auto inner = [&](double x, bool moment) {
    const double alpha = halfAngle(x);
    double value = moment ? s.rb * 2.0 / 3.0 * r * r * r * std::pow(std::sin(alpha), 3)
                          : s.rb * r * r * (alpha - std::sin(alpha) * std::cos(alpha));
    for (double yj : y) value -= stress(x, yj) * bar * (moment ? yj : 1.0);
    return value;
  };
  // The axial force of the section grows with the height x of the compressed zone.
  double lo = 0.0, hi = std::max(d, omega * (r + rs) / std::max(1e-9, 1.0 - s.rs / k)) * 1.01;
  for (int i = 0; i < SearchSteps && hi - lo > 1e-10 * d; ++i) {
    const double mid = 0.5 * (lo + hi);
    (inner(mid, false) < axial ? lo : hi) = mid;
  }
  return std::max(0.0, inner(std::max(hi, 1e-9), true));
}

struct Eccentricity {
  double e0 = 0.0;   // first order, the accidental part included
  double eta = 1.0;  // infinite when N reaches Ncr
};

// e0 and its amplification for a compression N with `steel` in the section (each face of a
// rectangle, all of a circle).
Eccentricity Amplified(const ColumnLoad& load, const ColumnSection& c, double steel, const ConcreteStrengths& s) {
  Eccentricity out;
  const double n = load.axial;
  out.e0 = std::fabs(load.moment) / n + AccidentalEccentricity(c.h, c.length);
  const double l0 = c.effectiveLength;
  const double radius = c.circular ? c.h / 4.0 : c.h / std::sqrt(12.0);
  if (l0 <= 0.0 || l0 / radius <= ShortColumnSlenderness) return out;
  const double inertia = c.circular ? std::numbers::pi * std::pow(c.h, 4) / 64.0 : c.b * std::pow(c.h, 3) / 12.0;
  const double toSteel = c.h / 2.0 - c.a;
  const double steelInertia = c.circular ? steel * toSteel * toSteel / 2.0 : 2.0 * steel * toSteel * toSteel;
  // The long-term part creeps: phi_l from the moments about the tension steel (356-2005) or about
  // the far face (5574-91), both taken in the direction of the whole moment.
  const double y = s.rules == ConcreteRules::Tcvn5574_91 ? c.h / 2.0 : toSteel;
  const double m1 = std::fabs(load.moment) + n * y;
  const double longMoment = load.moment != 0.0 ? std::copysign(1.0, load.moment) * load.longTermMoment
                                               : std::fabs(load.longTermMoment);
  const double m1Long = longMoment + load.longTermAxial * y;
  const double phiL = std::clamp(1.0 + m1Long / m1, 1.0, 2.0);
  const double delta = std::max(out.e0 / c.h, 0.5 - 0.01 * l0 / c.h - 0.01 * InMPa(s.rb));
  const double shape = 0.11 / (0.1 + delta) + 0.1;
  const double critical = 6.4 * s.eb / (l0 * l0) * (shape * inertia / phiL + s.es / s.eb * steelInertia);
  out.eta = n < critical ? 1.0 / (1.0 - n / critical) : std::numeric_limits<double>::infinity();
  return out;
}

}  // namespace

ConcreteRules ConcreteRulesOfCode(int concreteCode) {
  return concreteCode == 1 || concreteCode == 2 ? ConcreteRules::Tcvn5574_91 : ConcreteRules::Tcvn356_2005;
}

double LimitRelativeHeight(const ConcreteStrengths& s) {
  if (s.rules == ConcreteRules::Tcvn5574_91) {
    constexpr double Tolerance = 1e-9;
    const double table = s.rb <= 130.0 + Tolerance ? 0.62 : s.rb <= 170.0 + Tolerance ? 0.58 : 0.55;
    if (s.rs <= 3000.0 + Tolerance) return table;
    const double xi0 = 0.85 - 0.0008 * s.rb;
    return std::min(table, xi0 / (1.0 + s.rs / LimitSteelStress * (1.0 - xi0 / 1.1)));
  }
  const double w = Omega(s);
  return w / (1.0 + s.rs / LimitSteelStress * (1.0 - w / 1.1));
}

bool BendingSteel(double moment, double b, double h, double a, double aPrime, const ConcreteStrengths& s,
                  double& tension, double& compression) {
  tension = compression = 0.0;
  const double h0 = h - a;
  if (h0 - aPrime <= 0.0) return false;
  // A moment this small against what the section carries is the rounding of an analysis that
  // found none (the free end of a cantilever): it needs no steel.
  if (moment <= NegligibleMomentShare * s.rb * b * h0 * h0) return true;
  const double xiR = LimitRelativeHeight(s);
  const double alphaR = xiR * (1.0 - 0.5 * xiR);
  const double alpha = moment / (s.rb * b * h0 * h0);
  if (alpha <= alphaR) {
    const double xi = 1.0 - std::sqrt(1.0 - 2.0 * alpha);
    tension = xi * s.rb * b * h0 / s.rs;
    return true;
  }
  compression = (moment - alphaR * s.rb * b * h0 * h0) / (s.rs * (h0 - aPrime));
  tension = (xiR * s.rb * b * h0 + s.rs * compression) / s.rs;
  return true;
}

StirrupDesign DesignStirrups(double shear, double b, double h, double h0, int legs, int diameter,
                             const ConcreteStrengths& s) {
  using Outcome = StirrupDesign::Outcome;
  StirrupDesign out;
  // Detailing limit: h/2 and 15 cm for sections up to 45 cm, else h/3 and 30 cm.
  out.spacing = h <= 45.0 ? std::min(h / 2.0, 15.0) : std::min(h / 3.0, 30.0);
  out.concreteShear = ShearConcreteFactor * s.rbt * b * h0;
  const double q = std::fabs(shear);
  const double barArea = std::numbers::pi * diameter * diameter / 400.0;  // mm diameter -> cm2
  if (q <= out.concreteShear) {
    out.outcome = Outcome::ConcreteCarries;
  } else if (legs <= 0 || diameter <= 0) {
    out.outcome = Outcome::NoStirrups;
  } else {
    out.outcome = Outcome::Stirrups;
    const double demand = q * q / (8.0 * s.rbt * b * h0 * h0);  // kG/cm along the member
    const double needed = s.rsw * legs * barArea / demand;
    const double largest = 1.5 * s.rbt * b * h0 * h0 / q;
    out.spacing = std::min({needed, largest, out.spacing});
  }
  // The concrete strut between inclined cracks.
  if (s.rules == ConcreteRules::Tcvn5574_91) {
    const double k0 = s.rb <= 170.0 ? 0.35 : s.rb <= 215.0 ? 0.30 : 0.25;  // up to grade 400, 500, above
    out.strutShear = k0 * s.rb * b * h0;
  } else {
    double phiW1 = 1.0;
    if (legs > 0 && diameter > 0 && s.eb > 0.0 && out.spacing > 0.0)
      phiW1 = std::min(1.3, 1.0 + 5.0 * (s.es / s.eb) * legs * barArea / (b * out.spacing));
    const double phiB1 = 1.0 - 0.01 * InMPa(s.rb);
    out.strutShear = 0.3 * phiW1 * phiB1 * s.rb * b * h0;
  }
  if (q > out.strutShear) out.outcome = Outcome::StrutCrushes;
  return out;
}

bool ColumnSteelSuffices(double area, const ColumnLoad& load, const ColumnSection& c, const ConcreteStrengths& s) {
  constexpr double Tolerance = 1e-9;
  if (load.axial <= 0.0) {
    if (c.circular) return CircleMomentCapacity(load.axial, area, c.h, c.a, s) >= std::fabs(load.moment) - Tolerance;
    return area >= RectangularTensionSteel(load.axial, load.moment, c.h, c.a, s) - Tolerance;
  }
  const Eccentricity e = Amplified(load, c, area, s);
  if (!std::isfinite(e.eta)) return false;
  if (c.circular)
    return CircleMomentCapacity(load.axial, area, c.h, c.a, s) >= load.axial * e.eta * e.e0 * (1.0 - Tolerance);
  return area >= RectangularSteelAt(load.axial, e.eta * e.e0, c.b, c.h, c.a, s) - Tolerance;
}

ColumnSteel RequiredColumnSteel(const ColumnLoad& load, const ColumnSection& c, double leastArea,
                                const ConcreteStrengths& s) {
  ColumnSteel out;
  const auto finish = [&](double area) {
    out.area = area;
    if (load.axial > 0.0) {
      const Eccentricity e = Amplified(load, c, area, s);
      out.eta = e.eta;
      out.eccentricity = e.eta * e.e0;
    } else {
      out.eccentricity = load.axial < 0.0 ? std::fabs(load.moment / load.axial) : 0.0;
    }
    return out;
  };
  const double least = std::max(0.0, leastArea);
  // The most steel: all of it round a circle, each of the two faces of a rectangle.
  const double most = c.circular ? MostSteelShare * std::numbers::pi * c.h * c.h / 4.0 : MostSteelShare * c.b * c.h / 2.0;
  // A short rectangle has its steel in closed form.
  if (!c.circular) {
    double area = -1.0;
    if (load.axial <= 0.0) {
      area = RectangularTensionSteel(load.axial, load.moment, c.h, c.a, s);
    } else {
      const Eccentricity e = Amplified(load, c, 0.0, s);
      if (e.eta == 1.0) area = RectangularSteelAt(load.axial, e.e0, c.b, c.h, c.a, s);
    }
    if (area >= 0.0) {
      out.tooSmall = area > most;
      return finish(std::max(least, area));
    }
  }
  // Otherwise the smallest area that suffices: sufficing only grows with the area.
  if (ColumnSteelSuffices(least, load, c, s)) return finish(least);
  const double concrete = c.circular ? std::numbers::pi * c.h * c.h / 4.0 : c.b * c.h;
  double lo = least, hi = std::max(least, 0.001 * concrete);
  while (!ColumnSteelSuffices(hi, load, c, s)) {
    if (hi >= most) {
      out.tooSmall = true;
      return finish(most);
    }
    lo = hi;
    hi = std::min(most, 2.0 * hi);
  }
  for (int i = 0; i < SearchSteps && hi - lo > 1e-6 * hi; ++i) {
    const double mid = 0.5 * (lo + hi);
    (ColumnSteelSuffices(mid, load, c, s) ? hi : lo) = mid;
  }
  return finish(hi);
}

double SymmetricColumnSteel(double axial, double moment, double b, double h, double a, const ConcreteStrengths& s) {
  return RequiredColumnSteel({axial, moment, 0.0, 0.0}, {.b = b, .h = h, .a = a}, 0.0, s).area;
}

double CircularColumnSteel(double axial, double moment, double d, double a, const ConcreteStrengths& s) {
  return RequiredColumnSteel({axial, moment, 0.0, 0.0}, {.circular = true, .b = d, .h = d, .a = a}, 0.0, s).area;
}

}  // namespace quorvat::solver
