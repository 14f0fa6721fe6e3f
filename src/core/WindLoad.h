// Wind pressure on a member after the wind code TCVN 2737-95: the height factor and the
// trapezoidal load that a member's wind load stands for.
#pragma once

#include <string>

namespace quorvat {

// Height factor k(z) of the wind pressure for terrain "A", "B" or "C" at height z (metres above
// the embedment level; 3 m or less counts as 3 m, where the code's table starts, and a height above
// the terrain's gradient height (250, 300, 400 m) counts as that height, where the factor is
// 1.844). Any other terrain letter gives 0: no pressure. The model view's wind loads and the
// solver's both come from here.
double WindHeightFactor(char terrain, double heightMetres);

// Reference pressure W0 in daN/m2 of a pressure zone (1..5) and sub-zone letter; 0 outside.
double WindReferencePressure(int zone, char subZone);

// The trapezoid of a member's wind load: positions as fractions of the member's length from end I,
// values in tonne-force per metre.
struct WindTrapezoid {
  double startPosition = 0.0;
  double startValue = 0.0;
  double endPosition = 0.0;
  double endValue = 0.0;
};

// The wind load on a member whose ends stand at heights heightI and heightJ (metres above the
// embedment level, negative below it). Only the product of the exposure factor and the exposure
// width (metres) counts. The part below the ground carries no wind: the load starts or ends where
// the member crosses height 0; a member wholly below the ground gets all zeros.
WindTrapezoid MemberWindLoad(int zone, char subZone, char terrain, double exposureFactor,
                             double exposureWidthMetres, double heightI, double heightJ,
                             double windFactor);

// Reads the zone text of the wind data ("II,B": a Roman numeral I..V, a comma, the sub-zone
// letter A or B). Returns false, leaving the outputs alone, when the zone is not one of I..V or the
// sub-zone is not A or B.
bool ParseWindZone(const std::string& zoneText, int& zone, char& subZone);

// Terrain letter of `WindTerrain` (1 A, 2 B, 3 C); '\0' for anything else.
char WindTerrainLetter(int windTerrain);

}  // namespace quorvat
