// Reinforced-concrete design of rectangular and circular beams and columns.
#include "solver/ConcreteDesign.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <limits>
#include <numbers>

#include "core/StirrupRules.h"
#include "solver/LeastSufficientArea.h"

namespace quorvat::solver {
namespace {

constexpr double KgPerCm2PerMPa = 10.0;      // as the material libraries count
constexpr double LimitSteelStress = 4000.0;  // kG/cm2: the limit stress of compressed bars (400 MPa)
constexpr double ShearConcreteFactor = 0.6;  // Q carried by concrete alone: 0.6 Rbt b h0
constexpr double ShortColumnSlenderness = 14.0;  // l0 / i up to which the eccentricity is not amplified
constexpr int CircleBarPoints = 24;          // bars of a circle, spread evenly
constexpr int SearchSteps = 60;              // bisection steps of the searches
constexpr double SearchPrecision = 1e-10;    // of the searched range: far below any bar area
constexpr double NegligibleMomentShare = 1e-9;  // of Rb b h0^2: no moment at all
// A column section whose bars would take more than this share of its concrete area cannot be
// built: the searches for its steel stop there and the section counts as too small.
constexpr double MostSteelShare = 0.5;
// TCVN 5574-91 asks for 2 cm of accidental eccentricity in sections 25 cm deep or more, 1 cm below;
// a depth converted from metres may miss 25 by a rounding.
constexpr double ThickSectionDepth = 25.0;
constexpr double DepthTolerance = 1e-9;
// The conversion of biaxial bending to an equivalent uniaxial case holds for sides in a ratio up
// to this.
constexpr double BiaxialSideRatio = 2.0;

double InMPa(double kgPerCm2) { return kgPerCm2 / KgPerCm2PerMPa; }

double Omega(const ConcreteStrengths& s) { return 0.85 - 0.008 * InMPa(s.rb); }

// Whether `area` per face of a b x h rectangle carries N at `e` from the far bars at small
// eccentricity (the compressed zone deeper than xi_R h0), by the equilibrium of the section: the
// concrete block Rb b x, the near bars at Rs and the far bars at sigma_s = (2 (1 - xi) / (1 - xi_R)
// - 1) Rs, between -Rs and Rs (both codes give the stress in this form).
bool SmallEccentricityCarries(double area, double axial, double e, double b, double h, double a,
                              const ConcreteStrengths& s) {
  const double h0 = h - a;
  const double xiR = LimitRelativeHeight(s);
  if (s.rb * b * h + 2.0 * s.rs * area < axial) return false;
  const auto farStress = [&](double x) {
    return std::clamp((2.0 * (1.0 - x / h0) / (1.0 - xiR) - 1.0) * s.rs, -s.rs, s.rs);
  };
  // The axial force grows with x (the block grows, the far bars' tension falls), so x follows
  // from N by bisection; the block stops at the far face.
  double lo = xiR * h0, hi = h;
  for (int i = 0; i < SearchSteps && hi - lo > SearchPrecision * h; ++i) {
    const double mid = 0.5 * (lo + hi);
    (s.rb * b * mid + (s.rs - farStress(mid)) * area < axial ? lo : hi) = mid;
  }
  return s.rb * b * hi * (h0 - hi / 2.0) + s.rs * area * (h0 - a) >= axial * e;
}

// The least steel per face that SmallEccentricityCarries; more than `most` when even that does not.
double SmallEccentricitySteel(double axial, double e, double b, double h, double a, double most,
                              const ConcreteStrengths& s) {
  const auto carries = [&](double area) { return SmallEccentricityCarries(area, axial, e, b, h, a, s); };
  return LeastSufficientArea(carries, most, SearchSteps, SearchPrecision);
}

bool IsSmallEccentricity(double axial, double b, double h, double a, const ConcreteStrengths& s) {
  return axial / (s.rb * b) > LimitRelativeHeight(s) * (h - a);
}

// Per-face steel of a b x h rectangle for a compression N acting `e0` from the centroid.
double RectangularSteelAt(double axial, double e0, double b, double h, double a, const ConcreteStrengths& s) {
  const double h0 = h - a;
  const double arm = h0 - a;  // between the two faces' steel
  const double e = e0 + h / 2.0 - a;
  if (IsSmallEccentricity(axial, b, h, a, s)) return SmallEccentricitySteel(axial, e, b, h, a, b * h, s);
  double x = axial / (s.rb * b);
  // Large eccentricity: the tension steel yields.
  if (x < 2.0 * a) x = 2.0 * a;
  return std::max(0.0, axial * (e - h0 + x / 2.0) / (s.rs * arm));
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
  out.e0 = FirstOrderEccentricity(std::fabs(load.moment) / n, c, s);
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

double AccidentalEccentricity(const ColumnSection& c, const ConcreteStrengths& s) {
  if (s.rules == ConcreteRules::Tcvn5574_91)
    return std::max(c.h / 25.0, c.h >= ThickSectionDepth - DepthTolerance ? 2.0 : 1.0);
  return std::max({c.h / 30.0, 1.0, c.length / 600.0});
}

double FirstOrderEccentricity(double momentOverAxial, const ColumnSection& c, const ConcreteStrengths& s) {
  const double accidental = AccidentalEccentricity(c, s);
  if (s.rules == ConcreteRules::Tcvn356_2005 && c.indeterminate) return std::max(momentOverAxial, accidental);
  return momentOverAxial + accidental;
}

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

StirrupDesign::Outcome StirrupsNeeded(double shear, double concreteShear, int legs, int diameter) {
  using Outcome = StirrupDesign::Outcome;
  if (std::fabs(shear) <= concreteShear) return Outcome::ConcreteCarries;
  return legs <= 0 || diameter <= 0 ? Outcome::NoStirrups : Outcome::Stirrups;
}

double StirrupArea(int legs, int diameter) { return legs * std::numbers::pi * diameter * diameter / 400.0; }

StirrupDesign DesignStirrups(double shear, double b, double h, double h0, int legs, int diameter,
                             const ConcreteStrengths& s) {
  using Outcome = StirrupDesign::Outcome;
  StirrupDesign out;
  // The detailing limit of the support zones, where the design shear acts.
  out.spacing = LargestStirrupSpacing(h, StirrupZone::Support);
  out.concreteShear = ShearConcreteFactor * s.rbt * b * h0;
  const double q = std::fabs(shear);
  const double barArea = StirrupArea(1, diameter);
  out.outcome = StirrupsNeeded(q, out.concreteShear, legs, diameter);
  if (out.outcome == Outcome::Stirrups) {
    const double demand = q * q / (8.0 * s.rbt * b * h0 * h0);  // kG/cm along the member
    const double needed = s.rsw * legs * barArea / demand;
    const double largest = 1.5 * s.rbt * b * h0 * h0 / q;
    out.spacing = std::min({needed, largest, out.spacing});
    // TCVN 356-2005 counts stirrups for strength only with a shear flow of at least 0.25 Rbt b.
    if (s.rules == ConcreteRules::Tcvn356_2005)
      out.spacing = std::min(out.spacing, LargestSpacingForLeastShearFlow(s.rsw, legs * barArea, s.rbt, b));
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
  const double total = e.eta * e.e0 + load.addedEccentricity;
  if (IsSmallEccentricity(load.axial, c.b, c.h, c.a, s))
    return SmallEccentricityCarries(area + Tolerance, load.axial, total + c.h / 2.0 - c.a, c.b, c.h, c.a, s);
  return area >= RectangularSteelAt(load.axial, total, c.b, c.h, c.a, s) - Tolerance;
}

ColumnSteel RequiredColumnSteel(const ColumnLoad& load, const ColumnSection& c, double leastArea,
                                const ConcreteStrengths& s) {
  ColumnSteel out;
  const auto finish = [&](double area) {
    out.area = area;
    if (load.axial > 0.0) {
      const Eccentricity e = Amplified(load, c, area, s);
      out.eta = e.eta;
      out.eccentricity = e.eta * e.e0 + load.addedEccentricity;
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
      if (e.eta == 1.0) area = RectangularSteelAt(load.axial, e.e0 + load.addedEccentricity, c.b, c.h, c.a, s);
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

BiaxialColumnSteel RequiredBiaxialColumnSteel(const ColumnLoad& first, const ColumnSection& aboutFirst, double leastFirst,
                                              const ColumnLoad& second, const ColumnSection& aboutSecond,
                                              double leastSecond, const ConcreteStrengths& s) {
  assert(first.axial > 0.0 && second.axial == first.axial && !aboutFirst.circular);
  const ColumnSteel uniaxialFirst = RequiredColumnSteel(first, aboutFirst, leastFirst, s);
  const ColumnSteel uniaxialSecond = RequiredColumnSteel(second, aboutSecond, leastSecond, s);
  const double amplifiedFirst = uniaxialFirst.eta * std::fabs(first.moment);
  const double amplifiedSecond = uniaxialSecond.eta * std::fabs(second.moment);
  BiaxialColumnSteel out;
  out.aboutFirst = amplifiedFirst / aboutFirst.h >= amplifiedSecond / aboutSecond.h;
  const ColumnSection& c = out.aboutFirst ? aboutFirst : aboutSecond;
  const ColumnSteel& other = out.aboutFirst ? uniaxialSecond : uniaxialFirst;
  if (other.tooSmall || !std::isfinite(other.eta)) {
    out.steel = other;
    out.steel.tooSmall = true;
    return out;
  }
  const double otherMoment = out.aboutFirst ? amplifiedSecond : amplifiedFirst;
  out.otherEta = other.eta;
  const double h0 = c.h - c.a;
  const double x1 = first.axial / (s.rb * c.b);
  const double ratio = c.h / c.b;
  const bool calibrated = ratio >= 1.0 / BiaxialSideRatio - DepthTolerance && ratio <= BiaxialSideRatio + DepthTolerance;
  const double m0 = !calibrated ? 1.0 : x1 <= h0 ? 1.0 - 0.6 * x1 / h0 : 0.4;
  ColumnLoad equivalent = out.aboutFirst ? first : second;
  equivalent.addedEccentricity = m0 * ratio * otherMoment / first.axial;
  out.steel = RequiredColumnSteel(equivalent, c, out.aboutFirst ? leastFirst : leastSecond, s);
  return out;
}

double SymmetricColumnSteel(double axial, double moment, double b, double h, double a, const ConcreteStrengths& s) {
  return RequiredColumnSteel({axial, moment, 0.0, 0.0}, {.b = b, .h = h, .a = a}, 0.0, s).area;
}

double CircularColumnSteel(double axial, double moment, double d, double a, const ConcreteStrengths& s) {
  return RequiredColumnSteel({axial, moment, 0.0, 0.0}, {.circular = true, .b = d, .h = d, .a = a}, 0.0, s).area;
}

}  // namespace quorvat::solver
