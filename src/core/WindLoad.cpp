// Wind pressure on members after TCVN 2737-95.
#include "core/WindLoad.h"

#include <cmath>

#include "core/Text.h"

namespace quorvat {
namespace {

// The wind code's table of the height factor starts at 3 m and holds that value down to the
// ground: below it the factor of 3 m of the member's terrain is used (A 0.993, B 0.805, C 0.469 by
// the profile, the table's 1.00, 0.80 and 0.47 rounded). Taking the profile further down would
// give a ground-storey column up to half less wind than the code asks.
constexpr double LowestWindHeight = 3.0;
// daN/m2 to tonne-force/m2.
constexpr double DaNPerTonneForce = 1000.0;

}  // namespace

double WindHeightFactor(char terrain, double heightMetres) {
  double m = 0.0;
  double gradientHeight = 0.0;
  switch (terrain) {
    case 'A': m = 0.07; gradientHeight = 250.0; break;
    case 'B': m = 0.09; gradientHeight = 300.0; break;
    case 'C': m = 0.14; gradientHeight = 400.0; break;
    default: return 0.0;
  }
  // The wind code holds the factor at 1.844 from the gradient height up: above it the profile no
  // longer grows, so the height is capped there rather than extrapolated.
  double z = heightMetres <= LowestWindHeight ? LowestWindHeight : heightMetres;
  if (z > gradientHeight) z = gradientHeight;
  return 1.844 * std::pow(z / gradientHeight, 2.0 * m);
}

double WindReferencePressure(int zone, char subZone) {
  const bool a = subZone == 'A';
  switch (zone) {
    case 1: return a ? 55.0 : 65.0;
    case 2: return a ? 83.0 : 95.0;
    case 3: return a ? 110.0 : 125.0;
    case 4: return 155.0;
    case 5: return 185.0;
    default: return 0.0;
  }
}

WindTrapezoid MemberWindLoad(int zone, char subZone, char terrain, double exposureFactor,
                             double exposureWidthMetres, double heightI, double heightJ,
                             double windFactor) {
  WindTrapezoid load;
  if (heightI < 0.0 && heightJ < 0.0) return load;
  const double rise = std::fabs(heightJ - heightI);
  load.startPosition = 0.0;
  load.endPosition = 1.0;
  double zI = heightI;
  double zJ = heightJ;
  if (zI < 0.0) {
    load.startPosition = std::fabs(zI) / rise;
    zI = 0.0;
  }
  if (zJ < 0.0) {
    load.endPosition = 1.0 - std::fabs(zJ) / rise;
    zJ = 0.0;
  }
  const double pressure = WindReferencePressure(zone, subZone) / DaNPerTonneForce * windFactor *
                          exposureFactor * exposureWidthMetres;
  load.startValue = WindHeightFactor(terrain, zI) * pressure;
  load.endValue = WindHeightFactor(terrain, zJ) * pressure;
  return load;
}

bool ParseWindZone(const std::string& zoneText, int& zone, char& subZone) {
  const auto comma = zoneText.find(',');
  if (comma == std::string::npos) return false;
  const std::string numeral = UpperCaseAscii(TrimBlanks(zoneText.substr(0, comma)));
  const std::string letter = UpperCaseAscii(TrimBlanks(zoneText.substr(comma + 1)));
  static const char* const numerals[] = {"I", "II", "III", "IV", "V"};
  int found = 0;
  for (int i = 0; i < 5; ++i) {
    if (numeral == numerals[i]) found = i + 1;
  }
  // The wind code's sub-zones are A and B; any other letter would be read with B's pressure.
  if (found == 0 || (letter != "A" && letter != "B")) return false;
  zone = found;
  subZone = letter[0];
  return true;
}

char WindTerrainLetter(int windTerrain) {
  switch (windTerrain) {
    case 1: return 'A';
    case 2: return 'B';
    case 3: return 'C';
    default: return '\0';
  }
}

}  // namespace quorvat
