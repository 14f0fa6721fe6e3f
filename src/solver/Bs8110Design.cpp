// Reinforced-concrete design of beams and rectangular columns after BS 8110-1:1997.
#include "solver/Bs8110Design.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "solver/LeastSufficientArea.h"

namespace quorvat::solver {
namespace {

constexpr double KgPerCm2PerNmm2 = 10.0;     // as the material libraries count
constexpr double CmPerMm = 0.1;
constexpr double SteelFactor = 0.95;         // fy / gamma_m, gamma_m = 1.05
constexpr double BlockStress = 0.45;         // of fcu: 0.67 fcu / 1.5 over the block
constexpr double BlockDepth = 0.9;           // of the neutral-axis depth x
constexpr double LimitK = 0.156;             // K' without redistribution of moments
constexpr double MostLeverArm = 0.95;        // of d
constexpr double ConcreteStrain = 0.0035;    // at the compressed face
constexpr double SteelModulus = 2.0e6;       // kG/cm2: 200 kN/mm2
constexpr double LinkSpacingShare = 0.75;    // of d: the widest spacing of links
constexpr double MinimumLinkStress = 4.0;    // kG/cm2: 0.4 N/mm2 that minimum links carry
constexpr double MostShearStress = 50.0;     // kG/cm2: 5 N/mm2
constexpr double ColumnShearWaiverEccentricity = 0.6;  // of h: M/N up to it needs no shear check
constexpr double ShortColumnRatio = 10.0;    // le/h up to which a column is short (unbraced; the safe side)
constexpr double NominalEccentricity = 0.05; // of h, at most 2 cm
constexpr double MostNominalEccentricity = 2.0;
constexpr int SearchSteps = 80;              // bisection steps of the searches
constexpr double SearchPrecision = 1e-10;    // of the searched range
constexpr double MostSteelShare = 0.5;       // of the concrete in bars: a column needing more is too small
constexpr double NegligibleMomentShare = 1e-9;  // of fcu b d^2: no moment at all
constexpr std::size_t CircleBarPoints = 24;  // bars of a circle, spread evenly

double Nmm2(double kgPerCm2) { return kgPerCm2 / KgPerCm2PerNmm2; }

// Stress of a bar (compression positive) `depth` below the compressed face of a zone x deep.
double BarStress(double x, double depth, const Bs8110Strengths& s) {
  const double limit = SteelFactor * s.fy;
  return std::clamp(SteelModulus * ConcreteStrain * (x - depth) / x, -limit, limit);
}

}  // namespace

bool DesignsByBs8110(int concreteCode) { return concreteCode == 2 || concreteCode == 4; }

Bs8110Bending Bs8110BendingSteel(double moment, double b, double h, double a, double aPrime, const Bs8110Strengths& s,
                                 double& tension, double& compression) {
  tension = compression = 0.0;
  const double d = h - a;
  if (d - aPrime <= 0.0) return Bs8110Bending::NoLeverArm;
  if (moment <= NegligibleMomentShare * s.fcu * b * d * d) return Bs8110Bending::Designed;
  const double k = moment / (b * d * d * s.fcu);
  const auto leverArm = [&](double kk) { return std::min(MostLeverArm * d, d * (0.5 + std::sqrt(0.25 - kk / 0.9))); };
  if (k <= LimitK) {
    tension = moment / (SteelFactor * s.fy * leverArm(k));
    return Bs8110Bending::Designed;
  }
  const double z = leverArm(LimitK);
  const double x = (d - z) / 0.45;
  const double fsc = BarStress(x, aPrime, s);
  if (fsc <= 0.0) return Bs8110Bending::CompressionSteelLow;
  compression = (k - LimitK) * s.fcu * b * d * d / (fsc * (d - aPrime));
  tension = LimitK * s.fcu * b * d * d / (SteelFactor * s.fy * z) + compression * fsc / (SteelFactor * s.fy);
  return Bs8110Bending::Designed;
}

double Bs8110ConcreteShearStress(double tensionSteel, double b, double d, const Bs8110Strengths& s) {
  const double ratio = std::min(3.0, 100.0 * tensionSteel / (b * d));
  const double depth = std::max(1.0, 400.0 / (d / CmPerMm));
  const double fcu = std::min(40.0, Nmm2(s.fcu));
  const double vc = 0.79 * std::cbrt(ratio) * std::pow(depth, 0.25) / 1.25 * std::cbrt(fcu / 25.0);
  return vc * KgPerCm2PerNmm2;
}

namespace {

// Links for a shear V on b x d with the concrete's design shear stress vc (kG/cm2), as the code's
// table lays them out.
StirrupDesign LinksWithConcreteStress(double shear, double b, double d, double vc, int legs, int diameter,
                                      const Bs8110Strengths& s) {
  using Outcome = StirrupDesign::Outcome;
  StirrupDesign out;
  out.spacing = LinkSpacingShare * d;
  out.concreteShear = 0.5 * vc * b * d;
  out.strutShear = std::min(0.8 * std::sqrt(Nmm2(s.fcu)) * KgPerCm2PerNmm2, MostShearStress) * b * d;
  const double q = std::fabs(shear);
  const double v = q / (b * d);
  out.outcome = StirrupsNeeded(q, out.concreteShear, legs, diameter);
  if (out.outcome == Outcome::Stirrups) {
    const double carried = std::max(MinimumLinkStress, v - vc);
    out.spacing = std::min(out.spacing, StirrupArea(legs, diameter) * SteelFactor * s.fyv / (b * carried));
  }
  if (q > out.strutShear) out.outcome = Outcome::StrutCrushes;
  return out;
}

}  // namespace

StirrupDesign Bs8110DesignLinks(double shear, double b, double d, double tensionSteel, int legs, int diameter,
                                const Bs8110Strengths& s) {
  return LinksWithConcreteStress(shear, b, d, Bs8110ConcreteShearStress(tensionSteel, b, d, s), legs, diameter, s);
}

double Bs8110EnhancedShearStress(double vc, double shear, double axial, double moment, double b, double h) {
  if (!(axial > 0.0) || !(b > 0.0) || !(h > 0.0)) return vc;
  const double m = std::fabs(moment), v = std::fabs(shear);
  // V h / M at most 1: a moment near nought (a column's point of contraflexure) takes the full 0.6 N / Ac.
  const double ratio = m > 0.0 ? std::min(1.0, v * h / m) : 1.0;
  return vc + 0.6 * axial * ratio / (b * h);
}

namespace {

// Links of a column as Bs8110ColumnLinks, `area` the gross section the axial stress is taken on.
StirrupDesign ColumnLinks(double shear, double axial, double moment, double b, double h, double area, double d,
                          double tensionSteel, int legs, int diameter, const Bs8110Strengths& s) {
  using Outcome = StirrupDesign::Outcome;
  const double vc = Bs8110ConcreteShearStress(tensionSteel, b, d, s);
  const double enhanced = Bs8110EnhancedShearStress(vc, shear, axial, moment, area / h, h);
  StirrupDesign out = LinksWithConcreteStress(shear, b, d, enhanced, legs, diameter, s);
  // A compressed column whose eccentricity M/N stays within 0.6 h needs no links for shear while v
  // stays within the strut's limit: the ties the bars ask are enough.
  if (axial > 0.0 && std::fabs(moment) <= ColumnShearWaiverEccentricity * h * axial &&
      out.outcome != Outcome::StrutCrushes) {
    out.outcome = Outcome::ConcreteCarries;
    out.spacing = LinkSpacingShare * d;
  }
  return out;
}

}  // namespace

StirrupDesign Bs8110ColumnLinks(double shear, double axial, double moment, double b, double h, double d,
                                double tensionSteel, int legs, int diameter, const Bs8110Strengths& s) {
  return ColumnLinks(shear, axial, moment, b, h, b * h, d, tensionSteel, legs, diameter, s);
}

StirrupDesign Bs8110CircularColumnLinks(double shear, double axial, double moment, double diameter, double side,
                                        double d, double tensionSteel, int legs, int linkDiameter,
                                        const Bs8110Strengths& s) {
  return ColumnLinks(shear, axial, moment, side, diameter, std::numbers::pi * diameter * diameter / 4.0, d,
                     tensionSteel, legs, linkDiameter, s);
}

double Bs8110ColumnMoment(double axial, double moment, const ColumnSection& c, double leastSide) {
  double design = std::fabs(moment);
  if (axial <= 0.0) return design;
  if (c.effectiveLength > ShortColumnRatio * c.h) {
    const double ratio = c.effectiveLength / leastSide;
    design += axial * ratio * ratio / 2000.0 * c.h;
  }
  return std::max(design, axial * std::min(NominalEccentricity * c.h, MostNominalEccentricity));
}

double Bs8110BiaxialFactor(double axial, double b, double h, const Bs8110Strengths& s) {
  constexpr std::array<double, 7> beta{0.88, 0.77, 0.65, 0.53, 0.42, 0.30, 0.17};  // at 0, 0.1 .. 0.6
  const double ratio = std::clamp(axial / (b * h * s.fcu), 0.0, 0.6) * 10.0;
  const std::size_t i = std::min<std::size_t>(5, static_cast<std::size_t>(ratio));
  return beta[i] + (beta[i + 1] - beta[i]) * (ratio - static_cast<double>(i));
}

double Bs8110ColumnSteel(double axial, double moment, double b, double h, double a, const Bs8110Strengths& s) {
  const double m = std::fabs(moment);
  const double yieldStress = SteelFactor * s.fy;
  if (axial <= 0.0) return std::max(0.0, -axial / (2.0 * yieldStress) + m / (yieldStress * (h - 2.0 * a)));
  const double d = h - a;
  // The section's force for a neutral axis x deep grows with x; its moment about the centroid.
  const auto force = [&](double x, double area) {
    return BlockStress * s.fcu * b * std::min(BlockDepth * x, h) + area * (BarStress(x, a, s) + BarStress(x, d, s));
  };
  const double deepest = 100.0 * h;  // every bar yielded in compression long before
  const auto carries = [&](double area) {
    if (force(deepest, area) < axial) return false;
    double lo = SearchPrecision * h, hi = deepest;
    for (int i = 0; i < SearchSteps && hi - lo > SearchPrecision * h; ++i) {
      const double mid = 0.5 * (lo + hi);
      (force(mid, area) < axial ? lo : hi) = mid;
    }
    const double block = std::min(BlockDepth * hi, h);
    const double capacity = BlockStress * s.fcu * b * block * (h - block) / 2.0 +
                            area * (BarStress(hi, a, s) - BarStress(hi, d, s)) * (h / 2.0 - a);
    return capacity >= m;
  };
  return LeastSufficientArea(carries, MostSteelShare * b * h / 2.0, SearchSteps, SearchPrecision);
}

double Bs8110CircularColumnSteel(double axial, double moment, double d, double a, const Bs8110Strengths& s) {
  const double r = d / 2.0, ring = r - a;
  std::array<double, CircleBarPoints> y{};  // of the bars, from the centre towards the compressed face
  for (std::size_t j = 0; j < y.size(); ++j)
    y[j] = ring * std::cos(2.0 * std::numbers::pi * (static_cast<double>(j) + 0.5) / CircleBarPoints);
  // The block's segment, `depth` deep, and the moment of its area about the centre.
  const auto segment = [&](double depth, double& area, double& firstMoment) {
    const double half = std::acos(std::clamp((r - depth) / r, -1.0, 1.0));
    area = r * r * (half - std::sin(half) * std::cos(half));
    firstMoment = 2.0 / 3.0 * std::pow(r * std::sin(half), 3);
  };
  const auto resultant = [&](double x, double steel, bool moment) {
    double area = 0.0, firstMoment = 0.0;
    segment(std::min(BlockDepth * x, d), area, firstMoment);
    double value = BlockStress * s.fcu * (moment ? firstMoment : area);
    for (double yj : y) value += steel / CircleBarPoints * BarStress(x, r - yj, s) * (moment ? yj : 1.0);
    return value;
  };
  const double m = std::fabs(moment);
  const double deepest = 100.0 * d;  // every bar yielded in compression long before
  const auto carries = [&](double steel) {
    // The force grows with x from every bar yielded in tension to every bar yielded in compression.
    if (resultant(deepest, steel, false) < axial || resultant(SearchPrecision * d, steel, false) > axial) return false;
    double lo = SearchPrecision * d, hi = deepest;
    for (int i = 0; i < SearchSteps && hi - lo > SearchPrecision * d; ++i) {
      const double mid = 0.5 * (lo + hi);
      (resultant(mid, steel, false) < axial ? lo : hi) = mid;
    }
    return resultant(hi, steel, true) >= m;
  };
  return LeastSufficientArea(carries, MostSteelShare * std::numbers::pi * r * r, SearchSteps, SearchPrecision);
}

}  // namespace quorvat::solver
