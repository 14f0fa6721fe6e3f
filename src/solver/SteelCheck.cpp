// Slenderness limits, stability factors and section data of the steel member check.
#include "solver/SteelCheck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/SectionProperties.h"
#include "core/SteelSections.h"

namespace quorvat::solver {
namespace {

constexpr int SteelCodeTcvn5575 = 1;
constexpr int SteelCodeAiscAsd = 2;
constexpr int SteelCodeAiscLrfd = 3;
constexpr int SteelCodeTcvn338 = 4;

// Limiting slenderness of main columns in compression and of members in tension under static load.
constexpr double ColumnCompressionLimit = 120.0;
constexpr double StaticTensionLimit = 400.0;
// Compressed truss members other than chords, and any compressed member.
constexpr double TrussCompressionLimit = 150.0;
constexpr double MostCompressionLimit = 220.0;

// The code's table of phi_e (x 1000): rows by the reduced slenderness, columns by m_e.
constexpr std::array<double, 21> EccentricRows = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5,
                                                  6.0, 6.5, 7.0, 8.0, 9.0, 10.0, 11.0, 12.0, 13.0, 14.0};
constexpr std::array<double, 26> EccentricColumns = {0.1, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0,
                                                     2.5, 3.0,  3.5, 4.0,  4.5, 5.0,  5.5, 6.0,  6.5,
                                                     7.0, 8.0,  9.0, 10.0, 12.0, 14.0, 17.0, 20.0};
constexpr int EccentricTable[21][26] = {
    {967, 922, 850, 782, 722, 669, 620, 577, 538, 469, 417, 370, 337, 307, 280, 260, 237, 222, 210, 183, 164, 150, 125, 106, 90, 77},
    {925, 854, 778, 711, 653, 600, 563, 520, 484, 427, 382, 341, 307, 283, 259, 240, 225, 209, 196, 175, 157, 142, 121, 103, 86, 74},
    {875, 804, 716, 647, 593, 548, 507, 470, 439, 388, 347, 312, 283, 262, 240, 223, 207, 195, 182, 163, 148, 134, 114, 99, 82, 70},
    {813, 742, 653, 587, 536, 496, 457, 425, 397, 352, 315, 286, 260, 240, 222, 206, 193, 182, 170, 153, 138, 125, 107, 94, 79, 67},
    {742, 672, 587, 526, 480, 442, 410, 383, 357, 317, 287, 262, 238, 220, 204, 190, 178, 168, 158, 144, 130, 118, 101, 90, 76, 65},
    {667, 597, 520, 465, 425, 395, 365, 342, 320, 287, 260, 238, 217, 202, 187, 175, 166, 156, 147, 135, 123, 112, 97, 86, 73, 63},
    {587, 522, 455, 408, 375, 350, 325, 303, 287, 258, 233, 216, 198, 183, 172, 162, 153, 145, 137, 125, 115, 106, 92, 82, 69, 60},
    {505, 447, 394, 356, 330, 309, 289, 270, 256, 232, 212, 197, 181, 168, 158, 149, 140, 135, 127, 118, 108, 98, 88, 78, 66, 57},
    {418, 382, 342, 310, 288, 272, 257, 242, 229, 208, 192, 178, 165, 155, 146, 137, 130, 125, 118, 110, 101, 93, 83, 75, 64, 55},
    {354, 326, 295, 273, 253, 239, 225, 215, 205, 188, 175, 162, 150, 143, 135, 126, 120, 117, 111, 103, 95, 88, 79, 72, 62, 53},
    {302, 280, 256, 240, 224, 212, 200, 192, 184, 170, 158, 148, 138, 132, 124, 117, 112, 108, 104, 95, 89, 84, 75, 69, 60, 51},
    {258, 244, 223, 210, 198, 190, 178, 172, 166, 153, 145, 137, 128, 120, 115, 109, 104, 100, 96, 89, 84, 79, 72, 66, 57, 49},
    {223, 213, 196, 185, 176, 170, 160, 155, 149, 140, 132, 125, 117, 112, 106, 101, 97, 94, 89, 83, 80, 74, 68, 62, 54, 47},
    {194, 186, 173, 163, 157, 152, 145, 141, 136, 127, 121, 115, 108, 102, 98, 94, 91, 87, 83, 78, 74, 70, 64, 59, 52, 45},
    {152, 146, 138, 133, 128, 121, 117, 115, 113, 106, 100, 95, 91, 87, 83, 81, 78, 76, 74, 68, 65, 62, 57, 53, 47, 41},
    {122, 117, 112, 107, 103, 100, 98, 96, 93, 88, 85, 82, 79, 75, 72, 69, 66, 65, 64, 61, 58, 55, 51, 48, 43, 38},
    {100, 97, 93, 91, 90, 85, 81, 80, 79, 75, 72, 70, 69, 65, 62, 60, 59, 58, 57, 55, 52, 49, 46, 43, 39, 35},
    {83, 79, 77, 76, 75, 73, 71, 69, 68, 63, 62, 61, 60, 57, 55, 53, 52, 51, 50, 48, 46, 44, 40, 38, 35, 32},
    {69, 67, 64, 63, 62, 60, 59, 59, 58, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 44, 42, 40, 37, 35, 32, 29},
    {62, 61, 54, 53, 52, 51, 51, 50, 49, 49, 48, 48, 47, 45, 44, 43, 42, 41, 41, 39, 38, 37, 35, 33, 30, 27},
    {52, 49, 49, 48, 48, 47, 47, 46, 45, 44, 43, 43, 42, 41, 40, 40, 39, 39, 38, 37, 36, 36, 34, 32, 29, 26},
};
// The f/E of the steel the phi_e table was drawn for, to scale it beyond its last row.
constexpr double TableStrengthOverModulus = 2100.0 / 2.06e6;

// The bracketing entries of `x` in an ascending table: the lower index and the share towards the
// next one, 0 below the table and 1 above it.
template <std::size_t N>
std::pair<std::size_t, double> Bracket(const std::array<double, N>& table, double x) {
  if (!(x > table[0])) return {0, 0.0};
  for (std::size_t i = 0; i + 1 < N; ++i)
    if (x <= table[i + 1]) return {i, (x - table[i]) / (table[i + 1] - table[i])};
  return {N - 2, 1.0};
}

double Linear(double a, double b, double t) { return a + (b - a) * t; }

// Reads a value linearly between the rows 0.25, 0.5 and 1 of a shape-factor table entry.
double ByAreaRatio(double ratio, double at025, double at05, double at1) {
  if (ratio <= 0.25) return at025;
  if (ratio <= 0.5) return Linear(at025, at05, (ratio - 0.25) / 0.25);
  if (ratio <= 1.0) return Linear(at05, at1, (ratio - 0.5) / 0.5);
  return at1;
}

// Plates stacked along local axis 2 (from the +2 face down): width across, thickness along.
struct Plate {
  double width = 0.0, thickness = 0.0;
};
struct StackShear {
  double factor = 0.0;    // S / (I t) at the centroid
  double farFibre = 0.0;  // centroid to the farther face
  double inertia = 0.0;   // about the centroid
  double centroid = 0.0;  // from the top face
};
StackShear ShearOfStack(const std::vector<Plate>& plates) {
  double area = 0.0, moment = 0.0, depth = 0.0;
  for (const Plate& p : plates) {
    area += p.width * p.thickness;
    moment += p.width * p.thickness * (depth + p.thickness / 2.0);
    depth += p.thickness;
  }
  StackShear out;
  if (!(area > 0.0)) return out;
  const double centroid = moment / area;  // from the top face
  double inertia = 0.0, above = 0.0, widthAtCentroid = 0.0, top = 0.0;
  for (const Plate& p : plates) {
    const double mid = top + p.thickness / 2.0 - centroid;
    inertia += p.width * p.thickness * p.thickness * p.thickness / 12.0 + p.width * p.thickness * mid * mid;
    // The part of the plate above the centroid and its static moment about it.
    const double part = std::clamp(centroid - top, 0.0, p.thickness);
    above += p.width * part * (centroid - top - part / 2.0);
    if (centroid >= top && centroid <= top + p.thickness && widthAtCentroid == 0.0) widthAtCentroid = p.width;
    top += p.thickness;
  }
  out.farFibre = std::max(centroid, depth - centroid);
  out.inertia = inertia;
  out.centroid = centroid;
  if (inertia > 0.0 && widthAtCentroid > 0.0) out.factor = above / (inertia * widthAtCentroid);
  return out;
}

int Rounded(double v) { return static_cast<int>(std::lround(v)); }

// The web-flange junctions of an I of plates stacked along axis 2 (flange, web, flange): their
// distances from the centroid and the shear stress there per unit shear, Q S_f / (I t_w).
void Junctions(const std::vector<Plate>& plates, const StackShear& stack, SteelSection& out) {
  if (plates.size() != 3 || !(stack.inertia > 0.0) || !(plates[1].width > 0.0)) return;
  const Plate& top = plates[0];
  const Plate& bottom = plates[2];
  const double depth = top.thickness + plates[1].thickness + bottom.thickness;
  const double aboveTop = stack.centroid - top.thickness;             // centroid to the upper junction
  const double belowBottom = depth - bottom.thickness - stack.centroid;  // and to the lower one
  const double sTop = top.width * top.thickness * (stack.centroid - top.thickness / 2.0);
  const double sBottom = bottom.width * bottom.thickness * (depth - bottom.thickness / 2.0 - stack.centroid);
  out.junction = {aboveTop, belowBottom};
  out.junctionShear2 = {sTop / (stack.inertia * plates[1].width), sBottom / (stack.inertia * plates[1].width)};
}

// The lateral-torsional and c_max data of an I or channel bent in the plane of its web, from its
// inertias, torsion constant, area, overall height h and the distance between its flanges' centres.
void OpenSectionData(double ix, double iy, double it, double area, double h, double flangeDistance, SteelSection& out) {
  if (!(ix > iy) || !(iy > 0.0) || !(area > 0.0) || !(flangeDistance > 0.0)) return;
  out.torsionPhi = iy / ix * h * h;
  out.flangeDistance = flangeDistance;
  out.maxCRho = (ix + iy) / (area * flangeDistance * flangeDistance);
  out.maxCTorsion = it / (area * flangeDistance * flangeDistance);
}

}  // namespace

std::optional<SteelRules> SteelRulesOfCode(int steelCode) {
  if (steelCode == SteelCodeTcvn5575 || steelCode == 0) return SteelRules::Tcvn5575_91;
  if (steelCode == SteelCodeTcvn338) return SteelRules::Tcvn338_2005;
  return std::nullopt;
}

std::string SteelCodeName(int steelCode) {
  switch (steelCode) {
    case SteelCodeTcvn5575: return "TCVN 5575-91";
    case SteelCodeAiscAsd: return "AISC - ASD";
    case SteelCodeAiscLrfd: return "AISC - LRFD";
    case SteelCodeTcvn338: return "TCVN 338-2005";
    default: return std::to_string(steelCode);
  }
}

SlendernessLimits SteelSlendernessLimits(const TTKeThep& d, SteelRules) {
  // Both codes give main columns 120 in compression and members in tension under static load 400.
  SlendernessLimits out{ColumnCompressionLimit, StaticTensionLimit};
  if (d.Kind == "DAM") {
    out.tension = 0.0;
    out.compressionAboveShareOnly = true;
  } else if (d.Kind == "DAN") {
    if (d.TensionSlenderness > 0.0) {
      out.tension = std::min(d.TensionSlenderness, StaticTensionLimit);
      if (d.TensionSlenderness > out.tension) out.declaredTension = d.TensionSlenderness;
    }
    if (d.CompressionSlenderness > 0.0) {
      out.compression = std::min(d.CompressionSlenderness, TrussCompressionLimit);
      if (d.CompressionSlenderness > out.compression) out.declaredCompression = d.CompressionSlenderness;
    }
  }
  out.compression = std::min(out.compression, MostCompressionLimit);
  return out;
}

double BucklingFactor(double reduced, double ratio) {
  double phi = 1.0;
  if (!(reduced > 0.0)) return 1.0;
  if (reduced <= 2.5) phi = 1.0 - (0.073 - 5.53 * ratio) * reduced * std::sqrt(reduced);
  else if (reduced <= 4.5) phi = 1.47 - 13.0 * ratio - (0.371 - 27.3 * ratio) * reduced + (0.0275 - 5.53 * ratio) * reduced * reduced;
  else if (reduced < 51.0) phi = 332.0 / (reduced * reduced * (51.0 - reduced));
  else phi = 0.0;
  return std::clamp(phi, 0.0, 1.0);
}

std::optional<double> EccentricBucklingFactor(double reduced, double me) {
  if (me > EccentricColumns.back()) return std::nullopt;
  const double lastRow = EccentricRows.back();
  const auto [i, ti] = Bracket(EccentricRows, std::min(reduced, lastRow));
  const auto [j, tj] = Bracket(EccentricColumns, me);
  const auto at = [&](std::size_t r) {
    return Linear(EccentricTable[r][j], EccentricTable[r][j + 1], tj) / 1000.0;
  };
  double value = Linear(at(i), at(i + 1), ti);
  if (reduced > lastRow)
    value *= BucklingFactor(reduced, TableStrengthOverModulus) / BucklingFactor(lastRow, TableStrengthOverModulus);
  return value;
}

double ShapeFactor(SteelShape shape, bool strongAxis, double ratio, double reduced, double m) {
  m = std::max(m, 0.1);
  const bool low = reduced <= 5.0 && m <= 5.0;
  switch (shape) {
    case SteelShape::Rectangle:
      return 1.0;
    case SteelShape::Circle:
      return low ? 1.35 - 0.05 * m - 0.01 * (5.0 - m) * reduced : 1.1;
    case SteelShape::IShape:
      if (!strongAxis) {
        if (ratio < 0.25 || !low) return 1.0;
        return ByAreaRatio(ratio, 0.75 + 0.05 * m + 0.01 * (5.0 - m) * reduced,
                           0.5 + 0.1 * m + 0.02 * (5.0 - m) * reduced, 0.25 + 0.15 * m + 0.03 * (5.0 - m) * reduced);
      }
      [[fallthrough]];
    case SteelShape::Box:
      if (low)
        return ByAreaRatio(ratio, 1.45 - 0.05 * m - 0.01 * (5.0 - m) * reduced, 1.75 - 0.1 * m - 0.02 * (5.0 - m) * reduced,
                           1.9 - 0.1 * m - 0.02 * (6.0 - m) * reduced);
      return reduced <= 5.0 ? ByAreaRatio(ratio, 1.2, 1.25, 1.4 - 0.02 * reduced) : ByAreaRatio(ratio, 1.2, 1.25, 1.3);
    case SteelShape::Other:
      break;
  }
  return ShapeFactor(SteelShape::Box, true, 1.0, reduced, m);
}

double OutOfPlaneFactor(double m, bool closed, double lambdaY, double phiY, double ratio, double phiB) {
  m = std::max(m, 0.0);
  const auto upToFive = [&](double mm) {
    const double alpha = closed ? (mm <= 1.0 ? 0.6 : 0.55 + 0.05 * mm) : (mm <= 1.0 ? 0.7 : 0.65 + 0.05 * mm);
    const double lambdaC = 3.14 * std::sqrt(1.0 / ratio);
    double beta = 1.0;
    if (!closed && lambdaY > lambdaC && phiY > 0.0) beta = std::sqrt(BucklingFactor(3.14, ratio) / phiY);
    return beta / (1.0 + alpha * mm);
  };
  const double b = phiB > 0.0 ? phiB : 1.0;
  const auto fromTen = [&](double mm) { return 1.0 / (1.0 + mm * phiY / b); };
  if (m <= 5.0) return upToFive(m);
  if (m >= 10.0) return fromTen(m);
  return upToFive(5.0) * (2.0 - 0.2 * m) + fromTen(10.0) * (0.2 * m - 1.0);
}

double OpenSectionMaxC(double rho, double torsion, double eOverH, double lambdaY) {
  const double mu = 8.0 + 0.156 * torsion * lambdaY * lambdaY;
  const double delta = 4.0 * rho / mu;
  return 2.0 / (1.0 + delta + std::sqrt((1.0 - delta) * (1.0 - delta) + 16.0 / mu * eOverH * eOverH));
}

double LateralTorsionalFactor(double alphaPerLength2, double phiPerLength2, double freeLength, double ratio,
                              BeamSupport support) {
  if (!(alphaPerLength2 > 0.0) || !(phiPerLength2 > 0.0) || !(freeLength > 0.0) || !(ratio > 0.0)) return 1.0;
  const double alpha = alphaPerLength2 * freeLength * freeLength;
  const double a = std::clamp(alpha, 0.1, 400.0);
  const double bothEnds = a <= 40.0 ? 1.6 + 0.08 * a : 3.15 + 0.04 * a - 2.7e-5 * a * a;
  const double c = std::clamp(alpha, 0.1, 100.0);
  const double cantilever = c <= 28.0 ? 1.0 + 0.16 * c : 4.0 + 0.05 * c;
  const double psi = support == BeamSupport::BothEnds     ? bothEnds
                     : support == BeamSupport::Cantilever ? cantilever
                                                          : std::min(bothEnds, cantilever);
  const double phi1 = psi * phiPerLength2 / (freeLength * freeLength) / ratio;
  return std::min(1.0, phi1 <= 0.85 ? phi1 : 0.68 + 0.21 * phi1);
}

SteelSection SteelSectionOf(const TTDThanh& section, int lengthFactor, double area) {
  SteelSection out;
  const auto& v = section.Values;
  const double mm = lengthFactor / 1000.0;  // a millimetre in model units
  const auto fromStack = [&](const std::vector<Plate>& plates) {
    const StackShear s = ShearOfStack(plates);
    out.shear2 = s.factor;
    out.c2 = s.farFibre;
    return s;
  };
  const auto otherShear = [&] {
    // A leg or half of the section carries the shear.
    out.shear2 = out.shear3 = area > 0.0 ? 3.0 / area : 0.0;
  };
  switch (section.Shape) {
    case 0: {  // rectangle b (along 3) x h (along 2)
      out.shape3 = out.shape2 = SteelShape::Rectangle;
      out.closed = true;
      fromStack({{v[0], v[1]}});
      out.c3 = v[0] / 2.0;
      out.shear3 = out.shear2;
      break;
    }
    case 1: {  // circle d, inner d1
      out.shape3 = out.shape2 = SteelShape::Circle;
      out.closed = true;
      const double d = v[0], d1 = v[1] > 0.0 && v[1] < d ? v[1] : 0.0;
      out.c2 = out.c3 = d / 2.0;
      const double inertia = std::numbers::pi * (d * d * d * d - d1 * d1 * d1 * d1) / 64.0;
      const double statical = (d * d * d - d1 * d1 * d1) / 12.0;
      out.shear2 = out.shear3 = inertia > 0.0 ? statical / (inertia * (d - d1)) : 0.0;
      break;
    }
    case 2: {  // T: flange a x h1 on top, web b, height h
      out.shape3 = out.shape2 = SteelShape::Other;
      fromStack({{v[0], v[2]}, {v[1], v[3] - v[2]}});
      out.c3 = std::max(v[0], v[1]) / 2.0;
      out.shear3 = v[0] * v[2] > 0.0 ? 1.5 / (v[0] * v[2]) : 0.0;
      break;
    }
    case 3: {  // I: web bb, height h, flanges b1 x h1 (top), b2 x h2 (bottom)
      out.shape3 = out.shape2 = SteelShape::IShape;
      const double web = v[0] * (v[1] - v[4] - v[5]);
      const double flanges = v[2] * v[4] + v[3] * v[5];
      const std::vector<Plate> plates = {{v[2], v[4]}, {v[0], v[1] - v[4] - v[5]}, {v[3], v[5]}};
      const StackShear stack = fromStack(plates);
      Junctions(plates, stack, out);
      {
        // Welded of three plates: the smaller flange for alpha (the safe side when they differ).
        const bool topSmaller = v[2] * v[4] <= v[3] * v[5];
        const double bf = topSmaller ? v[2] : v[3], tf = topSmaller ? v[4] : v[5], tw = v[0];
        const double hw = v[1] - v[4] - v[5];
        const double hf = v[1] - (v[4] + v[5]) / 2.0;
        const double iy = (v[4] * v[2] * v[2] * v[2] + v[5] * v[3] * v[3] * v[3] + hw * tw * tw * tw) / 12.0;
        const double it = (v[2] * v[4] * v[4] * v[4] + v[3] * v[5] * v[5] * v[5] + hw * tw * tw * tw) / 3.0;
        OpenSectionData(stack.inertia, iy, it, area, v[1], hf, out);
        if (out.torsionPhi > 0.0 && bf > 0.0 && tf > 0.0) {
          const double k = tf / (hf * bf);
          out.torsionAlpha = 8.0 * k * k * (1.0 + 0.5 * hf * tw * tw * tw / (bf * tf * tf * tf));
        }
      }
      out.c3 = std::max({v[0], v[2], v[3]}) / 2.0;
      out.shear3 = flanges > 0.0 ? 1.5 / flanges : 0.0;
      out.ratio3 = web > 0.0 ? std::max(v[2] * v[4], v[3] * v[5]) / web : 1.0;
      out.ratio2 = flanges > 0.0 ? web / flanges : 1.0;
      break;
    }
    case 4: {  // box: outer width a, clear width b, flange thickness h1, height h
      out.shape3 = out.shape2 = SteelShape::Box;
      out.closed = true;
      const double a = v[0], b = v[1], h1 = v[2], h = v[3];
      const double tw = (a - b) / 2.0;
      fromStack({{a, h1}, {a - b, h - 2.0 * h1}, {a, h1}});
      // Across: the side plates are the flanges.
      const StackShear across = ShearOfStack({{h, tw}, {2.0 * h1, b}, {h, tw}});
      out.shear3 = across.factor;
      out.c3 = a / 2.0;
      const double webs = 2.0 * tw * (h - 2.0 * h1);
      const double plates = 2.0 * b * h1;
      out.ratio3 = webs > 0.0 ? a * h1 / webs : 1.0;
      out.ratio2 = plates > 0.0 ? h * tw / plates : 1.0;
      break;
    }
    case IBeamShapeCode:
    case ChannelShapeCode: {
      const int row = Rounded(v[0]);
      const int bars = section.Shape == IBeamShapeCode ? 1 : Rounded(v[1]);
      double h = 0, b = 0, s = 0, t = 0;
      if (section.Shape == IBeamShapeCode) {
        const ktdtIdh& r = IBeamRow(row);
        h = r.h, b = r.b, s = r.s, t = r.t;
      } else {
        const ktdtC& r = ChannelRow(row);
        h = r.h, b = r.b, s = r.s, t = r.t;
      }
      h *= mm, b *= mm, s *= mm, t *= mm;
      out.shape3 = SteelShape::IShape;
      out.shape2 = section.Shape == IBeamShapeCode ? SteelShape::IShape : SteelShape::Other;
      const std::vector<Plate> plates = {{b, t}, {s, h - 2.0 * t}, {b, t}};
      const StackShear stack = fromStack(plates);
      out.shear3 = b * t > 0.0 ? 1.5 / (2.0 * b * t) : 0.0;
      if (bars == 1) {
        Junctions(plates, stack, out);
        // The tables' inertias and the torsion constant of the plates (cm4), in model units.
        const double cm4 = std::pow(lengthFactor / 100.0, 4);
        const double ix = (section.Shape == IBeamShapeCode ? IBeamRow(row).Ix : ChannelRow(row).Ix) * cm4;
        const double iy = (section.Shape == IBeamShapeCode ? IBeamRow(row).Iy : ChannelRow(row).Iy) * cm4;
        const double it = RolledTorsionConstant(section.Shape, section.Values) * cm4;
        OpenSectionData(ix, iy, it, area, h, h - t, out);
        if (out.torsionPhi > 0.0) {
          out.torsionAlpha = 1.54 * it / (iy * h * h);
          // A channel: phi_1 as for an I, halved.
          if (section.Shape == ChannelShapeCode) out.torsionPhi *= 0.5;
        }
      }
      out.c3 = section.Shape == IBeamShapeCode ? b / 2.0 : b;
      const double web = s * (h - 2.0 * t);
      out.ratio3 = web > 0.0 ? b * t / web : 1.0;
      out.ratio2 = b * t > 0.0 ? web / (2.0 * b * t) : 1.0;
      if (bars == 2) {
        // Two bars share the shear.
        out.shape3 = out.shape2 = SteelShape::Other;
        out.shear2 /= 2.0;
        out.shear3 /= 2.0;
      }
      break;
    }
    case EqualAngleShapeCode:
      out.c2 = out.c3 = EqualAngleRow(Rounded(v[0])).b * mm;
      otherShear();
      break;
    case UnequalAngleShapeCode:
      out.c2 = out.c3 = UnequalAngleRow(Rounded(v[0])).B * mm;
      otherShear();
      break;
    default:  // general section: the stresses of the axial force and of the shear over its shear areas
      out.shear2 = v[1] > 0.0 ? 1.0 / v[1] : area > 0.0 ? 3.0 / area : 0.0;
      out.shear3 = v[2] > 0.0 ? 1.0 / v[2] : area > 0.0 ? 3.0 / area : 0.0;
      break;
  }
  return out;
}

}  // namespace quorvat::solver
