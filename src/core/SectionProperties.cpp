// Section properties from shapes and dimensions, and from the rolled steel tables.
#include "core/SectionProperties.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/SteelSections.h"

namespace quorvat {
namespace {

constexpr double Pi = std::numbers::pi;
// Millimetres per centimetre: the tables hold plate sizes in mm and properties in cm.
constexpr double MillimetresPerCentimetre = 10.0;

int RoundedValue(double value) { return static_cast<int>(std::lround(value)); }

// An I (or a T with no bottom flange): web thickness bb, height h, flanges b1 x h1 (top) and
// b2 x h2 (bottom).
SectionProperties IShape(double bb, double h, double b1, double b2, double h1, double h2) {
  SectionProperties p;
  const double hw = h - h1 - h2;
  p.AX = b1 * h1 + b2 * h2 + bb * hw;
  p.AY = bb * (h1 + h2 + hw);
  p.AZ = 5.0 * (b1 * h1 + b2 * h2) / 6.0;
  p.AAX = (b1 * h1 * h1 * h1 + b2 * h2 * h2 * h2 + hw * bb * bb * bb) / 3.0;
  p.AAY = (h1 * b1 * b1 * b1 + h2 * b2 * b2 * b2 + hw * bb * bb * bb) / 12.0;
  const double y1 = (hw + h1) / 2.0;
  const double y2 = (hw + h2) / 2.0;
  const double e = (b1 * h1 * y1 - b2 * h2 * y2) / p.AX;
  p.AAZ = bb * hw * hw * hw / 12.0 + bb * hw * e * e + b1 * h1 * h1 * h1 / 12.0 + b1 * h1 * (y1 - e) * (y1 - e) +
          b2 * h2 * h2 * h2 / 12.0 + b2 * h2 * (y2 + e) * (y2 + e);
  return p;
}

}  // namespace

double TorsionCoefficient(double r) {
  // The standard table of St-Venant's coefficient for a solid rectangle (0.141 at 1, 0.196 at 1.5,
  // 0.214 at 1.75, ...), read linearly between its entries.
  if (r < 1.5) return 0.141 + 0.11 * (r - 1.0);
  if (r < 1.75) return 0.196 + 0.072 * (r - 1.5);
  if (r < 2.0) return 0.214 + 0.06 * (r - 1.75);
  if (r < 2.5) return 0.229 + 0.04 * (r - 2.0);
  if (r < 3.0) return 0.249 + 0.028 * (r - 2.5);
  if (r < 6.0) return 0.263 + 0.012 * (r - 3.0);
  if (r < 10.0) return 0.299 + 0.0035 * (r - 6.0);
  return 1.0 / 3.0;
}

bool ParametricSectionProperties(int shape, const std::array<double, 8>& v, SectionProperties& out) {
  SectionProperties p;
  switch (shape) {
    case 0: {  // rectangle b x h
      const double b = v[0], h = v[1];
      p.AX = b * h;
      p.AY = p.AZ = 5.0 * b * h / 6.0;
      const double longer = b >= h ? b : h;
      const double shorter = b >= h ? h : b;
      p.AAX = shorter > 0.0 ? TorsionCoefficient(longer / shorter) * longer * shorter * shorter * shorter : 0.0;
      p.AAY = b * b * b * h / 12.0;
      p.AAZ = b * h * h * h / 12.0;
      break;
    }
    case 1: {  // circle d, inner d1
      const double d = v[0], d1 = v[1];
      p.AX = Pi * (d * d - d1 * d1) / 4.0;
      p.AY = p.AZ = d1 != 0.0 ? Pi * d1 * (d - d1) / 4.0 : 0.9 * Pi * d * d / 4.0;
      p.AAX = Pi * (d * d * d * d - d1 * d1 * d1 * d1) / 32.0;
      p.AAY = p.AAZ = p.AAX / 2.0;
      break;
    }
    case 2:  // T: flange a x h1, web b, height h
      p = IShape(v[1], v[3], v[0], 0.0, v[2], 0.0);
      break;
    case 3:  // I
      p = IShape(v[0], v[1], v[2], v[3], v[4], v[5]);
      break;
    case 4: {  // box: outer width a, clear width b, flange thickness h1, height h
      const double a = v[0], b = v[1], h1 = v[2], h = v[3];
      const double hc = h - 2.0 * h1;
      const double tw = (a - b) / 2.0;
      const double tf = (h - hc) / 2.0;
      p.AX = a * h - b * hc;
      p.AY = (a - b) * h;
      p.AZ = a * (h - hc);
      const double a0 = (h - tf) * (a - tw);
      const double perimeter = 2.0 * ((h - tf) / tw + (a - tw) / tf);
      p.AAX = perimeter != 0.0 ? 4.0 * a0 * a0 / perimeter : 0.0;
      p.AAY = a * a * a * h / 12.0 - b * b * b * hc / 12.0;
      p.AAZ = a * h * h * h / 12.0 - b * hc * hc * hc / 12.0;
      break;
    }
    case 5:  // general: the six properties as entered
      p = {v[0], v[1], v[2], v[3], v[4], v[5]};
      break;
    default:
      return false;
  }
  out = p;
  return true;
}

bool RolledSectionProperties(int shape, const std::array<double, 8>& v, SectionProperties& out) {
  RolledSectionTable table;
  if (!RolledTableOfShapeCode(shape, table)) return false;
  const int row = RoundedValue(v[0]);
  if (!IsValidSectionRow(table, row)) return false;
  const int bars = shape == IBeamShapeCode ? 1 : RoundedValue(v[1]);
  if (bars != 1 && bars != 2) return false;
  const double gapCm = v[2] / MillimetresPerCentimetre;
  SectionProperties p;
  if (bars == 2) {
    PairProperties pair;
    if (shape == ChannelShapeCode) pair = DoubleChannelProperties(row, RoundedValue(v[3]), gapCm);
    else if (shape == EqualAngleShapeCode) pair = DoubleEqualAngleProperties(row, gapCm);
    else pair = DoubleUnequalAngleProperties(row, RoundedValue(v[3]), gapCm);
    p.AX = pair.PairArea;
    p.AAY = pair.PairInertia2;
    p.AAZ = pair.PairInertia3;
  } else {
    switch (shape) {
      case IBeamShapeCode: {
        const ktdtIdh& r = IBeamRow(row);
        p = {r.A, 0.0, 0.0, 0.0, r.Iy, r.Ix};
        break;
      }
      case ChannelShapeCode: {
        const ktdtC& r = ChannelRow(row);
        p = {r.A, 0.0, 0.0, 0.0, r.Iy, r.Ix};
        break;
      }
      case EqualAngleShapeCode: {
        const ktdtL& r = EqualAngleRow(row);
        p = {r.A, 0.0, 0.0, 0.0, r.Ix, r.Ix};
        break;
      }
      default: {
        const ktdtL1& r = UnequalAngleRow(row);
        p = {r.A, 0.0, 0.0, 0.0, r.Iy, r.Ix};
        break;
      }
    }
  }
  out = p;
  return true;
}

double RolledTorsionConstant(int shape, const std::array<double, 8>& v) {
  RolledSectionTable table;
  if (!RolledTableOfShapeCode(shape, table)) return 0.0;
  const int row = RoundedValue(v[0]);
  if (!IsValidSectionRow(table, row)) return 0.0;
  const int bars = shape == IBeamShapeCode ? 1 : std::clamp(RoundedValue(v[1]), 1, 2);
  // Plate sizes in cm: flanges b x t and a web (h - 2t) x s, or the legs of an angle.
  const auto cube = [](double x) { return x * x * x; };
  double one = 0.0;
  switch (shape) {
    case IBeamShapeCode: {
      const ktdtIdh& r = IBeamRow(row);
      one = (2.0 * r.b * cube(r.t) + (r.h - 2.0 * r.t) * cube(r.s)) / 3.0;
      break;
    }
    case ChannelShapeCode: {
      const ktdtC& r = ChannelRow(row);
      one = (2.0 * r.b * cube(r.t) + (r.h - 2.0 * r.t) * cube(r.s)) / 3.0;
      break;
    }
    case EqualAngleShapeCode: {
      const ktdtL& r = EqualAngleRow(row);
      one = (2.0 * r.b - r.t) * cube(r.t) / 3.0;
      break;
    }
    default: {
      const ktdtL1& r = UnequalAngleRow(row);
      one = (r.B + r.b - r.t) * cube(r.t) / 3.0;
      break;
    }
  }
  // mm^4 -> cm^4.
  return bars * one / (MillimetresPerCentimetre * MillimetresPerCentimetre * MillimetresPerCentimetre *
                       MillimetresPerCentimetre);
}

bool SectionPropertiesInCentimetres(const TTDThanh& section, int lengthFactor, SectionProperties& out) {
  if (section.Shape >= IBeamShapeCode) return RolledSectionProperties(section.Shape, section.Values, out);
  SectionProperties p;
  if (!ParametricSectionProperties(section.Shape, section.Values, p)) return false;
  const double k = 100.0 / static_cast<double>(lengthFactor);
  const double k2 = k * k;
  const double k4 = k2 * k2;
  out = {p.AX * k2, p.AY * k2, p.AZ * k2, p.AAX * k4, p.AAY * k4, p.AAZ * k4};
  return true;
}

bool SectionPropertiesInModelUnits(const TTDThanh& section, int lengthFactor, SectionProperties& out) {
  if (section.Shape < IBeamShapeCode) return ParametricSectionProperties(section.Shape, section.Values, out);
  SectionProperties p;
  if (!RolledSectionProperties(section.Shape, section.Values, p)) return false;
  p.AAX = RolledTorsionConstant(section.Shape, section.Values);
  // Centimetres to model length units.
  const double k = static_cast<double>(lengthFactor) / 100.0;
  const double k2 = k * k;
  const double k4 = k2 * k2;
  out = {p.AX * k2, p.AY * k2, p.AZ * k2, p.AAX * k4, p.AAY * k4, p.AAZ * k4};
  return true;
}

double SingleAngleLeastInertia(const TTDThanh& section, int lengthFactor) {
  const auto& v = section.Values;
  if (section.Shape != EqualAngleShapeCode && section.Shape != UnequalAngleShapeCode) return 0.0;
  if (RoundedValue(v[1]) != 1) return 0.0;
  const int row = RoundedValue(v[0]);
  RolledSectionTable table;
  if (!RolledTableOfShapeCode(section.Shape, table) || !IsValidSectionRow(table, row)) return 0.0;
  const double least = section.Shape == EqualAngleShapeCode ? EqualAngleRow(row).Iy0 : UnequalAngleRow(row).Iu;
  const double k = static_cast<double>(lengthFactor) / 100.0;  // centimetres to model length units
  return least * k * k * k * k;
}

bool SectionUsableForAnalysis(const TTDThanh& section, int lengthFactor) {
  SectionProperties properties;
  return SectionPropertiesInModelUnits(section, lengthFactor, properties) && properties.AX > 0.0 &&
         !(properties.AAY < 0.0) && !(properties.AAZ < 0.0) && !(properties.AAX < 0.0);
}

}  // namespace quorvat
